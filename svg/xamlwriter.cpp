// The XAML writer: the element tree as XAML for vector drawing. Groups become Canvas
// panels, shapes become Path, Rectangle, Ellipse, Line, Polygon and Polyline, and paint
// servers become keyed brushes gathered in one Canvas.Resources at the top, where every
// StaticResource reference can find them. Shapes carry their computed style (the same
// one the canvas renders with), because a XAML Canvas passes no fill or stroke down to
// its children the way an SVG group does.
#include "xamlwriter.h"

#include "document.h"
#include "ordinalfilter.h"
#include "svgelement.h"
#include "svggradientchain.h"
#include "svglayoutstate.h"
#include "svgminify.h"
#include "svgnumber.h"
#include "xamlnamechars.h"
#include "xmlescape.h"

#include <plutovg.h>

#include <cstdint>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace wxlunasvg {

namespace {

// Tests ASCII characters by hand, so the answer does not depend on the locale the way isspace()
// does.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The result is a view into the caller's text, which has to outlive it. Text made of blanks alone
// comes back empty.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Folds A to Z only, which is enough for the keywords gradient() compares the result with.
std::string lowerTrimmed(std::string_view text)
{
    std::string out(trim(text));
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return out;
}

// Only text is folded, so the prefix has to be passed in lower case; a capital letter in it could
// not match.
bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// Shortest text that reads back as the same float; XAML accepts exponents.
std::string shortestNumber(float value)
{
    // Without this, to_chars would write "inf" or "nan", which are of no use as coordinates.
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// A ratio in fixed notation with three decimals, trailing zeros and a bare point
// removed; the zero before the point stays ("0.5").
std::string ratioText(double ratio)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), ratio, std::chars_format::fixed, 3);
    // A huge value in fixed notation can outgrow the buffer, as 1e100 would, and then counts as
    // "0".
    if (result.ec != std::errc())
        return "0";
    std::string out(buffer, result.ptr);
    // The three decimals guarantee a point, so the loop stops there at the latest and "100.000"
    // does not shrink to "1". Examples: 0.5 goes from "0.500" to "0.5", 1 from "1.000" over "1."
    // to "1", and -0.0001 from "-0.000" over "-0" to "0".
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    if (out == "-0")
        out = "0";
    return out;
}

// The kinds that collectResources() gathers. A kind added here needs a case in resource() as well,
// or it is collected and then dropped without a trace.
bool isResourceKind(ElementID kind)
{
    switch (kind) {
    case ElementID::LinearGradient:
    case ElementID::RadialGradient:
    case ElementID::ClipPath:
    case ElementID::Mask:
    case ElementID::Pattern: return true;
    default: return false;
    }
}

// Null for text nodes, which the callers test for. The node stays owned by the tree.
const SVGElement* asElement(const std::unique_ptr<SVGNode>& node)
{
    return node->isElement() ? static_cast<const SVGElement*>(node.get()) : nullptr;
}

// Paint servers below `element`, in an order in which a brush never refers to a later one:
// the resources inside a mask or pattern come before the mask or pattern itself.
void collectResources(const SVGElement& element, std::vector<const SVGElement*>& resources)
{
    for (const auto& node : element.children()) {
        const SVGElement* child = asElement(node);
        if (!child)
            continue;
        const ElementID kind = child->id();
        // Gradients are added without being entered, since they hold stops and no paint servers.
        // Other elements are entered first and, if they are resources, added afterwards: a pattern
        // P with a gradient G inside gives G, P.
        if (kind == ElementID::LinearGradient || kind == ElementID::RadialGradient) {
            resources.push_back(child);
            continue;
        }
        collectResources(*child, resources);
        if (isResourceKind(kind))
            resources.push_back(child);
    }
}

// Builds its text in m_out on a recursive walk: element() computes the style and chooses a method
// by kind, and canvas() or children() come back to element() with that style as the parent's. The
// sets of names and keys last as long as the writer, so uniqueness holds within one result.
class XamlWriter {
public:
    XamlWriter(bool minify, int precision) : m_minify(minify), m_precision(precision) {}

    // `top` is the element the caller asked for: it writes the resources of its subtree.
    // `parent` is the computed style of the element's parent.
    void element(const SVGElement& element, const OrdinalFilter* filter, bool top, const SVGLayoutState& parent);
    // Takes the computed state of the element itself, whereas element() takes that of the parent.
    void commonAttributes(const SVGElement& element, const SVGLayoutState& state);

