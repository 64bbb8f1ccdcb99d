#include "AnchorNudge.h"

#include <functional>

namespace {

// The anchor goes to its loaded position plus the step, rounded; its handles follow by the
// same displacement from their own loaded positions.
void moveAnchorFromLoaded(PathNode& anchor, floatPoint step)
{
    const floatPoint moved =
        roundToOneDecimal(floatPoint{anchor.originalPoint.x + step.x, anchor.originalPoint.y + step.y});
    const floatPoint shift{moved.x - anchor.originalPoint.x, moved.y - anchor.originalPoint.y};
    anchor.point = moved;
    for (PathNode* handle : {anchor.controlBefore, anchor.controlAfter})
        if (handle)
            handle->point = floatPoint{handle->originalPoint.x + shift.x, handle->originalPoint.y + shift.y};
}

bool samePlace(floatPoint a, floatPoint b)
{
    return a.x == b.x && a.y == b.y;
}

// The node that closes a closed sub-path by repeating its first anchor, or null.
PathNode* closingNodeOnFirstAnchor(EditableSVGPath& path)
{
    if (!path.closed || !path.firstAnchor || path.nodes.empty())
        return nullptr;
    PathNode& last = path.nodes.back();
    if (&last == path.firstAnchor || !last.isAnchor())
        return nullptr;
    return samePlace(last.originalPoint, path.firstAnchor->originalPoint) ? &last : nullptr;
}

// The model among `paths` whose node list holds `node`.
EditableSVGPath* owningModel(std::vector<EditableSVGPath>& paths, const PathNode* node)
{
    const std::less<const PathNode*> before;
    for (EditableSVGPath& path : paths)
        if (!path.nodes.empty() && !before(node, path.nodes.data()) &&
            before(node, path.nodes.data() + path.nodes.size()))
            return &path;
    return nullptr;
}

}  // namespace

bool nudgeSelectedAnchors(std::vector<EditableSVGPath>& paths, const std::vector<SelectedPoint>& points,
                          floatPoint step)
{
    bool moved = false;
    for (const SelectedPoint& point : points) {
        PathNode* node = findPathNode(paths, point);
        if (!node || !node->isAnchor())
            continue;
        moveAnchorFromLoaded(*node, step);
        moved = true;
        // A closing node left behind would draw a stray segment back to the old corner.
        EditableSVGPath* path = owningModel(paths, node);
        if (path && node == path->firstAnchor)
            if (PathNode* closing = closingNodeOnFirstAnchor(*path))
                moveAnchorFromLoaded(*closing, step);
    }
    return moved;
}
