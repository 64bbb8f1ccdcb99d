// The SVG writer: the element tree back to SVG text, in a fixed subset of element kinds
// and attributes, plain (values as stored) or minified (numbers, colours and path data
// shortened). Every value is escaped on the way out because the tree holds decoded text.
#include "document.h"
#include "ordinalfilter.h"
#include "svgelement.h"
#include "svggradientchain.h"
#include "svgminify.h"
#include "svgnumber.h"
#include "xmlescape.h"

#include <string_view>

namespace wxlunasvg {

namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kXLinkNamespace = "http://www.w3.org/1999/xlink";

bool isDefaultStrokeWidth(const std::string& value)
{
    return value == "1.00" || value == "1.0" || value == "1." || value == "1" || value == "1px";
}

// Appends to one growing string, m_out, on a depth-first walk: element() chooses a method by kind,
// and children() leads back to element(). A writer serves one result: construct it, call element()
// or commonAttributes(), then take().
class SvgWriter {
public:
    SvgWriter(bool minify, int precision) : m_minify(minify), m_precision(precision) {}

    // Writes one element and its subtree; `filter` is null when every element is written.
    void element(const SVGElement& element, const OrdinalFilter* filter);
    // Writes attributes without a tag around them, so it belongs between the name of a tag and its
    // closing bracket, or stands alone for serializeCommonElementAttributes().
    void commonAttributes(const SVGElement& element);

    // Moves the text out instead of copying it, so this is the last call on a writer.
    std::string take() { return std::move(m_out); }

private:
    // The callers write no blank between a tag name and its first attribute; that is left to
    // appendXmlAttribute().
    void attribute(std::string_view name, std::string_view value) { appendXmlAttribute(m_out, name, value); }
    void attributeIfNotEmpty(std::string_view name, std::string_view value)
    {
        if (!value.empty())
            attribute(name, value);
    }
    std::string number(const std::string& value) const
    {
        // In plain mode the stored text goes out untouched, units and digits included; m_precision
        // counts only when minifying.
        return m_minify ? minifyNumberText(value, m_precision) : value;
    }
    std::string color(const std::string& value) const { return m_minify ? minifyColor(value) : value; }
    // The stored value, or the default when the element has none. An empty value stands for
    // an absent one (the editor clears attributes by writing empty text), so it gets the
    // default too: writing x="" would make a restored absent attribute change the text.
    static std::string valueOr(const SVGElement& element, PropertyID id, const char* fallback)
    {
        const std::string& value = element.getAttribute(id);
        return value.empty() ? std::string(fallback) : value;
    }

    void children(const SVGElement& element, const OrdinalFilter* filter)
    {
        // Text nodes are passed over, so character data between elements does not reach the
        // output.
        for (const auto& child : element.children()) {
            if (child->isElement())
                this->element(static_cast<const SVGElement&>(*child), filter);
        }
    }

    void svg(const SVGElement& element, const OrdinalFilter* filter);
    void container(const SVGElement& element, const OrdinalFilter* filter);
    void shape(const SVGElement& element);
    void gradient(const SVGElement& element);
    void stop(const SVGElement& element);