    std::string take() { return std::move(m_out); }

private:
    void attribute(std::string_view name, std::string_view value) { appendXmlAttribute(m_out, name, value); }
    void attributeIfNotEmpty(std::string_view name, std::string_view value)
    {
        if (!value.empty())
            attribute(name, value);
    }
    std::string number(float value) const
    {
        return m_minify ? floatToStringMinified(value, m_precision) : shortestNumber(value);
    }
    // A length attribute as a plain number (units dropped); `fallback` when unreadable.
    std::string length(const SVGElement& element, PropertyID id, const char* fallback = "0") const
    {
        // "12px" gives 12. Unreadable text gives the fallback exactly as passed, without number
        // formatting; canvas() passes an empty one to have the attribute left out.
        float value = 0.0f;
        if (!readLeadingNumber(element.getAttribute(id), value))
            return fallback;
        return number(value);
    }
    std::string color(const Color& color, float opacity) const
    {
        // The opacity goes into the alpha of the colour, so one attribute value carries both.
        std::string result = xamlColor(color.value(), opacity);
        return m_minify ? minifyColor(result) : result;
    }

    void children(const SVGElement& element, const OrdinalFilter* filter, const SVGLayoutState& state)
    {
        for (const auto& node : element.children()) {
            if (const SVGElement* child = asElement(node))
                this->element(*child, filter, false, state);
        }
    }

    void canvas(const SVGElement& element, const OrdinalFilter* filter, bool top, const SVGLayoutState& state);
    void resourceSection(const SVGElement& element);
    void resource(const SVGElement& element);
    void gradient(const SVGElement& element);
    void shape(const SVGElement& element, const SVGLayoutState& state);
    void image(const SVGElement& element, const SVGLayoutState& state);
    void text(const SVGElement& element, const SVGLayoutState& state);
    void unhandled(const SVGElement& element, const OrdinalFilter* filter, const SVGLayoutState& state);

    void name(const SVGElement& element);
    void panelAttributes(const SVGElement& element, const SVGLayoutState& state);
    void opacityAndVisibility(const SVGLayoutState& state, bool inheritedVisibility);
    std::string brush(const SVGElement& element, const Paint& paint, float opacity, bool fill) const;
    std::string dashArray(const SVGElement& element, const SVGLayoutState& state, float thickness) const;
    std::string resourceKey(const SVGElement& element, const char* fallback) const;
    // False means the key is taken and the resource must not be written.
    bool claimKey(const std::string& key) { return m_keys.insert(key).second; }

    bool m_minify;
    int m_precision;
    std::string m_out;
    std::set<std::string> m_names;  // x:Name values must be unique in a name scope
    std::set<std::string> m_keys;   // and keys in a resource dictionary
};

void XamlWriter::element(const SVGElement& element, const OrdinalFilter* filter, bool top, const SVGLayoutState& parent)
{
    // An element the filter refuses takes its whole subtree with it. One with ordinal 0 passes
    // whatever the list holds.
    if (filter && element.ordinal() != 0 && !filter->contains(element))
        return;
    // Lays the element's own values over those inherited from the parent. The children get this
    // state by reference, which works because it lives on this stack frame until they are written.
    const SVGLayoutState state(parent, &element);
    switch (element.id()) {
    case ElementID::Svg: canvas(element, nullptr, top, state); break;
    case ElementID::G: canvas(element, filter, top, state); break;
    case ElementID::Symbol:
        // A symbol draws only where a use element shows it (as the use's copy of it).
        if (top || (element.parentElement() && element.parentElement()->id() == ElementID::Use))
            canvas(element, filter, top, state);
        break;
    case ElementID::Defs:
        // Its paint servers are written in the resources of the top element; anything
        // else inside it is never drawn.
        if (top)
            resourceSection(element);
        break;
    case ElementID::LinearGradient:
    case ElementID::RadialGradient:
    case ElementID::ClipPath:
    case ElementID::Mask:
    case ElementID::Pattern:
        // Met on the walk, these write nothing, because they belong in a resource section and not
        // among the drawn children. When one is itself the element asked for, the resources inside
        // it go first and it follows, without Canvas.Resources tags around them.
        if (top) {
            std::vector<const SVGElement*> inner;
            collectResources(element, inner);
            for (const SVGElement* resource : inner)
                this->resource(*resource);
            resource(element);
        }
        break;
    case ElementID::Path:
    case ElementID::Rect:
    case ElementID::Ellipse:
    case ElementID::Circle:
    case ElementID::Line:
    case ElementID::Polygon:
    case ElementID::Polyline: shape(element, state); break;
    case ElementID::Image: image(element, state); break;
    case ElementID::Text: text(element, state); break;
    case ElementID::Use: children(element, filter, state); break;
    case ElementID::Marker:
        break;  // marker content belongs at the vertices of the shapes that refer to it, not at the origin
    case ElementID::Style: break;
    default: unhandled(element, filter, state); break;
    }
}

