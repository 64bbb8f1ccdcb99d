// The workspace's editor host, as the main window and the test frame share it: it is the
// editor host from its making until the workspace is detached, answers from the real canvas,
// list and style bar, and hands menu commands to its window at once.
#include <gtest/gtest.h>

#include "DialogSourceCode.h"
#include "Selection.h"
#include "MainCommandIds.h"
#include "WorkspaceHost.h"
#include "workspace_frame.h"

#include <wx/frame.h>

namespace {

const char* const kTwoShapes = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                               "<rect id='box' x='2' y='2' width='12' height='12' fill='#336699'/>"
                               "<circle id='dot' cx='22' cy='22' r='6' fill='#993333'/></svg>";

// A host standing for whatever was registered before the workspace's.
class EarlierHost : public EditorHost {
public:
    bool isSnapToGridOn() const override { return false; }
    void selectFromElements(const std::vector<wxlunasvg::Element>&) override {}
};

// A window holding a host and nothing else: the menu commands take the host's own way.
class BareHostFrame : public wxFrame, public WorkspaceHost {
public:
    BareHostFrame() : wxFrame(nullptr, wxID_ANY, "bare host"), WorkspaceHost(this) {}
};

TEST(WorkspaceHost, IsTheEditorHostUntilTheWorkspaceIsDetached)
{
    EarlierHost earlier;
    EditorHost* const outer = setEditorHost(&earlier);
    auto* frame = new WorkspaceTestFrame();
    ASSERT_TRUE(frame->isReady());
    EXPECT_EQ(getEditorHost(), static_cast<EditorHost*>(frame));
    ASSERT_TRUE(frame->openAndSelect(kTwoShapes, 0));
    EXPECT_TRUE(hasSelectedElements());
    frame->close();
    // The selection held handles into the tree that went with the frame.
    EXPECT_FALSE(hasSelectedElements());
    EXPECT_EQ(getEditorHost(), &earlier);
    setEditorHost(outer);
}

TEST(WorkspaceHost, HandsMenuCommandsToItsWindowAtOnce)
{
    EditorHost* const outer = getEditorHost();
    auto* frame = new BareHostFrame();
    EXPECT_EQ(getEditorHost(), static_cast<EditorHost*>(frame));
    std::vector<int> handled;
    wxObject* sender = nullptr;
    frame->Bind(
        wxEVT_MENU,
        [&](wxCommandEvent& event) {
            handled.push_back(event.GetId());
            sender = event.GetEventObject();
        },
        kCmdSourceCode);
    EXPECT_TRUE(frame->processMenuCommand(kCmdSourceCode));
    EXPECT_EQ(handled, std::vector<int>{kCmdSourceCode});
    EXPECT_EQ(sender, static_cast<wxObject*>(frame));
    // A command nothing handles is said to be so.
    EXPECT_FALSE(frame->processMenuCommand(kCmdGrid));
    EXPECT_EQ(handled.size(), 1u);
    frame->Destroy();
    pumpFor(20);
    EXPECT_EQ(getEditorHost(), outer);
}

using WorkspaceHostAnswers = WorkspaceFrameTest;

TEST_F(WorkspaceHostAnswers, FromTheCanvasTheListAndTheMenus)
{
    ASSERT_TRUE(frame->openSvg(kTwoShapes));
    EXPECT_EQ(frame->getDocument(), &frame->canvas().document());
    for (int row : {0, 1})
        EXPECT_EQ(frame->listRowName(row), frame->list().rowName(row)) << row;
    frame->listSetRowName(0, "renamed");
    EXPECT_EQ(frame->list().rowName(0), "renamed");

    frame->canvas().setSnapToGrid(true);
    EXPECT_TRUE(frame->isSnapToGridOn());
    frame->canvas().setSnapToGrid(false);
    EXPECT_FALSE(frame->isSnapToGridOn());

    frame->setCurrentToolId(kCmdToolPen);
    EXPECT_TRUE(frame->isPenToolCurrent());
    frame->setCurrentToolId(kCmdToolSelect);
    EXPECT_FALSE(frame->isPenToolCurrent());

    // The menu bar's keys and the accelerator table's both count as menu shortcuts.
    EXPECT_FALSE(frame->isMenuShortcut('V', wxMOD_CONTROL));
    frame->addShortcutMenus();
    const struct {
        int keyCode;
        int modifiers;
        bool shortcut;
    } keys[] = {
        {'V', wxMOD_CONTROL, true},
        {WXK_UP, wxMOD_CONTROL, true},
        {WXK_UP, wxMOD_NONE, false},
        {'B', wxMOD_CONTROL, false},
    };
    for (const auto& key : keys)
        EXPECT_EQ(frame->isMenuShortcut(key.keyCode, key.modifiers), key.shortcut) << key.keyCode;
}

TEST_F(WorkspaceHostAnswers, SourceCodeWindowOpensOverTheFrameAndFollowsTheDocument)
{
    ASSERT_TRUE(frame->openSvg(kTwoShapes));
    EXPECT_FALSE(frame->isSourceCodeWindowOpen());
    frame->processMenuCommand(kCmdSourceCode);
    ASSERT_TRUE(frame->isSourceCodeWindowOpen());
    EXPECT_EQ(frame->sourceCode().window()->GetParent(), static_cast<wxWindow*>(frame));
    frame->processMenuCommand(kCmdSourceCode);
    EXPECT_FALSE(frame->isSourceCodeWindowOpen());
    pumpFor(30);
}

}  // namespace
