// The Path menu on the real main window: the four operations on two overlapping squares (areas,
// the element that keeps the result, the path-edition tool on the result's anchors), the steps
// each command leaves, every key, the refusals, a failing chain that stops at its first report
// and takes back what it did, the Simplify and Offset dialogs cancelled, and the pen's path
// finished before Outline Stroke.
#include "main_window_support.h"
#include "window_on_screen.h"

#include "list_selection.h"

#include "CommandsBoolean.h"
#include "CommandsMakeCompoundPath.h"
#include "CommandsOutlineStroke.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "PathEditor.h"
#include "PenTool.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "dialogs/runner_steps.h"
#include "path_area.h"
#include "window_picture.h"

#include "svgelement.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <cmath>

class MainWindowPathTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        gSimplifyRemembered = SimplifyRemembered();
        gOffsetRemembered = OffsetRemembered();
        start(fixturePath("path-menu.svg"));
        original = documentText();
    }
    // The item as the menu posts it, and the queued commands it leaves behind run.
    void choose(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame->GetMenuBar()->GetMenu(0));
        frame->ProcessWindowEvent(event);
        settle(150);
    }
    void focusCanvasBelowTheIcon()
    {
        // Below the icon, where nothing is drawn.
        const wxSize size = MainWindowProbe::canvas(*frame).GetClientSize();
        pressAt(&MainWindowProbe::canvas(*frame), wxPoint(5, size.y - 5));
        release();
    }
    bool itemEnabled(int id) const
    {
        frame->GetMenuBar()->UpdateMenus();
        return frame->GetMenuBar()->FindItem(id)->IsEnabled();
    }
    void undoEverything()
    {
        while (MainWindowProbe::history(*frame).canUndo())
            frame->processMenuCommand(kCmdUndo);
    }
    template <class T>
    bool lastStepIs() const
    {
        return dynamic_cast<const T*>(MainWindowProbe::history(*frame).lastStep()) != nullptr;
    }

    std::string original;
};

// Squares A (0, 0, side 10) and B (5, 5, side 10): each operation from its menu item is one
// step, its result lies in the element named for it, and the path-edition tool follows, on the
// result's own anchors. Undo gives the text back.
TEST_F(MainWindowPathTest, TheFourOperationsOnTwoSquares)
{
    const struct {
        int id;
        const char* keeps;  // union, intersection, exclusion: the topmost; difference: the lowest
        const char* goes;
        double area;
    } cases[] = {
        {kCmdUnion, "b", "a", 175.0},
        {kCmdIntersection, "b", "a", 25.0},
        {kCmdExclusion, "b", "a", 150.0},
        {kCmdDifference, "a", "b", 75.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keeps + std::to_string(c.id));
        frame->processMenuCommand(kCmdToolSelect);
        select({"a", "b"});
        choose(c.id);
        EXPECT_EQ(depth(), 1u);
        ASSERT_FALSE(element(c.keeps).isNull());
        EXPECT_TRUE(element(c.goes).isNull());
        EXPECT_NEAR(pathDataArea(element(c.keeps).getAttribute("d")), c.area, 0.5);
        EXPECT_EQ(frame->currentToolId(), kCmdToolSelectDirect);
        ASSERT_GE(getSelectedPaths()->size(), 1u);
        if (c.id == kCmdUnion) {
            EXPECT_EQ(getSelectedPaths()->size(), 1u);
            std::vector<floatPoint> anchors;
            for (const EditableSVGPath& path : *getSelectedPaths())
                for (const PathNode& node : path.nodes)
                    if (node.isAnchor())
                        anchors.push_back(node.point);
            EXPECT_GE(anchors.size(), 6u);
            for (const floatPoint& p : anchors) {
                const bool hidden = (std::fabs(p.x - 5) < 0.01f && std::fabs(p.y - 5) < 0.01f) ||
                                    (std::fabs(p.x - 10) < 0.01f && std::fabs(p.y - 10) < 0.01f);
                EXPECT_FALSE(hidden) << "an anchor of a square before the union: " << p.x << ", " << p.y;
            }
            grabFromDisplay(frame, "main_window_path_union");
        }
        undoEverything();
        EXPECT_EQ(documentText(), original);
        frame->processMenuCommand(kCmdSelectAll);
        EXPECT_EQ(size_t(countSelectedElements()), frame->getDocument()->getElements().size() - 1);
    }
}

