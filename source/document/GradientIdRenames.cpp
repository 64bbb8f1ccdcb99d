/*
 * Converts the rename table to UTF-8 once, then walks the element tree from the root and looks up
 * the ids found in paint and style attributes, and in gradient hrefs. Attribute text is rebuilt by
 * a scanner that copies everything except the ids, so quoting and surrounding text survive.
 */
#include "GradientIdRenames.h"

#include "ElementWalk.h"

#include "document.h"
#include "svgelement.h"

#include <string>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

using Renames = std::map<std::string, std::string>;

const char* const kReferenceAttributes[] = {"fill", "stroke", "style"};

// The value with each url reference whose id the table holds rewritten; each character of
// the value is read once, so a new id is never looked up again.
std::string rewriteReferences(const std::string& value, const Renames& renames)
{
    // `from` marks the first character not yet copied to `out`. With a -> b, "url(#a) red" gives
    // "url(#", then "b", and `from` = 6 leaves ") red" for the tail.
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = value.find("url(", from); at != std::string::npos; at = value.find("url(", from)) {
        std::size_t p = at + 4;
        const char quote = p < value.size() && (value[p] == '"' || value[p] == '\'') ? value[p] : '\0';
        if (quote)
            ++p;
        if (p < value.size() && value[p] == '#') {
            const std::size_t idStart = p + 1;
            // A quoted id ends only at its own quote directly followed by ")", so a ")" inside the
            // quotes does not cut it short.
            const std::size_t close =
                quote ? value.find(std::string(1, quote) + ")", idStart) : value.find(')', idStart);
            if (close != std::string::npos) {
                const auto rename = renames.find(value.substr(idStart, close - idStart));
                if (rename != renames.end()) {
                    out.append(value, from, idStart - from);
                    out += rename->second;
                    from = close;
                    continue;
                }
            }
        }
        // Not a reference to rename: copy through "url(" and resume after it, so the search always
        // advances.
        out.append(value, from, at + 4 - from);
        from = at + 4;
    }
    out.append(value, from, std::string::npos);
    return out;
}

std::string narrow(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

}  // namespace

void renameGradientReferences(wxlunasvg::Document& document, const std::map<wxString, wxString>& renames)
{
    Renames table;
    // Empty old ids and renames to the same id are dropped; if none remain, the tree is not
    // walked.
    for (const auto& [from, to] : renames)
        if (!from.empty() && from != to)
            table.emplace(narrow(from), narrow(to));
    if (table.empty())
        return;
    walkElements(document.rootElement(), [&table](SVGElement* element) {
        for (const char* attribute : kReferenceAttributes) {
            const std::string& value = element->getAttribute(attribute);
            if (value.find("url(") == std::string::npos)
                continue;
            const std::string rewritten = rewriteReferences(value, table);
            // Unchanged values are not set again.
            if (rewritten != value)
                element->setAttribute(attribute, rewritten);
        }
        if (element->id() == ElementID::LinearGradient || element->id() == ElementID::RadialGradient) {
            const std::string& href = element->getAttribute("href");
            // The whole text after "#" must match an old id; a lone "#" is skipped.
            const auto rename = href.size() > 1 && href[0] == '#' ? table.find(href.substr(1)) : table.end();
            if (rename != table.end())
                element->setAttribute("href", "#" + rename->second);
        }
        return true;
    });
}
