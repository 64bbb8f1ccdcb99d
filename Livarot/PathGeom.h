// Helpers on lib2geom path vectors: transformed bounding boxes, winding number and
// distance of a point, conversion to lines and cubic Béziers, node counts.
#ifndef LIVAROT_PATHGEOM_H
#define LIVAROT_PATHGEOM_H

#include <2geom/affine.h>
#include <2geom/forward.h>
#include <2geom/pathvector.h>
#include <2geom/rect.h>

#include <cstddef>
#include <vector>

// Bounds of the path vector after the affine; the fast form is the same computation.
Geom::OptRect bounds_fast_transformed(Geom::PathVector const& pv, Geom::Affine const& t);
Geom::OptRect bounds_exact_transformed(Geom::PathVector const& pv, Geom::Affine const& t);

// Extends `bbox` (which must already hold the start point) by the cubic's end point and
// its extremes.
void cubic_bbox(double x000, double y000, double x001, double y001, double x011, double y011, double x111, double y111,
                Geom::Rect& bbox);

// Bounding box, winding number (ray towards decreasing x) and distance of `pt` to the
// path vector after the affine. Null pointers switch an output off. The box and the
// winding are reset by the call and the distance starts at infinity. `tolerance` (when
// above 0) is the size of control boxes below which cubics count as their chord
// (5 otherwise); `viewbox` culls cubics whose control points lie outside it.
void pathv_matrix_point_bbox_wind_distance(Geom::PathVector const& pathv, Geom::Affine const& m, Geom::Point const& pt,
                                           Geom::Rect* bbox, int* wind, double* dist, double tolerance,
                                           Geom::Rect const* viewbox);

void geom_line_wind_distance(double x0, double y0, double x1, double y1, Geom::Point const& pt, int* wind,
                             double* best);

void geom_curve_bbox_wind_distance(Geom::Curve const& c, Geom::Affine const& m, Geom::Point const& pt, Geom::Rect* bbox,
                                   int* wind, double* dist, double tolerance, Geom::Rect const* viewbox,
                                   Geom::Point& p0);

void geom_cubic_bbox_wind_distance(double x000, double y000, double x001, double y001, double x011, double y011,
                                   double x111, double y111, Geom::Point const& pt, Geom::Rect* bbox, int* wind,
                                   double* best, double tolerance);

// Every curve as a line (straight curves) or a cubic Bézier.
Geom::PathVector pathv_to_linear_and_cubic_beziers(Geom::PathVector const& pathv);
// Every curve flattened into line segments (the second argument is unused).
Geom::PathVector pathv_to_linear(Geom::PathVector const& pathv, double maxdisp);
// Adaptive subdivision of a cubic; appends the interior points.
void recursive_bezier4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       std::vector<Geom::Point>& points, int level);
// Every curve as a cubic Bézier.
Geom::PathVector pathv_to_cubicbezier(Geom::PathVector const& pathv);

std::size_t count_pathvector_nodes(Geom::PathVector const& pathv);
std::size_t count_path_nodes(Geom::Path const& path);

void swap(Geom::Point& a, Geom::Point& b);

#endif
