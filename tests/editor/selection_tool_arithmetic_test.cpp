// The selection tool's arithmetic without a window: where its handles lie and which one a
// point reaches at several zooms, the pointer shown for a position, the box a handle drag
// makes (one-decimal edges, Shift, Alt and the smallest extent), the rotation angle with its
// snap and folding, and the cursor messages.
#include <gtest/gtest.h>

#include "SelectionHandles.h"
#include "SelectionResizeBox.h"
#include "SelectionRotationAngle.h"
#include "SelectionToolMessages.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// The point `reach` straight right of `centre`.
floatPoint onReach(floatPoint centre, float reach)
{
    // Only x changes, so the distance back to the centre is exactly `reach` only where this
    // addition does not round. Tests that need a point on the radius therefore assert the distance
    // before they use it.
    return floatPoint{centre.x + reach, centre.y};
}

// One per cent short of the reach, 7.92 for a reach of 8. That margin is far wider than float
// rounding, so the point counts as inside at zoom 15 too, where the exact radius cannot be hit
// from most handles.
floatPoint justInside(floatPoint centre, float reach)
{
    return floatPoint{centre.x + reach * 0.99f, centre.y};
}

// A 40 by 40 box whose handles stand 20 apart: farther than any reach at these zooms.
const floatBox kBox{0, 0, 40, 40};

TEST(SelectionToolArithmetic, HandlePositions)
{
    // The positions run row by row from the top left, and the centre of the box is left out: three
    // on the top edge, two at mid height, three on the bottom edge. The array index plus one is
    // the handle's number.
    const auto handles = resizeHandlePositions(floatBox{10, 20, 30, 60});
    const floatPoint expected[8] = {{10, 20}, {20, 20}, {30, 20}, {10, 40}, {30, 40}, {10, 60}, {20, 60}, {30, 60}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        // Exact comparison is possible because the midpoints, (10 + 30) / 2 = 20 and (20 + 60) / 2
        // = 40, are whole numbers.
        EXPECT_EQ(handles[size_t(i)].x, expected[i].x);
        EXPECT_EQ(handles[size_t(i)].y, expected[i].y);
    }
    for (float zoom : {1.0f, 4.0f, 15.0f}) {
        SCOPED_TRACE(zoom);
        // Each rotation handle stands diagonally outside its corner by 16 / zoom on both axes: 16
        // at zoom 1, 4 at zoom 4 and about 1.07 at zoom 15. Multiplied by the zoom again, the
        // offset stays the same on the display.
        const float o = 16.0f / zoom;
        const auto rotation = rotationHandlePositions(floatBox{10, 20, 30, 60}, zoom);
        const floatPoint corners[4] = {{10 - o, 20 - o}, {30 + o, 20 - o}, {10 - o, 60 + o}, {30 + o, 60 + o}};
        for (int i = 0; i < 4; ++i) {
            // 16 / 15 has no exact float, so these sums are compared with a tolerance of a few
            // rounding steps. The order is top left, top right, bottom left, bottom right.
            EXPECT_FLOAT_EQ(rotation[size_t(i)].x, corners[i].x);
            EXPECT_FLOAT_EQ(rotation[size_t(i)].y, corners[i].y);
        }
    }
}

// At zooms 1 and 4 the reach is a whole number or a power-of-two fraction, so the point at that
// offset lies exactly on the radius from every handle; 8 / 15 added to a coordinate rounds
// unless the coordinate is 0, so at zoom 15 the radius itself is checked from the handles at 0
// (handle 1 and the rotation handle before it, whose offset equals the reach).
TEST(SelectionToolArithmetic, HandleReachIsStrictAtEveryZoom)
{
    for (float zoom : {1.0f, 4.0f, 15.0f}) {
        const bool everyRadiusExact = zoom != 15.0f;
        const auto handles = resizeHandlePositions(kBox);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " handle " << i + 1);
            const floatPoint h = handles[size_t(i)];
            const float reach = 8.0f / zoom;
            // The enum's values must follow the order of the position array, handle 1 at index 0
            // and so on, because the cast is compared with i + 1. Reordering either one alone
            // breaks this.
            EXPECT_EQ(int(resizeHandleAt(kBox, h, zoom)), i + 1);
            EXPECT_EQ(int(resizeHandleAt(kBox, justInside(h, reach), zoom)), i + 1);
            if (!everyRadiusExact && i != 0)
                continue;
            const floatPoint on = onReach(h, reach);
            // Stops the test if the sum was rounded. A point slightly beyond the radius would miss
            // the handle even with a comparison that is not strict, and the next check would prove
            // nothing.
            ASSERT_EQ(floatDistance(on, h), reach);
            // A distance equal to the reach is already a miss. No neighbour can answer instead: at
            // zoom 1 the point 8 to the right of handle 1 is still 12 away from handle 2.
            EXPECT_EQ(resizeHandleAt(kBox, on, zoom), ResizeHandle::none);
        }
        const auto rotation = rotationHandlePositions(kBox, zoom);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " rotation handle " << i);
            const floatPoint h = rotation[size_t(i)];
            // Twice the reach of a resize handle, and the same length as the handle's own offset
            // from the corner. For the first handle, -16 / 15 + 16 / 15 gives exactly 0, which is
            // why it can be tested on its radius at zoom 15.
            const float reach = 16.0f / zoom;
            EXPECT_TRUE(isOnRotationHandle(kBox, justInside(h, reach), zoom));
            if (!everyRadiusExact && i != 0)
                continue;
            const floatPoint on = onReach(h, reach);
            ASSERT_EQ(floatDistance(on, h), reach);
            EXPECT_FALSE(isOnRotationHandle(kBox, on, zoom));
        }
    }
}

