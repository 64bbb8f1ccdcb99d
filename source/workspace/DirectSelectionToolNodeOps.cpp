// The path-edition tool's structural edits: Alt-click (or Shift+Ctrl-click) removes a node, a
// Command-click turns an anchor smooth or corner, a click on a selected outline adds an anchor
// there and an Alt-click (or Shift+Ctrl-click) on it removes that segment. Each is one step.
#include "DirectSelectionTool.h"

#include "DirectSelectionToolDrag.h"
#include "PathEditorNodeOps.h"
#include "PathHitTest.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "ToolContext.h"

#include <cmath>

void DirectSelectionTool::removeOrTurnNode(PathNode* node, bool remove)
{
    EditableSVGPath* path = node->path;
    const int own = subPathIndexOf(*path);
    bool changed = false;
    if (remove) {
        const bool onClosingEnd =
            path->closed && path->lastAnchor != nullptr && node->point.x == path->lastAnchor->point.x &&
            node->point.y == path->lastAnchor->point.y && path->lastAnchor->controlBefore != nullptr;
        changed = onClosingEnd ? removeFirstAnchorFromClosedPath(*path) : removePathNode(*path, node);
    } else {
        changed = node->isAngle() ? smoothPathNode(*path, node) : anglePathNode(*path, node);
    }
    nodeOperation = true;
    dragging = false;
    if (changed)
        writeBack(path, own);
}

void DirectSelectionTool::writeBack(EditableSVGPath* path, int subPathIndex)
{
    if (path != nullptr)
        path->initializePoints(subPathIndex);
    runModifyPath();
}

void DirectSelectionTool::clickOnOutline(bool remove)
{
    std::vector<EditableSVGPath>& paths = *getSelectedPaths();
    if (testMouseOverPathPoints(paths, startPoint, tolerance()) != nullptr)
        return;
    EditableSVGPath* path = testMouseOverPath(paths, startPoint, tolerance());
    if (path == nullptr)
        return;
    const ClosestPointInfo closest = path->findClosestPoint(startPoint);
    if (!(closest.distance < tolerance()) || closest.segmentIndex < 0)
        return;
    const int own = subPathIndexOf(*path);
    if (remove) {
        EditableSVGPath second;
        if (!removeCurveOrSegmentAt(*path, closest.segmentIndex, second))
            return;
        path->initializePoints(own);
        if (!second.nodes.empty()) {
            // The split-off piece takes the next free sub-path index of its element, so that
            // no node number designates two nodes.
            second.ordinal = path->ordinal;
            second.nodeNumberStride = path->nodeNumberStride;
            const int index = nextFreeSubPathIndex(paths, path->ordinal);
            second.initializePoints(index);
            paths.push_back(std::move(second));
        }
        writeBack(nullptr, 0);
        return;
    }
    const int anchorIndex = insertAnchorOnSegment(*path, closest.segmentIndex, startPoint);
    if (anchorIndex < 0)
        return;
    path->initializePoints(own);
    // The numbering may have dropped degenerate handles: find the new anchor by position.
    const PathNode* added = nullptr;
    const floatPoint wanted = path->nodes.size() > size_t(anchorIndex) ? path->nodes[anchorIndex].point : startPoint;
    for (const PathNode& node : path->nodes)
        if (node.isAnchor() && node.point.x == wanted.x && node.point.y == wanted.y)
            added = &node;
    if (added != nullptr) {
        emptySelectedAnchorPoints();
        addSelectedAnchorPoint(SelectedPoint{added->ordinal, added->id});
    }
    writeBack(nullptr, 0);
}
