/*
 * Drives the custom buttons and fields with simulated mouse and keyboard input, then checks their
 * state, the events that reach the parent and the pixels they paint. ControlFrame supplies the
 * window: its panel records what propagates up from the controls, and shot() repaints a window and
 * returns its pixels. A test creates the controls first, then calls show(), then sends input or
 * takes pictures. Where a theme matters, ThemeFor has to be created before ControlFrame, whose
 * constructor reads the global background colour.
 */
#include <gtest/gtest.h>

#include "InterfaceColors.h"
#include "QbControlsBitmapButton.h"
#include "QbControlsChoice.h"
#include "QbControlsCircleButton.h"
#include "QbControlsFonts.h"
#include "QbControlsSpinCtrlDouble.h"
#include "QbControlsToggleButton.h"
#include "event_pump.h"
#include "image_pixels.h"
#include "modal_run.h"
#include "theme_for.h"
#include "window_picture.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Alpha is fixed at 255 so that a theme colour compares equal to an opaque pixel read from the
// window.
Rgba rgba(const wxColour& c)
{
    return {c.Red(), c.Green(), c.Blue(), 255};
}

struct Theme {
    const char* name;
    InterfaceColorMode mode;
};
const Theme kThemes[] = {{"light", InterfaceColorMode::light}, {"dark", InterfaceColorMode::dark}};

// A shown frame with a panel that records the events its controls send up to it.
struct ControlFrame {
    std::unique_ptr<wxFrame, void (*)(wxFrame*)> frame{new wxFrame(nullptr, wxID_ANY, "controls"),
                                                       [](wxFrame* f) { f->Destroy(); }};
    // This member has to follow `frame`, because members are initialised in declaration order and
    // the panel needs its parent.
    wxPanel* panel = new wxPanel(frame.get());
    std::vector<wxObject*> buttonSenders;
    std::vector<double> spinValues;
    std::vector<wxObject*> spinSenders;
    // The sender and its id are both kept, to tell an event of the outer control from one of the
    // control inside it.
    std::vector<std::pair<wxObject*, int>> choices;
    int textEnters = 0;

    ControlFrame()
    {
        frame->SetClientSize(360, 240);
        panel->SetBackgroundColour(gAppBackgroundColor);
        // Command events climb from a child to its parent until a handler consumes them. A control
        // whose own handler does not skip the event therefore leaves no entry in these records.
        panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { buttonSenders.push_back(e.GetEventObject()); });
        panel->Bind(wxEVT_SPINCTRLDOUBLE, [this](wxSpinDoubleEvent& e) {
            spinValues.push_back(e.GetValue());
            spinSenders.push_back(e.GetEventObject());
        });
        panel->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { choices.emplace_back(e.GetEventObject(), e.GetId()); });
        panel->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ++textEnters; });
    }

    // Called once the controls exist, so that the first paint already includes them.
    void show()
    {
        frame->Show();
        frame->Raise();
        pumpEventsFor(150);
    }

    static wxImage shot(wxWindow* window, const std::string& name)
    {
        // Refresh() only marks the window as needing a repaint and Update() carries it out. The
        // pause lets the result settle before the pixels are read.
        window->Refresh();
        window->Update();
        pumpEventsFor(40);
        const wxImage image = readClientPixels(window);
        writeTestPicture(image, name);
        return image;
    }
};

// In the window's own client coordinates: a 120 × 30 control gives (60, 15).
wxPoint centreOf(wxWindow* window)
{
    return wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
}

// Whether the image holds a pixel within `tolerance` of `colour` in `area`.
bool holds(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance)
{
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            if (std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
                std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
                std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance)
                return true;
    return false;
}

}  // namespace

