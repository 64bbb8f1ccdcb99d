// The optimiser works on the toolkit's XML tree with a few passes, each a free function
// below. Every text step is a hand-written forward scanner: values come from files and must
// not cost more than one pass.
#include "SvgOptimizer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "Globals.h"
#include "StyleDeclarations.h"
#include "svgminify.h"
#include "svgparser.h"

namespace {

using IdSet = std::unordered_set<std::string>;

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string utf8(const wxString& text)
{
    return text.utf8_string();
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isXmlSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isXmlSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Removes one declaration of the given opening ("<?xml", "<!DOCTYPE") when it stands at the
// very start, together with the white space around it.
void stripLeading(std::string& text, std::string_view opening)
{
    std::size_t pos = 0;
    while (pos < text.size() && isXmlSpace(text[pos]))
        ++pos;
    if (text.compare(pos, opening.size(), opening) != 0)
        return;
    const std::size_t close = text.find('>', pos + opening.size());
    if (close == std::string::npos)
        return;
    std::size_t end = close + 1;
    while (end < text.size() && isXmlSpace(text[end]))
        ++end;
    text.erase(0, end);
}

void StripXmlProlog(std::string& text)
{
    stripLeading(text, "<?xml");
    stripLeading(text, "<!DOCTYPE");
}

// Deepest element nesting of the markup, read without building anything; comments,
// CDATA, processing instructions and quoted attribute values are skipped. The toolkit's
// tree is freed and written recursively, so a deeper text is never handed to it.
bool nestsWithin(std::string_view text, int limit)
{
    int depth = 0;
    std::size_t pos = 0;
    auto skipPast = [&](std::string_view closing) {
        const std::size_t at = text.find(closing, pos);
        pos = at == std::string_view::npos ? text.size() : at + closing.size();
    };
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        if (text.compare(pos, 4, "<!--") == 0) {
            pos += 4;
            skipPast("-->");
        } else if (text.compare(pos, 9, "<![CDATA[") == 0) {
            pos += 9;
            skipPast("]]>");
        } else if (text.compare(pos, 2, "<?") == 0 || text.compare(pos, 2, "<!") == 0) {
            pos += 2;
            skipPast(">");
        } else if (text.compare(pos, 2, "</") == 0) {
            --depth;
            pos += 2;
            skipPast(">");
        } else {
            ++pos;
            char quote = 0;
            bool selfClosing = false;
            for (; pos < text.size(); ++pos) {
                const char c = text[pos];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    selfClosing = text[pos - 1] == '/';
                    ++pos;
                    break;
                }
            }
            if (!selfClosing && ++depth > limit)
                return false;
        }
    }
    return true;
}

// Runs of line breaks with nothing but blanks and tabs between them become one line break;
// the indentation of the line after the run stays.
std::string collapseBlankLines(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    auto newlineAt = [&](std::size_t p) -> std::size_t {
        if (p < text.size() && text[p] == '\n')
            return 1;
        if (p + 1 < text.size() && text[p] == '\r' && text[p + 1] == '\n')
            return 2;
        return 0;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t first = newlineAt(pos);
        if (first == 0) {
            out += text[pos++];
            continue;
        }
        std::size_t lineStart = pos + first;
        bool collapsed = false;
        for (;;) {
            std::size_t p = lineStart;
            while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
                ++p;
            const std::size_t next = newlineAt(p);
            if (next == 0)
                break;
            lineStart = p + next;
            collapsed = true;
        }
        if (collapsed)
            out += '\n';
        else
            out.append(text, pos, first);
        pos = lineStart;
    }
    return out;
}

std::vector<wxXmlNode*> childrenOf(wxXmlNode* node)
{
    std::vector<wxXmlNode*> list;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        list.push_back(child);
    return list;
}

void removeNode(wxXmlNode* parent, wxXmlNode* child)
{
    parent->RemoveChild(child);
    delete child;
}

void RemoveComments(wxXmlNode* node)
{
    for (wxXmlNode* child : childrenOf(node)) {
        if (child->GetType() == wxXML_COMMENT_NODE)
            removeNode(node, child);
        else
            RemoveComments(child);
    }
}

