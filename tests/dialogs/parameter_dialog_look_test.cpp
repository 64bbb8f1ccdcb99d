// The caption colour of the parameter frame in the light and the dark interface, as set on the
// controls and as the display shows it with the toolkit's variant of the same mode (a picture of
// each is left in the build folder); unit labels and check boxes keep the toolkit's colour.
#include <gtest/gtest.h>

#include "image_pixels.h"
#include "interface_look.h"
#include "modal_run.h"
#include "sample_dialog.h"
#include "window_picture.h"

#include <algorithm>
#include <cstdlib>

namespace {

int distance(const Rgba& a, const Rgba& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The pixel of `window`'s place in `picture` (a grab of `dialog`'s client area) farthest from
// `background`: text is drawn in its full colour in the middle of its strokes, dark on light or
// light on dark.
Rgba inkOf(const wxImage& picture, wxWindow* dialog, wxWindow* window, const Rgba& background)
{
    const wxRect area = placeInClientPicture(dialog, window);
    Rgba ink = background;
    for (int y = std::max(0, area.y); y < std::min(picture.GetHeight(), area.GetBottom() + 1); ++y)
        for (int x = std::max(0, area.x); x < std::min(picture.GetWidth(), area.GetRight() + 1); ++x) {
            const Rgba p = rgbaAt(picture, x, y);
            if (distance(p, background) > distance(ink, background))
                ink = p;
        }
    return ink;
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
        InterfaceLookFor look(c.mode);
        SampleDialog dialog;
        wxStaticText* caption = dialog.label("Width:");
        wxStaticText* unit = dialog.label("px");
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(caption->GetForegroundColour(), c.caption);
        EXPECT_FALSE(unit->UseForegroundColour());
        EXPECT_FALSE(dialog.keep->UseForegroundColour());

        wxImage picture;
        const PaintWatch paints(&dialog);
        showModalDriven(dialog, [&] {
            picture = grabClientOncePainted(&dialog, paints, std::string("parameter-dialog-") + c.name);
            pressKey(WXK_ESCAPE);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        ASSERT_TRUE(picture.IsOk());
        // The dialog's own background, at its top left corner.
        const Rgba background = rgbaAt(picture, 2, 2);
        const Rgba captionInk = inkOf(picture, &dialog, caption, background);
        const Rgba unitInk = inkOf(picture, &dialog, unit, background);
        EXPECT_TRUE(isNearColour(captionInk, c.caption, 12)) << captionInk;
        // The unit label keeps the theme's text, of the same variant as the dialog's background.
        EXPECT_TRUE(isNearColour(unitInk, unit->GetForegroundColour(), 24))
            << unitInk << " for " << unit->GetForegroundColour().GetAsString().utf8_string();
        // Both read clearly against it.
        EXPECT_GT(distance(captionInk, background), 3 * 120) << captionInk << " on " << background;
        EXPECT_GT(distance(unitInk, background), 3 * 120) << unitInk << " on " << background;
    }
}

}  // namespace
