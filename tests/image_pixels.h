#pragma once
// One pixel of a toolkit image as four numbers, for comparing pictures in tests (alpha 255 for
// an image without an alpha channel).
#include <wx/colour.h>
#include <wx/image.h>

#include <cstdlib>
#include <ostream>

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

inline Rgba rgbaAt(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
            image.HasAlpha() ? image.GetAlpha(x, y) : 255};
}

// Whether two images have the same size and the same pixels, alpha included.
inline bool samePixels(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (rgbaAt(a, x, y) != rgbaAt(b, x, y))
                return false;
    return true;
}

// True when each of red, green and blue lies within `tolerance` of the colour's.
inline bool isNearColour(const Rgba& pixel, const wxColour& colour, int tolerance)
{
    return std::abs(pixel.r - colour.Red()) <= tolerance && std::abs(pixel.g - colour.Green()) <= tolerance &&
           std::abs(pixel.b - colour.Blue()) <= tolerance;
}
