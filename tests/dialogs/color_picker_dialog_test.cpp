// The colour picker on the display, driven with simulated keys and mouse: the colour a user
// opens and accepts comes back exactly, typed HTML text applies as soon as it names a colour,
// the fields keep to their ranges and keep what was typed, the square, the strip, the preview and the recent swatches
// react to real presses and drags, and the toolkit's colour dialog stands in when asked.
#include <gtest/gtest.h>

#include "ColorPickerConversions.h"
#include "DialogColorPicker.h"
#include "DialogColorPickerPanels.h"
#include "Globals.h"
#include "image_pixels.h"
#include "interface_look.h"
#include "modal_run.h"
#include "runner_steps.h"
#include "window_picture.h"

#include <wx/colordlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

// The recent colours of one test, put back afterwards.
class RecentColoursFor {
public:
    // The old list is copied before the new one is assigned. An object of this class has to be
    // made before the dialog, which builds its swatches from gRecentColors.
    explicit RecentColoursFor(std::vector<wxColour> colours) : m_saved(gRecentColors) { gRecentColors = colours; }
    ~RecentColoursFor() { gRecentColors = m_saved; }

private:
    std::vector<wxColour> m_saved;
};

// The simulated keyboard cannot type "#" on every layout: the field is given it, then the rest
// is typed.
void typeHtml(ColorPickerDialog& dialog, const std::string& digits)
{
    // ChangeValue sends no text event, so the "#" alone does not reach the dialog as typing. The
    // insertion point then goes to the end, so that the digits follow it instead of landing before
    // it.
    dialog.htmlField()->SetFocus();
    dialog.htmlField()->ChangeValue("#");
    dialog.htmlField()->SetInsertionPointEnd();
    typeText(digits);
}

// Compared as text so that a failure prints readable colours. An invalid colour gets a word of its
// own, because it has no components to print.
std::string text(const wxColour& colour)
{
    return colour.IsOk() ? std::string(colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_str()) : "invalid";
}

// Reads the number fields and not the model, so it checks what the user sees.
detail::HSV fieldsHSV(const ColorPickerDialog& dialog)
{
    return {int(dialog.field(ColorField::hue)->GetValue()), int(dialog.field(ColorField::saturation)->GetValue()),
            int(dialog.field(ColorField::brightness)->GetValue())};
}

}  // namespace

