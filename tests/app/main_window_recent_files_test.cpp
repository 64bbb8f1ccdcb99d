// The recent-file list (File > Open Recent Files and the Ctrl+R pop-up), File > Place Files and
// files dropped on the canvas, in the real main window. The list is checked in the window, in
// its menu and, after a real close, in the configuration file as Python's configparser reads it.
#include "main_window_support.h"

#include "ControlBarChange.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "QbMessageBox.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "SvgFileChooser.h"
#include "file_dialog_answers.h"
#include "window_picture.h"

#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/timer.h>

#include <gtk/gtk.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Answers the program's own message dialog (the size question) with No without showing it,
// keeping its message.
class DeclineOwnDialogs : public wxModalDialogHook {
public:
    DeclineOwnDialogs() { Register(); }
    ~DeclineOwnDialogs() override { Unregister(); }
    std::vector<wxString> asked;

protected:
    int Enter(wxDialog* dialog) override
    {
        // The questions without a check box are answered as message boxes.
        auto* own = dynamic_cast<qbMessageBoxDialog*>(dialog);
        if (own == nullptr || own->getCheckBox() == nullptr)
            return wxID_NONE;
        asked.push_back(dialog->GetTitle());
        return wxID_NO;
    }
    void Exit(wxDialog*) override {}
};

struct MenuEntry {
    int id;
    std::string text;  // as shown, mnemonics resolved
    bool operator==(const MenuEntry& other) const { return id == other.id && text == other.text; }
};

std::ostream& operator<<(std::ostream& out, const MenuEntry& entry)
{
    return out << entry.id << " '" << entry.text << "'";
}

std::string utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

}  // namespace

class MainWindowRecentFilesTest : public MainWindowTest {
protected:
    SvgCanvas& canvas() const { return MainWindowProbe::canvas(*frame); }
    qbSvgDocument& document() const { return *frame->getDocument(); }

    // A file in the home's icon folder holding `text`; its path.
    std::string icon(const std::string& name, const char* text) const { return writeHomeFile(name, text); }
    // A copy of an icon fixture there (the wide one for "wide.svg", else the red square).
    std::string copyFixture(const std::string& name) const
    {
        const char* fixture = name == "wide.svg" ? "wide-513.svg" : "red-square.svg";
        return writeHomeFile(name, readFile(wxString(TRELLISFORM_FIXTURES "/app/") + fixture));
    }
    // File > Open with the path given, as the start-up hands over the launch file.
    void open(const std::string& path)
    {
        MainWindowProbe::fileToOpenNext(*frame) = wxString::FromUTF8(path);
        frame->processMenuCommand(kCmdOpen);
        settle(50);
    }
    std::vector<std::string> recent() const
    {
        std::vector<std::string> files;
        for (const wxString& file : MainWindowProbe::recentFiles(*frame))
            files.push_back(utf8(file));
        return files;
    }
    // The entries of File > Open Recent Files, and the labels GTK shows for them.
    std::vector<MenuEntry> recentMenu(std::vector<std::string>* gtkLabels = nullptr) const
    {
        std::vector<MenuEntry> entries;
        for (wxMenuItem* item : frame->GetMenuBar()->GetMenu(0)->GetMenuItems()) {
            if (!item->IsSubMenu())
                continue;
            for (wxMenuItem* entry : item->GetSubMenu()->GetMenuItems()) {
                entries.push_back({entry->GetId(), utf8(entry->GetItemLabelText())});
                if (gtkLabels != nullptr)
                    gtkLabels->push_back(gtk_menu_item_get_label(GTK_MENU_ITEM(entry->GetMenuItem())));
            }
        }
        return entries;
    }
    // One undoable change of the open document: its last element turns blue.
    void editDocument()
    {
        frame->selectFromElements({document().getElements().back()});
        ASSERT_TRUE(applyControlBarChange(FillColorChange{wxColour(0, 0, 255)}, *frame->getDocument(),
                                          MainWindowProbe::history(*frame)));
        ASSERT_TRUE(document().isModified());
    }
    bool hasElement(const std::string& id) const
    {
        return frame->getDocument()->isLoaded() && !document().getLunaDocument()->getElementById(id).isNull();
    }
    std::vector<std::string> elementIds() const
    {
        std::vector<std::string> ids;
        for (const wxlunasvg::Element& element : document().getElements())
            ids.push_back(element.getAttribute("id"));
        return ids;
    }
    // Drops `paths` on the canvas through its drop target; what the target answered.
    bool drop(const std::vector<std::string>& paths)
    {
        auto* target = dynamic_cast<wxFileDropTarget*>(canvas().GetDropTarget());
        EXPECT_NE(target, nullptr) << "the canvas takes no files";
        if (target == nullptr)
            return false;
        wxArrayString files;
        for (const std::string& path : paths)
            files.Add(wxString::FromUTF8(path));
        const bool accepted = target->OnDropFiles(10, 10, files);
        settle(150);
        return accepted;
    }
    void picture(const std::string& name)
    {
        frame->Update();
        settle(200);
        EXPECT_TRUE(grabFromDisplay(frame, name).IsOk()) << name;
    }
    std::string title() const { return utf8(frame->GetTitle()); }
};

