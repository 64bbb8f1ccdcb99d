#include "ControlBarState.h"

#include "EditorHost.h"
#include "Globals.h"
#include "GradientDefinitions.h"
#include "PathEditor.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "SvgTextUtils.h"

#include "svgelement.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

using wxlunasvg::Element;
using wxlunasvg::ElementID;

namespace {

wxString attributeText(const Element& element, const char* name)
{
    return wxString::FromUTF8(element.getAttribute(name));
}

// A paint attribute as the bar shows it. A reference to a gradient the document defines shows
// the gradient marker and hands the gradient on; one it does not define shows opaque black.
wxColour paintOf(const wxString& text, wxlunasvg::Document* document, wxColour (*colourOfText)(const wxString&),
                 std::optional<GradientData>& gradient)
{
    if (!text.StartsWith("url(#"))
        return colourOfText(text);
    wxString id = text.Mid(5);
    id.Replace(")", "");
    const wxString definition = document ? getGradientString(*document, id) : wxString();
    GradientData parsed;
    if (!definition.empty() && GradientData::FromSvg(definition, parsed)) {
        gradient = parsed;
        return gColorMarkerGradient;
    }
    // An unreadable definition still shows the marker; the current gradient stays as it was.
    if (!definition.empty())
        return gColorMarkerGradient;
    return wxColour(0, 0, 0, 255);
}

ControlBarStyle styleOf(const Element& element, wxlunasvg::Document* document, ControlBarState& state)
{
    ControlBarStyle style;
    style.stroke =
        paintOf(attributeText(element, "stroke"), document, getStrokeColorFromTextAttribute, state.strokeGradient);
    style.fill = paintOf(attributeText(element, "fill"), document, getColorFromTextAttribute, state.fillGradient);
    style.strokeWidth = strokeWidthFromText(element.getAttribute("stroke-width"));
    style.opacity = opacityToInt(attributeText(element, "opacity"));
    style.cap = lineCapFromText(element.getAttribute("stroke-linecap"));
    style.join = lineJoinFromText(element.getAttribute("stroke-linejoin"));
    return style;
}

ControlBarStyle newShapeDefaults()
{
    ControlBarStyle style;
    style.fill = gGlobalFillColor;
    style.stroke = gGlobalStrokeColor;
    style.strokeWidth = gGlobalStrokeWidth;
    style.opacity = gGlobalOpacityValue;
    style.cap = gGlobalLineCap;
    style.join = gGlobalLineJoin;
    return style;
}

bool isGroupOrRoot(const Element& element)
{
    const ElementID kind = element.element() ? element.element()->id() : ElementID::Unknown;
    return kind == ElementID::G || kind == ElementID::Svg;
}

}  // namespace

double strokeWidthFromText(const std::string& text)
{
    if (text.empty())
        return 1.0;
    // The leading number in the C locale ("2px" is 2). What is no finite number ("nan", "inf",
    // "1e999") must not reach the bar nor the defaults, and counts as 0 like any text without
    // a number; "0x10" is 0 followed by other text, not a hexadecimal 16. A negative width is
    // an error in SVG and draws nothing, as 0 does.
    double width = 0;
    if (readLeadingNumber(text, width) == 0 || !std::isfinite(width) || width < 0)
        return 0.0;
    return width;
}

LineCap lineCapFromText(const std::string& text)
{
    return text == "round" ? LineCap::round : text == "square" ? LineCap::square : LineCap::butt;
}

LineJoin lineJoinFromText(const std::string& text)
{
    return text == "round" ? LineJoin::round : text == "bevel" ? LineJoin::bevel : LineJoin::miter;
}

wxString elementKindName(const Element& element)
{
    if (!element.element())
        return wxString();
    switch (element.element()->id()) {
    case ElementID::Circle: return "Circle";
    // The object model holds a circle as an ellipse that keeps its `r`.
    case ElementID::Ellipse: return element.hasAttribute("r") ? "Circle" : "Ellipse";
    case ElementID::G: return "Group";
    case ElementID::Line: return "Line";
    case ElementID::Polygon: return "Polygon";
    case ElementID::Polyline: return "Polyline";
    case ElementID::Rect: return "Rectangle";
    case ElementID::Svg: return "SVG";
    case ElementID::Path: {
        EditableSVGPath path;
        return path.loadFromSVGElement(element) && path.subPaths.size() >= 2 ? "Compound Path" : "Path";
    }
    default: return wxString();
    }
}

ControlBarState controlBarStateOf(const Element& styleElement, wxlunasvg::Document* document)
{
    const std::vector<Element>& selected = *getSelectedElements();
    ControlBarState state;
    if (selected.empty()) {
        state.infoText = _("No Selection");
        state.style = newShapeDefaults();
        return state;
    }
    state.infoText = selected.size() == 1 ? elementKindName(selected.front()) : _("Multi-Selection");
    if (!styleElement.isNull())
        state.style = styleOf(styleElement, document, state);
    state.styleBecomesDefault = selected.size() == 1 && state.style.has_value();
    const floatBox box = getSelectedBoundingBox();
    state.x = box.x1;
    state.y = box.y1;
    state.width = box.x2 - box.x1;
    state.height = box.y2 - box.y1;
    return state;
}

void adoptNewShapeDefaults(const ControlBarState& state)
{
    if (state.strokeGradient) {
        gGlobalStrokeColor = gColorMarkerGradient;
        gGlobalStrokeGradient = *state.strokeGradient;
    }
    if (state.fillGradient) {
        gGlobalFillColor = gColorMarkerGradient;
        gGlobalFillGradient = *state.fillGradient;
    }
    if (!state.styleBecomesDefault)
        return;
    const ControlBarStyle& style = *state.style;
    if (!state.strokeGradient)
        gGlobalStrokeColor = style.stroke;
    if (!state.fillGradient)
        gGlobalFillColor = style.fill;
    gGlobalStrokeWidth = style.strokeWidth;
    gGlobalOpacityValue = style.opacity;
    gGlobalLineCap = style.cap;
    gGlobalLineJoin = style.join;
}

ControlBarState controlBarStateOfSelection()
{
    EditorHost* host = getEditorHost();
    Element styleElement;
    if (host) {
        std::vector<int32_t> rows = *getSelectedIndexes();
        std::sort(rows.begin(), rows.end());
        for (int32_t row : rows) {
            const Element element = host->listRowElement(row);
            if (!element.isNull() && !isGroupOrRoot(element)) {
                styleElement = element;
                break;
            }
        }
    }
    qbSvgDocument* document = host ? host->getDocument() : nullptr;
    const ControlBarState state = controlBarStateOf(styleElement, document ? document->getLunaDocument() : nullptr);
    adoptNewShapeDefaults(state);
    return state;
}
