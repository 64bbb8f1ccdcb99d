/*
 * Measures a rotation drag as the difference between two directions seen from the box centre, and
 * snaps it on request.
 */
#include "SelectionRotationAngle.h"

#include <cmath>

double snapRotationAngle(double angle)
{
    return std::round(angle / kRotationSnapDegrees) * kRotationSnapDegrees;
}

double foldRotationAngle(double angle)
{
    // At most one turn is added or removed, so the result is within range only for input from -540
    // to 540.
    if (angle > 180.0)
        angle -= 360.0;
    if (angle < -180.0)
        angle += 360.0;
    return angle;
}

double rotationAngle(const floatBox& from, floatPoint start, floatPoint p, bool snap)
{
    const floatPoint centre{float(from.x1 + (double(from.x2) - from.x1) * 0.5),
                            float(from.y1 + (double(from.y2) - from.y1) * 0.5)};
    // The difference stays unfolded: directions of 350 and 10 degrees give 340, which
    // foldRotationAngle later shows as -20.
    const double angle = double(calculateAngleFromPoints(centre, p)) - calculateAngleFromPoints(centre, start);
    if (!std::isfinite(angle))
        return 0.0;
    return snap ? snapRotationAngle(angle) : angle;
}

std::string rotationMessage(double angle)
{
    // Adding zero turns a negated zero into a plain one, which prints without a sign.
    return floatToString(float(-foldRotationAngle(angle)) + 0.0f, 2) + " \u00b0";
}