TEST_F(MainWindowRecentFilesTest, TheListFillsNewestFirstSurvivesARestartAndLosesWhatCannotOpen)
{
    start();
    const std::string one = copyFixture("one.svg");
    const std::string two = copyFixture("two.svg");
    const std::string three = copyFixture("three & more.svg");
    open(one);
    open(two);
    open(three);
    EXPECT_EQ(recent(), (std::vector<std::string>{three, two, one}));
    // The "&" of a name is shown as itself, not taken for a mnemonic.
    std::vector<std::string> gtkLabels;
    EXPECT_EQ(recentMenu(&gtkLabels),
              (std::vector<MenuEntry>{{5051, "1 three & more.svg"}, {5052, "2 two.svg"}, {5053, "3 one.svg"}}));
    EXPECT_EQ(gtkLabels, (std::vector<std::string>{"_1 three & more.svg", "_2 two.svg", "_3 one.svg"}));
    picture("main_window_recent_files_three_opened");

    // A file saved under another name joins the front.
    const std::string copy = (home_.path() / "copies").string() + "/copy.svg";
    fs::create_directories(home_.path() / "copies");
    wxTEST_DIALOG(frame->processMenuCommand(kCmdSaveAs), AnswerFiles({copy}));
    EXPECT_EQ(recent(), (std::vector<std::string>{copy, three, two, one}));

    // An entry that no longer opens says so and leaves the list; the document it replaced is
    // gone with its rows.
    std::ofstream(two) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><rect wid";
    {
        MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
        frame->processMenuCommand(5053);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, "Error Opening File");
    }
    EXPECT_EQ(recent(), (std::vector<std::string>{copy, three, one}));
    EXPECT_FALSE(canvas().isDocumentLoaded());
    EXPECT_EQ(MainWindowProbe::elementList(*frame).GetItemCount(), 0u);
    EXPECT_EQ(title(), "Quorbel Trellisform");

    // A restart through the real close: written into the configuration, read back.
    ASSERT_TRUE(stop());
    const std::vector<IniEntry> ini = readIni(home_.config());
    // The toolkit writes all twenty keys, the unused ones empty.
    const std::vector<std::string> expected = {copy, three, one};
    EXPECT_EQ(keysOf(ini, "RecentFiles").size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        const IniEntry* entry = findEntry(ini, "RecentFiles", "file" + std::to_string(i + 1));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value, i < expected.size() ? expected[i] : "");
    }
    start();
    EXPECT_EQ(recent(), expected);
    EXPECT_EQ(recentMenu().size(), 3u);

    // The choice of an entry opens it (and moves it to the front).
    frame->processMenuCommand(5053);
    EXPECT_EQ(title(), "Quorbel Trellisform - one.svg");
    EXPECT_EQ(recent(), (std::vector<std::string>{one, copy, three}));
    picture("main_window_recent_files_entry_opened");
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowRecentFilesTest, ATwentyFirstFileDropsTheOldest)
{
    std::string config = "[RecentFiles]\n";
    std::vector<std::string> listed;
    for (int n = 1; n <= 20; ++n) {
        listed.push_back("/nowhere/icon" + std::to_string(n) + ".svg");
        config += "file" + std::to_string(n) + "=" + listed.back() + "\n";
    }
    writeConfig(config);
    start();
    EXPECT_EQ(recent(), listed);
    const std::vector<MenuEntry> menu = recentMenu();
    ASSERT_EQ(menu.size(), 20u);
    EXPECT_EQ(menu.front().id, 5051);
    EXPECT_EQ(menu.back().id, 5070);

    const std::string fresh = copyFixture("fresh.svg");
    open(fresh);
    listed.pop_back();
    listed.insert(listed.begin(), fresh);
    EXPECT_EQ(recent(), listed);

    // A file that cannot be opened leaves a full list without taking another entry with it.
    const std::string broken = icon("broken.svg", "not an icon at all");
    {
        MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
        open(broken);
        ASSERT_EQ(boxes.boxes.size(), 1u);
    }
    EXPECT_EQ(recent(), listed);
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowRecentFilesTest, AnEntryAsksAboutUnsavedChangesAndADeclinedLargeIconKeepsTheDocument)
{
    const std::string wide = copyFixture("wide.svg");
    const std::string gone = copyFixture("gone.svg");
    writeConfig("[RecentFiles]\nfile1=" + gone + "\nfile2=" + wide + "\n");
    start();
    const std::string mine = copyFixture("mine.svg");
    open(mine);
    editDocument();
    ASSERT_EQ(recent(), (std::vector<std::string>{mine, gone, wide}));
    const size_t rows = MainWindowProbe::elementList(*frame).GetItemCount();
    ASSERT_GT(rows, 0u);

    // Cancel to the question keeps the document and the list.
    {
        MessageBoxAnswers cancel([](wxMessageDialog&) { return wxID_CANCEL; });
        frame->processMenuCommand(5053);
        ASSERT_EQ(cancel.boxes.size(), 1u);
        EXPECT_EQ(cancel.boxes[0].caption, "Unsaved Changes");
    }
    EXPECT_EQ(title(), "Quorbel Trellisform - mine.svg*");
    EXPECT_EQ(recent(), (std::vector<std::string>{mine, gone, wide}));

    // No to the question, then No to the size question: the document stays as it was, rows,
    // changes and history included.
    {
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        DeclineOwnDialogs declined;
        frame->processMenuCommand(5053);
        EXPECT_EQ(declined.asked.size(), 1u);
    }
    EXPECT_EQ(title(), "Quorbel Trellisform - mine.svg*");
    EXPECT_TRUE(canvas().isDocumentLoaded());
    EXPECT_EQ(MainWindowProbe::elementList(*frame).GetItemCount(), rows);
    EXPECT_TRUE(MainWindowProbe::history(*frame).canUndo());
    EXPECT_EQ(recent(), (std::vector<std::string>{mine, gone, wide}));
    picture("main_window_recent_files_large_icon_declined");

    // An entry whose file has gone: the message, then the entry leaves the list.
    fs::remove(gone);
    {
        MessageBoxAnswers boxes(
            [](wxMessageDialog& box) { return box.GetCaption() == "Unsaved Changes" ? wxID_NO : wxID_OK; });
        frame->processMenuCommand(5052);
        ASSERT_EQ(boxes.boxes.size(), 2u);
        EXPECT_EQ(boxes.boxes[1].caption, "Error Opening File");
        EXPECT_TRUE(boxes.boxes[1].message.Contains(wxString::FromUTF8(gone)));
    }
    EXPECT_EQ(recent(), (std::vector<std::string>{mine, wide}));
    EXPECT_FALSE(canvas().isDocumentLoaded());
    EXPECT_EQ(MainWindowProbe::elementList(*frame).GetItemCount(), 0u);
    EXPECT_FALSE(MainWindowProbe::history(*frame).canUndo());
    EXPECT_TRUE(stop());
}

