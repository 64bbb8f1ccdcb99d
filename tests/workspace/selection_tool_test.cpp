// The selection tool through real gestures of the toolkit's input simulator in the test frame:
// picking by outline, the marquee, moving, Alt-duplicating, resizing and rotating, each checked
// in the document text and the undo history, each leaving a picture in the build folder.
#include <gtest/gtest.h>

#include "Selection.h"
#include "SelectionTool.h"
#include "svgelement.h"
#include "workspace_frame.h"

#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two overlapping squares (back under front), two circles in a group below them, and two
// squares the user cannot see at the top right.
const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                          "<rect id='back' x='2' y='2' width='16' height='16' fill='#d02020'/>"
                          "<rect id='front' x='10' y='10' width='16' height='16' fill='#2040d0'/>"
                          "<g id='grp'><circle id='c1' cx='6' cy='29' r='2' fill='#20a040'/>"
                          "<circle id='c2' cx='14' cy='29' r='2' fill='#20a040'/></g>"
                          "<rect id='hidden' x='24' y='2' width='6' height='6' visibility='hidden'/>"
                          "<rect id='gone' x='24' y='2' width='6' height='6' display='none'/>"
                          "</svg>";

// One square with a stroke, for the handles.
const char* const kSquare = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                            "<rect id='sq' x='8' y='8' width='8' height='8' fill='#2040d0' stroke='#000000' "
                            "stroke-width='1'/></svg>";

// A vertical line: a selection box without width.
const char* const kLine = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                          "<line id='ln' x1='16' y1='4' x2='16' y2='28' stroke='#000000' stroke-width='2'/></svg>";

// Every check goes through the canvas's document, the global selection or the frame's undo
// manager, so a test sees only the outcome of a gesture. Points are given in document units and
// turned into client pixels for each gesture.
class SelectionToolTest : public WorkspaceFrameTest {
protected:
    // Each call loads the document again and installs a fresh tool, so tests that loop over cases
    // can call it once per case and start from the original geometry.
    void open(const char* svg)
    {
        // A fatal assertion returns from this helper only: the test records the failure, but its
        // own next line still runs.
        ASSERT_TRUE(frame->openSvg(svg));
        canvas().setTool(std::make_unique<SelectionTool>(&canvas()));
        pumpFor(50);
    }
    SvgCanvas& canvas() { return frame->canvas(); }
    std::string text() { return std::string(canvas().getSVG(nullptr, false).utf8_str()); }

