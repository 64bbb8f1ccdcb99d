// The element list in a real window, driven by the toolkit's input simulator: clicks select
// rows into the program's selection and announce it, drags rearrange (Alt copies) as one undo
// step or nothing at all, the eye hides, a double click renames, and the rows are drawn in
// the light and the dark interface.
#include <gtest/gtest.h>

#include "CommandsArrange.h"
#include "ElementListPanelPointer.h"
#include "PathEditor.h"
#include "Selection.h"
#include "UtilsInterface.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "window_picture.h"
#include "workspace_frame.h"

#include <wx/textctrl.h>
#include <wx/event.h>

#include <gtk/gtk.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// A point of row `row` in screen pixels, `x` pixels from the list's left edge.
wxPoint rowPoint(ElementListPanel& list, int row, int x = 150)
{
    const int height = list.rowHeight();
    const int first = int(list.GetVisibleRowsBegin());
    return list.ClientToScreen(wxPoint(x, (row - first) * height + height / 2));
}

// A press where the last one was waits out the double-click time first, so that the two stay
// two presses.
void pressingAt(wxPoint screen)
{
    static wxPoint last;
    if (screen == last)
        pumpFor(600);
    last = screen;
}

// Clicks with a modifier key (WXK_CONTROL, WXK_SHIFT, WXK_ALT) held, or none.
bool click(wxPoint screen, int modifier = 0, bool twice = false)
{
    pressingAt(screen);
    const std::vector<int> keys = modifier ? std::vector<int>{modifier} : std::vector<int>{};
    modal_run_detail::movePointer(screen, 30);
    if (!holdKeys(keys, 20))
        return false;
    const bool clicked = clickHere(60, twice);
    releaseKeys(keys, 30);
    return clicked;
}

// Presses on row `from`, moves in steps to client y `toY` of the list, runs `whileHeld`, then
// releases with `modifierAtRelease` held.
bool drag(ElementListPanel& list, int from, int toY, int modifierAtRelease = 0,
          const std::function<void()>& whileHeld = {})
{
    const wxPoint start = rowPoint(list, from);
    const wxPoint end = list.ClientToScreen(wxPoint(150, toY));
    const std::vector<int> keys = modifierAtRelease ? std::vector<int>{modifierAtRelease} : std::vector<int>{};
    pressingAt(start);
    modal_run_detail::movePointer(start, 30);
    pressHere(40);
    for (int step = 1; step <= 4; ++step)
        modal_run_detail::movePointer(start + (end - start) * step / 4, 30);
    if (whileHeld)
        whileHeld();
    holdKeys(keys, 20);
    releaseHere(60);
    releaseKeys(keys, 30);
    return true;
}

// The client y of the boundary above row `insertion`.
int boundaryY(ElementListPanel& list, int insertion)
{
    return elementListBoundaryY(insertion, int(list.GetVisibleRowsBegin()), list.rowHeight());
}

std::string documentText(WorkspaceTestFrame& frame)
{
    return std::string(frame.canvas().getSVG(nullptr, false).utf8_str());
}

// The ids in the text, in document order.
std::vector<std::string> idsInText(const std::string& text)
{
    std::vector<std::string> ids;
    const std::regex id("id=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it)
        ids.push_back((*it)[1]);
    return ids;
}

std::vector<std::string> rowNames(ElementListPanel& list)
{
    std::vector<std::string> names;
    for (const ElementListRow& row : list.rows())
        names.push_back(row.name);
    return names;
}

std::vector<std::string> selectedNames()
{
    std::vector<std::string> names;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        names.push_back(element.getAttribute("id"));
    return names;
}

std::vector<int32_t> selectedRows()
{
    return *getSelectedIndexes();
}

bool near(const Rgba& pixel, int r, int g, int b, int tolerance = 3)
{
    return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
           std::abs(pixel.b - b) <= tolerance;
}

class ElementListWindow : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        frame->Bind(EVT_ELEMENT_SELECTED, [this](wxCommandEvent& event) {
            announced.emplace_back(event.GetInt(), std::string(event.GetString().utf8_str()));
            event.Skip();
        });
        ASSERT_TRUE(frame->openSvg(workspaceFixture("rect_and_group.svg")));
        pumpFor(50);
        // svg, G, E, the unnamed compound path, A.
        ASSERT_EQ(rowNames(list()), (std::vector<std::string>{"", "G", "E", "", "A"}));
        original = documentText(*frame);
    }
    ElementListPanel& list() { return frame->list(); }

    std::vector<std::pair<int, std::string>> announced;
    std::string original;
};

