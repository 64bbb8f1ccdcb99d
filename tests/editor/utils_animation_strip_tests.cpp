/*
 * Checks how an SVG strip of square frames is cut into frames and drawn as one image per display
 * scale. The tests build strips of 80-wide squares in known colours, slice them at a given frame
 * height and read pixels back at the frame centres, so a shifted, squeezed or missing frame shows
 * as a wrong colour. The number of frames is the whole part of width divided by height, and input
 * that yields no whole frame or cannot be drawn gives an empty result.
 */
#include <gtest/gtest.h>

#include "UtilsAnimationStrip.h"
#include "image_pixels.h"

#include <string>

namespace {

// Thirteen colours, one more than the twelve whole frames: a strip 1000 wide also starts a square
// at x = 960. A strip wider than 1040 would read past this table.
const Rgba kFrameColours[] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},   {255, 255, 0, 255},
                              {0, 255, 255, 255}, {255, 0, 255, 255}, {128, 0, 0, 255},   {0, 128, 0, 255},
                              {0, 0, 128, 255},   {128, 128, 0, 255}, {0, 128, 128, 255}, {128, 0, 128, 255},
                              {64, 64, 64, 255}};

// A strip `width` × 80 of 80-wide squares, each filled with its own colour (the last one cut
// off when the width is not a multiple of 80).
std::string colouredStrip(int width)
{
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) +
                      "' height='80' viewBox='0 0 " + std::to_string(width) + " 80'>";
    for (int i = 0; i * 80 < width; ++i) {
        const Rgba& c = kFrameColours[i];
        svg += "<rect x='" + std::to_string(i * 80) + "' y='0' width='80' height='80' fill='rgb(" +
               std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")'/>";
    }
    return svg + "</svg>";
}

}  // namespace

TEST(AnimationStrip, TwelveFramesAtEveryScaleEachInItsPlace)
{
    const AnimationStrip strip = sliceAnimationStrip(wxString::FromUTF8(colouredStrip(960)), 84);
    ASSERT_EQ(strip.frameCount, 12);
    // The frame height 84 times 1, 1.25, 1.5, 2 and 3.
    const int sides[] = {84, 105, 126, 168, 252};
    ASSERT_EQ(strip.strips.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(sides[k]);
        const wxImage& image = strip.strips[k];
        EXPECT_EQ(image.GetSize(), wxSize(12 * sides[k], sides[k]));
        // Sampling the centre keeps clear of blended edges: frame 1 at side 84 is read at x = 84 +
        // 42 = 126.
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(rgbaAt(image, i * sides[k] + sides[k] / 2, sides[k] / 2), kFrameColours[i]) << "frame " << i;
    }
}

TEST(AnimationStrip, APartFrameAtTheEndIsLeftOut)
{
    // 1000 / 80 = 12.5: rounding would make a thirteenth frame reaching past the strip.
    const AnimationStrip strip = sliceAnimationStrip(wxString::FromUTF8(colouredStrip(1000)), 84);
    ASSERT_EQ(strip.frameCount, 12);
    ASSERT_EQ(strip.strips.size(), 5u);
    for (const wxImage& image : strip.strips) {
        SCOPED_TRACE(image.GetHeight());
        // At least, not exactly: the image may still carry the part frame after the twelve whole
        // ones.
        EXPECT_GE(image.GetWidth(), strip.frameCount * image.GetHeight());
        EXPECT_EQ(rgbaAt(image, 11 * image.GetHeight() + image.GetHeight() / 2, image.GetHeight() / 2),
                  kFrameColours[11]);
    }
}

TEST(AnimationStrip, UnusableStripsGiveNoFrames)
{
    struct Case {
        const char* name;
        std::string svg;
        int frameHeight;
    };
    // A strip 40 by 80 holds half a frame, which counts as none. A frame height of 1 << 30 is
    // valid by itself, but twelve such frames exceed an int.
    const Case cases[] = {
        {"not SVG", "this is not a drawing", 84},
        {"empty text", "", 84},
        {"zero height", "<svg xmlns='http://www.w3.org/2000/svg' width='960' height='0'/>", 84},
        {"zero width", "<svg xmlns='http://www.w3.org/2000/svg' width='0' height='80'/>", 84},
        {"frame height 0", colouredStrip(960), 0},
        {"negative frame height", colouredStrip(960), -84},
        {"narrower than one frame", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='80'/>", 84},
        {"absurdly wide", "<svg xmlns='http://www.w3.org/2000/svg' width='1e30' height='80'/>", 84},
        {"absurd frame height", colouredStrip(960), 1 << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnimationStrip strip = sliceAnimationStrip(wxString::FromUTF8(c.svg), c.frameHeight);
        EXPECT_EQ(strip.frameCount, 0);
        EXPECT_TRUE(strip.strips.empty());
    }
}

TEST(AnimationStrip, OneFrameStrip)
{
    const AnimationStrip strip = sliceAnimationStrip(wxString::FromUTF8(colouredStrip(80)), 20);
    EXPECT_EQ(strip.frameCount, 1);
    ASSERT_EQ(strip.strips.size(), 5u);
    EXPECT_EQ(strip.strips.front().GetSize(), wxSize(20, 20));
}