void XamlWriter::canvas(const SVGElement& element, const OrdinalFilter* filter, bool top, const SVGLayoutState& state)
{
    m_out += "<Canvas";
    if (element.id() == ElementID::Svg) {
        // A percentage is no XAML length; the panel then sizes itself.
        for (const auto& [xamlName, id] :
             {std::pair{"Width", PropertyID::Width}, std::pair{"Height", PropertyID::Height}}) {
            // Width "32px" becomes 32, while "100%" or unreadable text leaves the attribute out.
            const std::string_view text = trim(element.getAttribute(id));
            if (!text.empty() && text.back() != '%')
                attributeIfNotEmpty(xamlName, length(element, id, ""));
        }
    }
    panelAttributes(element, state);
    m_out += ">\n";
    // The resources have to stand before the children: a StaticResource is looked up while the
    // markup is loaded, and a key declared further down would not be found.
    if (top)
        resourceSection(element);
    children(element, filter, state);
    m_out += "</Canvas>\n";
}

void XamlWriter::resourceSection(const SVGElement& element)
{
    std::vector<const SVGElement*> resources;
    collectResources(element, resources);
    // Keeps an empty pair of tags out of drawings that have no paint servers.
    if (resources.empty())
        return;
    m_out += "<Canvas.Resources>\n";
    for (const SVGElement* resource : resources)
        this->resource(*resource);
    m_out += "</Canvas.Resources>\n";
}

// The declaration and the reference in brush() both take their key from here, so they still agree
// after characters have been replaced: the id "my-fill" is "my_fill" in both places. The fallback
// names a resource without an id.
std::string XamlWriter::resourceKey(const SVGElement& element, const char* fallback) const
{
    std::string key = xamlIdentifier(element.getAttribute(PropertyID::Id));
    return key.empty() ? std::string(fallback) : key;
}

void XamlWriter::resource(const SVGElement& element)
{
    switch (element.id()) {
    case ElementID::LinearGradient:
    case ElementID::RadialGradient: gradient(element); break;
    case ElementID::ClipPath: {
        const std::string key = resourceKey(element, "ClipPath");
        // Two resources can end up with the same key, for example two clip paths without an id.
        // The first one is written and later ones are left out, since a repeated key keeps a
        // resource dictionary from loading.
        if (!claimKey(key))
            return;
        std::string figures;
        // The path data of the direct children is joined into one geometry. The blank keeps the
        // end of one path apart from the start of the next.
        for (const auto& node : element.children()) {
            const SVGElement* child = asElement(node);
            if (child && child->hasAttribute(PropertyID::D)) {
                figures += child->getAttribute(PropertyID::D);
                figures += ' ';
            }
        }
        m_out += "<PathGeometry";
        attribute("x:Key", key);
        if (!trim(figures).empty())
            attribute("Figures", figures);
        m_out += "/>\n";
        break;
    }
    case ElementID::Mask:
    case ElementID::Pattern: {
        const std::string key = resourceKey(element, element.id() == ElementID::Mask ? "Mask" : "Pattern");
        if (!claimKey(key))
            return;
        m_out += "<VisualBrush";
        attribute("x:Key", key);
        // A visual brush shows exactly one visual, so the content gets a panel of its own.
        m_out += ">\n  <VisualBrush.Visual>\n<Canvas>\n";
        // As SVG prescribes, the content inherits from the place where the mask or pattern stands
        // in the tree, not from the shape that refers to it. Paint servers inside it are passed
        // over on this walk; collectResources() has listed them ahead of this element.
        const SVGLayoutStateChain chain(&element);
        children(element, nullptr, chain.state());
        m_out += "</Canvas>\n  </VisualBrush.Visual>\n</VisualBrush>\n";
        break;
    }
    default: break;
    }
}