TEST_F(ElementListWindow, ClicksSelectRowsAndAnnounceOnce)
{
    ASSERT_TRUE(click(rowPoint(list(), 1)));
    // The list, clicked, takes the main window's key presses.
    EXPECT_EQ(frame->keyTarget(), EditorHost::KeyTarget::elementList);
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{1}));
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"G"}));
    EXPECT_TRUE(getSelectedPaths()->empty());
    EXPECT_EQ(announced, (std::vector<std::pair<int, std::string>>{{1, "G"}}));

    // Ctrl adds the compound path: one model per sub-path.
    announced.clear();
    ASSERT_TRUE(click(rowPoint(list(), 3), WXK_CONTROL));
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{1, 3}));
    ASSERT_EQ(getSelectedPaths()->size(), 2u);
    EXPECT_TRUE((*getSelectedPaths())[0].isSubPath);
    EXPECT_EQ(announced, (std::vector<std::pair<int, std::string>>{{-1, ""}}));

    // A plain click on one of two selected rows leaves it alone selected.
    announced.clear();
    ASSERT_TRUE(click(rowPoint(list(), 3)));
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{3}));
    EXPECT_EQ(announced, (std::vector<std::pair<int, std::string>>{{3, ""}}));

    // Shift selects the range from the anchor.
    announced.clear();
    ASSERT_TRUE(click(rowPoint(list(), 1, 200), WXK_SHIFT));
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"G", "E", ""}));
    EXPECT_EQ(announced.size(), 1u);

    // With Ctrl, a click on one of the selected rows keeps them all.
    announced.clear();
    ASSERT_TRUE(click(rowPoint(list(), 2), WXK_CONTROL));
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(announced, (std::vector<std::pair<int, std::string>>{{-1, ""}}));

    // Select All: every row but the root.
    frame->canvas().SelectAll();
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(documentText(*frame), original);
    EXPECT_FALSE(frame->undoManager().canUndo());
}

TEST_F(ElementListWindow, DroppedRowIsOneArrangeStepAndAltCopies)
{
    // A dropped on the boundary above E: into the group, above E.
    ASSERT_TRUE(click(rowPoint(list(), 4)));
    ASSERT_TRUE(drag(list(), 4, boundaryY(list(), 2)));
    EXPECT_EQ(idsInText(documentText(*frame)), (std::vector<std::string>{"G", "E", "A"}));
    EXPECT_EQ(rowNames(list()), (std::vector<std::string>{"", "G", "A", "E", ""}));
    ASSERT_TRUE(frame->undoManager().canUndo());
    frame->undoManager().undo();
    EXPECT_EQ(documentText(*frame), original);
    EXPECT_FALSE(frame->undoManager().canUndo());

    // With Alt at the release, E is copied below the last row (before the compound path).
    ASSERT_TRUE(click(rowPoint(list(), 2)));
    ASSERT_TRUE(drag(list(), 2, boundaryY(list(), 5) - 2, WXK_ALT));
    const std::string copied = documentText(*frame);
    EXPECT_NE(copied.find("<ellipse"), copied.rfind("<ellipse"));
    ASSERT_EQ(list().rows().size(), 6u);
    EXPECT_EQ(list().rows()[2].name, "E");  // the original stays where it was
    frame->undoManager().undo();
    EXPECT_EQ(documentText(*frame), original);
    EXPECT_FALSE(frame->undoManager().canUndo());
    writeTestPicture(grabWindow(frame), "element_list_after_drops");
}

