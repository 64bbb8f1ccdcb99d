#include "SvgTextUtils.h"

#include "Globals.h"
#include "document.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

wxColour colorFromText(const wxString& text, const wxColour& forEmpty)
{
    if(text == "none")
        return gColorMarkerNone;
    if(text == "currentColor")
        return gColorMarkerCurrentColor;
    if(text.empty())
        return forEmpty;
    wxColour colour;
    if(!colour.Set(text))
        return wxColour();
    return colour;
}

// 65280 / a rounded down, so that (c * table[a] + 128) >> 8 comes within 1 of c * 255 / a and,
// for c up to a, never exceeds 255.
const std::array<unsigned, 256>& reciprocalTable()
{
    static const std::array<unsigned, 256> table = [] {
        std::array<unsigned, 256> t{};
        for(unsigned a = 1; a < 256; ++a)
            t[a] = (255u * 256u) / a;
        return t;
    }();
    return table;
}

} // namespace

wxColour getColorFromTextAttribute(const wxString& text)
{
    return colorFromText(text, wxColour(0, 0, 0, 255));
}

wxColour getStrokeColorFromTextAttribute(const wxString& text)
{
    return colorFromText(text, gColorMarkerNone);
}

wxString IndentXmlString(const wxString& xml, int indentStep)
{
    const wxScopedCharBuffer utf8 = xml.utf8_str();
    wxMemoryInputStream input(utf8.data(), utf8.length());
    wxXmlDocument document;
    // Text that is not XML is simply handed back; the reader's complaint is no news to the user.
    wxLogNull quiet;
    if(!document.Load(input, "UTF-8", 0))
        return xml;
    wxStringOutputStream output(nullptr, wxConvUTF8);
    if(!document.Save(output, indentStep < 0 ? 0 : indentStep))
        return xml;
    return output.GetString();
}

wxImage ConvertLunaSVGARGBBitmapToWxImage(const wxlunasvg::Bitmap& bitmap)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    if(bitmap.isNull() || width < 1 || height < 1 || bitmap.data() == nullptr)
        return wxImage();
    const auto& table = reciprocalTable();
    const size_t pixels = size_t(width) * size_t(height);
    // wxImage takes ownership of buffers from malloc.
    auto* rgb = static_cast<unsigned char*>(std::calloc(pixels, 3));
    auto* alpha = static_cast<unsigned char*>(std::calloc(pixels, 1));
    if(rgb == nullptr || alpha == nullptr) {
        std::free(rgb);
        std::free(alpha);
        return wxImage();
    }
    const int stride = bitmap.stride();
    for(int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(bitmap.data() + size_t(y) * size_t(stride));
        for(int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            const unsigned a = pixel >> 24;
            unsigned r = (pixel >> 16) & 0xFF;
            unsigned g = (pixel >> 8) & 0xFF;
            unsigned b = pixel & 0xFF;
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            alpha[i] = static_cast<unsigned char>(a);
            if(a == 0) {
                r = g = b = 0;
            } else if(a != 255) {
                r = (r * table[a] + 128) >> 8;
                g = (g * table[a] + 128) >> 8;
                b = (b * table[a] + 128) >> 8;
                if(r > 255) r = 255;
                if(g > 255) g = 255;
                if(b > 255) b = 255;
            }
            rgb[i * 3] = static_cast<unsigned char>(r);
            rgb[i * 3 + 1] = static_cast<unsigned char>(g);
            rgb[i * 3 + 2] = static_cast<unsigned char>(b);
        }
    }
    return wxImage(width, height, rgb, alpha, false);
}
