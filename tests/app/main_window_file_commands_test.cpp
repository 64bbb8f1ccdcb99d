// The File menu's document commands in the real main window: New with its dialog, Open, Save,
// Save As, Close, Exit, the close box, and the two commands that start another instance. The
// commands come as the menu items and their keys send them; the file dialogs and message boxes
// are answered by hooks, the New dialog by an expectation that fills it.
#include "main_window_support.h"

#include "DialogsNewDocument.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "temp_folder.h"
#include "window_picture.h"

#include "CanvasMessagePopups.h"

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

#include <optional>

namespace {

namespace fs = std::filesystem;

// Fills the New dialog when it opens: keeps what it proposed, then OK with the size (and Set As
// Default) given, or Cancel.
class ExpectNewIcon : public wxExpectModalBase<NewDocumentDialog, ExpectNewIcon> {
public:
    // `proposed` is written through when the dialog opens, so it must point to a live
    // NewIconChoice; there is no null check. Leaving `size` as nullopt means Cancel, and
    // `setAsDefault` then has no effect.
    ExpectNewIcon(NewIconChoice* proposed, std::optional<wxSize> size, bool setAsDefault = false)
        : m_proposed(proposed), m_size(size), m_setAsDefault(setAsDefault)
    {}

protected:
    // The method is const, so what it learns can leave only through the pointer member. The id it
    // returns becomes the result of the dialog's ShowModal, without the dialog being shown to a
    // user.
    int OnInvoked(NewDocumentDialog* dialog) const override
    {
        // The proposals are read before anything else: the Cancel path reports them too, and the
        // SetValue calls below would overwrite them.
        m_proposed->name = dialog->textName->GetValue();
        m_proposed->width = int(dialog->spinWidth->GetValue());
        m_proposed->height = int(dialog->spinHeight->GetValue());
        if (!m_size)
            return wxID_CANCEL;
        dialog->spinWidth->SetValue(m_size->x);
        dialog->spinHeight->SetValue(m_size->y);
        // Set both ways, true or false, so the outcome doesn't depend on how the box stood when
        // the dialog was made.
        dialog->checkSetAsDefault->SetValue(m_setAsDefault);
        return wxID_OK;
    }

private:
    // Not owned. The tests pass the address of a local that outlives the expectation.
    NewIconChoice* m_proposed;
    std::optional<wxSize> m_size;
    bool m_setAsDefault;
};

// Answers a file dialog with `path` (Cancel when it is empty); keeps the dialog's title (which
// the toolkit keeps as the dialog's message).
class ChooseFile : public wxExpectModalBase<wxFileDialog, ChooseFile> {
public:
    // A path that is not valid UTF-8 converts to an empty string, and that is answered with Cancel
    // like an empty path. `title` may be left null when the test has no interest in it.
    ChooseFile(const std::string& path, wxString* title = nullptr) : m_path(wxString::FromUTF8(path)), m_title(title) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        // Taken before the Cancel return, so a cancelled dialog still reports its title.
        if (m_title != nullptr)
            *m_title = dialog->GetMessage();
        if (m_path.empty())
            return wxID_CANCEL;
        // The dialog is never really operated; setting the path here is what makes the program's
        // own GetPath return the chosen file after wxID_OK.
        dialog->SetPath(m_path);
        return wxID_OK;
    }

private:
    wxString m_path;
    wxString* m_title;
};

// Answers, while it lives, every file dialog with `file` (Cancel when empty) and every message
// box by its caption: the unsaved-changes question with `answer`, anything else with OK. Kept:
// the captions of the boxes and the titles of the file dialogs, in order.
class FileRoadAnswers : public wxModalDialogHook {
public:
    FileRoadAnswers(int answer, const std::string& file) : m_answer(answer), m_file(wxString::FromUTF8(file))
    {
        // Registered in the body, once the members are set, because from here on any modal dialog
        // may call Enter. The toolkit keeps a plain pointer to the hook, which is why the
        // destructor must take it off again.
        Register();
    }
    ~FileRoadAnswers() override { Unregister(); }
    // Message boxes and file dialogs share this one list, so a test can check how they follow each
    // other, such as "Open SVG file" and then "Unsaved Changes".
    std::vector<wxString> seen;

protected:
    // Message boxes are tried first, then file dialogs. Any other dialog gets wxID_NONE, which
    // lets it open as usual, so the New dialog needs an expectation of its own.
    int Enter(wxDialog* dialog) override
    {
        const int answer = answerMessageBox(dialog, [this](wxMessageDialog& box) {
            // A box without a caption is recorded by its message, so it still leaves a readable
            // entry in the list.
            seen.push_back(box.GetCaption().empty() ? box.GetMessage() : box.GetCaption());
            return box.GetCaption() == "Unsaved Changes" ? m_answer : wxID_OK;
        });
        if (answer != wxID_NONE)
            return answer;
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
            seen.push_back(files->GetMessage());
            if (m_file.empty())
                return wxID_CANCEL;
            files->SetPath(m_file);
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
    wxString m_file;
};

}  // namespace

