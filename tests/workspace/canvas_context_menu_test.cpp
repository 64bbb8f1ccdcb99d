// The canvas's element menu: its entries, and right clicks through the toolkit's input
// simulator that select what they hit (one of several selected keeps them all) and open the
// menu over an outline or anywhere over the selection.
#include <gtest/gtest.h>

#include "Selection.h"
#include "MainCommandIds.h"
#include "WorkspaceMenus.h"
#include "listed_lines.h"
#include "window_picture.h"
#include "workspace_frame.h"

#include <wx/uiaction.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Square a covers x 4 to 14 and y 4 to 12, and b covers x 18 to 28 and y 18 to 26. The gap between
// them gives a point that is inside their joint box but on neither shape.
const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                          "<rect id='a' x='4' y='4' width='10' height='8' fill='#d02020'/>"
                          "<g id='g'><rect id='b' x='18' y='18' width='10' height='8' fill='#2020d0'/></g></svg>";

// Every entry as "id label", a separator as "separator".
std::vector<std::string> entriesOf(const wxMenu& menu)
{
    std::vector<std::string> entries;
    for (const wxMenuItem* item : menu.GetMenuItems())
        entries.push_back(item->IsSeparator()
                              ? std::string("separator")
                              : std::to_string(item->GetId()) + " " + std::string(item->GetItemLabel().utf8_str()));
    return entries;
}

// Both context menus as built: each entry as "id label", separators as "separator", as
// their fixtures list them.
TEST(ContextMenus, TheCanvasAndTheListMenusAreTheListedOnes)
{
    const struct {
        const char* fixture;
        std::unique_ptr<wxMenu> (*make)();
    } menus[] = {
        {"canvas-menu.txt", makeCanvasElementMenu},
        {"list-menu.txt", makeElementListMenu},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.fixture);
        std::string built;
        // The menu is a temporary that is gone before the loop body runs; entriesOf returns copied
        // strings, so nothing here points into it.
        for (const std::string& entry : entriesOf(*menu.make()))
            built += entry + "\n";
        EXPECT_TRUE(
            listedAs(built, workspaceFixture(menu.fixture), std::string("tests/fixtures/workspace/") + menu.fixture));
    }
}

class CanvasContextMenu : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        ASSERT_TRUE(frame->openSvg(kIcon));
        // Each opening appends one list of entry texts, so the size of shown counts the openings.
        // The texts are copied during the call, so the menu need not outlive it.
        frame->canvas().setContextMenuPresenter([this](wxMenu& menu, wxPoint) { shown.push_back(entriesOf(menu)); });
    }
    wxlunasvg::Element element(const char* id)
    {
        for (const wxlunasvg::Element& e : frame->canvas().document().getElements())
            if (e.getAttribute("id") == id)
                return e;
        // An unknown id gives a default-constructed element rather than a failure.
        return {};
    }
    std::vector<std::string> selectedIds()
    {
        std::vector<std::string> ids;
        for (const wxlunasvg::Element& e : *getSelectedElements())
            ids.push_back(e.getAttribute("id"));
        // Sorting makes the comparison independent of selection order, so expected lists must be
        // written in id order.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    void rightClick(floatPoint at)
    {
        SvgCanvas& canvas = frame->canvas();
        // Points are given in document units, but the simulator works on screen pixels, hence the
        // conversion through client pixels.
        modal_run_detail::movePointer(canvas.ClientToScreen(clientPixelOf(canvas, at)), 30);
        bool clicked = false;
        modal_run_detail::sendAndAwait([&] { clicked = wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT); },
                                       {wxEVT_RIGHT_UP}, 60);
        // A failed assertion returns only from this helper; the calling test carries on.
        ASSERT_TRUE(clicked);
    }

    std::vector<std::vector<std::string>> shown;
};

TEST_F(CanvasContextMenu, RightClicksSelectWhatTheyHitAndOpenTheMenuThereOrOverTheSelection)
{
    // The points follow from kIcon: (9, 8) is the centre of a, (16, 15) the centre of the joint
    // box, and (4, 8), (18, 22) and (28, 22) lie on left or right edges. An unselected shape is
    // therefore hit on its edge but not in its fill.
    const struct {
        const char* name;
        std::vector<const char*> selectedBefore;
        floatPoint at;
        bool opens;
        std::vector<std::string> selectedAfter;
    } cases[] = {
        {"inside a selected shape's fill", {"a"}, {9, 8}, true, {"a"}},
        {"between two selected shapes", {"a", "b"}, {16, 15}, true, {"a", "b"}},
        {"inside an unselected shape's fill", {"b"}, {9, 8}, false, {"b"}},
        {"beside every outline, nothing selected", {}, {9, 8}, false, {}},
        {"in the margin", {"a"}, {-2, -2}, false, {"a"}},
        {"an unselected element", {"a"}, {18, 22}, true, {"b"}},
        {"the shape inside a group, never the group", {}, {28, 22}, true, {"b"}},
        {"one of several selected", {"a", "b"}, {4, 8}, true, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<wxlunasvg::Element> before;
        for (const char* id : c.selectedBefore)
            before.push_back(element(id));
        frame->list().DeselectCurrent();
        frame->selectFromElements(before);
        // Cleared after the selection is set up and before the click, so the count below belongs
        // to this case alone.
        shown.clear();
        // Starting from none shows that the click itself made the canvas the key target.
        frame->setKeyTarget(EditorHost::KeyTarget::none);
        rightClick(c.at);
        EXPECT_EQ(shown.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(selectedIds(), c.selectedAfter);
        if (c.opens) {
            EXPECT_EQ(frame->keyTarget(), EditorHost::KeyTarget::canvas);
        }
    }
    frame->canvas().Update();
    pumpFor(50);
    EXPECT_TRUE(writeTestPicture(readClientPixels(&frame->canvas()), "canvas-context-menu-selection"));
}

TEST_F(CanvasContextMenu, WithoutADocumentNothingOpens)
{
    // SetUp has loaded kIcon, so it must be unloaded first. The point clicked is one where the
    // table's last case opens the menu.
    frame->unloadDocument();
    rightClick(floatPoint{4, 8});
    EXPECT_TRUE(shown.empty());
}

}  // namespace
