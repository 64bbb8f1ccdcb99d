#include "ElementListPanelRows.h"

#include "PathEditor.h"

#include "svgelement.h"

using wxlunasvg::ElementID;

namespace {

bool isCompoundPath(const wxlunasvg::Element& element)
{
    EditableSVGPath path;
    return path.loadFromSVGElement(element) && path.subPaths.size() >= 2;
}

}  // namespace

std::string elementListPlaceholder(const wxlunasvg::Element& element)
{
    if (element.isNull() || !element.element())
        return "<untitled>";
    switch (element.element()->id()) {
    case ElementID::Svg: return "<svg_icon>";
    case ElementID::G: return "<group>";
    case ElementID::Path: return isCompoundPath(element) ? "<compound path>" : "<path>";
    case ElementID::Rect: return "<rectangle>";
    case ElementID::Ellipse: return "<ellipse>";
    case ElementID::Line: return "<line>";
    case ElementID::Polyline: return "<polyline>";
    case ElementID::Polygon: return "<polygon>";
    default: return "<untitled>";
    }
}

std::string elementListLabel(const ElementListRow& row)
{
    return row.name.empty() ? elementListPlaceholder(row.element) : row.name;
}
