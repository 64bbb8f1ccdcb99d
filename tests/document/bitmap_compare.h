// Drawing SVG text into a bitmap and comparing two drawings, for the tests that check that a
// change to a document leaves its picture as it was.
#pragma once

#include "document.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace bitmap_compare {

// The document of `text` laid out and drawn at size by size pixels; a null bitmap when the
// text does not load.
inline wxlunasvg::Bitmap renderSvgText(const std::string& text, int size)
{
    auto document = wxlunasvg::Document::loadFromData(text);
    if (!document)
        return wxlunasvg::Bitmap();
    document->updateLayout();
    return document->renderToBitmap(size, size);
}

// Largest difference of any channel between two renderings of the same size.
inline int maxChannelDifference(const wxlunasvg::Bitmap& a, const wxlunasvg::Bitmap& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uint8_t* ra = a.data() + y * a.stride();
        const uint8_t* rb = b.data() + y * b.stride();
        for (int x = 0; x < a.width() * 4; ++x)
            worst = std::max(worst, std::abs(int(ra[x]) - int(rb[x])));
    }
    return worst;
}

// Number of pixels whose channels differ by more than `tolerance`.
inline int differingPixels(const wxlunasvg::Bitmap& a, const wxlunasvg::Bitmap& b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uint8_t* ra = a.data() + y * a.stride();
        const uint8_t* rb = b.data() + y * b.stride();
        for (int x = 0; x < a.width(); ++x) {
            for (int c = 0; c < 4; ++c) {
                if (std::abs(int(ra[4 * x + c]) - int(rb[4 * x + c])) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

}  // namespace bitmap_compare
