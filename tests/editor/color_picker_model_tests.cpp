/*
 * Checks the state behind the colour picker and the arithmetic that ties its square and hue strip
 * to pixels. The model takes a colour as HSV, RGB, CMYK, HTML text or wxColour, and the tests
 * change it through one form and read it back through the others, so that a form left out of step
 * shows. ChangesFromEachSource carries one model from step to step, so the order of its lines
 * matters. The map tests need no window: they go from position to value, from value to marker, and
 * compare the painted square with the same mapping.
 */
#include <gtest/gtest.h>

#include "ColorPickerModel.h"
#include "ColorPickerPanelMaps.h"

#include <string>

using detail::HSV;
using detail::RGB;

// Most colours do not survive the trip through whole-number HSV, so current() cannot be worked out
// from hsv(). Opening (64, 106, 128) shows {201, 50, 50}, which converts to (64, 105, 128), yet
// the colour accepted must still be the one opened. The loop covers the whole cube in debug builds
// too.
TEST(ColorPickerModel, EveryColourOpenedAndAcceptedComesBackExactly)
{
    int changed = 0, derived = 0;
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b) {
                ColorPickerModel model(wxColour(r, g, b));
                if (model.current() != wxColour(r, g, b))
                    ++changed;
                // A change of the triple gives the RGB of that triple.
                const HSV moved{(model.hsv().hue + 1) % 360, model.hsv().saturation, model.hsv().value};
                // The moved hue differs from the shown one even at the wrap: 359 goes to 0 and 360
                // to 1. From here on the triple decides, and the opened colour must no longer show
                // through.
                model.applyHSV(moved);
                if (!(model.rgb() == detail::HSVtoRGB(moved)))
                    ++derived;
            }
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(derived, 0);
}

TEST(ColorPickerModel, TypedHexGivesThatColourWithOrWithoutHash)
{
    int wrong = 0;
    // Every value of every channel, in 65 536 mixed colours.
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g) {
            // 13 is odd, so for a fixed red the blue value runs through all 256 values as green
            // does. Red 1 and green 2 give 7 + 26 = 33.
            const int b = (r * 7 + g * 13) % 256;
            const wxString hex = detail::RGBtoHtmlColor(r, g, b);
            // However the text was typed, html() must return it as six upper-case digits without
            // hash or white space.
            for (const wxString& typed : {hex, "#" + hex, " #" + hex.Lower() + " "}) {
                ColorPickerModel model(wxColour(0, 0, 0));
                if (!model.applyHtml(typed) || !(model.rgb() == RGB{r, g, b}) || model.html() != hex)
                    ++wrong;
            }
        }
    EXPECT_EQ(wrong, 0);
}

TEST(ColorPickerModel, ChangesFromEachSource)
{
    ColorPickerModel model(wxColour(64, 106, 128));
    EXPECT_EQ(model.hsv(), (HSV{201, 50, 50}));
    EXPECT_EQ(model.rgb(), (RGB{64, 106, 128}));
    EXPECT_EQ(model.html(), "406A80");

    EXPECT_TRUE(model.applyHtml("#abc"));
    // 204 is 80 % of 255, the spread of 34 over 204 is 16.7 %, and the hue is 240 - 60 * 17 / 34 =
    // 210.
    EXPECT_EQ(model.hsv(), (HSV{210, 17, 80}));
    EXPECT_EQ(model.current(), wxColour(170, 187, 204));
    EXPECT_FALSE(model.applyHtml("#12"));
    EXPECT_FALSE(model.applyHtml("#12345"));
    EXPECT_EQ(model.current(), wxColour(170, 187, 204)) << "refused text changes nothing";

    model.applyCMYK({0, 100, 100, 0});
    EXPECT_EQ(model.rgb(), (RGB{255, 0, 0}));
    model.applyRGB({255, 0, 1});
    EXPECT_EQ(model.hsv().hue, 360);
    // The strip ends at 359, so a hue of 360 is held there. Wrapping it to 0 would send the marker
    // to the opposite end of the strip.
    EXPECT_EQ(model.barHue(), 359);

    EXPECT_FALSE(model.applyColour(wxColour()));
    // Alpha is dropped here, so a fully transparent colour is taken at its RGB. The constructor
    // treats such a colour differently and starts from black.
    EXPECT_TRUE(model.applyColour(wxColour(1, 2, 3, 0)));
    EXPECT_EQ(model.current(), wxColour(1, 2, 3)) << "the result is opaque";

    model.revert();
    EXPECT_EQ(model.current(), wxColour(64, 106, 128));
    EXPECT_TRUE(model.initialShown());
}

