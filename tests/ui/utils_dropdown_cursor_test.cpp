// Drop-down button faces with their chevron, and cursors from SVG text with their hot spot.
// The faces and bundle images are also left as a picture in the build folder.
#include <gtest/gtest.h>

#include "UtilsBitmapBundles.h"
#include "UtilsBitmapConversion.h"
#include "UtilsBitmapSizes.h"
#include "UtilsCursors.h"
#include "UtilsDropDownBitmaps.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "ui_log_capture.h"
#include "window_picture.h"

#include <wx/image.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A red square over the whole 24 × 24 drawing: the icon part of a face is red, all of it.
const wxString kRedSquare = "\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
                            "<rect width=\"24\" height=\"24\" fill=\"#FF0000\"/></svg>";
// An arrow in the top-left corner, black with a white outline, as the cursor drawings are.
const wxString kArrow = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                        "<path d=\"M4 2 L4 24 L10 18 L18 18 Z\" fill=\"#000000\" stroke=\"#FFFFFF\"/></svg>";

// Pixels whose squares lie wholly inside the chevron's 2-pixel strokes from (22, 8) to (26, 12)
// to (30, 8): their centres are on the strokes, away from the ends.
const wxPoint kOnChevron[] = {{23, 9}, {24, 10}, {25, 11}, {26, 11}, {27, 10}, {28, 9}};

// The smallest rectangle holding every pixel that is not fully transparent, from column `from`.
wxRect paintedFrom(const wxImage& image, int from)
{
    wxRect painted;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = from; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y) != 0)
                painted.Union(wxRect(x, y, 1, 1));
    return painted;
}

// Every face and bundle image side by side over the interface's background, for a person to
// look at.
class PictureSheet {
public:
    void add(const wxImage& image, const wxColour& background)
    {
        if (image.IsOk())
            images_.push_back(FlattenImage(image, background));
    }
    bool write(const std::string& name) const
    {
        int width = 0, height = 0;
        for (const wxImage& image : images_) {
            width += image.GetWidth() + kGap;
            height = std::max(height, image.GetHeight());
        }
        wxImage sheet(std::max(width, 1), std::max(height, 1));
        sheet.SetRGB(wxRect(sheet.GetSize()), 128, 128, 128);
        int x = 0;
        for (const wxImage& image : images_) {
            sheet.Paste(image, x, 0);
            x += image.GetWidth() + kGap;
        }
        return writeTestPicture(sheet, name);
    }

private:
    static constexpr int kGap = 4;
    std::vector<wxImage> images_;
};

TEST(DropDownFace, IconChevronAndTransparencyInBothInterfaces)
{
    struct Case {
        const char* name;
        InterfaceColorMode mode;
        Rgba chevron;
        wxColour background;
    };
    const Case cases[] = {
        {"light", InterfaceColorMode::light, {80, 80, 80, 255}, wxColour(246, 241, 247)},
        {"dark", InterfaceColorMode::dark, {225, 225, 225, 255}, wxColour(55, 55, 55)},
    };
    PictureSheet sheet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InterfaceModeFor mode(c.mode);
        const wxBitmap face = CreateBitmapFromSvgResourceDropDown(kRedSquare, 32, 18);
        ASSERT_TRUE(face.IsOk());
        ASSERT_EQ(face.GetSize(), wxSize(32, 18));
        const wxImage image = face.ConvertToImage();
        ASSERT_TRUE(image.HasAlpha());
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                ASSERT_EQ(image.GetRed(x, y) == 255 && image.GetAlpha(x, y) == 255, true)
                    << "icon at " << x << ", " << y;
        for (const wxPoint& p : kOnChevron) {
            const Rgba pixel = rgbaAt(image, p.x, p.y);
            EXPECT_NEAR(pixel.r, c.chevron.r, 2) << "at " << p.x << ", " << p.y << ": " << pixel;
            EXPECT_NEAR(pixel.g, c.chevron.g, 2) << "at " << p.x << ", " << p.y;
            EXPECT_NEAR(pixel.b, c.chevron.b, 2) << "at " << p.x << ", " << p.y;
            EXPECT_GE(pixel.a, 250) << "at " << p.x << ", " << p.y;
        }
        // Between the icon and the chevron, and above and below the chevron, nothing.
        const wxRect chevron = paintedFrom(image, 18);
        EXPECT_GE(chevron.GetLeft(), 20);
        EXPECT_LE(chevron.GetRight(), 31);
        EXPECT_GE(chevron.GetTop(), 6);
        EXPECT_LE(chevron.GetBottom(), 13);
        sheet.add(image, c.background);

        // Larger faces of the bundle, each for a screen of its scale: the chevron as large and
        // as far from the right edge as on the plain face, in that screen's pixels.
        const wxBitmapBundle bundle = CreateBitmapBundleFromSvgResourceDropDown(kRedSquare, 32, 18);
        ASSERT_TRUE(bundle.IsOk());
        for (const BundleImage& image : bundleImages(32, 18)) {
            const wxSize size = image.size;
            const double k = image.factor;
            SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
            const wxBitmap bitmap = bundle.GetBitmap(size);
            ASSERT_EQ(bitmap.GetSize(), size);
            const wxImage larger = bitmap.ConvertToImage();
            const wxRect painted = paintedFrom(larger, size.y);
            EXPECT_EQ(rgbaAt(larger, size.y - 1, size.y - 1).r, 255) << "icon to the last column of its side";
            EXPECT_NEAR(painted.GetWidth(), chevron.GetWidth() * k, 2 * k);
            EXPECT_NEAR(painted.GetHeight(), chevron.GetHeight() * k, 2 * k);
            EXPECT_NEAR(size.x - 1 - painted.GetRight(), (31 - chevron.GetRight()) * k, 2 * k);
            const DropDownChevron expected = dropDownChevron(size.x, size.y, k);
            const Rgba tip = rgbaAt(larger, expected.tip.x, expected.tip.y - 1);
            EXPECT_NEAR(tip.r, c.chevron.r, 2) << "just above the tip: " << tip;
            sheet.add(larger, c.background);
        }
    }
    EXPECT_TRUE(sheet.write("dropdown_faces"));
}