// What each command leaves in the history, from the menu and from its key.
TEST_F(MainWindowPathTest, StepsOfEachCommand)
{
    // A rectangle and an ellipse: the menu's Union converts and unites; Ctrl+U outlines too.
    const size_t elements = frame->getDocument()->getElements().size();
    select({"box", "oval"});
    choose(kCmdUnion);
    EXPECT_EQ(depth(), 2u);
    EXPECT_TRUE(lastStepIs<PathUnionCommand>());
    EXPECT_EQ(frame->currentToolId(), kCmdToolSelectDirect);
    undoEverything();
    focusCanvasBelowTheIcon();
    select({"box", "oval"});
    pressKey('U', wxMOD_CONTROL);
    EXPECT_EQ(depth(), 3u);
    EXPECT_TRUE(lastStepIs<PathUnionCommand>());
    undoEverything();
    EXPECT_EQ(documentText(), original);
    EXPECT_EQ(frame->getDocument()->getElements().size(), elements);

    // Outline Stroke on a compound path: outlined whole, without a release that would fill its
    // holes.
    select({"ring"});
    choose(kCmdOutlineStroke);
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(lastStepIs<OutlineStrokeCommand>());
    undoEverything();

    // Make Compound Path with a rectangle: convert, then make.
    select({"box", "a"});
    choose(kCmdMakeCompoundPath);
    EXPECT_EQ(depth(), 2u);
    EXPECT_TRUE(lastStepIs<MakeCompoundPathCommand>());
    undoEverything();
    EXPECT_EQ(documentText(), original);

    // Release: disabled for a one-piece path, and nothing when posted even so.
    select({"a"});
    EXPECT_FALSE(itemEnabled(kCmdReleaseCompoundPath));
    choose(kCmdReleaseCompoundPath);
    select({"ring"});
    EXPECT_TRUE(itemEnabled(kCmdReleaseCompoundPath));

    // Simplify: disabled for a lone rectangle; next to a path the rectangle goes through as it is.
    select({"box"});
    EXPECT_FALSE(itemEnabled(kCmdSimplifyPath));
    choose(kCmdSimplifyPath);
    EXPECT_EQ(depth(), 0u);
    select({"box", "ring"});
    EXPECT_TRUE(itemEnabled(kCmdSimplifyPath));
    const std::string ringBefore = element("ring").getAttribute("d");
    callModalDriven([&] { return frame->processMenuCommand(kCmdSimplifyPath); },
                    [](wxDialog& dialog) { finishDialog(dialog, Finish::returnKey); });
    settle(100);
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(element("box").getAttribute("width"), "10");
    EXPECT_EQ(element("box").getAttribute("x"), "18");
    EXPECT_NE(element("ring").getAttribute("d"), ringBefore);
    undoEverything();
    EXPECT_EQ(documentText(), original);
}

