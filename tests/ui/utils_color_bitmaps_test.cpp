// Colour swatches and the fill and stroke button faces, probed pixel by pixel in the light and
// the dark interface and at display scales 1 and 2. Every face and swatch is also left as a
// picture in the build folder.
#include <gtest/gtest.h>

#include "Globals.h"
#include "Resources.h"
#include "UtilsBitmaps.h"
#include "UtilsBitmapSizes.h"
#include "UtilsColorBitmaps.h"
#include "UtilsDarkIcons.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "window_picture.h"

#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <string>

namespace {

const wxColour kGreen(10, 200, 30);

// Sets gDisplayScale for one test and puts the old one back.
class DisplayScaleFor {
public:
    explicit DisplayScaleFor(double scale) : previous_(gDisplayScale) { gDisplayScale = scale; }
    ~DisplayScaleFor() { gDisplayScale = previous_; }
    DisplayScaleFor(const DisplayScaleFor&) = delete;
    DisplayScaleFor& operator=(const DisplayScaleFor&) = delete;

private:
    double previous_;
};

wxImage imageOf(const wxBitmap& bitmap)
{
    EXPECT_TRUE(bitmap.IsOk());
    if (!bitmap.IsOk())
        return wxImage();
    wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    return image;
}

void expectNear(const Rgba& actual, const Rgba& expected, int tolerance, int x, int y)
{
    EXPECT_TRUE(std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance)
        << "at " << x << ", " << y << ": " << actual << " instead of " << expected;
}

// Every pixel of the rectangle fully transparent.
void expectTransparent(const wxImage& image, const wxRect& rect)
{
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x)
            ASSERT_EQ(image.GetAlpha(x, y), 0) << "at " << x << ", " << y;
}

// Every pixel of the rectangle `colour` (within `tolerance` per channel).
void expectFilled(const wxImage& image, const wxRect& rect, const Rgba& colour, int tolerance = 0)
{
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) {
            const Rgba pixel = rgbaAt(image, x, y);
            if (std::abs(pixel.r - colour.r) > tolerance || std::abs(pixel.g - colour.g) > tolerance ||
                std::abs(pixel.b - colour.b) > tolerance || std::abs(pixel.a - colour.a) > tolerance) {
                ADD_FAILURE() << "at " << x << ", " << y << ": " << pixel << " instead of " << colour;
                return;
            }
        }
}

// The picture at (left, top) in `image` shows `expected` pixel for pixel, compared as
// premultiplied values so that barely covered pixels do not count their colour.
void expectPictureAt(const wxImage& image, const wxImage& expected, int left, int top)
{
    ASSERT_TRUE(expected.IsOk());
    for (int y = 0; y < expected.GetHeight(); ++y)
        for (int x = 0; x < expected.GetWidth(); ++x) {
            const Rgba want = rgbaAt(expected, x, y);
            const Rgba got = rgbaAt(image, left + x, top + y);
            const auto pre = [](const Rgba& p, int c) { return c * p.a / 255; };
            if (std::abs(got.a - want.a) > 2 || std::abs(pre(got, got.r) - pre(want, want.r)) > 3 ||
                std::abs(pre(got, got.g) - pre(want, want.g)) > 3 ||
                std::abs(pre(got, got.b) - pre(want, want.b)) > 3) {
                ADD_FAILURE() << "at " << left + x << ", " << top + y << ": " << got << " instead of " << want;
                return;
            }
        }
}

wxImage currentColorIconNow(int side)
{
    wxString svg = resSvgIconCurrentColor;
    colorizeSvgIconsDarkMode(svg);
    return CreateBitmapFromSvgResource(svg, side, side).ConvertToImage();
}

struct Mode {
    const char* name;
    InterfaceColorMode mode;
    Rgba chevron;
    Rgba strokeGradientMiddle;
};
const Mode kModes[] = {
    {"light", InterfaceColorMode::light, {80, 80, 80, 255}, {210, 210, 210, 255}},
    {"dark", InterfaceColorMode::dark, {225, 225, 225, 255}, {40, 40, 40, 255}},
};

