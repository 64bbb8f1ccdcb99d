// The kept set: the elements that pass the sanitiser and, for each, the attributes it may
// keep. Anything else — unknown elements, event handlers (on...), editor metadata, links that
// leave the document — goes here, on every element alike, so nothing past the door needs to
// look for it again. Names are compared in lower case, as the rest of the door compares them.
#include "SvgSanitizer.h"

#include <wx/xml/xml.h>

#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using NameSet = std::unordered_set<std::string>;

// What every kept element may carry: identity, styling and every presentation attribute the
// object model reads (inherited ones such as the font settings included, harmless where
// nothing uses them). `transform` stays only until the baking step removes it.
const char* const kCommonAttributes[] = {"id",
                                         "class",
                                         "style",
                                         "transform",
                                         "xmlns",
                                         "xmlns:xlink",
                                         "xml:space",
                                         "clip-path",
                                         "clip-rule",
                                         "color",
                                         "direction",
                                         "display",
                                         "fill",
                                         "fill-opacity",
                                         "fill-rule",
                                         "font-family",
                                         "font-size",
                                         "font-style",
                                         "font-weight",
                                         "marker-end",
                                         "marker-mid",
                                         "marker-start",
                                         "mask",
                                         "mask-type",
                                         "opacity",
                                         "overflow",
                                         "stop-color",
                                         "stop-opacity",
                                         "stroke",
                                         "stroke-dasharray",
                                         "stroke-dashoffset",
                                         "stroke-linecap",
                                         "stroke-linejoin",
                                         "stroke-miterlimit",
                                         "stroke-opacity",
                                         "stroke-width",
                                         "text-anchor",
                                         "visibility",
                                         "white-space"};

struct KeptElement {
    const char* name;
    std::vector<const char*> ownAttributes;  // besides the common ones
};

const std::unordered_map<std::string, NameSet>& keptSet()
{
    static const std::unordered_map<std::string, NameSet> table = [] {
        const KeptElement elements[] = {
            {"svg", {"version", "x", "y", "width", "height", "viewbox", "preserveaspectratio"}},
            {"g", {}},
            {"path", {"d"}},
            {"rect", {"x", "y", "width", "height", "rx", "ry"}},
            {"circle", {"cx", "cy", "r"}},
            {"ellipse", {"cx", "cy", "rx", "ry"}},
            {"line", {"x1", "y1", "x2", "y2"}},
            {"polyline", {"points"}},
            {"polygon", {"points"}},
            {"use", {"href", "xlink:href", "x", "y", "width", "height"}},
            {"defs", {}},
            {"title", {}},
            {"desc", {}},
            {"lineargradient",
             {"x1", "y1", "x2", "y2", "gradientunits", "gradienttransform", "spreadmethod", "href", "xlink:href"}},
            {"radialgradient",
             {"cx", "cy", "r", "fx", "fy", "gradientunits", "gradienttransform", "spreadmethod", "href", "xlink:href"}},
            {"stop", {"offset"}},
            {"style", {"type"}},
        };
        std::unordered_map<std::string, NameSet> built;
        for (const KeptElement& element : elements) {
            NameSet& names = built[element.name];
            names.insert(std::begin(kCommonAttributes), std::end(kCommonAttributes));
            names.insert(element.ownAttributes.begin(), element.ownAttributes.end());
        }
        return built;
    }();
    return table;
}

std::string lowerName(const wxString& name)
{
    return std::string(name.Lower().utf8_str());
}

// A link may only name something inside the document; anything else (javascript:, http:,
// file:) would point the reader out of it.
bool keptValue(const std::string& lowerAttribute, const wxString& value)
{
    if (lowerAttribute != "href" && lowerAttribute != "xlink:href")
        return true;
    return wxString(value).Trim(false).StartsWith("#");
}

}  // namespace

bool SanitizerKeepsElement(const wxString& name)
{
    return keptSet().count(lowerName(name)) != 0;
}

void RemoveAttributesNotKept(wxXmlNode* node)
{
    if (!node || node->GetType() != wxXML_ELEMENT_NODE)
        return;
    const auto entry = keptSet().find(lowerName(node->GetName()));
    const NameSet* kept = entry == keptSet().end() ? nullptr : &entry->second;
    FilterAttributes(node, [kept](wxXmlAttribute& attribute) {
        const std::string name = lowerName(attribute.GetName());
        return kept && kept->count(name) && keptValue(name, attribute.GetValue());
    });
}

void FilterAttributes(wxXmlNode* node, const std::function<bool(wxXmlAttribute&)>& keep)
{
    wxXmlAttribute* attribute = node->GetAttributes();
    wxXmlAttribute* firstKept = nullptr;
    wxXmlAttribute* lastKept = nullptr;
    while (attribute) {
        wxXmlAttribute* next = attribute->GetNext();
        attribute->SetNext(nullptr);
        if (keep(*attribute)) {
            lastKept ? lastKept->SetNext(attribute) : (void)(firstKept = attribute);
            lastKept = attribute;
        } else {
            delete attribute;
        }
        attribute = next;
    }
    node->SetAttributes(firstKept);
}
