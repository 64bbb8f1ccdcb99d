/*
 * Works out which gradients of an incoming document must be added to the open one, and under which
 * ids. Each incoming gradient is compared with the document's definitions: a match turns into a
 * rename to the existing id, and the others are queued with a final id. References are rewritten
 * only after that loop, and the added texts are written out last, so they show the final ids. The
 * incoming document is changed on the way; the open one is only read here.
 */
#include "CommandsGradientMerge.h"

#include "ElementWalk.h"
#include "GradientData.h"
#include "GradientDefinitions.h"
#include "GradientIdRenames.h"

#include "document.h"
#include "svgelement.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

// Largest difference in one end point coordinate that still counts as equal.
constexpr double kSameEndPoint = 1e-6;

// What a gradient text may carry besides what the gradient model reads; two gradients that
// differ in any of these paint differently even when their models are the same.
const char* const kUnmodelledAttributes[] = {"gradientUnits", "spreadMethod", "gradientTransform", "fx", "fy", "fr",
                                             "href",          "xlink:href"};

// Everything before the first '>', without leading blanks, or the whole text when there is none.
// It keeps attribute look-ups on the gradient's own tag and away from its stops.
wxString firstTag(const wxString& text)
{
    wxString tag = text;
    tag.Trim(false);
    return tag.BeforeFirst('>');
}

// Errs towards false: a text that cannot be read, or a difference only in spelling, costs one more
// definition, while a wrong true would change how something is painted.
bool paintAlike(const wxString& a, const wxString& b)
{
    GradientData first, second;
    if (!GradientData::FromSvg(a, first) || !GradientData::FromSvg(b, second) || !first.isSameAs(second))
        return false;
    if (first.type == GradientData::Linear &&
        (std::fabs(first.x1 - second.x1) > kSameEndPoint || std::fabs(first.y1 - second.y1) > kSameEndPoint ||
         std::fabs(first.x2 - second.x2) > kSameEndPoint || std::fabs(first.y2 - second.y2) > kSameEndPoint))
        return false;
    const wxString tagA = firstTag(a), tagB = firstTag(b);
    for (const char* name : kUnmodelledAttributes) {
        wxString valueA, valueB;
        const bool hasA = GradientData::extractAttr(tagA, name, valueA);
        const bool hasB = GradientData::extractAttr(tagB, name, valueB);
        // Values are compared as text, and an absent attribute differs from one that spells out
        // its default.
        if (hasA != hasB || valueA != valueB)
            return false;
    }
    return true;
}

void collectIds(wxlunasvg::Document& document, std::set<wxString>& ids)
{
    walkElements(document.rootElement(), [&ids](SVGElement* element) {
        const std::string& id = element->getAttribute("id");
        if (!id.empty())
            ids.insert(wxString::FromUTF8(id.data(), id.size()));
        return true;
    });
}

std::vector<SVGElement*> gradientsOf(wxlunasvg::Document& document)
{
    std::vector<SVGElement*> gradients;
    walkElements(document.rootElement(), [&gradients](SVGElement* element) {
        const bool gradient = element->id() == ElementID::LinearGradient || element->id() == ElementID::RadialGradient;
        if (gradient)
            gradients.push_back(element);
        return !gradient;
    });
    return gradients;
}

// The id returned is also put into `taken`, so the next call gives another. With SVGID_1_ and
// SVGID_2_ taken, the result is SVGID_3_.
wxString freeId(std::set<wxString>& taken)
{
    // At most taken.size() candidates are refused, so the loop ends.
    for (unsigned long n = 1;; ++n) {
        const wxString candidate = wxString::Format("SVGID_%lu_", n);
        if (taken.insert(candidate).second)
            return candidate;
    }
}

wxString textOf(wxlunasvg::Document& document, SVGElement* element)
{
    const std::string text = elementToString(document, wxlunasvg::Element(element));
    return wxString::FromUTF8(text.data(), text.size());
}

}  // namespace

GradientMerge mergeIncomingGradients(wxlunasvg::Document& document, wxlunasvg::Document& incoming)
{
    GradientMerge merge;
    merge.documentDefinitions = definitionsNow(document);
    const std::vector<SVGElement*> gradients = gradientsOf(incoming);
    merge.incomingHasGradients = !gradients.empty();
    if (gradients.empty())
        return merge;

    // documentIds decides whether an incoming id clashes. `taken` holds the incoming ids too, so a
    // fresh id meets neither document's.
    std::set<wxString> documentIds, taken;
    collectIds(document, documentIds);
    taken = documentIds;
    collectIds(incoming, taken);

    std::map<wxString, wxString> renames;
    std::set<wxString> claimed;  // incoming ids that now name a gradient of the merged set
    std::vector<SVGElement*> added;
    std::vector<wxString> newIds;
    for (SVGElement* gradient : gradients) {
        const std::string& rawId = gradient->getAttribute("id");
        const wxString id = wxString::FromUTF8(rawId.data(), rawId.size());
        const wxString text = textOf(incoming, gradient);
        const wxString* equal = nullptr;
        // Only the document's own definitions are candidates, so two equal incoming gradients are
        // both added. One without an id is passed over, since no reference could name it.
        for (const wxString& existing : merge.documentDefinitions.texts)
            if (!gradientIdFromText(existing).empty() && paintAlike(text, existing)) {
                equal = &existing;
                break;
            }
        if (equal) {
            // The first gradient under an id settles where its references go; a later duplicate
            // must not redirect them.
            if (!id.empty() && !renames.count(id) && !claimed.count(id))
                renames[id] = gradientIdFromText(*equal);
            continue;
        }
        wxString newId = id;
        // If the document has "a" and a different incoming "a" arrives, it becomes SVGID_1_ when
        // that is free, and renames maps "a" to it.
        if (id.empty() || documentIds.count(id) || claimed.count(id) || renames.count(id)) {
            newId = freeId(taken);
            // A second incoming gradient under an id already handled keeps no users: references
            // to that id go to the first one.
            if (!id.empty() && !renames.count(id) && !claimed.count(id))
                renames[id] = newId;
        }
        claimed.insert(id);
        added.push_back(gradient);
        newIds.push_back(newId);
    }

    renameGradientReferences(incoming, renames);
    for (std::size_t i = 0; i < added.size(); ++i) {
        // Set after the rename pass, so that gradients which shared one id still end up with an id
        // each.
        added[i]->setAttribute("id", std::string(newIds[i].utf8_str()));
        merge.addedTexts.push_back(textOf(incoming, added[i]));
    }
    return merge;
}