    bool m_minify;
    int m_precision;
    std::string m_out;
};

// The filter is tested here for shapes and in container() for groups. Gradients and stops are
// written without asking it, so a listed shape keeps the gradient it is painted with even when the
// gradient is not listed.
void SvgWriter::element(const SVGElement& element, const OrdinalFilter* filter)
{
    switch (element.id()) {
    case ElementID::Svg: svg(element, filter); break;
    case ElementID::G:
    case ElementID::Defs: container(element, filter); break;
    case ElementID::Path:
    case ElementID::Polygon:
    case ElementID::Polyline:
    case ElementID::Rect:
    case ElementID::Ellipse:
    case ElementID::Circle:
    case ElementID::Line:
        if (!filter || filter->contains(element))
            shape(element);
        break;
    case ElementID::LinearGradient:
    case ElementID::RadialGradient: gradient(element); break;
    case ElementID::Stop: stop(element); break;
    default: break;  // not written, and nothing inside it either
    }
}

// A size in user units ("32" or "32px"): only then is a viewBox "0 0 w h" the same drawing.
// Percentages and other units would scale the content.
bool readPixelSize(const std::string& text, double& value)
{
    // For "32px" the number takes two characters and leaves "px", which passes; "50%" leaves "%"
    // and fails. The negated comparison refuses zero, negative values and NaN alike.
    const size_t used = readLeadingNumber(text, value);
    if (used == 0 || !(value > 0))
        return false;
    std::string_view unit(text);
    unit.remove_prefix(used);
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t'))
        unit.remove_suffix(1);
    return unit.empty() || unit == "px";
}

void SvgWriter::svg(const SVGElement& element, const OrdinalFilter* filter)
{
    m_out += "<svg";
    if (!m_minify)
        attribute("version", "1.1");
    attribute("xmlns", kSvgNamespace);
    if (!m_minify) {
        attribute("xmlns:xlink", kXLinkNamespace);
        attributeIfNotEmpty("id", element.getAttribute(PropertyID::Id));
    }
    // The outermost svg ignores its position, but a nested one is placed by it.
    if (!m_minify || element.parentElement()) {
        attributeIfNotEmpty("x", number(element.getAttribute(PropertyID::X)));
        attributeIfNotEmpty("y", number(element.getAttribute(PropertyID::Y)));
    }
    // Width and height go out as stored, in minified mode too, because their unit decides how
    // large the drawing appears.
    const std::string& width = element.getAttribute(PropertyID::Width);
    const std::string& height = element.getAttribute(PropertyID::Height);
    attributeIfNotEmpty("width", width);
    attributeIfNotEmpty("height", height);
    // A copy, because the minified case may fill it in. Width "32px", height "24" and no viewBox
    // give "0 0 32 24", which lets a renderer scale the drawing to another size. A viewBox that is
    // already there is kept.
    std::string viewBox = element.getAttribute(PropertyID::ViewBox);
    double w = 0, h = 0;
    if (m_minify && viewBox.empty() && readPixelSize(width, w) && readPixelSize(height, h))
        viewBox = "0 0 " + floatToStringMinified(float(w), 6) + " " + floatToStringMinified(float(h), 6);
    attributeIfNotEmpty("viewBox", viewBox);
    if (!m_minify)
        attributeIfNotEmpty("style", element.getAttribute(PropertyID::Style));
    attributeIfNotEmpty("xml:space", element.getAttribute(PropertyID::White_Space));
    m_out += ">\n";
    children(element, filter);
    m_out += "</svg>\n";
}

// A listed group is written whole: past the first test the children get no filter, so a shape
// inside a listed group needs no entry of its own in the list.
void SvgWriter::container(const SVGElement& element, const OrdinalFilter* filter)
{
    if (filter && !filter->contains(element)) {
        children(element, filter);  // passes its listed descendants on, without its own tags
        return;
    }
    // Has to come before the bare-group step below: treated as a group, this element would lose
    // the tags that keep its content from being drawn. Its own attributes are not written.
    if (element.id() == ElementID::Defs) {
        m_out += "<defs>\n";
        children(element, nullptr);
        m_out += "</defs>\n";
        return;
    }
    // Two positions are kept: start lies before the tag, attributesStart right after its name. If
    // commonAttributes() added nothing, the text is cut back to start and the children are written
    // as if they stood in the parent. When minifying, an id does not keep a group alive, because
    // commonAttributes() leaves it out.
    const size_t start = m_out.size();
    m_out += "<g";
    const size_t attributesStart = m_out.size();
    commonAttributes(element);
    if (m_minify && m_out.size() == attributesStart) {
        m_out.resize(start);  // a bare group changes nothing for a renderer
        children(element, nullptr);
        return;
    }
    m_out += ">\n";
    children(element, nullptr);
    m_out += "</g>\n";
}

void SvgWriter::shape(const SVGElement& element)
{
    // An absent coordinate is written as "0", which is what SVG assumes for it anyway, so the
    // drawing stays the same.
    auto coordinate = [&](const char* name, PropertyID id) { attribute(name, number(valueOr(element, id, "0"))); };
    switch (element.id()) {
    case ElementID::Path: {
        m_out += "<path";
        commonAttributes(element);
        const std::string& data = element.getAttribute(PropertyID::D);
        attribute("d", m_minify ? minifyPathData(data, m_precision) : data);
        break;
    }
    case ElementID::Polygon:
    case ElementID::Polyline:
        m_out += element.id() == ElementID::Polygon ? "<polygon" : "<polyline";
        commonAttributes(element);
        // Points go out as stored even when minifying, unlike path data.
        attribute("points", element.getAttribute(PropertyID::Points));
        break;
    case ElementID::Rect:
        m_out += "<rect";
        commonAttributes(element);
        coordinate("x", PropertyID::X);
        coordinate("y", PropertyID::Y);
        coordinate("width", PropertyID::Width);
        coordinate("height", PropertyID::Height);
        // Rounded corners are part of the shape; dropping them would square every
        // rounded rectangle on each save or copy.
        attributeIfNotEmpty("rx", number(element.getAttribute(PropertyID::Rx)));
        attributeIfNotEmpty("ry", number(element.getAttribute(PropertyID::Ry)));
        break;
    case ElementID::Ellipse:
    case ElementID::Circle: {
        m_out += "<ellipse";
        commonAttributes(element);
        // A circle is written as an ellipse with equal radii. With r="5" and no rx or ry, both are
        // first read as "0" and then take "5". For an ellipse without r the replacement is "0"
        // again and changes nothing.
        const std::string r = number(valueOr(element, PropertyID::R, "0"));
        std::string rx = number(valueOr(element, PropertyID::Rx, "0"));
        std::string ry = number(valueOr(element, PropertyID::Ry, "0"));
        if (rx == "0")
            rx = r;
        if (ry == "0")
            ry = r;
        coordinate("cx", PropertyID::Cx);
        coordinate("cy", PropertyID::Cy);
        attribute("rx", rx);
        attribute("ry", ry);
        break;
    }
    case ElementID::Line:
        m_out += "<line";
        commonAttributes(element);
        coordinate("x1", PropertyID::X1);
        coordinate("y1", PropertyID::Y1);
        coordinate("x2", PropertyID::X2);
        coordinate("y2", PropertyID::Y2);
        break;
    // Returns before the shared end of the tag below, because no tag has been opened for such a
    // kind.
    default: return;
    }
    m_out += "/>\n";
}

void SvgWriter::gradient(const SVGElement& element)
{
    // Attributes and stops the gradient inherits through href are written into it, so the
    // text stands on its own (the href itself is not written).
    const GradientChain chain(element);
    // The fallbacks passed in below are the initial values SVG gives these attributes, so writing
    // them out leaves the gradient as it was.
    auto resolved = [&](PropertyID id, const char* fallback) {
        const std::string* value = chain.find(id);
        return value ? *value : std::string(fallback);
    };
    const bool linear = element.id() == ElementID::LinearGradient;
    m_out += linear ? "<linearGradient" : "<radialGradient";
    commonAttributes(element);
    if (linear) {
        attribute("x1", resolved(PropertyID::X1, "0%"));
        attribute("y1", resolved(PropertyID::Y1, "0%"));
        attribute("x2", resolved(PropertyID::X2, "100%"));
        attribute("y2", resolved(PropertyID::Y2, "0%"));
    } else {
        // Held in strings because they are also the fallback for the focal point, which lies on
        // the centre when it is not set anywhere in the chain: cx "30%" without an fx writes fx
        // "30%".
        const std::string cx = resolved(PropertyID::Cx, "50%");
        const std::string cy = resolved(PropertyID::Cy, "50%");
        attribute("cx", cx);
        attribute("cy", cy);
        attribute("r", resolved(PropertyID::R, "50%"));
        attribute("fx", resolved(PropertyID::Fx, cx.c_str()));
        attribute("fy", resolved(PropertyID::Fy, cy.c_str()));
    }
    // Unlike the coordinates, these are left out when the chain has no value, and the renderer
    // then applies its own default.
    const std::pair<const char*, PropertyID> optional[] = {
        {"gradientUnits", PropertyID::GradientUnits},
        {"gradientTransform", PropertyID::GradientTransform},
        {"spreadMethod", PropertyID::SpreadMethod},
    };
    for (const auto& [name, id] : optional) {
        if (const std::string* value = chain.find(id))
            attribute(name, *value);
    }
    m_out += ">\n";
    // The stops may belong to another gradient in the chain. Taking them from this element would
    // leave a gradient that merely refers to another one without any stops.
    children(chain.stopSource(), nullptr);
    m_out += linear ? "</linearGradient>\n" : "</radialGradient>\n";
}

void SvgWriter::stop(const SVGElement& element)
{
    // The offset is written in any case; colour and opacity appear only if the stop has them, so
    // that a reader applies its own defaults.
    m_out += "<stop";
    attribute("offset", valueOr(element, PropertyID::Offset, "0"));
    if (element.hasAttribute(PropertyID::Stop_Color))
        attribute("stop-color", color(element.getAttribute(PropertyID::Stop_Color)));
    if (element.hasAttribute(PropertyID::Stop_Opacity))
        attribute("stop-opacity", number(element.getAttribute(PropertyID::Stop_Opacity)));
    m_out += "/>\n";
}

void SvgWriter::commonAttributes(const SVGElement& element)
{
    // Minifying drops ids except on gradients: a fill or stroke refers to its gradient by id and
    // would lose its paint without it.
    if (!m_minify || isGradientElement(element))
        attributeIfNotEmpty("id", element.getAttribute(PropertyID::Id));
    attributeIfNotEmpty("class", element.getAttribute(PropertyID::Class));
    attributeIfNotEmpty("fill", color(element.getAttribute(PropertyID::Fill)));
    attributeIfNotEmpty("fill-opacity", element.getAttribute(PropertyID::Fill_Opacity));
    attributeIfNotEmpty("fill-rule", element.getAttribute(PropertyID::Fill_Rule));
    attributeIfNotEmpty("stroke", color(element.getAttribute(PropertyID::Stroke)));
    const std::string& strokeWidth = element.getAttribute(PropertyID::Stroke_Width);
    if (!isDefaultStrokeWidth(strokeWidth))
        attributeIfNotEmpty("stroke-width", number(strokeWidth));
    attributeIfNotEmpty("stroke-opacity", number(element.getAttribute(PropertyID::Stroke_Opacity)));
    attributeIfNotEmpty("stroke-linecap", element.getAttribute(PropertyID::Stroke_Linecap));
    attributeIfNotEmpty("stroke-dasharray", element.getAttribute(PropertyID::Stroke_Dasharray));
    attributeIfNotEmpty("stroke-dashoffset", number(element.getAttribute(PropertyID::Stroke_Dashoffset)));
    attributeIfNotEmpty("stroke-linejoin", element.getAttribute(PropertyID::Stroke_Linejoin));
    attributeIfNotEmpty("stroke-miterlimit", number(element.getAttribute(PropertyID::Stroke_Miterlimit)));
    attributeIfNotEmpty("clip-rule", element.getAttribute(PropertyID::Clip_Rule));
    attributeIfNotEmpty("opacity", number(element.getAttribute(PropertyID::Opacity)));
    attributeIfNotEmpty("transform", element.getAttribute(PropertyID::Transform));
    attributeIfNotEmpty("visibility", element.getAttribute(PropertyID::Visibility));
    attributeIfNotEmpty("display", element.getAttribute(PropertyID::Display));
    // The rest of what the import keeps: most of it does nothing in an icon (no text, markers,
    // clip paths or masks reach the tree), but a file saved and opened again keeps it all;
    // `color` feeds currentColor.
    const std::pair<const char*, PropertyID> kept[] = {
        {"color", PropertyID::Color},
        {"clip-path", PropertyID::Clip_Path},
        {"mask", PropertyID::Mask},
        {"mask-type", PropertyID::Mask_Type},
        {"marker-start", PropertyID::Marker_Start},
        {"marker-mid", PropertyID::Marker_Mid},
        {"marker-end", PropertyID::Marker_End},
        {"overflow", PropertyID::Overflow},
        {"direction", PropertyID::Direction},
        {"font-family", PropertyID::Font_Family},
        {"font-size", PropertyID::Font_Size},
        {"font-style", PropertyID::Font_Style},
        {"font-weight", PropertyID::Font_Weight},
        {"text-anchor", PropertyID::Text_Anchor},
        {"white-space", PropertyID::White_Space},
    };
    // These go out as stored in both modes. An attribute that should survive saving needs a row in
    // the table above or a line of its own in this method.
    for (const auto& [name, id] : kept)
        attributeIfNotEmpty(name, element.getAttribute(id));
}

}  // namespace

// A document without a root gives empty text, the same answer serializeElement() has for a null
// element. Otherwise the root is wrapped as an Element, so a whole document and a single element
// take the same path.
std::string Document::toSVG(const std::vector<unsigned int>* ordinals, bool minify, int precision) const
{
    if (!rootElement())
        return std::string();
    return serializeElement(Element(rootElement()), ordinals, minify, precision);
}

std::string Document::serializeElement(const Element& element, const std::vector<unsigned int>* ordinals, bool minify,
                                       int precision) const
{
    if (!element.element())
        return std::string();
    // The writer gets a bare pointer to the filter, so this owner has to live until element() has
    // returned.
    const std::unique_ptr<OrdinalFilter> filter = makeOrdinalFilter(ordinals);
    SvgWriter writer(minify, precision);
    writer.element(*element.element(), filter.get());
    return writer.take();
}

// Gives the attributes alone, without a tag and without geometry such as path data. In plain mode
// the id is among them.
std::string Document::serializeCommonElementAttributes(const Element& element, bool minify, int precision) const
{
    if (!element.element())
        return std::string();
    SvgWriter writer(minify, precision);
    writer.commonAttributes(*element.element());
    return writer.take();
}

}  // namespace wxlunasvg
