/*
 * Lists, replaces and prunes a document's gradient definitions, which callers mostly handle as
 * text. A definition is an outermost gradient element anywhere in the tree. Replacing parses the
 * new texts in scratch documents, takes out the old elements, then adds the new ones to the root's
 * first defs and registers their ids. Purging works out which texts are still needed, through
 * attributes and through href links between gradients, and passes the shortened list to the
 * replacement. Element pointers obtained before a replacement or removal may dangle afterwards and
 * must be fetched again.
 */
#include "GradientDefinitions.h"

#include "GradientData.h"
#include "GradientIdRenames.h"

#include "document.h"
#include "svgelement.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using wxlunasvg::Document;
using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

// The attributes that isGradientReferenced searches; style is included because it can hold fill
// and stroke as CSS text.
const char* const kReferenceAttributes[] = {"fill", "stroke", "style"};

bool isGradient(const SVGElement* element)
{
    return element->id() == ElementID::LinearGradient || element->id() == ElementID::RadialGradient;
}

bool isDefs(const SVGElement* element)
{
    return element->id() == ElementID::Defs;
}

// Pre-order, children in document order, element children only, without recursion (the
// nesting depth comes from the file). With `stopAtMatches` the subtree of a matching element
// is not entered: it goes wherever its ancestor goes.
template <typename Predicate>
std::vector<SVGElement*> collectElements(SVGElement* root, Predicate matches, bool stopAtMatches)
{
    std::vector<SVGElement*> found;
    if (!root)
        return found;
    std::vector<SVGElement*> stack{root};
    while (!stack.empty()) {
        SVGElement* current = stack.back();
        stack.pop_back();
        const bool match = matches(current);
        if (match)
            found.push_back(current);
        // Callers destroy the elements they get from this list. Were a match inside another match
        // listed too, its pointer would dangle as soon as the outer one was destroyed.
        if (match && stopAtMatches)
            continue;
        const auto& children = current->children();
        // Pushed from last to first, so that the first child is on top of the stack and is visited
        // next.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->isElement())
                stack.push_back(static_cast<SVGElement*>(it->get()));
    }
    return found;
}

std::vector<SVGElement*> allElements(Document& document)
{
    return collectElements(
        document.rootElement(), [](const SVGElement*) { return true; }, false);
}

std::vector<SVGElement*> outermostGradients(Document& document)
{
    return collectElements(document.rootElement(), isGradient, true);
}

wxString toWx(const std::string& text)
{
    wxString wide = wxString::FromUTF8(text.data(), text.size());
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8. ISO 8859-1 has a
    // character for each byte, so such text is still carried over instead of being lost.
    if (wide.empty() && !text.empty())
        wide = wxString(text.data(), wxConvISO8859_1, text.size());
    return wide;
}

std::string toNarrow(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The length is passed explicitly, so a null character inside the text does not cut it short.
    return std::string(utf8.data(), utf8.length());
}

wxString gradientText(Document& document, SVGElement* gradient)
{
    return toWx(document.serializeElement(wxlunasvg::Element(gradient), nullptr, false, 2));
}

// Detaches the element from its parent and lets it go, with its id entry.
void destroyElement(Document& document, SVGElement* element)
{
    // An element without a parent, such as the root, is left alone.
    SVGElement* parent = element->parentElement();
    if (!parent)
        return;
    const std::string id = element->getAttribute("id");
    std::unique_ptr<SVGNode> owned = parent->removeChild(element);
    // The id entry is removed while `owned` still keeps the element alive, so the pointer passed
    // along is valid. The id was copied beforehand for use here.
    if (document.rootElement() && !id.empty())
        document.rootElement()->removeElementById(id, element);
    owned.reset();
}

// The element parsed from one gradient text, bound to `document`; null when the text does not
// hold a gradient.
std::unique_ptr<SVGNode> parseGradient(Document& document, const wxString& text)
{
    // The wrapper supplies a root element and the SVG namespace, which a lone gradient text need
    // not declare.
    const std::string wrapped = "<svg xmlns=\"http://www.w3.org/2000/svg\">" + toNarrow(text) + "</svg>";
    std::unique_ptr<Document> scratch = Document::loadFromData(wrapped);
    if (!scratch || !scratch->rootElement())
        return nullptr;
    // The first element child decides: text nodes before it are skipped, anything after it is
    // ignored, and a first element of another kind gives null.
    for (const auto& child : scratch->rootElement()->children()) {
        if (!child->isElement())
            continue;
        const auto* element = static_cast<const SVGElement*>(child.get());
        if (!isGradient(element))
            return nullptr;
        // The scratch document is destroyed on return, so the gradient is deep-copied and the copy
        // moved over to the target document.
        std::unique_ptr<SVGNode> copy = element->clone(true);
        wxlunasvg::reassignDocument(copy.get(), &document);
        return copy;
    }
    return nullptr;
}

