// GradientData::MakePreviewBitmap: a gradient drawn into a small bitmap for swatches, menu items
// and colour buttons.
#include <gtest/gtest.h>

#include "GradientData.h"
#include "GradientPreviewBitmap.h"
#include "window_picture.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// These tests compare what GradientData draws with hand-computed colours. The two builders turn a
// few numbers into a gradient, MakePreviewBitmap renders it, and the bitmap is converted to an
// image so that single pixels can be read and checked against probes. One further test looks at
// the stop list before any drawing, and another at sizes that must give no bitmap. The cases share
// only the constants below and can run in any order.
const wxColour kBlack(0, 0, 0), kWhite(255, 255, 255), kRed(255, 0, 0), kBlue(0, 0, 255);

// Fields that a linear gradient has no argument for keep the defaults of GradientData. The stops
// are passed on in the order given, unsorted, which the stop list test relies on.
GradientData linear(double angle, std::vector<GradientStop> stops)
{
    GradientData gradient;
    gradient.type = GradientData::Linear;
    gradient.angle = angle;
    gradient.stops = std::move(stops);
    return gradient;
}

// Centre and radius are percentages of the bitmap, so 50, 50 is the middle and a radius of 25 in a
// 33 pixel square reaches 8.25 pixels.
GradientData radial(double cx, double cy, double r, std::vector<GradientStop> stops)
{
    GradientData gradient;
    gradient.type = GradientData::Radial;
    gradient.cx = cx;
    gradient.cy = cy;
    gradient.r = r;
    gradient.stops = std::move(stops);
    return gradient;
}

// Each stop is offset, opacity, colour. This must stay below the colour constants: globals of one
// file are initialised from top to bottom, and the stops copy those colours.
const std::vector<GradientStop> kBlackToWhite = {{0.0, 1.0, kBlack}, {1.0, 1.0, kWhite}};

// One pixel to read, counted from the top-left corner; it must lie inside the bitmap of its case.
// The tolerance holds for red, green and blue separately, and 0 asks for the exact colour.
struct Probe {
    int x, y;
    wxColour expected;
    int tolerance = 3;
};

