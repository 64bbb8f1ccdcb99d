// Pixel reading for the rendering tests: premultiplied ARGB words of a bitmap.
#pragma once

#include "document.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace render_probe {

inline uint32_t pixel(const wxlunasvg::Bitmap& bitmap, int x, int y)
{
    uint32_t value;
    std::memcpy(&value, bitmap.data() + size_t(y) * size_t(bitmap.stride()) + size_t(x) * 4, 4);
    return value;
}

inline int alpha(uint32_t argb) { return int(argb >> 24); }
inline int red(uint32_t argb) { return int((argb >> 16) & 0xFF); }
inline int green(uint32_t argb) { return int((argb >> 8) & 0xFF); }
inline int blue(uint32_t argb) { return int(argb & 0xFF); }

inline std::unique_ptr<wxlunasvg::Document> load(const std::string& text)
{
    return wxlunasvg::Document::loadFromData(text);
}

inline std::string fixture(const std::string& name)
{
    return std::string(TRELLISFORM_FIXTURES) + "/render/" + name;
}

} // namespace render_probe
