#include "SvgCanvasOutlines.h"

#include "SvgDocument.h"
#include "Utils.h"
#include "VectorHelpers.h"
#include "document.h"
#include "svggeometryelement.h"
#include "svglayoutstate.h"
#include "svgnumber.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using wxlunasvg::PropertyID;

// The attributes an outline replaces for the time of its rendering. Visibility and display
// are among them so that a hidden element still shows where it is when selected.
const std::array<PropertyID, 6>& outlineAttributes()
{
    static const std::array<PropertyID, 6> ids = {
        wxlunasvg::propertyid("stroke"),  wxlunasvg::propertyid("stroke-width"), wxlunasvg::propertyid("fill"),
        wxlunasvg::propertyid("opacity"), wxlunasvg::propertyid("visibility"),   wxlunasvg::propertyid("display")};
    return ids;
}

// Replaces the outline attributes of an element and puts back exactly what was there when it
// goes: the same values and origins, and no trace of those that were absent.
class OutlineAttributes {
public:
    OutlineAttributes(wxlunasvg::SVGElement* element, const std::array<std::string, 6>& values) : m_element(element)
    {
        const std::array<PropertyID, 6>& ids = outlineAttributes();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (const wxlunasvg::Attribute* attribute = element->findAttribute(ids[i]))
                m_saved[i] = *attribute;
            element->setAttribute(wxlunasvg::kSpecificityImportant, ids[i], values[i]);
        }
    }
    ~OutlineAttributes()
    {
        const std::array<PropertyID, 6>& ids = outlineAttributes();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (m_saved[i])
                m_element->replaceAttribute(*m_saved[i]);
            else
                m_element->removeAttribute(ids[i]);
        }
    }
    OutlineAttributes(const OutlineAttributes&) = delete;
    OutlineAttributes& operator=(const OutlineAttributes&) = delete;

private:
    wxlunasvg::SVGElement* m_element;
    std::array<std::optional<wxlunasvg::Attribute>, 6> m_saved;
};

// Whether the outline of the shape, placed by `matrix`, can reach the device pixels `part`
// (counted from the drawing's origin). The outline strokes the shape's path, which the
// outline's paint leaves as it is; its pen reaches at most twice its width past the path
// (a mitre cut at the default limit of four half-widths), and smoothing a pixel more. Markers
// and a mitre limit of the shape's own reach further: such a shape is always drawn.
bool outlineMayReach(const wxlunasvg::SVGElement& node, const wxlunasvg::Matrix& matrix, double width,
                     const wxRect& part)
{
    for (const PropertyID id :
         {PropertyID::Marker_Start, PropertyID::Marker_Mid, PropertyID::Marker_End, PropertyID::Stroke_Miterlimit}) {
        if (node.hasAttribute(id))
            return true;
    }
    if (!(width >= 0) || !std::isfinite(width))
        return true;
    const wxlunasvg::Rect path = node.fillBoundingBox();
    if (!path.isValid())
        return true;
    const float reach = float(2.0 * width);
    const wxlunasvg::Rect pen(path.x - reach, path.y - reach, path.w + 2.f * reach, path.h + 2.f * reach);
    const wxlunasvg::Rect box = (wxlunasvg::Transform(matrix) * node.localTransform()).mapRect(pen);
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.w) || !std::isfinite(box.h))
        return true;
    constexpr double smoothing = 2.0;
    return double(box.x) - smoothing < double(part.GetRight() + 1) && double(box.right()) + smoothing > part.x &&
           double(box.y) - smoothing < double(part.GetBottom() + 1) && double(box.bottom()) + smoothing > part.y;
}

}  // namespace

bool isOutlinedKind(wxlunasvg::ElementID id)
{
    return id == wxlunasvg::ElementID::Path || isBasicShapeKind(id);
}

int drawShapeOutlines(const qbSvgDocument& document, const std::vector<wxlunasvg::Element>& elements, float zoom,
                      const wxRect& part, const OutlinePaint& paint, wxlunasvg::Bitmap& pixels)
{
    if (document.getLunaDocument() == nullptr || pixels.isNull() || !(zoom > 0) || !std::isfinite(zoom))
        return 0;
    const std::string widthText = floatToString(paint.width, 4);
    const std::array<std::string, 6> values = {paint.colour, widthText, "none", "100%", "visible", "inline"};
    double width = -1.0;
    if (!wxlunasvg::readWholeNumber(widthText, width))
        width = -1.0;
    std::vector<wxlunasvg::SVGElement*> drawn;
    for (const wxlunasvg::Element& element : elements) {
        wxlunasvg::SVGElement* node = element.element();
        if (node == nullptr || !isOutlinedKind(node->id()))
            continue;
        // Where the element's parent puts it, at the zoom, less the part out of view.
        wxlunasvg::Matrix place;
        if (node->parentElement())
            place = wxlunasvg::Element(node->parentElement()).getGlobalMatrix();
        const wxlunasvg::Matrix matrix(place.a * zoom, place.b * zoom, place.c * zoom, place.d * zoom,
                                       place.e * zoom - part.x, place.f * zoom - part.y);
        if (!outlineMayReach(*node, matrix, width, wxRect(0, 0, part.width, part.height)))
            continue;
        drawn.push_back(node);
        const OutlineAttributes outline(node, values);
        wxlunasvg::SVGLayoutState state;
        node->layout(state);
        element.render(pixels, matrix);
    }
    // Each drawn shape was laid out alone with the outline's paint; every attribute is back, and
    // laying it out again under its ancestors' style gives it the document's own layout back,
    // without laying out the whole document. Siblings share their ancestors' style.
    std::unique_ptr<wxlunasvg::SVGLayoutStateChain> chain;
    const wxlunasvg::SVGElement* chainParent = nullptr;
    for (wxlunasvg::SVGElement* node : drawn) {
        if (!chain || node->parentElement() != chainParent) {
            chainParent = node->parentElement();
            chain = std::make_unique<wxlunasvg::SVGLayoutStateChain>(chainParent);
        }
        node->layout(chain->state());
    }
    return int(drawn.size());
}
