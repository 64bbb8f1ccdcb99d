// The door's first step: the bytes of a file as UTF-8 text, so that the pre-pass, the XML
// reader and every later step see one encoding. UTF-16 is recognised by its byte-order mark
// (or by "<?" written in sixteen-bit units); eight-bit text is read in the encoding its XML
// declaration names, UTF-8 when it names none. Text that is not valid in its encoding, or an
// encoding nobody knows, is refused with a reason rather than guessed at, since a guess
// could carry bytes through the door that no XML reader accepts afterwards.
#include "SvgSanitizer.h"

#include "UtilsStrings.h"

#include <wx/strconv.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void appendCodePoint(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool decodeUtf16(const std::string& bytes, std::size_t start, bool bigEndian, std::string& out)
{
    if ((bytes.size() - start) % 2 != 0)
        return false;
    out.clear();
    out.reserve(bytes.size() - start);
    const auto unit = [&](std::size_t at) {
        const auto hi = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
        const auto lo = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
        return static_cast<std::uint32_t>(hi << 8 | lo);
    };
    for (std::size_t at = start; at < bytes.size(); at += 2) {
        std::uint32_t cp = unit(at);
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (at + 2 >= bytes.size())
                return false;
            const std::uint32_t low = unit(at + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        }
        appendCodePoint(out, cp);
    }
    return true;
}

bool startsWith(const std::string& bytes, const char* prefix, std::size_t length)
{
    return bytes.compare(0, length, prefix, length) == 0;
}

// The encoding named by an XML declaration at the very start ("" when there is none).
std::string declaredEncoding(const std::string& bytes)
{
    if (!startsWith(bytes, "<?xml", 5) || bytes.size() < 6 || !std::isspace(static_cast<unsigned char>(bytes[5])))
        return std::string();
    const std::size_t end = bytes.find("?>");
    const std::string declaration = bytes.substr(0, end == std::string::npos ? bytes.size() : end);
    std::size_t at = declaration.find("encoding");
    if (at == std::string::npos)
        return std::string();
    at += 8;
    const auto skipSpace = [&] {
        while (at < declaration.size() && std::isspace(static_cast<unsigned char>(declaration[at])))
            ++at;
    };
    skipSpace();
    if (at >= declaration.size() || declaration[at] != '=')
        return std::string();
    ++at;
    skipSpace();
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return std::string();
    const std::size_t close = declaration.find(declaration[at], at + 1);
    if (close == std::string::npos)
        return std::string();
    return declaration.substr(at + 1, close - at - 1);
}

std::string lower(std::string text)
{
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// An encoding name as XML writes one: a letter, then letters, digits, ".", "_" and "-".
bool isEncodingName(const std::string& name)
{
    if (name.empty() || name.size() > 64 || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (char ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.' && ch != '_' && ch != '-')
            return false;
    return true;
}

bool decodeEightBit(const std::string& bytes, std::string& utf8, wxString& reason)
{
    const std::string name = declaredEncoding(bytes);
    const std::string key = lower(name);
    // A file that declares sixteen bits but is written in eight was saved by a tool that got
    // the declaration wrong; its bytes are read as UTF-8 like undeclared text.
    if (key.empty() || key == "utf-8" || key == "utf8" || key == "us-ascii" || key == "ascii" || key == "utf-16" ||
        key == "utf-16le" || key == "utf-16be") {
        if (!isWellFormedUtf8(bytes)) {
            reason = "The file is not valid UTF-8 text";
            return false;
        }
        utf8 = bytes;
        return true;
    }
    if (key == "iso-8859-1" || key == "latin1" || key == "latin-1" || key == "iso_8859-1") {
        utf8.clear();
        utf8.reserve(bytes.size() + bytes.size() / 8);
        for (char ch : bytes)
            appendCodePoint(utf8, static_cast<unsigned char>(ch));
        return true;
    }
    wxCSConv converter(isEncodingName(name) ? wxString::FromUTF8(name) : wxString("unknown"));
    if (!isEncodingName(name) || !converter.IsOk()) {
        reason = wxString::Format("The file names a character encoding that is not known: \"%s\"",
                                  wxString::From8BitData(name.substr(0, 64).c_str()));
        return false;
    }
    const wxString text(bytes.data(), converter, bytes.size());
    if (text.empty()) {
        reason = wxString::Format("The file is not valid text in its encoding \"%s\"", wxString::FromUTF8(name));
        return false;
    }
    const wxScopedCharBuffer converted = text.utf8_str();
    utf8.assign(converted.data(), converted.length());
    return true;
}

}  // namespace

bool DecodeMarkupToUtf8(const std::string& bytes, std::string& utf8, wxString& reason)
{
    if (startsWith(bytes, "\xFF\xFE\0\0", 4) || startsWith(bytes, "\0\0\xFE\xFF", 4)) {
        reason = "The file is UTF-32 text, which is not read";
        return false;
    }
    const bool littleMark = startsWith(bytes, "\xFF\xFE", 2), bigMark = startsWith(bytes, "\xFE\xFF", 2);
    const bool littleBare = startsWith(bytes, "<\0?\0", 4), bigBare = startsWith(bytes, "\0<\0?", 4);
    if (littleMark || bigMark || littleBare || bigBare) {
        if (!decodeUtf16(bytes, littleMark || bigMark ? 2 : 0, bigMark || bigBare, utf8)) {
            reason = "The file is not valid UTF-16 text";
            return false;
        }
        return true;
    }
    if (startsWith(bytes, "\xEF\xBB\xBF", 3)) {
        if (!isWellFormedUtf8(std::string_view(bytes).substr(3))) {
            reason = "The file is not valid UTF-8 text";
            return false;
        }
        utf8 = bytes.substr(3);
        return true;
    }
    return decodeEightBit(bytes, utf8, reason);
}