    // The ids of the selected elements in selection order, blank-separated.
    std::string selectedIds()
    {
        std::string ids;
        // The blank goes in front of every id but the first, so two elements give "front back"
        // with nothing trailing, and an empty selection gives "".
        for (const wxlunasvg::Element& element : *getSelectedElements())
            ids += (ids.empty() ? "" : " ") + element.getAttribute("id");
        return ids;
    }
    // Returns the first match in the document's element order, or a null element when no id fits.
    // The search is repeated on each call, so a check made after an undo or a conversion to a path
    // reads the element that is in the document then.
    wxlunasvg::Element byId(const std::string& id)
    {
        for (const wxlunasvg::Element& element : canvas().document().getElements())
            if (element.getAttribute("id") == id)
                return element;
        return {};
    }
    std::string attribute(const std::string& id, const char* name) { return byId(id).getAttribute(name); }
    bool isPath(const std::string& id)
    {
        const wxlunasvg::Element element = byId(id);
        // The null test must come first, because the type is read through the pointer from
        // element(); an unknown id gives false.
        return !element.isNull() && element.element()->id() == wxlunasvg::ElementID::Path;
    }
    // Undoes every step, counting them; whether the history ends empty is checked on the way.
    int undoAll()
    {
        int steps = 0;
        // The cap of 10 ends the loop even if the history never runs empty, so a fault shows up as
        // a wrong count and not as a hang. A result below 10 means that canUndo() had turned
        // false.
        while (frame->undoManager().canUndo() && steps < 10) {
            frame->undoManager().undo();
            ++steps;
        }
        return steps;
    }
    void picture(const std::string& name)
    {
        // The canvas is repainted before its pixels are read, so the picture shows the state after
        // the last gesture.
        canvas().Refresh();
        canvas().Update();
        pumpFor(50);
        std::string file = "selection-tool-" + name;
        // Case names contain blanks: "resize-corner with Shift" becomes
        // "selection-tool-resize-corner-with-Shift".
        std::replace(file.begin(), file.end(), ' ', '-');
        EXPECT_TRUE(writeTestPicture(readClientPixels(&canvas()), file));
    }
    // A click, with Shift held when `modifiers` is wxMOD_SHIFT.
    bool click(floatPoint point, int modifiers = wxMOD_NONE)
    {
        if (modifiers == wxMOD_NONE)
            return clickAtDocumentPoint(canvas(), point);
        // Shift held around a click without motion.
        modal_run_detail::movePointer(canvas().ClientToScreen(clientPixelOf(canvas(), point)), 30);
        // Any modifier other than wxMOD_NONE ends up here and is played as Shift.
        bool ok = holdKeys({WXK_SHIFT}, 20);
        // The call stands left of && here and in the next line so that it runs even after an
        // earlier failure; otherwise Shift could stay held down and change the gestures that
        // follow.
        ok = clickHere(30) && ok;
        return releaseKeys({WXK_SHIFT}, 50) && ok;
    }
};

// A drag held open so that what the canvas shows meanwhile can be read.
class HeldDrag {
public:
    // The pointer goes to the start first, then the keys go down, then the button, so the press
    // already carries the modifiers. Only Shift and Alt are translated. Button and keys stay down
    // until release() is called, and the canvas is held by reference, so it has to outlive the
    // drag.
    HeldDrag(SvgCanvas& canvas, floatPoint from, int modifiers = wxMOD_NONE) : m_canvas(canvas)
    {
        if (modifiers & wxMOD_SHIFT)
            m_keys.push_back(WXK_SHIFT);
        if (modifiers & wxMOD_ALT)
            m_keys.push_back(WXK_ALT);
        modal_run_detail::movePointer(screenOf(from), 30);
        m_ok = holdKeys(m_keys, 0);
        m_ok = pressHere(30) && m_ok;
    }
    bool moveTo(floatPoint to)
    {
        modal_run_detail::movePointer(screenOf(to), 40);
        // Reports whether the keys and the press succeeded; the move itself adds nothing to the
        // result.
        return m_ok;
    }
    // The button comes up before the keys, so a modifier still counts at the moment of release.
    // Both calls run whatever failed before, so that no key or button is left down.
    bool release()
    {
        m_ok = releaseHere(30) && m_ok;
        m_ok = releaseKeys(m_keys, 50) && m_ok;
        return m_ok;
    }

private:
    wxPoint screenOf(floatPoint point) { return m_canvas.ClientToScreen(clientPixelOf(m_canvas, point)); }
    SvgCanvas& m_canvas;
    std::vector<int> m_keys;
    bool m_ok = true;
};

TEST_F(SelectionToolTest, PicksByOutlineTopmostFirstAndSkipsWhatCannotBeSeen)
{
    open(kIcon);
    struct Case {
        const char* name;
        floatPoint point;
        const char* selected;
    };
    // back spans 2 to 18 and front 10 to 26 on both axes. So (18,10) lies on back's right edge and
    // front's top edge, while (18,14) is on back's edge but under front's fill. At (18,20) the
    // nearest outline point is back's corner, 2 units away. The top of c1 is at 29 - 2 = 27.
    const Case cases[] = {
        {"both outlines cross here: the one drawn on top", {18, 10}, "front"},
        {"only the covered square's outline is near", {18, 14}, "back"},
        {"inside a fill, far from every outline", {18, 20}, ""},
        {"on the outline of hidden squares", {24, 5}, ""},
        {"a shape in a group, never the group", {6, 27}, "c1"},
    };
    // The clicks share one document, and the cases expecting "" follow ones that selected
    // something, so they also check that a click on nothing clears the selection.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(click(c.point));
        EXPECT_EQ(selectedIds(), c.selected);
    }
    // The loop ends with c1 selected; back is picked again for the picture.
    ASSERT_TRUE(click(floatPoint{18, 14}));
    picture("picked-covered");
    // Picking changes the selection only and records no step.
    EXPECT_FALSE(frame->undoManager().canUndo());
}