// Every key of the Path menu, pressed once as a real key with the canvas holding the keyboard,
// reaches its command once.
TEST_F(MainWindowPathTest, EveryPathKeyReachesItsCommandOnce)
{
    const struct {
        const char* name;
        int code, modifiers, id;
        std::initializer_list<const char*> selection;
    } keys[] = {
        {"Ctrl+B", 'B', wxMOD_CONTROL, kCmdConvertToPath, {"box"}},
        {"Ctrl+Q", 'Q', wxMOD_CONTROL, kCmdMakeCompoundPath, {"a", "b"}},
        {"Shift+Ctrl+Q", 'Q', wxMOD_CONTROL | wxMOD_SHIFT, kCmdReleaseCompoundPath, {"ring"}},
        {"Ctrl+J", 'J', wxMOD_CONTROL, kCmdOutlineStroke, {"ring"}},
        {"Ctrl+U", 'U', wxMOD_CONTROL, kCmdUnion, {"a", "b"}},
        {"Ctrl+I", 'I', wxMOD_CONTROL, kCmdDifference, {"a", "b"}},
        {"Shift+Ctrl+U", 'U', wxMOD_CONTROL | wxMOD_SHIFT, kCmdIntersection, {"a", "b"}},
        {"Shift+Ctrl+I", 'I', wxMOD_CONTROL | wxMOD_SHIFT, kCmdExclusion, {"a", "b"}},
    };
    focusCanvasBelowTheIcon();
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        frame->processMenuCommand(kCmdToolSelect);
        focusCanvasBelowTheIcon();
        select(key.selection);
        commands.clear();
        pressKey(key.code, key.modifiers);
        settle(100);
        EXPECT_EQ(std::count(commands.begin(), commands.end(), key.id), 1);
        EXPECT_GE(depth(), 1u);
        undoEverything();
        EXPECT_EQ(documentText(), original);
    }
    // Ctrl+K opens the Offset dialog; Return runs it.
    focusCanvasBelowTheIcon();
    select({"a"});
    commands.clear();
    driveDialogOpenedByKey(*frame, 'K', wxMOD_CONTROL,
                           [](wxDialog& dialog) { finishDialog(dialog, Finish::returnKey); });
    settle(100);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), int(kCmdOffsetPath)), 1);
    EXPECT_EQ(depth(), 1u);
    EXPECT_NEAR(pathDataArea(element("a").getAttribute("d")), 144.0, 0.5) << "offset by 1 on each side";
}

// Elements from different groups: each operation and Make Compound Path show their warning and
// change nothing; with a group also selected, or any item posted while its rule does not hold,
// nothing happens and nothing is shown; Cancel in Simplify or Offset changes nothing.
TEST_F(MainWindowPathTest, RefusalsChangeNothing)
{
    const struct {
        int id;
        const char* caption;
        const char* message;
    } refusals[] = {
        {kCmdUnion, "Union Paths", "Can't make union of path elements that are from different groups."},
        {kCmdDifference, "Substract Paths", "Can't substract path elements that are from different groups."},
        {kCmdIntersection, "Intersect Paths", "Can't intersect path elements that are from different groups."},
        {kCmdExclusion, "Exclude Paths", "Can't exclude path elements that are from different groups."},
        {kCmdMakeCompoundPath, "Compound Path", "Can't make compound path of elements that are from different groups."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.caption);
        select({"in-left", "in-right"});
        MessageBoxAnswers ok([](wxMessageDialog&) { return wxID_OK; });
        choose(r.id);
        ASSERT_EQ(ok.boxes.size(), 1u);
        EXPECT_EQ(ok.boxes.front().caption, r.caption);
        EXPECT_EQ(ok.boxes.front().message, r.message);
        EXPECT_EQ(depth(), 0u);
        EXPECT_EQ(documentText(), original);
    }
    // Nothing at all (the unexpected-box guard fails the test on any box).
    const struct {
        int id;
        std::initializer_list<const char*> selection;
    } silent[] = {
        {kCmdUnion, {"in-left", "in-right", "left"}},
        {kCmdDifference, {"in-left", "in-right", "left"}},
        {kCmdUnion, {"a"}},
        {kCmdConvertToPath, {"a", "b"}},
        {kCmdReleaseCompoundPath, {"a"}},
        {kCmdOutlineStroke, {"left"}},
        {kCmdSimplifyPath, {"box"}},
        {kCmdOffsetPath, {"ring", "left"}},
        {kCmdMakeCompoundPath, {"ring"}},
        {kCmdIntersection, {}},
        {kCmdExclusion, {"b"}},
    };
    for (const auto& s : silent) {
        select(s.selection);
        choose(s.id);
        EXPECT_EQ(depth(), 0u) << s.id;
        EXPECT_EQ(documentText(), original) << s.id;
    }
    // Cancel in Simplify and Offset: nothing changes, the remembered values neither.
    for (const int id : {int(kCmdSimplifyPath), int(kCmdOffsetPath)}) {
        select({"a", "ring"});
        callModalDriven([&] { return frame->processMenuCommand(id); },
                        [](wxDialog& dialog) {
                            pressKey(WXK_UP);
                            finishDialog(dialog, Finish::escape);
                        });
        settle(100);
        EXPECT_EQ(depth(), 0u);
        EXPECT_EQ(documentText(), original);
    }
    EXPECT_EQ(gSimplifyRemembered.threshold, 0.1);
    EXPECT_EQ(gOffsetRemembered.offset, 1.0);
}