// The label fonts are cached once they are valid, so the order of the steps matters: no source,
// then a source that gives an invalid font, then a real one, then a different one. The first
// expectation holds only if nothing earlier in the process has filled the cache.
TEST(QbLabelFonts, EmptyUntilTheMainWindowGivesItsCaptionFont)
{
    ControlFrame frame;
    EXPECT_FALSE(GetQbToggleButtonFont().IsOk());
    // Without a cached font the label uses the font of the window it is drawn in.
    EXPECT_EQ(QbLabelFont(GetQbToggleButtonFont(), frame.panel), frame.panel->GetFont());

    QbSetCaptionFontSource([] { return wxFont(); });
    EXPECT_FALSE(GetQbBitmapButtonFont().IsOk()) << "an invalid caption font is not cached";

    QbSetCaptionFontSource([] { return wxFont(wxFontInfo(9).Bold()); });
    const wxFont made = GetQbToggleButtonFont();
    ASSERT_TRUE(made.IsOk());
    EXPECT_EQ(made.GetPixelSize().y, 12);
    // The source font is bold, which is weight 700, so 500 shows that the weight is set by the
    // label font and not inherited.
    EXPECT_EQ(made.GetNumericWeight(), 500);
    // This getter was asked while the source was still giving an invalid font, so a valid result
    // now proves that the failure was not remembered.
    EXPECT_TRUE(GetQbBitmapButtonFont().IsOk());
    // Cached for the whole run, whatever the source gives later.
    QbSetCaptionFontSource([] { return wxFont(wxFontInfo(30)); });
    EXPECT_EQ(GetQbToggleButtonFont(), made);
    // Removes the source again. The fonts already made stay cached for the tests that follow.
    QbSetCaptionFontSource({});
}

TEST(QbToggleButton, EachPressFlipsTheStateAndSendsOneEvent)
{
    ControlFrame frame;
    auto* toggle = new qbToggleButton(frame.panel, wxID_ANY, "Snap", wxDefaultPosition, wxSize(120, 30));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(toggle, 0, wxALL, 20);
    frame.panel->SetSizer(sizer);
    frame.panel->Layout();
    // The toggle writes its state through this pointer. Starting from true, the opposite of the
    // toggle's state at the end, makes the final check meaningful.
    bool mirror = true;
    toggle->SetStateMirror(&mirror);
    frame.show();

    clickOn(toggle);
    EXPECT_TRUE(toggle->GetState());
    EXPECT_TRUE(mirror);
    clickOn(toggle);
    EXPECT_FALSE(toggle->GetState());
    EXPECT_FALSE(mirror);
    ASSERT_EQ(frame.buttonSenders.size(), 2u);
    EXPECT_EQ(frame.buttonSenders[0], toggle);

    // Pressed, moved out and released elsewhere: the leave clears the pressed flag.
    pressAt(toggle, centreOf(toggle));
    EXPECT_TRUE(toggle->IsPressed());
    moveTo(frame.panel, wxPoint(300, 200));
    EXPECT_FALSE(toggle->IsPressed());
    release();
    // The release never reaches the toggle, yet a third event has arrived, so a press counts
    // without waiting for its release.
    EXPECT_EQ(frame.buttonSenders.size(), 3u);
}

TEST(QbToggleButton, PaintsItsLabelInTheThemeTextColourOnTheThemeBackground)
{
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        // Has to come before the frame, which copies the background colour when it is constructed.
        ThemeFor colours(theme.mode, theme.mode == InterfaceColorMode::dark);
        ControlFrame frame;
        auto* toggle = new qbToggleButton(frame.panel, wxID_ANY, "Snap", wxDefaultPosition, wxSize(120, 30));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(toggle, 0, wxALL, 20);
        frame.panel->SetSizer(sizer);
        frame.panel->Layout();
        frame.show();
        const wxImage image = ControlFrame::shot(toggle, std::string("qb_toggle_") + theme.name);
        ASSERT_EQ(image.GetSize(), wxSize(120, 30));
        // Measured with the toggle's own font, so the area to the right of the label follows the
        // real text width.
        const int labelWidth = toggle->GetTextExtent("Snap").x;
        // Nothing but the background right of the label.
        for (int y = 0; y < 30; y += 3)
            for (int x = labelWidth + 4; x < 120; x += 5)
                ASSERT_EQ(rgbaAt(image, x, y), rgba(gAppBackgroundColor)) << x << ", " << y;
        // Smoothed glyph edges blend text and background, so a pixel within 40 of the text colour
        // in each channel is enough.
        EXPECT_TRUE(holds(image, wxRect(0, 0, labelWidth, 30), gAppTextColor, 40)) << "the label";
    }
}

