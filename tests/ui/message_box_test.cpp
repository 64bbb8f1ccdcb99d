// The program's own message dialog, answered without showing it modally: the buttons its style
// asks for, the keys Y and N, and the check box state it keeps for the caller.
#include <gtest/gtest.h>

#include "AutoSaveChoices.h"
#include "Globals.h"
#include "MainWindowChoices.h"
#include "QbMessageBox.h"
#include "UtilsAppearance.h"
#include "interface_mode.h"
#include "modal_run.h"
#include "window_picture.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/checkbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The tests build the dialog as a local object and question it directly. For the answers,
// answerDialog hands it a made-up click or key press, and the return code and check box state are
// read straight afterwards. For the looks, small helpers collect the texts, the icon and the
// buttons from the dialog's direct children. The button order is compared with a row laid out by
// the toolkit itself, so no desktop's order is written down here. The last test switches the
// appearance of the whole application and sets it back to light at its end.
enum class Act {
    Button,
    Key
};

// The tick is set before the answer is given, and `stored` is what the dialog must report after
// it. The two are independent of the answer: a cancelled dialog keeps its tick as well.
struct Case {
    const char* name;
    int style;
    Act act;
    int what;  // button id or key code
    bool tick;
    int answer;
    bool stored;
};

// The events are processed before the call returns, so the caller can read the return code at
// once. A missing button ends only this function; the caller goes on and then fails on its own
// checks.
void answerDialog(qbMessageBoxDialog& dialog, Act act, int what)
{
    if (act == Act::Button) {
        wxWindow* button = dialog.FindWindow(what);
        ASSERT_NE(button, nullptr);
        // Handlers are matched by event type and id, so the click carries the button's id. It is
        // sent to the button and, being a command event, travels up to the dialog if the button
        // does not handle it.
        wxCommandEvent click(wxEVT_BUTTON, what);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    } else {
        // Sent to the dialog itself, so the result does not depend on which control has the focus.
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = what;
        key.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(key);
    }
}

