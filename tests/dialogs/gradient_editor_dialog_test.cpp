// The gradient editor on the display: what it gives back on OK and keeps on Cancel, its groups
// for the two types, the recently used swatches, the pictures of the bar and the swatches, and
// the stop bar driven by real presses, drags and double clicks with the nested colour picker
// answered in place.
#include <gtest/gtest.h>

#include "DialogColorPicker.h"
#include "DialogGradientEditor.h"
#include "DialogGradientPanels.h"
#include "Globals.h"
#include "GradientStopBar.h"
#include "UtilsInterface.h"
#include "image_pixels.h"
#include "interface_look.h"
#include "modal_run.h"
#include "window_picture.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the gradient editor on known gradients and compares what it holds or hands back with
// expected values. A test first puts its own list into the global recent gradients, because the
// dialog builds its swatch rows from that list when it is constructed. Most tests then pass a
// lambda to showModalDriven, which works on the open dialog through its accessors and must end the
// modal state itself, usually through endWith. Dialogs that are answered rather than shown, the
// editor behind its entry function and the nested picker, go through the two expectation classes
// and wxTEST_DIALOG. Swatch i has the window identifier 6300 + i.
const wxColour kRed(230, 20, 20), kGreen(20, 200, 40), kBlue(30, 40, 220);

// The recently used gradients of one test, put back afterwards.
class RecentGradientsFor {
public:
    // The initializer copies the global list before the body overwrites it; the other way round
    // the destructor would put back the test's own list. Construct this before the dialog, whose
    // rows are already filled when its constructor returns.
    explicit RecentGradientsFor(std::vector<GradientData> gradients) : m_saved(gRecentGradients)
    {
        gRecentGradients = std::move(gradients);
    }
    // Also runs when a failed ASSERT leaves the test early. The tests declare this object ahead of
    // the dialog, so the dialog is destroyed first and still sees the test's list until then.
    ~RecentGradientsFor() { gRecentGradients = m_saved; }

private:
    std::vector<GradientData> m_saved;
};

// Takes the colour before the opacity, so that opaque stops can leave the last argument out.
GradientStop stopOf(double offset, const wxColour& colour, double opacity = 1.0)
{
    GradientStop stop;
    stop.offset = offset;
    stop.opacity = opacity;
    stop.color = colour;
    return stop;
}

// The middle stop is partly transparent so that a lost opacity shows up in a comparison. The type
// and the remaining fields keep the defaults of GradientData; a test that depends on the type sets
// it itself.
GradientData threeStops()
{
    GradientData gradient;
    gradient.stops = {stopOf(0.0, kRed), stopOf(0.5, kGreen, 0.4), stopOf(1.0, kBlue)};
    return gradient;
}

// Entry i of a recent list: radial for odd i, with its own identifier, end points and stops.
GradientData recentEntry(int i)
{
    GradientData gradient;
    // Entry 0 is linear, entry 1 radial, entry 2 linear, so any list of two or more entries covers
    // both types.
    gradient.type = i % 2 == 1 ? GradientData::Radial : GradientData::Linear;
    // The channels grow by 20 per entry and must stay within 255, which holds up to i = 12 (240).
    // The longest list used here has 11 entries, so the largest value is 200.
    gradient.stops = {stopOf(0.0, wxColour(i * 20, 0, 100)), stopOf(0.3, wxColour(250, i * 20, 0), 0.6),
                      stopOf(1.0, wxColour(0, 120, i * 20))};
    // Different bases keep the members of one entry apart, so a mix-up between two of them cannot
    // pass. Entry 1 has angle 11, centre 21 and 31, radius 41, and end points 2, 3 and 4, 5.
    gradient.angle = 10 + i;
    gradient.cx = 20 + i;
    gradient.cy = 30 + i;
    gradient.r = 40 + i;
    gradient.id = wxString::Format("recent%d", i);
    gradient.x1 = 1 + i;
    gradient.y1 = 2 + i;
    gradient.x2 = 3 + i;
    gradient.y2 = 4 + i;
    return gradient;
}

// A count of zero gives an empty list, the case of a user without recent gradients.
std::vector<GradientData> recentList(int count)
{
    std::vector<GradientData> list;
    for (int i = 0; i < count; ++i)
        list.push_back(recentEntry(i));
    return list;
}

