// What the path-edition tool's modifier keys mean, without a window: Alt-click removes a node or
// a segment, and so does Shift+Ctrl-click, which the window managers that take Alt+click to
// move a window leave alone; Ctrl alone turns an anchor, Shift alone presses (and toggles) a
// node, and the cursor tells beforehand what a click will do.
#include <gtest/gtest.h>

#include "DirectSelectionToolKeys.h"

namespace {

TEST(DirectSelectionKeys, APressOnANode)
{
    const struct {
        const char* name;
        ClickKeys keys;
        bool anchor;
        NodePress press;
    } cases[] = {
        {"no key, an anchor", {}, true, NodePress::press},
        {"no key, a handle", {}, false, NodePress::press},
        {"Shift toggles an anchor into the selection", {false, false, true}, true, NodePress::press},
        {"Ctrl turns an anchor", {false, true, false}, true, NodePress::turn},
        {"Ctrl on a handle presses it (its twin stays as it is dragged)",
         {false, true, false},
         false,
         NodePress::press},
        {"Alt removes an anchor", {true, false, false}, true, NodePress::remove},
        {"Alt removes a handle", {true, false, false}, false, NodePress::remove},
        {"Alt with Ctrl removes", {true, true, false}, true, NodePress::remove},
        {"Shift+Ctrl removes an anchor", {false, true, true}, true, NodePress::remove},
        {"Shift+Ctrl removes a handle", {false, true, true}, false, NodePress::remove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nodePressFor(c.keys, c.anchor), c.press);
    }
}

TEST(DirectSelectionKeys, AClickOnASelectedOutline)
{
    const struct {
        const char* name;
        ClickKeys keys;
        bool removes;  // the segment, at the release
        bool waits;    // the press keeps the element selected for it
    } cases[] = {
        {"no key adds an anchor", {}, false, false},
        {"Shift takes the element out of the selection", {false, false, true}, false, false},
        {"Ctrl adds an anchor", {false, true, false}, false, false},
        {"Alt removes the segment", {true, false, false}, true, false},
        {"Shift+Ctrl removes the segment", {false, true, true}, true, true},
        {"Alt+Shift leaves Shift its meaning", {true, false, true}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(removesNodeOrSegment(c.keys), c.removes);
        EXPECT_EQ(pressWaitsForSegmentRemoval(c.keys), c.waits);
        EXPECT_EQ(cursorOverOutline(c.keys), c.removes ? PathCursor::remove : PathCursor::add);
    }
}

TEST(DirectSelectionKeys, TheCursorOverANodeTellsWhatAPressDoes)
{
    const struct {
        const char* name;
        ClickKeys keys;
        bool anchor, angle;
        PathCursor cursor;
    } cases[] = {
        {"no key", {}, true, true, PathCursor::point},
        {"Ctrl over a corner", {false, true, false}, true, true, PathCursor::smooth},
        {"Ctrl over a smooth anchor", {false, true, false}, true, false, PathCursor::angle},
        {"Ctrl over a handle", {false, true, false}, false, false, PathCursor::point},
        {"Alt", {true, false, false}, true, true, PathCursor::remove},
        {"Shift+Ctrl over a corner", {false, true, true}, true, true, PathCursor::remove},
        {"Shift+Ctrl over a handle", {false, true, true}, false, false, PathCursor::remove},
        {"Shift", {false, false, true}, true, false, PathCursor::point},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cursorOverNode(c.keys, c.anchor, c.angle), c.cursor);
    }
}

}  // namespace
