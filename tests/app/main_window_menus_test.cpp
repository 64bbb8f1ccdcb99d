// The main window's menu bar, tool bar and accelerators as built, the enabled and checked
// states its update-UI handler gives every command, the keys that reach the commands from
// the canvas and from the element list, and the tool, zoom and view commands.
#include "main_window_support.h"
#include "main_window_probe.h"

#include "ActionHandlers.h"
#include "CommandsStyle.h"
#include "ControlBar.h"
#include "ControlBarChange.h"
#include "ElementListPanel.h"
#include "MainActions.h"
#include "MainCommandIds.h"
#include "MainMenuTable.h"
#include "MainWindowLayout.h"
#include "MenuShortcuts.h"
#include "PenTool.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"
#include "SvgDocument.h"
#include "UtilsClipboard.h"
#include "listed_lines.h"
#include "window_picture.h"
#include "web_addresses_for.h"

#include <wx/timer.h>
#include <wx/aui/auibar.h>
#include <wx/clipbrd.h>
#include <wx/config.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

std::string escapedTabs(wxString text)
{
    text.Replace("\t", "\\t");
    return text.utf8_string();
}

void dumpMenu(const wxMenu& menu, const std::string& indent, std::string& out)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            out += indent + "separator\n";
        else if (item->IsSubMenu()) {
            out += indent + "submenu " + escapedTabs(item->GetItemLabel()) + "\n";
            dumpMenu(*item->GetSubMenu(), indent + "  ", out);
        } else
            out += indent + std::to_string(item->GetId()) + (item->IsCheck() ? " check " : " normal ") +
                   escapedTabs(item->GetItemLabel()) + "\n";
    }
}

std::string menuBarDump(const wxMenuBar& bar)
{
    std::string out;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i) {
        out += "menu " + bar.GetMenuLabel(i).utf8_string() + "\n";
        dumpMenu(*bar.GetMenu(i), "  ", out);
    }
    return out;
}

std::string toolBarDump(wxAuiToolBar& bar)
{
    std::string out;
    for (size_t i = 0; i < bar.GetToolCount(); ++i) {
        const wxAuiToolBarItem* item = bar.FindToolByIndex(int(i));
        if (item->GetKind() == wxITEM_SEPARATOR)
            out += "separator\n";
        else
            out += std::to_string(item->GetId()) + (item->GetKind() == wxITEM_CHECK ? " check " : " normal ") +
                   item->GetLabel().utf8_string() + " | " + item->GetShortHelp().utf8_string() + "\n";
    }
    return out;
}

std::string acceleratorDump()
{
    std::string out;
    for (const wxAcceleratorEntry& entry : acceleratorEntriesOf(mainAcceleratorRows()))
        out += entry.ToRawString().utf8_string() + " " + std::to_string(entry.GetCommand()) + "\n";
    return out;
}

// Whether the built lines are those of the fixture tests/fixtures/app/`name`.
::testing::AssertionResult listedIn(const std::string& built, const char* name)
{
    return listedAs(built, readFile(wxString(TRELLISFORM_FIXTURES "/app/") + name),
                    std::string("tests/fixtures/app/") + name);
}

// The six tool buttons that show pressed.
std::vector<int> pressedTools(wxAuiToolBar& bar)
{
    std::vector<int> pressed;
    for (int id = kCmdToolSelect; id <= kCmdToolLine; ++id)
        if (bar.GetToolToggled(id))
            pressed.push_back(id);
    return pressed;
}

void emptyClipboard()
{
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
}

// Every dialog is answered with Cancel before it shows.
class CancelEveryDialog : public wxModalDialogHook {
public:
    CancelEveryDialog() { Register(); }
    ~CancelEveryDialog() override { Unregister(); }

protected:
    int Enter(wxDialog*) override { return wxID_CANCEL; }
    void Exit(wxDialog*) override {}
};

}  // namespace