// Adds to the base fixture the actions and questions these tests share. The canvas's confirmations
// run on the fixture's own clock, so they expire when a test moves that clock and not while it
// waits for the window.
class MainWindowFileCommandsTest : public MainWindowTest {
protected:
    // Hides the base's start, which has to run first because the canvas exists only after it. The
    // clock lambda holds `this` and reads clockMs_ at each call, so a later change of the field
    // takes effect at once.
    void start(const std::string& launchFile = "")
    {
        MainWindowTest::start(launchFile);
        MainWindowProbe::canvas(*frame).setInfoMessageClock([this] { return clockMs_; });
    }
    SvgCanvas& canvas() const { return MainWindowProbe::canvas(*frame); }
    // Asked of the frame at each use, so a test doesn't hold on to a document that New, Open or
    // Close has replaced. It needs a live frame with a document.
    qbSvgDocument& document() const { return *frame->getDocument(); }

    // A rectangle dragged with the rectangle tool across the middle of the canvas.
    void drawRectangle()
    {
        // The drag covers 120 by 80 pixels: in an 800 by 600 canvas it is pressed at (340, 260),
        // passes (400, 300) and ends at (460, 340). The ASSERT at the end leaves this helper only;
        // the calling test carries on after it.
        frame->processMenuCommand(kCmdToolRectangle);
        const wxSize size = canvas().GetClientSize();
        const wxPoint middle(size.x / 2, size.y / 2);
        pressAt(&canvas(), middle - wxPoint(60, 40));
        moveTo(&canvas(), middle);
        moveTo(&canvas(), middle + wxPoint(60, 40));
        release();
        ASSERT_TRUE(document().isModified()) << "no rectangle was drawn";
    }
    // A command key, pressed with the pointer (and so the keyboard) over the canvas.
    void commandKey(int key, int modifiers = wxMOD_CONTROL)
    {
        moveTo(&canvas(), wxPoint(10, 10));
        pressKey(key, modifiers);
        settle(100);
    }
    // The text of the canvas's confirmation popup while it is shown, else empty.
    wxString confirmation()
    {
        // The popup is brought up to date with the clock first, so one whose time has passed is
        // not reported as still shown.
        canvas().UpdateInfoWindowMessage();
        const InfoMessagePopupWindow* popup = canvas().infoPopup();
        return popup != nullptr && popup->IsShown() ? popup->message() : wxString();
    }
    // Lets a shown confirmation expire.
    void forgetConfirmation()
    {
        // Moves the clock on by a minute without waiting. Tests call this between two saves;
        // otherwise the first "Save Successful" could pass for the second, or hide that a failed
        // save stayed silent.
        clockMs_ += 60000;
        canvas().UpdateInfoWindowMessage();
    }
    bool saveEnabled()
    {
        // Asks the frame's own update handler, as the toolkit does for a menu item. GetSetEnabled
        // is true only if a handler has decided on the state, so a command nobody answers for
        // counts as disabled here and not as enabled by default.
        wxUpdateUIEvent update(kCmdSave);
        update.SetEventObject(frame);
        frame->ProcessWindowEvent(update);
        return update.GetSetEnabled() && update.GetEnabled();
    }
    std::string folder(const std::string& name) const
    {
        // Creating a folder that exists is no error, so a test may call this again with the same
        // name just to get the path. The path has no slash at its end.
        const fs::path path = home_.path() / name;
        fs::create_directories(path);
        return path.string();
    }
    // A file holding `text`, made read-only.
    std::string readOnlyFile(const std::string& name, const std::string& text) const
    {
        // Written first and locked after, since the write itself needs an open mode.
        const std::string path = writeHomeFile(name, text);
        ::chmod(path.c_str(), 0444);
        return path;
    }
    std::string title() const { return std::string(frame->GetTitle().utf8_str()); }
    void picture(const std::string& name)
    {
        // Pending painting is done and the window given time before the screen is read. The check
        // is that a picture could be taken; it is not compared with another one.
        frame->Update();
        settle(200);
        EXPECT_TRUE(grabFromDisplay(frame, name).IsOk()) << name;
    }