TEST_F(SelectionToolTest, MarqueeSelectsChildrenAndShiftToggles)
{
    open(kIcon);
    const std::string before = text();
    // The circles span y 27 to 31, so a marquee from 27.5 to 31.5 cuts their tops off: touching is
    // enough, enclosing is not needed. The press at (2,27.5) is clear of all outlines, which makes
    // the drag a marquee and not a move.
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), floatPoint{2, 27.5f}, floatPoint{20, 31.5f}));
    EXPECT_EQ(selectedIds(), "c2 c1");  // in the order of the list's rows, topmost first
    picture("marquee-children");

    // Shift at the press keeps the selection; at the release the marquee toggles what it
    // touches: back leaves, c1 joins.
    ASSERT_TRUE(click(floatPoint{18, 5}));
    ASSERT_EQ(selectedIds(), "back");
    // The marquee covers x 1 to 8 and y 15 to 30.5. It meets the lower left of back and c1, but
    // stays left of front, which starts at x 10, and of c2, which starts at x 12.
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), floatPoint{1, 15}, floatPoint{8, 30.5f}, wxMOD_SHIFT));
    EXPECT_EQ(selectedIds(), "c1");
    picture("marquee-shift-toggle");

    // Hidden squares are out of a marquee's reach.
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), floatPoint{22, 1}, floatPoint{31, 8.5f}));
    EXPECT_EQ(selectedIds(), "");
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(frame->undoManager().canUndo());
}

TEST_F(SelectionToolTest, MoveIsOneStepWithItsOffsetBesideThePointer)
{
    open(kIcon);
    ASSERT_TRUE(click(floatPoint{18, 5}));
    HeldDrag drag(canvas(), floatPoint{18, 5});
    // Two moves within one press must still give one undo step. The offset counts from the press,
    // not from the previous move: 19.5 - 18 = 1.5 and 3 - 5 = -2, which takes back from (2,2) to
    // (3.5,0).
    ASSERT_TRUE(drag.moveTo(floatPoint{18.7f, 4}));
    ASSERT_TRUE(drag.moveTo(floatPoint{19.5f, 3}));
    EXPECT_EQ(canvas().cursorMessage(), "(+1.50, -2.00)");
    picture("move-under-way");
    ASSERT_TRUE(drag.release());
    EXPECT_EQ(canvas().cursorMessage(), "");
    EXPECT_EQ(attribute("back", "x"), "3.5");
    EXPECT_EQ(attribute("back", "y"), "0");
    EXPECT_EQ(attribute("front", "x"), "10");
    picture("moved");
    EXPECT_EQ(undoAll(), 1);
    EXPECT_EQ(attribute("back", "x"), "2");
    EXPECT_EQ(attribute("back", "y"), "2");
}

