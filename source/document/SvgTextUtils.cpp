/*
 * Converts between SVG text or rendered pixels and what the toolkit's colours and images need. The
 * two attribute colour readers share one helper and differ only in what an empty text means. The
 * SVG rewrites work by plain text search, without building a tree. For bitmaps, the whole-image
 * conversion allocates the buffers and runs the row conversion over all rows; the row conversion
 * can also be called by itself for a band, and takes its divisions from a table built once.
 */
#include "SvgTextUtils.h"

#include "Globals.h"
#include "Utils.h"
#include "document.h"
#include "xmlescape.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// The two keywords and the empty text are settled before the toolkit's parser is asked. The caller
// supplies the colour for empty text, as fill and stroke have different defaults.
wxColour colorFromText(const wxString& text, const wxColour& forEmpty)
{
    if (text == "none")
        return gColorMarkerNone;
    if (text == "currentColor")
        return gColorMarkerCurrentColor;
    if (text.empty())
        return forEmpty;
    wxColour colour;
    if (!colour.Set(text))
        return wxColour();
    return colour;
}

// 65280 / a rounded down, so that (c * table[a] + 128) >> 8 comes within 1 of c * 255 / a and,
// for c up to a, never exceeds 255.
const std::array<unsigned, 256>& reciprocalTable()
{
    // Initialisation of a local static is thread-safe, so bands converted side by side can share
    // the table. Entry 0 stays 0, which avoids a division by zero.
    static const std::array<unsigned, 256> table = [] {
        std::array<unsigned, 256> t{};
        for (unsigned a = 1; a < 256; ++a)
            t[a] = (255u * 256u) / a;
        return t;
    }();
    return table;
}

}  // namespace

wxColour getColorFromTextAttribute(const wxString& text)
{
    return colorFromText(text, wxColour(0, 0, 0, 255));
}

wxColour getStrokeColorFromTextAttribute(const wxString& text)
{
    return colorFromText(text, gColorMarkerNone);
}

bool ValidateHtmlColor(const wxString& text)
{
    return readHexColor(text, HexColorText::Typed).has_value();
}

wxString WrapSvgElementsInGroup(const wxString& svg, const wxString& groupId)
{
    // Trimming is done on a copy, so the early returns can hand back the input untouched.
    wxString trimmed = svg;
    trimmed.Trim(true).Trim(false);
    const size_t rootStart = trimmed.find("<svg");
    if (rootStart == wxString::npos)
        return svg;
    const size_t tagEnd = trimmed.find('>', rootStart);
    if (tagEnd == wxString::npos)
        return svg;
    const size_t rootEnd = trimmed.find("</svg>", tagEnd);
    if (rootEnd == wxString::npos)
        return svg;
    // The id is usually a file name: "&", "<" or a quote in it must not end the attribute.
    const std::string id = wxlunasvg::xmlEscaped(std::string(groupId.utf8_str()));
    // The middle piece runs from just after the start tag to just before the end tag; its length
    // is 0 for an empty root, which gives an empty group.
    return trimmed.substr(0, tagEnd + 1) + "<g id=\"" + wxString::FromUTF8(id.data(), id.size()) + "\">" +
           trimmed.substr(tagEnd + 1, rootEnd - tagEnd - 1) + "</g>" + trimmed.substr(rootEnd);
}

void colorizeSvgIcons(wxString& svg, const wxString& colour)
{
    static const wxString kLong = "#000000";
    static const wxString kShort = "#000";
    wxString out;
    out.reserve(svg.length());
    size_t from = 0;
    // The short form is a prefix of the long one, so one search finds both, and the comparison at
    // the match decides whether 7 or 4 characters are skipped.
    for (size_t at = svg.find(kShort); at != wxString::npos; at = svg.find(kShort, from)) {
        out += svg.substr(from, at - from);
        out += colour;
        from = at + (svg.compare(at, kLong.length(), kLong) == 0 ? kLong.length() : kShort.length());
    }
    out += svg.substr(from);
    svg = out;
}

void disableSvgIcons(wxString& svg)
{
    svg.Replace("opacity=\"1\"", "opacity=\"0.3\"");
}

void ConvertLunaSVGARGBRows(const wxlunasvg::Bitmap& bitmap, int first, int count, unsigned char* rgb,
                            unsigned char* alpha)
{
    const int width = bitmap.width();
    const auto& table = reciprocalTable();
    const int stride = bitmap.stride();
    for (int y = first; y < first + count; ++y) {
        // The stride counts bytes and may exceed width * 4, whereas the output rows are packed
        // without gaps.
        const auto* row = reinterpret_cast<const uint32_t*>(bitmap.data() + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            const unsigned a = pixel >> 24;
            unsigned r = (pixel >> 16) & 0xFF;
            unsigned g = (pixel >> 8) & 0xFF;
            unsigned b = pixel & 0xFF;
            // Computed from the absolute row, so bands with different rows never write to the same
            // place.
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            alpha[i] = static_cast<unsigned char>(a);
            if (a == 0) {
                r = g = b = 0;
            } else if (a != 255) {
                // Undoes the premultiplication: with a = 128 the table holds 510, so a channel of
                // 64 becomes (64 * 510 + 128) >> 8 = 128.
                r = (r * table[a] + 128) >> 8;
                g = (g * table[a] + 128) >> 8;
                b = (b * table[a] + 128) >> 8;
                // Needed for a channel larger than its alpha: 200 with a = 100 gives 509, which
                // would wrap to 253 in a byte.
                if (r > 255)
                    r = 255;
                if (g > 255)
                    g = 255;
                if (b > 255)
                    b = 255;
            }
            rgb[i * 3] = static_cast<unsigned char>(r);
            rgb[i * 3 + 1] = static_cast<unsigned char>(g);
            rgb[i * 3 + 2] = static_cast<unsigned char>(b);
        }
    }
}

wxImage ConvertLunaSVGARGBBitmapToWxImage(const wxlunasvg::Bitmap& bitmap)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (bitmap.isNull() || width < 1 || height < 1 || bitmap.data() == nullptr)
        return wxImage();
    const size_t pixels = size_t(width) * size_t(height);
    // wxImage takes ownership of buffers from malloc.
    auto* rgb = static_cast<unsigned char*>(std::calloc(pixels, 3));
    auto* alpha = static_cast<unsigned char*>(std::calloc(pixels, 1));
    if (rgb == nullptr || alpha == nullptr) {
        // Either buffer may be the one that failed; freeing a null pointer does nothing.
        std::free(rgb);
        std::free(alpha);
        return wxImage();
    }
    ConvertLunaSVGARGBRows(bitmap, 0, height, rgb, alpha);
    // The final false tells wxImage that the data is not static, so it frees both buffers itself.
    return wxImage(width, height, rgb, alpha, false);
}
