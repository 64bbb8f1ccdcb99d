#include "CommandsArrange.h"

#include "CommandsTreePlace.h"
#include "ElementIds.h"
#include "Selection.h"

#include "svgelement.h"

#include <algorithm>
#include <utility>

using wxlunasvg::Element;
using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

bool handledLastToFirst(int mode)
{
    return mode == ArrangeCommand::BringToTop || mode == ArrangeCommand::SendDown ||
           mode == ArrangeCommand::BeforeTarget;
}

// Whether `node` is `ancestor` or lies anywhere below it.
bool isInside(const SVGElement* node, const SVGElement* ancestor)
{
    for (; node; node = node->parentElement())
        if (node == ancestor)
            return true;
    return false;
}

}  // namespace

ArrangeCommand::ArrangeCommand(wxlunasvg::Document& document, std::vector<Element> elements, int mode,
                               uint32_t targetOrdinal, bool copy)
    : TreeCommand(document, std::move(elements)), m_mode(mode), m_targetOrdinal(targetOrdinal), m_copy(copy)
{}

ArrangeCommand::~ArrangeCommand() = default;

bool ArrangeCommand::inputsFit(SVGElement*& target) const
{
    target = nullptr;
    if (m_elements.empty() || m_mode < BringToTop || m_mode > BeforeTarget)
        return false;
    for (const Element& element : m_elements)
        if (!standsInTree(element.element()))
            return false;
    if (m_mode != AfterTarget && m_mode != BeforeTarget)
        return true;
    target = getElementByOrdinal(m_document, static_cast<int32_t>(m_targetOrdinal)).element();
    if (!target || (m_mode == BeforeTarget && !target->parentElement()))
        return false;
    if (target != m_document.rootElement() && !standsInTree(target))
        return false;
    if (m_copy)
        return true;
    return std::none_of(m_elements.begin(), m_elements.end(),
                        [target](const Element& element) { return isInside(target, element.element()); });
}

std::vector<SVGElement*> ArrangeCommand::handlingOrder() const
{
    std::vector<SVGElement*> order;
    for (const Element& element : m_elements)
        order.push_back(element.element());
    if (handledLastToFirst(m_mode))
        std::reverse(order.begin(), order.end());
    return order;
}

// Puts the node where the mode says, relative to `element` (whose parent, next and previous
// sibling are read now) or to the target. The element itself may be out of the tree already
// (a move), in which case its parent pointer still names where it stood.
void ArrangeCommand::place(SVGElement* element, std::unique_ptr<SVGNode> node, SVGElement* target) const
{
    SVGElement* parent = element->parentElement();
    switch (m_mode) {
    case BringToTop: parent->addChild(std::move(node)); break;
    case SendToBottom: parent->prependChild(std::move(node)); break;
    case AfterTarget:
        if (SVGElement* targetParent = target->parentElement())
            targetParent->insertChildAfter(target, std::move(node));
        else
            target->addChild(std::move(node));
        break;
    case BeforeTarget: target->parentElement()->insertChildBefore(target, std::move(node)); break;
    default: break;
    }
}

Result<Effect> ArrangeCommand::execute()
{
    SVGElement* target = nullptr;
    if (m_executed)
        return Effect::changed;
    if (!inputsFit(target))
        return Effect::unchanged;
    m_ordinalsToSelect.clear();
    m_placedCopies.clear();
    const bool firstCopies = m_copy && m_copies.empty();
    const std::vector<SVGElement*> order = handlingOrder();
    for (std::size_t k = 0; k < order.size(); ++k) {
        SVGElement* element = order[k];
        SVGElement* parent = element->parentElement();
        SVGElement* next = element->nextElement();
        SVGElement* previous = element->previousElement();
        std::unique_ptr<SVGNode> node;
        if (m_copy) {
            if (firstCopies)
                m_copies.push_back(element->clone(true));
            if (k >= m_copies.size() || !m_copies[k])
                break;
            node = std::move(m_copies[k]);
            m_placedCopies.push_back(static_cast<SVGElement*>(node.get()));
        } else {
            m_opacities.recordParentOf(element);
            node = takeOut(element);
            if (!node)
                break;
            m_moved.push_back({element, placeAfter(parent, previous)});
        }
        m_ordinalsToSelect.push_back(node->ordinal());
        // One step up or down is relative to the neighbour read before the element left.
        if (m_mode == BringUp && next)
            parent->insertChildAfter(next, std::move(node));
        else if (m_mode == BringUp)
            parent->addChild(std::move(node));
        else if (m_mode == SendDown && previous)
            parent->insertChildBefore(previous, std::move(node));
        else if (m_mode == SendDown)
            parent->prependChild(std::move(node));
        else
            place(element, std::move(node), target);
        if (m_copy) {
            SVGElement* copy = m_placedCopies.back();
            if (firstCopies)
                giveCopyFreshIds(copy);
            // Found by its id like the elements the document was loaded with.
            updateIdLookupFor(m_document.rootElement(), copy);
        }
    }
    m_executed = true;
    return Effect::changed;
}

void ArrangeCommand::undo()
{
    if (!m_executed)
        return;
    m_ordinalsToSelect.clear();
    if (m_copy) {
        // Kept for redo in the same order, so each element gets its own copy back.
        m_copies.clear();
        for (SVGElement* copy : m_placedCopies)
            m_copies.push_back(takeOutOfDocument(copy));
        m_placedCopies.clear();
        appendOrdinalsInTree(m_elements, m_ordinalsToSelect);
    } else {
        // The reverse of the handling order: each element goes back next to the neighbour it
        // had just before it moved, when the tree was as it is again now.
        for (auto moved = m_moved.rbegin(); moved != m_moved.rend(); ++moved) {
            std::unique_ptr<SVGNode> node = takeOut(moved->element);
            if (!node)
                break;
            putAt(moved->place, node);
        }
        m_moved.clear();
        m_opacities.restore();
        appendOrdinalsInTree(m_elements, m_ordinalsToSelect);
    }
    m_executed = false;
    clearSelectedElements();
}