// A path whose data holds no readable command, stroked, next to a rectangle: Ctrl+U converts
// the rectangle, and the outline step reports the unreadable path: one warning, no union run
// on the half-done selection, and the conversion taken back with it: the document and the
// history are as they were.
TEST_F(MainWindowPathTest, AFailingChainStopsAtItsFirstReport)
{
    wxlunasvg::Element broken = element("a");
    broken.setAttribute("d", "Q Q Q");
    broken.setAttribute("stroke", "#000000");
    broken.setAttribute("stroke-width", "2");
    frame->getDocument()->updateLayout();
    const std::string before = documentText();
    focusCanvasBelowTheIcon();
    select({"a", "box"});
    MessageBoxAnswers ok([](wxMessageDialog&) { return wxID_OK; });
    pressKey('U', wxMOD_CONTROL);
    settle(100);
    ASSERT_EQ(ok.boxes.size(), 1u);
    EXPECT_FALSE(ok.boxes.front().message.empty());
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(documentText(), before);
    EXPECT_EQ(element("box").element()->id(), wxlunasvg::ElementID::Rect) << "the conversion is taken back";
    EXPECT_EQ(frame->getDocument()->getChangeCounter(), 0);
    EXPECT_EQ(frame->GetTitle().Find('*'), wxNOT_FOUND);
    EXPECT_NE(frame->currentToolId(), kCmdToolSelectDirect);
}

// Offset by -2.5 on the square A and the small square inside the left group: the small one
// would vanish and stays as it is, A shrinks all the same, in one step, and the one message
// says how many paths stayed. Undo gives the text back; redo gives the same offset again and
// tells nothing: the user was told when the offset ran.
TEST_F(MainWindowPathTest, OffsetLeavesAPathItWouldEraseAndShrinksTheOther)
{
    gOffsetRemembered.offset = -2.5;
    const std::string smallSquare = element("in-left").getAttribute("d");
    select({"a", "in-left"});
    MessageBoxAnswers ok([](wxMessageDialog&) { return wxID_OK; });
    std::vector<MessageBoxAnswers::Box> told;
    callModalDriven(
        [&] {
            // The message comes once the dialog has closed, inside the same handler.
            MessageBoxAnswers inside([](wxMessageDialog&) { return wxID_OK; });
            const bool handled = frame->processMenuCommand(kCmdOffsetPath);
            told = inside.boxes;
            return handled;
        },
        [](wxDialog& dialog) { finishDialog(dialog, Finish::returnKey); });
    settle(100);
    ASSERT_EQ(told.size(), 1u);
    ok.boxes = told;
    EXPECT_EQ(ok.boxes.front().caption, "Offset Path");
    EXPECT_EQ(ok.boxes.front().message, "The offset leaves nothing of 1 of 2 paths.\nIt is left unchanged.");
    EXPECT_EQ(depth(), 1u);
    EXPECT_NEAR(pathDataArea(element("a").getAttribute("d")), 25.0, 0.5);
    EXPECT_EQ(element("in-left").getAttribute("d"), smallSquare);
    grabFromDisplay(frame, "main_window_offset_keeps_a_vanishing_path");
    const std::string offset = documentText();

    frame->processMenuCommand(kCmdUndo);
    EXPECT_EQ(documentText(), original);
    frame->processMenuCommand(kCmdRedo);
    settle(100);
    EXPECT_EQ(ok.boxes.size(), 1u) << "redo told the offset's notice again";
    EXPECT_EQ(documentText(), offset);
}

