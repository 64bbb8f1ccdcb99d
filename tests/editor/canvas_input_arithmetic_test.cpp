// What the canvas's keys and shape tools decide, without a window: Shift and Alt on a drawn
// box, the 45-degree line, the cursor message, and what each key does.
#include <gtest/gtest.h>

#include "ShapeToolGeometry.h"
#include "SvgCanvasCursorMessage.h"
#include "SvgCanvasKeys.h"
#include "MainCommandIds.h"

#include <wx/defs.h>

namespace {

// The tolerance is absolute and wide enough for expected values written to four decimals: 10 + 10
// × cos 45° is 17.07107, listed as 17.0711f.
void expectPoint(floatPoint actual, floatPoint expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Corners are compared to within a few units in the last place, in order, so a box with swapped
// corners fails although it covers the same area.
void expectBox(const floatBox& actual, const floatBox& expected)
{
    EXPECT_FLOAT_EQ(actual.x1, expected.x1);
    EXPECT_FLOAT_EQ(actual.y1, expected.y1);
    EXPECT_FLOAT_EQ(actual.x2, expected.x2);
    EXPECT_FLOAT_EQ(actual.y2, expected.y2);
}

TEST(ShapeDrag, ShiftSquaresAndAltCentresTheBox)
{
    // Shift takes the smaller of the two offsets as the side: from (10, 10) to (14, 11) they are 4
    // and 1, so the box is 1 by 1. Alt makes the start the centre: offsets of 3 and 2 give a box 6
    // wide and 4 high. With both, the smaller offset is half the side, so 2 gives (8, 8) to (12,
    // 12); the corner then goes to (12, 8) while the message stays at the pointer, (13, 8). With
    // Shift alone the message goes with the corner.
    const struct {
        const char* name;
        floatPoint start, pointer;
        bool shift, alt;
        floatBox box;
        floatPoint current, messageAt;
    } cases[] = {
        {"plain", {10, 10}, {14, 13}, false, false, {10, 10, 14, 13}, {14, 13}, {14, 13}},
        {"up and left", {10, 10}, {4, 6}, false, false, {4, 6, 10, 10}, {4, 6}, {4, 6}},
        {"its mirror", {4, 6}, {10, 10}, false, false, {4, 6, 10, 10}, {10, 10}, {10, 10}},
        {"alt about the centre", {10, 10}, {13, 8}, false, true, {7, 8, 13, 12}, {13, 8}, {13, 8}},
        {"alt and shift", {10, 10}, {13, 8}, true, true, {8, 8, 12, 12}, {12, 8}, {13, 8}},
        {"shift down right", {10, 10}, {14, 11}, true, false, {10, 10, 11, 11}, {11, 11}, {11, 11}},
        {"shift up left", {10, 10}, {6, 8}, true, false, {8, 8, 10, 10}, {8, 8}, {8, 8}},
        {"shift straight right", {10, 10}, {15, 10}, true, false, {10, 10, 10, 10}, {10, 10}, {10, 10}},
        {"alt and shift straight up", {10, 10}, {10, 4}, true, true, {10, 10, 10, 10}, {10, 10}, {10, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxDrag drag = constrainBoxDrag(c.start, c.pointer, c.shift, c.alt);
        expectBox(drag.box, c.box);
        expectPoint(drag.current, c.current);
        expectPoint(drag.messageAt, c.messageAt);
    }
    // A straight Shift drag leaves the corner on the start, so it never counts as moved.
    const BoxDrag straight = constrainBoxDrag({10, 10}, {15, 10}, true, false);
    EXPECT_TRUE(straight.current.x == 10 && straight.current.y == 10);
}

// The angle is rounded to a multiple of 45 degrees and the larger of the two offsets becomes the
// length. (10, 7) lies at about 35 degrees, so it turns to 45 with length 10, which adds 7.0711 to
// both coordinates. (10, 4) lies at 21.8 degrees, just under the 22.5 where rounding to 45 begins.
TEST(ShapeDrag, ShiftTurnsALineToTheNearestEighthOfATurn)
{
    const struct {
        const char* name;
        floatPoint pointer;
        bool shift;
        floatPoint end;
    } cases[] = {
        {"by (10, 4) rounds to 0 degrees", {20, 14}, true, {20, 10}},
        {"by (10, 7) rounds to 45 degrees", {20, 17}, true, {17.0711f, 17.0711f}},
        {"by (-10, -4) rounds to 180 degrees", {0, 6}, true, {0, 10}},
        {"by (2, -9) rounds to -90 degrees", {12, 1}, true, {10, 1}},
        {"without Shift", {20, 17}, false, {20, 17}},
        {"on the start", {10, 10}, true, {10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each line starts at (10, 10), and the offsets in the case names are counted from there.
        expectPoint(constrainLineEnd({10, 10}, c.pointer, c.shift), c.end);
    }
}

TEST(CursorMessage, StandsByThePointerAndIsSilentForNoSize)
{
    // Only a box with neither width nor height gives no text; the last row has no width and still
    // reads 0.00 x 3.00.
    const struct {
        floatBox box;
        const char* text;
    } cases[] = {
        {{0, 0, 12.5f, 3}, "12.50 x 3.00"},
        {{2, 2, 2.25f, 3}, "0.25 x 1.00"},
        {{5, 5, 5, 5}, ""},
        {{5, 5, 5, 8}, "0.00 x 3.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CursorMessage message = placeCursorMessage(boxSizeText(c.box), floatPoint{10, 10});
        EXPECT_EQ(message.text, c.text);
        expectPoint(message.position, floatPoint{10, 10});
    }
}

TEST(CanvasKeyDecision, ShortcutsNudgesAndKeysLeftToTheMenus)
{
    using Kind = KeyDownAction::Kind;
    // In these rows a claimed key is left to the menu when Ctrl or Alt is held, while plain G runs
    // the grid command although an item claims it. Ctrl-L picks the ellipse because no item claims
    // it. Arrows move a selection by 0.1, or by 1 with Shift or Alt, where Alt also asks for a
    // copy; up is negative y.
    const struct {
        const char* name;
        int keyCode, modifiers;
        bool menuClaims, hasSelection;
        Kind kind;
        int command;
        floatPoint step;
        bool duplicate;
    } cases[] = {
        {"V", 'V', wxMOD_NONE, false, false, Kind::command, kCmdToolSelect, {}, false},
        {"Shift-A", 'A', wxMOD_SHIFT, false, false, Kind::command, kCmdToolSelectDirect, {}, false},
        {"Alt-P", 'P', wxMOD_ALT, false, false, Kind::command, kCmdToolPen, {}, false},
        {"M", 'M', wxMOD_NONE, false, true, Kind::command, kCmdToolRectangle, {}, false},
        {"Ctrl-L, no menu item", 'L', wxMOD_CONTROL, false, false, Kind::command, kCmdToolEllipse, {}, false},
        {"K", 'K', wxMOD_NONE, false, false, Kind::command, kCmdToolLine, {}, false},
        {"G claimed by a plain-letter item", 'G', wxMOD_NONE, true, false, Kind::command, kCmdGrid, {}, false},
        {"keypad plus", WXK_NUMPAD_ADD, wxMOD_NONE, false, false, Kind::command, kCmdZoomIn, {}, false},
        {"keypad minus", WXK_NUMPAD_SUBTRACT, wxMOD_SHIFT, false, false, Kind::command, kCmdZoomOut, {}, false},
        {"Ctrl-V of Paste", 'V', wxMOD_CONTROL, true, true, Kind::passOn, 0, {}, false},
        {"Shift-Ctrl-G of Ungroup", 'G', wxMOD_CONTROL | wxMOD_SHIFT, true, true, Kind::passOn, 0, {}, false},
        {"Alt-E, a menu's mnemonic", 'E', wxMOD_ALT, true, false, Kind::passOn, 0, {}, false},
        {"unlisted letter", 'Q', wxMOD_NONE, false, true, Kind::passOn, 0, {}, false},
        {"the Alt key", WXK_ALT, wxMOD_ALT, false, true, Kind::ignore, 0, {}, false},
        {"arrow, nothing selected", WXK_LEFT, wxMOD_NONE, false, false, Kind::passOn, 0, {}, false},
        {"left", WXK_LEFT, wxMOD_NONE, false, true, Kind::nudge, 0, {-0.1f, 0}, false},
        {"Shift-up", WXK_UP, wxMOD_SHIFT, false, true, Kind::nudge, 0, {0, -1}, false},
        {"Alt-keypad right copies", WXK_NUMPAD_RIGHT, wxMOD_ALT, false, true, Kind::nudge, 0, {1, 0}, true},
        {"keypad down", WXK_NUMPAD_DOWN, wxMOD_NONE, false, true, Kind::nudge, 0, {0, 0.1f}, false},
        {"Ctrl-down unclaimed", WXK_DOWN, wxMOD_CONTROL, false, true, Kind::nudge, 0, {0, 0.1f}, false},
        {"Ctrl-up of Bring Up", WXK_UP, wxMOD_CONTROL, true, true, Kind::passOn, 0, {}, false},
        {"Home", WXK_HOME, wxMOD_NONE, false, true, Kind::passOn, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyDownAction action = decideKeyDown(c.keyCode, c.modifiers, c.menuClaims, c.hasSelection);
        EXPECT_EQ(action.kind, c.kind);
        // These are checked for each kind, so a key that is passed on must also leave the command
        // at 0, the step empty and the duplicate flag off.
        EXPECT_EQ(action.command, c.command);
        expectPoint(action.step, c.step);
        EXPECT_EQ(action.duplicate, c.duplicate);
    }
}

TEST(CursorMessage, PointsHaveTwoDecimals)
{
    EXPECT_EQ(pointText(floatPoint{12, 7.5f}), "12.00, 7.50");
    EXPECT_EQ(pointText(floatPoint{-3.25f, 0}), "-3.25, 0.00");
}

}  // namespace
