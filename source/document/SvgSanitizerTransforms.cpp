/*
 * Turns transform attributes into plain coordinates, in two stages that meet in the attribute
 * text. PropagateTransformToChildren walks down svg and g elements, multiplies each group's matrix
 * into its element children and takes it off the group. ApplyAndRemoveTransform then handles a
 * single element: rect, circle and ellipse become paths first, line, point list and path data are
 * mapped directly, and the stroke lengths are scaled to match. The push-down has to come first,
 * because the second stage removes the transform of a group as well without touching its children.
 */
#include "SvgSanitizerTransforms.h"

#include "Globals.h"
#include "StyleDeclarations.h"
#include "SvgSanitizer.h"
#include "Utils.h"
#include "VectorHelpersLivarot.h"
#include "geometry.h"
#include "plutovg.h"

#include <wx/xml/xml.h>

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

std::string narrow(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

wxString wide(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

std::string fixed2(double value)
{
    return doubleToString(value, 2);
}

// Partial reads count: "10px" gives 10. Anything unreadable keeps the default.
double numberAttribute(const wxXmlNode* node, const char* name, double fallback)
{
    double value = fallback;
    readLeadingNumber(narrow(node->GetAttribute(name)), value);
    return value;
}

bool isFiniteMatrix(const qbMatrix& m)
{
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.e) &&
           std::isfinite(m.f);
}

// The comparison is exact on purpose: a matrix that is merely close to identity is still baked,
// while one that changes nothing spares the element a conversion to a path and a rounding of its
// coordinates.
bool isIdentity(const qbMatrix& m)
{
    return m.a == 1.0 && m.b == 0.0 && m.c == 0.0 && m.d == 1.0 && m.e == 0.0 && m.f == 0.0;
}

// Six decimals as the matrices of the push-down are written; magnitudes too large for fixed
// notation are written in the shortest exact form so that they survive the round trip.
std::string matrixNumber(double value)
{
    // Fixed notation of 1e20 would spell out 21 digits before the point; the other branch writes
    // "1e+20".
    if (std::fabs(value) < 1e15)
        return doubleToString(value, 6);
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    // The shortest form of a double takes at most 24 characters and fits the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

// Asks for a precision of at least 3 even when gDecimalPrecision is lower, so that a coarse
// setting for coordinates does not flatten thin strokes and short dashes.
std::string cleanNumber(double value)
{
    return floatToStringClean(static_cast<float>(value), std::max(gDecimalPrecision, 3));
}

// A length with an optional unit ("1.5px") multiplied by the factor; empty when the text does
// not begin with a number ("inherit").
std::string scaledLength(const std::string& text, double factor)
{
    double value = 0.0;
    const std::size_t used = readLeadingNumber(text, value);
    // The unit is whatever follows the number and is put back unchanged: "1.5px" with factor 2
    // becomes 3 followed by "px". A count of zero characters read means there was no number, which
    // the empty result reports to the caller.
    return used ? cleanNumber(value * factor) + text.substr(used) : std::string();
}

// Every length of a dash list multiplied; "none" and lists without a number stay as they are.
std::string scaledDashes(const std::string& text, double factor)
{
    std::string scaled;
    bool any = false;
    for (const std::string& piece : splitNumberList(text)) {
        std::string length = scaledLength(piece, factor);
        any = any || !length.empty();
        if (!scaled.empty())
            scaled += ',';
        // A piece without a number is kept as written, so the list keeps its length and the dashes
        // and gaps do not swap places. "4 2" with factor 0.5 gives 2 and 1, joined by a comma.
        scaled += length.empty() ? piece : length;
    }
    // Empty tells scaleStrokeProperty to write nothing, which is how "none" survives.
    return any ? scaled : std::string();
}

// The value that decides the element's drawing: its style declaration, else its attribute,
// else what it inherits (the import has already pushed group attributes down, but not the
// declarations of group styles).
std::string effectiveValue(const wxXmlNode* node, const std::string& property)
{
    std::string value = styleDeclaration(narrow(node->GetAttribute("style")), property);
    if (value.empty())
        value = narrow(node->GetAttribute(wide(property)));
    if (value.empty())
        inheritedPresentationValue(node, property, value);
    return value;
}

// Rewrites the element's own declaration and attribute of the property with `scale`; when it
// has neither, the inherited value (or the default) is scaled into a new attribute.
template <typename Scale>
void scaleStrokeProperty(wxXmlNode* node, const std::string& property, const char* fallback, Scale scale)
{
    bool own = false;
    wxString style;
    if (node->GetAttribute("style", &style)) {
        const std::string text = narrow(style);
        const std::string declared = styleDeclaration(text, property);
        if (!declared.empty()) {
            // Set even if `scale` then returns nothing: an element with its own "none" for the
            // dashes must not be given the inherited list further down.
            own = true;
            const std::string scaled = scale(declared);
            if (!scaled.empty())
                SetXmlNodeAttribute(node, "style", wide(setStyleDeclaration(text, property, scaled)));
        }
    }
    wxString attribute;
    if (node->GetAttribute(wide(property), &attribute)) {
        own = true;
        const std::string scaled = scale(narrow(attribute));
        if (!scaled.empty())
            SetXmlNodeAttribute(node, wide(property), wide(scaled));
    }
    if (own)
        return;
    // The scaled copy goes on the element and not on the ancestor it came from, since siblings may
    // be baked with other matrices. Without any inherited width the default "1" is used, so a
    // factor of 2 writes a stroke-width of 2; the dash properties have an empty default and then
    // get no attribute.
    std::string inherited = fallback;
    inheritedPresentationValue(node, property, inherited);
    const std::string scaled = inherited.empty() ? std::string() : scale(inherited);
    if (!scaled.empty())
        SetXmlNodeAttribute(node, wide(property), wide(scaled));
}

// A stroke drawn after baking must look as it did under the matrix: widths and dash lengths
// scale by the square root of the area factor (exact for uniform scales and rotations).
void scaleStrokeForMatrix(wxXmlNode* node, const qbMatrix& m)
{
    // Without a stroke the widths are left alone, which also avoids adding a stroke-width to
    // elements that only have a fill.
    const wxString stroke = wide(effectiveValue(node, "stroke")).Strip(wxString::both).Lower();
    if (stroke.empty() || stroke == "none")
        return;
    // The determinant is the area factor. For matrix(2,0,0,8,0,0) it is 16, so widths grow by 4, a
    // middle way between the two axes. The absolute value covers mirrored matrices, whose
    // determinant is negative.
    const double factor = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    // Finite entries can still overflow in the products. The tolerance lets rotations through
    // unscaled, as their determinant may miss 1 by a rounding error.
    if (!std::isfinite(factor) || std::fabs(factor - 1.0) < 1e-9)
        return;
    const auto length = [factor](const std::string& text) { return scaledLength(text, factor); };
    const auto dashes = [factor](const std::string& text) { return scaledDashes(text, factor); };
    scaleStrokeProperty(node, "stroke-width", "1", length);
    scaleStrokeProperty(node, "stroke-dasharray", "", dashes);
    scaleStrokeProperty(node, "stroke-dashoffset", "", length);
}

// The caller puts the blanks into `command` ("M " or " L"), since the two forms of RectToPath
// space their commands differently.
void appendPoint(std::string& out, const char* command, double x, double y)
{
    out += command;
    out += fixed2(x);
    out += ',';
    out += fixed2(y);
}

void appendCubic(std::string& out, double x1, double y1, double x2, double y2, double x3, double y3)
{
    out += " C";
    out += fixed2(x1) + ',' + fixed2(y1) + ',' + fixed2(x2) + ',' + fixed2(y2) + ',' + fixed2(x3) + ',' + fixed2(y3);
}

constexpr double kArcFactor = 0.5522847498;

}  // namespace

// Replaces the value in place if the name exists, compared with case. AddAttribute alone appends
// without looking, and a repeated attribute would make the written XML invalid.
void SetXmlNodeAttribute(wxXmlNode* node, const wxString& name, const wxString& value)
{
    if (!node || name.empty())
        return;
    for (wxXmlAttribute* attr = node->GetAttributes(); attr; attr = attr->GetNext()) {
        if (attr->GetName() == name) {
            attr->SetValue(value);
            return;
        }
    }
    node->AddAttribute(name, value);
}

void PropagateTransformToChildren(wxXmlNode* node)
{
    if (!node || node->GetType() != wxXML_ELEMENT_NODE)
        return;
    const wxString name = node->GetName().Lower();
    if (name != "svg" && name != "g")
        return;
    wxString own;
    if (!node->GetAttribute("transform", &own)) {
        // A group without a transform still has to be walked, as groups deeper down may carry one.
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            PropagateTransformToChildren(child);
        return;
    }
    qbMatrix parent;
    ParseTransform(own, parent);
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        qbMatrix local;
        ParseTransform(child->GetAttribute("transform"), local);
        // The child's own transform has to act first and the parent's after it. With
        // translate(10,0) on the parent and scale(2) on the child, x = 1 lands on 12; the other
        // order would give 22.
        const qbMatrix m = multiplyMatrix(parent, local);
        const std::string text = "matrix(" + matrixNumber(m.a) + "," + matrixNumber(m.b) + "," + matrixNumber(m.c) +
                                 "," + matrixNumber(m.d) + "," + matrixNumber(m.e) + "," + matrixNumber(m.f) + ")";
        // Written before the recursion, because a child group reads its combined matrix back from
        // this attribute and hands it on to its own children.
        SetXmlNodeAttribute(child, "transform", wide(text));
        PropagateTransformToChildren(child);
    }
    // The children now carry this matrix, so leaving it here would apply it twice.
    node->DeleteAttribute("transform");
}

