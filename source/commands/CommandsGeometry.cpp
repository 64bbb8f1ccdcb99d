/*
 * Rewrites the geometry attributes of single elements, either from one box to another or through
 * an affine map. mapElementBetweenBoxes and mapElementAffine both start from a snapshot turned
 * into user units, choose a formula by element kind and pass the result to helpers that write
 * nothing when a number is not finite or a text cannot be read. Because coordinates come from the
 * snapshot and not from what an earlier call wrote, repeated calls with one snapshot do not add
 * up.
 */
#include "CommandsGeometry.h"

#include "Globals.h"
#include "VectorHelpers.h"
#include "VectorHelpersLivarot.h"
#include "VectorHelpersPointsScan.h"

#include "geometry.h"
#include "plutovg.h"
#include "svgelement.h"
#include "svgproperty.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;
using Geometry = ElementAttributes::Geometry;

namespace {

// Both tables follow the order of ElementAttributes::Geometry, whose value snapshotInUserUnits
// uses as the index; a name added or moved here needs the same change in the enum and in the
// number table.
const char* const kGeometryNames[] = {"x", "y", "width", "height", "cx", "cy", "r", "rx", "ry", "x1", "y1", "x2", "y2"};
float ElementAttributes::*const kGeometryNumbers[] = {
    &ElementAttributes::x,  &ElementAttributes::y,  &ElementAttributes::width, &ElementAttributes::height,
    &ElementAttributes::cx, &ElementAttributes::cy, &ElementAttributes::r,     &ElementAttributes::rx,
    &ElementAttributes::ry, &ElementAttributes::x1, &ElementAttributes::y1,    &ElementAttributes::x2,
    &ElementAttributes::y2,
};

// The stored text resolved as the element's own length property resolves it; false when the
// element has no such length or the text is not a length.
bool lengthInUserUnits(const SVGElement* element, const char* name, const std::string& text, float& value)
{
    const auto* property = dynamic_cast<const wxlunasvg::SVGLength*>(element->getProperty(wxlunasvg::propertyid(name)));
    if (!property)
        return false;
    wxlunasvg::Length length;
    if (!length.parse(text, property->negativeMode()))
        return false;
    // Relative units resolve against this element, and the direction decides which reference
    // extent a percentage uses.
    const float resolved = wxlunasvg::LengthContext(element).valueForLength(length, property->direction());
    if (!std::isfinite(resolved))
        return false;
    value = resolved;
    return true;
}

// Looks at the gaps between the numbers the scan finds, and at the head and tail. "1,2 3,4" passes
// because its gaps are a comma, a space and a comma; "1,2 a 3" fails on the letter.
bool isPlainPointList(std::string_view text)
{
    std::size_t next = 0;
    auto onlySeparators = [&text](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (text[i] != ',' && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r' &&
                text[i] != '\f')
                return false;
        return true;
    };
    for (std::string_view number : scanPointNumbers(text)) {
        // The scan returns views into the text itself, so the pointer difference is the number's
        // offset.
        const std::size_t at = static_cast<std::size_t>(number.data() - text.data());
        if (!onlySeparators(next, at))
            return false;
        next = at + number.size();
    }
    return onlySeparators(next, text.size());
}

// The factor that takes one extent onto another; 1 where there is no extent to divide by.
double axisScale(float from, float fromEnd, float to, float toEnd)
{
    const double extent = double(fromEnd) - double(from);
    if (extent == 0.0)
        return 1.0;
    return (double(toEnd) - double(to)) / extent;
}

void writePoints(SVGElement* element, const std::string& points,
                 const std::function<Result<std::string>(const std::string&)>& rewrite)
{
    std::string rewritten;
    if (rewritePoints(points, rewrite, rewritten))
        element->setAttribute("points", rewritten);
}

void writePath(SVGElement* element, const std::string& data, const AffineMap& map)
{
    std::string transformed;
    if (transformPathData(data, map, transformed))
        element->setAttribute("d", transformed);
}

// The upright box of the rect's four corners through the map.
void writeRectThrough(SVGElement* element, const ElementAttributes& s, const AffineMap& map)
{
    // A rect has no attribute for a slant, so a turned one becomes its enclosing box. Under (x, y)
    // -> (-y, x) a 4 by 2 rect at the origin gets x -2, y 0, width 2, height 4. rx and ry are not
    // written.
    const floatPoint corners[] = {map.map(s.x, s.y), map.map(s.x + s.width, s.y), map.map(s.x, s.y + s.height),
                                  map.map(s.x + s.width, s.y + s.height)};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const floatPoint& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    writeNumbers(element, {{"x", left}, {"y", top}, {"width", double(right) - left}, {"height", double(bottom) - top}});
}

// Gives the length of the offset (dx, dy) after the map. Subtracting the mapped centre cancels the
// translation, and the result is not negative even for a mirroring map: a horizontal scale of -3
// turns a radius of 2 into 6.
double mappedLength(const AffineMap& map, float cx, float cy, float dx, float dy)
{
    const floatPoint centre = map.map(cx, cy);
    const floatPoint end = map.map(cx + dx, cy + dy);
    return std::hypot(double(end.x) - centre.x, double(end.y) - centre.y);
}

}  // namespace

