/*
 * Grows, closes and inspects pen paths as flat node lists. newPenPath starts a list,
 * penPathWithAnchor extends a copy of it and closePenPath finishes it in place. These three end
 * with initializePoints, because the anchor links point into the list and adding nodes can leave
 * them dangling.
 */
#include "PenToolPath.h"

namespace {

PathNode penNode(floatPoint p, PathNodeType type)
{
    return PathNode(p, type);
}

}  // namespace

PenPathEnd openPathEnd(const PathNode* node)
{
    if (node == nullptr || !node->isAnchor() || node->path == nullptr || node->path->closed)
        return PenPathEnd::none;
    // When one anchor is both ends of the path, this earlier test wins and it is reported as
    // first.
    if (node == node->path->firstAnchor)
        return PenPathEnd::first;
    if (node == node->path->lastAnchor)
        return PenPathEnd::last;
    return PenPathEnd::none;
}

EditableSVGPath newPenPath(floatPoint p)
{
    EditableSVGPath path;
    path.nodes.push_back(penNode(p, PathNodeType::Anchor));
    path.initializePoints(0);
    return path;
}

EditableSVGPath penPathWithAnchor(const EditableSVGPath& path, floatPoint p, bool atStart)
{
    EditableSVGPath result(path);
    if (atStart)
        result.nodes.insert(result.nodes.begin(), penNode(p, PathNodeType::Anchor));
    else
        result.nodes.push_back(penNode(p, PathNodeType::Anchor));
    result.initializePoints(0);
    return result;
}

void closePenPath(EditableSVGPath& path)
{
    if (path.firstAnchor != nullptr && path.lastAnchor != nullptr && path.lastAnchor->controlBefore != nullptr) {
        const floatPoint first = path.firstAnchor->point;
        const floatPoint last = path.lastAnchor->point;
        // The links dangle once the list grows; the points were read before.
        path.nodes.push_back(penNode(last, PathNodeType::ControlPoint));
        path.nodes.push_back(penNode(first, PathNodeType::Anchor));
        // Anchors A and B with handle h between them become a, A, h, B, b, A, where a and b are
        // handles lying exactly on their anchors.
        path.nodes.insert(path.nodes.begin(), penNode(first, PathNodeType::ControlPoint));
        path.endsWithCurve = true;
    }
    path.closed = true;
    path.initializePoints(0);
}
