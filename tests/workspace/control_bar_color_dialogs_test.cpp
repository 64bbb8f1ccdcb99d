// The colour menu's dialogs as the menu runs them: the HTML colour loop with scripted answers
// and a warning for a refused entry, and the program's own dialogs (colour picker, gradient
// editor, HTML colour dialog) answered under wxTEST_DIALOG. The bar stands alone in a frame, without a canvas, so
// the dialogs open over the bar.
#include <gtest/gtest.h>

#include "ControlBar.h"
#include "ControlBarColorMenuItems.h"
#include "DialogColorPicker.h"
#include "DialogGradientEditor.h"
#include "DialogsHtmlColor.h"
#include "modal_run.h"
#include "style_defaults.h"

#include <wx/frame.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

const wxString kInvalidHtmlMessage = "Please enter a valid HTML color. #RGB or #RRGGBB (hex digits only).";

// Answers the HTML colour dialog with `answer` (OK), keeping the title and starting text.
class AnswerHtmlColorDialog : public wxExpectModalBase<HtmlColorDialog, AnswerHtmlColorDialog> {
public:
    AnswerHtmlColorDialog(const wxString& answer, std::vector<wxString>* seen) : m_answer(answer), m_seen(seen) {}

protected:
    int OnInvoked(HtmlColorDialog* dialog) const override
    {
        m_seen->push_back(dialog->GetTitle() + " " + dialog->textField->GetValue());
        dialog->textField->ChangeValue(m_answer);
        return wxID_OK;
    }

private:
    wxString m_answer;
    std::vector<wxString>* m_seen;
};

// Answers a dialog of class T with `answer` as it opens.
template <class T>
class AnswerDialog : public wxExpectModalBase<T, AnswerDialog<T>> {
public:
    explicit AnswerDialog(int answer) : m_answer(answer) {}

protected:
    int OnInvoked(T*) const override { return m_answer; }

private:
    int m_answer;
};

class ColorMenuDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gRecentColors.clear();
        gGlobalFillColor = gColorMarkerNone;
        gGlobalStrokeColor = wxColour(10, 20, 30);
        frame = new wxFrame(nullptr, wxID_ANY, "colour menu");
        bar = new ControlBar(frame, wxID_ANY, nullptr);
        bar->UpdateControls();
        frame->SetClientSize(1100, bar->GetBestSize().y);
        frame->Show();
        settle(100);
    }
    void TearDown() override
    {
        frame->Destroy();
        settle(20);
        m_defaults.restore();
    }

    void pick(ColorTarget target, int id)
    {
        bar->prepareColorMenu(target);
        wxCommandEvent event(wxEVT_MENU, id);
        bar->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* frame = nullptr;
    ControlBar* bar = nullptr;

private:
    StyleDefaults m_defaults;
};

TEST_F(ColorMenuDialogsTest, RefusedHtmlEntryWarnsAndAsksAgainFromTheStartingColour)
{
    std::vector<wxString> answers = {"#12345", "f0a"};
    std::vector<wxString> starts;
    ColorMenuDialogs dialogs = programColorMenuDialogs();
    dialogs.enterHtmlColor = [&](wxString& text, const wxString& title, wxWindow*) {
        starts.push_back(title + " " + text);
        text = answers.at(starts.size() - 1);
        return true;
    };
    bar->setColorMenuDialogs(dialogs);
    wxString warning;
    wxTEST_DIALOG(pick(ColorTarget::fill, kSetHtmlColorMenuId), ExpectMessageBox(&warning));
    EXPECT_EQ(warning, kInvalidHtmlMessage);
    EXPECT_EQ(starts, (std::vector<wxString>{"Set Fill Color #000000", "Set Fill Color #000000"}));
    EXPECT_TRUE(isSameColor(gGlobalFillColor, wxColour(255, 0, 170, 255)));
    EXPECT_TRUE(isSameColor(bar->fillColor(), wxColour(255, 0, 170, 255)));
}

