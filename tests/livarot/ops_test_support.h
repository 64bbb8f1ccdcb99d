// Pipelines and measures shared by the stroke, offset and outline tests: the same chains of
// engine calls the editor's path operations run.
#ifndef TESTS_LIVAROT_OPS_TEST_SUPPORT_H
#define TESTS_LIVAROT_OPS_TEST_SUPPORT_H

#include "Path.h"
#include "Shape.h"

#include <2geom/point.h>

#include <vector>

// Signed area enclosed by a path's curves (dense sampling of every curve, closing every
// sub-path); positive for contours that the engine fills (filled region on the left).
double pathArea(Path const& p);

// True when every coordinate, tangent and radius of every command is a number.
bool pathIsFinite(Path const& p);

// Polyline of the points, closed when `close`.
Path polylinePath(std::vector<Geom::Point> const& pts, bool close);

// Stroke polygon of `p` flattened at 0.05, normalised under the non-zero rule. Returns the
// result code of the normalisation.
int strokeShape(Path& p, Shape& out, double halfWidth, JoinType join, ButtType butt,
                double miter, bool close = false);

// The editor's outline-stroke chain: outline with half the stroke width, flattening with
// back data at 1.0, fill, positive rule, back to path with the outline as source.
Path outlineStroke(Path& p, double halfWidth, JoinType join, ButtType butt, double miter);

// The editor's offset chain up to the normalised result: flattening with back data at 0.03,
// fill, non-zero rule, offset with the join and miter length, positive rule.
int offsetShape(Path& p, Shape& out, double distance, JoinType join = JoinMiter,
                double miter = 4.0);

#endif
