/*
 * Maps modifier keys to press actions and cursors; the cursor functions reuse the press rules, so
 * the pointer announces what the click will do.
 */
#include "DirectSelectionToolKeys.h"

bool removesNodeOrSegment(ClickKeys keys)
{
    return keys.alt || (keys.control && keys.shift);
}

NodePress nodePressFor(ClickKeys keys, bool anchor)
{
    // Removal is tested first: Shift+Ctrl on an anchor removes it, although Ctrl without Shift
    // would turn it.
    if (removesNodeOrSegment(keys))
        return NodePress::remove;
    if (keys.control && anchor)
        return NodePress::turn;
    return NodePress::press;
}

bool pressWaitsForSegmentRemoval(ClickKeys keys)
{
    return keys.control && keys.shift;
}

PathCursor cursorOverNode(ClickKeys keys, bool anchor, bool angle)
{
    switch (nodePressFor(keys, anchor)) {
    case NodePress::remove: return PathCursor::remove;
    case NodePress::turn: return angle ? PathCursor::smooth : PathCursor::angle;
    case NodePress::press: break;
    }
    return PathCursor::point;
}

PathCursor cursorOverOutline(ClickKeys keys)
{
    return removesNodeOrSegment(keys) ? PathCursor::remove : PathCursor::add;
}
