/*
 * Cuts style text into declarations with one splitter, on which both the reader and the rewriter
 * are built. The inheritance lookup climbs the XML tree and uses the reader on each ancestor's
 * style.
 */
#include "StyleDeclarations.h"

#include "svgtextscan.h"

#include <wx/xml/xml.h>

namespace {

// Calls visit(declaration, name, value) for every "name:value" piece between semicolons.
template <typename Visit>
void forEachDeclaration(std::string_view style, Visit visit)
{
    while (!style.empty()) {
        const std::size_t semicolon = style.find(';');
        const std::string_view declaration = style.substr(0, semicolon);
        // A closing semicolon adds no empty piece: "fill:red;" gives one piece, while
        // "fill:red;;x:1" gives three.
        style = semicolon == std::string_view::npos ? std::string_view() : style.substr(semicolon + 1);
        // Only the first colon divides, so later ones stay in the value. Pieces without a colon
        // are still visited, which lets setStyleDeclaration copy them.
        const std::size_t colon = declaration.find(':');
        if (colon != std::string_view::npos)
            visit(declaration, wxlunasvg::trimSvgSpaces(declaration.substr(0, colon)),
                  wxlunasvg::trimSvgSpaces(declaration.substr(colon + 1)));
        else
            visit(declaration, std::string_view(), std::string_view());
    }
}

}  // namespace

std::string styleDeclaration(std::string_view style, std::string_view property)
{
    std::string found;
    // Later matches overwrite earlier ones, so "fill:red;fill:blue" gives "blue".
    forEachDeclaration(style, [&](std::string_view, std::string_view name, std::string_view value) {
        if (name == property)
            found = std::string(value);
    });
    return found;
}

std::string setStyleDeclaration(std::string_view style, std::string_view property, std::string_view value)
{
    std::string out;
    bool first = true;
    forEachDeclaration(style, [&](std::string_view declaration, std::string_view name, std::string_view) {
        if (!first)
            out += ';';
        first = false;
        // A replaced declaration loses its outer spaces: " fill : red;x:1" set to blue becomes
        // "fill:blue;x:1".
        if (name == property) {
            out.append(name.data(), name.size());
            out += ':';
            out.append(value.data(), value.size());
        } else {
            out.append(declaration.data(), declaration.size());
        }
    });
    return out;
}

bool inheritedPresentationValue(const wxXmlNode* element, const std::string& property, std::string& value)
{
    for (const wxXmlNode* ancestor = element ? element->GetParent() : nullptr; ancestor;
         ancestor = ancestor->GetParent()) {
        if (ancestor->GetType() != wxXML_ELEMENT_NODE)
            continue;
        wxString text;
        if (ancestor->GetAttribute("style", &text)) {
            // Overwrites `value` even when nothing is found, so callers must not count on its old
            // content after a false result. An empty result falls through to the attribute.
            value = styleDeclaration(text.utf8_string(), property);
            if (!value.empty())
                return true;
        }
        // Unlike a style declaration, an attribute that is present ends the search even when its
        // text is empty.
        if (ancestor->GetAttribute(wxString::FromUTF8(property), &text)) {
            value = text.utf8_string();
            return true;
        }
    }
    return false;
}
