/*
 * Applies a marquee to the shared anchor-point selection: the shown rows are collected, turned
 * into path models, and the models' anchors tested against the box. A selected point is recorded
 * as element ordinal and node id, so it does not point into the models, which end with the call.
 */
#include "ElementListPanelMarquee.h"

#include "PathEditor.h"
#include "Selection.h"

#include "svgelement.h"

namespace {

bool isShownRow(const ElementListRow& row)
{
    return row.visible && !row.element.isNull() && !row.element.element()->isHiddenElement();
}

void markAnchors(const EditableSVGPath& path, const floatBox& box, bool toggle)
{
    // No node has index -1, so open paths and those without a closing curve have no anchor
    // skipped.
    const int skipped = path.closed && path.endsWithCurve ? path.lastAnchorIndex : -1;
    for (std::size_t i = 0; i < path.nodes.size(); ++i) {
        const PathNode& node = path.nodes[i];
        if (!node.isAnchor() || int(i) == skipped || !isPointInsideRect(node.point, box))
            continue;
        const SelectedPoint point{path.ordinal, node.id};
        // Without toggle, this test keeps an anchor from being added twice.
        if (!isSelectedAnchorPoint(point))
            addSelectedAnchorPoint(point);
        else if (toggle)
            removeSelectedAnchorPoint(point);
    }
}

}  // namespace

void selectAnchorPointsInBox(const std::vector<ElementListRow>& rows, const floatBox& box, bool toggle)
{
    if (!toggle)
        emptySelectedAnchorPoints();
    std::vector<int> shown;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (isShownRow(rows[i]))
            shown.push_back(static_cast<int>(i));
    // The same models the selected paths are made of, so that the node numbers agree.
    std::vector<int32_t> indexes;
    std::vector<wxlunasvg::Element> elements;
    std::vector<EditableSVGPath> paths;
    fillSelectionsFromRows(rows, shown, indexes, elements, paths);
    for (const EditableSVGPath& path : paths)
        markAnchors(path, box, toggle);
}
