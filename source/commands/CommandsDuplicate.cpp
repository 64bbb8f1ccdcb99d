/*
 * Clones the listed elements once and moves those same clones in and out of the tree as the
 * command is run, undone and redone. While out, a clone is owned by m_held; while in, the tree
 * owns it and m_copies keeps a plain pointer. m_elements, m_copies and m_held share one index,
 * which execute relies on.
 */
#include "CommandsDuplicate.h"

#include "CommandsMove.h"
#include "CommandsTreePlace.h"
#include "ElementAttributes.h"
#include "ElementIds.h"
#include "ElementWalk.h"
#include "Selection.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <string>
#include <utility>

using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

DuplicateCommand::DuplicateCommand(std::vector<wxlunasvg::Element> elements, float dx, float dy)
    : m_elements(std::move(elements)), m_dx(dx), m_dy(dy)
{}

DuplicateCommand::~DuplicateCommand() = default;

bool DuplicateCommand::elementsStand() const
{
    // makeCopies and execute use each element and its parent without a null check, so this has to
    // hold first.
    if (m_elements.empty())
        return false;
    for (const wxlunasvg::Element& element : m_elements)
        if (!standsInTree(element.element()))
            return false;
    return true;
}

void DuplicateCommand::makeCopies()
{
    for (const wxlunasvg::Element& element : m_elements) {
        std::unique_ptr<SVGNode> node = element.element()->clone(true);
        SVGElement* copy = static_cast<SVGElement*>(node.get());
        // With a zero offset the copy keeps its geometry text as cloned.
        if (m_dx != 0.f || m_dy != 0.f) {
            ElementAttributes snapshot;
            snapshot.getAttributesFromElement(copy);
            moveElement(copy, snapshot, m_dx, m_dy);
        }
        m_copies.push_back(copy);
        m_copyOrdinals.push_back(copy->ordinal());
        m_held.push_back(std::move(node));
    }
}

Result<Effect> DuplicateCommand::execute()
{
    if (m_inTree || !elementsStand())
        return Effect::changed;
    const bool first = !m_made;
    if (first) {
        makeCopies();
        m_made = true;
    }
    // Every copy goes right after this same element, so siblings listed and standing as A, B, C
    // end up as A, C', B', A', B, C.
    SVGElement* above = m_elements.front().element();
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (!m_held[i])
            continue;
        // A copy whose source's parent does not hold the first element goes last in it.
        m_elements[i].element()->parentElement()->insertChildAfter(above, std::move(m_held[i]));
        // Ids are given once; on redo the copies come back with the ids they already have.
        if (first)
            giveCopyFreshIds(m_copies[i]);
        // Found by its id like the elements the document was loaded with.
        updateIdLookupFor(m_copies[i]->rootElement(), m_copies[i]);
    }
    m_held.clear();
    m_inTree = true;
    return Effect::changed;
}

void DuplicateCommand::undo()
{
    if (!m_inTree || !elementsStand())
        return;
    m_held.clear();
    // Refilled in list order, so that m_held[i] matches m_elements[i] again for the next execute.
    for (SVGElement* copy : m_copies)
        m_held.push_back(takeOutOfDocument(copy));
    m_inTree = false;
    clearSelectedElements();
}

void DuplicateCommand::updateUI()
{
    refreshViews({Change::structure, SelectAfter::exactly, m_inTree ? m_copyOrdinals : std::vector<uint32_t>()});
}
