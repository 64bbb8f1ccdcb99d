// The pen's path arithmetic without a window: new paths, anchors at either end, closing with
// and without handles, and which end of an open path a node is.
#include <gtest/gtest.h>

#include "path_model_text.h"
#include "PenToolPath.h"

#include <string>

namespace {

TEST(PenToolPath, AnchorsGoAtTheChosenEnd)
{
    EditableSVGPath path = newPenPath(floatPoint{2, 3.5f});
    EXPECT_EQ(dataOf(path), "M2,3.5");
    path.ordinal = 7;
    const EditableSVGPath appended = penPathWithAnchor(path, floatPoint{10, 3.5f}, false);
    EXPECT_EQ(dataOf(appended), "M2,3.5L10,3.5");
    EXPECT_EQ(appended.ordinal, 7);
    const EditableSVGPath inFront = penPathWithAnchor(appended, floatPoint{2, 10}, true);
    EXPECT_EQ(dataOf(inFront), "M2,10L2,3.5L10,3.5");
    // The source stays as it was.
    EXPECT_EQ(dataOf(appended), "M2,3.5L10,3.5");
}

TEST(PenToolPath, ClosingAddsHandlesOnlyAfterACurve)
{
    EditableSVGPath straight = parsedPath("M0,0L10,0L10,10");
    closePenPath(straight);
    EXPECT_EQ(dataOf(straight), "M0,0L10,0L10,10z");

    // The last anchor has an incoming handle: the closing segment carries two control points
    // and still runs straight back to the first anchor.
    EditableSVGPath curved = parsedPath("M0,0C6,0 10,4 10,10");
    closePenPath(curved);
    EXPECT_EQ(dataOf(curved), "M0,0C6,0,10,4,10,10C10,10,6.67,6.67,0,0z");
    EXPECT_TRUE(curved.closed);
}

TEST(PenToolPath, OnlyTheEndAnchorsOfOpenPathsAreEnds)
{
    EditableSVGPath open = parsedPath("M0,0C3,0 6,0 10,0L20,0");
    EditableSVGPath closed = parsedPath("M0,0L10,0L10,10z");
    ASSERT_EQ(open.nodes.size(), 5u);
    const struct {
        const PathNode* node;
        PenPathEnd expected;
    } cases[] = {
        {&open.nodes[0], PenPathEnd::first}, {&open.nodes[1], PenPathEnd::none},   {&open.nodes[3], PenPathEnd::none},
        {&open.nodes[4], PenPathEnd::last},  {&closed.nodes[0], PenPathEnd::none}, {nullptr, PenPathEnd::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node ? c.node - open.nodes.data() : -1);
        EXPECT_EQ(openPathEnd(c.node), c.expected);
    }
}

}  // namespace