TEST_F(SelectionToolTest, AltMoveLeavesTheOriginalsAndMovesTheirCopies)
{
    open(kIcon);
    const std::string before = text();
    ASSERT_TRUE(click(floatPoint{18, 5}));
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), floatPoint{18, 5}, floatPoint{19.5f, 3}, wxMOD_ALT));
    // Must hold before front() is called on the next line, as an empty selection has no first
    // element.
    ASSERT_EQ(countSelectedElements(), 1);
    const wxlunasvg::Element copy = getSelectedElements()->front();
    EXPECT_NE(copy.getAttribute("id"), "back");
    EXPECT_EQ(copy.getAttribute("x"), "3.5");
    EXPECT_EQ(copy.getAttribute("y"), "0");
    EXPECT_EQ(attribute("back", "x"), "2");
    EXPECT_EQ(attribute("back", "y"), "2");
    picture("alt-move");
    // An Alt drag takes two undo steps where a plain move takes one, and undoing both restores the
    // text exactly.
    EXPECT_EQ(undoAll(), 2);
    EXPECT_EQ(text(), before);
}

TEST_F(SelectionToolTest, ShiftClickRemovalThenDragMovesWhatStaysSelected)
{
    open(kIcon);
    ASSERT_TRUE(click(floatPoint{18, 5}));
    ASSERT_TRUE(click(floatPoint{26, 20}, wxMOD_SHIFT));
    // front comes first although it was clicked last: the order is topmost first, not the order of
    // the clicks.
    ASSERT_EQ(selectedIds(), "front back");
    // Shift on the selected front takes it out; the drag in the same gesture moves back.
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), floatPoint{26, 23}, floatPoint{27, 24}, wxMOD_SHIFT));
    EXPECT_EQ(selectedIds(), "back");
    EXPECT_EQ(attribute("back", "x"), "3");
    EXPECT_EQ(attribute("back", "y"), "3");
    EXPECT_EQ(attribute("front", "x"), "10");
    picture("shift-removal-drag");
    // Only the move is a step; the two selection changes leave no trace in the history.
    EXPECT_EQ(undoAll(), 1);
    EXPECT_EQ(attribute("back", "x"), "2");
}

TEST_F(SelectionToolTest, ResizeThroughTheHandles)
{
    struct Case {
        const char* name;
        floatPoint from, to;
        int modifiers;
        const char* x;
        const char* y;
        const char* width;
        const char* height;
    };
    // The square spans 8 to 16. "corner" keeps (8,8) fixed: 8 + 4 = 12 wide, 8 + 2 = 10 high.
    // "edge" lifts the top by 3, so y is 5 and the height 11. With Shift the larger factor, 12 / 8
    // = 1.5, applies to both sides, not the 9 / 8 of the height. With Alt the 2 units added on the
    // right are mirrored on the left: x is 6, the width 12, and the centre stays at 12.
    const Case cases[] = {
        {"corner", {16, 16}, {20, 18}, wxMOD_NONE, "8", "8", "12", "10"},
        {"edge", {12, 8}, {12, 5}, wxMOD_NONE, "8", "5", "8", "11"},
        {"corner with Shift", {16, 16}, {20, 17}, wxMOD_SHIFT, "8", "8", "12", "12"},
        {"edge with Alt", {16, 12}, {18, 12}, wxMOD_ALT, "6", "8", "12", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(kSquare);
        ASSERT_TRUE(click(floatPoint{8, 12}));
        ASSERT_EQ(selectedIds(), "sq");
        ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), c.from, c.to, c.modifiers));
        EXPECT_EQ(attribute("sq", "x"), c.x);
        EXPECT_EQ(attribute("sq", "y"), c.y);
        EXPECT_EQ(attribute("sq", "width"), c.width);
        EXPECT_EQ(attribute("sq", "height"), c.height);
        // Without Ctrl the stroke keeps its width however the square is scaled.
        EXPECT_EQ(attribute("sq", "stroke-width"), "1");
        picture(std::string("resize-") + c.name);
        EXPECT_EQ(undoAll(), 1);
        EXPECT_EQ(attribute("sq", "width"), "8");
    }
}