// Pixels wholly inside the chevron's strokes from (20, 7) to (24, 11) to (28, 7) of a 30 × 16
// face at scale 1.
const wxPoint kOnChevron[] = {{21, 8}, {22, 9}, {23, 10}, {24, 10}, {25, 9}, {26, 8}};

void expectChevron(const wxImage& image, const Mode& mode)
{
    for (const wxPoint& p : kOnChevron)
        expectNear(rgbaAt(image, p.x, p.y), mode.chevron, 5, p.x, p.y);
}

TEST(ColorBitmap, SwatchesOfColoursAndMarkers)
{
    const DisplayScaleFor scale(1.0);
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        const InterfaceModeFor interfaceMode(mode.mode);

        // "none": a red diagonal from (8, 13) to (20, 1), nothing in the corners.
        const wxImage none = imageOf(CreateColorBitmap(gColorMarkerNone, 25, 14));
        ASSERT_EQ(none.GetSize(), wxSize(25, 14));
        for (int x = 10; x <= 18; ++x)
            expectNear(rgbaAt(none, x, 20 - x), {255, 0, 0, 255}, 0, x, 20 - x);
        for (const wxPoint& corner : {wxPoint(0, 0), wxPoint(24, 0), wxPoint(0, 13), wxPoint(24, 13)})
            EXPECT_EQ(none.GetAlpha(corner.x, corner.y), 0);
        writeTestPicture(none, std::string("swatch_none_") + mode.name);

        // "currentColor": its icon in this appearance, 14 × 14 at (6, 0), nothing beside it.
        const wxImage current = imageOf(CreateColorBitmap(gColorMarkerCurrentColor, 25, 14));
        ASSERT_EQ(current.GetSize(), wxSize(25, 14));
        expectPictureAt(current, currentColorIconNow(14), 6, 0);
        expectTransparent(current, wxRect(0, 0, 6, 14));
        expectTransparent(current, wxRect(20, 0, 5, 14));
        writeTestPicture(current, std::string("swatch_currentcolor_") + mode.name);
    }

    // Half-transparent stays half-transparent with its own channels: no background blended in.
    expectFilled(imageOf(CreateColorBitmap(wxColour(200, 100, 50, 128), 25, 14)), wxRect(0, 0, 25, 14),
                 {200, 100, 50, 128}, 2);
    // The gradient marker has alpha 0 and is no marker here.
    expectTransparent(imageOf(CreateColorBitmap(gColorMarkerGradient, 25, 14)), wxRect(0, 0, 25, 14));
    const wxImage green = imageOf(CreateColorBitmap(kGreen, 25, 14));
    expectFilled(green, wxRect(0, 0, 25, 14), {10, 200, 30, 255});
    writeTestPicture(green, "swatch_colour");
}

TEST(ColorBitmap, CurrentColorFollowsEachChangeOfAppearance)
{
    const DisplayScaleFor scale(1.0);
    wxImage pictures[3];
    const InterfaceColorMode modes[3] = {InterfaceColorMode::light, InterfaceColorMode::dark,
                                         InterfaceColorMode::light};
    for (int i = 0; i < 3; ++i) {
        const InterfaceModeFor mode(modes[i]);
        pictures[i] = imageOf(CreateColorBitmap(gColorMarkerCurrentColor, 25, 14));
    }
    // The icon's stroke is black in the light interface and light grey in the dark one; the
    // light picture after a dark one is light again (the icon text is not recoloured for good).
    const auto brightest = [](const wxImage& image) {
        int best = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetAlpha(x, y) == 255)
                    best = std::max(best, int(image.GetRed(x, y)));
        return best;
    };
    EXPECT_LT(brightest(pictures[0]), 40);
    EXPECT_GT(brightest(pictures[1]), 200);
    EXPECT_LT(brightest(pictures[2]), 40);
}

