// The caption colour of the parameter frame in the light and the dark interface, as set on the
// controls and as the display shows it (a picture of each is left in the build folder); unit
// labels and check boxes keep the toolkit's colour.
#include <gtest/gtest.h>

#include "image_pixels.h"
#include "interface_mode.h"
#include "modal_run.h"
#include "sample_dialog.h"
#include "window_picture.h"

#include <algorithm>

namespace {

// The darkest pixel (by the sum of its channels) of `window`'s place in `picture`, a grab of
// `dialog`'s client area; text is drawn darkest in its middle.
Rgba darkestPixel(const wxImage& picture, wxWindow* dialog, wxWindow* window)
{
    const wxRect area = placeInClientPicture(dialog, window);
    Rgba darkest{255, 255, 255, 255};
    for (int y = std::max(0, area.y); y < std::min(picture.GetHeight(), area.GetBottom() + 1); ++y)
        for (int x = std::max(0, area.x); x < std::min(picture.GetWidth(), area.GetRight() + 1); ++x) {
            const Rgba p = rgbaAt(picture, x, y);
            if (p.r + p.g + p.b < darkest.r + darkest.g + darkest.b)
                darkest = p;
        }
    return darkest;
}

TEST(ParameterDialogLook, CaptionColourPerInterfaceMode)
{
    struct Case {
        const char* name;
        InterfaceColorMode mode;
        wxColour caption;
    } cases[] = {
        {"light", InterfaceColorMode::light, wxColour(20, 20, 20)},
        {"dark", InterfaceColorMode::dark, wxColour(210, 210, 210)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InterfaceModeFor mode(c.mode);
        SampleDialog dialog;
        wxStaticText* caption = dialog.label("Width:");
        wxStaticText* unit = dialog.label("px");
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(caption->GetForegroundColour(), c.caption);
        EXPECT_FALSE(unit->UseForegroundColour());
        EXPECT_FALSE(dialog.keep->UseForegroundColour());

        wxImage picture;
        showModalDriven(dialog, [&] {
            settle(300);
            picture = grabClientFromDisplay(&dialog, std::string("parameter-dialog-") + c.name);
            pressKey(WXK_ESCAPE);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        ASSERT_TRUE(picture.IsOk());
        const Rgba captionInk = darkestPixel(picture, &dialog, caption);
        const Rgba unitInk = darkestPixel(picture, &dialog, unit);
        EXPECT_TRUE(isNearColour(captionInk, c.caption, 12)) << captionInk;
        // The unit label keeps the theme's dark text in both modes.
        EXPECT_LT(unitInk.r + unitInk.g + unitInk.b, 3 * 110) << unitInk;
        EXPECT_FALSE(isNearColour(unitInk, wxColour(210, 210, 210), 40)) << unitInk;
    }
}

}  // namespace