    // In milliseconds. It moves only through forgetConfirmation.
    int64_t clockMs_ = 1000000;
};

// Each New dialog that opens takes the next number, even when cancelled: the start gives Icon 1,
// the cancelled dialog proposes Icon 2, the confirmed one Icon 3 and the last one Icon 4.
TEST_F(MainWindowFileCommandsTest, NewAsksOnlyAfterStartUpUsesUpNumbersAndRemembersTheSize)
{
    start();
    EXPECT_EQ(title(), "Quorbel Trellisform - Icon 1") << "the start-up's New asked nothing";

    NewIconChoice proposed;
    wxTEST_DIALOG(commandKey('n'), ExpectNewIcon(&proposed, std::nullopt));
    EXPECT_EQ(proposed.name, "Icon 2");
    EXPECT_EQ(title(), "Quorbel Trellisform - Icon 1") << "a cancelled New changed the document";

    drawRectangle();
    EXPECT_EQ(title(), "Quorbel Trellisform - Icon 1*");
    // Undoing the one edit takes the "*" away again, so the modified state follows the history.
    // The rectangle is then drawn anew to give the next New something to lose.
    MainWindowProbe::history(*frame).undo();
    EXPECT_EQ(title(), "Quorbel Trellisform - Icon 1");
    drawRectangle();

    // The question about the unsaved rectangle comes after the dialog's OK; No discards it.
    wxString question;
    // The expectations are met in the order given, so this also fails if the question comes before
    // the New dialog. The size is not square, which would show a width and height swapped on their
    // way to the document or the settings.
    wxTEST_DIALOG(frame->processMenuCommand(kCmdNew), ExpectNewIcon(&proposed, wxSize(48, 40), true),
                  ExpectMessageBox(&question, wxID_NO));
    EXPECT_EQ(proposed.name, "Icon 3") << "the cancelled New used up its number";
    EXPECT_EQ(proposed.width, 32);
    EXPECT_EQ(question, "The document \"Icon 1\" has unsaved changes.\nDo you want to save before closing it?");
    EXPECT_EQ(title(), "Quorbel Trellisform - Icon 3");
    EXPECT_FALSE(MainWindowProbe::history(*frame).canUndo());
    EXPECT_EQ(document().getIntrinsicWidth(), 48.0f);
    EXPECT_EQ(document().getIntrinsicHeight(), 40.0f);
    picture("main_window_new_icon_48_by_40");

    // Cancelled on purpose: this dialog is opened just to read what it proposes after Set As
    // Default.
    wxTEST_DIALOG(frame->processMenuCommand(kCmdNew), ExpectNewIcon(&proposed, std::nullopt));
    EXPECT_EQ(proposed.name, "Icon 4");
    EXPECT_EQ(proposed.width, 48) << "the second New proposes the size confirmed in the first";
    EXPECT_EQ(proposed.height, 40);

    // The settings are checked in the file itself, after the window has closed, and not in the
    // running program's memory.
    ASSERT_TRUE(stop());
    const std::vector<IniEntry> ini = readIni(home_.config());
    const IniEntry* width = findEntry(ini, "Options", "DefaultDocWidth");
    const IniEntry* height = findEntry(ini, "Options", "DefaultDocHeight");
    ASSERT_TRUE(width != nullptr && height != nullptr);
    EXPECT_EQ(width->value, "48");
    EXPECT_EQ(height->value, "40");
}