TEST(SelectionToolArithmetic, PressAndPointerForAPosition)
{
    struct Case {
        const char* name;
        floatPoint point;
        float zoom;
        HandleHit::Kind press;
        int handle;  // as numbered 1 to 8, 0 for none
        const std::string& cursor;
    };
    // Both reaches shrink with the zoom. At zoom 4 the point (42, 42) is about 2.8 from the
    // corner, beyond the resize reach of 2, and equally far from the rotation handle at (44, 44),
    // within its reach of 4.
    const Case cases[] = {
        {"handle 1", {0, 0}, 1, HandleHit::Kind::resize, 1, SelectionCursor::sizeNwse},
        {"handle 2", {20, 0}, 1, HandleHit::Kind::resize, 2, SelectionCursor::sizeNs},
        {"handle 3", {40, 0}, 1, HandleHit::Kind::resize, 3, SelectionCursor::sizeNesw},
        {"handle 4", {0, 20}, 1, HandleHit::Kind::resize, 4, SelectionCursor::sizeWe},
        {"handle 5", {40, 20}, 1, HandleHit::Kind::resize, 5, SelectionCursor::sizeWe},
        {"handle 6", {0, 40}, 1, HandleHit::Kind::resize, 6, SelectionCursor::sizeNesw},
        {"handle 7", {20, 40}, 1, HandleHit::Kind::resize, 7, SelectionCursor::sizeNs},
        {"handle 8", {40, 40}, 1, HandleHit::Kind::resize, 8, SelectionCursor::sizeNwse},
        {"just outside a corner", {-10, -10}, 1, HandleHit::Kind::rotation, 0, SelectionCursor::rotation},
        {"outside the bottom-right corner at zoom 4",
         {42, 42},
         4,
         HandleHit::Kind::rotation,
         0,
         SelectionCursor::rotation},
        // Within reach of the corner handle and of its rotation handle: the pointer shows
        // rotation while a press resizes.
        {"corner within reach of both", {-5, -5}, 1, HandleHit::Kind::resize, 1, SelectionCursor::rotation},
        {"inside the box", {20, 20}, 1, HandleHit::Kind::none, 0, SelectionCursor::select},
        {"far outside", {100, 100}, 1, HandleHit::Kind::none, 0, SelectionCursor::select},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HandleHit hit = handleHitAt(kBox, c.point, c.zoom);
        EXPECT_EQ(hit.kind, c.press);
        // A rotation hit and a miss both carry handle 0, so only `kind` tells them apart.
        EXPECT_EQ(int(hit.handle), c.handle);
        EXPECT_EQ(selectionCursorKind(true, kBox, c.point, c.zoom), c.cursor);
    }
    // Without a selection there are no handles.
    EXPECT_EQ(selectionCursorKind(false, kBox, floatPoint{0, 0}, 1), SelectionCursor::select);
}

