// Pipelines and measures shared by the stroke, offset and outline tests: the same chains of
// engine calls the editor's path operations run (the outline and offset chains in ops_chains.h).
#ifndef TESTS_LIVAROT_OPS_TEST_SUPPORT_H
#define TESTS_LIVAROT_OPS_TEST_SUPPORT_H

#include "Path.h"
#include "Shape.h"
#include "ops_chains.h"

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
int strokeShape(Path& p, Shape& out, double halfWidth, JoinType join, ButtType butt, double miter, bool close = false);

#endif
