/*
 * Escapes byte by byte into a string the caller owns; the attribute and the string-returning forms
 * both go through the one appending function.
 */
#include "xmlescape.h"

namespace wxlunasvg {

void appendXmlEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default:
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed
            // and be dropped as control characters.
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c;
            break;
        }
    }
}

void appendXmlAttribute(std::string& out, std::string_view name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendXmlEscaped(out, value);
    out += '"';
}

std::string xmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    appendXmlEscaped(out, text);
    return out;
}

}  // namespace wxlunasvg
