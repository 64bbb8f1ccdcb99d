/*
 * Maps panel pixels to saturation, value and hue and back, by way of the position's fraction of
 * the panel's extent. The picture of the square is drawn through satValAt, the same mapping that
 * reads the pointer, so a click picks what is painted there, to within a block.
 */
#include "ColorPickerPanelMaps.h"

#include "ColorPickerConversions.h"

#include <algorithm>
#include <cmath>

namespace detail {

namespace {

int rounded(double value)
{
    return int(std::round(value));
}

// Where `position` lies along an extent of `size` pixels, 0 at the first and 1 at the last.
double fraction(int position, int size)
{
    if (size < 2)
        return 0;
    // Dividing by size - 1 lets the last pixel reach exactly 1: in 101 pixels, position 50 gives
    // 0.5 and position 100 gives 1.
    return double(std::clamp(position, 0, size - 1)) / double(size - 1);
}

// The largest picture made: far beyond any screen, small enough to allocate.
constexpr int64_t kMaxPicturePixels = int64_t(1) << 26;

}  // namespace

SatVal satValAt(int x, int y, int width, int height)
{
    return {rounded(fraction(x, width) * 100), rounded((1 - fraction(y, height)) * 100)};
}

PixelPos satValMarker(int saturation, int value, int width, int height)
{
    const int right = std::max(width - 1, 0), bottom = std::max(height - 1, 0);
    return {rounded(right * (saturation / 100.0)), rounded(bottom * (1 - value / 100.0))};
}

int hueAt(int y, int height)
{
    return 359 - rounded(fraction(y, height) * 359);
}

int hueMarkerRow(int hue, int height)
{
    const int bottom = std::max(height - 1, 0);
    // The divisor is 359, as in hueAt, so that marker and pointer agree: at height 360, hue 359
    // sits on row 0 and hue 0 on row 359.
    return bottom - rounded(bottom * (hue / 359.0));
}

int hueBarRowHue(int y, int height)
{
    if (height < 2)
        return 0;
    return rounded(double(height - 1 - y) * 360 / double(height - 1));
}

int packSatVal(int saturation, int value)
{
    // Saturation 100 and value 50 pack to 100 * 256 + 50 = 25650; the masks keep one number from
    // spilling into the other's byte.
    return ((saturation & 0xFF) << 8) | (value & 0xFF);
}

SatVal unpackSatVal(int payload)
{
    return {(payload >> 8) & 0xFF, payload & 0xFF};
}

std::vector<uint8_t> satValPicture(int hue, int width, int height)
{
    // The product is taken in 64 bits because two large int sizes could overflow before the
    // comparison.
    if (width < 1 || height < 1 || int64_t(width) * height > kMaxPicturePixels)
        return {};
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 3, 0);
    auto put = [&](int x, int y, const RGB& colour) {
        uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3];
        p[0] = uint8_t(colour.red);
        p[1] = uint8_t(colour.green);
        p[2] = uint8_t(colour.blue);
    };
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const SatVal at = satValAt(x, y, width, height);
            const RGB colour = HSVtoRGB({hue, at.saturation, at.value});
            // The bounds trim the blocks at odd sizes: with width 5, the block at x = 4 is one
            // column wide.
            for (int dy = 0; dy < 2 && y + dy < height; ++dy)
                for (int dx = 0; dx < 2 && x + dx < width; ++dx)
                    put(x + dx, y + dy, colour);
        }
    }
    return pixels;
}

}  // namespace detail