// The colour is chosen because it does not survive a trip through whole HSV numbers. 64, 106, 128
// has a hue of about 200.6, shown as 201, with 50 and 50. Converted back, green is 127.5 * (1 -
// 0.5 * 0.35), about 105.2, so it would come out as 105. Getting 106 back shows that the dialog
// does not rebuild an untouched colour from its fields.
TEST(ColorPickerDialog, OpenedAndAcceptedGivesTheSameColour)
{
    RecentColoursFor recent({wxColour(200, 30, 30), wxColour(30, 200, 30)});
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(testing::PrintToString(mode));
        // Set before the dialog is built, so that the dialog is created in this look.
        InterfaceLookFor interfaceLook(mode);
        ColorPickerDialog dialog(nullptr, wxColour(64, 106, 128), "Fill Color");
        Rgba lowerHalf{};
        const int result = showModalDriven(dialog, [&] {
            EXPECT_EQ(fieldsHSV(dialog), (detail::HSV{201, 50, 50}));
            // The field shows hex digits without "#": 64 is 40, 106 is 6A and 128 is 80.
            EXPECT_EQ(dialog.htmlField()->GetValue(), "406A80");
            EXPECT_EQ(wxWindow::FindFocus(), dialog.htmlField());
            // Three quarters of the way down lies in the lower half of the preview, which holds
            // the colour the dialog was opened with.
            const wxImage preview = readClientPixels(dialog.preview());
            lowerHalf = rgbaAt(preview, preview.GetWidth() / 2, preview.GetHeight() * 3 / 4);
            grabFromDisplay(&dialog, mode == InterfaceColorMode::dark ? "color-picker-dark" : "color-picker-light");
            clickOn(dialog.FindWindow(wxID_OK));
            // A simulated click is handled only when events run, so the loop is pumped until the
            // dialog has closed.
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(lowerHalf, (Rgba{64, 106, 128, 255}));
        EXPECT_EQ(text(dialog.GetCurrentColour()), text(wxColour(64, 106, 128)));
    }
}

TEST(ColorPickerDialog, TypedHtmlAppliesWhenItNamesAColour)
{
    RecentColoursFor recent({});
    ColorPickerDialog dialog(nullptr, wxColour(10, 20, 30), "Fill Color");
    std::vector<wxColour> seen;
    const int result = showModalDriven(dialog, [&] {
        // Puts a lone "#" in the field, so the first entry of seen is the colour before a digit is
        // typed.
        typeHtml(dialog, "");
        seen.push_back(dialog.GetCurrentColour());
        for (const char c : std::string("aabbcc")) {
            typeText(std::string(1, c));
            seen.push_back(dialog.GetCurrentColour());
        }
        EXPECT_EQ(dialog.htmlField()->GetValue(), "#aabbcc") << "the text stays as typed";
        pressKey(WXK_RETURN);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    // Fatal, because the loop below uses the index for both lists. There are seven entries: one
    // for "#" and one for each of the six digits.
    ASSERT_EQ(seen.size(), 7u);
    const wxColour start(10, 20, 30), abc(0xAA, 0xBB, 0xCC);
    // "#aab" is the three-digit AAAABB; "#aabb" and "#aabbc" are no colour; "#aabbcc" is.
    const wxColour aab(0xAA, 0xAA, 0xBB);
    const std::vector<wxColour> expected{start, start, start, aab, aab, aab, abc};
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(text(seen[i]), text(expected[i])) << "after " << i << " characters";
    EXPECT_EQ(result, wxID_OK);
    // Accepting rewrites the text: while open the field kept "#aabbcc", and after OK it holds the
    // same colour in capitals without the "#".
    EXPECT_EQ(dialog.GetCurrentColour(), abc);
    EXPECT_EQ(dialog.htmlField()->GetValue(), "AABBCC");
}

TEST(ColorPickerDialog, ReturnWithAnUnacceptableHtmlTextKeepsTheDialogOpen)
{
    RecentColoursFor recent({});
    ColorPickerDialog dialog(nullptr, wxColour(10, 20, 30), "Fill Color");
    wxString message;
    bool openAfterMessage = false, focusAfterMessage = false;
    const int result = showModalDriven(dialog, [&] {
        // Two digits name no colour, so Return has to bring up the message instead of accepting.
        typeHtml(dialog, "12");
        {
            wxTEST_DIALOG(pressKey(WXK_RETURN), ExpectMessageBox(&message));
        }
        // Gives the dialog time to take the focus back after the message box, before both states
        // are read.
        settle(150);
        openAfterMessage = dialog.IsModal();
        focusAfterMessage = wxWindow::FindFocus() == dialog.htmlField();
        // The dialog is still open at this point, and the modal call would not return without
        // this.
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_TRUE(message.StartsWith("Please enter a valid HTML color")) << message;
    EXPECT_TRUE(openAfterMessage);
    EXPECT_TRUE(focusAfterMessage);
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST(ColorPickerDialog, EscapeAndCloseCancel)
{
    RecentColoursFor recent({});
    for (const bool useClose : {false, true}) {
        SCOPED_TRACE(useClose ? "Close()" : "Escape");
        wxColour colour(1, 2, 3);
        ColorPickerDialog dialog(nullptr, colour, "Stroke Color");
        const int result = showModalDriven(dialog, [&] {
            // A valid colour is typed first, so there is a changed colour to give up when the
            // dialog is cancelled.
            typeHtml(dialog, "ffffff");
            if (useClose)
                dialog.Close();
            else
                pressKey(WXK_ESCAPE);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_CANCEL);
    }
}

TEST(ColorPickerDialog, HueFieldKeepsToItsRangeAndInvalidColourOpensOnBlack)
{
    RecentColoursFor recent({});
    ColorPickerDialog dialog(nullptr, wxColour(), "Fill Color");
    // An invalid colour has no components to show, so the picker starts from black and reports
    // that no initial colour is shown.
    EXPECT_EQ(text(dialog.GetCurrentColour()), text(wxColour(0, 0, 0)));
    EXPECT_FALSE(dialog.IsInitialColourShown());
    showModalDriven(dialog, [&] {
        dialog.field(ColorField::hue)->SetFocus();
        settle(100);
        wxSpinCtrlDouble* hue = dialog.field(ColorField::hue);
        hue->SetFocus();
        settle(50);
        // Selects the old text, so that 360 replaces it instead of being added to it.
        pressKey('A', wxMOD_CONTROL);
        typeText("360");
        pressKey(WXK_TAB);
        settle(100);
        // The value stays in range; the text stays as typed for OK to name.
        EXPECT_EQ(hue->GetValue(), 0);
        // 360 is one beyond the last hue. The value is still the 0 of black and was not pulled to
        // 359, while the text keeps what was typed.
        EXPECT_EQ(hue->GetTextValue(), "360");
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
}

// Leaving a number field never changes what was typed: a number outside the field's range
// stays as typed and the colour stays, and OK, clicked or by Return, refuses it with the
// message naming the field. A number within the range is the colour accepted, whether the
// field was left with Tab or OK came at once.
TEST(ColorPickerDialog, ATypedNumberStaysAsTypedAndOkRefusesOneOutOfRange)
{
    RecentColoursFor recent({});
    const wxColour start(64, 106, 128);
    // An empty named marks a row that OK accepts, and the test branches on it. Brightness and blue
    // are both called "B" in the message, so the range tells them apart: 0 to 100 for one, 0 to
    // 255 for the other. In an accepted row just the typed channel changes: red 100 turns 64, 106,
    // 128 into 100, 106, 128.
    struct Case {
        ColorField field;
        const char* typed;
        bool tab;
        Finish how;
        const char* named;  // in the message; empty when OK accepts
        wxColour accepted;
    } cases[] = {
        {ColorField::hue, "360", true, Finish::okClick, "0 to 359 for \"H\"", start},
        {ColorField::saturation, "101", true, Finish::returnKey, "0 to 100 for \"S\"", start},
        {ColorField::brightness, "150", true, Finish::okClick, "0 to 100 for \"B\"", start},
        {ColorField::red, "256", true, Finish::okClick, "0 to 255 for \"R\"", start},
        {ColorField::green, "300", true, Finish::returnKey, "0 to 255 for \"G\"", start},
        {ColorField::blue, "999", false, Finish::okClick, "0 to 255 for \"B\"", start},
        {ColorField::cyan, "101", true, Finish::okClick, "0 to 100 for \"C\"", start},
        {ColorField::magenta, "200", true, Finish::returnKey, "0 to 100 for \"M\"", start},
        {ColorField::yellow, "101", false, Finish::returnKey, "0 to 100 for \"Y\"", start},
        {ColorField::black, "1000", true, Finish::okClick, "0 to 100 for \"K\"", start},
        {ColorField::red, "100", true, Finish::okClick, "", wxColour(100, 106, 128)},
        {ColorField::green, "50", false, Finish::returnKey, "", wxColour(64, 50, 128)},
    };
    for (const Case& c : cases) {
        // The field's number is part of the trace because several rows type the same text, such as
        // 101.
        SCOPED_TRACE(std::string(c.typed) + " into field " + std::to_string(int(c.field)) + (c.tab ? ", Tab, " : ", ") +
                     finishName(c.how));
        ColorPickerDialog dialog(nullptr, start, "Fill Color");
        wxSpinCtrlDouble* field = dialog.field(c.field);
        wxString left, message;
        wxColour whileOpen;
        bool stillOpen = false, fieldFocused = false;
        const int result = showModalDriven(dialog, [&] {
            field->SetFocus();
            pumpUntil([&] { return wxWindow::FindFocus() != nullptr; }, 500);
            // Selects the whole text, so that typing replaces the number shown.
            field->SetSelection(-1, -1);
            settle(50);
            typeText(c.typed);
            if (c.tab)
                tabOn();
            settle(200);
            // Read before OK, so that it shows what leaving the field did to the text, apart from
            // what OK does.
            left = field->GetTextValue();
            whileOpen = dialog.GetCurrentColour();
            if (c.field == ColorField::red && *c.named != '\0')
                grabFromDisplay(&dialog, "color-picker-typed-kept");
            // Handled apart from the refusals, because wxTEST_DIALOG fails when the message box it
            // expects does not appear.
            if (*c.named == '\0') {
                finishDialog(dialog, c.how);
                return;
            }
            if (c.how == Finish::okClick) {
                // The pause belongs inside the macro: the click is handled only when events run,
                // and the box has to appear before the expectation is checked.
                wxTEST_DIALOG(clickOn(dialog.FindWindow(wxID_OK)); settle(200), ExpectMessageBox(&message));
            } else {
                wxTEST_DIALOG(pressKey(WXK_RETURN); settle(200), ExpectMessageBox(&message));
            }
            settle(100);
            stillOpen = dialog.IsModal();
            fieldFocused = wxWindow::FindFocus() == field;
            // A refusal leaves the dialog open, so it has to be ended here for the modal call to
            // return.
            finishDialog(dialog, Finish::escape);
        });
        EXPECT_EQ(left, c.typed);
        if (*c.named == '\0') {
            EXPECT_EQ(result, wxID_OK);
        } else {
            EXPECT_EQ(text(whileOpen), text(start));
            EXPECT_NE(message.Find(c.named), wxNOT_FOUND) << message;
            EXPECT_TRUE(stillOpen);
            EXPECT_TRUE(fieldFocused);
            EXPECT_EQ(result, wxID_CANCEL);
        }
        // Checked for refused rows as well: after Escape the colour is still the one the dialog
        // started with.
        EXPECT_EQ(text(dialog.GetCurrentColour()), text(c.accepted));
    }
}

TEST(ColorPickerPanels, SquareAndStripByPressAndDrag)
{
    RecentColoursFor recent({});
    ColorPickerDialog dialog(nullptr, wxColour(200, 40, 40), "Fill Color");
    showModalDriven(dialog, [&] {
        SatValBox* square = dialog.satValBox();
        const wxSize size = square->GetClientSize();
        // The left edge is saturation 0 and the top edge is value 100, so the corner sets both at
        // once. The model is checked beside the square, since a press has to reach it too.
        pressAt(square, wxPoint(0, 0));
        EXPECT_EQ(square->saturation, 0);
        EXPECT_EQ(square->value, 100);
        EXPECT_EQ(dialog.model().hsv().saturation, 0);
        // The button is still down from the press, so this is a drag. 40 pixels past the lower
        // right corner has to give 100 and 0, the numbers of the corner itself.
        moveTo(square, wxPoint(size.x + 40, size.y + 40));
        EXPECT_EQ(square->saturation, 100) << "a drag beyond the edge keeps the edge";
        EXPECT_EQ(square->value, 0);
        release();
        EXPECT_FALSE(square->IsDragging());
        const wxColour afterDrag = dialog.GetCurrentColour();
        // Tells a drag from mere motion: the button is up, so the middle of the square must not be
        // picked.
        moveTo(square, wxPoint(size.x / 2, size.y / 2));
        EXPECT_EQ(text(dialog.GetCurrentColour()), text(afterDrag)) << "motion without a button changes nothing";

        // Sampled pixels of the square hold the colour of their hue, saturation and value.
        const wxImage picture = readClientPixels(square);
        writeTestPicture(picture, "color-picker-square");
        // The points have to lie inside the square. Saturation grows from 0 at x = 0 to 100 at the
        // last column, and value falls from 100 at the top to 0 at the last row. The expected
        // colour comes from percentages rounded to whole numbers, hence the tolerance of 6.
        for (const wxPoint p : {wxPoint(20, 20), wxPoint(100, 200), wxPoint(240, 60)}) {
            const detail::RGB expected = detail::HSVtoRGB({square->hue, int(std::round(p.x / double(size.x - 1) * 100)),
                                                           int(std::round((1 - p.y / double(size.y - 1)) * 100))});
            EXPECT_TRUE(
                isNearColour(rgbaAt(picture, p.x, p.y), wxColour(expected.red, expected.green, expected.blue), 6))
                << p.x << ", " << p.y;
        }

        HueBar* strip = dialog.hueBar();
        const int height = strip->GetClientSize().y;
        // The strip runs from hue 359 at the top down to 0 at the bottom. Dragging 30 pixels past
        // the lower end has to stay at 0.
        pressAt(strip, wxPoint(5, 0));
        EXPECT_EQ(strip->hue, 359);
        moveTo(strip, wxPoint(5, height + 30));
        EXPECT_EQ(strip->hue, 0);
        EXPECT_EQ(dialog.model().hsv().hue, 0);
        release();
        const wxImage atZero = readClientPixels(strip);
        EXPECT_EQ(rgbaAt(atZero, 3, height - 1), (Rgba{0, 0, 0, 255})) << "the marker of hue 0 on the bottom row";
        // Moves the marker to the middle. At hue 0 it covered the bottom row, whose own colour is
        // read next.
        pressAt(strip, wxPoint(5, height / 2));
        release();
        const wxImage bar = readClientPixels(strip);
        writeTestPicture(bar, "color-picker-strip");
        EXPECT_EQ(rgbaAt(bar, 3, 0), (Rgba{255, 0, 0, 255})) << "the top row is red";
        EXPECT_EQ(rgbaAt(bar, 3, height - 1), (Rgba{255, 0, 0, 255})) << "the bottom row is red";
        EXPECT_EQ(rgbaAt(bar, 3, height / 2), (Rgba{0, 0, 0, 255})) << "the marker";

        // A capture taken away in the middle of a drag ends the drag quietly.
        pressAt(square, wxPoint(30, 30));
        EXPECT_TRUE(square->IsDragging());
        // The capture is given up first, so that the square really has none when the event tells
        // it so. ProcessEvent runs the handler at once, and the drag can be checked on the next
        // line.
        square->ReleaseMouse();
        wxMouseCaptureLostEvent lost(square->GetId());
        square->GetEventHandler()->ProcessEvent(lost);
        EXPECT_FALSE(square->IsDragging());
        const wxColour afterLoss = dialog.GetCurrentColour();
        // The simulated button is still held here, so the motion would change the colour if the
        // square still believed in its drag.
        moveTo(square, wxPoint(200, 200));
        EXPECT_EQ(text(dialog.GetCurrentColour()), text(afterLoss));
        // Lets go of the simulated button, so that it is not still down for what follows.
        release();

        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
}

TEST(ColorPickerPanels, PreviewRevertsOnlyOnAReleaseInItsLowerHalf)
{
    RecentColoursFor recent({});
    ColorPickerDialog dialog(nullptr, wxColour(64, 106, 128), "Fill Color");
    showModalDriven(dialog, [&] {
        // Changes the colour first, as going back to the opening colour could not be seen
        // otherwise.
        typeHtml(dialog, "ff0000");
        wxWindow* preview = dialog.preview();
        const wxSize size = preview->GetClientSize();
        pressAt(preview, wxPoint(size.x / 2, size.y / 4));
        release();
        EXPECT_EQ(text(dialog.GetCurrentColour()), text(wxColour(255, 0, 0))) << "upper half";
        // The press lands in the half that reverts, but the colour has to wait for the release.
        pressAt(preview, wxPoint(size.x / 2, size.y * 3 / 4));
        EXPECT_EQ(text(dialog.GetCurrentColour()), text(wxColour(255, 0, 0))) << "a press alone";
        release();
        EXPECT_EQ(text(dialog.GetCurrentColour()), text(wxColour(64, 106, 128)));
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
}

TEST(ColorPickerPanels, RecentSwatches)
{
    {
        std::vector<wxColour> many;
        // Of the 50 colours the two rows hold 22 each, so 44 are shown and the last 6 are not. The
        // red part is five times the index, which tells the swatches apart and stays within a
        // byte: 49 * 5 is 245.
        for (int i = 0; i < 50; ++i)
            many.push_back(wxColour(i * 5, 100, 200));
        // An invalid entry keeps its place as a white swatch, so the entries after it do not move
        // up.
        many[1] = wxColour();
        RecentColoursFor recent(many);
        ColorPickerDialog dialog(nullptr, wxColour(1, 2, 3), "Fill Color");
        ASSERT_EQ(dialog.recentSizer()->GetItemCount(), 2u);
        // The cast is needed because a plain 0 could also be read as a null window or sizer
        // pointer, which GetItem accepts too.
        EXPECT_EQ(dialog.recentSizer()->GetItem(size_t(0))->GetSizer()->GetItemCount(), 22u);
        EXPECT_EQ(dialog.recentSizer()->GetItem(size_t(1))->GetSizer()->GetItemCount(), 22u);
        wxWindow* invalid = dialog.FindWindow(6101);
        ASSERT_NE(invalid, nullptr);
        EXPECT_EQ(invalid->GetBackgroundColour(), *wxWHITE);
        const int result = showModalDriven(dialog, [&] {
            // Swatch ids follow the index in the list: 6101 is the invalid entry 1, and 6102 is
            // entry 2 with red 2 * 5 = 10.
            clickOn(dialog.FindWindow(6102));
            EXPECT_EQ(text(dialog.GetCurrentColour()), text(wxColour(10, 100, 200)));
            EXPECT_TRUE(dialog.IsModal()) << "a swatch does not close the picker";
            // Clicked after a valid swatch, so an ignored click is seen by the colour staying at
            // 10, 100, 200.
            clickOn(invalid);
            EXPECT_EQ(text(dialog.GetCurrentColour()), text(wxColour(10, 100, 200))) << "an invalid entry is ignored";
            pressKey(WXK_ESCAPE);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_CANCEL);
    }
    {
        // Without recent colours one empty row remains in the sizer.
        RecentColoursFor recent({});
        ColorPickerDialog dialog(nullptr, wxColour(1, 2, 3), "Fill Color");
        ASSERT_EQ(dialog.recentSizer()->GetItemCount(), 1u);
        EXPECT_EQ(dialog.recentSizer()->GetItem(size_t(0))->GetSizer()->GetItemCount(), 0u);
    }
}

namespace {

// The toolkit's colour dialog, answered with OK or Cancel. (What it returns on OK is read back
// from its own widget, which a test cannot set.)
class ExpectColourDialog : public wxExpectModalBase<wxColourDialog, ExpectColourDialog> {
public:
    // Keeps the pointers and writes through them when the dialog is invoked, so both variables
    // have to outlive the expectation.
    ExpectColourDialog(wxString* title, wxColour* shown, int answer) : m_title(title), m_shown(shown), m_answer(answer)
    {}

protected:
    // Runs in place of showing the dialog, and what it returns becomes the result of ShowModal.
    // The method is const, so what it sees goes out through the pointers.
    int OnInvoked(wxColourDialog* dialog) const override
    {
        *m_title = dialog->GetTitle();
        *m_shown = dialog->GetColourData().GetColour();
        return m_answer;
    }

private:
    wxString* m_title;
    wxColour* m_shown;
    int m_answer;
};

}  // namespace

TEST(ColorPickerDialog, ToolkitDialogWhenTheOwnPickerIsOff)
{
    // The switch is global and is put back on the last line. The checks in between are EXPECTs, so
    // a failed one does not leave the test before that.
    gUseQuorbelColorPicker = false;
    for (const int answer : {wxID_OK, wxID_CANCEL}) {
        SCOPED_TRACE(answer == wxID_OK ? "OK" : "Cancel");
        wxColour colour(12, 34, 56);
        wxString title;
        wxColour shown;
        bool accepted = false;
        wxTEST_DIALOG(accepted = colorPickerDialog(colour, "Stroke Color", nullptr),
                      ExpectColourDialog(&title, &shown, answer));
        EXPECT_EQ(accepted, answer == wxID_OK);
        EXPECT_EQ(title, "Stroke Color");
        EXPECT_EQ(text(shown), text(wxColour(12, 34, 56)));
        // The same for both answers: Cancel has to leave the colour alone, and with OK nothing was
        // changed in the dialog, so the colour it was given comes back.
        EXPECT_EQ(text(colour), text(wxColour(12, 34, 56)));
    }
    gUseQuorbelColorPicker = true;
}
