// Polygons as plain vertex lists and in Boost.Geometry's form, for checking and timing the
// engine's boolean operations beside an independent implementation. Header only, so that
// the benchmarks can use it too.
#ifndef TESTS_LIVAROT_BOOST_POLYGON_H
#define TESTS_LIVAROT_BOOST_POLYGON_H

#include <2geom/point.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <vector>

using Poly = std::vector<Geom::Point>;
using BPoint = boost::geometry::model::d2::point_xy<double>;
using BPolygon = boost::geometry::model::polygon<BPoint>;
using BMulti = boost::geometry::model::multi_polygon<BPolygon>;

// The closed, correctly oriented Boost polygon with the vertices of `p` (not empty).
inline BPolygon toBoost(Poly const& p)
{
    namespace bg = boost::geometry;
    BPolygon out;
    for (auto const& q : p)
        bg::append(out.outer(), BPoint(q[Geom::X], q[Geom::Y]));
    bg::append(out.outer(), BPoint(p[0][Geom::X], p[0][Geom::Y]));
    bg::correct(out);
    return out;
}

#endif
