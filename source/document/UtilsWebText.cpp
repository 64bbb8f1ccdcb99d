/*
 * Two independent, stateless conversions for web requests, both reducing text to bytes first: one
 * through UTF-8, the other by keeping one byte per character.
 */
#include "UtilsWebText.h"

#include <wx/base64.h>

#include <string>

namespace {

bool keptAsIs(unsigned char byte)
{
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
        return true;
    switch (byte) {
    case '&':
    case '-':
    case '.':
    case '/':
    case '=':
    case '?':
    case '_': return true;
    default: return false;
    }
}

}  // namespace

wxString URLEncode(const wxString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string encoded;
    encoded.reserve(utf8.length() * 3);
    for (size_t i = 0; i < utf8.length(); ++i) {
        // Unsigned, because a negative char would make the shift below index outside the digit
        // table.
        const auto byte = static_cast<unsigned char>(utf8.data()[i]);
        if (byte == ' ') {
            encoded += '+';
        } else if (keptAsIs(byte)) {
            encoded += char(byte);
        } else {
            // A literal "+" is 0x2B and becomes "%2B", which keeps it distinct from an encoded
            // space.
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return wxString::FromAscii(encoded.c_str());
}

wxString qbGenerateAuthString(const wxString& user, const wxString& password)
{
    const wxString joined = user + ":" + password;
    std::string bytes;
    bytes.reserve(joined.length());
    for (wxUniChar c : joined)
        bytes += char(c.GetValue() & 0xFF);
    // Passing the size keeps zero bytes, such as U+0100 masked to 0x00, from ending the data.
    return "Basic " + wxBase64Encode(bytes.data(), bytes.size());
}
