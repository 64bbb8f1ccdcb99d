// Short names for the length settings that the element constructors pass over and over, for
// use inside .cpp files only.
#pragma once

#include "svgproperty.h"

namespace wxlunasvg::length_shorthand {

constexpr auto H = LengthDirection::Horizontal;
constexpr auto V = LengthDirection::Vertical;
constexpr auto D = LengthDirection::Diagonal;
constexpr auto Allow = LengthNegativeMode::Allow;
constexpr auto Forbid = LengthNegativeMode::Forbid;
constexpr auto Percent = LengthUnits::Percent;

}  // namespace wxlunasvg::length_shorthand
