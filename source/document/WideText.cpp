/*
 * Decodes and encodes UTF-8 by hand, with one wchar_t for each code point. Decoding sizes the
 * target for the worst case, fills it through a running index and trims it at the end; the first
 * malformed sequence empties it and stops. Encoding works out the exact byte count first, so the
 * output string is resized only once.
 */
#include "WideText.h"

#include <cstdint>

// The wide string is filled in place: the toolkit keeps a standard wide string inside, and
// hands it out only for reading, so it is written through that handle once it is sized.
static_assert(wxUSE_UNICODE_WCHAR && wxUSE_STL_BASED_WXSTRING && sizeof(wchar_t) == 4,
              "the wide text is written into the toolkit string's own storage");

namespace {

// The reference points into `text` itself, so it must not outlive that string.
std::wstring& storage(wxString& text)
{
    return const_cast<std::wstring&>(text.ToStdWstring());
}

// The continuation bits of byte `i`, -1 when it is not a continuation byte.
int continuation(std::string_view text, std::size_t i)
{
    // An index past the end counts as a missing continuation byte, so a sequence cut off by the
    // end of the text is rejected instead of read beyond it.
    if (i >= text.size())
        return -1;
    const auto byte = static_cast<unsigned char>(text[i]);
    return (byte & 0xC0) == 0x80 ? byte & 0x3F : -1;
}

}  // namespace

bool assignFromUtf8(wxString& target, std::string_view text)
{
    target.clear();
    std::wstring& wide = storage(target);
    // Each code point takes at least one byte, so this size is always enough and `out` never runs
    // ahead of `i`.
    wide.resize(text.size());
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            wide[out++] = wchar_t(lead);
            ++i;
            continue;
        }
        std::uint32_t code = 0, minimum = 0;
        int extra = 0;
        // 80 to BF are continuation bytes, and C0 and C1 could only begin overlong forms, so valid
        // two-byte leads start at C2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            code = lead & 0x1F;
            extra = 1;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            code = lead & 0x0F;
            extra = 2;
            // `minimum` is the smallest code point that needs this length: E0 80 80 decodes to 0,
            // below 0x800, and is refused further down.
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            code = lead & 0x07;
            extra = 3;
            minimum = 0x10000;
        } else {
            wide.clear();
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const int bits = continuation(text, i + std::size_t(k));
            if (bits < 0) {
                wide.clear();
                return false;
            }
            // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | std::uint32_t(bits);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        if (code < minimum || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            wide.clear();
            return false;
        }
        wide[out++] = wchar_t(code);
        i += std::size_t(extra) + 1;
    }
    // Drops the unused tail: the three bytes of U+20AC leave a string of length 1.
    wide.resize(out);
    return true;
}

wxString wideFromUtf8(std::string_view text)
{
    wxString wide;
    // The result can be ignored because a failure already leaves the string empty.
    assignFromUtf8(wide, text);
    return wide;
}

void appendUtf8(std::string& out, const wxString& text)
{
    const std::wstring& wide = text.ToStdWstring();
    std::size_t length = 0;
    for (const wchar_t ch : wide) {
        const auto code = std::uint32_t(ch);
        // These thresholds must match the branches of the writing loop, or it would run past the
        // resized string or leave zero bytes at its end.
        length += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    }
    std::size_t at = out.size();
    out.resize(at + length);
    for (const wchar_t ch : wide) {
        const auto code = std::uint32_t(ch);
        if (code < 0x80) {
            out[at++] = char(code);
        } else if (code < 0x800) {
            // U+00E9 becomes C3 A9: the upper bits give 3, the lower six give 0x29.
            out[at++] = char(0xC0 | (code >> 6));
            out[at++] = char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out[at++] = char(0xE0 | (code >> 12));
            out[at++] = char(0x80 | ((code >> 6) & 0x3F));
            out[at++] = char(0x80 | (code & 0x3F));
        } else {
            out[at++] = char(0xF0 | (code >> 18));
            out[at++] = char(0x80 | ((code >> 12) & 0x3F));
            out[at++] = char(0x80 | ((code >> 6) & 0x3F));
            out[at++] = char(0x80 | (code & 0x3F));
        }
    }
}
