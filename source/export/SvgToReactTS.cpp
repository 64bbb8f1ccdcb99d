// The React function component text.
#include "SourceCodeGenerators.h"

#include <algorithm>
#include <iterator>

namespace {

// Words that cannot name a function in a TypeScript module (module code is strict).
const char* const kReservedWords[] = {
    "arguments", "await",      "break",     "case",   "catch",    "class",  "const",      "continue",
    "debugger",  "default",    "delete",    "do",     "else",     "enum",   "eval",       "export",
    "extends",   "false",      "finally",   "for",    "function", "if",     "implements", "import",
    "in",        "instanceof", "interface", "let",    "new",      "null",   "package",    "private",
    "protected", "public",     "return",    "static", "super",    "switch", "this",       "throw",
    "true",      "try",        "typeof",    "var",    "void",     "while",  "with",       "yield",
};

bool isIdentifierChar(wxUniChar c)
{
    const auto v = c.GetValue();
    return (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') || v == '_' || v == '$';
}

// The name as a function name: characters outside [A-Za-z0-9_$] (blanks, dots, hyphens, any
// letter beyond ASCII) become "_"; a leading digit or a reserved word gets "_" before it.
wxString componentIdentifier(const wxString& name)
{
    wxString out;
    out.reserve(name.length() + 1);
    for (const wxUniChar c : name)
        out += isIdentifierChar(c) ? c : wxUniChar('_');
    if (out.empty())
        return "icon";
    const bool reserved = std::any_of(std::begin(kReservedWords), std::end(kReservedWords),
                                      [&](const char* word) { return out == word; });
    const bool leadingDigit = out[0] >= '0' && out[0] <= '9';
    if (leadingDigit || reserved)
        out.Prepend("_");
    return out;
}

bool isAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameEnd(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '=' || c == '/' || c == '>';
}

// React's spelling of a namespaced XML attribute name (xml:space -> xmlSpace, xmlns:xlink ->
// xmlnsXlink, xlink:href -> xlinkHref); other names unchanged. Its types know only that
// spelling, so the XML one does not compile.
wxString reactAttributeName(const wxString& name)
{
    for (const char* prefix : {"xml:", "xmlns:", "xlink:"}) {
        const wxString p(prefix);
        if (name.length() > p.length() && name.StartsWith(p)) {
            wxString local = name.Mid(p.length());
            if (local[0] >= 'a' && local[0] <= 'z')
                local[0] = wxUniChar(local[0].GetValue() - 'a' + 'A');
            return p.Left(p.length() - 1) + local;
        }
    }
    return name;
}

// The attribute names of every tag in React's spelling; values, text and comments unchanged.
wxString withReactAttributeNames(const wxString& svg)
{
    wxString out;
    out.reserve(svg.length());
    const size_t length = svg.length();
    size_t i = 0;
    // Copies up to (not including) `stop`, or to the end when it is npos.
    auto copyTo = [&](size_t stop) {
        stop = std::min(stop, length);
        out.append(svg, i, stop - i);
        i = stop;
    };
    while (i < length) {
        copyTo(svg.find('<', i));
        if (i >= length)
            break;
        if (svg.compare(i, 4, "<!--") == 0) {
            const size_t end = svg.find("-->", i + 4);
            copyTo(end == wxString::npos ? end : end + 3);
            continue;
        }
        const bool startTag = i + 1 < length && isAsciiLetter(svg[i + 1]);
        out += svg[i++];
        if (!startTag)
            continue;
        while (i < length && !isNameEnd(svg[i]))  // the element's name
            out += svg[i++];
        while (i < length && svg[i] != '>') {
            const wxUniChar c = svg[i];
            if (c == '"' || c == '\'') {
                const size_t end = svg.find(c, i + 1);
                copyTo(end == wxString::npos ? end : end + 1);
            } else if (isNameEnd(c)) {
                out += c;
                ++i;
            } else {
                const size_t start = i;
                bool namespaced = false;
                for (; i < length && !isNameEnd(svg[i]) && svg[i] != '"' && svg[i] != '\''; ++i)
                    namespaced = namespaced || svg[i] == ':';
                if (namespaced)
                    out += reactAttributeName(svg.substr(start, i - start));
                else
                    out.append(svg, start, i - start);
            }
        }
    }
    return out;
}

}  // namespace

wxString SvgToReactTS(wxString svg, wxString name)
{
    wxString out;
    out.reserve(svg.length() + name.length() + 128);
    out << "import type { SVGProps } from 'react';\n"
        << "\n"
        << "export function " << componentIdentifier(name) << "(props: SVGProps<SVGSVGElement>) {\n"
        << "  return (\n"
        << "    " << withReactAttributeNames(svg) << "\n"
        << "  )\n"
        << "}\n";
    return out;
}