void RemoveMetadataAndEmptyGroups(wxXmlNode* node)
{
    for (wxXmlNode* child : childrenOf(node)) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == "metadata" || name == "title" || name == "desc") {
            removeNode(node, child);
            continue;
        }
        RemoveMetadataAndEmptyGroups(child);
        if (name == "g" && child->GetAttributes() == nullptr && child->GetChildren() == nullptr)
            removeNode(node, child);
    }
}

struct DefaultValue {
    const char* name;
    const char* value;
    bool inherited;
};

constexpr DefaultValue kDefaults[] = {
    {"fill", "black", true},          {"stroke", "none", true},           {"stroke-width", "1", true},
    {"stroke-linecap", "butt", true}, {"stroke-linejoin", "miter", true}, {"fill-rule", "nonzero", true},
    {"opacity", "1", false},
};

// A default-valued attribute may go only when the element would get the same value without
// it: the property does not inherit, or nothing above the element sets it otherwise. With a
// style sheet in the document the ancestors' values are unknown, so inherited ones stay.
bool isDroppableDefault(const wxXmlNode* element, const std::string& name, const std::string& value, bool hasStyleSheet)
{
    for (const DefaultValue& entry : kDefaults) {
        if (name != entry.name || value != entry.value)
            continue;
        if (!entry.inherited)
            return true;
        if (hasStyleSheet)
            return false;
        std::string above;
        return !inheritedPresentationValue(element, name, above) || above == entry.value;
    }
    return false;
}

bool startsWith(const std::string& text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Deletes, on `node` and every element below it, the attributes for which
// `doomed(element, name, value)` holds.
template <typename Doomed>
void removeAttributesWhere(wxXmlNode* node, const Doomed& doomed)
{
    if (node->GetType() == wxXML_ELEMENT_NODE) {
        std::vector<wxString> names;
        for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext()) {
            if (doomed(node, utf8(attribute->GetName()), attribute->GetValue()))
                names.push_back(attribute->GetName());
        }
        for (const wxString& name : names)
            node->DeleteAttribute(name);
    }
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        removeAttributesWhere(child, doomed);
}

void CleanAttributes(wxXmlNode* root, bool hasStyleSheet)
{
    removeAttributesWhere(root, [hasStyleSheet](wxXmlNode* node, const std::string& name, const wxString& value) {
        // Namespace declarations are pruned at the end, once it is known which prefixes are
        // still in use.
        return startsWith(name, "inkscape:") || startsWith(name, "sodipodi:") || name == "version" ||
               name == "baseProfile" || isDroppableDefault(node, name, utf8(value), hasStyleSheet);
    });
}

// Every "url(#id)" of the text, with or without quotes around the reference.
void collectUrlReferences(std::string_view text, IdSet& ids)
{
    std::size_t pos = 0;
    while ((pos = text.find("url(", pos)) != std::string_view::npos) {
        pos += 4;
        while (pos < text.size() && isXmlSpace(text[pos]))
            ++pos;
        char quote = 0;
        if (pos < text.size() && (text[pos] == '"' || text[pos] == '\'')) {
            quote = text[pos];
            ++pos;
        }
        if (pos >= text.size() || text[pos] != '#')
            continue;
        ++pos;
        std::size_t end = pos;
        while (end < text.size() && text[end] != ')' && (quote == 0 || text[end] != quote))
            ++end;
        const std::string_view id = trim(text.substr(pos, end - pos));
        if (!id.empty())
            ids.emplace(id);
        pos = end;
    }
}

bool hasNamedElement(const wxXmlNode* node, const wxString& name)
{
    if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == name)
        return true;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (hasNamedElement(child, name))
            return true;
    return false;
}