TEST_F(ElementListWindow, RefusedDropsChangeNothing)
{
    struct Case {
        const char* name;
        std::vector<int> selectWithCtrl;
        int pressed;
        int insertion;  // -1: above the root row
    };
    const Case cases[] = {
        {"own top edge", {4}, 4, 4},
        {"own bottom edge", {4}, 4, 5},
        {"above the root", {4}, 4, -1},
        {"group into its own subtree", {1}, 1, 3},
        // The pressed row is A; the group travels with it and the target lies inside the group.
        {"group and sibling, inside the group", {1, 4}, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list().DeselectCurrent();
        for (std::size_t i = 0; i < c.selectWithCtrl.size(); ++i)
            ASSERT_TRUE(click(rowPoint(list(), c.selectWithCtrl[i]), i == 0 ? 0 : WXK_CONTROL));
        const int y = c.insertion < 0 ? 3 : boundaryY(list(), c.insertion);
        int seen = -2;
        ASSERT_TRUE(drag(list(), c.pressed, y, 0, [&] { seen = list().insertionRow(); }));
        if (c.insertion < 0) {
            EXPECT_EQ(seen, -1);
        }
        EXPECT_EQ(documentText(*frame), original);
        EXPECT_FALSE(frame->undoManager().canUndo());
        EXPECT_EQ(list().insertionRow(), -1);
    }
}

TEST_F(ElementListWindow, TheEyeOfAGroupTogglesItAndShowsItsState)
{
    const auto hiddenCount = [this] {
        const std::string text = documentText(*frame);
        int count = 0;
        for (size_t at = text.find("visibility=\"hidden\""); at != std::string::npos;
             at = text.find("visibility=\"hidden\"", at + 1))
            ++count;
        return count;
    };
    // G holds E and the compound path: the first click hides both and the row shows it.
    ASSERT_TRUE(click(rowPoint(list(), 1, 10)));
    pumpFor(600);  // two clicks on one place must stay two clicks
    EXPECT_EQ(hiddenCount(), 2) << documentText(*frame);
    EXPECT_FALSE(list().rows()[1].visible);
    writeTestPicture(readClientPixels(&list()), "element_list_eye_group_hidden");
    // The second click shows them again, one more step.
    ASSERT_TRUE(click(rowPoint(list(), 1, 10)));
    pumpFor(100);
    EXPECT_EQ(hiddenCount(), 0) << documentText(*frame);
    EXPECT_TRUE(list().rows()[1].visible);
    writeTestPicture(readClientPixels(&list()), "element_list_eye_group_shown");
    // One undo step each way.
    frame->undoManager().undo();
    EXPECT_EQ(hiddenCount(), 2);
    EXPECT_FALSE(list().rows()[1].visible);
    frame->undoManager().undo();
    EXPECT_EQ(documentText(*frame), original);
    EXPECT_FALSE(frame->undoManager().canUndo());
}

TEST_F(ElementListWindow, EyeHidesAsOneStepKeepsTheThumbnailAndSelects)
{
    const wxImage before = readClientPixels(&list());
    ASSERT_TRUE(click(rowPoint(list(), 4, 10)));
    EXPECT_NE(documentText(*frame).find("visibility=\"hidden\""), std::string::npos);
    EXPECT_FALSE(list().rows()[4].visible);
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{4}));
    ASSERT_TRUE(frame->undoManager().canUndo());
    pumpFor(50);
    const wxImage after = readClientPixels(&list());
    writeTestPicture(after, "element_list_eye_hidden");
    const int top = 4 * list().rowHeight();
    // The eye's pixels are gone; the thumbnail (A is red) is still there.
    int eyeBefore = 0, eyeAfter = 0, red = 0;
    for (int y = top + 6; y < top + 24; ++y)
        for (int x = 2; x < 20; ++x) {
            eyeBefore += !near(rgbaAt(before, x, y), 245, 245, 245, 20);
            eyeAfter += !near(rgbaAt(after, x, y), 230, 210, 250, 20);
        }
    for (int y = top + 4; y < top + 26; ++y)
        for (int x = 53; x < 75; ++x)
            red += near(rgbaAt(after, x, y), 255, 0, 0, 30);
    EXPECT_GT(eyeBefore, 10);
    EXPECT_EQ(eyeAfter, 0);
    EXPECT_GT(red, 10);

    frame->undoManager().undo();
    EXPECT_EQ(documentText(*frame), original);
    EXPECT_FALSE(frame->undoManager().canUndo());
}

