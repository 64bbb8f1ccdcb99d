// What the Element menu's handlers decide without a window: the shift that centres a span in
// the icon, and the selection a transformation takes when a group is among it.
#include <gtest/gtest.h>

#include "ElementMenuChoices.h"
#include "Selection.h"
#include "commands/command_harness.h"
#include "selected_ids.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {}  // namespace

TEST(CentringShift, MovesTheSpanToTheMiddleAndIgnoresWhatRoundingLeaves)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        float low, high, extent;
        int decimals;
        // The shift is half the extent less the middle of the span: 16 - 5 = 11 for the first row.
        // Anything under half a unit of the last decimal written becomes 0. With one decimal the
        // limit is 0.05, so the 0.04 left by 20.92 is ignored; with two it is 0.005, and 20.98
        // still moves by 0.01. Infinite and undefined corners give 0 too.
        float shift;
    } rows[] = {
        {"10 wide at 0 in 32", 0.0f, 10.0f, 32.0f, 2, 11.0f},
        {"centred", 11.0f, 21.0f, 32.0f, 2, 0.0f},
        {"towards the start", 20.0f, 30.0f, 32.0f, 2, -9.0f},
        {"odd size", 0.0f, 3.0f, 16.0f, 2, 6.5f},
        {"a few millionths off", 9.9f, 9.9f + 12.2f, 32.0f, 2, 0.0f},
        {"just below half a unit", 11.0f, 21.0f - 0.0099f, 32.0f, 2, 0.0f},
        {"half a unit counts", 11.0f, 20.98f, 32.0f, 2, 0.01f},
        {"with one decimal written", 11.0f, 20.92f, 32.0f, 1, 0.0f},
        {"with no decimal written", 11.0f, 20.2f, 32.0f, 0, 0.0f},
        {"infinite", 0.0f, inf, 32.0f, 2, 0.0f},
        {"not a number", nan, 10.0f, 32.0f, 2, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(centringShift(row.low, row.high, row.extent, row.decimals), row.shift, 1e-5);
    }
    // The sum of float corners of a centred box can miss the middle by a float step: no shift.
    volatile float x = 9.9f, width = 12.2f;
    // The volatile operands keep this sum from being worked out in advance, so it is rounded as
    // float corners are when the program runs.
    const float right = x + width;
    EXPECT_NE(double(x + right) * 0.5, 16.0) << "the case no longer shows the rounding";
}

class WidenSelection : public ::testing::Test {
protected:
    // The groups are nested, so widening has to go further down than the direct children to reach
    // b.
    void SetUp() override
    {
        ASSERT_TRUE(host.loadSanitised(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
  <rect id="box" x="2" y="2" width="10" height="10"/>
  <g id="outer"><rect id="a" x="16" y="2" width="6" height="6"/>
    <g id="inner"><path id="b" d="M1,20h4v4h-4z"/></g></g>
</svg>)"));
    }
    RecordingHost host;
};

TEST_F(WidenSelection, AGroupBringsEveryElementInsideIt)
{
    // Selecting outer brings a, inner and, through inner, b; box was selected on its own and
    // stays.
    host.selectIds({"box", "outer"});
    widenSelectionToGroupContents();
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"a", "b", "box", "inner", "outer"}));
}

TEST_F(WidenSelection, ASelectionWithoutAGroupStaysAsItIs)
{
    host.selectIds({"b", "box"});
    // Selecting the ids makes calls of its own, so the record is cleared to leave only what the
    // widening does.
    host.clearCalls();
    widenSelectionToGroupContents();
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"b", "box"}));
    EXPECT_TRUE(host.calls().empty()) << "the rows were selected again";
}

TEST_F(WidenSelection, SnapshotsFollowTheListOrder)
{
    // The list is in the reverse of the document's order. The x values 16 and 2 show which element
    // each snapshot belongs to.
    const std::vector<wxlunasvg::Element> elements{host.element("a"), host.element("box")};
    const std::vector<ElementAttributes> snapshots = elementSnapshots(elements);
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].x, 16.0f);
    EXPECT_EQ(snapshots[1].x, 2.0f);
}
