#pragma once
// What the export tests share: a private folder per test (temp_folder.h), small images built
// from a pixel rule and the fields of binary formats.
#include "temp_folder.h"

#include <wx/image.h>

#include <cstdint>
#include <functional>
#include <string>

namespace exporttest {

struct Rgba {
    unsigned char r, g, b, a;
};

// A width x height image whose pixel (x, y) is `pixel(x, y)`; with `alpha` false the alpha
// values are ignored and the image carries no alpha channel.
inline wxImage makeImage(int width, int height, const std::function<Rgba(int, int)>& pixel, bool alpha = true)
{
    wxImage image(width, height, false);
    if (alpha)
        image.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba p = pixel(x, y);
            image.SetRGB(x, y, p.r, p.g, p.b);
            if (alpha)
                image.SetAlpha(x, y, p.a);
        }
    return image;
}

// A picture with every kind of pixel: colour gradients, a transparent band with colour
// under it, and partial alpha.
inline wxImage patternImage(int side)
{
    return makeImage(side, side, [side](int x, int y) {
        const unsigned char a =
            x < side / 4 ? 0 : (y < side / 2 ? 255 : static_cast<unsigned char>(40 + (x * 7 + y * 3) % 200));
        return Rgba{static_cast<unsigned char>(x * 255 / side), static_cast<unsigned char>(y * 255 / side),
                    static_cast<unsigned char>((x + y) % 256), a};
    });
}

inline uint32_t le32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + size_t(i)));
    return value;
}

inline uint32_t be32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

inline uint32_t le16(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes.at(at)) | (uint32_t(static_cast<unsigned char>(bytes.at(at + 1))) << 8);
}

inline bool isPng(const std::string& bytes, size_t at)
{
    return bytes.compare(at, 8, "\x89PNG\r\n\x1a\n") == 0;
}

using ExportFolderTest = TempFolderTest;

}  // namespace exporttest