TEST_F(ElementListWindow, RenamingByDoubleClickAndTyping)
{
    wxUIActionSimulator input;
    // Enter stores the name without its trailing blanks.
    ASSERT_TRUE(click(rowPoint(list(), 4), 0, true));
    ASSERT_TRUE(pumpUntil([&] { return list().isRenaming(); }));
    EXPECT_EQ(list().renameField()->GetValue(), "A");
    input.Text("  ab  ");
    pumpFor(50);
    input.Char(WXK_RETURN);
    ASSERT_TRUE(pumpUntil([&] { return !list().isRenaming(); }));
    EXPECT_EQ(rowNames(list())[4], "  ab");
    EXPECT_NE(documentText(*frame).find("id=\"  ab\""), std::string::npos);
    frame->undoManager().undo();
    EXPECT_EQ(documentText(*frame), original);
    EXPECT_FALSE(frame->undoManager().canUndo());

    // Escape, and a click on the canvas, change nothing.
    ASSERT_TRUE(click(rowPoint(list(), 2), 0, true));
    ASSERT_TRUE(pumpUntil([&] { return list().isRenaming(); }));
    input.Text("x");
    input.Char(WXK_ESCAPE);
    ASSERT_TRUE(pumpUntil([&] { return !list().isRenaming(); }));
    ASSERT_TRUE(click(rowPoint(list(), 2), 0, true));
    ASSERT_TRUE(pumpUntil([&] { return list().isRenaming(); }));
    input.Text("y");
    pumpFor(30);
    ASSERT_TRUE(clickAtDocumentPoint(frame->canvas(), floatPoint{30, 30}));
    ASSERT_TRUE(pumpUntil([&] { return !list().isRenaming(); }));
    EXPECT_EQ(documentText(*frame), original);
    EXPECT_FALSE(frame->undoManager().canUndo());

    // Enter with the name unchanged is one step all the same.
    ASSERT_TRUE(click(rowPoint(list(), 2), 0, true));
    ASSERT_TRUE(pumpUntil([&] { return list().isRenaming(); }));
    input.Char(WXK_RETURN);
    ASSERT_TRUE(pumpUntil([&] { return !list().isRenaming(); }));
    EXPECT_EQ(documentText(*frame), original);
    EXPECT_TRUE(frame->undoManager().canUndo());
}

TEST_F(ElementListWindow, RenameCommitsOnlyWhileItsRowHoldsTheSameElement)
{
    // The field opens on A (row 4); a command then puts A on top, so row 4 holds the compound
    // path. Enter must not give that path the name.
    list().StartRenaming(4);
    ASSERT_TRUE(list().isRenaming());
    list().renameField()->SetValue("renamed");
    std::vector<wxlunasvg::Element> a{list().rows()[4].element};
    frame->undoManager().executeCommand(std::make_unique<ArrangeCommand>(*frame->canvas().document().getLunaDocument(),
                                                                         a, ArrangeCommand::BringToTop, 0, false));
    ASSERT_EQ(rowNames(list()), (std::vector<std::string>{"", "A", "G", "E", ""}));
    ASSERT_TRUE(list().isRenaming());
    const std::string arranged = documentText(*frame);

    wxCommandEvent enter(wxEVT_TEXT_ENTER, list().renameField()->GetId());
    enter.SetEventObject(list().renameField());
    list().renameField()->GetEventHandler()->ProcessEvent(enter);
    EXPECT_FALSE(list().isRenaming());
    EXPECT_EQ(documentText(*frame), arranged);
    EXPECT_EQ(idsInText(arranged), (std::vector<std::string>{"G", "E", "A"}));
    // Only the arrange step is on the stack.
    frame->undoManager().undo();
    EXPECT_EQ(documentText(*frame), original);
    EXPECT_FALSE(frame->undoManager().canUndo());
}

// The pointer stays on a row while it is renamed, and while the rename is undone and redone:
// its tooltip names the row as it is now, without a visit to another row.
TEST_F(ElementListWindow, TheTooltipFollowsARenameUnderThePointer)
{
    wxUIActionSimulator input;
    const auto tipIs = [&](const std::string& tip) {
        return pumpUntil([&] { return list().GetToolTip() && list().GetToolTipText().utf8_string() == tip; }, 1000);
    };
    ASSERT_TRUE(input.MouseMove(rowPoint(list(), 4)));
    ASSERT_TRUE(tipIs("A"));
    list().StartRenaming(4);
    ASSERT_TRUE(list().isRenaming());
    list().renameField()->SetValue("renamed");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, list().renameField()->GetId());
    enter.SetEventObject(list().renameField());
    list().renameField()->GetEventHandler()->ProcessEvent(enter);
    ASSERT_EQ(rowNames(list())[4], "renamed");
    const struct {
        const char* what;
        std::function<void()> change;
        const char* tip;
    } steps[] = {
        {"renamed", [] {}, "renamed"},
        {"undone", [&] { frame->undoManager().undo(); }, "A"},
        {"redone", [&] { frame->undoManager().redo(); }, "renamed"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_TRUE(tipIs(step.tip)) << list().GetToolTipText().utf8_string();
        // A small move within the same row keeps it.
        ASSERT_TRUE(input.MouseMove(rowPoint(list(), 4, 160)));
        EXPECT_TRUE(tipIs(step.tip)) << list().GetToolTipText().utf8_string();
        ASSERT_TRUE(input.MouseMove(rowPoint(list(), 4)));
    }
}