TEST(QbMessageBoxDialog, AnswersAndCheckBoxState)
{
    const int question = wxYES_NO | wxICON_QUESTION | qbMB_DONT_SHOW_AGAIN;
    const Case cases[] = {
        {"ok, ticked", wxOK | wxICON_WARNING | qbMB_DONT_SHOW_AGAIN, Act::Button, wxID_OK, true, wxOK, true},
        {"ok, not ticked", wxOK | qbMB_DONT_SHOW_AGAIN, Act::Button, wxID_OK, false, wxOK, false},
        {"cancel still stores the tick", wxOK | wxCANCEL | qbMB_DONT_SHOW_AGAIN, Act::Button, wxID_CANCEL, true,
         wxCANCEL, true},
        {"yes button", question, Act::Button, wxID_YES, false, wxYES, false},
        {"no button", question, Act::Button, wxID_NO, true, wxNO, true},
        {"key N", question, Act::Key, 'N', true, wxNO, true},
        {"key Y", question, Act::Key, 'Y', false, wxYES, false},
        {"close answers ok", wxCLOSE | qbMB_DONT_SHOW_AGAIN, Act::Button, wxID_CLOSE, true, wxOK, true},
        {"no check box stores false", wxOK, Act::Button, wxID_OK, false, wxOK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qbMessageBoxDialog dialog("Message text", wxEmptyString, "Heading", c.style, nullptr);
        // The check box exists exactly when the style asks for it. The style is masked because it
        // also holds the button and icon bits.
        ASSERT_EQ(dialog.getCheckBox() != nullptr, (c.style & qbMB_DONT_SHOW_AGAIN) != 0);
        if (dialog.getCheckBox() != nullptr) {
            EXPECT_EQ(dialog.getCheckBox()->GetLabel(), "&Don't show this message again");
            EXPECT_FALSE(dialog.getCheckBox()->GetValue());
            // SetValue sends no check box event, so a dialog that followed the tick only through
            // events would miss it.
            dialog.getCheckBox()->SetValue(c.tick);
        }
        answerDialog(dialog, c.act, c.what);
        EXPECT_EQ(dialog.GetReturnCode(), c.answer);
        EXPECT_EQ(dialog.isDontShowAgainChecked(), c.stored);
    }
}

TEST(QbMessageBoxDialog, KeysWithoutTheirButtonDoNotAnswer)
{
    qbMessageBoxDialog dialog("Message", wxEmptyString, wxEmptyString, wxOK | wxCANCEL, nullptr);
    answerDialog(dialog, Act::Key, 'Y');
    answerDialog(dialog, Act::Key, 'N');
    // 0 is the return code of a dialog nobody has answered. One check is enough for both keys,
    // since an answer to either would have left its own code here.
    EXPECT_EQ(dialog.GetReturnCode(), 0);
}

TEST(QbMessageBoxDialog, TitleEnterAndEscape)
{
    // An empty title falls back to the program's full name. With three answers, Enter means Yes
    // while Escape means Cancel, the answer that decides nothing.
    qbMessageBoxDialog untitled("Message", wxEmptyString, wxEmptyString, wxYES_NO | wxCANCEL, nullptr);
    EXPECT_EQ(untitled.GetTitle(), gsFullAppName);
    EXPECT_EQ(untitled.GetAffirmativeId(), wxID_YES);
    EXPECT_EQ(untitled.GetEscapeId(), wxID_CANCEL);

    qbMessageBoxDialog titled("Message", "Own title", wxEmptyString, wxOK, nullptr);
    EXPECT_EQ(titled.GetTitle(), "Own title");
    EXPECT_EQ(titled.GetAffirmativeId(), wxID_OK);
    // With OK as the only button, Escape has to give OK too, or the key would have no button to
    // stand for.
    EXPECT_EQ(titled.GetEscapeId(), wxID_OK);

    // A style without buttons still gets one to answer with.
    qbMessageBoxDialog bare("Message", wxEmptyString, wxEmptyString, wxICON_INFORMATION, nullptr);
    EXPECT_NE(bare.FindWindow(wxID_CLOSE), nullptr);
}

// Children are listed in the order they were created, so callers take the first text as the
// heading and the last as the message. The pointers belong to the dialog and are valid only while
// it lives.
std::vector<wxStaticText*> texts(wxWindow* dialog)
{
    std::vector<wxStaticText*> found;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            found.push_back(text);
    return found;
}

// Returns the first bitmap among the direct children, or null, which callers check before using
// it.
wxStaticBitmap* iconOf(wxWindow* dialog)
{
    for (wxWindow* child : dialog->GetChildren())
        if (auto* icon = dynamic_cast<wxStaticBitmap*>(child))
            return icon;
    return nullptr;
}

// The icon is the 50 × 50 drawing; every box has a heading above the message (the word for the
// message's kind when no caption is given), at least as wide as the message and 30 high and
// never cut; a long message wraps rather than widening the box past the screen.
TEST(QbMessageBoxDialog, IconHeadingAndMessageLayout)
{
    // Hides the outer Case inside this test, as a layout case needs texts rather than an answer.
    struct Case {
        const char* name;
        wxString message;
        const char* caption;
        int style;
        const char* heading;
    };
    // Longer than the headings it is paired with, so the heading passes the width check only if it
    // is stretched to the message's width.
    const wxString line = "A message of one line, longer than its heading.";
    wxString longLine;
    // Gives 200 characters, ten words of 6 and twenty of 7 with their spaces, and a place to break
    // after each word.
    for (int i = 0; i < 30; ++i)
        longLine += "word" + wxString::Format("%d ", i);
    const Case cases[] = {
        {"heading", line, "A heading", wxOK, "A heading"},
        {"no heading, error", line, "", wxOK | wxICON_ERROR, "Error"},
        {"no heading, warning", line, "", wxOK | wxICON_WARNING, "Warning"},
        {"no heading, question", line, "", wxYES_NO | wxICON_QUESTION, "Question"},
        {"no heading, information", line, "", wxOK | wxICON_INFORMATION, "Information"},
        {"no heading, check box", line, "", wxOK | qbMB_DONT_SHOW_AGAIN | qbMB_ICON_SUCCESS, "Done"},
        {"heading wider than the message", "Short.", "A Heading Much Wider Than Its Message", wxOK,
         "A Heading Much Wider Than Its Message"},
        {"long message", longLine, "Long", wxOK, "Long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qbMessageBoxDialog dialog(c.message, wxEmptyString, c.caption, c.style, nullptr);
        // The dialog is never shown here, so the layout is run by hand before sizes and positions
        // are read.
        dialog.Layout();
        wxStaticBitmap* icon = iconOf(&dialog);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetBitmap().GetSize(), dialog.FromDIP(wxSize(50, 50)));
        EXPECT_EQ(dialog.caption(), c.heading);
        const std::vector<wxStaticText*> labels = texts(&dialog);
        // A wrapped message must remain a single control; one control for each line would also
        // break the use of front and back below.
        ASSERT_EQ(labels.size(), 2u);
        wxStaticText* heading = labels.front();
        wxStaticText* text = labels.back();
        EXPECT_EQ(heading->GetLabel(), c.heading);
        EXPECT_GE(heading->GetSize().x, text->GetSize().x);
        // Being as wide as the message is not enough when the heading is the longer text, so it is
        // also measured against the width its own label needs.
        EXPECT_GE(heading->GetSize().x, heading->GetBestSize().x) << "the heading is cut";
        EXPECT_EQ(heading->GetSize().y, dialog.FromDIP(30));
        // GetBottom is the last row inside the rectangle: a heading at y 10 and 30 high ends at
        // 39, and the message may start at 40 at the earliest.
        EXPECT_LT(heading->GetRect().GetBottom(), text->GetPosition().y);
        EXPECT_LE(text->GetSize().x, dialog.FromDIP(620));
        EXPECT_EQ(dialog.message(), c.message) << "the message kept is the one given, unwrapped";
    }
}

}  // namespace

