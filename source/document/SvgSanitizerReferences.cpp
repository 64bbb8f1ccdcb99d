// References to what the door dropped. Once the kept set is decided, every reference that names
// no element of the clean tree goes: a clip path, mask, filter or marker that is not there is
// dropped with the property, and a paint that is not there falls back as SVG draws it (to the
// fallback colour written after the url, to none without one). Links of `use` elements and
// gradients that name nothing are removed. Presentation attributes, `style` attributes and style
// sheets are cleaned alike, so every url(#id) and href="#id" the editor writes names an element
// the file holds.
#include "SvgSanitizer.h"

#include <wx/xml/xml.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Ids = std::unordered_set<std::string>;

std::string utf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

bool isSpace(wxUniChar ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

wxString trimmed(const wxString& text)
{
    std::size_t start = 0, end = text.length();
    while (start < end && isSpace(text[start]))
        ++start;
    while (end > start && isSpace(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

enum class Kind {
    Other,
    Paint,     // fill, stroke: a missing url falls back
    Reference  // clip-path, mask, filter, markers: a missing url drops the property
};

Kind kindOf(const wxString& property)
{
    const wxString name = trimmed(property).Lower();
    if (name == "fill" || name == "stroke")
        return Kind::Paint;
    if (name == "clip-path" || name == "mask" || name == "filter" || name == "marker" || name == "marker-start" ||
        name == "marker-mid" || name == "marker-end")
        return Kind::Reference;
    return Kind::Other;
}

// The first "url(" in any case at or after `from`, npos when none; the text is not copied (a
// style may run to megabytes).
std::size_t findUrl(const wxString& text, std::size_t from = 0)
{
    const auto lower = [](wxUniChar ch) { return ch >= 'A' && ch <= 'Z' ? wxUniChar(ch.GetValue() + 32) : ch; };
    const std::size_t length = text.length();
    for (std::size_t i = from; i + 4 <= length; ++i)
        if (lower(text[i]) == 'u' && lower(text[i + 1]) == 'r' && lower(text[i + 2]) == 'l' && text[i + 3] == '(')
            return i;
    return wxString::npos;
}

// The url starting at `at` ("url(" there): whether it names an element of `ids`, and where it
// ends (past its ")", or the text's end when unclosed).
bool urlNamesKept(const wxString& text, std::size_t at, const Ids& ids, std::size_t& end)
{
    std::size_t pos = at + 4;
    const std::size_t close = text.find(')', pos);
    end = close == wxString::npos ? text.length() : close + 1;
    wxString inner = trimmed(text.substr(pos, (close == wxString::npos ? text.length() : close) - pos));
    if (inner.length() >= 2 && (inner[0] == '"' || inner[0] == '\'') && inner.Last() == inner[0])
        inner = trimmed(inner.substr(1, inner.length() - 2));
    return inner.length() > 1 && inner[0] == '#' && ids.count(utf8(inner.substr(1))) != 0;
}

// A paint whose url names nothing: the fallback written after it, "none" without one (an
// "!important" stays at the end).
wxString paintFallback(const wxString& rest)
{
    const wxString fallback = trimmed(rest);
    if (fallback.empty())
        return "none";
    return fallback[0] == '!' ? "none " + fallback : fallback;
}

enum class Fix {
    Keep,
    Replace,
    Drop
};

// What becomes of one property value: kept, replaced by `replaced`, or dropped.
Fix fixValue(Kind kind, const wxString& value, const Ids& ids, wxString& replaced)
{
    if (kind == Kind::Other)
        return Fix::Keep;
    const std::size_t at = findUrl(value);
    if (at == wxString::npos)
        return Fix::Keep;
    std::size_t end = 0;
    if (urlNamesKept(value, at, ids, end))
        return Fix::Keep;
    if (kind == Kind::Reference)
        return Fix::Drop;
    replaced = paintFallback(value.substr(end));
    return Fix::Replace;
}

// A list of declarations ("a: b; c: d"), as in a style attribute or one rule of a style sheet:
// the declarations whose url names nothing are replaced or dropped, the others kept as written.
// False when nothing changed.
bool fixDeclarations(const wxString& text, const Ids& ids, wxString& out)
{
    if (findUrl(text) == wxString::npos)
        return false;
    bool changed = false;
    std::vector<wxString> kept;
    std::size_t start = 0;
    while (start <= text.length()) {
        std::size_t stop = text.find(';', start);
        if (stop == wxString::npos)
            stop = text.length();
        const wxString declaration = text.substr(start, stop - start);
        const std::size_t colon = declaration.find(':');
        wxString replaced;
        const Fix fix = colon == wxString::npos ? Fix::Keep
                                                : fixValue(kindOf(declaration.substr(0, colon)),
                                                           declaration.substr(colon + 1), ids, replaced);
        if (fix == Fix::Keep)
            kept.push_back(declaration);
        else if (fix == Fix::Replace)
            kept.push_back(declaration.substr(0, colon + 1) + replaced);
        changed = changed || fix != Fix::Keep;
        start = stop + 1;
    }
    if (!changed)
        return false;
    out.clear();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i)
            out += ';';
        out += kept[i];
    }
    return true;
}

// A style sheet: the declarations of every rule are cleaned as a style attribute's are; the
// selectors and at-rules around them stay as written.
bool fixStyleSheet(const wxString& sheet, const Ids& ids, wxString& out)
{
    if (findUrl(sheet) == wxString::npos)
        return false;
    out.clear();
    bool changed = false;
    std::size_t pos = 0;
    while (pos < sheet.length()) {
        const std::size_t open = sheet.find('{', pos);
        if (open == wxString::npos)
            break;
        std::size_t close = sheet.find_first_of("{}", open + 1);
        // A nested block (an at-rule): its inner rules are reached by going on from its "{".
        if (close != wxString::npos && sheet[close] == '{') {
            out += sheet.substr(pos, open + 1 - pos);
            pos = open + 1;
            continue;
        }
        if (close == wxString::npos)
            close = sheet.length();
        const wxString body = sheet.substr(open + 1, close - open - 1);
        wxString fixed;
        out += sheet.substr(pos, open + 1 - pos);
        if (fixDeclarations(body, ids, fixed)) {
            out += fixed;
            changed = true;
        } else {
            out += body;
        }
        pos = close;
    }
    out += sheet.substr(pos);
    return changed;
}

void collectIds(const wxXmlNode* node, Ids& ids)
{
    for (; node; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
            if (a->GetName() == "id")
                ids.insert(utf8(a->GetValue()));
        collectIds(node->GetChildren(), ids);
    }
}

bool isLink(const wxString& name)
{
    return name == "href" || name == "xlink:href";
}

bool linkNamesKept(const wxString& value, const Ids& ids)
{
    const wxString target = trimmed(value);
    return target.length() > 1 && target[0] == '#' && ids.count(utf8(target.substr(1))) != 0;
}

void fixElement(wxXmlNode* node, const Ids& ids)
{
    // Attributes that name nothing are destroyed, paints that name nothing rewritten in place.
    FilterAttributes(node, [&ids](wxXmlAttribute& attribute) {
        const wxString& name = attribute.GetName();
        if (isLink(name))
            return linkNamesKept(attribute.GetValue(), ids);
        wxString replaced;
        if (name == "style") {
            if (fixDeclarations(attribute.GetValue(), ids, replaced))
                attribute.SetValue(replaced);
            return true;
        }
        const Fix fix = fixValue(kindOf(name), attribute.GetValue(), ids, replaced);
        if (fix == Fix::Replace)
            attribute.SetValue(replaced);
        return fix != Fix::Drop;
    });

    const bool sheet = node->GetName().Lower() == "style";
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE) {
            fixElement(child, ids);
        } else if (sheet && (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)) {
            wxString fixed;
            if (fixStyleSheet(child->GetContent(), ids, fixed))
                child->SetContent(fixed);
        }
    }
}

}  // namespace

void RemoveReferencesToMissingElements(wxXmlNode* root)
{
    if (!root || root->GetType() != wxXML_ELEMENT_NODE)
        return;
    Ids ids;
    collectIds(root, ids);
    fixElement(root, ids);
}