// Outline Stroke chosen while the pen draws: the pen's path is finished first, and outlined.
TEST_F(MainWindowPathTest, OutlineStrokeFinishesThePenPathFirst)
{
    frame->processMenuCommand(kCmdToolPen);
    SvgCanvas* canvas = &MainWindowProbe::canvas(*frame);
    const size_t elements = frame->getDocument()->getElements().size();
    for (const wxPoint& at : {wxPoint(60, 300), wxPoint(160, 320), wxPoint(120, 380)}) {
        pressAt(canvas, at);
        release();
    }
    auto* pen = dynamic_cast<PenTool*>(canvas->tool());
    ASSERT_NE(pen, nullptr);
    ASSERT_TRUE(pen->isDrawing());
    const size_t steps = depth();
    choose(kCmdOutlineStroke);
    EXPECT_FALSE(pen->isDrawing());
    EXPECT_EQ(depth(), steps + 1);
    EXPECT_TRUE(lastStepIs<OutlineStrokeCommand>());
    // Only an outline is filled under the even-odd rule here.
    EXPECT_NE(documentText().find("fill-rule=\"evenodd\""), std::string::npos) << "the pen's path was not outlined";
    EXPECT_GT(frame->getDocument()->getElements().size(), elements);
    grabFromDisplay(frame, "main_window_path_pen_outlined");
}

// Many stroked rectangles united and undone: every one comes back.
TEST_F(MainWindowPathTest, UndoingAUnionOfManyRectanglesBringsThemBack)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">";
    for (int i = 0; i < 200; ++i)
        text += "<rect x=\"" + std::to_string(i % 60) + "\" y=\"" + std::to_string(i / 60 * 2) +
                "\" width=\"3\" height=\"1.5\" fill=\"#336699\" stroke=\"#000000\"/>";
    text += "</svg>";
    ASSERT_TRUE(MainWindowProbe::openFile(*frame, writeHomeFile("many.svg", text)));
    settle(100);
    const std::string before = documentText();
    frame->processMenuCommand(kCmdSelectAll);
    choose(kCmdUnion);
    EXPECT_EQ(depth(), 2u);
    undoEverything();
    EXPECT_EQ(documentText(), before);
}

// The tool bar's path buttons, clicked for real, and the canvas's menu (picked through its
// presenter after a real right click on an outline) reach the same handler as the menu bar.
TEST_F(MainWindowPathTest, TheToolBarAndTheCanvasMenuReachTheHandler)
{
    wxAuiToolBar& bar = MainWindowProbe::toolBar(*frame);
    const struct {
        int id;
        std::initializer_list<const char*> selection;
    } buttons[] = {
        {kCmdMakeCompoundPath, {"a", "b"}}, {kCmdReleaseCompoundPath, {"ring"}}, {kCmdUnion, {"a", "b"}},
        {kCmdDifference, {"a", "b"}},       {kCmdIntersection, {"a", "b"}},      {kCmdExclusion, {"a", "b"}},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.id);
        frame->processMenuCommand(kCmdToolSelect);
        select(button.selection);
        settle(100);
        commands.clear();
        const wxRect rect = bar.GetToolRect(button.id);
        pressAt(&bar, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        release();
        settle(150);
        EXPECT_EQ(std::count(commands.begin(), commands.end(), button.id), 1);
        EXPECT_EQ(depth(), 1u);
        undoEverything();
        EXPECT_EQ(documentText(), original);
    }

    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    int chosen = 0;
    canvas.setContextMenuPresenter([&](wxMenu& menu, wxPoint) {
        EXPECT_NE(menu.FindItem(chosen), nullptr);
        wxCommandEvent event(wxEVT_MENU, chosen);
        event.SetEventObject(&menu);
        canvas.GetEventHandler()->ProcessEvent(event);
    });
    frame->processMenuCommand(kCmdToolSelect);
    for (const int id : {int(kCmdConvertToPath), int(kCmdOutlineStroke)}) {
        SCOPED_TRACE(id);
        select({"box"});
        chosen = id;
        commands.clear();
        wxUIActionSimulator input;
        // On the box's left edge: the right button picks outlines.
        input.MouseMove(canvas.ClientToScreen(canvas.documentToClientPosition({18.0f, 6.0f})));
        settle(600);
        input.MouseClick(wxMOUSE_BTN_RIGHT);
        settle(150);
        EXPECT_EQ(std::count(commands.begin(), commands.end(), id), 1);
        EXPECT_GE(depth(), 1u);
        EXPECT_EQ(element("box").getAttribute("d").empty(), false) << "still a rectangle";
        undoEverything();
        EXPECT_EQ(documentText(), original);
    }
}