// In toggle mode the state goes false, true, false over two clicks. In push mode it stays false
// throughout, and so does the mirror.
TEST(QbCircleButton, TogglesOnlyInToggleModeAndLetsOtherHandlersRun)
{
    for (const bool toggleMode : {true, false}) {
        SCOPED_TRACE(toggleMode ? "toggle mode" : "push mode");
        ControlFrame frame;
        auto* button = new qbCircleButton(frame.panel, wxID_ANY, wxPoint(20, 20), wxSize(48, 44));
        button->SetToggleMode(toggleMode);
        bool mirror = false;
        button->SetStateMirror(&mirror);
        frame.show();
        clickOn(button);
        EXPECT_EQ(button->GetState(), toggleMode);
        EXPECT_EQ(mirror, toggleMode);
        clickOn(button);
        EXPECT_FALSE(button->GetState());
        // Both modes have to let the click event through, otherwise the panel would record
        // nothing.
        EXPECT_EQ(frame.buttonSenders.size(), 2u) << "the parent's handler runs after the button's own";
    }
}

TEST(QbCircleButton, FaceIsDarkerWhileHeld)
{
    ControlFrame frame;
    auto* button = new qbCircleButton(frame.panel, wxID_ANY, wxPoint(20, 20), wxSize(48, 44));
    frame.show();
    const wxImage idle = ControlFrame::shot(button, "qb_circle_button");
    EXPECT_EQ(rgbaAt(idle, 28, 24), rgba(wxColour(75, 127, 219)));
    EXPECT_EQ(rgbaAt(idle, 2, 2), rgba(gAppBackgroundColor)) << "outside the circle";

    // The press is left open on purpose, so that the picture is taken while the button is held.
    pressAt(button, centreOf(button));
    const wxImage held = ControlFrame::shot(button, "qb_circle_button_held");
    EXPECT_EQ(rgbaAt(held, 28, 24), rgba(wxColour(66, 115, 186)));
    // Ends the press before the frame goes, so the held state can be seen to clear.
    release();
    EXPECT_FALSE(button->IsHeld());
}

TEST(QbBitmapButton, WhiteLabelCentredOnTheRoundedFace)
{
    ControlFrame frame;
    auto* button = new qbBitmapButton(frame.panel, wxID_ANY, "Export", wxPoint(20, 20), wxSize(160, 44));
    frame.show();
    const wxImage image = ControlFrame::shot(button, "qb_bitmap_button");
    // This point lies inside the rectangle around the face, which starts at x = 8, but in the part
    // that the rounding cuts away.
    EXPECT_EQ(rgbaAt(image, 9, 5), rgba(gAppBackgroundColor)) << "outside the rounded corner";
    EXPECT_EQ(rgbaAt(image, 20, 24), rgba(wxColour(75, 127, 219)));
    // The white label's columns sit around the face's middle, x = 8 + (160 - 8) / 2 = 84.
    int first = -1, last = -1;
    // Scans column by column and leaves a column at its first pure white pixel, so `first` and
    // `last` end as the label's outermost columns. Columns 60 and 108, for example, give (60 +
    // 108) / 2 = 84.
    for (int x = 0; x < 160; ++x)
        for (int y = 4; y < 44; ++y)
            if (rgbaAt(image, x, y) == Rgba{255, 255, 255, 255}) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    ASSERT_GE(first, 0) << "a white label";
    // Blended edge pixels are not pure white and the glyphs have uneven side gaps, hence the
    // tolerance of 3 pixels.
    EXPECT_NEAR((first + last) / 2.0, 84, 3);
}

TEST(QbSpinCtrlDouble, ArrowsStepWithinTheRangeAndTellTheParentTheFieldsValue)
{
    ControlFrame frame;
    // The last four numbers are the minimum 0, the maximum 10, the starting value 9.5 and the step
    // 1.
    auto* field = new wxQbSpinCtrlDouble_beta(frame.panel, 77, "", wxPoint(20, 20), wxSize(120, 34), 0, 0, 10, 9.5, 1);
    field->SetDigits(1);
    frame.show();

    // 9.5 + 1 = 10.5 would pass the maximum, so the value stops at 10. With one digit set it reads
    // "10.0".
    clickOn(field->GetUpButton());
    EXPECT_DOUBLE_EQ(field->GetValue(), 10);
    EXPECT_EQ(field->GetTextValue(), "10.0");
    ASSERT_EQ(frame.spinValues, std::vector<double>{10});
    // The sender has to be the whole field and not its arrow button, since that is the object a
    // parent's handler compares.
    EXPECT_EQ(frame.spinSenders[0], field);

    field->SetValue(0);
    EXPECT_EQ(frame.spinValues.size(), 1u) << "setting the value sends nothing";
    // The value is already at the minimum and stays 0, yet the press is still reported, which
    // gives the second entry.
    clickOn(field->GetDownButton());
    EXPECT_DOUBLE_EQ(field->GetValue(), 0);
    EXPECT_EQ(frame.spinValues, (std::vector<double>{10, 0}));
}