TEST(ColorBitmap, BundleSizesAndLengthsFollowTheDisplayScale)
{
    const DisplayScaleFor scale(1.0);
    const wxBitmapBundle bundle = CreateColorBitmapBundle(gColorMarkerNone, 25, 14);
    ASSERT_TRUE(bundle.IsOk());
    EXPECT_EQ(bundle.GetDefaultSize(), wxSize(25, 14));
    const wxSize sizes[] = {{25, 14}, {31, 18}, {38, 21}, {50, 28}, {75, 42}};
    const double factors[] = {1.0, 1.25, 1.5, 2.0, 3.0};
    // Each image is a swatch drawn at its own size for a screen of its scale, not a resampled
    // one.
    for (size_t i = 0; i < std::size(sizes); ++i) {
        const wxSize& size = sizes[i];
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        EXPECT_TRUE(samePixels(imageOf(bundle.GetBitmap(size)),
                               imageOf(CreateColorBitmap(gColorMarkerNone, size.x, size.y, factors[i]))));
    }
    // The 50 × 28 image, for a screen of scale 2, shows the 25 × 14 one twice as large: the line
    // starts 16 pixels in and is 4 pixels wide, from (16, 26) to (40, 2).
    const wxImage large = imageOf(bundle.GetBitmap(wxSize(50, 28)));
    for (int x = 18; x <= 38; ++x)
        for (int y : {40 - x, 41 - x, 42 - x})
            expectNear(rgbaAt(large, x, y), {255, 0, 0, 255}, 0, x, y);
    EXPECT_EQ(large.GetAlpha(10, 21), 0) << "left of the line";
    EXPECT_EQ(large.GetAlpha(24, 10), 0) << "above the line";
    writeTestPicture(large, "swatch_none_bundle_scale2");

    // At display scale 2 the same 25 × 14 swatch starts 14 pixels in with a line 4 wide, from
    // (14, 13) to (26, 1).
    const DisplayScaleFor doubled(2.0);
    const wxImage scaled = imageOf(CreateColorBitmap(gColorMarkerNone, 25, 14));
    for (int x = 16; x <= 22; ++x) {
        expectNear(rgbaAt(scaled, x, 26 - x), {255, 0, 0, 255}, 0, x, 26 - x);
        expectNear(rgbaAt(scaled, x, 25 - x), {255, 0, 0, 255}, 0, x, 25 - x);
    }
    EXPECT_EQ(scaled.GetAlpha(8, 5), 0);
    writeTestPicture(scaled, "swatch_none_scale2");
}

TEST(ColorFaces, FillFaceSwatchGapAndChevron)
{
    const DisplayScaleFor scale(1.0);
    gGlobalFillGradient = GradientData();
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        const InterfaceModeFor interfaceMode(mode.mode);
        const wxImage colour = imageOf(CreateFillColorBitmapDropDown(kGreen, 30, 16));
        ASSERT_EQ(colour.GetSize(), wxSize(30, 16));
        expectFilled(colour, wxRect(0, 0, 16, 16), {10, 200, 30, 255});
        expectTransparent(colour, wxRect(16, 0, 3, 16));
        expectTransparent(colour, wxRect(19, 0, 11, 5));
        expectChevron(colour, mode);
        writeTestPicture(colour, std::string("fill_face_colour_") + mode.name);

        const wxImage gradient = imageOf(CreateFillColorBitmapDropDown(gColorMarkerGradient, 30, 16));
        ASSERT_TRUE(gradient.IsOk());
        wxImage preview = gGlobalFillGradient.MakePreviewBitmap(16, 16).ConvertToImage();
        if (!preview.HasAlpha())
            preview.InitAlpha();
        expectPictureAt(gradient, preview, 0, 0);
        EXPECT_LT(gradient.GetRed(0, 8), 30) << "black at the left";
        EXPECT_GT(gradient.GetRed(15, 8), 220) << "white at the right";
        expectTransparent(gradient, wxRect(16, 0, 3, 16));
        expectChevron(gradient, mode);
        writeTestPicture(gradient, std::string("fill_face_gradient_") + mode.name);

        const wxImage none = imageOf(CreateFillColorBitmapDropDown(gColorMarkerNone, 30, 16));
        expectNear(rgbaAt(none, 8, 7), {255, 0, 0, 255}, 0, 8, 7);
        expectChevron(none, mode);
        writeTestPicture(none, std::string("fill_face_none_") + mode.name);

        const wxImage current = imageOf(CreateFillColorBitmapDropDown(gColorMarkerCurrentColor, 30, 16));
        expectPictureAt(current, currentColorIconNow(14), 2, 2);
        expectChevron(current, mode);
        writeTestPicture(current, std::string("fill_face_currentcolor_") + mode.name);
    }
}

