// Display bitmaps, icons and bundles from SVG text and from the renderer's bitmaps.
#include <gtest/gtest.h>

#include "UtilsBitmapBundles.h"
#include "UtilsBitmaps.h"
#include "UtilsBitmapSizes.h"
#include "UtilsCursors.h"
#include "UtilsDropDownBitmaps.h"
#include "document.h"
#include "image_pixels.h"
#include "ui_log_capture.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Red over the whole 24 × 24 drawing: every image of it is red wherever it is sampled.
const wxString kRedSquare = "\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
                            "<rect width=\"24\" height=\"24\" fill=\"#FF0000\"/></svg>";
// Well-formed markup without an svg root, so the refusal comes from the missing drawing and not
// from broken syntax.
const wxString kNotSvg = "<html><body>no drawing</body></html>";
// Zero wide as the object model measures it: no width and nothing drawn to take one from.
const wxString kZeroWidth = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"24\"/>";

const Rgba kRed{255, 0, 0, 255};

// The renderer's bitmap of the red square, premultiplied.
wxlunasvg::Bitmap renderedRedSquare(int side)
{
    // A text that does not parse gives a null document and so a null bitmap, which the caller then
    // sees as an invalid picture instead of a crash here. The last argument 0 is a transparent
    // background.
    const auto document = wxlunasvg::Document::loadFromData(std::string(kRedSquare.utf8_str()));
    return document ? document->renderToBitmap(side, side, 0) : wxlunasvg::Bitmap();
}

// Each row wraps one maker in a function that ends in a wxImage, so makers with different
// signatures and results share one loop. The 20 × 14 row would show width and height being
// swapped, which the square rows cannot.
TEST(BitmapsFromSvg, EachMakerGivesItsPictureAtItsSize)
{
    struct Row {
        const char* name;
        std::function<wxImage()> make;
        wxSize size;
        Rgba centre;
    };
    const Row rows[] = {
        {"CreateBitmapFromSvgResource",
         [] { return CreateBitmapFromSvgResource(kRedSquare, 20, 14).ConvertToImage(); },
         {20, 14},
         kRed},
        {"ConvertLunaSVGARGBBitmapToWxBitmap",
         [] { return ConvertLunaSVGARGBBitmapToWxBitmap(renderedRedSquare(16)).ConvertToImage(); },
         {16, 16},
         kRed},
        {"ConvertLunaSVGARGBBitmapToWxBitmap_slow",
         [] { return ConvertLunaSVGARGBBitmapToWxBitmap_slow(renderedRedSquare(16)).ConvertToImage(); },
         {16, 16},
         kRed},
        {"ConvertLunaSVGBitmapToWxBitmap",
         [] {
             wxlunasvg::Bitmap bitmap = renderedRedSquare(12);
             // Changes the bitmap in place from premultiplied ARGB to plain RGBA. The ARGB rows
             // above pass the renderer's bitmap on unconverted.
             bitmap.convertToRGBA();
             return ConvertLunaSVGBitmapToWxBitmap(bitmap).ConvertToImage();
         },
         {12, 12},
         kRed},
        {"FlattenBitmap over blue",
         [] {
             // Opacity 0.5 becomes alpha 128 of 255. Over opaque blue this leaves red 255 × 128 /
             // 255 = 128 and blue 255 × 127 / 255 = 127, with alpha 255.
             const wxString halfRed = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
                                      "<rect width=\"24\" height=\"24\" fill=\"#FF0000\" opacity=\"0.5\"/></svg>";
             return FlattenBitmap(CreateBitmapFromSvgResource(halfRed, 10, 10), *wxBLUE).ConvertToImage();
         },
         {10, 10},
         {128, 0, 127, 255}},
        {"CreateIconFromSvgResource",
         [] {
             wxBitmap bitmap;
             bitmap.CopyFromIcon(CreateIconFromSvgResource(kRedSquare, 32));
             return bitmap.ConvertToImage();
         },
         {32, 32},
         kRed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const wxImage image = row.make();
        // Ends the whole test at the first invalid image, since the pixel read below needs a valid
        // one.
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), row.size);
        const Rgba centre = rgbaAt(image, row.size.x / 2, row.size.y / 2);
        // Colours may be off by one from rounding in premultiplying and blending; alpha must match
        // exactly.
        EXPECT_NEAR(centre.r, row.centre.r, 1);
        EXPECT_NEAR(centre.g, row.centre.g, 1);
        EXPECT_NEAR(centre.b, row.centre.b, 1);
        EXPECT_EQ(centre.a, row.centre.a);
    }
}

