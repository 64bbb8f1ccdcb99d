#include "CommandsDelete.h"

#include "CommandsTreePlace.h"
#include "Selection.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <algorithm>
#include <utility>

using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

bool holdsAnElement(const std::vector<wxlunasvg::Element>& elements)
{
    return std::any_of(elements.begin(), elements.end(),
                       [](const wxlunasvg::Element& element) { return element.element() != nullptr; });
}

// Whether the element is still part of the document: every ancestor stands in its parent up to
// the root (an element inside a deleted group still stands in that group).
bool inDocument(const SVGElement* element)
{
    while (standsInTree(element))
        element = element->parentElement();
    return element != nullptr && element == element->rootElement();
}

}  // namespace

DeleteCommand::DeleteCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements)
    : m_document(document), m_elements(std::move(elements))
{}

DeleteCommand::~DeleteCommand()
{
    // The most recent first, the reverse of how they were taken.
    while (!m_removed.empty())
        m_removed.pop_back();
}

Result<Effect> DeleteCommand::execute()
{
    if (!holdsAnElement(m_elements) || !m_removed.empty())
        return Effect::changed;
    if (!m_saved) {
        m_savedGradients = definitionsNow(m_document);
        m_saved = true;
    }
    std::vector<SVGElement*> previous;
    for (const wxlunasvg::Element& element : m_elements) {
        SVGElement* node = element.element();
        // The root has no parent and is never taken out.
        if (!standsInTree(node))
            continue;
        Removed removed;
        removed.place = placeOf(node);
        m_opacities.recordParentOf(node);
        removed.node = takeOutOfDocument(node);
        if (!removed.node)
            continue;
        if (removed.place.previous)
            previous.push_back(removed.place.previous);
        m_removed.push_back(std::move(removed));
    }
    m_ordinalsToSelect.clear();
    if (m_removed.empty())
        return Effect::changed;
    // An element that stood before one deleted element may have been deleted after it.
    for (SVGElement* before : previous)
        if (inDocument(before) && std::find(m_ordinalsToSelect.begin(), m_ordinalsToSelect.end(), before->ordinal()) ==
                                      m_ordinalsToSelect.end())
            m_ordinalsToSelect.push_back(before->ordinal());
    m_moves.arrange(m_document, m_savedGradients, {}, DefinitionMoves::Keep::referenced);
    return Effect::changed;
}

void DeleteCommand::undo()
{
    if (m_removed.empty())
        return;
    m_ordinalsToSelect.clear();
    m_moves.takeBack(m_document);
    // The last taken out first: each goes back into the tree as it was when it was taken out.
    while (!m_removed.empty()) {
        Removed removed = std::move(m_removed.back());
        m_removed.pop_back();
        m_ordinalsToSelect.push_back(removed.node->ordinal());
        putAt(removed.place, removed.node);
    }
    m_opacities.restore();
    clearSelectedElements();
}

void DeleteCommand::updateUI()
{
    refreshViews({Change::structure | Change::selection, SelectAfter::exactly, m_ordinalsToSelect});
}
