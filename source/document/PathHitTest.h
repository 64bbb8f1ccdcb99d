#pragma once
// What lies under the pointer or inside a selection rectangle: a node of the edited paths, the
// outline of an edited path, the outline of any element, or any part of an element inside a
// rectangle; with the small segment and polygon tests they are built on.
//
// All coordinates are document units. A node is within the tolerance when strictly nearer than
// it; an outline when at most that far. Outlines are measured against the path flattened at
// 0.05 units, so lines and open paths (which have no area) are hit like closed ones; the stroke
// width plays no part. Nothing is cached: every call reads the path data again.
#include <vector>

#include "PathEditor.h"
#include "Utils.h"
#include "document.h"

class Shape;

// ---- Nodes of the edited paths ----

// The first node nearer than the tolerance: for a single path its nodes in order, skipping a
// control point lying exactly on its anchor (a retracted handle is not drawn); for a compound
// path every node of its sub-paths in order. Null when none.
PathNode* testMouseOverPathPoints(std::vector<EditableSVGPath>& paths, floatPoint point, float tolerance);
// The first anchor of the first path that has one (of its first sub-path for a compound path)
// when nearer than the tolerance; null otherwise, without looking further.
PathNode* testMouseOverFirstAnchor(std::vector<EditableSVGPath>& paths, floatPoint point, float tolerance);
// The last anchor of the first path (of its first sub-path) when nearer than the tolerance.
PathNode* testMouseOverLastAnchor(std::vector<EditableSVGPath>& paths, floatPoint point, float tolerance);

// ---- Outlines ----

// The first path whose last parsed data (pathData) passes within the tolerance, or null.
EditableSVGPath* testMouseOverPath(std::vector<EditableSVGPath>& paths, floatPoint point, float tolerance);
// True when the element's outline passes within the tolerance of the point. False for a null
// handle, an element without parent, a group, or a paint box with a width or height of 0.
bool IsPointNearWireframe(floatPoint point, wxlunasvg::Element element, float tolerance);
// True when some part of the element (its outline, or the area it encloses under its
// fill-rule) lies in the rectangle; false in the same cases as above.
bool DoesRectIntersectElement(const floatBox& rect, wxlunasvg::Element element);
// The same for a planar shape: an edge in the rectangle, or the rectangle inside the shape.
bool DoesRectIntersectShape_Livarot(const floatBox& rect, Shape* shape);

// ---- Small geometry ----

// True when the segment touches the rectangle (edges included).
bool SegmentIntersectsRect(floatPoint a, floatPoint b, const floatBox& rect);
// True when segment p1–q1 meets segment p2–q2 (touching included).
bool SegmentsIntersect(floatPoint p1, floatPoint q1, floatPoint p2, floatPoint q2);
// 0 when p, q, r are collinear (within 1e-6), 1 for one turning direction, 2 for the other.
int Orientation(floatPoint p, floatPoint q, floatPoint r);
// True when q lies in the bounding box of p and r.
bool OnSegment(floatPoint p, floatPoint q, floatPoint r);
// Even-odd inside test; false for an empty polygon.
bool PointInPolygon(floatPoint point, const std::vector<floatPoint>& polygon);
// Edges included, whichever corner the box holds first.
bool IsPointInsideRect(floatPoint point, const floatBox& rect);
// True when the rectangles overlap, edges included.
bool RectanglesIntersect(const floatBox& a, const floatBox& b);
// Euclidean distance from p to the segment a–b (to a when the segment has no length).
float DistancePointToSegment(floatPoint p, floatPoint a, floatPoint b);
