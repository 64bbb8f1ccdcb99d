// Menu items with swatches, gradient previews and icons in a real menu, and the colour values
// read from fill and stroke attribute texts.
#include <gtest/gtest.h>

#include "GradientData.h"
#include "Globals.h"
#include "SvgTextUtils.h"
#include "Utils.h"
#include "UtilsBitmapSizes.h"
#include "UtilsColorBitmaps.h"
#include "UtilsMenuItems.h"
#include "image_pixels.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <iterator>
#include <memory>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// The images a 25 × 14 picture has at the five display scales.
const std::vector<wxSize> kSwatchSizes = {{25, 14}, {31, 18}, {38, 21}, {50, 28}, {75, 42}};

enum class Edge {
    none,
    grey
};

// The item's id, label, kind and help text, and the sizes of its pictures; with `colour`, each
// picture is that colour's swatch drawn at its own size, inside a one-pixel grey frame when
// the swatch would not show on a light menu.
void expectItem(const wxMenuItem* item, int id, const wxString& label, const std::vector<wxSize>& sizes,
                const wxColour* colour = nullptr, Edge edge = Edge::none)
{
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetId(), id);
    EXPECT_EQ(item->GetItemLabel(), label);
    EXPECT_TRUE(item->GetHelp().empty());
    EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
    const wxBitmapBundle bundle = item->GetBitmapBundle();
    if (sizes.empty()) {
        EXPECT_FALSE(bundle.IsOk());
        return;
    }
    ASSERT_TRUE(bundle.IsOk());
    EXPECT_EQ(bundle.GetDefaultSize(), sizes.front());
    for (size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(std::to_string(sizes[i].x) + " x " + std::to_string(sizes[i].y));
        const wxBitmap bitmap = bundle.GetBitmap(sizes[i]);
        EXPECT_EQ(bitmap.GetSize(), sizes[i]);
        if (!colour)
            continue;
        const wxImage shown = bitmap.ConvertToImage();
        // Each image drawn for a screen of its scale, its frame as wide as one logical pixel.
        const double factor = bundleImages(sizes.front().x, sizes.front().y).at(i).factor;
        const wxImage swatch = CreateColorBitmap(*colour, sizes[i].x, sizes[i].y, factor).ConvertToImage();
        if (edge == Edge::none) {
            EXPECT_TRUE(samePixels(shown, swatch));
            continue;
        }
        const int frame = std::max(1, int(factor));
        const wxRect inside(frame, frame, sizes[i].x - 2 * frame, sizes[i].y - 2 * frame);
        EXPECT_TRUE(samePixels(shown.GetSubImage(inside), swatch.GetSubImage(inside)));
        for (const wxPoint corner : {wxPoint(0, 0), wxPoint(sizes[i].x - 1, sizes[i].y - 1)})
            EXPECT_EQ(wxColour(shown.GetRed(corner.x, corner.y), shown.GetGreen(corner.x, corner.y),
                               shown.GetBlue(corner.x, corner.y)),
                      wxColour(128, 128, 128));
    }
}