TEST_F(ElementListWindow, UserTextNamesDrawRenameAndSurviveSaveAndReload)
{
    const std::string names[] = {"<b>&amp;\"'", "line\nbreak", std::string(1000, 'n') + "<&>"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 20));
        list().StartRenaming(4);
        ASSERT_TRUE(list().isRenaming());
        list().renameField()->SetValue(wxString::FromUTF8(name));
        wxCommandEvent enter(wxEVT_TEXT_ENTER, list().renameField()->GetId());
        enter.SetEventObject(list().renameField());
        list().renameField()->GetEventHandler()->ProcessEvent(enter);
        pumpFor(30);
        EXPECT_EQ(list().rows()[4].element.getAttribute("id"), name);
        const std::string saved = documentText(*frame);
        ASSERT_TRUE(frame->openSvg(saved));
        EXPECT_EQ(list().rows()[4].name, name);
        EXPECT_EQ(documentText(*frame), saved);
        pumpFor(30);
        ASSERT_TRUE(readClientPixels(&list()).IsOk());
        ASSERT_TRUE(frame->openSvg(original));
    }
}

TEST_F(ElementListWindow, DropLineSitsOnTheBoundaryUnderThePointerWhenScrolled)
{
    std::string many = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">";
    for (int i = 0; i < 60; ++i)
        many += "<rect id=\"r" + std::to_string(i) + "\" x=\"" + std::to_string(i % 30) +
                "\" y=\"1\" width=\"2\" height=\"2\"/>";
    many += "</svg>";
    ASSERT_TRUE(frame->openSvg(many));
    const std::string text = documentText(*frame);
    list().ScrollToRow(20);
    pumpFor(60);
    ASSERT_EQ(list().GetVisibleRowsBegin(), 20u);
    ASSERT_TRUE(click(rowPoint(list(), 25)));
    const int boundary = boundaryY(list(), 28);
    bool lineThere = false;
    bool lineElsewhere = true;
    wxImage held;
    ASSERT_TRUE(drag(list(), 25, boundary + 3, 0, [&] {
        EXPECT_EQ(list().insertionRow(), 28);
        pumpFor(50);
        held = readClientPixels(&list());
        lineThere = near(rgbaAt(held, 100, boundary), 215, 120, 245);
        lineElsewhere = near(rgbaAt(held, 100, boundary + list().rowHeight()), 215, 120, 245) ||
                        near(rgbaAt(held, 100, boundary - list().rowHeight()), 215, 120, 245);
        // Let go back on the pressed row's own edge: nothing is dropped.
        wxUIActionSimulator input;
        input.MouseMove(list().ClientToScreen(wxPoint(150, boundaryY(list(), 25) + 2)));
        pumpFor(40);
    }));
    writeTestPicture(held, "element_list_drop_line_scrolled");
    EXPECT_TRUE(lineThere);
    EXPECT_FALSE(lineElsewhere);
    EXPECT_EQ(documentText(*frame), text);
    EXPECT_FALSE(frame->undoManager().canUndo());
}