// Walks one document through a clean Save, a real one, Save As and a failed Save As. Each step
// starts from the state the last one left, so their order matters.
TEST_F(MainWindowFileCommandsTest, SaveAndSaveAsWriteTheFileAndSayIt)
{
    const std::string path = fixturePath("red-square.svg");
    const std::string original = readFile(wxString::FromUTF8(path));
    start(path);
    EXPECT_FALSE(saveEnabled());
    // The command is sent straight to the frame although its item is disabled, which tests that
    // the handler itself leaves a clean document alone.
    frame->processMenuCommand(kCmdSave);
    EXPECT_EQ(confirmation(), "") << "Save did something on a clean document";

    drawRectangle();
    EXPECT_TRUE(saveEnabled());
    // A row of the list clicked, then the canvas: the toolkit leaves the keyboard on the list,
    // and Ctrl+S must still reach the menu (it once sent the key round the window for ever).
    {
        ElementListPanel& list = MainWindowProbe::elementList(*frame);
        // Rows count from 0, so this is the third row; the press goes to its middle.
        const wxRect row = list.GetItemRect(2);
        pressAt(&list, row.GetPosition() + wxPoint(row.width / 2, row.height / 2));
        release();
        pressAt(&canvas(), wxPoint(5, 5));
        release();
    }
    commandKey('s');
    EXPECT_EQ(title(), "Quorbel Trellisform - red-square.svg");
    EXPECT_EQ(confirmation(), "Save Successful");
    picture("main_window_save_successful");
    const std::string saved = readFile(wxString::FromUTF8(path));
    EXPECT_NE(saved, original);
    std::string output;
    // xmllint ends with 0 only if the file is well-formed XML; --noout keeps it from printing the
    // document.
    EXPECT_EQ(runCommand("xmllint --noout " + shellQuoted(path), output, true), 0) << output;
    forgetConfirmation();

    // Save As to another folder: the document takes the new name and the folder is kept.
    const std::string copy = folder("copies") + "/copy.svg";
    wxString dialogTitle;
    wxTEST_DIALOG(commandKey('s', wxMOD_CONTROL | wxMOD_SHIFT), ChooseFile(copy, &dialogTitle));
    EXPECT_EQ(dialogTitle, "Save SVG file As...");
    EXPECT_EQ(title(), "Quorbel Trellisform - copy.svg");
    EXPECT_EQ(confirmation(), "Save Successful");
    // Nothing was edited between the two saves, so both files must hold the same bytes.
    EXPECT_EQ(readFile(wxString::FromUTF8(copy)), saved);
    EXPECT_EQ(gLastSaveAsDir, wxString::FromUTF8(folder("copies")));
    forgetConfirmation();

    // A failed Save As says only the document's own words; the old file and the "*" stay.
    drawRectangle();
    const std::string locked = readOnlyFile("locked.svg", "old bytes\n");
    wxString writing;
    wxTEST_DIALOG(frame->processMenuCommand(kCmdSaveAs), ChooseFile(locked), ExpectMessageBox(&writing));
    // Either wording is accepted, as the failure may be noticed when the file is opened or by its
    // read-only state beforehand.
    EXPECT_TRUE(writing.Contains("failed to open file for writing") || writing.Contains("read-only")) << writing;
    EXPECT_EQ(confirmation(), "");
    EXPECT_EQ(title(), "Quorbel Trellisform - copy.svg*");
    EXPECT_EQ(readFile(wxString::FromUTF8(locked)), "old bytes\n");

    // Cancel in the dialog changes nothing.
    wxTEST_DIALOG(frame->processMenuCommand(kCmdSaveAs), ChooseFile(""));
    EXPECT_EQ(title(), "Quorbel Trellisform - copy.svg*");
    // The rectangle is still unsaved after the failed and the cancelled Save As, so stopping
    // raises the question once more. This hook must live until stop returns.
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowFileCommandsTest, SaveOfANeverSavedIconAsksWhereToSaveIt)
{
    start();
    drawRectangle();
    const std::string target = folder("mine") + "/first.svg";
    wxString dialogTitle;
    // Plain Save leads to the file dialog here because the icon has no path yet. Its title tells
    // it apart from Save As, whose title ends in "As...".
    wxTEST_DIALOG(commandKey('s'), ChooseFile(target, &dialogTitle));
    EXPECT_EQ(dialogTitle, "Save SVG file");
    EXPECT_EQ(title(), "Quorbel Trellisform - first.svg");
    EXPECT_EQ(confirmation(), "Save Successful");
    std::string output;
    EXPECT_EQ(runCommand("xmllint --noout " + shellQuoted(target), output, true), 0) << output;
    EXPECT_TRUE(stop());
}