// Run under a short time limit of its own: an entry that would block the read fails the run.
TEST_F(MainWindowRecentFilesTest, EntriesThatAreNoIconFilesAreRefusedAtOnce)
{
    const fs::path odd = home_.path() / "odd";
    fs::create_directories(odd / "folder.svg");
    const fs::path fifo = odd / "pipe.svg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = odd / "huge.svg";
    std::ofstream(huge) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">";
    fs::resize_file(huge, 20u * 1024u * 1024u);
    const std::vector<std::string> entries = {fifo.string(), (odd / "folder.svg").string(), huge.string()};
    writeConfig("[RecentFiles]\nfile1=" + entries[0] + "\nfile2=" + entries[1] + "\nfile3=" + entries[2] + "\n");
    start();
    ASSERT_EQ(recent(), entries);
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
        frame->processMenuCommand(5051);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, "Error Opening File");
        const std::vector<std::string> left = recent();
        EXPECT_EQ(std::count(left.begin(), left.end(), entry), 0);
    }
    EXPECT_TRUE(recent().empty());
    EXPECT_TRUE(recentMenu().empty());
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowRecentFilesTest, CtrlROpensThePopUpOfTheListAndEscapeClosesIt)
{
    const std::string first = copyFixture("first & best.svg");
    const std::string second = copyFixture("second.svg");
    writeConfig("[RecentFiles]\nfile1=" + first + "\nfile2=" + second + "\n");
    start();
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty list" : "two files");
        if (empty) {
            // The list emptied by two files that cannot be opened any more.
            fs::remove(first);
            fs::remove(second);
            MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
            frame->processMenuCommand(5051);
            frame->processMenuCommand(5051);
            ASSERT_TRUE(recent().empty());
        }
        const std::string titleBefore = title();
        std::vector<std::string> shown;
        bool popup = false;
        const auto opened = [&](wxMenuEvent& event) {
            event.Skip();
            if (!event.IsPopup() || event.GetMenu() == nullptr)
                return;
            popup = true;
            for (wxMenuItem* item : event.GetMenu()->GetMenuItems())
                shown.push_back(utf8(item->GetItemLabelText()));
        };
        frame->Bind(wxEVT_MENU_OPEN, opened);
        // While the pop-up runs: its picture, then Escape.
        bool grabbed = false;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            settle(200);
            grabbed = grabFromDisplay(frame,
                                      empty ? "main_window_recent_files_popup_empty" : "main_window_recent_files_popup")
                          .IsOk();
            pressKey(WXK_ESCAPE);
        });
        timer.StartOnce(500);
        moveTo(&canvas(), wxPoint(10, 10));
        pressKey('r', wxMOD_CONTROL);
        settle(800);
        frame->Unbind(wxEVT_MENU_OPEN, opened);
        EXPECT_TRUE(grabbed);
        if (!empty) {
            EXPECT_TRUE(popup) << "no pop-up opened";
            // The "&" of a name is shown as itself, not taken for a mnemonic.
            EXPECT_EQ(shown, (std::vector<std::string>{"1 " + first, "2 " + second}));
        } else {
            // Nothing pops up (GTK would show an empty menu as an invisible grab).
            EXPECT_FALSE(popup);
        }
        // Escape chose nothing.
        EXPECT_EQ(title(), titleBefore);
    }
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowRecentFilesTest, PlaceFilesInsertsOneGroupPerFileOneStepEach)
{
    start();
    const std::string alpha = copyFixture("alpha.svg");
    const std::string odd = copyFixture("a & b \"quoted\".svg");
    const std::string gamma = copyFixture("gamma.svg");
    const std::string noIcon = icon("notes.svg", "these are notes, not an icon\n");

    // Cancel changes nothing.
    wxString dialogTitle;
    wxTEST_DIALOG(frame->processMenuCommand(kCmdPlaceFiles), AnswerFiles({}, &dialogTitle));
    EXPECT_EQ(dialogTitle, "Place SVG files");
    EXPECT_FALSE(MainWindowProbe::history(*frame).canUndo());
    EXPECT_FALSE(document().isModified());

    wxTEST_DIALOG(frame->processMenuCommand(kCmdPlaceFiles), AnswerFiles({alpha, odd, gamma}));
    EXPECT_EQ(MainWindowProbe::history(*frame).undoDepth(), 3u);
    const std::vector<std::string> names = {"alpha", "a & b \"quoted\"", "gamma"};
    for (const std::string& name : names)
        EXPECT_TRUE(hasElement(name)) << name;
    const std::vector<std::string> ids = elementIds();
    EXPECT_LT(std::find(ids.begin(), ids.end(), names[0]), std::find(ids.begin(), ids.end(), names[1]));
    EXPECT_LT(std::find(ids.begin(), ids.end(), names[1]), std::find(ids.begin(), ids.end(), names[2]));
    EXPECT_EQ(gLastOpenDir, wxString::FromUTF8((home_.path() / "icons").string()));
    picture("main_window_place_files_three_groups");

    // Undone one by one, the last placed first; then back again.
    for (int step = 2; step >= 0; --step) {
        frame->processMenuCommand(kCmdUndo);
        EXPECT_FALSE(hasElement(names[size_t(step)])) << names[size_t(step)];
        for (int kept = 0; kept < step; ++kept)
            EXPECT_TRUE(hasElement(names[size_t(kept)])) << names[size_t(kept)];
    }
    for (int step = 0; step < 3; ++step)
        frame->processMenuCommand(kCmdRedo);

    // A file that is no icon is one empty step, with nothing said.
    const std::vector<std::string> before = elementIds();
    wxTEST_DIALOG(frame->processMenuCommand(kCmdPlaceFiles), AnswerFiles({noIcon}));
    EXPECT_EQ(MainWindowProbe::history(*frame).undoDepth(), 4u);
    EXPECT_EQ(elementIds(), before);

    // Saved and opened again, the names are intact.
    const std::string saved = (home_.path() / "icons" / "placed.svg").string();
    wxTEST_DIALOG(frame->processMenuCommand(kCmdSaveAs), AnswerFiles({saved}));
    open(saved);
    EXPECT_EQ(title(), "Quorbel Trellisform - placed.svg");
    for (const std::string& name : names)
        EXPECT_TRUE(hasElement(name)) << name;
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowRecentFilesTest, DroppedFilesOpenWithoutADocumentAndAreInsertedIntoOne)
{
    start();
    const std::string one = copyFixture("dropped one.svg");
    const std::string two = copyFixture("dropped-two.svg");
    frame->processMenuCommand(kCmdClose);
    ASSERT_FALSE(canvas().isDocumentLoaded());

    EXPECT_TRUE(drop({}));
    EXPECT_FALSE(canvas().isDocumentLoaded());

    // No document: the first file opens, the second is ignored. The drop itself ends before
    // anything is opened, so that a box on the way does not hold the dragging application.
    wxFileDropTarget* target = dynamic_cast<wxFileDropTarget*>(canvas().GetDropTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->OnDropFiles(5, 5, wxArrayString(1, wxString::FromUTF8(one).wc_str())));
    EXPECT_FALSE(canvas().isDocumentLoaded()) << "the file was opened inside the drop";
    settle(150);
    EXPECT_TRUE(canvas().isDocumentLoaded());
    frame->processMenuCommand(kCmdClose);
    EXPECT_TRUE(drop({one, two}));
    EXPECT_EQ(title(), "Quorbel Trellisform - dropped one.svg");
    EXPECT_FALSE(hasElement("dropped-two"));
    EXPECT_FALSE(MainWindowProbe::history(*frame).canUndo());
    EXPECT_EQ(recent().front(), one);

    // A document: both are inserted, in the order given, one step each.
    EXPECT_TRUE(drop({two, one}));
    EXPECT_EQ(MainWindowProbe::history(*frame).undoDepth(), 2u);
    const std::vector<std::string> ids = elementIds();
    const auto second = std::find(ids.begin(), ids.end(), "dropped-two");
    const auto first = std::find(ids.begin(), ids.end(), "dropped one");
    ASSERT_NE(second, ids.end());
    ASSERT_NE(first, ids.end());
    EXPECT_LT(second, first);
    picture("main_window_dropped_files_inserted");

    // What is no icon file is passed over without a word or a step.
    const fs::path odd = home_.path() / "odd";
    fs::create_directories(odd / "folder.svg");
    ASSERT_EQ(::mkfifo((odd / "pipe.svg").c_str(), 0600), 0);
    const std::string notes = icon("notes.svg", "these are notes\n");
    EXPECT_TRUE(drop({notes, (odd / "pipe.svg").string(), (odd / "folder.svg").string()}));
    EXPECT_EQ(MainWindowProbe::history(*frame).undoDepth(), 2u);
    EXPECT_EQ(elementIds(), ids);
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}