TEST_F(ElementListWindow, RowPixelsInLightAndDark)
{
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(mode == InterfaceColorMode::dark ? "dark" : "light");
        InterfaceModeFor appearance(mode);
        const bool dark = mode == InterfaceColorMode::dark;
        list().UpdateElements(*frame->canvas().document().getLunaDocument());
        list().DeselectCurrent();
        list().SelectFromOrdinal(list().rows()[1].element.getOrdinal());
        list().Refresh();
        pumpFor(80);
        const wxImage image = readClientPixels(&list());
        writeTestPicture(image, dark ? "element_list_rows_dark" : "element_list_rows_light");
        const int h = list().rowHeight();
        const int right = image.GetWidth() - 10;
        // Plain and selected backgrounds, the two separator lines.
        EXPECT_TRUE(near(rgbaAt(image, right, 0 * h + 10), dark ? 50 : 245, dark ? 50 : 245, dark ? 50 : 245));
        EXPECT_TRUE(near(rgbaAt(image, right, 1 * h + 10), dark ? 90 : 230, dark ? 50 : 210, dark ? 110 : 250));
        EXPECT_TRUE(near(rgbaAt(image, right, 2 * h - 2), dark ? 50 : 250, dark ? 50 : 250, dark ? 50 : 250));
        EXPECT_TRUE(near(rgbaAt(image, right, 2 * h - 1), dark ? 30 : 180, dark ? 30 : 180, dark ? 30 : 180));
        // Thumbnail frames indented by depth: the root at 28, G at 52, E (depth 2) at 76.
        const int frameColour = dark ? 220 : 0;
        for (const auto& [row, x] : std::vector<std::pair<int, int>>{{0, 28}, {1, 52}, {2, 76}}) {
            SCOPED_TRACE(row);
            const int y = row * h + (h - 24) / 2;
            EXPECT_TRUE(near(rgbaAt(image, x, y + 12), frameColour, frameColour, frameColour));
            EXPECT_TRUE(near(rgbaAt(image, x + 23, y + 12), frameColour, frameColour, frameColour));
            EXPECT_FALSE(near(rgbaAt(image, x - 2, y + 12), frameColour, frameColour, frameColour));
        }
        // The label (name or placeholder) is drawn right of the thumbnail of each row.
        for (int row = 0; row < 5; ++row) {
            SCOPED_TRACE(row);
            const int x0 = 28 + 24 * list().rows()[row].depth + 32;
            int ink = 0;
            for (int y = row * h + 5; y < row * h + h - 5; ++y)
                for (int x = x0; x < x0 + 60; ++x)
                    ink += near(rgbaAt(image, x, y), frameColour, frameColour, frameColour, 60);
            EXPECT_GT(ink, 5);
        }
    }
    list().UpdateElements(*frame->canvas().document().getLunaDocument());
}

// The thumbnail pictures of a row: the inside of its 24-pixel frame.
wxRect thumbnailArea(ElementListPanel& list, int row)
{
    const int h = list.rowHeight();
    const int x = 28 + 24 * list.rows()[row].depth;
    const int y = (row - int(list.GetVisibleRowsBegin())) * h + (h - 24) / 2;
    return wxRect(x + 1, y + 1, 22, 22);
}

int pixelsNear(const wxImage& image, const wxRect& area, int r, int g, int b, int tolerance = 3)
{
    int count = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            count += near(rgbaAt(image, x, y), r, g, b, tolerance);
    return count;
}

// Commands run while the thumbnails are held rebuild the rows only; the rows of the last
// rebuild get their thumbnails once, when the outermost hold goes. Meanwhile the rows are
// drawn with empty frames, never with another row's picture.
TEST_F(ElementListWindow, HeldThumbnailsAreMadeOnceForTheLastRows)
{
    const long before = list().thumbnailRenderings();
    {
        ElementListPanel::ThumbnailHold outer(list());
        {
            ElementListPanel::ThumbnailHold inner(list());
            list().ToggleVisibility(4);
            frame->undoManager().undo();
            list().ToggleVisibility(4);
            EXPECT_TRUE(list().thumbnailsHeld());
        }
        EXPECT_EQ(list().thumbnailRenderings(), before);
        EXPECT_FALSE(list().rows()[4].visible);
        list().Refresh();
        pumpFor(50);
        const wxImage held = readClientPixels(&list());
        writeTestPicture(held, "element_list_thumbnails_held");
        EXPECT_EQ(pixelsNear(held, thumbnailArea(list(), 4), 255, 0, 0, 30), 0);
    }
    EXPECT_FALSE(list().thumbnailsHeld());
    EXPECT_EQ(list().thumbnailRenderings(), before + long(list().rows().size()));
    pumpFor(50);
    const wxImage made = readClientPixels(&list());
    EXPECT_GT(pixelsNear(made, thumbnailArea(list(), 4), 255, 0, 0, 30), 10);
    frame->undoManager().undo();
    EXPECT_EQ(documentText(*frame), original);
}