TEST(GradientPreviewBitmap, PaintsTheGradientAcrossTheBitmap)
{
    // The middle pixel of 33 has its centre at 16.5 / 33 = 0.5 of the way, which gives 127.5 and
    // so 128. The end pixels miss the pure colour for the same reason: 0.5 / 33 of 255 is about 4,
    // hence their tolerance of 8. In the 64 wide case, pixel 16 lies at 16.5 / 64, which gives 66.
    const wxColour grey(128, 128, 128);
    const struct {
        // Also part of the picture's name, so it has to be unique and fit for a file name.
        const char* name;
        GradientData gradient;
        int w, h;
        std::vector<Probe> probes;
    } cases[] = {
        {"linear-0",
         linear(0, kBlackToWhite),
         33,
         33,
         {{0, 0, kBlack, 8},
          {0, 16, kBlack, 8},
          {0, 32, kBlack, 8},
          {16, 16, grey, 3},
          {32, 0, kWhite, 8},
          {32, 16, kWhite, 8},
          {32, 32, kWhite, 8}}},
        {"linear-180",
         linear(180, kBlackToWhite),
         33,
         33,
         {{0, 0, kWhite, 8}, {0, 32, kWhite, 8}, {32, 0, kBlack, 8}, {32, 32, kBlack, 8}}},
        {"linear-90",
         linear(90, kBlackToWhite),
         33,
         33,
         {{0, 0, kBlack, 8}, {32, 0, kBlack, 8}, {0, 32, kWhite, 8}, {32, 32, kWhite, 8}}},
        // Beyond the ends the gradient keeps the outer stops' colours, as SVG pads it: with
        // transparent ends the top-left corner showed the white fill beside the black start.
        {"linear-45",
         linear(45, kBlackToWhite),
         33,
         33,
         {{0, 0, kBlack, 0},
          {2, 1, kBlack, 0},
          {32, 32, kWhite, 0},
          {30, 31, kWhite, 0},
          {32, 0, grey, 3},
          {0, 32, grey, 3}}},
        {"linear-45-red-blue",
         linear(45, {{0.0, 1.0, kRed}, {1.0, 1.0, kBlue}}),
         33,
         33,
         {{0, 0, kRed, 0}, {32, 32, kBlue, 0}}},
        {"radial-50",
         radial(50, 50, 50, kBlackToWhite),
         33,
         33,
         {{16, 16, kBlack, 3}, {0, 0, kWhite, 10}, {32, 0, kWhite, 10}, {0, 32, kWhite, 10}, {32, 32, kWhite, 10}}},
        {"radial-25",
         radial(50, 50, 25, kBlackToWhite),
         33,
         33,
         {{16, 16, kBlack, 3}, {0, 0, kWhite, 0}, {1, 16, kWhite, 0}, {16, 31, kWhite, 0}, {28, 28, kWhite, 0}}},
        // Percentages of the width for x and of the height for y: at 45 degrees in a wide
        // bitmap the top-right corner is already past the end.
        {"linear-0-wide",
         linear(0, kBlackToWhite),
         64,
         16,
         {{0, 0, kBlack, 4},
          {0, 15, kBlack, 4},
          {63, 0, kWhite, 4},
          {63, 15, kWhite, 4},
          {16, 8, wxColour(66, 66, 66), 3}}},
        {"linear-45-wide",
         linear(45, kBlackToWhite),
         64,
         16,
         {{0, 0, kBlack, 0}, {0, 15, kBlack, 0}, {63, 0, kWhite, 0}, {63, 15, kWhite, 0}}},
        {"opacity-not-applied",
         linear(0, {{0.0, 0.3, kRed}, {1.0, 0.3, kBlue}}),
         33,
         33,
         {{0, 16, kRed, 8}, {32, 16, kBlue, 8}}},
        {"no-stops", linear(0, {}), 20, 10, {{0, 0, kWhite, 0}, {10, 5, kWhite, 0}, {19, 9, kWhite, 0}}},
        {"radial-no-stops",
         radial(50, 50, 25, {}),
         20,
         10,
         {{0, 0, kWhite, 0}, {10, 5, kWhite, 0}, {19, 9, kWhite, 0}}},
        {"menu-item", linear(0, kBlackToWhite), 25, 14, {{0, 7, kBlack, 10}, {24, 7, kWhite, 10}}},
        // Numbers that are not finite take the defaults; a radius of 0 leaves the outer colour.
        {"radial-not-numbers",
         radial(NAN, NAN, NAN, kBlackToWhite),
         33,
         33,
         {{16, 16, kBlack, 3}, {0, 0, kWhite, 10}, {32, 32, kWhite, 10}}},
        {"radial-zero", radial(50, 50, 0, kBlackToWhite), 33, 33, {{16, 16, kWhite, 0}, {0, 0, kWhite, 0}}},
        {"single-pixel", radial(50, 50, 50, kBlackToWhite), 1, 1, {{0, 0, kBlack, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxBitmap bitmap = c.gradient.MakePreviewBitmap(c.w, c.h);
        // An invalid bitmap has no pixels to convert, so the test ends here instead of going on to
        // the probes.
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetWidth(), c.w);
        EXPECT_EQ(bitmap.GetHeight(), c.h);
        const wxImage image = bitmap.ConvertToImage();
        // Written before the probes are checked, so a case with wrong colours still leaves its
        // picture to look at.
        EXPECT_TRUE(writeTestPicture(image, std::string("gradient-preview-") + c.name));
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(::testing::Message() << "at " << p.x << ", " << p.y);
            const int r = image.GetRed(p.x, p.y), g = image.GetGreen(p.x, p.y), b = image.GetBlue(p.x, p.y);
            EXPECT_LE(std::abs(r - p.expected.Red()), p.tolerance) << "red " << r;
            EXPECT_LE(std::abs(g - p.expected.Green()), p.tolerance) << "green " << g;
            EXPECT_LE(std::abs(b - p.expected.Blue()), p.tolerance) << "blue " << b;
            // The alpha of an image may be read only if it has an alpha channel, and whether the
            // conversion makes one can differ by platform. Where it exists, the pixel must be
            // opaque, even for the stops with opacity 0.3.
            if (image.HasAlpha()) {
                EXPECT_EQ(image.GetAlpha(p.x, p.y), wxALPHA_OPAQUE);
            }
        }
    }
}

TEST(GradientPreviewBitmap, RefusedSizesGiveTheInvalidBitmap)
{
    const GradientData gradient;
    const struct {
        // Besides zero and negative sides, two are far too long: 100000 x 10 is just a million
        // pixels and is still refused, and 10 x 2^30 would overflow a pixel count held in 32 bits.
        int w, h;
    } sizes[] = {{0, 10}, {10, 0}, {-1, 10}, {10, -1}, {0, 0}, {-1, -1}, {100000, 10}, {10, 1 << 30}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(::testing::Message() << s.w << " x " << s.h);
        EXPECT_FALSE(gradient.MakePreviewBitmap(s.w, s.h).IsOk());
    }
}

TEST(GradientPreviewBitmap, StopBarListIsPaddedLikeThePreview)
{
    // Given in falling order on purpose, so the checks below also show that the list gets sorted.
    const GradientData gradient = linear(0, {{0.75, 1.0, kBlue}, {0.25, 1.0, kRed}});
    const wxGraphicsGradientStops stops = previewGradientStops(gradient);
    // No stop sits at 0 or 1, so the outer stops' colours must be carried outwards: red from 0 to
    // 0.25 and blue from 0.75 to 1.
    EXPECT_EQ(stops.GetStartColour(), kRed);
    EXPECT_EQ(stops.GetEndColour(), kBlue);
    ASSERT_EQ(stops.GetCount(), 4u);  // the two ends and the two stops in offset order
    EXPECT_FLOAT_EQ(stops.Item(1).GetPosition(), 0.25f);
    EXPECT_EQ(stops.Item(1).GetColour(), kRed);
    EXPECT_FLOAT_EQ(stops.Item(2).GetPosition(), 0.75f);
    EXPECT_EQ(stops.Item(2).GetColour(), kBlue);
}

}  // namespace
