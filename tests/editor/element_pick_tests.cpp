// The topmost pick that clicks on the canvas share: overlapping outlines, hidden elements,
// groups and the tolerance; and what a marquee reaches.
#include <gtest/gtest.h>

#include "ElementPick.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// Two overlapping squares (a under b), a circle inside a group, a hidden rect, one with
// display none and one with visibility hidden, all on their own spots.
const char* kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                    "<rect id=\"a\" x=\"0\" y=\"0\" width=\"20\" height=\"20\"/>"
                    "<rect id=\"b\" x=\"10\" y=\"0\" width=\"20\" height=\"20\"/>"
                    "<g id=\"g\"><circle id=\"c\" cx=\"50\" cy=\"10\" r=\"5\"/></g>"
                    "<rect id=\"none\" x=\"0\" y=\"40\" width=\"10\" height=\"10\" display=\"none\"/>"
                    "<rect id=\"invisible\" x=\"20\" y=\"40\" width=\"10\" height=\"10\" visibility=\"hidden\"/>"
                    "</svg>";

// Turns a miss into "-", so a table can expect a miss in the same column as an id. The elements
// must have been laid out before, since the pick works on their positions.
std::string pickedId(const qbSvgDocument& document, floatPoint point, float tolerance, PickHidden hidden)
{
    const wxlunasvg::Element hit = pickTopmostElement(document.getElements(), point, tolerance, hidden);
    return hit.isNull() ? std::string("-") : hit.getAttribute("id");
}

TEST(ElementPick, TopmostNearOutlineWins)
{
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), ""));
    // The layout gives the elements their positions and sizes, so it has to follow loading and
    // come before any pick.
    document.getLunaDocument()->updateLayout();
    struct Case {
        floatPoint point;
        float tolerance;
        PickHidden hidden;
        const char* expected;
    };
    // Distance is measured to the outlines, not to the fill. At 20,10 the point is on a's right
    // edge and 10 away from b's sides, so a wins although b covers it. At 3,10 it is 3 from a's
    // left edge and 7 from b's, so a tolerance of 4 reaches a alone. The right edge of b is at 30,
    // which puts 30.9 within a tolerance of 1 and 31.1 outside.
    const Case cases[] = {
        {{10, 0}, 1, PickHidden::skip, "b"},   // both outlines pass here: the one drawn last
        {{20, 10}, 1, PickHidden::skip, "a"},  // only a's right edge: the covered element
        {{5, 10}, 1, PickHidden::skip, "-"},   // inside a's fill, far from every outline
        {{3, 10}, 4, PickHidden::skip, "a"},   // nearer a than b with a wider tolerance
        {{50, 5}, 1, PickHidden::skip, "c"},   // the shape inside the group, never the group
        {{50, 10}, 1, PickHidden::skip, "-"},  // the circle's centre
        {{0, 45}, 1, PickHidden::skip, "-"},   // display none
        {{20, 45}, 1, PickHidden::skip, "-"},  // visibility hidden
        {{20, 45}, 1, PickHidden::include, "invisible"},
        {{30.9f, 10}, 1, PickHidden::skip, "b"},  // just inside the tolerance
        {{31.1f, 10}, 1, PickHidden::skip, "-"},  // just outside it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " tolerance " << c.tolerance);
        EXPECT_EQ(pickedId(document, c.point, c.tolerance, c.hidden), c.expected);
    }
}

TEST(ElementPick, NothingForEmptyListsOrUnusableNumbers)
{
    EXPECT_TRUE(pickTopmostElement({}, floatPoint{0, 0}, 8, PickHidden::include).isNull());
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), ""));
    document.getLunaDocument()->updateLayout();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The point 10,0 lies on two outlines and would hit with a usable tolerance, so in those rows
    // the tolerance alone causes the miss. Zero is refused as well, even for a point exactly on an
    // outline.
    for (const auto& [point, tolerance] : {std::pair{floatPoint{nan, 0}, 1.0f},
                                           {floatPoint{10, inf}, 1.0f},
                                           {floatPoint{10, 0}, nan},
                                           {floatPoint{10, 0}, inf},
                                           {floatPoint{10, 0}, 0.0f},
                                           {floatPoint{10, 0}, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y << " tolerance " << tolerance);
        EXPECT_TRUE(pickTopmostElement(document.getElements(), point, tolerance, PickHidden::include).isNull());
    }
}

