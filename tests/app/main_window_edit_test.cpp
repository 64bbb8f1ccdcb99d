// The Edit menu on the real main window: every key with the canvas and with the element list
// focused, each one step (or none for a copy), undone back to the very text; Clear with the
// path-edition tool; Rename and the keys in its field; paste of plain words; both context
// menus; and the handlers doing nothing while their items are disabled.
#include "main_window_support.h"

#include "list_selection.h"

#include "ControlBar.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "PathEditor.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "UtilsClipboard.h"
#include "window_picture.h"

#include "svgelement.h"

#include <wx/aui/auibar.h>
#include <wx/clipbrd.h>
#include <wx/spinctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <atomic>
#include <map>
#include <regex>
#include <set>
#include <thread>

namespace {

void emptyClipboard()
{
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
}

std::string clipboard()
{
    return getClipboardText().utf8_string();
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Every id of the text that more than one element carries.
std::vector<std::string> repeatedIds(const std::string& text)
{
    static const std::regex id(R"re(\sid="([^"]*)")re");
    std::map<std::string, int> seen;
    for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it)
        ++seen[(*it)[1]];
    std::vector<std::string> repeated;
    for (const auto& [name, count] : seen)
        if (count > 1)
            repeated.push_back(name);
    return repeated;
}

// Runs a shell command while this program keeps serving its windows, so that another client
// can ask it for the clipboard it owns; the exit status.
int runServingTheDisplay(const std::string& command, std::string& output)
{
    std::atomic<bool> done{false};
    int status = -1;
    std::thread worker([&] {
        status = runCommand(command, output, true);
        done = true;
    });
    pumpUntil([&] { return done.load(); }, 15000);
    worker.join();
    return status;
}

}  // namespace

class MainWindowEditTest : public MainWindowTest {
protected:
    void startWithDocument()
    {
        start(fixturePath("menu-states.svg"));
        emptyClipboard();
    }
    std::string firstSelectedId() const
    {
        return hasSelectedElements() ? getSelectedElements()->front().getAttribute("id") : std::string();
    }
    // The id of the parent of the first selected element, and of the element before it.
    std::string parentIdOfSelected() const
    {
        const wxlunasvg::SVGElement* parent = getSelectedElements()->front().element()->parentElement();
        return parent != nullptr ? parent->getAttribute("id") : "";
    }
    std::string previousSiblingIdOfSelected() const
    {
        const wxlunasvg::SVGElement* selected = getSelectedElements()->front().element();
        std::string previous;
        for (const auto& child : selected->parentElement()->children()) {
            if (child.get() == selected)
                return previous;
            if (child->isElement())
                previous = static_cast<const wxlunasvg::SVGElement*>(child.get())->getAttribute("id");
        }
        return "none";
    }
    int timesRun(int id) const { return int(std::count(commands.begin(), commands.end(), id)); }
    void undoEverything()
    {
        while (MainWindowProbe::history(*frame).canUndo())
            frame->processMenuCommand(kCmdUndo);
    }
};

// Each Edit key, pressed for real with the canvas and then with the element list holding the
// keyboard: it reaches its command once, makes its change as one step (a copy none), and
// undoing every step gives the document's text back byte for byte.
TEST_F(MainWindowEditTest, EveryEditKeyFromTheCanvasAndTheList)
{
    struct Before {
        std::string text;
        size_t elements;
    };
    struct Row {
        const char* name;
        int code, modifiers, id;
        std::function<void()> prepare;
        std::function<void(const Before&)> check;
        int steps;
    };
    std::string afterDuplicate, beforeDuplicate;
    const Row rows[] = {
        {"Ctrl+D", 'D', wxMOD_CONTROL, kCmdDuplicate, [&] { select({"box"}); },
         [&](const Before& before) {
             beforeDuplicate = before.text;
             afterDuplicate = documentText();
             EXPECT_EQ(elementCount(), before.elements + 1);
             ASSERT_TRUE(hasSelectedElements());
             const wxlunasvg::Element copy = getSelectedElements()->front();
             EXPECT_NE(copy.getOrdinal(), element("box").getOrdinal());
             const wxlunasvg::Box a = copy.exactBoundingBox(), b = element("box").exactBoundingBox();
             EXPECT_EQ(std::vector<float>({a.x, a.y, a.w, a.h}), std::vector<float>({b.x, b.y, b.w, b.h}));
         },
         1},
        {"Ctrl+Z", 'Z', wxMOD_CONTROL, kCmdUndo, [] {},
         [&](const Before&) { EXPECT_EQ(documentText(), beforeDuplicate); }, -1},
        {"Shift+Ctrl+Z", 'Z', wxMOD_CONTROL | wxMOD_SHIFT, kCmdRedo, [] {},
         [&](const Before&) { EXPECT_EQ(documentText(), afterDuplicate); }, 1},
        {"Ctrl+X", 'X', wxMOD_CONTROL, kCmdCut, [&] { select({"plain"}); },
         [&](const Before& before) {
             EXPECT_FALSE(contains(documentText(), "id=\"plain\""));
             EXPECT_EQ(elementCount(), before.elements - 1);
             EXPECT_TRUE(contains(clipboard(), "id=\"plain\"")) << clipboard();
         },
         1},
        {"Ctrl+V, nothing selected", 'V', wxMOD_CONTROL, kCmdPaste, [&] { select({}); },
         [&](const Before& before) {
             EXPECT_EQ(elementCount(), before.elements + 1);
             EXPECT_EQ(firstSelectedId(), "plain");
             EXPECT_EQ(parentIdOfSelected(), "") << "not at the top level";
         },
         1},
        {"Ctrl+V after the selection", 'V', wxMOD_CONTROL, kCmdPaste, [&] { select({"inner"}); },
         [&](const Before& before) {
             EXPECT_EQ(elementCount(), before.elements + 1);
             EXPECT_EQ(parentIdOfSelected(), "pair");
             EXPECT_EQ(previousSiblingIdOfSelected(), "inner");
             EXPECT_EQ(repeatedIds(documentText()), std::vector<std::string>{});
             grabFromDisplay(frame, "main_window_edit_pasted");
         },
         1},
        {"Ctrl+A", 'A', wxMOD_CONTROL, kCmdSelectAll, [&] { select({}); },
         [&](const Before& before) { EXPECT_EQ(size_t(countSelectedElements()), before.elements - 1); }, 0},
        {"Delete", WXK_DELETE, wxMOD_NONE, kCmdClear, [&] { select({"box"}); },
         [&](const Before& before) {
             EXPECT_TRUE(element("box").isNull());
             EXPECT_EQ(elementCount(), before.elements - 1);
         },
         1},
        {"Ctrl+C", 'C', wxMOD_CONTROL, kCmdCopy,
         [&] {
             select({"ring"});
             emptyClipboard();
         },
         [&](const Before&) {
             EXPECT_TRUE(contains(clipboard(), "<?xml")) << clipboard();
             EXPECT_TRUE(contains(clipboard(), "id=\"ring\"")) << clipboard();
         },
         0},
        {"Shift+Ctrl+C", 'C', wxMOD_CONTROL | wxMOD_SHIFT, kCmdCopyMinified,
         [&] {
             select({"ring"});
             emptyClipboard();
         },
         [&](const Before&) {
             EXPECT_TRUE(contains(clipboard(), "<path")) << clipboard();
             EXPECT_FALSE(contains(clipboard(), "\n")) << clipboard();
         },
         0},
    };
    for (const char* focus : {"canvas", "list"}) {
        SCOPED_TRACE(focus);
        startWithDocument();
        const std::string original = documentText();
        if (focus == std::string("canvas"))
            focusCanvas();
        else
            focusList();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            row.prepare();
            const Before before{documentText(), elementCount()};
            const size_t depthBefore = depth();
            commands.clear();
            pressKey(row.code, row.modifiers);
            EXPECT_EQ(timesRun(row.id), 1);
            EXPECT_EQ(int(depth()) - int(depthBefore), row.steps);
            row.check(before);
            if (row.steps == 0)
                EXPECT_EQ(documentText(), before.text);
        }
        undoEverything();
        EXPECT_EQ(documentText(), original) << "undo did not give the text back";
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        ASSERT_TRUE(stop());
    }
}

// The clipboard is the desktop's: text copied here is what another program reads, and text
// another program put there pastes here.
TEST_F(MainWindowEditTest, TheClipboardCarriesSvgTextBothWays)
{
    startWithDocument();
    select({"ring"});
    frame->processMenuCommand(kCmdCopy);
    std::string output;
    ASSERT_EQ(runServingTheDisplay("timeout 10 xclip -selection clipboard -o", output), 0) << output;
    EXPECT_TRUE(contains(output, "id=\"ring\"")) << output;

    const std::string outside = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                                "<circle id=\"from-outside\" cx=\"8\" cy=\"24\" r=\"3\" fill=\"#ff00ff\"/></svg>";
    // xclip stays behind to serve the text until another owner takes the clipboard.
    ASSERT_EQ(runServingTheDisplay(
                  "printf '%s' " + shellQuoted(outside) + " | xclip -selection clipboard -i >/dev/null 2>&1", output),
              0)
        << output;
    settle(200);
    select({});
    const size_t before = depth();
    frame->processMenuCommand(kCmdPaste);
    EXPECT_EQ(depth(), before + 1);
    EXPECT_EQ(firstSelectedId(), "from-outside");
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// Clear in the path-edition tool takes only the selected anchors, in one step; without
// selected anchors the whole elements go.
TEST_F(MainWindowEditTest, ClearWithThePathEditionToolRemovesOnlyTheSelectedAnchors)
{
    startWithDocument();
    frame->processMenuCommand(kCmdToolSelectDirect);
    select({"plain"});
    ASSERT_EQ(getSelectedPaths()->size(), 1u);
    std::vector<int32_t> anchors;
    for (const PathNode& node : getSelectedPaths()->front().nodes)
        if (node.isAnchor())
            anchors.push_back(node.id);
    ASSERT_GE(anchors.size(), 4u);
    emptySelectedAnchorPoints();
    const int32_t ordinal = int32_t(element("plain").getOrdinal());
    addSelectedAnchorPoint({ordinal, anchors[1]});
    addSelectedAnchorPoint({ordinal, anchors[2]});
    const std::string before = element("plain").getAttribute("d");
    const size_t elements = elementCount();
    focusCanvas();
    select({"plain"});
    addSelectedAnchorPoint({ordinal, anchors[1]});
    addSelectedAnchorPoint({ordinal, anchors[2]});
    pressKey(WXK_DELETE);
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(elementCount(), elements);
    const std::string after = element("plain").getAttribute("d");
    EXPECT_NE(after, before);
    EXPECT_FALSE(element("plain").isNull());
    EXPECT_TRUE(getSelectedAnchorPoints()->empty());
    grabFromDisplay(frame, "main_window_edit_anchors_cleared");

    select({"ring"});
    emptySelectedAnchorPoints();
    frame->processMenuCommand(kCmdClear);
    EXPECT_EQ(depth(), 2u);
    EXPECT_TRUE(element("ring").isNull());
    EXPECT_EQ(elementCount(), elements - 1);
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// Rename opens the name field on the first selected row; the Edit keys typed there edit the
// field, and Return names the element in one step.
TEST_F(MainWindowEditTest, RenameOpensTheFieldWhoseKeysEditOnlyItsText)
{
    startWithDocument();
    ElementListPanel& list = MainWindowProbe::elementList(*frame);
    select({"plain", "box"});
    frame->processMenuCommand(kCmdRename);
    ASSERT_TRUE(list.isRenaming());
    wxTextCtrl* field = list.renameField();
    EXPECT_EQ(field->GetValue(), list.rowName(getSelectedIndexes()->front()));
    moveTo(field, wxPoint(5, 5));
    field->SetFocus();
    settle(100);

    ASSERT_TRUE(copyToClipboard(wxString::FromUTF8("caf\xC3\xA9")));
    const std::string text = documentText();
    const size_t steps = depth();
    const struct {
        const char* name;
        int code, modifiers;
        const char* value;
    } keys[] = {
        {"Ctrl+A", 'A', wxMOD_CONTROL, nullptr},       {"Delete", WXK_DELETE, wxMOD_NONE, ""},
        {"Ctrl+V", 'V', wxMOD_CONTROL, "caf\xC3\xA9"}, {"Ctrl+Z", 'Z', wxMOD_CONTROL, nullptr},
        {"Ctrl+A again", 'A', wxMOD_CONTROL, nullptr},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        commands.clear();
        pressKey(key.code, key.modifiers);
        ASSERT_TRUE(list.isRenaming());
        // The field takes these keys before the menus see them.
        EXPECT_EQ(commands, std::vector<int>{});
        if (key.value != nullptr)
            EXPECT_EQ(field->GetValue().utf8_string(), key.value);
        EXPECT_EQ(depth(), steps);
        EXPECT_EQ(documentText(), text);
    }
    long from = 0, to = 0;
    field->GetSelection(&from, &to);
    EXPECT_EQ(to - from, 4) << "Ctrl+A did not select the field's text";
    grabFromDisplay(frame, "main_window_edit_renaming");

    // Items picked from the menu bar edit the field too.
    const auto pickFromMenuBar = [&](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame->GetMenuBar()->GetMenu(1));
        frame->ProcessWindowEvent(event);
        settle(100);
    };
    const size_t selected = size_t(countSelectedElements());
    pickFromMenuBar(kCmdClear);
    EXPECT_EQ(field->GetValue(), "");
    pickFromMenuBar(kCmdPaste);
    EXPECT_EQ(field->GetValue().utf8_string(), "caf\xC3\xA9");
    pickFromMenuBar(kCmdSelectAll);
    field->GetSelection(&from, &to);
    EXPECT_EQ(to - from, 4);
    EXPECT_EQ(size_t(countSelectedElements()), selected);
    EXPECT_EQ(depth(), steps);
    EXPECT_EQ(documentText(), text);
    field->SetSelection(-1, -1);
    field->SetInsertionPointEnd();
    pressKey(WXK_RETURN);
    EXPECT_FALSE(list.isRenaming());
    EXPECT_EQ(depth(), steps + 1);
    EXPECT_FALSE(element("caf\xC3\xA9").isNull());

    // A selection without a row in the list opens nothing.
    list.DeselectCurrent();
    clearSelectedElements();
    getSelectedElements()->push_back(element("box"));
    frame->processMenuCommand(kCmdRename);
    EXPECT_FALSE(list.isRenaming());
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// The tool bar's Undo and Redo, clicked for real, act on the document also while a number
// field of the style bar keeps the keyboard.
TEST_F(MainWindowEditTest, ToolBarUndoAndRedoActOnTheDocument)
{
    startWithDocument();
    const std::string original = documentText();
    select({"box"});
    frame->processMenuCommand(kCmdDuplicate);
    const std::string duplicated = documentText();
    MainWindowProbe::styleBar(*frame).strokeWidthField()->SetFocus();
    settle(100);
    wxAuiToolBar& bar = MainWindowProbe::toolBar(*frame);
    const auto click = [&](int id) {
        const wxRect button = bar.GetToolRect(id);
        pressAt(&bar, button.GetPosition() + wxPoint(button.width / 2, button.height / 2));
        release();
        settle(100);
    };
    commands.clear();
    click(kCmdUndo);
    EXPECT_EQ(timesRun(kCmdUndo), 1);
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(documentText(), original);
    click(kCmdRedo);
    EXPECT_EQ(timesRun(kCmdRedo), 1);
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(documentText(), duplicated);
    grabFromDisplay(frame, "main_window_edit_redone");
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowEditTest, PastingPlainWordsChangesNothing)
{
    startWithDocument();
    focusCanvas();
    ASSERT_TRUE(copyToClipboard("three plain words"));
    const std::string text = documentText();
    commands.clear();
    pressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(timesRun(kCmdPaste), 1);
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(documentText(), text);
    EXPECT_TRUE(stop());
}

// Each Edit item of the canvas's menu (picked through its presenter) and of the element list's
// menu (sent as its menu sends it) runs its handler once.
TEST_F(MainWindowEditTest, BothContextMenusReachTheEditHandlers)
{
    struct Item {
        int id;
        int steps;
        std::function<void()> check;
    };
    startWithDocument();
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    ElementListPanel& list = MainWindowProbe::elementList(*frame);
    const Item items[] = {
        {kCmdCopy, 0, [&] { EXPECT_TRUE(contains(clipboard(), "id=\"box\"")); }},
        {kCmdCopyMinified, 0, [&] { EXPECT_FALSE(contains(clipboard(), "\n")); }},
        {kCmdDuplicate, 1, [] {}},
        {kCmdPaste, 1, [] {}},
        {kCmdCut, 1, [] {}},
        {kCmdRename, 0, [&] { EXPECT_TRUE(list.isRenaming()); }},
        {kCmdClear, 1, [] {}},
    };
    int chosen = 0;
    std::set<int> offered;
    canvas.setContextMenuPresenter([&](wxMenu& menu, wxPoint) {
        for (const wxMenuItem* item : menu.GetMenuItems())
            offered.insert(item->GetId());
        wxCommandEvent event(wxEVT_MENU, chosen);
        event.SetEventObject(&menu);
        canvas.GetEventHandler()->ProcessEvent(event);
    });
    // On the box's left edge: the right button picks outlines.
    const wxPoint onBox = canvas.documentToClientPosition({2.0f, 7.0f});
    for (const char* where : {"canvas", "list"}) {
        SCOPED_TRACE(where);
        for (const Item& item : items) {
            SCOPED_TRACE(item.id);
            if (std::string(where) == "list" && item.id == kCmdCopyMinified)
                continue;  // the list's menu has no such item
            if (list.isRenaming())
                list.CancelRenaming();
            select({"box"});
            settle(50);
            const size_t before = depth();
            commands.clear();
            chosen = item.id;
            if (std::string(where) == "canvas") {
                wxUIActionSimulator input;
                input.MouseMove(canvas.ClientToScreen(onBox));
                // Apart from the last click, or the two make a double click.
                settle(600);
                input.MouseClick(wxMOUSE_BTN_RIGHT);
                settle(100);
            } else {
                wxCommandEvent event(wxEVT_MENU, item.id);
                event.SetEventObject(&list);
                list.GetEventHandler()->ProcessEvent(event);
            }
            EXPECT_EQ(timesRun(item.id), 1);
            EXPECT_EQ(depth(), before + size_t(item.steps));
            item.check();
            // Back to the icon as it was, for the next item.
            if (item.steps > 0)
                frame->processMenuCommand(kCmdUndo);
        }
    }
    for (int id : {kCmdCut, kCmdCopy, kCmdCopyMinified, kCmdPaste, kCmdDuplicate, kCmdRename, kCmdClear})
        EXPECT_EQ(offered.count(id), 1u) << id;
    if (list.isRenaming())
        list.CancelRenaming();
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// With nothing selected, nothing to undo or redo and nothing on the clipboard, the Edit items
// are disabled, and their commands sent all the same change nothing.
TEST_F(MainWindowEditTest, DisabledEditCommandsChangeNothing)
{
    startWithDocument();
    focusCanvas();
    select({});
    const std::string text = documentText();
    const int ids[] = {kCmdUndo,  kCmdRedo,      kCmdCut,   kCmdCopy,  kCmdCopyMinified,
                       kCmdPaste, kCmdDuplicate, kCmdClear, kCmdRename};
    for (int id : ids) {
        SCOPED_TRACE(id);
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame);
        frame->ProcessWindowEvent(update);
        EXPECT_TRUE(update.GetSetEnabled() && !update.GetEnabled());
        frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, id));
    }
    commands.clear();
    settle(300);
    for (int id : ids)
        EXPECT_EQ(timesRun(id), 1) << id;
    EXPECT_EQ(documentText(), text);
    EXPECT_EQ(depth(), 0u);
    EXPECT_FALSE(MainWindowProbe::history(*frame).canRedo());
    EXPECT_FALSE(hasClipboardText());
    EXPECT_FALSE(MainWindowProbe::elementList(*frame).isRenaming());
    EXPECT_TRUE(stop());
}