TEST(DropDownFace, NarrowerThanItsIconGivesTheNullBitmap)
{
    LogCapture log;
    EXPECT_FALSE(CreateBitmapFromSvgResourceDropDown(kRedSquare, 10, 18).IsOk());
    EXPECT_FALSE(CreateBitmapFromSvgResourceDropDown(kRedSquare, 0, 18).IsOk());
    EXPECT_TRUE(CreateBitmapFromSvgResourceDropDown(kRedSquare, 18, 18).IsOk());
    EXPECT_TRUE(log.messages().empty());
}

TEST(BundlePictures, EveryImageWrittenForALook)
{
    PictureSheet sheet;
    const wxBitmapBundle bundle = BitmapBundleFromSvg(kArrow, 18, 18);
    ASSERT_TRUE(bundle.IsOk());
    for (const wxSize& size : bundleImageSizes(18, 18))
        sheet.add(bundle.GetBitmap(size).ConvertToImage(), wxColour(246, 241, 247));
    EXPECT_TRUE(sheet.write("bundle_images"));
}

TEST(CursorFromSvg, PictureCarriesTheHotSpot)
{
    const wxImage image = CreateCursorImageFromSvgResource(kArrow, 18, wxPoint(4, 2));
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(18, 18));
    EXPECT_EQ(image.GetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X), "4");
    EXPECT_EQ(image.GetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y), "2");
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(17, 0), 0) << "transparent where the drawing leaves";
    EXPECT_EQ(image.GetAlpha(3, 6), 255) << "the arrow itself";

    LogCapture log;
    EXPECT_TRUE(CreateHiDpiCursorFromSvgResource(kArrow, 18, wxPoint(4, 2)).IsOk());
    EXPECT_TRUE(CreateCursorFromSvgResource(kArrow, 18, wxPoint(4, 2)).IsOk());
    EXPECT_TRUE(log.messages().empty());
}

TEST(CursorFromSvg, InitFromHiDpiImage)
{
    const wxImage picture = CreateCursorImageFromSvgResource(kArrow, 24, wxPoint(5, 3));
    ASSERT_TRUE(picture.IsOk());
    // The same pixels without any options.
    const size_t pixels = size_t(picture.GetWidth()) * size_t(picture.GetHeight());
    wxImage withoutHotSpot(picture.GetWidth(), picture.GetHeight(), false);
    withoutHotSpot.SetAlpha();
    std::memcpy(withoutHotSpot.GetData(), picture.GetData(), pixels * 3);
    std::memcpy(withoutHotSpot.GetAlpha(), picture.GetAlpha(), pixels);
    ASSERT_FALSE(withoutHotSpot.HasOption(wxIMAGE_OPTION_CUR_HOTSPOT_X));
    struct Case {
        const char* name;
        wxImage image;
        bool made;
    };
    const Case cases[] = {
        {"picture with its hot spot", picture, true},
        {"no hot spot given: 0, 0", withoutHotSpot, true},
        {"invalid image", wxImage(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        HiDpiCursor cursor;
        EXPECT_EQ(cursor.InitFromHiDpiImage(c.image), c.made);
        EXPECT_EQ(cursor.IsOk(), c.made);
        if (c.made) {
            EXPECT_TRUE(log.messages().empty());
        } else {
            ASSERT_EQ(log.messages().size(), 1u);
            EXPECT_EQ(log.messages().front(), "Failed to create cursor.");
        }
    }
    HiDpiCursor kept;
    ASSERT_TRUE(kept.InitFromHiDpiImage(picture));
    LogCapture log;
    EXPECT_FALSE(kept.InitFromHiDpiImage(wxImage()));
    EXPECT_TRUE(kept.IsOk()) << "a refused image leaves the cursor as it was";
}

}  // namespace
