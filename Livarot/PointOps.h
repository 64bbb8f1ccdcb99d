// Small point helpers the path and shape operations share: the display normal of a
// direction, a unit vector that is zero where there is no direction, and finiteness.
#ifndef LIVAROT_POINTOPS_H
#define LIVAROT_POINTOPS_H

#include "LivarotDefs.h"

#include <2geom/point.h>

#include <cmath>

namespace LivarotPoint {

// Quarter turn to the left as displayed (y grows downwards).
inline Geom::Point normalOf(Geom::Point const& d)
{
    return Geom::Point(d[Geom::Y], -d[Geom::X]);
}

// Unit vector, or zero for vectors too short to have a direction.
inline Geom::Point normalised(Geom::Point const& v)
{
    double const l = Geom::L2(v);
    if (!(l >= kNumericZeroFine))
        return Geom::Point(0, 0);
    return v / l;
}

inline bool finitePoint(Geom::Point const& p)
{
    return std::isfinite(p[Geom::X]) && std::isfinite(p[Geom::Y]);
}

}  // namespace LivarotPoint

#endif