floatPoint AffineMap::map(float x, float y) const
{
    // Same layout as SVG's matrix(a b c d e f): a and b carry x, c and d carry y, e and f
    // translate.
    return {static_cast<float>(a * x + c * y + e), static_cast<float>(b * x + d * y + f)};
}

bool AffineMap::isFinite() const
{
    return isFiniteNumber(a) && isFiniteNumber(b) && isFiniteNumber(c) && isFiniteNumber(d) && isFiniteNumber(e) &&
           isFiniteNumber(f);
}

bool isFiniteBox(const floatBox& box)
{
    return std::isfinite(box.x1) && std::isfinite(box.y1) && std::isfinite(box.x2) && std::isfinite(box.y2);
}

floatBox unionOfBoxes(const std::vector<floatBox>& boxes)
{
    if (boxes.empty())
        return {};
    // Starting from a real box, not a default one, keeps the union from taking in coordinates that
    // no box has.
    floatBox all = boxes.front();
    for (const floatBox& box : boxes) {
        all.x1 = std::min(all.x1, box.x1);
        all.y1 = std::min(all.y1, box.y1);
        all.x2 = std::max(all.x2, box.x2);
        all.y2 = std::max(all.y2, box.y2);
    }
    return all;
}

bool isFiniteNumber(double value)
{
    return std::isfinite(value);
}

// The copy differs from the snapshot only in fields whose text is more than a plain number, such
// as "50%". When such a text does not resolve, the snapshot's own number stays.
ElementAttributes snapshotInUserUnits(const SVGElement* element, const ElementAttributes& snapshot)
{
    ElementAttributes resolved = snapshot;
    if (!element)
        return resolved;
    for (std::size_t i = 0; i < std::size(kGeometryNames); ++i) {
        const ElementAttributes::StoredText& stored = snapshot.storedGeometry(static_cast<Geometry>(i));
        double plain = 0.0;
        if (!stored.present || readWholeNumber(stored.text, plain))
            continue;
        float value = 0.0f;
        if (lengthInUserUnits(element, kGeometryNames[i], stored.text, value))
            resolved.*kGeometryNumbers[i] = value;
    }
    return resolved;
}

// Compares the stored texts, not their values: r "5" with rx and ry absent or "5" is a circle,
// while rx "5.0" makes it an ellipse.
bool isCircleSnapshot(const ElementAttributes& snapshot)
{
    const auto& r = snapshot.storedGeometry(Geometry::R);
    if (!r.present || r.text.empty())
        return false;
    const auto& rx = snapshot.storedGeometry(Geometry::Rx);
    const auto& ry = snapshot.storedGeometry(Geometry::Ry);
    auto sameAsR = [&r](const ElementAttributes::StoredText& t) {
        return !t.present || t.text.empty() || t.text == r.text;
    };
    return sameAsR(rx) && sameAsR(ry);
}