// Every field, so that a test shows which one differs.
void expectSameGradient(const GradientData& got, const GradientData& expected)
{
    // Numbers are compared exactly, without a tolerance, so this suits gradients that are copied
    // or set from whole numbers, not offsets worked out from a pointer position.
    EXPECT_EQ(got.type, expected.type);
    EXPECT_EQ(got.angle, expected.angle);
    EXPECT_EQ(got.cx, expected.cx);
    EXPECT_EQ(got.cy, expected.cy);
    EXPECT_EQ(got.r, expected.r);
    EXPECT_EQ(got.id, expected.id);
    EXPECT_EQ(got.x1, expected.x1);
    EXPECT_EQ(got.y1, expected.y1);
    EXPECT_EQ(got.x2, expected.x2);
    EXPECT_EQ(got.y2, expected.y2);
    // Guards the indexing below. A failure here returns from this helper only; the calling test
    // goes on.
    ASSERT_EQ(got.stops.size(), expected.stops.size());
    for (size_t i = 0; i < got.stops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got.stops[i].offset, expected.stops[i].offset);
        EXPECT_EQ(got.stops[i].opacity, expected.stops[i].opacity);
        EXPECT_EQ(got.stops[i].color, expected.stops[i].color);
    }
}

// The gradient editor answered without being shown; `act` may work on it first.
class ExpectGradientEditor : public wxExpectModalBase<GradientEditorDialog, ExpectGradientEditor> {
public:
    // The title is written through a pointer because OnInvoked is const and the expectation is a
    // temporary inside wxTEST_DIALOG; the string must outlive that statement.
    ExpectGradientEditor(wxString* title, std::function<void(GradientEditorDialog&)> act, int answer)
        : m_title(title), m_act(std::move(act)), m_answer(answer)
    {}

protected:
    // Called in place of showing the dialog, and its return value becomes the result of ShowModal.
    // The action runs before the answer, so a Cancel comes after a real edit.
    int OnInvoked(GradientEditorDialog* dialog) const override
    {
        *m_title = dialog->GetTitle();
        m_act(*dialog);
        return m_answer;
    }

private:
    wxString* m_title;
    std::function<void(GradientEditorDialog&)> m_act;
    int m_answer;
};

// The nested colour picker answered in place: its title and opening colour are kept, and on OK
// it returns `choice`, given to it as HTML text.
class ExpectPicker : public wxExpectModalBase<ColorPickerDialog, ExpectPicker> {
public:
    // Both pointers belong to the caller and are filled when the picker is invoked, whatever the
    // answer is.
    ExpectPicker(wxString* title, wxColour* opened, const wxColour& choice, int answer)
        : m_title(title), m_opened(opened), m_choice(choice), m_answer(answer)
    {}

protected:
    int OnInvoked(ColorPickerDialog* dialog) const override
    {
        *m_title = dialog->GetTitle();
        *m_opened = dialog->GetCurrentColour();
        // The title and the opening colour are read before this write, so the choice cannot
        // disturb them. Orange (255, 128, 0) goes in as "#FF8000"; on Cancel the field is left
        // alone.
        if (m_answer == wxID_OK)
            dialog->htmlField()->SetValue(m_choice.GetAsString(wxC2S_HTML_SYNTAX));
        return m_answer;
    }

private:
    wxString* m_title;
    wxColour* m_opened;
    wxColour m_choice;
    int m_answer;
};

// Waits until the key has really ended the modal state, since the press is only input on its way
// when it is sent. The outcome of the wait is not reported; tests that care check the result of
// showModalDriven.
void endWith(wxDialog& dialog, int key)
{
    pressKey(key);
    pumpUntil([&] { return !dialog.IsModal(); });
}

// The client-area point under the centre of stop i's circle.
wxPoint stopPoint(GradientStopBarPanel* bar, double offset)
{
    // The horizontal position comes from stopCentreX with the bar's current client width, so it
    // follows the layout. The height is measured from the bottom edge, where the circles lie.
    const wxSize size = bar->GetClientSize();
    return {stopCentreX(offset, size.x), size.y - ScreenScale(4)};
}

}  // namespace