TEST(SelectionToolArithmetic, ResizeTargetBox)
{
    struct Case {
        const char* name;
        floatBox from;
        // In order: the handle, the x and y offsets of the drag, then Shift and Alt.
        ResizeDrag drag;
        floatBox to;
    };
    // With Shift on a corner, the side that grew by the larger factor sets both, and the opposite
    // corner stays put. A 10 by 5 box dragged by (4, 1) would become 14 by 6, factors 1.4 and 1.2,
    // so it becomes 14 by 7. A side of length zero has no factor, so lines and points follow the
    // drag freely.
    const Case cases[] = {
        {"moved edges land on one decimal",
         {0, 0, 10, 10},
         {ResizeHandle::bottomRight, 2.04f, 1.06f, false, false},
         {0, 0, 12, 11.1f}},
        {"Shift, wider drag", {0, 0, 10, 5}, {ResizeHandle::bottomRight, 4, 1, true, false}, {0, 0, 14, 7}},
        {"Shift, taller drag", {0, 0, 10, 5}, {ResizeHandle::bottomRight, 1, 4, true, false}, {0, 0, 18, 9}},
        {"Shift on handle 1", {0, 0, 10, 5}, {ResizeHandle::topLeft, -4, 1, true, false}, {-4, -2, 10, 5}},
        {"Shift on handle 3", {0, 0, 10, 5}, {ResizeHandle::topRight, 4, 1, true, false}, {0, -2, 14, 5}},
        {"Shift on handle 6", {0, 0, 10, 5}, {ResizeHandle::bottomLeft, 1, 4, true, false}, {-8, 0, 10, 9}},
        {"Shift on a middle handle changes nothing",
         {0, 0, 10, 5},
         {ResizeHandle::right, 4, 1, true, false},
         {0, 0, 14, 5}},
        {"Shift on the top middle handle", {0, 0, 10, 5}, {ResizeHandle::top, 4, 1, true, false}, {0, 1, 10, 5}},
        {"Alt widens both sides", {0, 0, 10, 5}, {ResizeHandle::right, 3, 0, false, true}, {-3, 0, 13, 5}},
        {"Alt on handle 1", {0, 0, 10, 10}, {ResizeHandle::topLeft, 1, 2, false, true}, {1, 2, 9, 8}},
        {"Alt on handle 7", {0, 0, 10, 10}, {ResizeHandle::bottom, 0, 2, false, true}, {0, -2, 10, 12}},
        {"onto the opposite edge: smallest width",
         {0, 0, 10, 5},
         {ResizeHandle::left, 10, 0, false, false},
         {10, 0, 10.00001f, 5}},
        {"onto the opposite edge: smallest height",
         {0, 0, 10, 5},
         {ResizeHandle::top, 0, 5, false, false},
         {0, 5, 10, 5.00001f}},
        {"across the opposite edge stays mirrored",
         {0, 0, 10, 5},
         {ResizeHandle::left, 15, 0, false, false},
         {15, 0, 10, 5}},
        {"vertical line, Shift on handle 5", {5, 0, 5, 10}, {ResizeHandle::right, 3, 1, true, false}, {5, 0, 8, 10}},
        {"vertical line, Shift on handle 8",
         {5, 0, 5, 10},
         {ResizeHandle::bottomRight, 3, 1, true, false},
         {5, 0, 8, 11}},
        {"horizontal line, Shift on handle 1",
         {0, 5, 10, 5},
         {ResizeHandle::topLeft, 1, 3, true, false},
         {1, 8, 10, 5}},
        {"a point, Shift on handle 3", {3, 3, 3, 3}, {ResizeHandle::topRight, 2, 1, true, false}, {3, 4, 5, 3}},
        {"a point, no drag", {3, 3, 3, 3}, {ResizeHandle::bottomRight, 0, 0, true, false}, {3, 3, 3.00001f, 3.00001f}},
        {"offset not a number",
         {0, 0, 10, 5},
         {ResizeHandle::bottomRight, std::numeric_limits<float>::quiet_NaN(), 1, true, false},
         {0, 0, 10, 5}},
        {"no handle", {0, 0, 10, 5}, {ResizeHandle::none, 1, 1, false, false}, {0, 0, 10, 5}},
        {"a number past the handles", {0, 0, 10, 5}, {ResizeHandle(9), 1, 1, false, false}, {0, 0, 10, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const floatBox to = resizeTargetBox(c.from, c.drag);
        // The tolerance is a few float steps, about 0.000004 near 10, so the smallest extent of
        // 0.00001 is still told apart from a box that collapsed to nothing.
        EXPECT_FLOAT_EQ(to.x1, c.to.x1);
        EXPECT_FLOAT_EQ(to.y1, c.to.y1);
        EXPECT_FLOAT_EQ(to.x2, c.to.x2);
        EXPECT_FLOAT_EQ(to.y2, c.to.y2);
        // An offset that is not a number must not reach any edge. The whole drag is dropped, its
        // valid y offset of 1 included, and the box comes back as it was.
        EXPECT_TRUE(std::isfinite(to.x1) && std::isfinite(to.y1) && std::isfinite(to.x2) && std::isfinite(to.y2));
        // Tested as unequal rather than ordered, because a handle dragged across the opposite edge
        // leaves x1 above x2, such as 15 and 10. Code that takes this box cannot rely on x1 being
        // the smaller.
        EXPECT_NE(to.x1, to.x2);
        EXPECT_NE(to.y1, to.y2);
    }
}

TEST(SelectionToolArithmetic, RotationSnapFoldAndMessage)
{
    // Angles go to the nearest multiple of 15, with halves moving away from zero on both sides:
    // 7.5 gives 15 and -7.5 gives -15. Snapping does not fold, so 352.5 becomes 360 and not 0.
    const std::pair<double, double> snaps[] = {
        {0, 0},     {7.4, 0},     {7.5, 15},      {-7.5, -15}, {22.5, 30},     {-22.5, -30}, {29, 30},
        {-29, -30}, {172.5, 180}, {-172.5, -180}, {180, 180},  {-187.4, -180}, {352.5, 360}, {-352.5, -360},
    };
    for (const auto& [angle, snapped] : snaps) {
        SCOPED_TRACE(angle);
        EXPECT_DOUBLE_EQ(snapRotationAngle(angle), snapped);
    }
    // Folding brings an angle into -180 to 180 by a full turn, as 190 - 360 = -170. Both ends are
    // kept as they are, so 180 and -180 stay distinct.
    const std::pair<double, double> folds[] = {
        {0, 0}, {180, 180}, {-180, -180}, {190, -170}, {-190, 170}, {270, -90}, {-270, 90}, {359, -1},
    };
    for (const auto& [angle, folded] : folds) {
        SCOPED_TRACE(angle);
        EXPECT_DOUBLE_EQ(foldRotationAngle(angle), folded);
    }
    // The message folds the angle and then shows it with the opposite sign: 270 folds to -90 and
    // reads 90.00. Zero must not pick up a minus sign when it is negated.
    const std::pair<double, const char*> messages[] = {
        {30, "-30.00 \u00b0"}, {-45, "45.00 \u00b0"},     {0, "0.00 \u00b0"},
        {270, "90.00 \u00b0"}, {12.345, "-12.35 \u00b0"},
    };
    for (const auto& [angle, text] : messages) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(rotationMessage(angle), text);
    }
}

TEST(SelectionToolArithmetic, RotationAngleAboutTheBoxCentre)
{
    const floatBox box{0, 0, 10, 10};  // centre (5, 5)
    struct Case {
        const char* name;
        floatPoint start, p;
        bool snap;
        double angle;
    };
    // The result is the direction of `p` less that of `start`, each counted clockwise from 0 to
    // 360, and it is not folded. From (5, 0), at 270, to (10, 5), at 0, it is therefore -270 and
    // not 90. A point that is not finite gives 0.
    const Case cases[] = {
        {"a quarter turn clockwise", {10, 5}, {5, 10}, false, 90},
        {"a quarter turn back", {5, 10}, {10, 5}, false, -90},
        {"across the zero direction", {5, 0}, {10, 5}, false, -270},
        {"snapped", {10, 5}, {9, 8}, true, 30},  // about 36.9 degrees
        {"not finite", {10, 5}, {std::numeric_limits<float>::infinity(), 5}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(rotationAngle(box, c.start, c.p, c.snap), c.angle, 1e-4);
    }
}

TEST(SelectionToolArithmetic, CursorMessages)
{
    // Only the x offset gets a plus sign; y shows a sign only when it is negative. Negative zero
    // must read like zero, without a minus.
    const std::tuple<float, float, const char*> moves[] = {
        {1.5f, -2, "(+1.50, -2.00)"},
        {-0.3f, 4, "(-0.30, 4.00)"},
        {0, 0, "(+0.00, 0.00)"},
        {-0.0f, -0.0f, "(+0.00, 0.00)"},
    };
    for (const auto& [dx, dy, text] : moves) {
        SCOPED_TRACE(text);
        EXPECT_EQ(moveOffsetMessage(dx, dy), text);
    }
    const floatBox to{1, 2, 12, 11.1f};
    // The message names only the edges the handle moves: a corner gives x and y, a middle handle
    // its one coordinate. Handle 3, for instance, reads x2 and y1, here 12.00 and 2.00.
    const std::pair<ResizeHandle, const char*> handles[] = {
        {ResizeHandle::topLeft, "1.00, 2.00"},   {ResizeHandle::top, "2.00"},
        {ResizeHandle::topRight, "12.00, 2.00"}, {ResizeHandle::left, "1.00"},
        {ResizeHandle::right, "12.00"},          {ResizeHandle::bottomLeft, "1.00, 11.10"},
        {ResizeHandle::bottom, "11.10"},         {ResizeHandle::bottomRight, "12.00, 11.10"},
    };
    for (const auto& [handle, text] : handles) {
        SCOPED_TRACE(int(handle));
        EXPECT_EQ(resizeHandleMessage(to, handle), text);
    }
}

}  // namespace