wxString RectToPath(double x, double y, double w, double h, double rx, double ry)
{
    // Corner radii as SVG reads them: a missing or negative one takes the other's value.
    if (!(rx > 0.0) && ry > 0.0)
        rx = ry;
    if (!(ry > 0.0) && rx > 0.0)
        ry = rx;
    // Radii stop at half the side, so opposite corners meet at most in the middle: rx = 8 on a
    // width of 10 becomes 5. This follows the step above, so a radius taken over from the other
    // axis is limited by its own side.
    rx = std::min(std::max(rx, 0.0), std::fabs(w) / 2.0);
    ry = std::min(std::max(ry, 0.0), std::fabs(h) / 2.0);
    std::string out;
    if (rx <= 0.0 || ry <= 0.0 || w <= 0.0 || h <= 0.0) {
        appendPoint(out, "M ", x, y);
        out += ' ';
        appendPoint(out, "L ", x + w, y);
        out += ' ';
        appendPoint(out, "L ", x + w, y + h);
        out += ' ';
        appendPoint(out, "L ", x, y + h);
        out += " Z";
        // The two-decimal form with blanks ("M 1.00 2.00 L ...") of plain rectangles.
        for (char& ch : out)
            if (ch == ',')
                ch = ' ';
        return wide(out);
    }
    const double kx = kArcFactor * rx, ky = kArcFactor * ry;
    const double r = x + w, b = y + h;
    // Starts after the top left corner and goes along the top edge, then round by the right,
    // bottom and left, with one line and one cubic for each side and corner, ending where it
    // began.
    appendPoint(out, "M", x + rx, y);
    appendPoint(out, " L", r - rx, y);
    appendCubic(out, r - rx + kx, y, r, y + ry - ky, r, y + ry);
    appendPoint(out, " L", r, b - ry);
    appendCubic(out, r, b - ry + ky, r - rx + kx, b, r - rx, b);
    appendPoint(out, " L", x + rx, b);
    appendCubic(out, x + rx - kx, b, x, b - ry + ky, x, b - ry);
    appendPoint(out, " L", x, y + ry);
    appendCubic(out, x, y + ry - ky, x + rx - kx, y, x + rx, y);
    out += "z";
    return wide(out);
}

