// The gradient editor's stop bar driven without a window: adding by a click, hitting a stop,
// dragging one past its neighbours, removing it below the bar, and where the strip and the
// stops' markers are drawn.
#include <gtest/gtest.h>

#include "Globals.h"
#include "GradientStopBar.h"
#include "UtilsInterface.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// A stop has no identity but its colour here: the tests recognise a stop by it after sorting has
// changed its index.
const wxColour kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255);

// Keeps the stops in the order given, sorted or not. The opacity 0.5 differs from the 1.0 that an
// added stop gets, so a test can tell whether a moved stop kept its own.
GradientData gradientOf(const std::vector<std::pair<double, wxColour>>& stops)
{
    GradientData gradient;
    gradient.stops.clear();
    for (const auto& [offset, colour] : stops) {
        GradientStop stop;
        stop.offset = offset;
        stop.opacity = 0.5;
        stop.color = colour;
        gradient.stops.push_back(stop);
    }
    return gradient;
}

bool isSorted(const GradientData& gradient)
{
    // Equal offsets count as sorted, which the drags onto a neighbour's offset rely on.
    return std::is_sorted(gradient.stops.begin(), gradient.stops.end(),
                          [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
}

// Each colour is followed by a space, the last one too, so expected texts must end in one.
std::string colours(const GradientData& gradient)
{
    std::string text;
    for (const GradientStop& stop : gradient.stops)
        text += std::string(stop.color.GetAsString(wxC2S_HTML_SYNTAX).utf8_str()) + " ";
    return text;
}

}  // namespace

// A click outside the bar is held to its nearer end: -30 gives 0 and 900 gives 1. A width of 0
// must give offset 0 instead of a division by zero. The returned index is the new stop's place in
// the sorted list, so 0.5 between 0.25 and 0.75 gives 1.
TEST(GradientStopBar, ClickAddsAStopAtItsShareOfTheWidth)
{
    const struct {
        int x, width;
        double offset;
        size_t index;  // among the stops at 0.25 and 0.75
    } cases[] = {
        {0, 350, 0.0, 0},   {175, 350, 0.5, 1}, {350, 350, 1.0, 2},
        {-30, 350, 0.0, 0}, {900, 350, 1.0, 2}, {10, 0, 0.0, 0},  // a bar squeezed to nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x << " of " << c.width);
        GradientData gradient = gradientOf({{0.25, kRed}, {0.75, kBlue}});
        const size_t index = addStopAt(gradient, c.x, c.width, kWhite);
        ASSERT_EQ(gradient.stops.size(), 3u);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(gradient.stops[index].offset, c.offset);
        EXPECT_EQ(gradient.stops[index].opacity, 1.0);
        EXPECT_EQ(gradient.stops[index].color, kWhite);
        EXPECT_TRUE(isSorted(gradient));
    }
}

// The reach of five pixels is inclusive: around 175 it runs from 170 to 180. It also extends past
// the bar's edge, so 351 still hits the circle at 346 in a bar 350 wide.
TEST(GradientStopBar, PressWithinFivePixelsOfACircleHitsIt)
{
    // Width 350: the circles of 0, 0.5 and 1 are centred at 4, 175 and 346.
    const GradientData gradient = gradientOf({{0.0, kRed}, {0.5, kGreen}, {1.0, kBlue}});
    const struct {
        int x;
        std::optional<size_t> hit;
    } cases[] = {
        {4, 0},
        {0, 0},
        {9, 0},
        {10, std::nullopt},
        {170, 1},
        {180, 1},
        {181, std::nullopt},
        {169, std::nullopt},
        {341, 2},
        {351, 2},
        {352, std::nullopt},
        {-5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x);
        EXPECT_EQ(hitStop(gradient, c.x, 350), c.hit);
        // A press starts a drag exactly where hitStop finds a stop; the index means something only
        // then, so it is compared only on a hit.
        const StopDrag drag = pressStop(gradient, c.x, 350);
        EXPECT_EQ(drag.dragging, c.hit.has_value());
        if (c.hit) {
            EXPECT_EQ(drag.index, *c.hit);
        }
    }
    // Both stops share the centre 175, so only the list order can decide.
    EXPECT_EQ(hitStop(gradientOf({{0.5, kRed}, {0.5, kBlue}}), 175, 350), 0u) << "the first in list order";
}

// Width 208 leaves a strip of 200 pixels from x = 4, so offsets are (x - 4) / 200.
TEST(GradientStopBar, DraggedStopStaysTheSameThroughTheSort)
{
    GradientData gradient = gradientOf({{0.25, kRed}, {0.5, kGreen}, {0.75, kBlue}});
    const StopBarSize size{208, 48};
    // x = 104 is (104 - 4) / 200 = 0.5, the green stop.
    StopDrag drag = pressStop(gradient, 104, size.width);
    ASSERT_TRUE(drag.dragging);
    ASSERT_EQ(drag.index, 1u);
    const struct {
        const char* step;
        int x;
        double offset;
        size_t index;
    } steps[] = {
        {"onto the left neighbour's offset", 54, 0.25, 1},
        {"past the left neighbour", 0, 0.0, 0},
        {"back onto the left neighbour's offset", 54, 0.25, 0},
        {"onto the right neighbour's offset", 154, 0.75, 1},
        {"past the right neighbour", 300, 1.0, 2},
        {"back between them", 104, 0.5, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        // y = 20 is inside the bar of height 48, so these moves never ask for a removal.
        dragStopTo(gradient, drag, s.x, 20, size);
        ASSERT_EQ(gradient.stops.size(), 3u);
        EXPECT_EQ(drag.index, s.index);
        EXPECT_EQ(gradient.stops[drag.index].color, kGreen) << colours(gradient);
        EXPECT_EQ(gradient.stops[drag.index].offset, s.offset);
        EXPECT_EQ(gradient.stops[drag.index].opacity, 0.5);
        EXPECT_TRUE(isSorted(gradient)) << colours(gradient);
    }
}

// NaN breaks the ordering a sort by offset needs, so it has to be given a value for the
// comparison. Blue, tracked at index 2, ends at 1 behind the green stop counted as 0, and white,
// equal to blue, stays behind it. An index outside the list comes back unchanged.
TEST(GradientStopBar, SortFollowsTheTrackedStopAndToleratesBadOffsets)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    GradientData gradient = gradientOf({{0.7, kRed}, {nan, kGreen}, {0.2, kBlue}, {0.2, kWhite}});
    EXPECT_EQ(sortStopsTracking(gradient.stops, 2), 1u);
    EXPECT_EQ(colours(gradient), "#00FF00 #0000FF #FFFFFF #FF0000 ") << "not a number counts as 0";
    EXPECT_EQ(sortStopsTracking(gradient.stops, 9), 9u) << "an index beyond the list";
}

// Height 48: the removal zone starts below y = 54.
TEST(GradientStopBar, RemovalOnlyBelowTheBarAndWithMoreThanTwoStops)
{
    const struct {
        const char* name;
        int stops;
        std::vector<int> ys;
        bool captureLost;
        bool removingAtEnd;
        bool removed;
    } cases[] = {
        {"just below the bar", 3, {54}, false, false, false},
        {"in the zone", 3, {55}, false, true, true},
        {"far below", 4, {20, 400}, false, true, true},
        {"back up before the release", 3, {60, 30}, false, false, false},
        {"back down again", 3, {60, 30, 70}, false, true, true},
        {"two stops stay", 2, {100}, false, false, false},
        {"capture lost in the zone", 3, {60}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // White is stored last, out of order, so that cutting the list to two or three stops
        // always leaves green in it.
        GradientData gradient = gradientOf({{0.0, kRed}, {0.5, kGreen}, {1.0, kBlue}, {0.9, kWhite}});
        gradient.stops.resize(size_t(c.stops));
        // With four stops, white at 0.9 still stands behind blue at 1, so the list is sorted
        // before the press. No stop is tracked yet, hence the ignored result.
        sortStopsTracking(gradient.stops, 0);
        const size_t before = gradient.stops.size();
        StopDrag drag = pressStop(gradient, 175, 350);
        ASSERT_EQ(gradient.stops[drag.index].color, kGreen);
        for (const int y : c.ys)
            dragStopTo(gradient, drag, 175, y, {350, 48});
        if (c.captureLost)
            abandonDrag(drag);
        // Read before releaseStop, which clears both flags of the drag.
        EXPECT_EQ(drag.removing, c.removingAtEnd);
        EXPECT_EQ(isStopHidden(drag, drag.index), c.removingAtEnd);
        // After a lost capture the release must report false and leave the list alone, although
        // the pointer was last in the zone.
        EXPECT_EQ(releaseStop(gradient, drag), c.removed);
        EXPECT_FALSE(drag.dragging);
        EXPECT_FALSE(drag.removing);
        EXPECT_EQ(gradient.stops.size(), c.removed ? before - 1 : before);
        // The count alone would not show that the dragged stop, and not another, was erased.
        const bool greenLeft = std::any_of(gradient.stops.begin(), gradient.stops.end(),
                                           [](const GradientStop& stop) { return stop.color == kGreen; });
        EXPECT_EQ(greenLeft, !c.removed);
    }
}

// x = 100 is 75 pixels from the nearest circle, so no drag starts. The motion then goes to y =
// 200, deep in the removal zone with three stops, and must neither move nor remove one.
TEST(GradientStopBar, MotionWithoutADragChangesNothing)
{
    GradientData gradient = gradientOf({{0.0, kRed}, {0.5, kGreen}, {1.0, kBlue}});
    StopDrag drag = pressStop(gradient, 100, 350);
    EXPECT_FALSE(drag.dragging);
    dragStopTo(gradient, drag, 10, 200, {350, 48});
    EXPECT_EQ(colours(gradient), "#FF0000 #00FF00 #0000FF ");
    EXPECT_EQ(gradient.stops[1].offset, 0.5);
    EXPECT_FALSE(releaseStop(gradient, drag));
    EXPECT_EQ(gradient.stops.size(), 3u);
}

// The markers of the end stops lie wholly inside the bar, outline and all, at both interface
// scales and for even and odd widths; each is centred on its stop and the strip spans the
// centres of the stops at 0 and 1.
TEST(GradientStopBar, EndMarkersLieWhollyInsideTheBar)
{
    // Width 9 at scale 1 is the tightest fit: the end markers cover 0 to 8 and 1 to 9, leaving a
    // strip one pixel wide from 4 to 5.
    const struct {
        double scale;
        StopBarSize size;
    } cases[] = {
        {1.0, {350, 52}}, {1.0, {351, 52}}, {1.0, {9, 52}}, {2.0, {700, 104}}, {2.0, {701, 104}}, {2.0, {17, 104}},
    };
    // The scale is global and is put back after the loop. The checks in between are EXPECTs, which
    // do not return early; a failing ASSERT would leave the changed scale to later tests.
    const double saved = gDisplayScale;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale << ", " << c.size.width << " x " << c.size.height);
        gDisplayScale = c.scale;
        const int half = ScreenScale(4);
        const BarBox strip = stopStripBox(c.size);
        EXPECT_EQ(strip.x, stopCentreX(0.0, c.size.width));
        EXPECT_EQ(strip.x + strip.width, stopCentreX(1.0, c.size.width));
        for (const double offset : {0.0, 0.5, 1.0}) {
            SCOPED_TRACE(offset);
            const BarBox marker = stopMarkerBox(offset, c.size);
            EXPECT_EQ(marker.width, 2 * half);
            // The marker's width is even, so half of it is exact and the centre can be compared
            // without rounding.
            EXPECT_EQ(marker.x + marker.width / 2, stopCentreX(offset, c.size.width));
            EXPECT_GE(marker.x, 0);
            EXPECT_LE(marker.x + marker.width, c.size.width);
            EXPECT_GT(marker.y, strip.y + strip.height) << "under the strip";
            EXPECT_EQ(marker.y + marker.height, c.size.height);
            EXPECT_GT(marker.height, half) << "room for the point and the body";
        }
        // Stricter than the bounds above: the outer markers touch the bar's edges exactly, with no
        // pixel to spare.
        EXPECT_EQ(stopMarkerBox(0.0, c.size).x, 0);
        EXPECT_EQ(stopMarkerBox(1.0, c.size).x + 2 * half, c.size.width);
    }
    gDisplayScale = saved;
}