// A document replaced or closed while held: what is made at the end is for the rows of the
// tree shown then (none after a close); the rows of the freed tree are never drawn from.
TEST_F(ElementListWindow, HeldThumbnailsFollowADocumentReplacedOrClosed)
{
    long before = list().thumbnailRenderings();
    {
        ElementListPanel::ThumbnailHold hold(list());
        list().ToggleVisibility(4);
        ASSERT_TRUE(frame->openSvg("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                   "<rect id='only' width='8' height='8' fill='#00f'/></svg>"));
        list().Refresh();
        pumpFor(30);
    }
    ASSERT_EQ(rowNames(list()), (std::vector<std::string>{"", "only"}));
    EXPECT_EQ(list().thumbnailRenderings(), before + 2);
    pumpFor(50);
    EXPECT_GT(pixelsNear(readClientPixels(&list()), thumbnailArea(list(), 1), 0, 0, 255, 30), 100);

    before = list().thumbnailRenderings();
    {
        ElementListPanel::ThumbnailHold hold(list());
        list().UpdateElements(*frame->canvas().document().getLunaDocument());
        frame->listClearElements();
    }
    EXPECT_TRUE(list().rows().empty());
    EXPECT_EQ(list().thumbnailRenderings(), before);
    pumpFor(30);
}

// A white disc on the light list and a black one on the dark list: each thumbnail shows the
// element over the checkerboard, both squares of which stay visible in its corners.
TEST_F(ElementListWindow, ThumbnailsShowElementsOfTheListsOwnColour)
{
    ASSERT_TRUE(frame->openSvg("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                               "<circle id='white' cx='16' cy='16' r='8' fill='#fff'/>"
                               "<circle id='black' cx='16' cy='16' r='8' fill='#000'/></svg>"));
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(mode == InterfaceColorMode::dark ? "dark" : "light");
        InterfaceModeFor appearance(mode);
        const bool dark = mode == InterfaceColorMode::dark;
        list().UpdateElements(*frame->canvas().document().getLunaDocument());
        list().DeselectCurrent();
        list().Refresh();
        pumpFor(80);
        const wxImage image = readClientPixels(&list());
        writeTestPicture(image, dark ? "element_list_thumbnails_dark" : "element_list_thumbnails_light");
        // Rows: svg, black (topmost), white.
        const int row = dark ? 1 : 2;
        const int shade = dark ? 0 : 255;
        const wxRect area = thumbnailArea(list(), row);
        EXPECT_GT(pixelsNear(image, area, shade, shade, shade, 2), 22 * 10);
        const int base = dark ? 30 : 190, square = dark ? 50 : 175;
        EXPECT_GT(pixelsNear(image, area, base, base, base, 2), 20);
        EXPECT_GT(pixelsNear(image, area, square, square, square, 2), 20);
    }
    list().UpdateElements(*frame->canvas().document().getLunaDocument());
}

// When the toolkit says the window's screen changed its scale, the thumbnails are made again
// (at the scale the window has then); the event later toolkit versions send does the same.
TEST_F(ElementListWindow, AScaleChangeMakesTheThumbnailsAgain)
{
    const long rows = long(list().rows().size());
    long before = list().thumbnailRenderings();
    g_object_notify(G_OBJECT(list().GetHandle()), "scale-factor");
    EXPECT_EQ(list().thumbnailRenderings(), before + rows);
    before = list().thumbnailRenderings();
    wxDPIChangedEvent changed(wxSize(96, 96), wxSize(192, 192));
    changed.SetEventObject(&list());
    list().GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(list().thumbnailRenderings(), before + rows);
    pumpFor(30);
}

// Deep rows and long names: the name ends with "…" inside its row, the indentation stops so
// that a deep row keeps the start of its name, nothing is drawn over the eye of a row whose id
// is huge, and the pointer over a row shows its whole name as the list's tooltip.
using ElementListDeepRows = WorkspaceFrameTest;

TEST_F(ElementListDeepRows, NamesEndWithAnEllipsisInsideTheirRowsAndShowWholeInTheTooltip)
{
    // The longest id the import door lets in, far wider than any row.
    const std::string huge(1024, 'W');
    const std::string icon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                             "<g id='g1'><g id='g2'><g id='g3'><g id='g4'>"
                             "<rect id='" +
                             huge +
                             "' x='2' y='2' width='8' height='8' fill='#d02020'/>"
                             "<rect id='background-highlight-shape' x='4' y='4' width='20' height='20' fill='#2040d0'/>"
                             "</g></g></g></g></svg>";
    ASSERT_TRUE(frame->openSvg(icon));
    ElementListPanel& list = frame->list();
    ASSERT_EQ(list.rows().size(), 7u);
    ASSERT_EQ(list.rows()[5].name, "background-highlight-shape");
    ASSERT_EQ(list.rows()[6].name, huge);
    pumpFor(50);
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(mode == InterfaceColorMode::dark ? "dark" : "light");
        InterfaceModeFor appearance(mode);
        const bool dark = mode == InterfaceColorMode::dark;
        list.Refresh();
        list.Update();
        pumpFor(80);
        const wxImage image = readClientPixels(&list);
        ASSERT_TRUE(image.IsOk());
        writeTestPicture(image, dark ? "element_list_deep_rows_dark" : "element_list_deep_rows_light");
        const int h = list.rowHeight();
        const int ink = dark ? 220 : 0;
        const auto inkIn = [&](int row, int x0, int x1) {
            int count = 0;
            for (int y = row * h + 4; y < row * h + h - 4; ++y)
                for (int x = std::max(0, x0); x < std::min(image.GetWidth(), x1); ++x)
                    count += near(rgbaAt(image, x, y), ink, ink, ink, 60);
            return count;
        };
        // The eye of the huge row looks as the eye of the root's row: nothing written over it.
        for (int y = 0; y < h - 2; ++y)
            for (int x = 0; x < 22; ++x)
                ASSERT_EQ(rgbaAt(image, x, 6 * h + y), rgbaAt(image, x, y)) << x << ", " << y;
        // Both deep rows keep their name's start right of their thumbnail and leave the last
        // pixels of the row empty.
        for (const int row : {5, 6}) {
            SCOPED_TRACE(row);
            EXPECT_GT(inkIn(row, image.GetWidth() - 90, image.GetWidth() - 4), 5);
            EXPECT_EQ(inkIn(row, image.GetWidth() - 3, image.GetWidth()), 0);
        }
    }

    // The pointer over a row: its whole name, a huge one cut after a thousand characters.
    wxUIActionSimulator input;
    const struct {
        int row;
        std::string tip;
    } tips[] = {
        {5, "background-highlight-shape"},
        {6, std::string(1000, 'W') + "\xE2\x80\xA6"},
    };
    for (const auto& tip : tips) {
        SCOPED_TRACE(tip.row);
        ASSERT_TRUE(input.MouseMove(rowPoint(list, tip.row)));
        ASSERT_TRUE(
            pumpUntil([&] { return list.GetToolTip() && list.GetToolTipText().utf8_string() == tip.tip; }, 1000));
    }
}

}  // namespace

