#pragma once
// Support of the tests of the commands that change geometry: the line of an element in the document text.
#include "CommandsGeometry.h"
#include "SelectionResizeBox.h"  // exactBoxesOf: the boxes the tools pass
#include "Utils.h"

#include "document.h"

#include <string>
#include <vector>

// The line of the text that holds id="<id>", without its indent; empty when there is none.
std::string lineOf(const std::string& text, const std::string& id);