TEST(QbSpinCtrlDouble, TypedTextIsTakenOnEnterWhichGoesNoFurther)
{
    ControlFrame frame;
    auto* field =
        new wxQbSpinCtrlDouble_beta(frame.panel, wxID_ANY, "4", wxPoint(20, 20), wxSize(120, 34), 0, 0, 50, 0, 1);
    auto* fallback = new wxButton(frame.panel, wxID_ANY, "Default", wxPoint(20, 100));
    // A default button would be pressed by any Enter key that the field lets through, so it serves
    // as the detector for the checks below.
    fallback->SetDefault();
    frame.show();
    EXPECT_DOUBLE_EQ(field->GetValue(), 4) << "the value text given at construction";

    // Focus given to the control goes on to the text with all of it selected.
    field->SetFocus();
    pumpEventsFor(80);
    EXPECT_TRUE(field->GetTextField()->HasFocus());
    long from = 0, to = 0;
    field->GetTextField()->GetSelection(&from, &to);
    // The text is "4", so a selection from 0 to 1 covers all of it. Typing then replaces it and
    // gives "17", not "417".
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 1);

    typeText("17");
    EXPECT_EQ(field->GetTextValue(), "17") << "typing reaches the text";
    pressKey(WXK_RETURN);
    EXPECT_DOUBLE_EQ(field->GetValue(), 17);
    EXPECT_EQ(frame.spinValues, std::vector<double>{17});
    // Enter is used up by the field: it produces one spin event, but no text-enter event reaches
    // the panel.
    EXPECT_EQ(frame.textEnters, 0);
    EXPECT_TRUE(frame.buttonSenders.empty()) << "the default button was not pressed";

    // Not a number: refused, the value shown again, nothing sent.
    field->GetTextField()->SelectAll();
    // The usual C number parsing accepts "nan", so a successful parse alone is not enough to take
    // the text. A NaN would also pass simple range checks, because comparisons with it are false.
    typeText("nan");
    pressKey(WXK_RETURN);
    EXPECT_DOUBLE_EQ(field->GetValue(), 17);
    EXPECT_EQ(field->GetTextValue(), "17");
    EXPECT_EQ(frame.spinValues.size(), 1u);

    // The Up key steps like the arrow.
    pressKey(WXK_UP);
    // One step of 1 from 17. The refused text left no trace in the value or in the recorded
    // events.
    EXPECT_EQ(frame.spinValues, (std::vector<double>{17, 18}));
}

TEST(QbSpinCtrlDouble, ArrowsFollowTheFieldWhenResized)
{
    ControlFrame frame;
    auto* field = new wxQbSpinCtrlDouble_beta(frame.panel, wxID_ANY, "", wxPoint(20, 20), wxSize(100, 34));
    frame.show();
    field->SetSize(150, 40);
    pumpEventsFor(60);
    const wxRect text = field->GetTextField()->GetRect();
    // The text keeps a border of 1 pixel on each side: 150 - 2 = 148.
    EXPECT_EQ(text.x, 1);
    EXPECT_EQ(text.width, 148);
    // The arrows hang on the text's right edge: 1 + 148 - 12 - 1 = 136. They are 8 pixels high and
    // 10 apart, which leaves a gap of 2 between them.
    EXPECT_EQ(field->GetUpButton()->GetPosition(), wxPoint(text.x + text.width - 12 - 1, text.y));
    EXPECT_EQ(field->GetDownButton()->GetPosition(), wxPoint(text.x + text.width - 12 - 1, text.y + 10));
    EXPECT_EQ(field->GetUpButton()->GetSize(), wxSize(12, 8));
}