void XamlWriter::gradient(const SVGElement& element)
{
    const std::string key = resourceKey(element, "Gradient");
    if (!claimKey(key))
        return;
    const GradientChain chain(element);
    const bool linear = element.id() == ElementID::LinearGradient;
    const std::string* units = chain.find(PropertyID::GradientUnits);
    // Without the attribute the coordinates count as parts of the shape's bounding box, which is
    // the SVG default.
    const bool absolute = units && lowerTrimmed(*units) == "userspaceonuse";
    auto coordinate = [&](PropertyID id, std::string_view fallback) {
        const std::string* value = chain.find(id);
        const std::string_view text = value ? std::string_view(*value) : fallback;
        // In box units "50%" and "0.5" both become "0.5". In user units the leading number is
        // taken, so "12px" becomes "12".
        if (!absolute)
            return percent_to_ratio(text);
        float number = 0.0f;
        readLeadingNumber(text, number);
        // The local float hides the method of the same name, hence this->.
        return this->number(number);
    };
    const char* brushName = linear ? "LinearGradientBrush" : "RadialGradientBrush";
    m_out += '<';
    m_out += brushName;
    attribute("x:Key", key);
    if (linear) {
        attribute("StartPoint", coordinate(PropertyID::X1, "0%") + "," + coordinate(PropertyID::Y1, "0%"));
        attribute("EndPoint", coordinate(PropertyID::X2, "100%") + "," + coordinate(PropertyID::Y2, "0%"));
    } else {
        const std::string cx = coordinate(PropertyID::Cx, "50%");
        const std::string cy = coordinate(PropertyID::Cy, "50%");
        const std::string r = coordinate(PropertyID::R, "50%");
        // The focal point falls back to the centre resolved above, not to 50%: with cx "30%" and
        // no fx, Center and GradientOrigin both start with 0.3. The empty fallback is not used,
        // because find() has just returned a value.
        const std::string fx = chain.find(PropertyID::Fx) ? coordinate(PropertyID::Fx, "") : cx;
        const std::string fy = chain.find(PropertyID::Fy) ? coordinate(PropertyID::Fy, "") : cy;
        attribute("Center", cx + "," + cy);
        attribute("GradientOrigin", fx + "," + fy);
        // The brush has two radii where SVG has one, so r is written twice.
        attribute("RadiusX", r);
        attribute("RadiusY", r);
    }
    // Coordinates relative to the bounding box are the default of the brush and need no attribute.
    if (absolute)
        attribute("MappingMode", "Absolute");
    if (const std::string* spread = chain.find(PropertyID::SpreadMethod)) {
        // "pad" is what the brush does by default, so that word and unknown ones write nothing.
        const std::string method = lowerTrimmed(*spread);
        if (method == "reflect")
            attribute("SpreadMethod", "Reflect");
        else if (method == "repeat")
            attribute("SpreadMethod", "Repeat");
    }
    if (const std::string* transform = chain.find(PropertyID::GradientTransform)) {
        plutovg_matrix_t m;
        // A transform that cannot be parsed is left out, and the gradient is still written.
        if (plutovg_matrix_parse(&m, transform->data(), int(transform->size()))) {
            // The order a to f is also that of a XAML matrix: M11, M12, M21, M22, OffsetX,
            // OffsetY. The values keep their full digits in minified mode too, since rounding a
            // factor would shift every point it scales.
            const float values[] = {m.a, m.b, m.c, m.d, m.e, m.f};
            std::string matrix;
            for (float value : values) {
                if (!matrix.empty())
                    matrix += ',';
                matrix += shortestNumber(value);
            }
            // Bounding-box units transform in the box's space, user units in the shape's.
            if (matrix != "1,0,0,1,0,0")
                attribute(absolute ? "Transform" : "RelativeTransform", matrix);
        }
    }
    m_out += ">\n";
    const SVGElement& source = chain.stopSource();
    // Stops inherit from the gradient that holds them, which need not be the one being written.
    const SVGLayoutStateChain sourceState(&source);
    float previousOffset = 0.0f;
    for (const auto& node : source.children()) {
        const SVGElement* stop = asElement(node);
        if (!stop || stop->id() != ElementID::Stop)
            continue;
        // Offsets never decrease along a gradient; a smaller one counts as the previous.
        float offset = 0.0f;
        // "50%" is turned into "0.5" and read as 0.5. A stop without an offset counts as 0.
        readLeadingNumber(
            percent_to_ratio(stop->hasAttribute(PropertyID::Offset) ? stop->getAttribute(PropertyID::Offset) : "0"),
            offset);
        // Offsets 0.6, 0.4 and 150% come out as 0.6, 0.6 and 1. previousOffset therefore stays
        // between 0 and 1.
        offset = std::max(std::clamp(offset, 0.0f, 1.0f), previousOffset);
        previousOffset = offset;
        const SVGLayoutState stopState(sourceState.state(), stop);
        m_out += "<GradientStop";
        attribute("Offset", ratioText(offset));
        attribute("Color", color(stopState.stopColor(), stopState.stopOpacity()));
        m_out += " />\n";
    }
    m_out += "</";
    m_out += brushName;
    m_out += ">\n";
}