// Joins the ids with blanks in the order returned, so the comparison also checks that the topmost
// comes first. Nothing touched gives an empty string.
std::string touchedIds(const qbSvgDocument& document, floatBox rect, PickHidden hidden)
{
    std::string ids;
    for (const wxlunasvg::Element& element : elementsTouchedByRect(document.getElements(), rect, hidden))
        ids += (ids.empty() ? "" : " ") + element.getAttribute("id");
    return ids;
}

TEST(ElementPick, MarqueeReachesShapesTopmostFirstNeverGroups)
{
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), ""));
    document.getLunaDocument()->updateLayout();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        floatBox rect;
        PickHidden hidden;
        const char* expected;
    };
    // A marquee lying wholly inside a's fill reaches a, unlike a click there, which needs an
    // outline nearby. The box from 5 to 15 overlaps a, which ends at 20, and b, which starts at
    // 10; b is drawn later and comes first. Over the group only the circle is named. Swapped
    // corners mean the same box, while a corner that is not a number reaches nothing.
    const Case cases[] = {
        {"across both squares", {5, 5, 15, 8}, PickHidden::skip, "b a"},
        {"corners in either order", {15, 8, 5, 5}, PickHidden::skip, "b a"},
        {"inside a's fill only", {2, 2, 4, 4}, PickHidden::skip, "a"},
        {"over the group: its circle", {40, 0, 60, 20}, PickHidden::skip, "c"},
        {"hidden ones skipped", {0, 40, 30, 50}, PickHidden::skip, ""},
        {"hidden ones included", {0, 40, 30, 50}, PickHidden::include, "invisible none"},
        {"empty canvas", {40, 40, 60, 60}, PickHidden::skip, ""},
        {"a corner not a number", {nan, 0, 60, 60}, PickHidden::skip, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(touchedIds(document, c.rect, c.hidden), c.expected);
    }
}

TEST(ElementPick, AnywhereOverTheSelectionCountsItsFillAndItsGaps)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Spans 4 to 28 across and 4 to 26 down, and serves as the selection's bounds in most rows of
    // the table.
    const floatBox box{4, 4, 28, 26};
    struct Case {
        const char* name;
        floatBox box;
        floatPoint point;
        float tolerance;
        bool over;
    };
    // The tolerance widens the box on its outside: 3.6 is 0.4 left of the edge and counts with
    // 0.5, while 3.4 is 0.6 away and does not. Here a tolerance of zero is usable and the edge
    // itself counts, unlike in the pick. A negative one is refused even for a point well inside,
    // as are a point that is not a number and a box with an infinite side.
    const Case cases[] = {
        {"inside, far from every edge", box, {16, 15}, 0.5f, true},
        {"on the edge", box, {4, 10}, 0, true},
        {"just outside, within the tolerance", box, {3.6f, 10}, 0.5f, true},
        {"outside the tolerance", box, {3.4f, 10}, 0.5f, false},
        {"below", box, {16, 30}, 0.5f, false},
        {"corners in either order", {28, 26, 4, 4}, {16, 15}, 0.5f, true},
        {"a point not a number", box, {nan, 15}, 0.5f, false},
        {"a box not finite", {4, 4, std::numeric_limits<float>::infinity(), 26}, {16, 15}, 0.5f, false},
        {"a negative tolerance", box, {16, 15}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isOverSelection(c.box, c.point, c.tolerance), c.over);
    }
}

}  // namespace