TEST(ColorFaces, StrokeFaceFrames)
{
    const DisplayScaleFor scale(1.0);
    gGlobalStrokeGradient = GradientData();
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        const InterfaceModeFor interfaceMode(mode.mode);
        // A frame of the colour five pixels wide around a transparent middle.
        const wxImage colour = imageOf(CreateStrokeColorBitmapDropDown(kGreen, 30, 16));
        ASSERT_EQ(colour.GetSize(), wxSize(30, 16));
        expectFilled(colour, wxRect(0, 0, 15, 5), {10, 200, 30, 255});
        expectFilled(colour, wxRect(0, 0, 5, 15), {10, 200, 30, 255});
        expectFilled(colour, wxRect(11, 0, 5, 16), {10, 200, 30, 255});
        expectFilled(colour, wxRect(0, 11, 16, 5), {10, 200, 30, 255});
        expectTransparent(colour, wxRect(5, 5, 6, 6));
        expectTransparent(colour, wxRect(16, 0, 3, 16));
        expectChevron(colour, mode);
        writeTestPicture(colour, std::string("stroke_face_colour_") + mode.name);

        // The gradient four pixels wide around the interface's grey.
        const wxImage gradient = imageOf(CreateStrokeColorBitmapDropDown(gColorMarkerGradient, 30, 16));
        expectFilled(gradient, wxRect(4, 4, 8, 8), mode.strokeGradientMiddle);
        EXPECT_LT(gradient.GetRed(1, 8), 30) << "the gradient's black at the left";
        EXPECT_GT(gradient.GetRed(14, 8), 220) << "its white at the right";
        EXPECT_EQ(gradient.GetAlpha(8, 1), 255);
        expectChevron(gradient, mode);
        writeTestPicture(gradient, std::string("stroke_face_gradient_") + mode.name);
    }
}

TEST(ColorFaces, FacesAtDisplayScaleTwo)
{
    const DisplayScaleFor scale(2.0);
    gGlobalFillGradient = GradientData();
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        const InterfaceModeFor interfaceMode(mode.mode);
        // The chevron takes 17 pixels, 4 thick, and the gap 10: a 60 × 32 face has a 33-pixel
        // swatch and 7 clear pixels after it.
        const wxImage fill = imageOf(CreateFillColorBitmapDropDown(kGreen, 60, 32));
        ASSERT_EQ(fill.GetSize(), wxSize(60, 32));
        expectFilled(fill, wxRect(0, 0, 33, 32), {10, 200, 30, 255});
        expectTransparent(fill, wxRect(33, 0, 7, 32));
        const DropDownChevron chevron = dropDownChevron(60, 32, 2.0);
        expectNear(rgbaAt(fill, chevron.tip.x, chevron.tip.y - 1), mode.chevron, 5, chevron.tip.x, chevron.tip.y - 1);
        writeTestPicture(fill, std::string("fill_face_colour_scale2_") + mode.name);
        const wxImage stroke = imageOf(CreateStrokeColorBitmapDropDown(kGreen, 60, 32));
        expectFilled(stroke, wxRect(0, 0, 5, 31), {10, 200, 30, 255});
        expectTransparent(stroke, wxRect(5, 5, 22, 21));
        writeTestPicture(stroke, std::string("stroke_face_colour_scale2_") + mode.name);
        const std::pair<const char*, wxColour> markers[] = {
            {"none", gColorMarkerNone}, {"currentcolor", gColorMarkerCurrentColor}, {"gradient", gColorMarkerGradient}};
        for (const auto& [name, marker] : markers) {
            const std::string suffix = std::string(name) + "_scale2_" + mode.name;
            writeTestPicture(imageOf(CreateFillColorBitmapDropDown(marker, 60, 32)), "fill_face_" + suffix);
            writeTestPicture(imageOf(CreateStrokeColorBitmapDropDown(marker, 60, 32)), "stroke_face_" + suffix);
        }
        writeTestPicture(imageOf(CreateColorBitmap(gColorMarkerCurrentColor, 50, 28)),
                         std::string("swatch_currentcolor_scale2_") + mode.name);
    }
}

