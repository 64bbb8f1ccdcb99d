/*
 * Decodes PNG bytes held in memory into a wxImage and compares two images pixel by pixel. A failed
 * decode comes back as an invalid image, which samePixels reports as a failed assertion, so the
 * two calls can be nested without a check between them.
 */
#pragma once
// PNG streams decoded by the toolkit's own reader (libpng), independent of our encoder.
#include <wx/image.h>
#include <wx/mstream.h>

#include <string>

namespace exporttest {

inline wxImage decodePng(const std::string& bytes)
{
    // The lookup keeps repeated calls from registering the handler twice; wxImage owns it once it
    // is added.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(in, wxBITMAP_TYPE_PNG))
        return wxImage();
    return image;
}

// Same size, same alpha, same colour wherever alpha is not 0 (and everywhere with `allColour`).
inline ::testing::AssertionResult samePixels(const wxImage& expected, const wxImage& actual, bool allColour = false)
{
    if (!actual.IsOk() || actual.GetWidth() != expected.GetWidth() || actual.GetHeight() != expected.GetHeight())
        return ::testing::AssertionFailure() << "size differs or image invalid";
    for (int y = 0; y < expected.GetHeight(); ++y)
        for (int x = 0; x < expected.GetWidth(); ++x) {
            // A missing alpha channel counts as opaque, so such an image equals one with alpha 255
            // throughout. Callers that care whether the channel exists must check HasAlpha
            // themselves.
            const int a = expected.HasAlpha() ? expected.GetAlpha(x, y) : 255;
            const int b = actual.HasAlpha() ? actual.GetAlpha(x, y) : 255;
            if (a != b)
                return ::testing::AssertionFailure() << "alpha at " << x << "," << y << ": " << b << " not " << a;
            if ((a > 0 || allColour) &&
                (expected.GetRed(x, y) != actual.GetRed(x, y) || expected.GetGreen(x, y) != actual.GetGreen(x, y) ||
                 expected.GetBlue(x, y) != actual.GetBlue(x, y)))
                return ::testing::AssertionFailure() << "colour at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

}  // namespace exporttest
