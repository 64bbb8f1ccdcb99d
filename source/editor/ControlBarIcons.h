#pragma once
// The glyphs of the style bar's line cap and line join buttons and menus: small black drawings
// on a 24 by 24 view box (black, so that the dark recolouring turns them light), in the order
// of the stored values (cap 0 butt, 1 round, 2 square; join 0 miter, 1 round, 2 bevel).
#include <wx/string.h>

#include <array>

const std::array<wxString, 3>& lineCapIconTexts();
const std::array<wxString, 3>& lineJoinIconTexts();