// Four quarter arcs from the leftmost point over (cx, cy - ry), the rightmost point and (cx, cy +
// ry) back to the start.
wxString EllipseToPathBezier(double cx, double cy, double rx, double ry)
{
    const double kx = kArcFactor * rx, ky = kArcFactor * ry;
    std::string out;
    appendPoint(out, "M", cx - rx, cy);
    appendCubic(out, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    appendCubic(out, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    appendCubic(out, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    appendCubic(out, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    out += "z";
    return wide(out);
}

// Makes the element a path in place, keeping its paint and other attributes. The old geometry is
// gone afterwards, so callers must have read it, and the transform, before the call.
void ConvertNodeToPath(wxXmlNode* node, const wxString& pathData)
{
    if (!node)
        return;
    static const char* const kDropped[] = {"cx", "cy", "r", "rx", "ry", "x", "y", "width", "height", "transform"};
    node->SetName("path");
    // Names are lower-cased, so "Fill" next to "fill" would become a repeated attribute and
    // make the written XML unreadable. The name written in lower case already is the one
    // renderers read, so it wins; of several other spellings the first stays.
    std::unordered_set<std::string> taken;
    for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
        if (a->GetName() == a->GetName().Lower())
            taken.insert(narrow(a->GetName()));
    FilterAttributes(node, [&taken](wxXmlAttribute& attr) {
        const wxString lower = attr.GetName().Lower();
        bool drop = lower == "d";
        for (const char* name : kDropped)
            drop = drop || lower == name;
        // Names already in lower case skip this test, since they are in `taken` themselves and
        // would be dropped. For the rest a failed insert means the name is in use: of "Fill" and
        // "FILL" without a "fill", the first is renamed and the second goes.
        if (!drop && lower != attr.GetName())
            drop = !taken.insert(narrow(lower)).second;
        if (!drop)
            attr.SetName(lower);
        return !drop;
    });
    node->AddAttribute("d", pathData);
}

// All four coordinates are written even if some were missing: a missing x1 counts as 0, and
// translate(5,0) moves it to 5.
void ApplyTransformToLine(wxXmlNode* node, const qbMatrix& m)
{
    if (!node)
        return;
    double x1, y1, x2, y2;
    mapPoint(m, numberAttribute(node, "x1", 0.0), numberAttribute(node, "y1", 0.0), x1, y1);
    mapPoint(m, numberAttribute(node, "x2", 0.0), numberAttribute(node, "y2", 0.0), x2, y2);
    SetXmlNodeAttribute(node, "x1", wide(fixed2(x1)));
    SetXmlNodeAttribute(node, "y1", wide(fixed2(y1)));
    SetXmlNodeAttribute(node, "x2", wide(fixed2(x2)));
    SetXmlNodeAttribute(node, "y2", wide(fixed2(y2)));
}

void ApplyTransformToPoints(wxXmlNode* node, const wxString& attribute, const qbMatrix& m)
{
    if (!node)
        return;
    const std::string text = narrow(node->GetAttribute(attribute));
    if (text.empty())
        return;
    const std::vector<std::string> pieces = splitNumberList(text);
    // An odd count cannot be split into pairs, so the list stays as written.
    if (pieces.size() % 2 != 0)
        return;
    std::string out;
    out.reserve(pieces.size() * 8);
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        double x = 0.0, y = 0.0, mx, my;
        readLeadingNumber(pieces[i], x);
        readLeadingNumber(pieces[i + 1], y);
        mapPoint(m, x, y, mx, my);
        if (!out.empty())
            out += ' ';
        out += fixed2(mx) + ',' + fixed2(my);
    }
    SetXmlNodeAttribute(node, attribute, wide(out));
}

void ApplyTransformToPath(wxXmlNode* node, const qbMatrix& m)
{
    if (!node)
        return;
    const std::string data = narrow(node->GetAttribute("d"));
    if (data.empty())
        return;
    wxlunasvg::Path path;
    path.parse(data.data(), data.size());
    // Entries beyond the float range would put infinities into the data.
    const double entries[] = {m.a, m.b, m.c, m.d, m.e, m.f};
    for (double v : entries)
        if (!(std::fabs(v) <= FLT_MAX))
            return;
    const plutovg_matrix_t matrix = {float(m.a), float(m.b), float(m.c), float(m.d), float(m.e), float(m.f)};
    if (path.data())
        plutovg_path_transform(path.data(), &matrix);
    SetXmlNodeAttribute(node, "d", wide(serializePlutoVGPath(path.data())));
}

void ApplyAndRemoveTransform(wxXmlNode* node)
{
    if (!node || node->GetType() != wxXML_ELEMENT_NODE)
        return;
    wxString transform;
    if (!node->GetAttribute("transform", &transform))
        return;
    qbMatrix m;
    ParseTransform(transform, m);
    node->DeleteAttribute("transform");
    // A matrix that overflowed cannot be baked; the element is left untransformed.
    if (!isFiniteMatrix(m) || isIdentity(m))
        return;
    const wxString name = node->GetName().Lower();
    if (name == "rect") {
        // The default of -1 marks a missing radius, which lets RectToPath take the other one.
        const double rx = numberAttribute(node, "rx", -1.0), ry = numberAttribute(node, "ry", -1.0);
        ConvertNodeToPath(node, RectToPath(numberAttribute(node, "x", 0.0), numberAttribute(node, "y", 0.0),
                                           numberAttribute(node, "width", 0.0), numberAttribute(node, "height", 0.0),
                                           rx, ry));
        // The new path data is still in the element's old coordinates; the matrix is applied to it
        // here, as for an element that was a path from the start.
        ApplyTransformToPath(node, m);
    } else if (name == "circle") {
        const double r = numberAttribute(node, "r", 0.0);
        ConvertNodeToPath(
            node, EllipseToPathBezier(numberAttribute(node, "cx", 0.0), numberAttribute(node, "cy", 0.0), r, r));
        ApplyTransformToPath(node, m);
    } else if (name == "ellipse") {
        ConvertNodeToPath(node,
                          EllipseToPathBezier(numberAttribute(node, "cx", 0.0), numberAttribute(node, "cy", 0.0),
                                              numberAttribute(node, "rx", 0.0), numberAttribute(node, "ry", 0.0)));
        ApplyTransformToPath(node, m);
    } else if (name == "line") {
        ApplyTransformToLine(node, m);
    } else if (name == "polyline" || name == "polygon") {
        ApplyTransformToPoints(node, "points", m);
    } else if (name == "path") {
        ApplyTransformToPath(node, m);
    } else {
        // Elements of other kinds had no geometry changed, so their stroke must not be scaled
        // either.
        return;
    }
    scaleStrokeForMatrix(node, m);
}
