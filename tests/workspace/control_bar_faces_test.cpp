// The style bar's face buttons as the display shows them: each face (fill, stroke, line cap,
// line join) whole inside its button, found pixel for pixel in a grab of the screen, in light
// and dark and at the display's scale (the ctest run "control_bar_faces_scale_2" repeats these
// tests with GDK_SCALE=2).
#include <gtest/gtest.h>

#include "ControlBar.h"
#include "ControlBarIcons.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "UtilsColorBitmaps.h"
#include "UtilsDarkIcons.h"
#include "UtilsDropDownBitmaps.h"
#include "interface_mode.h"
#include "style_defaults.h"
#include "workspace_frame.h"

#include <wx/bmpbuttn.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Whether every opaque pixel of `face` appears, within a small tolerance, somewhere inside
// `grab` at one offset: the whole face is on screen, none of it cut by the button's frame.
bool containsWholeFace(const wxImage& grab, const wxImage& face)
{
    if (!grab.IsOk() || !face.IsOk() || face.GetWidth() > grab.GetWidth() || face.GetHeight() > grab.GetHeight())
        return false;
    const auto close = [](int a, int b) { return std::abs(a - b) <= 40; };
    int solid = 0;
    for (int y = 0; y < face.GetHeight(); ++y)
        for (int x = 0; x < face.GetWidth(); ++x)
            solid += !face.HasAlpha() || face.GetAlpha(x, y) == 255;
    if (solid == 0)
        return false;
    for (int dy = 0; dy + face.GetHeight() <= grab.GetHeight(); ++dy) {
        for (int dx = 0; dx + face.GetWidth() <= grab.GetWidth(); ++dx) {
            int matched = 0;
            for (int y = 0; y < face.GetHeight(); ++y)
                for (int x = 0; x < face.GetWidth(); ++x)
                    if ((!face.HasAlpha() || face.GetAlpha(x, y) == 255) &&
                        close(grab.GetRed(dx + x, dy + y), face.GetRed(x, y)) &&
                        close(grab.GetGreen(dx + x, dy + y), face.GetGreen(x, y)) &&
                        close(grab.GetBlue(dx + x, dy + y), face.GetBlue(x, y)))
                        ++matched;
            // A few edge pixels may blend with the button's shading.
            if (matched * 100 >= solid * 97)
                return true;
        }
    }
    return false;
}

// A cap or join glyph as the bar draws its button face, for the appearance in force.
wxBitmapBundle styleFace(const wxString& icon)
{
    wxString svg = icon;
    colorizeSvgIconsDarkMode(svg);
    return CreateBitmapBundleFromSvgResourceDropDown(svg, 32, 18);
}

void checkFaces(int mode, const std::string& name)
{
    StyleDefaults defaults;
    InterfaceModeFor interfaceMode(mode);
    setInterfaceColors(mode);
    gGlobalFillColor = wxColour(200, 40, 40);
    gGlobalStrokeColor = wxColour(20, 60, 200);
    gGlobalStrokeWidth = 1;
    gGlobalLineCap = 1;
    gGlobalLineJoin = 2;
    auto* frame = new WorkspaceTestFrame(wxSize(1000, 200));
    ASSERT_TRUE(frame->isReady());
    ControlBar& bar = frame->controlBar();
    bar.SetBackgroundColour(gAppBackgroundColor);
    bar.UpdateControls();
    bar.Refresh();
    pumpFor(300);
    const std::string scale = frame->GetContentScaleFactor() > 1 ? "-scale2" : "";
    EXPECT_TRUE(grabFromDisplay(&bar, "control-bar-faces-" + name + scale).IsOk());
    // The faces in device pixels: the screen shows the bundle's picture for the display's scale.
    const double deviceScale = frame->GetContentScaleFactor();
    const std::pair<wxBitmapButton*, wxBitmapBundle> faces[] = {
        {bar.fillColorButton(), CreateFillColorBitmapBundleDropDown(bar.fillColor(), 30, 16)},
        {bar.strokeColorButton(), CreateStrokeColorBitmapBundleDropDown(bar.strokeColor(), 30, 16)},
        {bar.lineCapButton(), styleFace(lineCapIconTexts()[1])},
        {bar.lineJoinButton(), styleFace(lineJoinIconTexts()[2])},
    };
    for (const auto& [button, bundle] : faces) {
        const wxSize logical = bundle.GetDefaultSize();
        const wxImage face =
            bundle.GetBitmap(wxSize(int(logical.x * deviceScale), int(logical.y * deviceScale))).ConvertToImage();
        const wxImage grab =
            grabFromDisplay(button, "control-bar-face-" + name + scale + "-" + std::to_string(button->GetId()));
        EXPECT_TRUE(containsWholeFace(grab, face))
            << "button " << button->GetId() << ": face " << face.GetWidth() << "x" << face.GetHeight()
            << " in a button of " << grab.GetWidth() << "x" << grab.GetHeight() << " device pixels";
    }
    frame->close();
    setInterfaceColors(1);
    defaults.restore();
}

TEST(ControlBarFaces, ShowWholeInTheirButtonsInLightAndDark)
{
    checkFaces(1, "light");
    checkFaces(2, "dark");
}

TEST(ControlBarFit, EveryControlIsOnScreenAtTheBarsSmallestWidth)
{
    StyleDefaults defaults;
    auto* frame = new WorkspaceTestFrame(wxSize(1000, 200));
    ASSERT_TRUE(frame->isReady());
    ControlBar& bar = frame->controlBar();
    bar.setPosAndSize(-123.25f, 45.5f, 1000, 20);
    bar.UpdateControls();
    const int smallest = bar.fullWidth();
    std::cout << "style bar's smallest width: " << smallest << " px\n";
    frame->SetClientSize(smallest, frame->GetClientSize().y);
    pumpFor(300);
    ASSERT_EQ(bar.GetClientSize().x, smallest);
    // Laid out at that width, every shown control ends inside the bar (the picture shows what
    // the virtual screen holds of it).
    for (const wxWindow* child : bar.GetChildren()) {
        if (!child->IsShown())
            continue;
        const wxRect rect = child->GetRect();
        EXPECT_GE(rect.x, 0) << child->GetName();
        EXPECT_LE(rect.GetRight(), smallest - 1) << child->GetName();
    }
    EXPECT_TRUE(writeTestPicture(readClientPixels(&bar), "control-bar-smallest-width"));
    frame->close();
    defaults.restore();
}

}  // namespace