float snapshotRadiusX(const ElementAttributes& snapshot)
{
    // An rx without text falls back to r, so r "5" alone gives 5; snapshotRadiusY does the same
    // for ry.
    return snapshot.storedGeometry(Geometry::Rx).text.empty() ? snapshot.r : snapshot.rx;
}

float snapshotRadiusY(const ElementAttributes& snapshot)
{
    return snapshot.storedGeometry(Geometry::Ry).text.empty() ? snapshot.r : snapshot.ry;
}

bool writeNumbers(SVGElement* element, std::initializer_list<NamedNumber> numbers)
{
    // All values are checked before any is written, so an element is not left with half of its
    // numbers new. The second test catches a finite double such as 1e300 that becomes infinite as
    // a float.
    for (const NamedNumber& number : numbers)
        if (!std::isfinite(number.value) || !std::isfinite(static_cast<float>(number.value)))
            return false;
    for (const NamedNumber& number : numbers)
        element->setAttribute(number.name, floatToStringClean(static_cast<float>(number.value), gDecimalPrecision));
    return true;
}

bool writeCircle(SVGElement* element, double cx, double cy, double r)
{
    // Writing one radius under all three names keeps their texts equal, which is what
    // isCircleSnapshot looks for in the next snapshot.
    return writeNumbers(element, {{"cx", cx}, {"cy", cy}, {"r", r}, {"rx", r}, {"ry", r}});
}

bool transformPathData(const std::string& data, const AffineMap& map, std::string& out)
{
    if (data.empty() || !map.isFinite())
        return false;
    wxlunasvg::Path path;
    // Data that does not read whole would lose its unread part when written back.
    if (!path.parse(data.data(), data.size()) || path.isNull())
        return false;
    // Narrowing to float can overflow even after the isFinite test, so each transformed point is
    // checked below before `out` is assigned.
    const plutovg_matrix_t matrix = {float(map.a), float(map.b), float(map.c),
                                     float(map.d), float(map.e), float(map.f)};
    plutovg_path_transform(path.data(), &matrix);
    plutovg_path_iterator_t it;
    plutovg_path_iterator_init(&it, path.data());
    plutovg_point_t points[3];
    while (plutovg_path_iterator_has_next(&it)) {
        // A cubic has two control points and an end point; the other commands give one point each.
        const int count = plutovg_path_iterator_next(&it, points) == PLUTOVG_PATH_COMMAND_CUBIC_TO ? 3 : 1;
        for (int i = 0; i < count; ++i)
            if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y))
                return false;
    }
    out = serializePlutoVGPath(path.data());
    return true;
}

bool rewritePoints(const std::string& points, const std::function<Result<std::string>(const std::string&)>& rewrite,
                   std::string& out)
{
    if (points.empty() || !isPlainPointList(points))
        return false;
    Result<std::string> rewritten = rewrite(points);
    // An unchanged list counts as nothing to write, just like a failed rewrite.
    if (!rewritten || rewritten.value() == points)
        return false;
    out = std::move(rewritten).value();
    return true;
}