namespace {

// The buttons' ids from left to right.
std::vector<int> buttonOrder(wxWindow* dialog)
{
    // The child list follows creation, not place, so the buttons are sorted by their x position.
    // The dialog must be laid out first, or the positions mean nothing.
    std::vector<wxButton*> buttons;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child))
            buttons.push_back(button);
    std::sort(buttons.begin(), buttons.end(),
              [](const wxButton* a, const wxButton* b) { return a->GetPosition().x < b->GetPosition().x; });
    std::vector<int> ids;
    for (const wxButton* button : buttons)
        ids.push_back(button->GetId());
    return ids;
}

// The order the toolkit's standard dialog button row gives these buttons on this desktop.
std::vector<int> desktopOrder(const std::vector<int>& ids)
{
    wxDialog dialog(nullptr, wxID_ANY, "Order");
    // This sizer places buttons by their standard ids, so the order in which they are added does
    // not matter.
    auto* row = new wxStdDialogButtonSizer();
    for (int id : ids)
        row->AddButton(new wxButton(&dialog, id));
    // AddButton only notes each button; Realize puts them into the row in the platform's order, so
    // it has to follow the last of them.
    row->Realize();
    dialog.SetSizerAndFit(row);
    return buttonOrder(&dialog);
}

}  // namespace

// The three questions that keep or lose work look alike, in light and dark: the own dialog with
// the question icon, the heading, the message and the buttons in the desktop's order.
TEST(QbMessageBoxDialog, TheQuestionsLookAlikeWithTheDesktopsButtonOrder)
{
    const int question = wxYES_NO | wxICON_QUESTION;
    const struct {
        const char* name;
        wxString message;
        const char* caption;
        int style;
        // Names which buttons are expected, not their order, which desktopOrder works out.
        std::vector<int> buttons;
    } cases[] = {
        {"question-unsaved-changes",
         unsavedChangesQuestion("cat.svg", DocumentEnd::closing),
         "Unsaved Changes",
         question | wxCANCEL,
         {wxID_YES, wxID_NO, wxID_CANCEL}},
        {"question-recovery",
         recoveryOfferMessage("Quorbel Trellisform"),
         kRecoveryOfferCaption,
         question,
         {wxID_YES, wxID_NO}},
        {"question-large-image",
         "The Trellisform editor was optimized for icons with smaller dimensions.\nDo you still want to open it?",
         "Opening a Large SVG Image",
         question | qbMB_DONT_SHOW_AGAIN,
         {wxID_YES, wxID_NO}},
    };
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        // Lives for one round of the loop, so it is gone before the next mode's object is made.
        // Both it and the appearance are set before a dialog exists, so each dialog is built in
        // the mode under test.
        InterfaceModeFor interfaceMode(mode);
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (mode == InterfaceColorMode::dark ? " dark" : " light"));
            // The caption is passed twice, as window title and as heading.
            qbMessageBoxDialog dialog(c.message, c.caption, c.caption, c.style, nullptr);
            dialog.Centre(wxBOTH);
            // Show returns at once, unlike ShowModal, so the test itself has to let events run
            // until the dialog is on the screen and painted. The grab below needs that.
            dialog.Show();
            pumpUntil([&] { return dialog.IsShownOnScreen(); });
            settle(200);
            EXPECT_EQ(buttonOrder(&dialog), desktopOrder(c.buttons));
            ASSERT_NE(iconOf(&dialog), nullptr);
            const std::vector<wxStaticText*> labels = texts(&dialog);
            ASSERT_EQ(labels.size(), 2u);
            EXPECT_EQ(labels.front()->GetLabel(), c.caption);
            // No button is cut: each has at least the room its label asks for.
            for (wxWindow* child : dialog.GetChildren())
                EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << child->GetLabel();
            EXPECT_TRUE(
                grabFromDisplay(&dialog, std::string(c.name) + (mode == InterfaceColorMode::dark ? "-dark" : "-light"))
                    .IsOk());
            dialog.Hide();
        }
    }
    // The appearance belongs to the application, not to a dialog, so without this later tests in
    // the same run would start in dark.
    qbSetApplicationAppearance(false);
}
