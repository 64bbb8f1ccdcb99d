/*
 * Works out picture sizes for the display scales and the corner points of a drop-down chevron.
 * bundleImages does the rounding and filtering against the shared factor table, and
 * bundleImageSizes only strips the factors from its result, so both lists agree in length and
 * order. dropDownChevron uses neither and takes its scale from the caller.
 */
#include "UtilsBitmapSizes.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Beyond this the chevron would be larger than any picture that holds it.
constexpr double kLargestChevronScale = 16.0;

}  // namespace

const std::array<double, 5>& bundleScaleFactors()
{
    static const std::array<double, 5> factors = {1.0, 1.25, 1.5, 2.0, 3.0};
    return factors;
}

std::vector<BundleImage> bundleImages(int width, int height)
{
    std::vector<BundleImage> images;
    const double largest = bundleScaleFactors().back();
    // Dividing INT_MAX by the largest factor tests the limit before anything is multiplied or
    // rounded; with 3.0 a side above 715827882 is refused.
    if (width < 1 || height < 1 || width > INT_MAX / largest || height > INT_MAX / largest)
        return images;
    for (const double factor : bundleScaleFactors()) {
        // std::lround rounds halves away from zero: 22.5 becomes 23.
        const wxSize size(int(std::lround(width * factor)), int(std::lround(height * factor)));
        // Comparing with the last entry is enough because the factors ascend: 1 × 1 rounds to 1,
        // 1, 2, 2, 3 and keeps 1, 2 and 3 with factors 1.0, 1.5 and 3.0.
        if (images.empty() || images.back().size != size)
            images.push_back(BundleImage{size, factor});
    }
    return images;
}

std::vector<wxSize> bundleImageSizes(int width, int height)
{
    std::vector<wxSize> sizes;
    for (const BundleImage& image : bundleImages(width, height))
        sizes.push_back(image.size);
    return sizes;
}

DropDownChevron dropDownChevron(int width, int iconSize, double displayScale)
{
    double scale = 1.0;
    if (std::isfinite(displayScale) && displayScale > 1.0)
        scale = std::min(displayScale, kLargestChevronScale);
    const int chevronWidth = int(8 * scale);
    const int divisor = int(2 * scale);
    const int span = chevronWidth + 1;
    const int height = span / divisor;
    const int half = span / 2;
    const int x0 = width - chevronWidth - 2;
    const int y0 = int(scale) + (iconSize - height) / 2;
    DropDownChevron chevron;
    chevron.start = wxPoint(x0, y0);
    chevron.tip = wxPoint(x0 + half, y0 + half);
    // Twice half, not chevronWidth, keeps the two strokes mirror images: scale 1.2 gives a
    // chevronWidth of 9 but a half of 5, so the end lies 10 pixels from the start.
    chevron.end = wxPoint(x0 + 2 * half, y0);
    chevron.penWidth = int(2 * scale);
    return chevron;
}
