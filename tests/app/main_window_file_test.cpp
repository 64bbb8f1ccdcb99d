// The main window's file roads: the launch file (and one opened later) through the size
// question and the refusal of a file that is no icon, and the question before a modified
// document is lost when the window closes. While any box is up, nothing holds a handle into a
// tree that was discarded.
#include "main_window_support.h"

#include "ControlBarChange.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "MainWindowChoices.h"
#include "QbMessageBox.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/testing.h>
#include <wx/timer.h>

#include <iterator>

namespace {

// Whether the selection and the element list hold nothing, as they must while a document is
// gone or being replaced.
bool workspaceForgotTheDocument(MainFrame& frame)
{
    return !hasSelectedElements() && MainWindowProbe::elementList(frame).GetItemCount() == 0;
}

// Answers the program's own message dialog, when one opens, by real clicks: ticks its check box
// when asked, then presses `button`. `whenUp` runs first, while the dialog is up.
class OwnDialogClicker {
public:
    OwnDialogClicker(int button, bool tick, std::function<void()> whenUp)
    {
        m_timer.Bind(wxEVT_TIMER, [this, button, tick, whenUp](wxTimerEvent&) {
            qbMessageBoxDialog* dialog = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* own = dynamic_cast<qbMessageBoxDialog*>(window); own && own->IsModal())
                    dialog = own;
            if (dialog == nullptr || m_answered)
                return;
            m_answered = true;
            m_timer.Stop();
            pumpUntil([&] { return dialog->IsShownOnScreen(); });
            settle(150);
            shownCaption = dialog->GetTitle();
            if (whenUp)
                whenUp();
            if (tick && dialog->getCheckBox() != nullptr)
                clickOn(dialog->getCheckBox());
            clickOn(dialog->FindWindow(button));
        });
        m_timer.Start(30);
    }
    bool answered() const { return m_answered; }
    wxString shownCaption;

private:
    wxTimer m_timer;
    bool m_answered = false;
};

}  // namespace

class MainWindowFileTest : public MainWindowTest {
protected:
    // The window with `name` open and its first drawn element selected, as a click in the list
    // leaves it.
    void startWithSelection(const std::string& name)
    {
        start(fixturePath(name));
        ASSERT_TRUE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
        frame->selectFromElements({frame->getDocument()->getElements().back()});
        ASSERT_TRUE(hasSelectedElements());
    }
    // Opens `path` as the start-up opens the launch file.
    void openLater(const std::string& path)
    {
        MainWindowProbe::fileToOpenNext(*frame) = wxString::FromUTF8(path);
        frame->processMenuCommand(kCmdOpen);
        settle(100);
    }
    // One undoable change of the open document: the selected element turns blue.
    void editDocument()
    {
        frame->selectFromElements({frame->getDocument()->getElements().back()});
        ASSERT_TRUE(applyControlBarChange(FillColorChange{wxColour(0, 0, 255)}, *frame->getDocument(),
                                          MainWindowProbe::history(*frame)));
        ASSERT_TRUE(frame->getDocument()->isModified());
    }
};

TEST_F(MainWindowFileTest, AnIconOf512OpensWithoutAsking)
{
    MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
    start(fixturePath("wide-512.svg"));
    EXPECT_TRUE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(frame->GetTitle(), "Quorbel Trellisform - wide-512.svg");
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowFileTest, ALargerIconAsksAndNoLeavesNoDocumentWithTheChoiceKept)
{
    startWithSelection("red-square.svg");
    bool forgotten = false;
    OwnDialogClicker clicker(wxID_NO, true, [&] { forgotten = workspaceForgotTheDocument(*frame); });
    openLater(fixturePath("wide-513.svg"));
    ASSERT_TRUE(clicker.answered());
    // Its window title is its heading, as every message box's.
    EXPECT_EQ(clicker.shownCaption, "Opening a Large SVG Image");
    EXPECT_TRUE(forgotten) << "the selection or the list still held the discarded document";
    EXPECT_FALSE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
    EXPECT_EQ(MainWindowProbe::elementList(*frame).GetItemCount(), 0u);
    EXPECT_EQ(frame->GetTitle(), "Quorbel Trellisform");
    EXPECT_TRUE(gFileDimensionsMessageNotAgain);
    ASSERT_TRUE(stop());
    const std::vector<IniEntry> entries = readIni(home_.config());
    const IniEntry* kept = findEntry(entries, "Options", "FileDimensionsMessageNotAgain");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->value, "1");
}

TEST_F(MainWindowFileTest, AFileThatIsNoIconIsRefusedWithNoDocumentLeft)
{
    startWithSelection("red-square.svg");
    bool forgotten = false;
    MessageBoxAnswers boxes([&](wxMessageDialog&) {
        forgotten = workspaceForgotTheDocument(*frame);
        return wxID_OK;
    });
    const std::string path = fixturePath("not-an-icon.svg");
    openLater(path);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "Error Opening File");
    EXPECT_TRUE(boxes.boxes[0].message.Contains(wxString::FromUTF8(path)));
    EXPECT_TRUE(forgotten) << "the selection or the list still held the discarded document";
    EXPECT_FALSE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
    EXPECT_EQ(frame->GetTitle(), "Quorbel Trellisform");
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowFileTest, WhatTheDocumentReportsIsShownOverTheWindow)
{
    startWithSelection("red-square.svg");
    wxWindow* owner = nullptr;
    MessageBoxAnswers boxes([&](wxMessageDialog& box) {
        owner = box.GetParent();
        return wxID_OK;
    });
    reportDocumentMessage("The paths have no area.", "Union Paths", wxOK | wxICON_WARNING);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "Union Paths");
    EXPECT_EQ(boxes.boxes[0].message, "The paths have no area.");
    EXPECT_EQ(owner, frame);
    EXPECT_TRUE(stop());
}