class MainWindowMenusTest : public MainWindowTest {
protected:
    void startWithDocument() { start(fixturePath("menu-states.svg")); }
    wxlunasvg::Element element(const char* id) const
    {
        return frame->getDocument()->getLunaDocument()->getElementById(id);
    }
    // The selection the update-UI rules read, set directly.
    void select(std::initializer_list<const char*> ids)
    {
        clearSelectedElements();
        for (const char* id : ids)
            getSelectedElements()->push_back(element(id));
    }
    // A style change of the selected elements: one undo step.
    void changeSomething()
    {
        ASSERT_TRUE(applyControlBarChange(FillColorChange{wxColour(0, 0, 255)}, *frame->getDocument(),
                                          MainWindowProbe::history(*frame)));
    }
    struct UiState {
        bool enabled, checked;
    };
    UiState updateUi(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return {event.GetSetEnabled() ? event.GetEnabled() : true, event.GetSetChecked() && event.GetChecked()};
    }
};

// The ids by their names, so that a failure says which commands.
std::vector<std::string> idNames(const std::vector<MainCommandId>& ids)
{
    std::vector<std::string> names;
    for (const MainCommandId id : ids)
        names.push_back(mainCommandIdName(id));
    return names;
}

TEST_F(MainWindowMenusTest, TheMenuBarToolBarAndAcceleratorsAreTheListedOnes)
{
    // The listed labels are those of a build that names no web address.
    WebAddressesFor build(WebAddresses{});
    startWithDocument();
    EXPECT_TRUE(listedIn(menuBarDump(*frame->GetMenuBar()), "menu-bar.txt"));
    EXPECT_TRUE(listedIn(toolBarDump(MainWindowProbe::toolBar(*frame)), "tool-bar.txt"));
    EXPECT_TRUE(listedIn(acceleratorDump(), "accelerators.txt"));
    grabFromDisplay(frame, "main_window_menus_light");
    grabFromDisplay(&MainWindowProbe::toolBar(*frame), "main_tool_bar_light");
    EXPECT_TRUE(stop());
}

// Every row of the action table reaches code, and one handler: a row no group bound would be an
// item, a key or a posted command that does nothing, and one that two groups bound would run
// only the handler bound first.
TEST_F(MainWindowMenusTest, EveryCommandHasItsHandler)
{
    startWithDocument();
    EXPECT_EQ(idNames(MainWindowProbe::unboundCommands(*frame)), std::vector<std::string>{})
        << "rows without a handler";
    EXPECT_EQ(idNames(MainWindowProbe::refusedCommands(*frame)), std::vector<std::string>{})
        << "ids bound twice or without a row";
    EXPECT_TRUE(stop());
}

// A second binding of an id, or one of an id without a row, is refused and reported: the
// command keeps the handler bound first instead of quietly running the later one.
TEST(ActionHandlers, ABindingTwiceOrWithoutARowIsRefused)
{
    ActionHandlers handlers;
    std::vector<std::string> ran;
    handlers.on(kCmdCopy, [&] { ran.push_back("copy"); });
    handlers.on({kCmdCut, kCmdCopy}, [&](wxCommandEvent&) { ran.push_back("cut"); });
    handlers.on(kCmdRecentFileFirst, [&] { ran.push_back("recent"); });
    EXPECT_EQ(idNames(handlers.refused()), (std::vector<std::string>{"kCmdCopy", "kCmdRecentFileFirst"}));
    EXPECT_EQ(handlers.find(kCmdRecentFileFirst), nullptr);
    for (const MainCommandId id : {kCmdCopy, kCmdCut}) {
        const ActionHandlers::Handler* handler = handlers.find(id);
        ASSERT_NE(handler, nullptr) << mainCommandIdName(id);
        wxCommandEvent event(wxEVT_MENU, id);
        (*handler)(*findAction(id), event);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"copy", "cut"}));
    const std::vector<MainCommandId> unbound = handlers.unbound();
    EXPECT_EQ(std::count(unbound.begin(), unbound.end(), kCmdCopy), 0);
    EXPECT_EQ(std::count(unbound.begin(), unbound.end(), kCmdPaste), 1);
}

