#pragma once
// The cursor message of a selection-tool move, without a window (the resize and rotation texts
// live with their arithmetic).
#include <string>

#include "Utils.h"

// "(+1.50, -2.00)" for a move by 1.5 right and 2 up: a plus sign only before a non-negative x
// offset, never before the y offset.
std::string moveOffsetMessage(float dx, float dy);