void CollectUsedIds(const wxXmlNode* node, IdSet& ids)
{
    if (node->GetType() == wxXML_ELEMENT_NODE) {
        for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext()) {
            const std::string value = utf8(attribute->GetValue());
            collectUrlReferences(value, ids);
            const wxString& name = attribute->GetName();
            if ((name == "href" || name == "xlink:href") && startsWith(value, "#") && value.size() > 1)
                ids.insert(value.substr(1));
        }
    } else if (node->GetType() == wxXML_TEXT_NODE || node->GetType() == wxXML_CDATA_SECTION_NODE) {
        // Rules of a style sheet refer to definitions too.
        const wxXmlNode* parent = node->GetParent();
        if (parent && parent->GetName() == "style")
            collectUrlReferences(utf8(node->GetContent()), ids);
    }
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        CollectUsedIds(child, ids);
}

void MinifyPathData(wxXmlNode* node)
{
    if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName().IsSameAs("path", false)) {
        for (wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext()) {
            if (attribute->GetName() != "d" || attribute->GetValue().empty())
                continue;
            const std::string minified =
                wxlunasvg::minifyPathData(utf8(attribute->GetValue()), gDecimalPrecisionMinify);
            attribute->SetValue(wxString::FromUTF8(minified.data(), minified.size()));
        }
    }
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        MinifyPathData(child);
}

// The prefix of a qualified name ("xlink" of "xlink:href"), empty when there is none.
std::string prefixOf(const wxString& name)
{
    const std::string text = utf8(name);
    const std::size_t colon = text.find(':');
    return colon == std::string::npos ? std::string() : text.substr(0, colon);
}

void collectUsedPrefixes(const wxXmlNode* node, std::unordered_set<std::string>& prefixes)
{
    if (node->GetType() == wxXML_ELEMENT_NODE) {
        prefixes.insert(prefixOf(node->GetName()));
        for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext())
            if (!startsWith(utf8(attribute->GetName()), "xmlns:"))
                prefixes.insert(prefixOf(attribute->GetName()));
    }
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        collectUsedPrefixes(child, prefixes);
}

// Drops the "xmlns:p" declarations whose prefix nothing uses any more; declarations in use
// stay, or the written text would not be well-formed.
void RemoveUnusedNamespaces(wxXmlNode* root, const std::unordered_set<std::string>& used)
{
    removeAttributesWhere(root, [&used](wxXmlNode*, const std::string& name, const wxString&) {
        return startsWith(name, "xmlns:") && used.count(name.substr(6)) == 0;
    });
}

}  // namespace

wxString optimizeSvgCode(const wxString& svgText, bool removeComments, bool reserved)
{
    (void)reserved;
    std::string text = utf8(svgText);
    StripXmlProlog(text);
    if (!nestsWithin(text, wxlunasvg::kMaxElementDepth))
        return svgText;

    wxXmlDocument document;
    {
        wxLogNull quiet;
        wxMemoryInputStream input(text.data(), text.size());
        if (text.empty() || !document.Load(input, "UTF-8"))
            return svgText;
    }
    wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != "svg")
        return svgText;

    if (removeComments)
        RemoveComments(root);
    RemoveMetadataAndEmptyGroups(root);
    CleanAttributes(root, hasNamedElement(root, "style"));

    IdSet used;
    CollectUsedIds(root, used);
    for (wxXmlNode* defs : childrenOf(root)) {
        if (defs->GetType() != wxXML_ELEMENT_NODE || defs->GetName() != "defs")
            continue;
        for (wxXmlNode* definition : childrenOf(defs)) {
            const std::string id = utf8(definition->GetAttribute("id", wxString()));
            if (!id.empty() && used.count(id) == 0)
                removeNode(defs, definition);
        }
    }

    MinifyPathData(root);
    std::unordered_set<std::string> prefixes;
    collectUsedPrefixes(root, prefixes);
    RemoveUnusedNamespaces(root, prefixes);

    wxMemoryOutputStream output;
    if (!document.Save(output, 2))
        return svgText;
    const std::size_t size = static_cast<std::size_t>(output.GetSize());
    std::string written(size, '\0');
    if (size > 0)
        output.CopyTo(written.data(), size);
    const std::string collapsed = collapseBlankLines(written);
    return wxString::FromUTF8(collapsed.data(), collapsed.size());
}
