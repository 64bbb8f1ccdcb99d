/*
 * Turns SVG text into nodes that belong to the open document and moves them between m_copies and
 * the tree. make parses, clones and renames once; insert moves each copy out, leaving a null slot,
 * and notes its raw pointer in m_inserted; takeBack refills those slots. Merged definitions go in
 * after the copies and come out before them.
 */
#include "CommandsIncomingElements.h"

#include "CommandsTreePlace.h"
#include "ElementIds.h"
#include "ElementWalk.h"
#include "GradientDefinitions.h"

#include "document.h"
#include "svgelement.h"

#include <string>
#include <unordered_set>
#include <utility>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

IncomingElements::~IncomingElements() = default;

bool IncomingElements::make(wxlunasvg::Document& document, const wxString& text)
{
    // Null slots count as copies too, so neither a redo nor a call while inserted parses again.
    if (hasCopies())
        return true;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::unique_ptr<wxlunasvg::Document> incoming =
        wxlunasvg::Document::loadFromData(std::string(utf8.data(), utf8.length()));
    if (!incoming || !incoming->rootElement())
        return false;
    // The merge needs the incoming gradients, so it runs before they are stripped from the
    // temporary document.
    GradientMerge merge = mergeIncomingGradients(document, *incoming);
    removeAllGradients(*incoming);
    for (const auto& child : incoming->rootElement()->children()) {
        if (!child->isElement() || static_cast<const SVGElement*>(child.get())->id() == ElementID::Defs)
            continue;
        // The flag sticks: a g leaves it false, a path inside sets it, and no later element can
        // reset it.
        walkElements(static_cast<SVGElement*>(child.get()), [this](SVGElement* element) {
            m_hasContent = m_hasContent || element->id() != ElementID::G;
            return !m_hasContent;
        });
        std::unique_ptr<SVGNode> copy = child->clone(true);
        // The temporary document dies when this function returns, so a clone still pointing at it
        // would dangle.
        wxlunasvg::reassignDocument(copy.get(), &document);
        m_copies.push_back(std::move(copy));
    }
    m_merge = std::move(merge);
    // Reads the gradient ids out of m_merge, which therefore has to be stored first.
    giveFreshIds(document);
    return true;
}

void IncomingElements::giveFreshIds(wxlunasvg::Document& document)
{
    // An id the document has already would name two elements: saved and opened again, a
    // reference (a gradient's above all) would find whichever comes first.
    std::unordered_set<std::string> taken = elementIdsUnder(document.rootElement());
    for (const std::vector<wxString>* texts : {&m_merge.documentDefinitions.texts, &m_merge.addedTexts})
        for (const wxString& text : *texts)
            taken.insert(std::string(gradientIdFromText(text).utf8_str()));
    for (const std::unique_ptr<SVGNode>& copy : m_copies)
        walkElements(static_cast<SVGElement*>(copy.get()), [&taken](SVGElement* element) {
            const std::string id = element->getAttribute("id");
            if (id.empty())
                return true;
            const std::string fresh = unusedId(taken, id);
            if (fresh != id)
                element->setAttribute("id", fresh);
            // With "a" in the document, two copies named "a" become "a-2" and "a-3"; without this
            // line both would be "a-2".
            taken.insert(fresh);
            return true;
        });
}

const std::vector<SVGElement*>& IncomingElements::insert(wxlunasvg::Document& document,
                                                         const std::function<void(std::unique_ptr<SVGNode>)>& insert)
{
    if (inTree() || !hasCopies())
        return m_inserted;
    for (std::unique_ptr<SVGNode>& copy : m_copies) {
        if (!copy)
            continue;
        SVGElement* element = static_cast<SVGElement*>(copy.get());
        // Noted before the move empties the slot, since takeBack finds the element through this
        // pointer.
        m_inserted.push_back(element);
        insert(std::move(copy));
        // Found by its id like the elements the document was loaded with.
        updateIdLookupFor(document.rootElement(), element);
    }
    if (m_merge.incomingHasGradients)
        m_moves.arrange(document, m_merge.documentDefinitions, m_merge.addedTexts, DefinitionMoves::Keep::all);
    // A reference to the member, which takeBack empties: callers must not rely on it across an
    // undo.
    return m_inserted;
}

void IncomingElements::takeBack(wxlunasvg::Document& document)
{
    if (!inTree())
        return;
    m_moves.takeBack(document);
    // Each copy goes back into its own slot, so redo inserts them in the same order.
    std::size_t slot = 0;
    for (SVGElement* inserted : m_inserted) {
        while (slot < m_copies.size() && m_copies[slot])
            ++slot;
        if (slot < m_copies.size())
            m_copies[slot] = takeOutOfDocument(inserted);
    }
    m_inserted.clear();
}