namespace {

// The name field of a row five deep with a short name, in a list of the first start's width:
// the row leaves only a short stretch right of its indentation, so the field reaches over the
// indentation to be long enough to type a name in, inside the row and right of the root's
// thumbnail; a top-level row's field stays over its name.
TEST_F(ElementListDeepRows, TheRenameFieldOfADeepRowIsLongEnoughToTypeIn)
{
    ASSERT_TRUE(frame->openSvg("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                               "<g id='g1'><g id='g2'><g id='g3'><g id='g4'>"
                               "<rect id='r' x='2' y='2' width='8' height='8' fill='#d02020'/>"
                               "</g></g></g></g></svg>"));
    ElementListPanel& list = frame->list();
    ASSERT_EQ(list.rows().size(), 6u);
    ASSERT_EQ(list.rows()[5].depth, 5);
    const int rowWidth = list.GetItemRect(5).width;
    std::cout << "list rows " << rowWidth << " px wide\n";
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        const bool dark = mode == InterfaceColorMode::dark;
        SCOPED_TRACE(dark ? "dark" : "light");
        InterfaceModeFor appearance(mode);
        for (const int row : {5, 1}) {
            SCOPED_TRACE(row);
            list.StartRenaming(row);
            ASSERT_TRUE(list.isRenaming());
            pumpFor(120);
            const wxRect field = list.renameField()->GetRect();
            const wxRect item = list.GetItemRect(row);
            EXPECT_TRUE(wxRect(list.GetClientSize()).Contains(field)) << field.x << " " << field.width;
            EXPECT_GE(field.y, item.y);
            EXPECT_LE(field.GetBottom(), item.GetBottom());
            // Right of the root's thumbnail, and as long as the row lets it be.
            EXPECT_GE(field.x, ScreenScale(24) + ScreenScale(4) + ScreenScale(24));
            EXPECT_GE(field.width, std::min(ScreenScale(160), rowWidth - ScreenScale(60)));
            EXPECT_GE(field.GetRight(), item.GetRight() - ScreenScale(8));
            if (row == 5) {
                writeTestPicture(readClientPixels(&list),
                                 dark ? "element_list_deep_rename_dark" : "element_list_deep_rename_light");
            }
            list.CancelRenaming();
            pumpFor(30);
        }
    }
}

}  // namespace
