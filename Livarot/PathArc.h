// Elliptical arc geometry shared by the flattening, the evaluators and the exchange:
// radii scaled up as SVG does when they are too small for the chord, centre, and the
// start and end angles in the direction of travel.
#ifndef LIVAROT_PATHARC_H
#define LIVAROT_PATHARC_H

#include <2geom/point.h>

namespace LivarotArc {

struct Geometry {
    double rx = 0;  // radii after scaling up
    double ry = 0;
    Geom::Point center;
    double startAngle = 0;  // parameter angles; travel goes from start to end
    double endAngle = 0;    // (decreasing when clockwise, increasing otherwise)
};

// Factor by which both radii must grow so that the ellipse reaches both ends (1 when
// they already do). `angle` in radians.
double radiusScale(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle);

// False when the arc draws nothing but a straight segment: flat radii (at most kDegenerateLength),
// coinciding ends, or non-finite input.
bool solve(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle, bool largeArc,
           bool clockwise, Geometry& out);

}  // namespace LivarotArc

#endif