// Every command against the states the rules read: which holds in each state, and which rule
// each command follows.
TEST_F(MainWindowMenusTest, UpdateUiFollowsDocumentSelectionClipboardAndHistory)
{
    using R = EnableRule;
    // Each command follows its row's rule; rows without one are always enabled.
    const auto ruled = [](const Action& action) { return action.enabled != R::unasked && action.enabled != R::always; };
    struct State {
        const char* name;
        std::function<void()> make;
        std::set<EnableRule> holds;
    };
    const State states[] = {
        {"clean", [] {}, {R::document}},
        {"modified",
         [&] {
             select({"box"});
             changeSomething();
             clearSelectedElements();
         },
         {R::document, R::modified, R::canUndo}},
        {"one rectangle", [&] { select({"box"}); }, {R::document, R::selection, R::basicShapes, R::someWithoutGroup}},
        {"a group", [&] { select({"pair"}); }, {R::document, R::selection, R::groups}},
        {"a compound path",
         [&] { select({"ring"}); },
         {R::document, R::selection, R::compoundPaths, R::someWithoutGroup, R::pathsWithoutGroup}},
        {"two siblings",
         [&] {
             select({"box", "plain"});
         },
         {R::document, R::selection, R::basicShapes, R::severalWithoutGroup, R::someWithoutGroup,
          R::pathsWithoutGroup}},
        {"clipboard text", [] { ASSERT_TRUE(copyToClipboard("some text")); }, {R::document, R::clipboardText}},
        {"undo and redo",
         [&] {
             select({"box"});
             changeSomething();
             changeSomething();
             MainWindowProbe::history(*frame).undo();
             clearSelectedElements();
         },
         {R::document, R::modified, R::canUndo, R::canRedo}},
    };

    // No document at all: the rules that need one say no, and no command does anything.
    writeConfig("[Options]\nNewDocumentAtStartup=0\n");
    start();
    ASSERT_FALSE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
    emptyClipboard();
    for (const Action& action : mainActions()) {
        SCOPED_TRACE(mainCommandIdName(action.id));
        EXPECT_EQ(updateUi(action.id).enabled, !ruled(action)) << "no document";
    }
    {
        NoDialogs noDialogs;
        const int zoom = currentZoomIndex;
        for (const Action& action : mainActions())
            if (ruled(action))
                frame->processMenuCommand(action.id);
        settle(100);
        EXPECT_FALSE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
        EXPECT_EQ(frame->currentToolId(), kCmdToolSelect);
        EXPECT_EQ(currentZoomIndex, zoom);
        EXPECT_TRUE(MainWindowProbe::canvas(*frame).showGrid());
        EXPECT_FALSE(MainWindowProbe::canvas(*frame).snapToGrid());
        EXPECT_FALSE(MainWindowProbe::history(*frame).canUndo());
    }
    ASSERT_TRUE(stop());

    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        startWithDocument();
        emptyClipboard();
        clearSelectedElements();
        state.make();
        for (const Action& action : mainActions()) {
            SCOPED_TRACE(mainCommandIdName(action.id));
            const bool expected = !ruled(action) || state.holds.count(action.enabled) > 0;
            const UiState ui = updateUi(action.id);
            EXPECT_EQ(ui.enabled, expected);
            // The grid is on and snapping off in a fresh canvas; no source-code window.
            EXPECT_EQ(ui.checked, action.id == kCmdGrid);
        }
        clearSelectedElements();
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        ASSERT_TRUE(stop());
    }
}