TEST_F(SelectionToolTest, AFinishedDragLeavesNoReadOutOnTheCanvas)
{
    struct Case {
        const char* name;
        floatPoint from, to;
    };
    const Case cases[] = {
        {"resize", {16, 16}, {21.7f, 19.6f}},
        {"move", {12, 12}, {15, 14}},
        {"rotate", {17, 17}, {20, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(kSquare);
        ASSERT_TRUE(click(floatPoint{12, 12}));
        ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), c.from, c.to));
        // The pointer is parked away from the square and the end of the drag, with a longer wait
        // than elsewhere, so that pending paints are done before the pixels are read.
        modal_run_detail::movePointer(canvas().ClientToScreen(clientPixelOf(canvas(), floatPoint{2, 28})), 200);
        EXPECT_TRUE(canvas().cursorMessage().empty());
        // What the screen shows now is what a fresh paint shows: no read-out left behind.
        const wxImage shown = readClientPixels(&canvas());
        // The forced repaint has to come after the first read, since it would wipe out the very
        // leftovers the comparison looks for.
        canvas().Refresh();
        canvas().Update();
        pumpFor(100);
        const wxImage fresh = readClientPixels(&canvas());
        // Sizes are compared first because std::equal below takes its length from the first image
        // alone and would read past the end of a smaller second one.
        ASSERT_EQ(shown.GetSize(), fresh.GetSize());
        // wxImage keeps three bytes per pixel, red, green and blue, hence the factor 3.
        EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + size_t(shown.GetWidth()) * shown.GetHeight() * 3,
                               fresh.GetData()));
        picture(std::string("after-") + c.name);
        undoAll();
    }
}

TEST_F(SelectionToolTest, ResizeWithCtrlScalesStrokeWidths)
{
    open(kSquare);
    ASSERT_TRUE(click(floatPoint{8, 12}));
    // The corner goes from 16 to 24, so the side doubles from 8 to 16 and the stroke from 1 to 2.
    // Attributes are compared as text: the scaled width is written with two decimals, while undo
    // brings back the original "1".
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), floatPoint{16, 16}, floatPoint{24, 24}, wxMOD_CONTROL));
    EXPECT_EQ(attribute("sq", "width"), "16");
    EXPECT_EQ(attribute("sq", "stroke-width"), "2.00");
    picture("resize-ctrl");
    EXPECT_EQ(undoAll(), 1);
    EXPECT_EQ(attribute("sq", "stroke-width"), "1");
}

TEST_F(SelectionToolTest, AVerticalLineResizedThroughItsMiddleHandleStaysFinite)
{
    for (int modifiers : {int(wxMOD_NONE), int(wxMOD_SHIFT)}) {
        SCOPED_TRACE(modifiers);
        open(kLine);
        ASSERT_TRUE(click(floatPoint{16, 10}));
        ASSERT_EQ(selectedIds(), "ln");
        // Without width the middle left and right handles coincide; the left one takes the press.
        ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), floatPoint{16, 16}, floatPoint{19, 17}, modifiers));
        // The whole document is searched, so a bad number in any attribute is caught, not only in
        // those compared below.
        const std::string saved = text();
        EXPECT_EQ(saved.find("nan"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("inf"), std::string::npos) << saved;
        EXPECT_EQ(attribute("ln", "x1"), "19");
        EXPECT_EQ(attribute("ln", "y1"), "4");
        EXPECT_EQ(attribute("ln", "y2"), "28");
        picture(modifiers ? "line-resized-shift" : "line-resized");
        EXPECT_EQ(undoAll(), 1);
        EXPECT_EQ(attribute("ln", "x1"), "16");
    }
}