// The images a screen of scale 2 shows: each face and swatch as the plain one, twice as large
// (not its lines and offsets kept in pixels, which would show them at half size).
TEST(ColorFaces, PicturesForAScreenOfScaleTwoAreThePlainOnesTwiceAsLarge)
{
    const DisplayScaleFor scale(1.0);
    gGlobalFillGradient = GradientData();
    gGlobalStrokeGradient = GradientData();
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        const InterfaceModeFor interfaceMode(mode.mode);
        const std::string suffix = std::string("_screen2_") + mode.name;
        // The chevron: 16 wide, 4 thick, in the interface's colour at its tip.
        const wxImage fill = imageOf(CreateFillColorBitmapDropDown(kGreen, 60, 32, 2.0));
        ASSERT_EQ(fill.GetSize(), wxSize(60, 32));
        expectFilled(fill, wxRect(0, 0, 33, 32), {10, 200, 30, 255});
        expectTransparent(fill, wxRect(33, 0, 7, 32));
        const DropDownChevron chevron = dropDownChevron(60, 32, 2.0);
        EXPECT_EQ(chevron.end.x - chevron.start.x, 16);
        EXPECT_EQ(chevron.penWidth, 4);
        for (int dy = 1; dy <= 2; ++dy)
            expectNear(rgbaAt(fill, chevron.tip.x, chevron.tip.y - dy), mode.chevron, 5, chevron.tip.x,
                       chevron.tip.y - dy);
        writeTestPicture(fill, "fill_face_colour" + suffix);

        // The stroke: a frame ten pixels wide, as five of the plain face.
        const wxImage stroke = imageOf(CreateStrokeColorBitmapDropDown(kGreen, 60, 32, 2.0));
        expectFilled(stroke, wxRect(0, 0, 10, 32), {10, 200, 30, 255});
        expectFilled(stroke, wxRect(0, 0, 33, 10), {10, 200, 30, 255});
        expectFilled(stroke, wxRect(0, 22, 33, 10), {10, 200, 30, 255});
        expectTransparent(stroke, wxRect(10, 10, 13, 12));
        writeTestPicture(stroke, "stroke_face_colour" + suffix);

        // "currentColor": the glyph 28 pixels high, 4 in.
        const wxImage current = imageOf(CreateFillColorBitmapDropDown(gColorMarkerCurrentColor, 60, 32, 2.0));
        expectPictureAt(current, currentColorIconNow(28), 4, 4);
        writeTestPicture(current, "fill_face_currentcolor" + suffix);

        // "None": the slash 6 pixels thick across the face's swatch.
        const wxImage none = imageOf(CreateFillColorBitmapDropDown(gColorMarkerNone, 60, 32, 2.0));
        for (int x = 6; x <= 24; ++x)
            for (int y : {29 - x, 30 - x, 31 - x})
                expectNear(rgbaAt(none, x, y), {255, 0, 0, 255}, 0, x, y);
        writeTestPicture(none, "fill_face_none" + suffix);
        const std::pair<const char*, wxColour> markers[] = {
            {"none", gColorMarkerNone}, {"currentcolor", gColorMarkerCurrentColor}, {"gradient", gColorMarkerGradient}};
        for (const auto& [name, marker] : markers) {
            writeTestPicture(imageOf(CreateStrokeColorBitmapDropDown(marker, 60, 32, 2.0)),
                             "stroke_face_" + std::string(name) + suffix);
            writeTestPicture(imageOf(CreateColorBitmap(marker, 50, 28, 2.0)), "swatch_" + std::string(name) + suffix);
        }
        // The menu's "currentColor": the glyph 28 pixels high, 12 in.
        expectPictureAt(imageOf(CreateColorBitmap(gColorMarkerCurrentColor, 50, 28, 2.0)), currentColorIconNow(28), 12,
                        0);
    }
}