SVGElement* firstDefsOfRoot(Document& document)
{
    // Only direct children of the root are looked at, so a defs inside a group is not found. The
    // document must have a root element.
    for (const auto& child : document.rootElement()->children())
        if (child->isElement() && isDefs(static_cast<SVGElement*>(child.get())))
            return static_cast<SVGElement*>(child.get());
    return nullptr;
}

std::vector<SVGElement*> elementChildren(const SVGElement* parent)
{
    std::vector<SVGElement*> children;
    for (const auto& child : parent->children())
        if (child->isElement())
            children.push_back(static_cast<SVGElement*>(child.get()));
    return children;
}

// The root's first defs element, made first in the root when there is none; null when it
// cannot be made.
SVGElement* rootDefsMade(Document& document)
{
    if (SVGElement* defs = firstDefsOfRoot(document))
        return defs;
    std::unique_ptr<SVGElement> created = SVGElement::create(&document, ElementID::Defs);
    if (!created)
        return nullptr;
    // The plain pointer is taken before ownership moves into the tree, as `created` is empty
    // afterwards.
    SVGElement* defs = created.get();
    document.rootElement()->prependChild(std::move(created));
    return defs;
}

// A root defs element left without any element in it goes; one holding anything else stays.
void removeRootDefsIfEmpty(Document& document)
{
    SVGElement* defs = firstDefsOfRoot(document);
    if (defs && elementChildren(defs).empty())
        document.rootElement()->removeChild(defs);  // the returned owner destroys it
}

void registerId(Document& document, SVGElement* element)
{
    const std::string id = element->getAttribute("id");
    if (id.empty())
        return;
    // An entry another element may hold under this id is dropped first, so that the id names the
    // new gradient.
    document.rootElement()->removeElementById(id);
    document.rootElement()->addElementById(id, element);
}

// The id that a gradient's href names ("#id"), or empty.
wxString hrefTarget(const wxString& text)
{
    wxString tag = text;
    tag.Trim(false);
    tag = tag.BeforeFirst('>');
    wxString href;
    // A plain href takes precedence over xlink:href.
    if (!GradientData::extractAttr(tag, "href", href) && !GradientData::extractAttr(tag, "xlink:href", href))
        return wxString();
    href.Trim(true).Trim(false);
    // "#a" gives "a"; a reference into another file, such as "other.svg#a", gives an empty string.
    return href.StartsWith("#") ? href.Mid(1) : wxString();
}

}  // namespace

wxString gradientIdFromText(const wxString& text)
{
    wxString tag = text;
    tag.Trim(false);
    tag = tag.BeforeFirst('>');
    wxString id;
    GradientData::extractAttr(tag, "id", id);
    return id;
}

std::vector<wxString> extractGradientStrings(Document& document)
{
    std::vector<wxString> texts;
    for (SVGElement* gradient : outermostGradients(document))
        texts.push_back(gradientText(document, gradient));
    return texts;
}

wxString getGradientString(Document& document, const wxString& id)
{
    const std::string wanted = toNarrow(id);
    wxString result;
    // The loop does not stop at a match, so among several gradients with the same id the last in
    // document order is returned. No match gives an empty string.
    for (SVGElement* gradient : outermostGradients(document))
        if (gradient->getAttribute("id") == wanted)
            result = gradientText(document, gradient);
    return result;
}