TEST(MenuItems, SwatchGradientIconAndPlainItemsInAMenuBar)
{
    // The menu hangs in a frame's menu bar, so the items become the platform's menu widgets.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "menus");
    wxMenu* menu = new wxMenu;
    auto* bar = new wxMenuBar;
    bar->Append(menu, "&Colour");
    frame->SetMenuBar(bar);

    const wxMenuItem* none = AppendMenuItemWithPaletteColor(menu, 10003, "&None", gColorMarkerNone);
    const wxMenuItem* white = AppendMenuItemWithPaletteColor(menu, 10006, "&White", *wxWHITE);
    const wxMenuItem* gradient = AppendMenuItemWithGradient(menu, 10072, "Recent: #000000 - #FFFFFF", GradientData());
    const wxMenuItem* icon = AppendMenuItemWithIcon(menu, 6200, "Round cap", CreateColorBitmapBundle(*wxRED, 25, 14));
    const wxMenuItem* bitmapIcon = AppendMenuItemWithIcon(menu, 6201, "Square cap", CreateColorBitmap(*wxBLUE, 20, 20));
    const wxMenuItem* plain = AppendMenuItem(menu, 10000, "&Choose Color...");
    const wxMenuItem* black = InsertMenuItemWithPaletteColor(menu, 10005, 1, "&Black", *wxBLACK);

    expectItem(none, 10003, "&None", kSwatchSizes, &gColorMarkerNone);
    expectItem(white, 10006, "&White", kSwatchSizes, wxWHITE, Edge::grey);
    expectItem(gradient, 10072, "Recent: #000000 - #FFFFFF", kSwatchSizes);
    expectItem(icon, 6200, "Round cap", kSwatchSizes);
    ASSERT_NE(bitmapIcon, nullptr);
    EXPECT_EQ(bitmapIcon->GetId(), 6201);
    EXPECT_EQ(bitmapIcon->GetBitmapBundle().GetDefaultSize(), wxSize(20, 20));
    expectItem(plain, 10000, "&Choose Color...", {});
    expectItem(black, 10005, "&Black", kSwatchSizes, wxBLACK);

    // The inserted item sits at its position; the others keep their order around it.
    const int order[] = {10003, 10005, 10006, 10072, 6200, 6201, 10000};
    ASSERT_EQ(menu->GetMenuItemCount(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(menu->FindItemByPosition(i)->GetId(), order[i]) << "position " << i;

    // The gradient's larger images are enlargements of its 25 × 14 preview: black at the left.
    const wxImage large = gradient->GetBitmapBundle().GetBitmap(wxSize(75, 42)).ConvertToImage();
    EXPECT_LT(large.GetRed(1, 20), 40);
    EXPECT_GT(large.GetRed(73, 20), 215);

    // Nowhere to put an item: refused, nothing added.
    EXPECT_EQ(InsertMenuItemWithPaletteColor(menu, 10007, 8, "past the end", *wxRED), nullptr);
    EXPECT_EQ(AppendMenuItem(nullptr, 10000, "no menu"), nullptr);
    EXPECT_EQ(menu->GetMenuItemCount(), std::size(order));
    frame->Destroy();
}

TEST(ColorFromAttributeText, FillAndStrokeReaders)
{
    const wxColour invalid;
    struct Case {
        const char* text;
        wxColour fill;
        wxColour stroke;
    };
    const Case cases[] = {
        {"none", gColorMarkerNone, gColorMarkerNone},
        {"currentColor", gColorMarkerCurrentColor, gColorMarkerCurrentColor},
        // The markers are spelled exactly; other spellings go to the toolkit, which knows them not.
        {"None", invalid, invalid},
        {"currentcolor", invalid, invalid},
        // No fill paints black; no stroke paints nothing.
        {"", wxColour(0, 0, 0, 255), gColorMarkerNone},
        {"#12ab34", wxColour(0x12, 0xab, 0x34, 255), wxColour(0x12, 0xab, 0x34, 255)},
        {"red", wxColour(255, 0, 0, 255), wxColour(255, 0, 0, 255)},
        {"rgb(1,2,3)", wxColour(1, 2, 3, 255), wxColour(1, 2, 3, 255)},
        {"#12ab3", invalid, invalid},
        {"not a colour", invalid, invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const wxColour fill = getColorFromTextAttribute(c.text);
        const wxColour stroke = getStrokeColorFromTextAttribute(c.text);
        EXPECT_EQ(fill.IsOk(), c.fill.IsOk());
        EXPECT_EQ(stroke.IsOk(), c.stroke.IsOk());
        if (c.fill.IsOk()) {
            EXPECT_TRUE(isSameColor(fill, c.fill)) << fill.GetAsString(wxC2S_CSS_SYNTAX);
        }
        if (c.stroke.IsOk()) {
            EXPECT_TRUE(isSameColor(stroke, c.stroke)) << stroke.GetAsString(wxC2S_CSS_SYNTAX);
        }
    }
}

}  // namespace