TEST_F(SelectionToolTest, RotatingARectangleTurnsItIntoAPathFirst)
{
    open(kSquare);
    ASSERT_TRUE(click(floatPoint{8, 12}));
    // Just outside the top-left corner, on the rotation handle; a quarter turn about (12, 12),
    // snapped by Shift.
    const float out = 0.7f * 15.0f / canvas().zoom();
    HeldDrag drag(canvas(), floatPoint{8 - out, 8 - out}, wxMOD_SHIFT);
    // The pointer passes straight above the centre and ends at the mirror image of its start, a
    // quarter turn clockwise on screen, which the read-out gives as -90.
    ASSERT_TRUE(drag.moveTo(floatPoint{12, 6}));
    ASSERT_TRUE(drag.moveTo(floatPoint{16 + out, 8 - out}));
    // The selection frame is hidden while the rotation is under way and returns with the release.
    EXPECT_FALSE(canvas().isSelectionFrameShown());
    EXPECT_EQ(canvas().cursorMessage(), wxString::FromUTF8("-90.00 \u00b0"));
    ASSERT_TRUE(drag.release());
    EXPECT_TRUE(canvas().isSelectionFrameShown());
    EXPECT_EQ(text().find("<rect"), std::string::npos);
    EXPECT_TRUE(isPath("sq"));
    picture("rotated");
    // The conversion and the rotation are separate steps: the first undo takes back the rotation
    // and leaves a path, the second brings the rectangle back.
    frame->undoManager().undo();
    EXPECT_TRUE(isPath("sq"));
    EXPECT_EQ(text().find("<rect"), std::string::npos);
    frame->undoManager().undo();
    EXPECT_NE(text().find("<rect"), std::string::npos);
    EXPECT_EQ(attribute("sq", "x"), "8");
    EXPECT_FALSE(frame->undoManager().canUndo());
}

TEST_F(SelectionToolTest, TheStatusBarFollowsTheEndOfEveryDrag)
{
    open(kSquare);
    int calls = 0;
    // The callback counts in a local variable of this test, so it is taken off again at the end,
    // before the variable goes out of scope.
    canvas().setStatusCallback([&calls] { ++calls; });
    // The cases depend on their order: the click selects the square that the second one moves.
    // After that move by (3,2) the square starts at (11,10), well clear of the marquee from (1,1)
    // to (4,4).
    const struct {
        const char* name;
        std::function<bool()> gesture;
        int calls;
    } cases[] = {
        {"a click that only selects",
         [&] {
             return click(floatPoint{10, 8});
         },
         0},
        {"a move",
         [&] {
             return dragBetweenDocumentPoints(canvas(), floatPoint{10, 8}, floatPoint{13, 10});
         },
         1},
        {"a marquee",
         [&] {
             return dragBetweenDocumentPoints(canvas(), floatPoint{1, 1}, floatPoint{4, 4});
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so the expected number covers one gesture and not the sum so far.
        calls = 0;
        ASSERT_TRUE(c.gesture());
        EXPECT_EQ(calls, c.calls);
    }
    canvas().setStatusCallback(nullptr);
}

TEST_F(SelectionToolTest, PointerTellsWhatAPressWouldDo)
{
    open(kSquare);
    const auto hover = [&](floatPoint point) {
        modal_run_detail::movePointer(canvas().ClientToScreen(clientPixelOf(canvas(), point)), 40);
        return canvas().toolCursorKind();
    };
    // The same point gives "size-nwse" once the square is selected: the handles count only for a
    // selection.
    EXPECT_EQ(hover(floatPoint{16, 16}), "selection");  // nothing selected yet
    ASSERT_TRUE(click(floatPoint{8, 12}));
    const float out = 0.7f * 15.0f / canvas().zoom();
    EXPECT_EQ(hover(floatPoint{16, 16}), "size-nwse");
    EXPECT_EQ(hover(floatPoint{12, 8}), "size-ns");
    EXPECT_EQ(hover(floatPoint{8, 12}), "size-we");
    EXPECT_EQ(hover(floatPoint{16 + out, 16 + out}), "rotation");
    // The centre is 4 units from each edge handle and farther from the corners, so the plain
    // pointer returns although the square is selected.
    EXPECT_EQ(hover(floatPoint{12, 12}), "selection");
}

}  // namespace