// The question before unsaved changes are lost, through Close (Ctrl+W): every answer, for a
// document with a file and one never saved, with the write succeeding or failing.
TEST_F(MainWindowFileCommandsTest, CloseAsksAboutUnsavedChangesAndKeepsWhatAFailedSaveWouldLose)
{
    start();
    const std::string saveFolder = folder("closing");
    struct Row {
        const char* what;
        bool hasPath;
        int answer;
        std::string dialogFile;  // for a never-saved document: the path chosen, empty for Cancel
        bool locked;             // the target is read-only
        // Whether the document is expected to be gone afterwards. It is false for every Cancel and
        // for every save that fails.
        bool closed;
        // The captions and titles expected, in order. A failed write gives two boxes: "Writing
        // Error" and then "Saving Error".
        std::vector<wxString> seen;
    };
    const wxString question = "Unsaved Changes";
    const wxString failed = "Saving Error";
    // Every row runs against the same window. The last one fails to save, so its document is still
    // open when the loop ends, and the picture and the stop below count on that.
    const Row rows[] = {
        {"saved before, Cancel", true, wxID_CANCEL, "", false, false, {question}},
        {"saved before, No", true, wxID_NO, "", false, true, {question}},
        {"saved before, Yes", true, wxID_YES, "", false, true, {question}},
        {"saved before, Yes, read-only", true, wxID_YES, "", true, false, {question, "Writing Error", failed}},
        {"never saved, Cancel", false, wxID_CANCEL, "", false, false, {question}},
        {"never saved, No", false, wxID_NO, "", false, true, {question}},
        {"never saved, Yes, dialog cancelled", false, wxID_YES, "", false, false, {question, "Save SVG file"}},
        {"never saved, Yes, saved", false, wxID_YES, "fresh.svg", false, true, {question, "Save SVG file"}},
        {"never saved, Yes, read-only",
         false,
         wxID_YES,
         "locked-new.svg",
         true,
         false,
         {question, "Save SVG file", "Writing Error", failed}},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A clean start: no document, or the last row's still open one dropped.
        {
            // The braces end this hook before the row's own dialogs come up. No throws away a
            // modified document that an earlier row kept.
            FileRoadAnswers drop(wxID_NO, "");
            frame->processMenuCommand(kCmdClose);
        }
        // A new name for each row, row1.svg, row2.svg and so on, so a file locked by one row is
        // never the target of another.
        const std::string name = "row" + std::to_string(++index) + ".svg";
        // For a never-saved document with no file to choose, this is just the folder with a slash;
        // the conditions below keep such a row from reading it as a file.
        std::string file = saveFolder + "/" + (row.hasPath ? name : row.dialogFile);
        if (row.hasPath) {
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before Open reads it.
            std::ofstream(file) << readFile(TRELLISFORM_FIXTURES "/app/red-square.svg");
            wxTEST_DIALOG(commandKey('o'), ChooseFile(file));
            ASSERT_EQ(title(), "Quorbel Trellisform - " + name);
        } else {
            NewIconChoice proposed;
            wxTEST_DIALOG(commandKey('n'), ExpectNewIcon(&proposed, wxSize(16, 16)));
            ASSERT_TRUE(document().getFilePath().empty());
        }
        // In the row with a path this replaces the file after the document was loaded from it. The
        // bytes that must survive the failed save are therefore "old bytes", not the icon.
        if (row.locked)
            std::ofstream(file) << "old bytes\n";
        // Read after the replacement above and before the command, as the state an unwritten file
        // must keep.
        const std::string before = row.dialogFile.empty() && !row.hasPath ? "" : readFile(wxString::FromUTF8(file));
        if (row.locked)
            ::chmod(file.c_str(), 0444);
        drawRectangle();
        const wxString modifiedTitle = frame->GetTitle();
        ASSERT_TRUE(modifiedTitle.EndsWith("*"));

        // A file is offered only to a never-saved document whose row names one. Elsewhere a file
        // dialog would be cancelled, and its title would turn up in `seen` and fail the
        // comparison.
        FileRoadAnswers answers(row.answer, row.hasPath ? "" : (row.dialogFile.empty() ? "" : file));
        commandKey('w');
        EXPECT_EQ(answers.seen, row.seen);
        EXPECT_EQ(canvas().isDocumentLoaded(), !row.closed);
        EXPECT_EQ(frame->GetTitle(), row.closed ? wxString("Quorbel Trellisform") : modifiedTitle);
        // Yes alone is not enough, as the save may fail, and closing alone is not either, as No
        // closes without writing. In the table this leaves "saved before, Yes" and "never saved,
        // Yes, saved".
        const bool written = row.answer == wxID_YES && row.closed;
        if (!file.empty() && (row.hasPath || !row.dialogFile.empty())) {
            const std::string after = readFile(wxString::FromUTF8(file));
            // The drawn rectangle is looked for as a path element, which shows that the edit
            // reached the file and not merely that the file was touched.
            if (written)
                EXPECT_NE(after.find("<path"), std::string::npos) << after;
            else
                EXPECT_EQ(after, before);
        }
    }
    EXPECT_TRUE(canvas().isDocumentLoaded());
    picture("main_window_close_kept_after_failed_save");
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowFileCommandsTest, ExitAndTheCloseBoxAskFirst)
{
    const std::string path = fixturePath("red-square.svg");
    start(path);
    drawRectangle();
    {
        FileRoadAnswers cancel(wxID_CANCEL, "");
        frame->processMenuCommand(kCmdExit);
        // A close may be carried out later, in idle time. Waiting and running the idle work gives
        // it the chance to happen, so that the window being alive afterwards means something.
        settle(300);
        wxTheApp->ProcessIdle();
        EXPECT_EQ(cancel.seen, std::vector<wxString>{"Unsaved Changes"});
    }
    EXPECT_TRUE(alive()) << "Exit answered with Cancel closed the window";
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(title(), "Quorbel Trellisform - red-square.svg*");

    // The close box, answered with Yes: saved, then gone.
    FileRoadAnswers yes(wxID_YES, "");
    EXPECT_TRUE(stop());
    EXPECT_EQ(yes.seen, std::vector<wxString>{"Unsaved Changes"});
    EXPECT_NE(readFile(wxString::FromUTF8(path)).find("<path"), std::string::npos) << "the rectangle was not saved";
}