TEST(ColorFaces, BundlesHoldTheFiveSizes)
{
    const DisplayScaleFor scale(1.0);
    const wxSize sizes[] = {{30, 16}, {38, 20}, {45, 24}, {60, 32}, {90, 48}};
    const double factors[] = {1.0, 1.25, 1.5, 2.0, 3.0};
    for (const wxBitmapBundle& bundle :
         {CreateFillColorBitmapBundleDropDown(kGreen, 30, 16), CreateStrokeColorBitmapBundleDropDown(kGreen, 30, 16)}) {
        ASSERT_TRUE(bundle.IsOk());
        EXPECT_EQ(bundle.GetDefaultSize(), wxSize(30, 16));
        for (size_t i = 0; i < std::size(sizes); ++i) {
            const wxSize& size = sizes[i];
            // The chevron is the one of a screen of the image's scale, at the right edge.
            const wxImage image = imageOf(bundle.GetBitmap(size));
            ASSERT_EQ(image.GetSize(), size);
            const DropDownChevron chevron = dropDownChevron(size.x, size.y, factors[i]);
            EXPECT_GT(image.GetAlpha(chevron.tip.x, chevron.tip.y - 1), 200);
        }
    }
}

TEST(ColorFaces, TooSmallForASwatch)
{
    const DisplayScaleFor scale(1.0);
    const wxColour colours[] = {kGreen, gColorMarkerNone, gColorMarkerCurrentColor, gColorMarkerGradient};
    for (const wxColour& colour : colours) {
        SCOPED_TRACE(colour.GetAsString(wxC2S_CSS_SYNTAX).ToStdString());
        for (auto face : {CreateFillColorBitmapDropDown, CreateStrokeColorBitmapDropDown}) {
            // 14 wide leaves no swatch: only the chevron at the right.
            const wxImage narrow = imageOf(face(colour, 14, 16, 1.0));
            ASSERT_EQ(narrow.GetSize(), wxSize(14, 16));
            expectTransparent(narrow, wxRect(0, 0, 3, 16));
            EXPECT_GT(narrow.GetAlpha(8, 10), 200) << "the chevron's tip";
            EXPECT_EQ(face(colour, 1, 1, 1.0).GetSize(), wxSize(1, 1));
            EXPECT_FALSE(face(colour, 0, 16, 1.0).IsOk());
            EXPECT_FALSE(face(colour, 30, -1, 1.0).IsOk());
        }
        EXPECT_FALSE(CreateColorBitmap(colour, 0, 14).IsOk());
        EXPECT_FALSE(CreateColorBitmap(colour, 25, 1 << 30).IsOk()) << "absurd height refused";
        EXPECT_FALSE(CreateFillColorBitmapDropDown(colour, 1 << 30, 16).IsOk()) << "absurd width refused";
        EXPECT_FALSE(CreateColorBitmapBundle(colour, 25, 0).IsOk());
        EXPECT_EQ(CreateColorBitmap(colour, 1, 1).GetSize(), wxSize(1, 1));
    }
}

}  // namespace