// The editor works on a gradient passed by reference: after OK it must equal the loaded entry in
// every field, after Cancel it must be as it was, although the same edit was made. An empty title
// is replaced by "Set Gradient".
TEST(GradientEditorDialog, EntryPointGivesTheEditedGradientOnlyOnOk)
{
    RecentGradientsFor recent(recentList(3));
    const struct {
        const char* name;
        wxString title;
        int answer;
        wxString shownTitle;
        bool accepted;
    } cases[] = {
        {"OK, empty title", "", wxID_OK, "Set Gradient", true},
        {"Cancel", "Set Fill Gradient", wxID_CANCEL, "Set Fill Gradient", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GradientData data = threeStops();
        // Differs from the identifier "recent1" of the loaded entry, so the comparison tells
        // whether the identifier was replaced or kept.
        data.id = "mine";
        const GradientData before = data;
        wxString title;
        bool accepted = false;
        // Swatch 1 loads a whole entry (identifier and end points too) before the answer.
        const auto loadEntry = [](GradientEditorDialog& dialog) {
            // 6301 is 6300 + 1, the second swatch. The event goes straight to the handler because
            // this dialog is never on the display and cannot be clicked.
            wxCommandEvent click(wxEVT_BUTTON, 6301);
            dialog.GetEventHandler()->ProcessEvent(click);
        };
        wxTEST_DIALOG(accepted = gradientEditorDialog(data, c.title, nullptr),
                      ExpectGradientEditor(&title, loadEntry, c.answer));
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(title, c.shownTitle);
        expectSameGradient(data, c.accepted ? recentEntry(1) : before);
    }
}

TEST(GradientEditorDialog, EscapeAndCloseCancel)
{
    RecentGradientsFor recent({});
    // A new dialog for each way of ending, so the second round does not start from the radial type
    // chosen in the first.
    for (const bool useClose : {false, true}) {
        SCOPED_TRACE(useClose ? "Close()" : "Escape");
        GradientEditorDialog dialog(nullptr, threeStops(), "Set Gradient");
        const int result = showModalDriven(dialog, [&] {
            // Makes a change first, so that the cancel is tested on an edited gradient rather than
            // an untouched one.
            clickOn(dialog.radialButton());
            EXPECT_EQ(dialog.gradient().type, GradientData::Radial);
            if (useClose) {
                dialog.Close();
                pumpUntil([&] { return !dialog.IsModal(); });
            } else {
                endWith(dialog, WXK_ESCAPE);
            }
        });
        EXPECT_EQ(result, wxID_CANCEL);
    }
}

TEST(GradientEditorDialog, GroupsFollowTheTypeAndTheSizeStays)
{
    RecentGradientsFor recent({});
    GradientData start = threeStops();
    // Set explicitly, since the checks before the first step expect the angle field to be shown
    // and the radial fields hidden.
    start.type = GradientData::Linear;
    GradientEditorDialog dialog(nullptr, start, "Set Gradient");
    const int result = showModalDriven(dialog, [&] {
        // Taken while the dialog is open with the linear group. Each later size must equal it, so
        // the radial group has to fit into the room reserved from the start.
        const wxSize size = dialog.GetSize();
        const struct {
            const char* step;
            wxRadioButton* button;
            int type;
        } steps[] = {
            {"radial", dialog.radialButton(), GradientData::Radial},
            {"linear again", dialog.linearButton(), GradientData::Linear},
        };
        EXPECT_TRUE(dialog.angleField()->IsShown());
        EXPECT_FALSE(dialog.centreXField()->IsShown());
        for (const auto& s : steps) {
            SCOPED_TRACE(s.step);
            clickOn(s.button);
            const bool radial = s.type == GradientData::Radial;
            EXPECT_EQ(dialog.gradient().type, s.type);
            EXPECT_EQ(dialog.angleField()->IsShown(), !radial);
            for (wxWindow* field : {dialog.centreXField(), dialog.centreYField(), dialog.radiusField()}) {
                EXPECT_EQ(field->IsShown(), radial);
                // The position is checked only while the fields are shown; a hidden field need not
                // have a place in the layout.
                if (radial) {
                    EXPECT_TRUE(dialog.GetClientRect().Contains(field->GetRect())) << "not cut off";
                }
            }
            EXPECT_EQ(dialog.GetSize(), size);
        }
        endWith(dialog, WXK_ESCAPE);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST(GradientEditorDialog, FieldsSetTheirMembersAndOkReturnsThem)
{
    RecentGradientsFor recent({});
    GradientData start = threeStops();
    start.type = GradientData::Radial;
    GradientData data = start;
    GradientEditorDialog dialog(nullptr, start, "Set Gradient");
    const int result = showModalDriven(dialog, [&] {
        // Written without events, so only the change of CX can carry them into the gradient.
        dialog.centreYField()->SetValue(30);
        dialog.radiusField()->SetValue(40);
        dialog.centreXField()->SetFocus();
        // Gives the focus time to arrive; keys sent earlier could land in the control that had it
        // before.
        settle(50);
        // Selects the old number so that the typed digits replace it instead of being added to it.
        pressKey('A', wxMOD_CONTROL);
        typeText("70");
        // Leaves the field, so that the typed text counts as its new value before the gradient is
        // read.
        pressKey(WXK_TAB);
        EXPECT_EQ(dialog.gradient().cx, 70);
        EXPECT_EQ(dialog.gradient().cy, 30);
        EXPECT_EQ(dialog.gradient().r, 40);
        // The angle field is hidden for a radial gradient, so the type has to change before the
        // field can take the focus. The centre and radius must survive the change, as the expected
        // gradient below shows.
        clickOn(dialog.linearButton());
        dialog.angleField()->SetFocus();
        settle(50);
        pressKey('A', wxMOD_CONTROL);
        typeText("135");
        // Return is pressed while the angle field still has the focus, so OK must pick up the 135
        // that was typed but not yet left with Tab.
        endWith(dialog, WXK_RETURN);
    });
    ASSERT_EQ(result, wxID_OK);
    GradientData expected = start;
    expected.type = GradientData::Linear;
    expected.cx = 70;
    expected.cy = 30;
    expected.r = 40;
    expected.angle = 135;
    expectSameGradient(dialog.gradient(), expected);
}

TEST(GradientEditorDialog, RecentSwatchLoadsItsEntryWithoutFieldEvents)
{
    // No entries, exactly one full row, and the first count that needs a second row.
    for (const int count : {0, 10, 11}) {
        SCOPED_TRACE(::testing::Message() << count << " recent gradients");
        RecentGradientsFor recent(recentList(count));
        GradientEditorDialog dialog(nullptr, threeStops(), "Set Gradient");
        // The first row exists even for an empty list and then has no items. With 11 entries it
        // holds min(11, 10) = 10 and the last one goes to the second row.
        EXPECT_EQ(dialog.recentRow(0)->GetItemCount(), size_t(std::min(count, 10)));
        EXPECT_EQ(dialog.recentRow(1) != nullptr, count > 10) << "a second row only for more than ten";
        if (count == 0)
            continue;
        int handlerCalls = 0;
        const auto countCall = [&](wxEvent& event) {
            ++handlerCalls;
            // Passes the event on, so the dialog's own handlers still run and counting does not
            // change its behaviour.
            event.Skip();
        };
        for (wxWindow* control :
             {static_cast<wxWindow*>(dialog.linearButton()), static_cast<wxWindow*>(dialog.radialButton())})
            control->Bind(wxEVT_RADIOBUTTON, countCall);
        for (wxSpinCtrlDouble* field :
             {dialog.angleField(), dialog.centreXField(), dialog.centreYField(), dialog.radiusField()})
            field->Bind(wxEVT_SPINCTRLDOUBLE, countCall);
        showModalDriven(dialog, [&] {
            // The last swatch comes first, then the first one. With 10 entries that is entry 9,
            // radial, then entry 0, linear, so the groups have to switch back; with 11 the first
            // click lands in the second row.
            for (const int i : {count - 1, 0}) {
                SCOPED_TRACE(::testing::Message() << "swatch " << i);
                wxWindow* swatch = dialog.FindWindow(6300 + i);
                ASSERT_NE(swatch, nullptr);
                clickOn(swatch);
                const GradientData entry = recentEntry(i);
                expectSameGradient(dialog.gradient(), entry);
                const bool radial = entry.type == GradientData::Radial;
                EXPECT_EQ(dialog.radialButton()->GetValue(), radial);
                EXPECT_EQ(dialog.linearButton()->GetValue(), !radial);
                EXPECT_EQ(dialog.centreXField()->IsShown(), radial);
                // All four fields are compared for both types, so the fields of the hidden group
                // must be filled as well.
                EXPECT_EQ(dialog.angleField()->GetValue(), entry.angle);
                EXPECT_EQ(dialog.centreXField()->GetValue(), entry.cx);
                EXPECT_EQ(dialog.centreYField()->GetValue(), entry.cy);
                EXPECT_EQ(dialog.radiusField()->GetValue(), entry.r);
            }
            // Loading an entry must set the controls without their change events; a handler
            // running halfway could write old field values back into the gradient just loaded.
            EXPECT_EQ(handlerCalls, 0);
            // One past the last entry, 6310 for a list of 10. The dialog must ignore it and keep
            // entry 0, which the last click loaded.
            wxCommandEvent beyond(wxEVT_BUTTON, 6300 + count);
            dialog.GetEventHandler()->ProcessEvent(beyond);
            expectSameGradient(dialog.gradient(), recentEntry(0));
            endWith(dialog, WXK_ESCAPE);
        });
    }
}

TEST(GradientEditorDialog, PicturesOfTheBarAndTheSwatches)
{
    // Four entries give two linear and two radial swatches to compare.
    RecentGradientsFor recent(recentList(4));
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(mode == InterfaceColorMode::dark ? "dark" : "light");
        // The toolkit's variant as well, as the program asks for it: the picture is what a user sees.
        InterfaceLookFor look(mode);
        GradientData start = threeStops();
        start.stops[1].offset = 0.3;
        GradientEditorDialog dialog(nullptr, start, "Set Gradient");
        showModalDriven(dialog, [&] {
            GradientStopBarPanel* bar = dialog.stopBar();
            const wxImage strip = readClientPixels(bar);
            // Half the height that remains above the bottom ScreenScale(10) pixels, so the sample
            // lies in the strip and not on a circle.
            const int middle = (bar->GetClientSize().y - ScreenScale(10)) / 2;
            for (const GradientStop& stop : start.stops) {
                SCOPED_TRACE(stop.offset);
                // Two pixels in from the ends, where the strip's outline is drawn.
                const int w = strip.GetWidth();
                // Only the end stops are moved by the clamp; the stop at 0.3 is sampled at its own
                // centre.
                const int x = std::clamp(stopCentreX(stop.offset, w), stopCentreX(0.0, w) + 2, stopCentreX(1.0, w) - 2);
                // The strip is expected to show the plain stop colour even for the stop with
                // opacity 0.4. The tolerance covers the two pixels moved in at the ends: red falls
                // from 230 to 20 over 0.3 of the strip, which on 200 pixels is 3.5 per pixel, or 7
                // in all.
                EXPECT_TRUE(isNearColour(rgbaAt(strip, x, middle), stop.color, 8)) << rgbaAt(strip, x, middle);
            }
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(::testing::Message() << "swatch " << i);
                wxWindow* swatch = dialog.FindWindow(6300 + i);
                ASSERT_NE(swatch, nullptr);
                const wxSize size = swatch->GetClientSize();
                const wxImage shown = readClientPixels(swatch);
                // Rendered at the swatch's actual client size, so the two pictures can be compared
                // pixel by pixel without scaling.
                const wxImage expected = recentEntry(i).MakePreviewBitmap(size.x, size.y).ConvertToImage();
                ASSERT_EQ(shown.GetSize(), expected.GetSize());
                // Counts the pixels that are off by more than 1 in a channel, so a wrong picture
                // gives one failure with a number instead of one for each pixel.
                int differing = 0;
                for (int y = 0; y < size.y; ++y)
                    for (int x = 0; x < size.x; ++x)
                        differing += !isNearColour(
                            rgbaAt(shown, x, y),
                            wxColour(expected.GetRed(x, y), expected.GetGreen(x, y), expected.GetBlue(x, y)), 1);
                EXPECT_EQ(differing, 0);
            }
            grabFromDisplay(&dialog,
                            mode == InterfaceColorMode::dark ? "gradient-editor-dark" : "gradient-editor-light");
            endWith(dialog, WXK_ESCAPE);
        });
    }
}

TEST(GradientStopBarPanel, DragBelowTheBarHidesAndRemovesTheStop)
{
    RecentGradientsFor recent({});
    // The background colour expected below, 248 in each channel, belongs to the light mode.
    InterfaceModeFor interfaceMode(InterfaceColorMode::light);
    GradientEditorDialog dialog(nullptr, threeStops(), "Set Gradient");
    showModalDriven(dialog, [&] {
        GradientStopBarPanel* bar = dialog.stopBar();
        const wxSize size = bar->GetClientSize();
        const wxPoint circle = stopPoint(bar, 0.5);
        // A press at the top of the bar hits the stop below it as well.
        pressAt(bar, wxPoint(circle.x + ScreenScale(3), 2));
        EXPECT_TRUE(bar->drag().dragging);
        // Below the window the bar gets pointer moves only through its mouse capture, which the
        // press must have taken.
        moveTo(bar, wxPoint(circle.x, size.y + ScreenScale(30)));
        EXPECT_TRUE(bar->drag().removing);
        const wxImage hidden = readClientPixels(bar);
        EXPECT_EQ(rgbaAt(hidden, circle.x, circle.y), (Rgba{248, 248, 248, 255})) << "the background shows";
        EXPECT_TRUE(isNearColour(rgbaAt(hidden, stopPoint(bar, 0.0).x + 1, circle.y), kRed, 0))
            << "the others stay, in their colours";

        // Back up: the stop shows again; the capture taken away ends the drag without removal.
        moveTo(bar, wxPoint(circle.x, size.y / 2));
        EXPECT_FALSE(bar->drag().removing);
        moveTo(bar, wxPoint(circle.x, size.y + ScreenScale(30)));
        EXPECT_TRUE(bar->drag().removing);
        // The capture is given up before the event is delivered, because it is already gone when
        // the toolkit reports its loss.
        bar->ReleaseMouse();
        wxMouseCaptureLostEvent lost(bar->GetId());
        bar->GetEventHandler()->ProcessEvent(lost);
        EXPECT_FALSE(bar->drag().dragging);
        // The simulated button is still down after the lost capture. Letting it go here must not
        // remove the stop either, and the next press needs it up.
        release();
        ASSERT_EQ(dialog.gradient().stops.size(), 3u);
        // Leaves time for the repaint before the pixels are read.
        settle(100);
        EXPECT_TRUE(isNearColour(rgbaAt(readClientPixels(bar), circle.x, circle.y), kGreen, 0)) << "drawn again";

        pressAt(bar, circle);
        moveTo(bar, wxPoint(circle.x, size.y + ScreenScale(30)));
        // Same path as before, but now the button goes up while the stop is marked for removal,
        // and that is what takes it out of the gradient.
        release();
        ASSERT_EQ(dialog.gradient().stops.size(), 2u);
        EXPECT_EQ(dialog.gradient().stops[0].color, kRed);
        EXPECT_EQ(dialog.gradient().stops[1].color, kBlue);

        // Two stops are never removed.
        pressAt(bar, stopPoint(bar, 0.0));
        moveTo(bar, wxPoint(circle.x, size.y + ScreenScale(30)));
        EXPECT_FALSE(bar->drag().removing);
        release();
        EXPECT_EQ(dialog.gradient().stops.size(), 2u);
        writeTestPicture(readClientPixels(bar), "gradient-stop-bar-after-drags");
        endWith(dialog, WXK_ESCAPE);
    });
}

TEST(GradientStopBarPanel, DragPastTheNeighboursKeepsTheSameStop)
{
    RecentGradientsFor recent({});
    GradientData start;
    // No stop sits at an end, so the middle one can be dragged past either neighbour.
    start.stops = {stopOf(0.25, kRed), stopOf(0.5, kGreen), stopOf(0.75, kBlue)};
    GradientEditorDialog dialog(nullptr, start, "Set Gradient");
    showModalDriven(dialog, [&] {
        GradientStopBarPanel* bar = dialog.stopBar();
        const int w = bar->GetClientSize().x;
        const int y = bar->GetClientSize().y / 2;
        pressAt(bar, stopPoint(bar, 0.5));
        // Pointer positions and the place the dragged stop must then have in the list: far left
        // puts it before red (0), the middle between them (1), 20 pixels beyond the right edge
        // after blue (2), and offset 0.1 first again (0).
        const struct {
            int x;
            size_t index;
        } steps[] = {{0, 0}, {w / 2, 1}, {w + 20, 2}, {stopCentreX(0.1, w), 0}};
        for (const auto& s : steps) {
            SCOPED_TRACE(s.x);
            moveTo(bar, wxPoint(s.x, y));
            // The list stays in offset order during the drag, so the dragged stop's index changes
            // as it passes a neighbour. The drag must follow it, or the next move would pull the
            // neighbour along.
            EXPECT_EQ(bar->drag().index, s.index);
            EXPECT_EQ(dialog.gradient().stops[bar->drag().index].color, kGreen);
        }
        release();
        ASSERT_EQ(dialog.gradient().stops.size(), 3u);
        EXPECT_EQ(dialog.gradient().stops[0].color, kGreen);
        // The pointer stops on whole pixels, so the offset is only close to 0.1; on a strip longer
        // than 200 pixels one pixel is less than 0.005.
        EXPECT_NEAR(dialog.gradient().stops[0].offset, 0.1, 0.005);
        endWith(dialog, WXK_ESCAPE);
    });
}

TEST(GradientStopBarPanel, PickerAddsAndRecoloursStops)
{
    RecentGradientsFor recent({});
    GradientData start;
    // The opacity of 0.7 shows whether choosing a new colour leaves the stop's opacity alone.
    start.stops = {stopOf(0.0, kRed, 0.7), stopOf(1.0, kBlue)};
    GradientEditorDialog dialog(nullptr, start, "Set Gradient");
    showModalDriven(dialog, [&] {
        GradientStopBarPanel* bar = dialog.stopBar();
        const int w = bar->GetClientSize().x;
        const wxColour orange(255, 128, 0);
        // The cases build on one another in this order: the orange stop added by the second is
        // still there in the third and fourth. Reordering them, or adding one, changes the
        // expected stops of those after it.
        const struct {
            const char* name;
            bool doubleClick;
            int x;
            int answer;
            wxString title;
            wxColour opened;
            // The complete list after the answer. A new stop is expected fully opaque and at
            // exactly 0.5 for a click at half the width.
            std::vector<GradientStop> after;
        } cases[] = {
            {"empty part, cancelled",
             false,
             w / 2,
             wxID_CANCEL,
             "Add Stop Color",
             *wxBLACK,
             {stopOf(0.0, kRed, 0.7), stopOf(1.0, kBlue)}},
            {"empty part, chosen",
             false,
             w / 2,
             wxID_OK,
             "Add Stop Color",
             *wxBLACK,
             {stopOf(0.0, kRed, 0.7), stopOf(0.5, orange), stopOf(1.0, kBlue)}},
            {"double click, cancelled",
             true,
             stopCentreX(0.0, w),
             wxID_CANCEL,
             "Modify Stop Color",
             kRed,
             {stopOf(0.0, kRed, 0.7), stopOf(0.5, orange), stopOf(1.0, kBlue)}},
            {"double click, chosen",
             true,
             stopCentreX(0.0, w),
             wxID_OK,
             "Modify Stop Color",
             kRed,
             {stopOf(0.0, orange, 0.7), stopOf(0.5, orange), stopOf(1.0, kBlue)}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            wxString title;
            wxColour opened;
            // Far enough apart in time that two clicks never make a double click.
            settle(500);
            // A third of the way down is in the strip, above the circles. The same height serves
            // both kinds of case: at half the width it meets no stop at first, at offset 0 it hits
            // the first one.
            modal_run_detail::movePointer(bar->ClientToScreen(wxPoint(c.x, bar->GetClientSize().y / 3)), 50);
            // The picker opens while the click is still being handled, so the expectation has to
            // surround the click itself.
            wxTEST_DIALOG(clickHere(200, c.doubleClick), ExpectPicker(&title, &opened, orange, c.answer));
            EXPECT_EQ(title, c.title);
            // Black for a new stop, the stop's own colour for an existing one. The last case still
            // opens with red because the cancelled one before it changed nothing.
            EXPECT_EQ(opened, c.opened);
            // The press on the bar must not leave the mouse captured after the picker has closed,
            // or later input would keep going to the bar.
            EXPECT_FALSE(bar->HasCapture());
            const GradientData& now = dialog.gradient();
            ASSERT_EQ(now.stops.size(), c.after.size());
            for (size_t i = 0; i < now.stops.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(now.stops[i].offset, c.after[i].offset);
                EXPECT_EQ(now.stops[i].opacity, c.after[i].opacity);
                EXPECT_EQ(now.stops[i].color, c.after[i].color);
            }
        }
        endWith(dialog, WXK_ESCAPE);
    });
}
