#pragma once
// Support of the tests of the commands that change geometry: element boxes as the callers
// measure them, and the line of an element in the document text.
#include "CommandsGeometry.h"
#include "Utils.h"

#include "document.h"

#include <string>
#include <vector>

// Each element's exact bounding box as corners, as the Scale command and the tools pass them.
std::vector<floatBox> exactBoxesOf(const std::vector<wxlunasvg::Element>& elements);
// The line of the text that holds id="<id>", without its indent; empty when there is none.
std::string lineOf(const std::string& text, const std::string& id);