// Real keys, once on the canvas and once on the element list: each reaches its command once.
TEST_F(MainWindowMenusTest, KeysReachTheirCommandsOnceFromTheCanvasAndTheList)
{
    startWithDocument();
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    ElementListPanel& list = MainWindowProbe::elementList(*frame);
    const struct {
        const char* name;
        int code, modifiers, id;
    } keys[] = {
        {"Ctrl+Z", 'Z', wxMOD_CONTROL, kCmdUndo},
        {"Shift+Ctrl+Z", 'Z', wxMOD_CONTROL | wxMOD_SHIFT, kCmdRedo},
        {"Ctrl+A", 'A', wxMOD_CONTROL, kCmdSelectAll},
        {"Ctrl+D", 'D', wxMOD_CONTROL, kCmdDuplicate},
        {"Ctrl+G", 'G', wxMOD_CONTROL, kCmdGroup},
        {"Shift+Ctrl+Q", 'Q', wxMOD_CONTROL | wxMOD_SHIFT, kCmdReleaseCompoundPath},
        {"Ctrl+U", 'U', wxMOD_CONTROL, kCmdUnion},
        {"Ctrl+Up", WXK_UP, wxMOD_CONTROL, kCmdBringUp},
        {"Ctrl+End", WXK_END, wxMOD_CONTROL, kCmdSendToBottom},
        {"Alt+C", 'C', wxMOD_ALT, kCmdCenterCanvas},
        {"Ctrl+R", 'R', wxMOD_CONTROL, kCmdShowRecents},
        {"F2", WXK_F2, wxMOD_NONE, kCmdPreferences},
        {"Del", WXK_DELETE, wxMOD_NONE, kCmdClear},
    };
    for (const char* focus : {"canvas", "list"}) {
        SCOPED_TRACE(focus);
        if (focus == std::string("canvas")) {
            pressAt(&canvas, wxPoint(5, 5));
            release();
        } else {
            const wxRect row = list.GetItemRect(1);
            pressAt(&list, row.GetPosition() + wxPoint(row.width / 2, row.height / 2));
            release();
        }
        // Two paths, one compound, with a step to undo and one to redo: every item is enabled.
        frame->selectFromElements({element("ring"), element("plain")});
        changeSomething();
        changeSomething();
        MainWindowProbe::history(*frame).undo();
        settle(200);
        for (const auto& key : keys) {
            SCOPED_TRACE(key.name);
            // The Edit keys change the selection (Select All, Duplicate): every item stays
            // enabled with the two paths selected again.
            list.DeselectCurrent();
            frame->selectFromElements({element("ring"), element("plain")});
            settle(150);
            const int depth = int(MainWindowProbe::history(*frame).undoDepth());
            commands.clear();
            // Ctrl+R pops up the recent files (the launch file among them); Escape closes it.
            wxTimer escape;
            escape.Bind(wxEVT_TIMER, [](wxTimerEvent&) { pressKey(WXK_ESCAPE); });
            if (key.id == kCmdShowRecents)
                escape.StartOnce(300);
            // F2 opens the Preferences sheet: it is answered with Cancel without being shown, as
            // is a dialog that a key should not open (the key of another row too), which would
            // otherwise wait for an answer until the run's time is up.
            CancelEveryDialog cancel;
            pressKey(key.code, key.modifiers);
            EXPECT_EQ(std::count(commands.begin(), commands.end(), key.id), 1);
            // The path operations' Ctrl keys outline the strokes first: two steps.
            EXPECT_LE(std::abs(int(MainWindowProbe::history(*frame).undoDepth()) - depth), 2)
                << "a key ran a command besides its own";
        }
        // The keys took the two paths out or changed them; they come back for what follows.
        while (MainWindowProbe::history(*frame).canUndo())
            frame->processMenuCommand(kCmdUndo);
        ASSERT_FALSE(element("ring").isNull());
    }

    // The canvas's own single keys: G shows or hides the grid once, V takes the selection tool.
    pressAt(&canvas, wxPoint(5, 5));
    release();
    frame->processMenuCommand(kCmdToolRectangle);
    const bool grid = canvas.showGrid();
    pressKey('G');
    EXPECT_EQ(canvas.showGrid(), !grid);
    pressKey('V');
    EXPECT_EQ(frame->currentToolId(), kCmdToolSelect);
    EXPECT_EQ(pressedTools(MainWindowProbe::toolBar(*frame)), std::vector<int>{kCmdToolSelect});

    // Delete typed into the rename field edits the name, and nothing else.
    frame->selectFromElements({element("box")});
    const size_t elements = frame->getDocument()->getElements().size();
    list.StartRenaming(-1);
    ASSERT_TRUE(list.isRenaming());
    wxTextCtrl* field = list.renameField();
    field->SetFocus();
    settle(100);
    field->SetInsertionPoint(0);
    commands.clear();
    pressKey(WXK_DELETE);
    EXPECT_EQ(field->GetValue(), "ox");
    EXPECT_EQ(std::count(commands.begin(), commands.end(), int(kCmdClear)), 0);
    EXPECT_EQ(frame->getDocument()->getElements().size(), elements);
    list.CancelRenaming();

    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// The canvas has the keyboard from the start, and a click on it takes the keyboard back from a
// style-bar field: the single-letter tool keys then reach the canvas, not the field.
TEST_F(MainWindowMenusTest, TheCanvasTakesTheKeyboardAtStartAndOnAClick)
{
    startWithDocument();
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    EXPECT_EQ(wxWindow::FindFocus(), &canvas);
    pressKey('L');
    EXPECT_EQ(frame->currentToolId(), kCmdToolEllipse);

    wxSpinCtrlDouble* field = nullptr;
    std::function<void(wxWindow*)> findField = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren()) {
            if (field == nullptr)
                field = dynamic_cast<wxSpinCtrlDouble*>(child);
            findField(child);
        }
    };
    findField(&MainWindowProbe::styleBar(*frame));
    ASSERT_NE(field, nullptr);
    field->SetFocus();
    settle(100);
    const wxString typed = field->GetTextValue();
    pressAt(&canvas, wxPoint(5, 5));
    release();
    pressKey('M');
    EXPECT_EQ(frame->currentToolId(), kCmdToolRectangle);
    EXPECT_EQ(field->GetTextValue(), typed);

    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// Each tool command presses its button alone and installs a fresh tool, in both interfaces.