// A start colour with alpha 0 counts as no colour, even where its RGB is (200, 10, 10). The black
// that replaces it is also what revert() goes back to.
TEST(ColorPickerModel, NoneOrInvalidStartsFromBlack)
{
    for (const wxColour& start : {wxColour(), wxColour(0, 0, 0, 0), wxColour(200, 10, 10, 0)}) {
        SCOPED_TRACE(start.IsOk() ? "transparent" : "invalid");
        ColorPickerModel model(start);
        EXPECT_EQ(model.current(), wxColour(0, 0, 0));
        EXPECT_EQ(model.current().Alpha(), 255);
        EXPECT_FALSE(model.initialShown());
        model.applyRGB({9, 9, 9});
        model.revert();
        EXPECT_EQ(model.current(), wxColour(0, 0, 0));
    }
}

// Saturation grows from left to right and value from bottom to top, so the top-left pixel is {0,
// 100}. Pixel 142 of 285 is 142/284, exactly 50. Positions outside are held at the edge, and sides
// of 1 or 0, where there is no distance to divide by, give the top-left value.
TEST(ColorPickerPanelMaps, SquareAndStripPositions)
{
    using detail::SatVal;
    struct SquareCase {
        int x, y, width, height;
        SatVal expected;
    };
    const SquareCase square[] = {
        {0, 0, 285, 285, {0, 100}},       {284, 284, 285, 285, {100, 0}}, {-40, 900, 285, 285, {0, 0}},
        {900, -40, 285, 285, {100, 100}}, {142, 142, 285, 285, {50, 50}}, {5, 5, 1, 1, {0, 100}},
        {5, 5, 0, 0, {0, 100}},
    };
    for (const SquareCase& c : square) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + " in " + std::to_string(c.width));
        EXPECT_EQ(detail::satValAt(c.x, c.y, c.width, c.height), c.expected);
        EXPECT_EQ(detail::unpackSatVal(detail::packSatVal(c.expected.saturation, c.expected.value)), c.expected);
    }
    EXPECT_EQ(detail::satValMarker(0, 100, 285, 285), (detail::PixelPos{0, 0}));
    EXPECT_EQ(detail::satValMarker(100, 0, 285, 285), (detail::PixelPos{284, 284}));
    EXPECT_EQ(detail::satValMarker(50, 50, 0, 0), (detail::PixelPos{0, 0}));

    EXPECT_EQ(detail::hueAt(0, 285), 359);
    EXPECT_EQ(detail::hueAt(284, 285), 0);
    EXPECT_EQ(detail::hueAt(-10, 285), 359);
    EXPECT_EQ(detail::hueAt(1000, 285), 0);
    EXPECT_EQ(detail::hueAt(3, 1), 359);
    EXPECT_EQ(detail::hueMarkerRow(0, 285), 284);
    EXPECT_EQ(detail::hueMarkerRow(359, 285), 0);
    EXPECT_EQ(detail::hueMarkerRow(359, 0), 0);
    // The top row is painted as 360 although picking there gives 359, so the painted strip closes
    // on the same red at both ends.
    EXPECT_EQ(detail::hueBarRowHue(0, 285), 360);
    EXPECT_EQ(detail::hueBarRowHue(284, 285), 0);
    EXPECT_EQ(detail::hueBarRowHue(0, 1), 0);
}

TEST(ColorPickerPanelMaps, SquarePictureHoldsTheColourOfEachBlock)
{
    for (const int side : {285, 7, 1}) {
        SCOPED_TRACE(side);
        const std::vector<uint8_t> pixels = detail::satValPicture(214, side, side);
        // Fatal, because the loop below indexes into the buffer by this size.
        ASSERT_EQ(pixels.size(), size_t(side) * side * 3);
        // The strides are odd, so the samples fall on both the first and the second pixel of the
        // two-pixel blocks. The odd sides also leave a last block cut to one pixel.
        for (int y = 0; y < side; y += (side > 10 ? 13 : 1))
            for (int x = 0; x < side; x += (side > 10 ? 11 : 1)) {
                // Each pixel carries the colour of its block's top-left pixel.
                const detail::SatVal at = detail::satValAt(x - x % 2, y - y % 2, side, side);
                const RGB expected = detail::HSVtoRGB({214, at.saturation, at.value});
                const uint8_t* p = &pixels[(size_t(y) * side + x) * 3];
                ASSERT_EQ((RGB{p[0], p[1], p[2]}), expected) << x << ", " << y;
            }
    }
    EXPECT_TRUE(detail::satValPicture(10, 0, 5).empty());
    // This picture would take 30,000,000,000 bytes, and its pixel count does not fit in 32 bits.
    // It must come back empty rather than be allocated.
    EXPECT_TRUE(detail::satValPicture(10, 100000, 100000).empty());
}
