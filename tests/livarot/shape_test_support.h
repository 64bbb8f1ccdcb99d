// Checks shared by the shape tests: structural invariants of the graph and geometric
// post-conditions of a normalised polygon.
#ifndef TESTS_LIVAROT_SHAPE_TEST_SUPPORT_H
#define TESTS_LIVAROT_SHAPE_TEST_SUPPORT_H

#include "Shape.h"

#include <string>
#include <vector>

// Empty when the incidence lists, degrees, link symmetry and array lengths are consistent;
// otherwise a description of the first fault.
std::string shapeInvariantFault(Shape const& s);

// Signed area of a shape's edges (positive when the filled region is on the left of every
// edge, y growing downwards).
double shapeArea(Shape const& s);

// Empty when `s` is a clean polygon: every point balanced, no two edges crossing or
// overlapping, points on the sweep grid, and (when `checkWinding`) the winding is 1 just left
// and 0 just right of every edge under the non-zero view of the result.
std::string polygonFault(Shape const& s, bool checkWinding = true);

// Builds a raw shape from closed polygons (each a list of vertices).
void fillPolygons(Shape& s, std::vector<std::vector<Geom::Point>> const& polys);

#endif