void XamlWriter::shape(const SVGElement& element, const SVGLayoutState& state)
{
    // The fill rule belongs to the geometry in XAML, and its default there is even-odd.
    const bool evenOdd = state.fillRule() == FillRule::EvenOdd;
    // Each case opens its tag and writes the geometry; the computed style and the end of the tag
    // follow after the switch. A kind without a case returns with nothing written.
    switch (element.id()) {
    case ElementID::Path: {
        m_out += "<Path";
        const std::string_view data = trim(element.getAttribute(PropertyID::D));
        // The prefix "F0" selects even-odd and "F1" nonzero, and one of them always precedes the
        // data. An empty path gets no Data at all instead of a lone prefix.
        if (!data.empty()) {
            const std::string body = m_minify ? minifyPathData(std::string(data), m_precision) : std::string(data);
            attribute("Data", (evenOdd ? "F0 " : "F1 ") + body);
        }
        break;
    }
    case ElementID::Rect: {
        m_out += "<Rectangle";
        // Both start at 0 because the results of the two reads are not checked. Negative sizes
        // become 0 below, as XAML refuses a negative Width or Height.
        float w = 0.0f, h = 0.0f;
        readLeadingNumber(element.getAttribute(PropertyID::Width), w);
        readLeadingNumber(element.getAttribute(PropertyID::Height), h);
        attribute("Canvas.Left", length(element, PropertyID::X));
        attribute("Canvas.Top", length(element, PropertyID::Y));
        attribute("Width", number(std::max(w, 0.0f)));
        attribute("Height", number(std::max(h, 0.0f)));
        // A radius given alone applies to both directions, as in SVG.
        float rx = 0.0f, ry = 0.0f;
        // Zero and negative radii count as not given. With rx="4" alone, hasRx is true and hasRy
        // false, so RadiusX and RadiusY both become 4.
        const bool hasRx = readLeadingNumber(element.getAttribute(PropertyID::Rx), rx) && rx > 0.0f;
        const bool hasRy = readLeadingNumber(element.getAttribute(PropertyID::Ry), ry) && ry > 0.0f;
        if (hasRx || hasRy) {
            attribute("RadiusX", number(hasRx ? rx : ry));
            attribute("RadiusY", number(hasRy ? ry : rx));
        }
        break;
    }
    case ElementID::Ellipse:
    case ElementID::Circle: {
        m_out += "<Ellipse";
        auto read = [&](PropertyID id, float& value) { return readLeadingNumber(element.getAttribute(id), value); };
        float cx = 0.0f, cy = 0.0f, r = 0.0f, rx = 0.0f, ry = 0.0f;
        read(PropertyID::Cx, cx);
        read(PropertyID::Cy, cy);
        read(PropertyID::R, r);
        // A radius that cannot be read is taken from r, which is how a circle gets both of its
        // radii. A readable "0" stays 0.
        if (!read(PropertyID::Rx, rx))
            rx = r;
        if (!read(PropertyID::Ry, ry))
            ry = r;
        rx = std::max(rx, 0.0f);
        ry = std::max(ry, 0.0f);
        // XAML places an ellipse by the corner of its box, not by its centre: cx 10 and rx 4 give
        // Width 8 and Canvas.Left 6. These values are computed here, and m_precision applies to
        // them in both modes.
        attribute("Width", floatToStringMinified(2 * rx, m_precision));
        attribute("Height", floatToStringMinified(2 * ry, m_precision));
        attribute("Canvas.Left", floatToStringMinified(cx - rx, m_precision));
        attribute("Canvas.Top", floatToStringMinified(cy - ry, m_precision));
        break;
    }
    case ElementID::Line:
        m_out += "<Line";
        attribute("X1", length(element, PropertyID::X1));
        attribute("Y1", length(element, PropertyID::Y1));
        attribute("X2", length(element, PropertyID::X2));
        attribute("Y2", length(element, PropertyID::Y2));
        break;
    case ElementID::Polygon:
    case ElementID::Polyline: {
        m_out += element.id() == ElementID::Polygon ? "<Polygon" : "<Polyline";
        std::string points(trim(element.getAttribute(PropertyID::Points)));
        if (m_minify) {
            std::string collapsed;
            // A run of blanks shrinks to one, so a line break and two spaces between "0,0" and
            // "10,5" become a single space. Commas stay. The text was trimmed before, so no blank
            // is left at either end.
            for (char c : points) {
                if (isBlank(c)) {
                    if (collapsed.empty() || collapsed.back() != ' ')
                        collapsed += ' ';
                } else {
                    collapsed += c;
                }
            }
            points = collapsed;
        }
        attributeIfNotEmpty("Points", points);
        // These two elements have a property for the fill rule, where a Path carries it in its
        // data.
        attribute("FillRule", evenOdd ? "EvenOdd" : "Nonzero");
        break;
    }
    default: return;
    }
    commonAttributes(element, state);
    m_out += "/>\n";
}

void XamlWriter::image(const SVGElement& element, const SVGLayoutState& state)
{
    m_out += "<Image";
    // An image without a reference gets no Source attribute.
    attributeIfNotEmpty("Source", trim(element.getAttribute(PropertyID::Href)));
    attribute("Canvas.Left", length(element, PropertyID::X));
    attribute("Canvas.Top", length(element, PropertyID::Y));
    attribute("Width", length(element, PropertyID::Width));
    attribute("Height", length(element, PropertyID::Height));
    panelAttributes(element, state);
    m_out += "/>\n";
}

