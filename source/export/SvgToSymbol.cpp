// The SVG symbol text. The matching is a small scanner over the UTF-8 bytes rather than
// std::regex: libstdc++'s engine recurses once per character, so a 100 KB attribute in the
// root tag overflowed the stack, and even 10 KB took a tenth of a second. The scanner keeps
// the matches of the three ECMAScript patterns it replaced, all without regard to case:
//   opening tag  <svg\b([^>]*)>
//   stripped     \s+(?:xmlns|width|height|xml:space)\s*=\s*(['"]).*?\1
//   closing tag  </svg\s*>
// and of the id test \bid\s*= . As in those patterns, white space is the six ASCII blanks,
// a word character is an ASCII letter, digit or "_", and "." stops at a line feed or a
// carriage return.
#include "SourceCodeGenerators.h"

#include "xmlescape.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when `text` holds `word` (lower case) at `pos`, compared without regard to case.
bool matchesAt(std::string_view text, std::size_t pos, std::string_view word)
{
    if (pos > text.size() || text.size() - pos < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lowerAscii(text[pos + i]) != word[i])
            return false;
    }
    return true;
}

std::size_t skipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

// A word boundary (\b) between pos - 1 and pos.
bool isWordBoundary(std::string_view text, std::size_t pos)
{
    const bool before = pos > 0 && isWordChar(text[pos - 1]);
    const bool after = pos < text.size() && isWordChar(text[pos]);
    return before != after;
}

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The first opening svg tag: the whole tag and its attribute text. False when there is none;
// a "<svg" without a ">" after it has none either, nor has any later one.
bool findOpeningTag(std::string_view text, Span& tag, Span& attributes)
{
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1)) {
        if (!matchesAt(text, pos + 1, "svg") || !isWordBoundary(text, pos + 4))
            continue;
        const std::size_t close = text.find('>', pos + 4);
        if (close == std::string_view::npos)
            return false;
        tag = {pos, close + 1};
        attributes = {pos + 4, close};
        return true;
    }
    return false;
}

// The end of the stripped attribute whose leading white space starts at `pos`, or npos.
std::size_t strippedAttributeEnd(std::string_view text, std::size_t pos)
{
    std::size_t name = skipBlanks(text, pos);
    if (name == pos)
        return std::string_view::npos;
    for (std::string_view candidate : {"xmlns", "width", "height", "xml:space"}) {
        if (!matchesAt(text, name, candidate))
            continue;
        std::size_t at = skipBlanks(text, name + candidate.size());
        if (at >= text.size() || text[at] != '=')
            continue;
        at = skipBlanks(text, at + 1);
        if (at >= text.size() || (text[at] != '\'' && text[at] != '"'))
            continue;
        const char quote[] = {text[at], '\n', '\r', '\0'};
        const std::size_t end = text.find_first_of(quote, at + 1);
        if (end == std::string_view::npos || text[end] != text[at])
            continue;
        return end + 1;
    }
    return std::string_view::npos;
}

// The attribute text without its xmlns, width, height and xml:space attributes and the white
// space before each.
std::string stripAttributes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!isBlank(text[pos])) {
            out += text[pos++];
            continue;
        }
        const std::size_t end = strippedAttributeEnd(text, pos);
        if (end != std::string_view::npos) {
            pos = end;
            continue;
        }
        // Every later start in this run of white space reaches the same name, so none matches.
        const std::size_t runEnd = skipBlanks(text, pos);
        out.append(text.substr(pos, runEnd - pos));
        pos = runEnd;
    }
    return out;
}

bool namesId(std::string_view text)
{
    for (std::size_t pos = 0; pos + 2 <= text.size(); ++pos) {
        if (matchesAt(text, pos, "id") && isWordBoundary(text, pos)) {
            const std::size_t at = skipBlanks(text, pos + 2);
            if (at < text.size() && text[at] == '=')
                return true;
        }
    }
    return false;
}

// The closing svg tags of `text` at the root's level replaced by "</symbol>". A nested svg
// keeps its own closing tag: replacing it too would close the symbol early and leave the
// nested opening tag without its end.
std::string replaceClosingTags(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t copied = 0;
    int nested = 0;
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1)) {
        if (matchesAt(text, pos + 1, "svg") && isWordBoundary(text, pos + 4)) {
            const std::size_t close = text.find('>', pos + 4);
            if (close == std::string_view::npos)
                break;
            if (text[close - 1] != '/')
                ++nested;
            pos = close;
            continue;
        }
        if (!matchesAt(text, pos + 1, "/svg"))
            continue;
        const std::size_t close = skipBlanks(text, pos + 5);
        if (close >= text.size() || text[close] != '>')
            continue;
        if (nested > 0) {
            --nested;
        } else {
            out.append(text.substr(copied, pos - copied));
            out += "</symbol>";
            copied = close + 1;
        }
        pos = close;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace

wxString SvgToSymbol(const wxString& svg, const wxString& name)
{
    const wxScopedCharBuffer utf8 = svg.utf8_str();
    const std::string_view text(utf8.data(), utf8.length());
    Span tag, attributeSpan;
    if (!findOpeningTag(text, tag, attributeSpan))
        return svg;

    std::string attributes = stripAttributes(text.substr(attributeSpan.begin, attributeSpan.end - attributeSpan.begin));
    const wxScopedCharBuffer nameUtf8 = name.utf8_str();
    if (nameUtf8.length() > 0 && !namesId(attributes)) {
        // A self-closing root keeps its "/" last, or the added id would stand after it.
        const bool selfClosing = !attributes.empty() && attributes.back() == '/';
        if (selfClosing)
            attributes.pop_back();
        wxlunasvg::appendXmlAttribute(attributes, "id", std::string_view(nameUtf8.data(), nameUtf8.length()));
        if (selfClosing)
            attributes += '/';
    }

    std::string symbol;
    symbol.reserve(text.size() + 32);
    symbol.append(text.substr(0, tag.begin));
    symbol += "<symbol";
    symbol += attributes;
    symbol += '>';
    symbol.append(text.substr(tag.end));
    return wxString::FromUTF8(replaceClosingTags(symbol));
}
