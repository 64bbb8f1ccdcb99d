#pragma once
// What the commands that change element geometry share: the snapshot's numbers in user units,
// writing numbers only when they are finite, path data through an affine map, points lists
// through a rewriter, and the per-kind writes of the box mapping (resize, reflect) and of an
// affine map (rotate, matrix). Every writer leaves the element as it is when the old value
// cannot be read whole or the new one would not be finite, so a hostile document or parameter
// never puts "0", "nan" or "inf" in place of geometry.
#include "ElementAttributes.h"
#include "Result.h"
#include "Utils.h"

#include <functional>
#include <string>
#include <vector>

namespace wxlunasvg {
class SVGElement;
}

// (x, y) -> (a·x + c·y + e, b·x + d·y + f), in double precision.
struct AffineMap {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // The image of (x, y), rounded to single precision.
    floatPoint map(float x, float y) const;
    bool isFinite() const;
};

bool isFiniteBox(const floatBox& box);
// Smallest first corner and largest second corner over the boxes; all zero for none.
floatBox unionOfBoxes(const std::vector<floatBox>& boxes);
bool isFiniteNumber(double value);

// The snapshot with each geometry number that was stored with a unit or percent ("50%", "2mm",
// "1em") replaced by its value in user units as the element lays it out; plain numbers stay.
// Moving a x="50%" rect then starts from where it is drawn instead of from 50.
ElementAttributes snapshotInUserUnits(const wxlunasvg::SVGElement* element, const ElementAttributes& snapshot);

// Whether the snapshot of an ellipse-kind element is a circle: it holds "r", and rx and ry are
// absent or hold the same text as r. Circles are parsed as ellipse elements that keep their r.
bool isCircleSnapshot(const ElementAttributes& snapshot);
// The radius of a circle snapshot, or the rx/ry of an ellipse (r where one is absent).
float snapshotRadiusX(const ElementAttributes& snapshot);
float snapshotRadiusY(const ElementAttributes& snapshot);

// Writes every (name, value) through floatToStringClean at gDecimalPrecision when all values
// are finite; nothing and false otherwise.
struct NamedNumber {
    const char* name;
    double value;
};
bool writeNumbers(wxlunasvg::SVGElement* element, std::initializer_list<NamedNumber> numbers);
// A circle's centre and radius (cx, cy, r and the rx, ry the object model draws it by).
bool writeCircle(wxlunasvg::SVGElement* element, double cx, double cy, double r);

// The path data through the map, written by serializePlutoVGPath. False (out untouched) when
// the data does not read whole, is empty, or a mapped point is not finite.
bool transformPathData(const std::string& data, const AffineMap& map, std::string& out);

// The points list through `rewrite` (one of the VectorHelpers rewriters). False (out
// untouched) when the text holds anything besides numbers, blanks and commas, when the
// rewriter refuses it (an odd count) or gives it back unchanged.
bool rewritePoints(const std::string& points, const std::function<Result<std::string>(const std::string&)>& rewrite,
                   std::string& out);

// Writes the element's geometry mapped from its old box to its new box (whose corners may
// stand mirrored), by kind: circle centre and smaller half-extent, ellipse centre and
// half-extents, line end points, path data (mirrored by a mirrored box), points, rect as the
// upright box. A direction in which the old box has no extent maps by a shift.
void mapElementBetweenBoxes(wxlunasvg::SVGElement* element, const ElementAttributes& snapshot, const floatBox& oldBox,
                            const floatBox& newBox);

// Writes the element's geometry through the map, by kind: circle and ellipse centres (radii
// kept when `keepRadii`, otherwise the mapped lengths of the radius vectors), line end points,
// path data, points, rect as the upright box of its mapped corners.
void mapElementAffine(wxlunasvg::SVGElement* element, const ElementAttributes& snapshot, const AffineMap& map,
                      bool keepRadii);
