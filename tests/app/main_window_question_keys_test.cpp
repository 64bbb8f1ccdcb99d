// The questions that keep or lose work, shown on the display and answered from the keyboard as
// a user answers them: Alt with the mnemonic of Yes or No, Return and Escape. The offer of work
// a crashed run left comes at the start; the unsaved-changes question at the window's close.
#include "main_window_support.h"

#include "MainCommandIds.h"
#include "RecoveryFile.h"
#include "SvgDocument.h"
#include "UserFolders.h"
#include "shown_message_box.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A process id no process can have.
long goneProcessId()
{
    // Linux hands out process ids below pid_max, so one past it belongs to no running process:
    // with 32768 in the file the result is 32769.
    long value = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> value;
    return value + 1;
}

// The answer a row gives: Alt with the mnemonic of the button `id`, or the key `key`.
struct KeyAnswer {
    // Zero means that the row names no button and `key` counts; with a button id set, `key` is
    // ignored.
    int id;
    int key;
    void press(wxDialog& box) const
    {
        // The simulated key goes to whatever window has the keyboard, not to `box` itself, so the
        // box must be shown and focused before this runs.
        if (id != 0)
            pressMnemonicOf(box, id);
        else
            wxUIActionSimulator().Char(key);
    }
};

}  // namespace

// Adds the leftover recovery file to the main window fixture. It has to lie in the user data
// folder before start(), since the offer comes up during the start.
class MainWindowQuestionKeysTest : public MainWindowTest {
protected:
    // A recovery file a crashed run left for a document at /icons/lost.svg; its path.
    fs::path leaveOrphan() const
    {
        const fs::path folder(qbUserDataFolder().utf8_string());
        fs::create_directories(folder);
        const fs::path path = folder / ("AutoSave_" + std::to_string(goneProcessId()) + ".svg");
        // The unnamed stream closes at the end of this statement, so the file is complete on disk
        // before its path is handed back.
        std::ofstream(path, std::ios::binary) << recoveryFileBytes(
            "/icons/lost.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                               "<rect id=\"recovered\" x=\"2\" y=\"2\" width=\"12\" height=\"12\"/></svg>\n");
        return path;
    }
};

TEST_F(MainWindowQuestionKeysTest, TheRecoveryOfferAtTheStartAnswersTheKeyboard)
{
    // Return is expected to do the same as Alt+Y, which pins Yes as the default button.
    const struct {
        const char* name;
        KeyAnswer answer;
        bool recovered;
    } rows[] = {
        {"Alt+N", {wxID_NO, 0}, false},
        {"Alt+Y", {wxID_YES, 0}, true},
        {"Return", {0, WXK_RETURN}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Written afresh for each row, because the row before ends by removing its file.
        const fs::path orphan = leaveOrphan();
        wxString title;
        {
            NetAside aside(unexpected_);
            withShownMessageBox(
                [&] {
                    // The question comes up inside this call, so the answer has to be given while
                    // it is still running; the 0 only gives the helper a result to pass on.
                    start();
                    settle(300);
                    return 0;
                },
                [&](wxDialog& box) {
                    expectTheOneLook(box);
                    title = box.GetTitle();
                    // One row takes the picture, as the box looks the same whichever key will
                    // answer it.
                    if (row.answer.id == wxID_NO)
                        EXPECT_TRUE(grabFromDisplay(&box, "question-recovery-at-start" + scaleSuffix(box)).IsOk());
                },
                [&](wxDialog& box) { row.answer.press(box); });
        }
        EXPECT_EQ(title, "Recover Unsaved Work");
        settle(300);
        // The element is looked up only once a document is loaded.
        const bool shown = frame->getDocument()->isLoaded() && !element("recovered").isNull();
        EXPECT_EQ(shown, row.recovered);
        // Recovered work is not yet in the user's own file, so it must count as modified; refused
        // work must be gone from the disk.
        if (row.recovered)
            EXPECT_TRUE(frame->getDocument()->isModified()) << "recovered work shown as saved";
        else
            EXPECT_FALSE(fs::exists(orphan)) << "the refused work was kept";
        // A recovered document is modified and would raise the unsaved-changes question here; No
        // lets the window close.
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        EXPECT_TRUE(stop());
        // The rows share one process, so the closing state must be cleared before the next
        // start().
        setApplicationClosing(false);
        // Removing a file that is already gone is no error, so this serves the refused row too.
        fs::remove(orphan);
    }
}

TEST_F(MainWindowQuestionKeysTest, TheUnsavedChangesQuestionAnswersTheKeyboard)
{
    // Cancel and Escape must leave the window open and the file untouched; Return must save and
    // close like Alt+Y.
    const struct {
        const char* name;
        KeyAnswer answer;
        bool closed;
        bool saved;
    } rows[] = {
        {"Alt+N", {wxID_NO, 0}, true, false},      {"Alt+Y", {wxID_YES, 0}, true, true},
        {"Alt+C", {wxID_CANCEL, 0}, false, false}, {"Return", {0, WXK_RETURN}, true, true},
        {"Escape", {0, WXK_ESCAPE}, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = fixturePath("red-square.svg");
        // Read before the edit, as the Yes and Return rows write to this same path.
        const std::string original = readFile(wxString::FromUTF8(path));
        start(path);
        // Duplicate works on the selection, so everything is selected first; the copy is the
        // unsaved change.
        frame->processMenuCommand(kCmdSelectAll);
        frame->processMenuCommand(kCmdDuplicate);
        ASSERT_TRUE(frame->getDocument()->isModified());
        wxString title;
        bool closed = false;
        {
            NetAside aside(unexpected_);
            // Passes on what stop() returned: whether the window really closed.
            closed = withShownMessageBox(
                [&] { return stop(); },
                [&](wxDialog& box) {
                    expectTheOneLook(box);
                    title = box.GetTitle();
                    if (row.answer.id == wxID_NO)
                        EXPECT_TRUE(
                            grabFromDisplay(&box, "question-unsaved-changes-on-close" + scaleSuffix(box)).IsOk());
                },
                [&](wxDialog& box) { row.answer.press(box); });
        }
        EXPECT_EQ(title, "Unsaved Changes");
        EXPECT_EQ(closed, row.closed);
        // A save adds the duplicate to the file, so changed bytes mean saved and equal bytes mean
        // not saved.
        EXPECT_EQ(readFile(wxString::FromUTF8(path)) != original, row.saved);
        // After Cancel or Escape the edit must still be there; the second close, answered No,
        // clears the window away for the next row.
        if (!closed) {
            EXPECT_TRUE(frame->getDocument()->isModified());
            MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
            EXPECT_TRUE(stop());
        }
        setApplicationClosing(false);
    }
}
