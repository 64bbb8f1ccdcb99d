/*
 * Splits compound paths into separate elements and joins them again on undo. The first execute
 * builds a record for each path, with its data before and after and a clone for each further
 * sub-path; later runs only replay those records. Ownership of a clone moves between the record
 * and the tree, while the raw node pointer stays valid in both states. Execute and undo alternate,
 * guarded by the executed flag.
 */
#include "CommandsReleaseCompoundPath.h"

#include "CommandsTreePlace.h"
#include "ElementIds.h"
#include "PathEditor.h"
#include "Selection.h"

#include "svgelement.h"

#include <algorithm>
#include <utility>

using wxlunasvg::Element;
using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

std::string pathDataOf(const EditableSVGPath& subPath)
{
    return std::string(subPath.toSVGPathData().utf8_str());
}

}  // namespace

ReleaseCompoundPathCommand::ReleaseCompoundPathCommand(wxlunasvg::Document& document, std::vector<Element> elements)
    : TreeCommand(document, std::move(elements))
{}

ReleaseCompoundPathCommand::~ReleaseCompoundPathCommand() = default;

Result<Effect> ReleaseCompoundPathCommand::execute()
{
    if (m_executed)
        return Effect::changed;
    if (m_elements.empty())
        return Effect::unchanged;
    // Remembered before the records are made, because fresh ids are needed only the first time the
    // copies enter the tree.
    const bool first = !m_made;
    if (!m_made) {
        for (const Element& element : m_elements) {
            SVGElement* node = element.element();
            if (!node || node->id() != ElementID::Path || !standsInTree(node))
                continue;
            // An element listed twice gets one record; a second would insert its copies again.
            const bool listed = std::any_of(m_released.begin(), m_released.end(),
                                            [node](const Released& r) { return r.element == node; });
            EditableSVGPath model;
            if (listed || !model.loadFromSVGElement(element) || model.subPaths.size() < 2)
                continue;
            Released released;
            released.element = node;
            released.dataBefore = node->getAttribute(wxlunasvg::PropertyID::D);
            released.dataAfter = pathDataOf(model.subPaths.front());
            for (std::size_t k = 1; k < model.subPaths.size(); ++k) {
                // The clone is taken while the element still has its full data, and its path data
                // is then replaced by one sub-path.
                std::unique_ptr<SVGNode> clone = node->clone(true);
                Copy copy;
                copy.node = static_cast<SVGElement*>(clone.get());
                copy.node->setAttribute("d", pathDataOf(model.subPaths[k]));
                copy.parent = node->parentElement();
                copy.held = std::move(clone);
                released.copies.push_back(std::move(copy));
            }
            m_released.push_back(std::move(released));
        }
        m_made = true;
    }
    m_ordinalsToSelect.clear();
    appendOrdinalsInTree(m_elements, m_ordinalsToSelect);
    for (Released& released : m_released) {
        released.element->setAttribute("d", released.dataAfter);
        // Each copy goes right after the element, so they stand in reverse sub-path order.
        for (Copy& copy : released.copies) {
            // With sub-paths A, B and C the element keeps A, B goes right after it, then C goes
            // between them, giving A, C, B. A copy that cannot be placed is not selected.
            if (!putAt({copy.parent, released.element}, copy.held))
                continue;
            if (first) {
                // Each piece is an element of its own: the released path keeps its id.
                giveCopyFreshIds(copy.node);
                updateIdLookupFor(copy.node->rootElement(), copy.node);
            }
            m_ordinalsToSelect.push_back(copy.node->ordinal());
        }
    }
    m_executed = true;
    return Effect::changed;
}

void ReleaseCompoundPathCommand::undo()
{
    if (!m_executed)
        return;
    // Copies leave in the reverse of the order they went in. One that is still held never entered
    // the tree and is passed over.
    for (auto released = m_released.rbegin(); released != m_released.rend(); ++released) {
        for (auto copy = released->copies.rbegin(); copy != released->copies.rend(); ++copy)
            if (!copy->held)
                copy->held = takeOutOfDocument(copy->node);
        released->element->setAttribute("d", released->dataBefore);
    }
    // Collected again now that the copies are out, so only the command's own elements are
    // selected.
    m_ordinalsToSelect.clear();
    appendOrdinalsInTree(m_elements, m_ordinalsToSelect);
    m_executed = false;
    clearSelectedElements();
}