// A multi-selection shows its first shape's colours and leaves the defaults for new shapes as
// they were: the picker and the HTML dialog start from what the button shows, not from them.
TEST_F(ColorMenuDialogsTest, TheDialogsStartFromTheColourTheButtonShows)
{
    gGlobalFillColor = wxColour(0x3E, 0x9A, 0x00);
    gGlobalStrokeColor = wxColour(0x3E, 0x9A, 0x00);
    ControlBarState shown;
    shown.infoText = "Multi-Selection";
    shown.style = ControlBarStyle{wxColour(0x00, 0x73, 0xCE), wxColour(0xFF, 0xFF, 0xFF)};
    bar->showState(shown);
    std::vector<wxString> starts;
    ColorMenuDialogs dialogs;
    dialogs.chooseColor = [&](wxColour& colour, const wxString& title, wxWindow*) {
        starts.push_back(title + " " + colour.GetAsString(wxC2S_HTML_SYNTAX));
        return false;
    };
    dialogs.enterHtmlColor = [&](wxString& text, const wxString& title, wxWindow*) {
        starts.push_back(title + " " + text);
        return false;
    };
    bar->setColorMenuDialogs(dialogs);
    for (const ColorTarget target : {ColorTarget::fill, ColorTarget::stroke})
        for (const int id : {kChooseColorMenuId, kSetHtmlColorMenuId})
            pick(target, id);
    EXPECT_EQ(starts, (std::vector<wxString>{"Choose Fill Color #0073CE", "Set Fill Color #0073CE",
                                             "Choose Stroke Color #FFFFFF", "Set Stroke Color #FFFFFF"}));
}

TEST_F(ColorMenuDialogsTest, ProgramDialogsAnsweredUnderTest)
{
    gUseQuorbelColorPicker = true;
    // The picker confirmed as it opened: the stroke keeps its colour, which now leads the
    // recent colours.
    wxTEST_DIALOG(pick(ColorTarget::stroke, kChooseColorMenuId), AnswerDialog<ColorPickerDialog>(wxID_OK));
    EXPECT_TRUE(isSameColor(gGlobalStrokeColor, wxColour(10, 20, 30)));
    ASSERT_FALSE(gRecentColors.empty());
    EXPECT_TRUE(isSameColor(gRecentColors.front(), wxColour(10, 20, 30)));
    wxTEST_DIALOG(pick(ColorTarget::stroke, kChooseColorMenuId), AnswerDialog<ColorPickerDialog>(wxID_CANCEL));
    EXPECT_TRUE(isSameColor(gGlobalStrokeColor, wxColour(10, 20, 30)));

    // The gradient editor: Cancel keeps everything; OK as it opened makes the stroke gradient
    // a recent one and the stroke the gradient marker.
    gRecentGradients.clear();
    wxTEST_DIALOG(pick(ColorTarget::stroke, kSetGradientMenuId), AnswerDialog<GradientEditorDialog>(wxID_CANCEL));
    EXPECT_TRUE(gRecentGradients.empty());
    EXPECT_TRUE(isSameColor(gGlobalStrokeColor, wxColour(10, 20, 30)));
    wxTEST_DIALOG(pick(ColorTarget::stroke, kSetGradientMenuId), AnswerDialog<GradientEditorDialog>(wxID_OK));
    EXPECT_TRUE(isGradientColorMarker(gGlobalStrokeColor));
    ASSERT_EQ(gRecentGradients.size(), 1u);
    EXPECT_TRUE(gRecentGradients.front().isSameAs(gGlobalStrokeGradient));
    bar->setStrokeColor(wxColour(10, 20, 30));
    bar->UpdateControls();

    // The HTML dialog: a refused entry, the warning, then an accepted one.
    std::vector<wxString> seen;
    wxString warning;
    wxTEST_DIALOG(pick(ColorTarget::stroke, kSetHtmlColorMenuId), AnswerHtmlColorDialog("#1234", &seen),
                  ExpectMessageBox(&warning), AnswerHtmlColorDialog(" 12ab34 ", &seen));
    EXPECT_EQ(seen, (std::vector<wxString>{"Set Stroke Color #0A141E", "Set Stroke Color #0A141E"}));
    EXPECT_EQ(warning, kInvalidHtmlMessage);
    EXPECT_TRUE(isSameColor(gGlobalStrokeColor, wxColour(0x12, 0xAB, 0x34, 255)));

    wxTEST_DIALOG(pick(ColorTarget::fill, kSetHtmlColorMenuId), AnswerDialog<HtmlColorDialog>(wxID_CANCEL));
    EXPECT_TRUE(isNoneColorMarker(gGlobalFillColor));
}

}  // namespace