TEST_F(MainWindowMenusTest, ToolCommandsPressOneButtonAndInstallAFreshTool)
{
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        writeConfig("[Options]\nInterfaceColorRequestedMode=" + std::to_string(mode) + "\n");
        startWithDocument();
        wxAuiToolBar& bar = MainWindowProbe::toolBar(*frame);
        SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
        EXPECT_EQ(pressedTools(bar), std::vector<int>{kCmdToolSelect});
        for (int id : {6002, 6003, 6004, 6005, 6006, 6001, 6001}) {
            SCOPED_TRACE(id);
            const Tool* before = canvas.tool();
            frame->processMenuCommand(id);
            EXPECT_EQ(pressedTools(bar), std::vector<int>{id});
            EXPECT_EQ(frame->currentToolId(), id);
            EXPECT_NE(canvas.tool(), before) << "the tool was not replaced";
        }
        // Through the button itself.
        const wxRect button = bar.GetToolRect(kCmdToolEllipse);
        pressAt(&bar, button.GetPosition() + wxPoint(button.width / 2, button.height / 2));
        release();
        EXPECT_EQ(frame->currentToolId(), kCmdToolEllipse);
        EXPECT_EQ(pressedTools(bar), std::vector<int>{kCmdToolEllipse});
        settle(150);
        grabFromDisplay(&bar, mode == 1 ? "main_tool_bar_tools_light" : "main_tool_bar_tools_dark");
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        ASSERT_TRUE(stop());
    }
}