TEST_F(MainWindowFileCommandsTest, ExitWithNoEndsTheProgram)
{
    start(fixturePath("red-square.svg"));
    drawRectangle();
    FileRoadAnswers no(wxID_NO, "");
    frame->processMenuCommand(kCmdExit);
    // The toolkit deletes a closed top-level window in idle time, so the idle work is run at each
    // turn until the window is gone. There is no stop at the end because nothing is left to close.
    EXPECT_TRUE(pumpUntil(
        [this] {
            wxTheApp->ProcessIdle();
            return !alive();
        },
        3000));
    EXPECT_EQ(no.seen, std::vector<wxString>{"Unsaved Changes"});
}

TEST_F(MainWindowFileCommandsTest, OpenTakesTheChosenFileOrSaysWhyItCannot)
{
    start();
    const std::string icons = folder("opening");
    const std::string good = icons + "/good.svg";
    std::ofstream(good) << readFile(TRELLISFORM_FIXTURES "/app/red-square.svg");
    wxString dialogTitle;
    wxTEST_DIALOG(commandKey('o'), ChooseFile(good, &dialogTitle));
    EXPECT_EQ(dialogTitle, "Open SVG file");
    EXPECT_EQ(title(), "Quorbel Trellisform - good.svg");
    EXPECT_EQ(gLastOpenDir, wxString::FromUTF8(icons));
    wxString kept;
    ASSERT_NE(gAppConfig, nullptr);
    // Read while the program is still running, so a folder stored only at exit would fail here.
    EXPECT_TRUE(gAppConfig->Read("Folders/LastOpenDir", &kept)) << "the folder was not written at once";
    EXPECT_EQ(kept, wxString::FromUTF8(icons));

    // A modified document and Cancel to the question: the document stays.
    drawRectangle();
    {
        // A good file is chosen, so the Cancel to the question is the one thing that keeps the
        // document. The order of `seen` shows that the file is chosen before the question is
        // asked.
        FileRoadAnswers cancel(wxID_CANCEL, good);
        commandKey('o');
        EXPECT_EQ(cancel.seen, (std::vector<wxString>{"Open SVG file", "Unsaved Changes"}));
    }
    EXPECT_EQ(title(), "Quorbel Trellisform - good.svg*");

    const struct {
        const char* what;
        std::string text;  // the file's bytes; nullopt-like "missing" leaves no file
        bool exists;
    } failures[] = {
        {"truncated", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><rect wid", true},
        {"empty", "", true},
        {"zero size", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"16\"/>", true},
        {"gone", "", false},
    };
    // The first failure meets the modified good.svg, so the question comes before the error; the
    // later ones start with no document open. That is why only the last entry of `seen` is
    // compared.
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        const std::string file = icons + "/" + failure.what + ".svg";
        if (failure.exists)
            std::ofstream(file) << failure.text;
        FileRoadAnswers answers(wxID_NO, file);
        commandKey('o');
        ASSERT_FALSE(answers.seen.empty());
        EXPECT_EQ(answers.seen.back(), "Error Opening File");
        // A failed Open does not bring the earlier document back: the canvas, the element list,
        // the title and the history must all be empty.
        EXPECT_FALSE(canvas().isDocumentLoaded());
        EXPECT_EQ(MainWindowProbe::elementList(*frame).GetItemCount(), 0u);
        EXPECT_EQ(title(), "Quorbel Trellisform");
        EXPECT_FALSE(MainWindowProbe::history(*frame).canUndo());
    }
    picture("main_window_open_refused");
    EXPECT_TRUE(stop());
}