// Each input has a single cause of failure: bad text comes with the good size 18, and bad sizes
// come with the good drawing. The drop-down makers keep a width of 32, so there only the height is
// bad.
TEST(BitmapsFromSvg, FailuresGiveInvalidPicturesAndLogNothing)
{
    struct Input {
        const char* name;
        wxString svg;
        int size;
    };
    const Input inputs[] = {
        {"not SVG", kNotSvg, 18},  {"empty text", "", 18},           {"root of zero width", kZeroWidth, 18},
        {"size 0", kRedSquare, 0}, {"size below 0", kRedSquare, -5},
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        // A new capture for each input ties a message to the input that caused it; its destructor
        // restores the previous target before the next round.
        LogCapture log;
        EXPECT_FALSE(CreateBitmapFromSvgResource(input.svg, input.size, input.size).IsOk());
        EXPECT_FALSE(BitmapBundleFromSvg(input.svg, input.size, input.size).IsOk());
        EXPECT_FALSE(CreateIconFromSvgResource(input.svg, input.size).IsOk());
        EXPECT_FALSE(CreateBitmapFromSvgResourceDropDown(input.svg, 32, input.size).IsOk());
        EXPECT_FALSE(CreateBitmapBundleFromSvgResourceDropDown(input.svg, 32, input.size).IsOk());
        EXPECT_FALSE(CreateHiDpiCursorFromSvgResource(input.svg, input.size, wxPoint(1, 1)).IsOk());
        EXPECT_FALSE(CreateCursorFromSvgResource(input.svg, input.size, wxPoint(1, 1)).IsOk());
        EXPECT_FALSE(CreateCursorImageFromSvgResource(input.svg, input.size, wxPoint(1, 1)).IsOk());
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(log.messages().empty()) << log.messages().front();
    }
    LogCapture log;
    EXPECT_FALSE(ConvertLunaSVGARGBBitmapToWxBitmap(wxlunasvg::Bitmap()).IsOk());
    EXPECT_FALSE(ConvertLunaSVGARGBBitmapToWxBitmap_slow(wxlunasvg::Bitmap()).IsOk());
    EXPECT_FALSE(ConvertLunaSVGBitmapToWxBitmap(wxlunasvg::Bitmap()).IsOk());
    EXPECT_FALSE(ConvertLunaSVGBitmapToWxBitmapDropDown(wxlunasvg::Bitmap(), 32).IsOk());
    EXPECT_FALSE(FlattenBitmap(wxBitmap(), *wxRED).IsOk());
    EXPECT_FALSE(BitmapBundleFromBitmap(wxBitmap(), 16, 16).IsOk());
    EXPECT_FALSE(LoadBitmapBundleFromPNGResource("no-such-picture", 16).IsOk());
    EXPECT_TRUE(log.messages().empty());
}

// The bundle holds an image of exactly each expected size, the one picked at each scale.
void expectBundleImages(const wxBitmapBundle& bundle, int side, const std::vector<wxSize>& sizes)
{
    // An ASSERT here leaves only this helper; the calling test goes on after it.
    ASSERT_TRUE(bundle.IsOk());
    EXPECT_EQ(bundle.GetDefaultSize(), wxSize(side, side));
    const auto& factors = bundleScaleFactors();
    // The loop indexes both lists with the same i, so expected sizes must be in the order of the
    // scale factors and equal in number.
    ASSERT_EQ(sizes.size(), factors.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE("scale " + std::to_string(factors[i]));
        EXPECT_EQ(bundle.GetPreferredBitmapSizeAtScale(factors[i]), sizes[i]);
        const wxBitmap bitmap = bundle.GetBitmap(sizes[i]);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), sizes[i]);
    }
}

