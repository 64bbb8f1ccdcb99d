#pragma once
// Size choices of the interface pictures: the images of a bitmap bundle for the display scales,
// and where the chevron of a drop-down button picture goes. Plain arithmetic, no pictures.
#include <wx/gdicmn.h>

#include <array>
#include <vector>

// The display scales every bundle of interface pictures holds an image for, smallest first.
const std::array<double, 5>& bundleScaleFactors();

// For each factor k of bundleScaleFactors, round(width·k) × round(height·k) with halves away
// from zero (an 18-pixel side gives 18, 23, 27, 36 and 54). A size equal to the one before it
// (tiny pictures) is left out, since a bundle holds one image per size. Empty when a side is
// below 1 or its largest image would not fit an int.
std::vector<wxSize> bundleImageSizes(int width, int height);
// The same sizes, each with the factor it was made with (the first of equal sizes).
struct BundleImage {
    wxSize size;
    double factor = 1.0;
};
std::vector<BundleImage> bundleImages(int width, int height);

// The chevron of a drop-down picture: two strokes, start to tip and tip to end, a V pointing
// down, with a pen `penWidth` pixels wide.
struct DropDownChevron {
    wxPoint start;
    wxPoint tip;
    wxPoint end;
    int penWidth = 2;
};

// The chevron of a picture `width` pixels wide holding an icon `iconSize` pixels high, at the
// right edge and centred on the icon's height. Its size follows the display scale, not the
// picture's size: 8 pixels wide and drawn 2 pixels thick at scales up to 1, 8·scale and
// 2·scale truncated above (a picture made for a screen of scale 2 passes 2). A scale that is not
// a number counts as 1, and scales above 16 as 16 (no screen comes near it). At scale 1, for a
// 32 × 18 picture, the strokes run from (22, 8) to (26, 12) to (30, 8).
DropDownChevron dropDownChevron(int width, int iconSize, double displayScale);
