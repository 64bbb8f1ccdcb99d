#pragma once
// Free helpers on single elements and point lists that the commands, the hit tests and the
// document share: basic shapes as path data or new path elements, rewriting `points` lists
// and line end points between boxes, scaling stroke widths, pushing group attributes down to
// the children, and thinning polylines into smooth path data. None of them keeps state.
//
// The text-to-text functions never change an element: the calling command writes the result
// and keeps the old value for undo.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "Result.h"
#include "Utils.h"
#include "document.h"
#include "svgelement.h"

class EditableSVGPath;

// ---- Basic shapes as paths ----

// The basic shapes: circle, ellipse, line, polygon, polyline and rect (not path).
bool isBasicShapeKind(wxlunasvg::ElementID id);

// Path data that draws the shape in its own coordinates: rect (with elliptical corner arcs
// when it has rx or ry), ellipse and circle (four cubic quarters from the leftmost point,
// clockwise on screen), line, polyline and polygon (closed). Numbers are written with two
// decimals, except the numbers of a points list, which are copied as they stand. Empty for
// other kinds and for a points list with fewer than two numbers.
wxString makePathDataFromBasicElement(const wxlunasvg::SVGElement* element);

// A new path element of the document whose "d" is the shape's path data; nothing else is
// copied (style, id and place in the tree are the caller's). Owned by the caller and not in
// the tree. Null for a null shape or a kind without path data (a warning goes to the log).
std::unique_ptr<wxlunasvg::SVGElement> createPathElementFromBasicElement(wxlunasvg::Document* document,
                                                                         const wxlunasvg::SVGElement* element);

// ---- Points lists ----

// The reason the points rewriters give for an odd count of numbers; callers leave the
// element's points as they were.
extern const char* const kUnmatchedPointsFailure;  // "Invalid points attribute: unmatched coordinate pair."

// The numbers of a points list are SVG numbers (sign, digits, fraction, exponent), taken as
// x, y pairs from a flat list whatever separates them ("0 0 10 0" and "0,0,10,0" are both two
// points). Anything that is not part of a number is skipped. The result is written as "x,y"
// pairs separated by one blank, numbers through floatToStringClean at gDecimalPrecision.
// An odd count of numbers fails with kUnmatchedPointsFailure; a number outside the float
// range, or a result that is not finite, gives the input back unchanged.
Result<std::string> movePolylinePointsV2(const std::string& points, float dx, float dy);
// Maps every point from the source box onto the target box (the target's corners may stand
// in mirrored order to mirror). A source box of zero extent in a direction maps that
// direction by a shift only.
Result<std::string> transformPolylinePoints(const std::string& points, const floatBox& source, const floatBox& target);
// Every point through `mapping`, read and written as above. A mapped number that is not
// finite gives the input back unchanged, as does a number outside the float range.
Result<std::string> mapPolylinePoints(const std::string& points, const std::function<floatPoint(floatPoint)>& mapping);
// Earlier form of movePolylinePointsV2: never fails, drops a last lone number and writes
// numbers with six significant digits.
std::string movePolylinePoints(const std::string& points, float dx, float dy);

// The same mapping as transformPolylinePoints, in place, for the two end points of a line.
void transformLinePointsInBoxes(float& x1, float& y1, float& x2, float& y2, const floatBox& source,
                                const floatBox& target);

// ---- Attributes ----

// Multiplies the element's own "stroke-width" by the factor's magnitude, written with
// floatToString at gDecimalPrecision (a unit after the number is kept). An empty, zero or
// unreadable width, and a factor that is not finite, leave the element alone.
void resizeElementStrokeWidth(wxlunasvg::Element element, float factor);

// Multiplies an opacity text (a number or a percentage) into the element's own opacity, or
// gives the element that text when it has none of its own: how a group's opacity moves onto
// one child without changing how that child is drawn. An empty text or a null element does
// nothing.
void multiplyOpacityInto(wxlunasvg::SVGElement* element, const std::string& opacity, int specificity);

// Pushes the attributes of every group in the subtree down to its children so that after
// one call the leaves carry them and a group keeps its id (a further call changes nothing).
// A child keeps its own value of an inherited property. What does not inherit is moved only
// where the drawing stays the same: transforms are chained, the opacity of a group with one
// child is multiplied into it, display="none" wins; a group of several children keeps its
// opacity, and a group keeps its clip-path and mask together with its transform. Attributes
// that mean nothing on a group (geometry) are cleared, not pushed. Null does nothing.
void propagateGroupAttributes(wxlunasvg::SVGElement* element);

// The two points as fractions (0..1, clamped) of the box; all zero for a box without area.
std::array<double, 4> ConvertToPercentCoords(double x1, double y1, double x2, double y2, double boxX, double boxY,
                                             double boxWidth, double boxHeight);

// ---- Polyline simplification ----

float distanceBetween(const floatPoint& a, const floatPoint& b);

// Points along the path's node list: `samplesPerSegment` points on every line and cubic
// segment after the first anchor. The closing segment of a closed path is not sampled. With
// no sample count (0 or less) only the first anchor; the count is capped at 10000.
std::vector<floatPoint> samplePath(const EditableSVGPath& path, int samplesPerSegment);

// Ramer-Douglas-Peucker thinning: keeps the end points and every point that lies farther
// than the tolerance from the chord of its span.
std::vector<floatPoint> rdpSimplify(const std::vector<floatPoint>& points, float tolerance);

// The thinned polyline as path data: a move, then a line (two points) or a Catmull-Rom chain
// of cubics through the kept points; " Z" at the end when closed. Empty for no points.
std::string simplifyPolylineToSVGPath(const std::vector<floatPoint>& points, float tolerance, bool closed);