void XamlWriter::text(const SVGElement& element, const SVGLayoutState& state)
{
    m_out += "<TextBlock";
    panelAttributes(element, state);
    // No line break is added after the bracket, because white space inside a text block can show
    // up as text.
    m_out += '>';
    // A text block holds text and runs only.
    for (const auto& node : element.children()) {
        if (node->isTextNode()) {
            // Content between tags does not pass through attribute(), so it has to be escaped
            // here.
            appendXmlEscaped(m_out, static_cast<const SVGTextNode&>(*node).data());
            continue;
        }
        const SVGElement* child = asElement(node);
        if (!child || child->id() != ElementID::Tspan)
            continue;
        std::string runText;
        // A run takes its text as one attribute, so the text nodes of the span are joined first.
        // Elements nested deeper in the span are not entered.
        for (const auto& inner : child->children()) {
            if (inner->isTextNode())
                runText += static_cast<const SVGTextNode&>(*inner).data();
        }
        m_out += "<Run";
        name(*child);
        attribute("Text", runText);
        m_out += "/>";
    }
    m_out += "</TextBlock>\n";
}

void XamlWriter::unhandled(const SVGElement& element, const OrdinalFilter* filter, const SVGLayoutState& state)
{
    // The comment holds just the number of the kind: a name or id taken from the document could
    // contain "--", which XML forbids inside a comment. The children are still written, so
    // drawable content in an unknown element is kept.
    m_out += "<!-- Unhandled element id ";
    m_out += std::to_string(static_cast<int>(element.id()));
    m_out += " -->\n";
    children(element, filter, state);
}

void XamlWriter::name(const SVGElement& element)
{
    if (m_minify)
        return;  // names serve the reader of the markup, not the drawing
    const std::string base = xamlIdentifier(element.getAttribute(PropertyID::Id));
    if (base.empty())
        return;
    // Three elements with the id "a" become "a", "a_2" and "a_3". insert() in the loop condition
    // tests and claims a name in one step, so a suffixed name that another element already holds
    // is passed over as well.
    std::string unique = base;
    for (int suffix = 2; !m_names.insert(unique).second; ++suffix)
        unique = base + "_" + std::to_string(suffix);
    attribute("x:Name", unique);
}

// inheritedVisibility is true for shapes, which must hide themselves, and false for panels, images
// and text blocks, which call this through panelAttributes().
void XamlWriter::opacityAndVisibility(const SVGLayoutState& state, bool inheritedVisibility)
{
    // An opacity of 1 is the default and is not written; a negative one is written as 0.
    if (state.opacity() < 1.0f)
        attribute("Opacity", number(std::max(state.opacity(), 0.0f)));
    // The branches exclude each other, so a shape that is both hidden and not displayed gets one
    // Visibility attribute. Writing it twice would make the markup ill-formed.
    if (state.display() == Display::None)
        attribute("Visibility", "Collapsed");
    else if (inheritedVisibility && state.visibility() == Visibility::Hidden)
        attribute("Visibility", "Hidden");
    else if (inheritedVisibility && state.visibility() == Visibility::Collapse)
        attribute("Visibility", "Collapsed");
}

// Name, opacity and display: what a panel, image or text block takes of the presentation
// attributes. Fill and stroke are no properties of those in XAML, and a hidden panel would
// hide children that SVG lets show themselves again, so visibility stays with the shapes.
void XamlWriter::panelAttributes(const SVGElement& element, const SVGLayoutState& state)
{
    name(element);
    opacityAndVisibility(state, false);
}

std::string XamlWriter::brush(const SVGElement& element, const Paint& paint, float opacity, bool fill) const
{
    if (paint.hasReference()) {
        // Without a root there is nothing to search, and the reference counts as one to nothing.
        const SVGRootElement* root = element.rootElement();
        const SVGElement* target = root ? root->getElementById(paint.id()) : nullptr;
        // Gradients and patterns are the kinds accepted as paint; a reference to any other element
        // is treated like a missing one.
        if (target && (isGradientElement(*target) || target->id() == ElementID::Pattern))
            return "{StaticResource " + resourceKey(*target, "Gradient") + "}";
        // A reference to nothing draws the fallback colour, which is none without one.
    }
    const Color& paintColor = paint.color();
    // Uses the same product and rounding as xamlColor(): alpha 255 with opacity 0.001 is 0.255 and
    // rounds to 0. Such a fill is written as "Transparent"; for a stroke the empty text tells
    // commonAttributes() to leave out all stroke attributes.
    if (std::lround(paintColor.alpha() * std::clamp(opacity, 0.0f, 1.0f)) == 0)
        return fill ? "Transparent" : "";
    return color(paintColor, opacity);
}

