// Pixel reading for the rendering tests (premultiplied ARGB words of a bitmap), and the
// checks of probed pixels and of boxes they share.
#pragma once

#include "document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace render_probe {

// Reads single pixels of a rendered bitmap as 32-bit words and compares their channels, or the
// four numbers of a box, with expected values. A test gets its document from load, or from a path
// built by fixture, renders it, then calls pixel or expectProbes. No coordinate is checked here,
// so the caller must know that the bitmap is not null and that x and y lie inside it.
inline uint32_t pixel(const wxlunasvg::Bitmap& bitmap, int x, int y)
{
    uint32_t value;
    // Rows are stride bytes apart and a pixel takes 4 bytes. The size_t casts keep the offset from
    // overflowing int, and memcpy needs no alignment.
    std::memcpy(&value, bitmap.data() + size_t(y) * size_t(bitmap.stride()) + size_t(x) * 4, 4);
    return value;
}

inline int alpha(uint32_t argb)
{
    return int(argb >> 24);
}
inline int red(uint32_t argb)
{
    return int((argb >> 16) & 0xFF);
}
inline int green(uint32_t argb)
{
    return int((argb >> 8) & 0xFF);
}
inline int blue(uint32_t argb)
{
    return int(argb & 0xFF);
}

inline std::unique_ptr<wxlunasvg::Document> load(const std::string& text)
{
    return wxlunasvg::Document::loadFromData(text);
}

inline std::string fixture(const std::string& name)
{
    return std::string(TRELLISFORM_FIXTURES) + "/render/" + name;
}

// A pixel expected at (x, y), each channel within `tolerance`.
struct Probe {
    int x, y;
    uint32_t argb;
    int tolerance;
};

inline void expectProbes(const wxlunasvg::Bitmap& bitmap, const std::vector<Probe>& probes)
{
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << "probe " << probe.x << "," << probe.y);
        const uint32_t value = pixel(bitmap, probe.x, probe.y);
        // Tolerance 0 demands the exact channel; with 1, an expected 0x80 accepts 127 to 129.
        EXPECT_NEAR(alpha(value), alpha(probe.argb), probe.tolerance);
        EXPECT_NEAR(red(value), red(probe.argb), probe.tolerance);
        EXPECT_NEAR(green(value), green(probe.argb), probe.tolerance);
        EXPECT_NEAR(blue(value), blue(probe.argb), probe.tolerance);
    }
}

inline void expectBox(const wxlunasvg::Rect& box, float x, float y, float w, float h, float tolerance = 1e-4f)
{
    EXPECT_NEAR(box.x, x, tolerance);
    EXPECT_NEAR(box.y, y, tolerance);
    EXPECT_NEAR(box.w, w, tolerance);
    EXPECT_NEAR(box.h, h, tolerance);
}

inline void expectBox(const wxlunasvg::Rect& box, const wxlunasvg::Rect& expected, float tolerance = 1e-4f)
{
    expectBox(box, expected.x, expected.y, expected.w, expected.h, tolerance);
}

}  // namespace render_probe