TEST_F(MainWindowMenusTest, ChoosingAToolWhileThePenDrawsEndsThePathFirst)
{
    startWithDocument();
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    frame->processMenuCommand(kCmdToolPen);
    const size_t elements = frame->getDocument()->getElements().size();
    const wxPoint a = canvas.documentToClientPosition({20.5f, 3.5f});
    const wxPoint b = canvas.documentToClientPosition({28.5f, 10.5f});
    pressAt(&canvas, a);
    release();
    pressAt(&canvas, b);
    release();
    auto* pen = dynamic_cast<PenTool*>(canvas.tool());
    ASSERT_NE(pen, nullptr);
    ASSERT_TRUE(pen->isDrawing());
    frame->processMenuCommand(kCmdToolRectangle);
    EXPECT_EQ(pressedTools(MainWindowProbe::toolBar(*frame)), std::vector<int>{kCmdToolRectangle});
    EXPECT_EQ(frame->getDocument()->getElements().size(), elements + 1) << "the drawn path is not kept";
    EXPECT_TRUE(MainWindowProbe::history(*frame).canUndo());
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// Zoom stops at both ends of its steps; the window's texts stay as they were there.
TEST_F(MainWindowMenusTest, ZoomStopsAtBothEnds)
{
    startWithDocument();
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    wxStatusBar& status = *frame->GetStatusBar();
    const auto statusTexts = [&] {
        std::vector<wxString> texts;
        for (int field = 0; field < status.GetFieldsCount(); ++field)
            texts.push_back(status.GetStatusText(field));
        return texts;
    };
    const struct {
        int id, end;
    } ends[] = {{kCmdZoomIn, int(zoomLevels.size()) - 1}, {kCmdZoomOut, 0}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.id);
        for (size_t step = 0; step < zoomLevels.size(); ++step)
            frame->processMenuCommand(end.id);
        EXPECT_EQ(currentZoomIndex, end.end);
        EXPECT_EQ(canvas.zoom(), zoomLevels[end.end]);
        const std::vector<wxString> texts = statusTexts();
        frame->processMenuCommand(end.id);
        EXPECT_EQ(currentZoomIndex, end.end);
        EXPECT_EQ(statusTexts(), texts);
        EXPECT_TRUE(updateUi(end.id).enabled) << "the item stays enabled at the end";
    }
    // Center Canvas fits the icon into the view again.
    frame->processMenuCommand(kCmdCenterCanvas);
    EXPECT_GT(currentZoomIndex, 0);
    EXPECT_EQ(canvas.zoom(), zoomLevels[currentZoomIndex]);
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowMenusTest, SnapShowsUncheckedWithTheGridOff)
{
    startWithDocument();
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    frame->processMenuCommand(kCmdSnapGrid);
    EXPECT_TRUE(canvas.snapToGrid());
    EXPECT_TRUE(updateUi(kCmdSnapGrid).checked);
    frame->processMenuCommand(kCmdGrid);
    EXPECT_FALSE(canvas.showGrid());
    EXPECT_FALSE(updateUi(kCmdGrid).checked);
    EXPECT_FALSE(updateUi(kCmdSnapGrid).checked) << "snapping to a hidden grid shows checked";
    EXPECT_TRUE(canvas.snapToGrid());
    frame->processMenuCommand(kCmdGrid);
    EXPECT_TRUE(updateUi(kCmdSnapGrid).checked);
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowMenusTest, RestoreUiBringsBackTheDefaultLayout)
{
    startWithDocument();
    wxAuiManager& aui = MainWindowProbe::auiManager(*frame);
    const wxString initial = aui.SavePerspective();
    wxString defaultLayout;
    ASSERT_TRUE(gAppConfig->Read("UI/perspective_default", &defaultLayout));
    aui.GetPane(kPaneToolBar).Right().Layer(2);
    aui.Update();
    ASSERT_NE(aui.SavePerspective(), initial);
    frame->processMenuCommand(kCmdRestoreUI);
    EXPECT_EQ(aui.SavePerspective(), defaultLayout);
    EXPECT_EQ(aui.GetPane(kPaneToolBar).dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_TRUE(stop());
}