std::string XamlWriter::dashArray(const SVGElement& element, const SVGLayoutState& state, float thickness) const
{
    const std::vector<Length>& lengths = state.strokeDasharray();
    // A thickness of 0 has to leave here, because the dashes are divided by it at the end.
    if (lengths.empty() || thickness <= 0.0f)
        return {};
    // SVG dashes are lengths; XAML dashes are multiples of the stroke thickness.
    const LengthContext context(&element);
    std::vector<float> dashes;
    for (const Length& length : lengths) {
        // Percentages count against the diagonal of the viewport, as SVG prescribes for dash
        // lengths.
        const float value = context.valueForLength(length, LengthDirection::Diagonal);
        if (!std::isfinite(value) || value < 0.0f)
            return {};  // an invalid list draws a solid line
        dashes.push_back(value);
    }
    // Dashes that are all zero mean a solid line in SVG.
    if (std::all_of(dashes.begin(), dashes.end(), [](float d) { return d == 0.0f; }))
        return {};
    if (dashes.size() % 2 == 1)
        dashes.insert(dashes.end(), dashes.begin(), dashes.end());
    std::string out;
    for (float dash : dashes) {
        if (!out.empty())
            out += ' ';
        // Dashes "6 3" on a stroke 2 thick are written as "3 1.5".
        out += number(dash / thickness);
    }
    return out;
}

void XamlWriter::commonAttributes(const SVGElement& element, const SVGLayoutState& state)
{
    name(element);
    // A line has no area to fill.
    if (element.id() != ElementID::Line)
        attributeIfNotEmpty("Fill", brush(element, state.fill(), state.fillOpacity(), true));
    const std::string stroke = brush(element, state.stroke(), state.strokeOpacity(), false);
    // Without a stroke, the thickness, caps, dashes and joins would have nothing to act on.
    if (!stroke.empty()) {
        attribute("Stroke", stroke);
        float thickness = LengthContext(&element).valueForLength(state.strokeWidth(), LengthDirection::Diagonal);
        // A width that cannot be used becomes 1, the initial value in SVG. That is also the XAML
        // default, so nothing is written for it. The thickness must be settled before dashArray(),
        // which divides by it.
        if (!std::isfinite(thickness) || thickness < 0.0f)
            thickness = 1.0f;
        if (thickness != 1.0f)
            attribute("StrokeThickness", number(thickness));
        // Flat caps and mitred joins are the XAML defaults as well.
        const LineCap cap = state.strokeLinecap();
        // XAML has separate properties for the two ends of a stroke where SVG has one, so the cap
        // is written twice.
        if (cap != LineCap::Butt) {
            const char* xamlCap = cap == LineCap::Round ? "Round" : "Square";
            attribute("StrokeStartLineCap", xamlCap);
            attribute("StrokeEndLineCap", xamlCap);
        }
        attributeIfNotEmpty("StrokeDashArray", dashArray(element, state, thickness));
        const LineJoin join = state.strokeLinejoin();
        if (join != LineJoin::Miter)
            attribute("StrokeLineJoin", join == LineJoin::Round ? "Round" : "Bevel");
    }
    opacityAndVisibility(state, true);
}

}  // namespace

// "25%" and "0.25" both give "0.25", and unreadable text gives "0". The percent sign is looked for
// at the end of the trimmed text, so "25 %" counts as a percentage too.
std::string percent_to_ratio(std::string_view text)
{
    text = trim(text);
    const bool percent = !text.empty() && text.back() == '%';
    float value = 0.0f;
    if (!readLeadingNumber(text, value))
        return "0";
    return ratioText(percent ? double(value) / 100.0 : double(value));
}

// For "url( '#a' ) red" the id is "a" and the fallback "red". Both are views into text, which has
// to outlive them. The id is set before the closing bracket has been checked, so the results count
// only when the return value is true.
bool parsePaintUrl(std::string_view text, std::string_view& id, std::string_view& fallback)
{
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    if (!startsWithNoCase(text.substr(i), "url("))
        return false;
    i += 4;
    skipBlanks();
    char quote = 0;
    if (i < text.size() && (text[i] == '\'' || text[i] == '"'))
        quote = text[i++];
    skipBlanks();
    // Only a reference within the same document starts with "#"; "url(other.svg#a)" is refused.
    if (i >= text.size() || text[i] != '#')
        return false;
    const size_t idStart = ++i;
    // The id ends at the first blank, quote or closing bracket, and an empty one is refused.
    while (i < text.size() && text[i] != '\'' && text[i] != '"' && text[i] != ')' && !isBlank(text[i]))
        ++i;
    if (i == idStart)
        return false;
    id = text.substr(idStart, i - idStart);
    skipBlanks();
    // An opening quote has to be closed by the same character; one that opens with a single quote
    // and closes with a double one fails here.
    if (quote) {
        if (i >= text.size() || text[i] != quote)
            return false;
        ++i;
        skipBlanks();
    }
    if (i >= text.size() || text[i] != ')')
        return false;
    fallback = trim(text.substr(i + 1));
    return true;
}

