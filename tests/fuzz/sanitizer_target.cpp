// Arbitrary bytes through the import sanitiser, then its result through the XML reader and the
// object model's loader, as an opened file would go. Every input must end quickly, either with
// an empty text and a reason or with well-formed XML that keeps the sanitiser's promises: a
// positive size, only kept elements, no transform, event handler or link out of the document
// left anywhere.
#include "fuzz_targets.h"

#include "SvgSanitizer.h"
#include "document.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

bool keptName(const wxString& name)
{
    static const std::unordered_set<std::string> kept = {
        "svg", "g",    "path",  "rect", "circle",         "ellipse",        "line", "polyline", "polygon",
        "use", "defs", "title", "desc", "lineargradient", "radialgradient", "stop", "style"};
    return kept.count(std::string(name.Lower().utf8_str())) != 0;
}

bool forbiddenAttribute(const wxXmlAttribute* attribute)
{
    const wxString name = attribute->GetName().Lower();
    if (name.StartsWith("on") || attribute->GetName() == "transform")
        return true;
    if (name == "href" || name == "xlink:href")
        return !attribute->GetValue().Strip(wxString::leading).StartsWith("#");
    return false;
}

// Read back with the toolkit's own XML reader, which shares nothing with the door's.
void checkResult(const std::string& text)
{
    wxXmlDocument reread;
    wxMemoryInputStream stream(text.data(), text.size());
    if (!reread.Load(stream) || !reread.GetRoot())
        return fuzzFailure("the sanitised text is not well-formed XML");
    std::vector<const wxXmlNode*> pending{reread.GetRoot()};
    while (!pending.empty()) {
        const wxXmlNode* node = pending.back();
        pending.pop_back();
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (!keptName(node->GetName()))
            return fuzzFailure("an element outside the kept set came through");
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
            if (forbiddenAttribute(a))
                return fuzzFailure("a transform, handler or outside link came through");
        }
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
    }
}

void checkSanitized(const SanitizeResult& result)
{
    if (!result.ok()) {
        if (result.reason().empty())
            fuzzFailure("a refusal without a reason");
        if (!result.svg().empty())
            fuzzFailure("a refusal that still hands on text");
        return;
    }
    if (!result.reason().empty())
        fuzzFailure("an accepted file with a reason");
    if (result.size().x <= 0 || result.size().y <= 0)
        return fuzzFailure("an accepted file without a positive size");
    const wxScopedCharBuffer text = result.svg().text().utf8_str();
    checkResult(std::string(text.data(), text.length()));
    auto document = wxlunasvg::Document::loadFromData(text.data(), text.length());
    if (document)
        document->updateLayout();
}

}  // namespace

// Both doors: raw bytes (encoding from the byte-order mark or the XML declaration) and, when
// the bytes are UTF-8, the same text as pasted from the clipboard.
void fuzzSanitizer(const uint8_t* data, size_t size)
{
    wxLogNull quiet;
    const char* chars = reinterpret_cast<const char*>(data);
    checkSanitized(SanitizeSVGBytes(std::string(chars, size)));
    const wxString pasted = wxString::FromUTF8(chars, size);
    if (!pasted.empty())
        checkSanitized(SanitizeSVGData(pasted));
}