TEST(BitmapBundleFromSvg, ImagesForTheFiveScales)
{
    struct Case {
        int side;
        std::vector<wxSize> sizes;
    };
    // Sizes are side × scale with halves rounded up: 18 × 1.25 = 22.5 gives 23, while 16 × 1.25 is
    // exactly 20. Side 18 is the case that shows the rounding.
    const Case cases[] = {
        {16, {{16, 16}, {20, 20}, {24, 24}, {32, 32}, {48, 48}}},
        {18, {{18, 18}, {23, 23}, {27, 27}, {36, 36}, {54, 54}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const wxBitmapBundle bundle = BitmapBundleFromSvg(kRedSquare, c.side, c.side);
        expectBundleImages(bundle, c.side, c.sizes);
        for (const wxSize& size : c.sizes) {
            const wxImage image = bundle.GetBitmap(size).ConvertToImage();
            // Compared without tolerance: the square is opaque and covers its whole view box, so
            // even the corner pixel has no partial coverage.
            EXPECT_EQ(rgbaAt(image, size.x / 2, size.y / 2), kRed);
            EXPECT_EQ(rgbaAt(image, 0, 0), kRed) << "resampling keeps the edges";
        }
    }
}

// A 6 × 6 picture of sharp, irregular pixels, so that any extra resampling step shows.
wxImage irregularPicture()
{
    wxImage image(6, 6);
    // Adds an alpha channel whose contents are not set yet; the loop gives every pixel 255.
    image.SetAlpha();
    unsigned seed = 7;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // A fixed seed and unsigned arithmetic, which wraps instead of overflowing, give the
            // same picture on each run. The channels skip the lowest eight bits, which repeat
            // after short cycles in this kind of generator.
            seed = seed * 1103515245u + 12345u;
            image.SetRGB(x, y, (seed >> 8) & 0xFF, (seed >> 16) & 0xFF, (seed >> 24) & 0xFF);
            image.SetAlpha(x, y, 255);
        }
    return image;
}

TEST(BitmapBundleFromBitmap, ResamplesTheMasterAsItIs)
{
    const wxImage master = irregularPicture();
    const wxBitmapBundle bundle = BitmapBundleFromBitmap(wxBitmap(master), 16, 16);
    expectBundleImages(bundle, 16, {{16, 16}, {20, 20}, {24, 24}, {32, 32}, {48, 48}});
    // Two ways to reach 16 × 16: straight from the 6 × 6 master, or through a 48 × 48 copy. The
    // bundle has to match the first.
    const wxImage direct = master.Scale(16, 16, wxIMAGE_QUALITY_HIGH);
    const wxImage enlargedFirst = master.Scale(48, 48, wxIMAGE_QUALITY_HIGH).Scale(16, 16, wxIMAGE_QUALITY_HIGH);
    // If both ways gave equal pixels, the last check would pass whichever one the bundle used.
    ASSERT_FALSE(samePixels(direct, enlargedFirst)) << "the picture cannot tell the two ways apart";
    EXPECT_TRUE(samePixels(bundle.GetBitmap(wxSize(16, 16)).ConvertToImage(), direct));
}

TEST(LoadBitmapBundleFromPNGFile, PictureOnDiskOrEmpty)
{
    // CreateTempFileName creates a file and returns its path, or an empty string on failure. The
    // path serves as a unique stem for the picture and for the missing name below, and the file
    // itself is removed at the end too.
    const wxString folder = wxFileName::CreateTempFileName("trellisform-png");
    ASSERT_FALSE(folder.empty());
    const wxString path = folder + ".png";
    // AddHandler returns nothing, so the comma expression supplies the true that the assertion
    // needs. Looking for the handler first avoids registering it twice; wxImage owns it
    // afterwards.
    ASSERT_TRUE(wxImage::FindHandler(wxBITMAP_TYPE_PNG) || (wxImage::AddHandler(new wxPNGHandler), true));
    ASSERT_TRUE(irregularPicture().SaveFile(path, wxBITMAP_TYPE_PNG));
    expectBundleImages(LoadBitmapBundleFromPNGFile(path, 16), 16, {{16, 16}, {20, 20}, {24, 24}, {32, 32}, {48, 48}});
    // Capturing starts after the successful load, so only the two failures have to stay quiet: a
    // good file at size 0, and a missing file at a good size.
    LogCapture log;
    EXPECT_FALSE(LoadBitmapBundleFromPNGFile(path, 0).IsOk());
    EXPECT_FALSE(LoadBitmapBundleFromPNGFile(folder + "-missing.png", 16).IsOk());
    EXPECT_TRUE(log.messages().empty());
    wxRemoveFile(path);
    wxRemoveFile(folder);
}

}  // namespace