// A small recorder program stands in for the second instance and writes down the arguments it was
// started with. The spaces in its path and the quotes in the icon's name would show a command line
// split or quoted wrongly.
TEST_F(MainWindowFileCommandsTest, NewWindowCommandsStartTheProgramWithTheFileAsItIs)
{
    start(fixturePath("red-square.svg"));
    TempFolder scratch("trellisform-new-window-");
    const fs::path programFolder = scratch.path() / "program folder";
    fs::create_directories(programFolder);
    const fs::path program = programFolder / "trellis form";
    fs::copy_file(TRELLISFORM_ARGUMENT_RECORDER, program);
    MainWindowProbe::newInstanceProgram(*frame) = wxString::FromUTF8(program.string());
    const fs::path record = scratch.path() / "arguments";
    // The started program inherits this variable and learns from it where to write its record.
    wxSetEnv("TRELLISFORM_RECORD_ARGUMENTS", wxString::FromUTF8(record.string()));
    // Tells two results apart: nullopt if no record appeared within 5000 ms, and an empty list if
    // the program ran without arguments. The record is removed once read, so the next call waits
    // for a new one.
    const auto recorded = [&]() -> std::optional<std::vector<std::string>> {
        if (!pumpUntil([&] { return fs::exists(record); }, 5000))
            return std::nullopt;
        const std::string bytes = readFile(wxString::FromUTF8(record.string()));
        fs::remove(record);
        std::vector<std::string> words;
        // Each argument ends in a zero byte: "ab\0c\0" gives "ab" from 0 to 2, then "c" from 3 to
        // 4, and the search from 5 finds nothing and stops. An empty record gives no words.
        for (size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
            words.push_back(bytes.substr(start, end - start));
        return words;
    };
    const std::string strange = folder("odd names") + "/a \"quoted\" icon.svg";
    std::ofstream(strange) << readFile(TRELLISFORM_FIXTURES "/app/red-square.svg");
    const wxString before = canvas().getSVG(nullptr, false);

    wxString dialogTitle;
    wxTEST_DIALOG(commandKey('o', wxMOD_CONTROL | wxMOD_SHIFT), ChooseFile(strange, &dialogTitle));
    EXPECT_EQ(dialogTitle, "Open SVG file");
    // Exactly one argument, the path unchanged with its spaces and quotes.
    EXPECT_EQ(recorded(), std::vector<std::string>{strange});

    commandKey('n', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(recorded(), std::vector<std::string>{});

    EXPECT_EQ(title(), "Quorbel Trellisform - red-square.svg");
    // Together with the title this shows that both commands leave the first window's document as
    // it was.
    EXPECT_EQ(canvas().getSVG(nullptr, false), before);
    // Cleared because the environment belongs to the whole test process, and programs started
    // later would inherit it.
    wxUnsetEnv("TRELLISFORM_RECORD_ARGUMENTS");
    EXPECT_TRUE(stop());
}
