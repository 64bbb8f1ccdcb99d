/*
 * Cuts texts, path names and labels at separators, and checks text for SVG tags and for valid
 * UTF-8. The column lookup indexes into the full split, while the path and label functions share a
 * helper that cuts at the last separator, where SplitString cuts at the first. The separator
 * itself is dropped in each case.
 */
#include "UtilsStrings.h"

#include <cstdint>

namespace {

// Splits at the last `separator`; without one, `after` gets the whole text and `before` stays.
void splitAtLast(const wxString& text, wxUniChar separator, wxString& before, wxString& after)
{
    const size_t at = text.rfind(separator);
    if (at == wxString::npos) {
        after = text;
        return;
    }
    before = text.substr(0, at);
    after = text.substr(at + 1);
}

}  // namespace

void SplitString(const wxString& text, wxUniChar separator, wxString& left, wxString& right)
{
    const size_t at = text.find(separator);
    if (at == wxString::npos) {
        left = text;
        right.clear();
        return;
    }
    left = text.substr(0, at);
    right = text.substr(at + 1);
}

std::vector<wxString> QbSplitString(const wxString& text, wxUniChar separator)
{
    std::vector<wxString> pieces;
    size_t start = 0;
    // Stops once start reaches the length, so an empty text gives no pieces and a trailing
    // separator adds none: "a;;b;" gives "a", an empty piece and "b".
    while (start < text.length()) {
        const size_t at = text.find(separator, start);
        if (at == wxString::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

wxString GetStringAtColumn(const wxString& text, int column, wxUniChar separator)
{
    if (column < 0)
        return wxString();
    const std::vector<wxString> fields = QbSplitString(text, separator);
    if (static_cast<size_t>(column) >= fields.size())
        return wxString();
    return fields[static_cast<size_t>(column)];
}

void QbSplitPathName(const wxString& path, wxString& folder, wxString& name)
{
    splitAtLast(path, '/', folder, name);
}

wxString QbGetDir(const wxString& path)
{
    // Stays empty when the path holds no "/", because the split then leaves it untouched.
    wxString folder;
    wxString name;
    QbSplitPathName(path, folder, name);
    return folder;
}

// Cuts by length alone without comparing oldBase to the path, so callers must pass a real prefix:
// "/a/x.svg" with bases "/a" and "/b" becomes "/b/x.svg".
wxString QbRedirectRelativePathname(const wxString& path, const wxString& oldBase, const wxString& newBase)
{
    if (oldBase.length() >= path.length())
        return newBase;
    return newBase + path.substr(oldBase.length());
}

void QbSplitLabelLink(const wxString& text, wxString& label, wxString& link)
{
    splitAtLast(text, '|', label, link);
}

bool containsSVGTags(const wxString& text)
{
    const wxString lower = text.Lower();
    return lower.find("<svg") != wxString::npos && lower.find("</svg>") != wxString::npos;
}

bool isWellFormedUtf8(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t cp;
        // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong forms
        // of ASCII, so none of them may lead a sequence.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (next & 0x3F);
        }
        // The lead byte does not rule out every bad value: E0 80 80 decodes to 0 (overlong), ED A0
        // 80 to 0xD800 (a surrogate) and F4 90 80 80 to 0x110000 (beyond the last code point).
        if ((length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}