// Answers the save dialog of an export with `path`.
class SaveExportAs : public wxExpectModalBase<wxFileDialog, SaveExportAs> {
public:
    explicit SaveExportAs(const wxString& path) : m_path(path) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        dialog->SetPath(m_path);
        return wxID_OK;
    }

private:
    wxString m_path;
};

TEST_F(MainWindowFileTest, TheFileMenuExportsMinifiedSvgAndXaml)
{
    startWithSelection("red-square.svg");
    const std::filesystem::path folder = home_.path() / "exports";
    std::filesystem::create_directories(folder);
    const std::string minified = (folder / "icon.svg").string();
    const std::string xaml = (folder / "icon.xaml").string();
    wxTEST_DIALOG(frame->processMenuCommand(kCmdExportMinified), SaveExportAs(wxString::FromUTF8(minified)));
    wxTEST_DIALOG(frame->processMenuCommand(kCmdExportXaml), SaveExportAs(wxString::FromUTF8(xaml)));
    std::string output;
    for (const std::string& file : {minified, xaml})
        EXPECT_EQ(runCommand("xmllint --noout '" + file + "'", output, true), 0) << file << ": " << output;
    std::ifstream written(minified);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_FALSE(frame->getDocument()->isModified()) << "an export changes nothing in the document";
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowFileTest, ClosingAModifiedLaunchFileAsksFirst)
{
    const std::string path = fixturePath("red-square.svg");
    const std::string original = readFile(wxString::FromUTF8(path));

    start(path);
    editDocument();
    EXPECT_EQ(frame->GetTitle(), "Quorbel Trellisform - red-square.svg*");
    {
        long style = 0;
        MessageBoxAnswers cancel([&style](wxMessageDialog& box) {
            style = box.GetMessageDialogStyle();
            return wxID_CANCEL;
        });
        EXPECT_FALSE(closeWindow());
        ASSERT_EQ(cancel.boxes.size(), 1u);
        EXPECT_EQ(cancel.boxes[0].caption, "Unsaved Changes");
        // The look every question of the window shares, with Cancel to step back.
        EXPECT_EQ(style & (wxICON_MASK | wxYES_NO | wxCANCEL), kQuestionStyle | wxCANCEL);
        EXPECT_EQ(cancel.boxes[0].message,
                  "The document \"red-square.svg\" has unsaved changes.\nDo you want to save before quitting?");
    }
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->getDocument()->isModified());
    EXPECT_FALSE(isApplicationClosing()) << "a close that did not happen ended the web requests";
    {
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        EXPECT_TRUE(stop());
        EXPECT_EQ(no.boxes.size(), 1u);
    }
    EXPECT_TRUE(isApplicationClosing());
    setApplicationClosing(false);
    EXPECT_EQ(readFile(wxString::FromUTF8(path)), original) << "No wrote the file";

    start(path);
    editDocument();
    {
        MessageBoxAnswers yes([](wxMessageDialog&) { return wxID_YES; });
        EXPECT_TRUE(stop());
        EXPECT_EQ(yes.boxes.size(), 1u);
    }
    const std::string saved = readFile(wxString::FromUTF8(path));
    EXPECT_NE(saved, original);
    EXPECT_NE(saved.find("#0000FF"), std::string::npos) << saved;
    std::string output;
    EXPECT_EQ(runCommand("xmllint --noout " + shellQuoted(path), output, true), 0) << output;
}

// Keys follow the part of the workspace the user last clicked: arrows pressed in the element
// list nudge the selection on the canvas, and after a click on the canvas its tool keys reach
// it; a key the window itself receives goes to that same part.
TEST_F(MainWindowFileTest, KeysGoWhereTheUserLastClicked)
{
    start(fixturePath("red-square.svg"));
    ElementListPanel& list = MainWindowProbe::elementList(*frame);
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    const wxString before = canvas.getSVG(nullptr, false);

    const wxRect row = list.GetItemRect(2);
    pressAt(&list, row.GetPosition() + wxPoint(row.width / 2, row.height / 2));
    release();
    ASSERT_TRUE(hasSelectedElements());
    pressKey(WXK_RIGHT);
    EXPECT_TRUE(MainWindowProbe::history(*frame).canUndo()) << "the arrow did not reach the canvas";
    EXPECT_NE(canvas.getSVG(nullptr, false), before);

    // An empty place of the canvas, then the rectangle tool's key (the toolkit left the
    // keyboard on the list).
    pressAt(&canvas, wxPoint(5, 5));
    release();
    pressKey('m');
    EXPECT_EQ(frame->currentToolId(), 6004);

    // A key that reaches the window goes to the canvas, the part last clicked: L, the ellipse.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'L';
    key.m_uniChar = 'L';
    key.SetEventObject(frame);
    frame->ProcessEvent(key);
    EXPECT_EQ(frame->currentToolId(), 6005);
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}