// Text that is no local paint reference, or that names a fallback, comes back unchanged, because a
// StaticResource has no place for a fallback. The id is converted like the key in resourceKey(),
// so "url(#my-fill)" becomes "{StaticResource my_fill}".
std::string svgUrlToXamlStaticResource(std::string_view text)
{
    std::string_view id, fallback;
    if (!parsePaintUrl(text, id, fallback) || !fallback.empty())
        return std::string(text);
    return "{StaticResource " + xamlIdentifier(id) + "}";
}

namespace {

// The character that starts at `at` in UTF-8 text and its length in bytes; length 0 for a
// byte that starts no well-formed character (a stray, overlong, surrogate or cut sequence).
std::pair<char32_t, size_t> utf8CharAt(std::string_view text, size_t at)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and take
    // the ASCII branch.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    // C0 and C1 could start only overlong forms, and F5 upward only codes past 10FFFF, so neither
    // is accepted as a lead byte. least is the smallest code that needs the given length.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (at + length > text.size())
        return {0, 0};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {0, 0};
        // For the bytes C3 A9 the lead leaves 3, which shifted by six bits is C0; the second byte
        // adds 29 and the code is E9.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Catches what the lead byte alone does not show, such as E0 80 80, an overlong form of 0.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {0, 0};
    return {code, length};
}

bool isAsciiWordChar(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string xamlIdentifier(std::string_view id)
{
    // Character by character: a letter beyond ASCII stays as it is, and whatever a name may
    // not hold becomes one "_" however many bytes it takes.
    std::string out;
    // The extra byte is for an underscore that may be put in front.
    out.reserve(id.size() + 1);
    bool startsWell = true;
    for (size_t at = 0; at < id.size();) {
        const auto [code, length] = utf8CharAt(id, at);
        const bool kept = length > 0 && (code < 0x80 ? isAsciiWordChar(code) : isXamlNameCharBeyondAscii(code));
        // out is empty just for the first character, since each pass appends at least one byte. A
        // first character that is replaced becomes "_", which is a valid start; "1a" keeps its
        // digit and therefore ends as "_1a".
        if (out.empty())
            startsWell = !kept || (code < 0x80 ? !(code >= '0' && code <= '9') : isXamlNameStartBeyondAscii(code));
        if (kept)
            out.append(id.substr(at, length));
        else
            out += '_';
        // A byte that starts no character has length 0; stepping by at least 1 keeps the loop
        // moving.
        at += std::max<size_t>(length, 1);
    }
    // An empty id stays empty, which resourceKey() and name() test for.
    if (!startsWell)
        out.insert(out.begin(), '_');
    return out;
}

// 0x80FF0000 with opacity 0.5 has alpha 128, which is scaled to 64 and gives "#40FF0000". A full
// alpha leaves out its two digits, as in "#FF0000". An opacity that is not finite counts as 1.
std::string xamlColor(uint32_t argb, float opacity)
{
    const unsigned int alpha = (argb >> 24) & 0xff;
    const float factor = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 1.0f;
    const unsigned int scaled = static_cast<unsigned int>(std::lround(alpha * factor));
    char buffer[16];
    if (scaled == 255)
        std::snprintf(buffer, sizeof(buffer), "#%06X", argb & 0xffffffu);
    else
        std::snprintf(buffer, sizeof(buffer), "#%02X%06X", scaled, argb & 0xffffffu);
    return buffer;
}

std::string Document::toXAML(const std::vector<unsigned int>* ordinals, bool minify, int precision) const
{
    if (!rootElement())
        return std::string();
    return serializeElementXaml(Element(rootElement()), ordinals, minify, precision);
}

std::string Document::serializeElementXaml(const Element& element, const std::vector<unsigned int>* ordinals,
                                           bool minify, int precision) const
{
    if (!element.element())
        return std::string();
    const std::unique_ptr<OrdinalFilter> filter = makeOrdinalFilter(ordinals);
    XamlWriter writer(minify, precision);
    // The ancestors themselves are not written, but what the element inherits from them has to
    // show in its own attributes, so their computed style is the starting point. The chain is held
    // in a variable because its state is used during the whole walk.
    const SVGLayoutStateChain parent(element.element()->parentElement());
    // Passing true makes this the top element, so the resources written are those of its own
    // subtree.
    writer.element(*element.element(), filter.get(), true, parent.state());
    return writer.take();
}

std::string Document::serializeCommonElementAttributesXaml(const Element& element, bool minify, int precision) const
{
    if (!element.element())
        return std::string();
    XamlWriter writer(minify, precision);
    // Built from the element itself and not from its parent, because commonAttributes() expects
    // the finished state and adds nothing to it.
    const SVGLayoutStateChain chain(element.element());
    writer.commonAttributes(*element.element(), chain.state());
    return writer.take();
}

}  // namespace wxlunasvg
