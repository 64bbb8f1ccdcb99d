#pragma once
// The number scanner shared by the points rewriters and the polyline and polygon branch of
// the shape-to-path conversion, so that both see the same numbers in a points list.
#include <string_view>
#include <vector>

// Every SVG number of the text in order (svgnumber.h's grammar), as slices of the text.
// Whatever stands between numbers is skipped. One pass, no backtracking.
std::vector<std::string_view> scanPointNumbers(std::string_view text);
