// The canvas's two popups in a real window: the confirmation at the top centre follows its
// timeline on an injected clock, the help text sits at the bottom centre, both stay centred
// when the canvas is resized, and both paint their boxes in the light and dark colours.
#include <gtest/gtest.h>

#include "CanvasMessagePopups.h"
#include "Globals.h"
#include "image_pixels.h"
#include "UtilsInterface.h"
#include "interface_mode.h"
#include "window_picture.h"
#include "workspace_frame.h"

#include <cstdint>
#include <string>

namespace {

class CanvasPopups : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        frame->canvas().setInfoMessageClock([this] { return nowMs; });
    }

    bool infoShown() const
    {
        const InfoMessagePopupWindow* popup = frame->canvas().infoPopup();
        return popup && popup->IsShown();
    }
    std::string infoText() const
    {
        return infoShown() ? std::string(frame->canvas().infoPopup()->message().utf8_str()) : std::string();
    }

    int64_t nowMs = 1000000;
};

TEST_F(CanvasPopups, ConfirmationFollowsItsTimelineOnTheInjectedClock)
{
    SvgCanvas& canvas = frame->canvas();
    struct Step {
        const char* name;
        int64_t atMs;
        const char* set;    // through setInfoMessage at this time; null: the timer only
        const char* shown;  // the popup's text after the step; "" hidden
    };
    const Step steps[] = {
        {"shown at once", 0, "Saved", "Saved"},
        {"the same text does not extend", 2000, "Saved", "Saved"},
        {"three seconds after it was first set", 3000, nullptr, ""},
        {"an expired text shows again", 4000, "Saved", "Saved"},
        {"a new text keeps the old one on screen", 5000, "Copied", "Saved"},
        {"still the old one", 7000, nullptr, "Saved"},
        {"hidden three seconds after the new text", 8000, nullptr, ""},
        {"shown again", 9000, "Exported", "Exported"},
        {"the empty text hides", 9000, "", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        nowMs = 1000000 + step.atMs;
        if (step.set)
            setInfoMessage(step.set);
        else
            frame->tick();
        EXPECT_EQ(infoText(), step.shown);
    }
    // Hidden popups are kept for the next text.
    EXPECT_NE(canvas.infoPopup(), nullptr);
}

// The popup's top-left corner relative to the canvas's client area.
wxPoint placeOnCanvas(const wxWindow* popup, const SvgCanvas& canvas)
{
    return popup->GetScreenPosition() - canvas.ClientToScreen(wxPoint(0, 0));
}

TEST_F(CanvasPopups, ConfirmationAtTopCentreAndHelpAtBottomCentreAlsoAfterResizing)
{
    SvgCanvas& canvas = frame->canvas();
    setInfoMessage("Export Successful");
    canvas.setHelpMessage("Press SHIFT to lock square aspect ratio");
    canvas.UpdateHelpWindowMessage();
    ASSERT_TRUE(infoShown());
    const wxWindow* info = canvas.infoPopup();
    const wxWindow* help = canvas.helpPopup();
    ASSERT_TRUE(help && help->IsShown());

    for (const wxSize client : {wxSize(800, 600), wxSize(520, 380)}) {
        SCOPED_TRACE(testing::Message() << client.x << " x " << client.y);
        frame->setCanvasClientSize(client);
        ASSERT_TRUE(pumpUntil([&] { return canvas.GetClientSize() == client; }));
        pumpFor(50);
        frame->tick();
        canvas.Update();
        pumpFor(50);
        ASSERT_TRUE(pumpUntil([&] { return std::abs(placeOnCanvas(info, canvas).y - 10) <= 1; }, 1000));
        const wxPoint infoPlace = placeOnCanvas(info, canvas);
        const wxPoint helpPlace = placeOnCanvas(help, canvas);
        EXPECT_NEAR(infoPlace.x + info->GetSize().x / 2.0, client.x / 2.0, 1);
        EXPECT_NEAR(infoPlace.y, 10, 1);
        EXPECT_NEAR(helpPlace.x + help->GetSize().x / 2.0, client.x / 2.0, 1);
        EXPECT_NEAR(client.y - (helpPlace.y + help->GetSize().y), 10, 1);
    }
}

// As the display shows it, in device pixels (the ctest run "canvas_popups_scale_2" repeats
// these with GDK_SCALE=2): the help box's middle is the canvas's middle, also when the box
// comes back with another text right after a click's release hid what its press showed.
class CanvasHelpBoxOnScreen : public CanvasPopups {
protected:
    void expectCentredOnScreen(const std::string& name)
    {
        SvgCanvas& canvas = frame->canvas();
        const wxWindow* help = canvas.helpPopup();
        ASSERT_TRUE(help && help->IsShown());
        pumpFor(200);
        const double scale = canvas.GetContentScaleFactor();
        const std::string picture = name + "-scale" + std::to_string(int(scale));
        const wxImage whole = grabFromDisplay(frame, picture + "-window");
        ASSERT_TRUE(whole.IsOk());
        const wxPoint offset = canvas.ClientToScreen(wxPoint(0, 0)) - frame->GetScreenPosition();
        const wxSize client = canvas.GetClientSize();
        const wxRect area(int(offset.x * scale), int(offset.y * scale), int(client.x * scale), int(client.y * scale));
        const wxImage shown = whole.GetSubImage(area.Intersect(wxRect(whole.GetSize())));
        EXPECT_TRUE(writeTestPicture(shown, picture));
        // The help box's colour along a row through its middle.
        const wxColour box = gDrawingHelperTooltipsColor.ChangeLightness(85);
        const int row = shown.GetHeight() - int((10 + help->GetSize().y / 2.0) * scale);
        int left = -1, right = -1;
        for (int x = 0; x < shown.GetWidth(); ++x) {
            if (!isNearColour(rgbaAt(shown, x, row), box, 6))
                continue;
            if (left < 0)
                left = x;
            right = x;
        }
        ASSERT_GE(left, 0) << "no help box on row " << row;
        EXPECT_NEAR((left + right) / 2.0, shown.GetWidth() / 2.0, 4 * scale);
        EXPECT_NEAR(right - left + 1, help->GetSize().x * scale, 12 * scale);
    }
};

TEST_F(CanvasHelpBoxOnScreen, CentredAtAnyScale)
{
    SvgCanvas& canvas = frame->canvas();
    frame->Move(0, 0);
    ASSERT_TRUE(frame->setCanvasClientSize(wxSize(700, 420)));
    canvas.setHelpMessage("Press SHIFT to lock square aspect ratio");
    canvas.UpdateHelpWindowMessage();
    expectCentredOnScreen("canvas-help-popup-centred");
}

// The selection tool's press shows its short hint and the release hides it at once; the drag
// that follows shows the rectangle tool's long one.
TEST_F(CanvasHelpBoxOnScreen, CentredWhenShownAgainWithALongerTextRightAfterItWasHidden)
{
    SvgCanvas& canvas = frame->canvas();
    frame->Move(0, 0);
    ASSERT_TRUE(frame->setCanvasClientSize(wxSize(700, 420)));
    pumpFor(100);
    canvas.setHelpMessage("Press SHIFT to add/remove from selection");
    canvas.setHelpMessage(wxString());
    pumpFor(100);
    canvas.setHelpMessage("Press SHIFT to lock square aspect ratio - ALT to draw symmetrically.");
    expectCentredOnScreen("canvas-help-popup-shown-again");
}

TEST_F(CanvasPopups, TheRectangleToolsHelpStaysInsideANarrowCanvas)
{
    SvgCanvas& canvas = frame->canvas();
    canvas.setHelpMessage(
        "Press SHIFT to lock square aspect ratio - ALT to draw symmetrically, keeping initial center.");
    // At 640 pixels the hint fits on one line; at 400 it is wrapped.
    for (const wxSize client : {wxSize(640, 480), wxSize(400, 480)}) {
        SCOPED_TRACE(client.x);
        frame->setCanvasClientSize(client);
        ASSERT_TRUE(pumpUntil([&] { return canvas.GetClientSize() == client; }));
        canvas.UpdateHelpWindowMessage();
        const wxWindow* help = canvas.helpPopup();
        ASSERT_TRUE(help && help->IsShown());
        pumpFor(100);
        const wxPoint place = placeOnCanvas(help, canvas);
        EXPECT_GE(place.x, 0);
        EXPECT_LE(place.x + help->GetSize().x, client.x);
        EXPECT_GE(place.y, 0);
        EXPECT_LE(place.y + help->GetSize().y, client.y);
        EXPECT_EQ(canvas.helpPopup()->message().Find('\n') != wxNOT_FOUND, client.x < 640);
        EXPECT_TRUE(grabFromDisplay(frame, "canvas-help-popup-" + std::to_string(client.x)).IsOk());
    }
}

TEST_F(CanvasPopups, HelpPopupIsLeftAloneWhileNothingChangedAndHidesWhenSwitchedOff)
{
    SvgCanvas& canvas = frame->canvas();
    canvas.setHelpMessage("Press ALT to draw symmetrically");
    canvas.UpdateHelpWindowMessage();
    const wxWindow* help = canvas.helpPopup();
    ASSERT_TRUE(help && help->IsShown());
    pumpFor(100);

    // Moving, sizing or showing the popup from the canvas's paint can expose the canvas
    // again; with nothing changed, repaints must settle instead of feeding each other.
    int paints = 0;
    canvas.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    canvas.Refresh();
    pumpFor(300);
    EXPECT_GE(paints, 1);
    EXPECT_LE(paints, 3);
    const wxSize size = help->GetSize();
    canvas.setHelpMessage("Press ALT to draw symmetrically, keeping the initial centre");
    canvas.UpdateHelpWindowMessage();
    EXPECT_GT(help->GetSize().x, size.x);

    gShowCanvasHelpMessage = false;
    canvas.Refresh();
    canvas.Update();
    pumpFor(50);
    EXPECT_FALSE(help->IsShown());
    gShowCanvasHelpMessage = true;
}

TEST_F(CanvasPopups, BoxesInLightAndDark)
{
    SvgCanvas& canvas = frame->canvas();
    const wxColour helpBox = gDrawingHelperTooltipsColor.ChangeLightness(85);
    const struct {
        const char* name;
        InterfaceColorMode mode;
        Rgba outer, infoBox;
    } looks[] = {
        {"light", InterfaceColorMode::light, {186, 186, 186, 255}, {255, 255, 255, 255}},
        {"dark", InterfaceColorMode::dark, {46, 46, 46, 255}, {10, 10, 10, 255}},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        InterfaceModeFor mode(look.mode);
        setInfoMessage(wxString("Save Successful ") + look.name);
        canvas.setHelpMessage(wxString("Click to add a point ") + look.name);
        canvas.UpdateHelpWindowMessage();
        ASSERT_TRUE(infoShown());
        wxWindow* info = const_cast<InfoMessagePopupWindow*>(canvas.infoPopup());
        wxWindow* help = const_cast<HelpMessagePopupWindow*>(canvas.helpPopup());
        info->Refresh();
        help->Refresh();
        info->Update();
        help->Update();
        pumpFor(100);
        const wxImage infoPicture = readClientPixels(info);
        const wxImage helpPicture = readClientPixels(help);
        ASSERT_TRUE(infoPicture.IsOk() && helpPicture.IsOk());
        EXPECT_TRUE(writeTestPicture(infoPicture, std::string("canvas-info-popup-") + look.name));
        EXPECT_TRUE(writeTestPicture(helpPicture, std::string("canvas-help-popup-") + look.name));

        const int w = infoPicture.GetWidth(), h = infoPicture.GetHeight();
        EXPECT_EQ(rgbaAt(infoPicture, 0, 0), look.outer);
        EXPECT_EQ(rgbaAt(infoPicture, w - 1, h - 1), look.outer);
        // Right of the text, inside the rounded box.
        EXPECT_EQ(rgbaAt(infoPicture, w - 8, h / 2), look.infoBox);
        // The OK icon, left of the text, is drawn in colours of its own.
        bool icon = false;
        for (int y = 5; y < 21; ++y)
            for (int x = 6; x < 22; ++x)
                icon = icon || rgbaAt(infoPicture, x, y) != look.infoBox;
        EXPECT_TRUE(icon);

        const int hw = helpPicture.GetWidth(), hh = helpPicture.GetHeight();
        EXPECT_EQ(rgbaAt(helpPicture, 0, 0), look.outer);
        EXPECT_EQ(rgbaAt(helpPicture, hw - 4, hh / 2), (Rgba{helpBox.Red(), helpBox.Green(), helpBox.Blue(), 255}));
        // White text on the box.
        bool text = false;
        for (int y = 0; y < hh; ++y)
            for (int x = 10; x < hw - 10; ++x)
                text = text || rgbaAt(helpPicture, x, y) == Rgba{255, 255, 255, 255};
        EXPECT_TRUE(text);
        setInfoMessage("");
    }
}

}  // namespace