void mapElementBetweenBoxes(SVGElement* element, const ElementAttributes& snapshot, const floatBox& oldBox,
                            const floatBox& newBox)
{
    if (!element || !isFiniteBox(oldBox) || !isFiniteBox(newBox))
        return;
    // Sorted, so that width, height and radii do not turn negative when the new box has swapped
    // edges. Lines, paths and point lists get newBox as it is.
    const double left = std::min(newBox.x1, newBox.x2), right = std::max(newBox.x1, newBox.x2);
    const double top = std::min(newBox.y1, newBox.y2), bottom = std::max(newBox.y1, newBox.y2);
    const double w = right - left, h = bottom - top;
    const ElementAttributes s = snapshotInUserUnits(element, snapshot);
    switch (element->id()) {
    case ElementID::Ellipse:
        // A circle has to stay one, so it takes the shorter side: a 40 by 20 box gives r 10, where
        // an ellipse gets rx 20 and ry 10.
        if (isCircleSnapshot(snapshot))
            writeCircle(element, (left + right) * 0.5, (top + bottom) * 0.5, std::min(w, h) * 0.5);
        else
            writeNumbers(
                element,
                {{"cx", (left + right) * 0.5}, {"cy", (top + bottom) * 0.5}, {"rx", w * 0.5}, {"ry", h * 0.5}});
        break;
    case ElementID::Line: {
        float x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
        transformLinePointsInBoxes(x1, y1, x2, y2, oldBox, newBox);
        writeNumbers(element, {{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}});
        break;
    }
    case ElementID::Path: {
        const double sx = axisScale(oldBox.x1, oldBox.x2, newBox.x1, newBox.x2);
        const double sy = axisScale(oldBox.y1, oldBox.y2, newBox.y1, newBox.y2);
        // The offsets put the old first edge on the new one. Old 10..30 onto new 50..10 gives sx =
        // -2 and an offset of 50 + 20 = 70, so 10 goes to 50 and 30 to 10, and the path is
        // mirrored.
        writePath(element, s.d, {sx, 0, 0, sy, newBox.x1 - oldBox.x1 * sx, newBox.y1 - oldBox.y1 * sy});
        break;
    }
    case ElementID::Polygon:
    case ElementID::Polyline:
        writePoints(element, s.points,
                    [&](const std::string& p) { return transformPolylinePoints(p, oldBox, newBox); });
        break;
    case ElementID::Rect: writeNumbers(element, {{"x", left}, {"y", top}, {"width", w}, {"height", h}}); break;
    default: break;
    }
}

void mapElementAffine(SVGElement* element, const ElementAttributes& snapshot, const AffineMap& map, bool keepRadii)
{
    if (!element || !map.isFinite())
        return;
    const ElementAttributes s = snapshotInUserUnits(element, snapshot);
    switch (element->id()) {
    case ElementID::Ellipse: {
        const floatPoint centre = map.map(s.cx, s.cy);
        // With keepRadii only the centre moves. Otherwise a circle takes its new radius from the
        // horizontal one, so scaling x by 2 and y by 1 turns r 5 into 10, while an ellipse
        // measures each radius along its own axis.
        if (keepRadii)
            writeNumbers(element, {{"cx", centre.x}, {"cy", centre.y}});
        else if (isCircleSnapshot(snapshot))
            writeCircle(element, centre.x, centre.y, mappedLength(map, s.cx, s.cy, s.r, 0));
        else
            writeNumbers(element, {{"cx", centre.x},
                                   {"cy", centre.y},
                                   {"rx", mappedLength(map, s.cx, s.cy, snapshotRadiusX(s), 0)},
                                   {"ry", mappedLength(map, s.cx, s.cy, 0, snapshotRadiusY(s))}});
        break;
    }
    case ElementID::Line: {
        // The end points are enough, since an affine map keeps a straight line straight.
        const floatPoint p1 = map.map(s.x1, s.y1), p2 = map.map(s.x2, s.y2);
        writeNumbers(element, {{"x1", p1.x}, {"y1", p1.y}, {"x2", p2.x}, {"y2", p2.y}});
        break;
    }
    case ElementID::Path: writePath(element, s.d, map); break;
    case ElementID::Polygon:
    case ElementID::Polyline:
        writePoints(element, s.points, [&map](const std::string& p) {
            return mapPolylinePoints(p, [&map](floatPoint q) { return map.map(q.x, q.y); });
        });
        break;
    case ElementID::Rect: writeRectThrough(element, s, map); break;
    // Kinds without a case, groups among them, are left untouched; a caller that wants their
    // children mapped has to walk them.
    default: break;
    }
}