bool replaceGradientStrings(Document& document, const std::vector<wxString>& texts)
{
    SVGElement* root = document.rootElement();
    if (!root)
        return false;

    // Parse every new text before anything old is touched.
    std::vector<std::unique_ptr<SVGNode>> parsed;
    std::set<std::string> failedIds;
    bool allParsed = true;
    for (const wxString& text : texts) {
        // Failed texts are stored as null, so that parsed[i] keeps belonging to texts[i] in the
        // loop further down.
        parsed.push_back(parseGradient(document, text));
        if (!parsed.back()) {
            allParsed = false;
            const wxString id = gradientIdFromText(text);
            if (!id.empty())
                failedIds.insert(toNarrow(id));
        }
    }

    // Old definitions go, except one per id whose new text did not parse: that one stays.
    std::map<std::string, std::unique_ptr<SVGNode>> keptOld;
    // The list is complete before anything is removed and holds no gradient nested in another, so
    // each pointer is still valid when its turn comes.
    for (SVGElement* gradient : outermostGradients(document)) {
        SVGElement* parent = gradient->parentElement();
        if (!parent)
            continue;
        const std::string id = gradient->getAttribute("id");
        // If the text for "a" failed and the document has two gradients "a", the first is detached
        // and held here while the second is destroyed.
        if (failedIds.count(id) && !keptOld.count(id))
            keptOld[id] = parent->removeChild(gradient);
        else
            destroyElement(document, gradient);
    }

    if (texts.empty()) {
        // An empty list is a valid request to drop all gradients, and a defs left empty by that
        // goes too.
        removeRootDefsIfEmpty(document);
        return true;
    }

    SVGElement* defs = rootDefsMade(document);
    if (!defs)
        return false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Gradients are added in the order of the texts, whatever order the old ones had.
        std::unique_ptr<SVGNode> node = std::move(parsed[i]);
        if (!node) {
            auto kept = keptOld.find(toNarrow(gradientIdFromText(texts[i])));
            if (kept == keptOld.end() || !kept->second)
                continue;
            // Moving it out leaves null in the map, so a second failed text with the same id is
            // skipped instead of adding the element twice.
            node = std::move(kept->second);
        }
        auto* element = static_cast<SVGElement*>(defs->addChild(std::move(node)));
        registerId(document, element);
    }
    // False can also mean partial success: the texts that parsed are in the document all the same.
    return allParsed;
}

bool isGradientReferenced(Document& document, const wxString& id)
{
    if (id.empty())
        return false;
    const std::string name = toNarrow(id);
    // The closing bracket or quote is part of each pattern, so looking for "a" does not match
    // "url(#a1)".
    const std::string references[] = {"url(#" + name + ")", "url(\"#" + name + "\")", "url('#" + name + "')"};
    for (SVGElement* element : allElements(document))
        for (const char* attribute : kReferenceAttributes) {
            const std::string& value = element->getAttribute(attribute);
            if (value.empty())
                continue;
            for (const std::string& reference : references)
                if (value.find(reference) != std::string::npos)
                    return true;
        }
    return false;
}

std::vector<SVGElement*> gradientDefinitions(Document& document)
{
    return outermostGradients(document);
}

std::unique_ptr<SVGNode> gradientFromText(Document& document, const wxString& text)
{
    return parseGradient(document, text);
}

std::vector<bool> referencedGradients(Document& document, const std::vector<wxString>& texts)
{
    std::vector<bool> keep(texts.size(), false);
    // A text without an id cannot be referenced and starts as not kept.
    for (std::size_t i = 0; i < texts.size(); ++i)
        keep[i] = isGradientReferenced(document, gradientIdFromText(texts[i]));

    // A kept gradient that takes stops or coordinates from another through href needs it too.
    for (bool grew = true; grew;) {
        // Passes repeat until one adds nothing. For the texts c, b, a, where a is used, a links to
        // b and b to c, the first pass keeps b and the second c. Each repeat needs a newly kept
        // entry, so links that form a circle end as well.
        grew = false;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!keep[i])
                continue;
            const wxString target = hrefTarget(texts[i]);
            if (target.empty())
                continue;
            for (std::size_t j = 0; j < texts.size(); ++j)
                if (!keep[j] && gradientIdFromText(texts[j]) == target) {
                    keep[j] = true;
                    grew = true;
                }
        }
    }
    return keep;
}

std::vector<wxString> purgeUnreferencedGradients(Document& document, const std::vector<wxString>& texts,
                                                 const wxString& extra)
{
    const std::vector<bool> keep = referencedGradients(document, texts);
    std::vector<wxString> result;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (keep[i])
            result.push_back(texts[i]);
    // The extra text is added without a check for references, so a gradient that no element uses
    // yet is not purged.
    if (!extra.empty())
        result.push_back(extra);
    replaceGradientStrings(document, result);
    return result;
}

void replaceGradientIds(Document& document, const wxString& oldId, const wxString& newId)
{
    renameGradientReferences(document, {{oldId, newId}});
}

void removeAllGradients(Document& document)
{
    // Each outermost defs goes with everything in it, not only its gradients.
    for (SVGElement* defs : collectElements(document.rootElement(), isDefs, true))
        destroyElement(document, defs);
    // Collected only now, after the defs are gone, so the list holds just the gradients that stood
    // elsewhere and no destroyed ones.
    for (SVGElement* gradient : outermostGradients(document))
        destroyElement(document, gradient);
}

std::string elementToString(Document& document, const wxlunasvg::Element& element)
{
    return document.serializeElement(element, nullptr, false, 2);
}
