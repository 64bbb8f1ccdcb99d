#pragma once
// The arithmetic of the colour picker's saturation-value square and hue strip: where a pointer
// position lands, where the markers sit and what the square's picture holds. Positions are
// pixels of the panel's client area; sizes below 2 (a panel squeezed to nothing) give the
// top-left end of each range instead of dividing by zero.
#include <cstdint>
#include <vector>

namespace detail {

struct SatVal {
    int saturation = 0;
    int value = 0;
    bool operator==(const SatVal& other) const { return saturation == other.saturation && value == other.value; }
};

struct PixelPos {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPos& other) const { return x == other.x && y == other.y; }
};

// The square: x and y held within the panel; the left edge is saturation 0, the right 100,
// the top value 100, the bottom 0.
SatVal satValAt(int x, int y, int width, int height);
// The centre of the square's marker.
PixelPos satValMarker(int saturation, int value, int width, int height);

// The strip: y held within the panel; the top row is hue 359, the bottom hue 0.
int hueAt(int y, int height);
// The row of the strip's marker line.
int hueMarkerRow(int hue, int height);
// The hue a row of the strip's picture shows: 360 at the top, 0 at the bottom, so both ends
// are red.
int hueBarRowHue(int y, int height);

// The square's event payload: saturation in the second byte, value in the first.
int packSatVal(int saturation, int value);
SatVal unpackSatVal(int payload);

// The square's picture for `hue`: width × height RGB pixels, row by row, computed in blocks of
// 2 × 2 pixels that share the colour of their top-left pixel. Empty for a size below 1 or a
// picture too large to hold.
std::vector<uint8_t> satValPicture(int hue, int width, int height);

}  // namespace detail