TEST(QbChoice, SelectionReachesTheParentFromTheOuterControl)
{
    const wxString items[] = {"Small", "Medium", "Large"};
    ControlFrame frame;
    auto* choice = new wxQbChoice(frame.panel, 91, wxPoint(20, 20), wxSize(160, 40), 3, items);
    frame.show();
    wxChoice* inner = choice->GetChoice();
    // SetSelection() sends no event in wxWidgets, so the user's pick is imitated by an event built
    // by hand.
    inner->SetSelection(2);
    wxCommandEvent picked(wxEVT_CHOICE, inner->GetId());
    picked.SetEventObject(inner);
    picked.SetInt(2);
    inner->GetEventHandler()->ProcessEvent(picked);
    // Exactly one event may arrive. Passing on the inner event as well as the outer control's own
    // would give two.
    ASSERT_EQ(frame.choices.size(), 1u);
    EXPECT_EQ(frame.choices[0].first, choice);
    EXPECT_EQ(frame.choices[0].second, 91);
    EXPECT_EQ(choice->GetStringSelection(), "Large");
}

TEST(QbFramedFields, FramesInTheThemeColours)
{
    const wxString items[] = {"Small", "Large"};
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        ThemeFor colours(theme.mode, theme.mode == InterfaceColorMode::dark);
        ControlFrame frame;
        auto* field =
            new wxQbSpinCtrlDouble_beta(frame.panel, wxID_ANY, "", wxPoint(20, 20), wxSize(120, 34), 0, 0, 100, 42);
        auto* choice = new wxQbChoice(frame.panel, wxID_ANY, wxPoint(20, 70), wxSize(160, 40), 2, items);
        choice->SetSelection(0);
        frame.show();
        const bool dark = theme.mode == InterfaceColorMode::dark;
        const wxImage number = ControlFrame::shot(field, std::string("qb_number_field_") + theme.name);
        // Sampled on the top edge, well away from the corners, where only the frame line can be.
        // The light theme has a different grey for each kind of field, while the dark theme shares
        // one.
        EXPECT_EQ(rgbaAt(number, 60, 0), rgba(dark ? wxColour(140, 140, 140) : wxColour(160, 160, 160)));
        const wxImage list = ControlFrame::shot(choice, std::string("qb_choice_") + theme.name);
        EXPECT_EQ(rgbaAt(list, 0, 20), rgba(dark ? wxColour(140, 140, 140) : wxColour(120, 120, 120)));
        EXPECT_EQ(rgbaAt(list, 80, 0), rgba(dark ? wxColour(140, 140, 140) : wxColour(120, 120, 120)));
    }
}

TEST(QbControls, AllFiveInEachTheme)
{
    const wxString items[] = {"Linear", "Radial"};
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        ThemeFor colours(theme.mode, theme.mode == InterfaceColorMode::dark);
        ControlFrame frame;
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new qbToggleButton(frame.panel, wxID_ANY, "Keep Aspect Ratio", wxDefaultPosition, wxSize(200, 26)),
                   0, wxALL, 4);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new qbCircleButton(frame.panel, wxID_ANY, wxDefaultPosition, wxSize(40, 36)), 0, wxALL, 4);
        row->Add(new qbBitmapButton(frame.panel, wxID_ANY, "Export", wxDefaultPosition, wxSize(140, 40)), 0, wxALL, 4);
        sizer->Add(row);
        sizer->Add(
            new wxQbSpinCtrlDouble_beta(frame.panel, wxID_ANY, "", wxDefaultPosition, wxSize(120, 34), 0, 0, 100, 24),
            0, wxALL, 4);
        sizer->Add(new wxQbChoice(frame.panel, wxID_ANY, wxDefaultPosition, wxSize(160, 40), 2, items), 0, wxALL, 4);
        frame.panel->SetSizer(sizer);
        frame.panel->Layout();
        frame.show();
        // The picture of the five controls together is written for viewing, and the only check is
        // on empty panel.
        const wxImage all = ControlFrame::shot(frame.panel, std::string("qb_controls_") + theme.name);
        // The rows take 34 + 48 + 42 + 48 = 172 pixels of height, so (350, 230) lies well clear of
        // them near the corner of the 360 × 240 panel.
        EXPECT_EQ(rgbaAt(all, 350, 230), rgba(gAppBackgroundColor));
    }
}
