// Arbitrary bytes through the import sanitiser, then its result through the XML reader and the
// object model's loader, as an opened file would go. Every input must end quickly, either with
// an empty text or with well-formed XML that keeps the sanitiser's promises: a positive size,
// only kept elements, no transform, event handler or link out of the document left anywhere.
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

bool keptName(const wxString& name) {
    static const std::unordered_set<std::string> kept = {
        "svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "use", "defs",
        "title", "desc", "lineargradient", "radialgradient", "stop", "style"};
    return kept.count(std::string(name.Lower().utf8_str())) != 0;
}

bool forbiddenAttribute(const wxXmlAttribute* attribute) {
    const wxString name = attribute->GetName().Lower();
    if (name.StartsWith("on") || attribute->GetName() == "transform")
        return true;
    if (name == "href" || name == "xlink:href")
        return !attribute->GetValue().Strip(wxString::leading).StartsWith("#");
    return false;
}

// Aborts (a libFuzzer finding) when the result breaks a promise.
void checkResult(const std::string& text) {
    wxXmlDocument reread;
    wxMemoryInputStream stream(text.data(), text.size());
    if (!reread.Load(stream) || !reread.GetRoot())
        __builtin_trap();  // not well-formed XML
    std::vector<const wxXmlNode*> pending{reread.GetRoot()};
    while (!pending.empty()) {
        const wxXmlNode* node = pending.back();
        pending.pop_back();
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (!keptName(node->GetName()))
            __builtin_trap();
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
            if (forbiddenAttribute(a))
                __builtin_trap();
        }
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
    }
}

void checkSanitized(const wxString& clean, const wxSize& dimensions) {
    if (clean.empty())
        return;
    if (dimensions.x <= 0 || dimensions.y <= 0)
        __builtin_trap();
    const wxScopedCharBuffer text = clean.utf8_str();
    checkResult(std::string(text.data(), text.length()));
    auto document = wxlunasvg::Document::loadFromData(text.data(), text.length());
    if (document)
        document->updateLayout();
}

}  // namespace

// Both doors: raw bytes (encoding from the XML declaration) and, when the bytes are UTF-8,
// the same text as pasted from the clipboard.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    const char* chars = reinterpret_cast<const char*>(data);
    wxSize dimensions;
    checkSanitized(SanitizeSVGBytes(std::string(chars, size), dimensions), dimensions);
    const wxString pasted = wxString::FromUTF8(chars, size);
    if (!pasted.empty()) {
        wxSize pastedDimensions;
        checkSanitized(SanitizeSVGData(pasted, pastedDimensions), pastedDimensions);
    }
    return 0;
}
