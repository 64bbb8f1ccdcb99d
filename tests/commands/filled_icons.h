// The filled icons of the installed Adwaita theme that the path operations are measured on:
// icons drawn only by filled paths, without transforms, clips, masks or strokes.
#pragma once

#include "document.h"

#include <string>
#include <utility>
#include <vector>

namespace filled_icons {

struct Operand {
    std::string d, fillRule;
};

struct Icon {
    std::string viewBox;
    std::vector<Operand> operands;
};

// The filled paths under `element`, appended to the icon; false when the element holds anything
// else that paints or moves them.
bool filledPathsOf(const wxlunasvg::Element& element, Icon& icon);

// Every icon of the theme made of at least `fewestPaths` filled paths, by file name in name
// order; none when the theme is not installed.
std::vector<std::pair<std::string, Icon>> filledAdwaitaIcons(std::size_t fewestPaths);

}  // namespace filled_icons
