#pragma once
// The angle of a rotation through the selection's rotation handles, without a window.
#include <string>

#include "Utils.h"

// Shift turns in steps of this many degrees.
constexpr double kRotationSnapDegrees = 15.0;

// The turn (degrees, clockwise on the canvas) from the press `start` to the pointer `p` about
// the centre of `from`, between -360 and 360; with `snap` rounded to a multiple of 15 degrees,
// halves away from zero. 0 when the points are not finite.
double rotationAngle(const floatBox& from, floatPoint start, floatPoint p, bool snap);
// `angle` rounded to a multiple of 15 degrees, halves away from zero.
double snapRotationAngle(double angle);
// The same turn within -180 to 180: above 180 it loses a full turn, below -180 it gains one.
double foldRotationAngle(double angle);
// The cursor message of a rotation: the folded angle negated, so that a turn that looks
// counter-clockwise reads positive, with two decimals and " °" ("-30.00 °" for 30).
std::string rotationMessage(double angle);
