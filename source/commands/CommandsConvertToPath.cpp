#include "CommandsConvertToPath.h"

#include "CommandsTreePlace.h"
#include "PathFromShape.h"
#include "Selection.h"

#include "svgelement.h"

#include <utility>

using wxlunasvg::Element;
using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

// Takes `out` out of the tree and puts `in` (held until now) in its place; `in` then holds
// the node taken out. Nothing when `out` is not in the tree or nothing is held.
void swapInPlace(SVGElement* out, std::unique_ptr<SVGNode>& in)
{
    if (!in || !standsInTree(out))
        return;
    const TreePlace place = placeOf(out);
    std::unique_ptr<SVGNode> taken = takeOut(out);
    SVGElement* inserted = putAt(place, in);
    in = std::move(taken);
    handOverId(out, inserted);
}

}  // namespace

ConvertToPathCommand::ConvertToPathCommand(wxlunasvg::Document& document, std::vector<Element> elements)
    : TreeCommand(document, std::move(elements))
{}

ConvertToPathCommand::~ConvertToPathCommand() = default;

Result<Effect> ConvertToPathCommand::execute()
{
    if (m_executed)
        return Effect::changed;
    if (m_elements.empty())
        return Effect::unchanged;
    m_ordinalsToSelect.clear();
    if (!m_made) {
        for (const Element& element : m_elements) {
            SVGElement* node = element.element();
            if (!node || !standsInTree(node))
                continue;
            if (node->id() == ElementID::Path || node->id() == ElementID::G)
                continue;
            // A shape without a path form (a points list of one number) is never taken out.
            std::unique_ptr<SVGElement> path = makePathFromShape(&m_document, node);
            if (!path)
                continue;
            Replacement replacement;
            replacement.shape = node;
            replacement.path = path.get();
            replacement.held = std::move(path);
            m_replacements.push_back(std::move(replacement));
        }
        m_made = true;
    }
    for (Replacement& replacement : m_replacements)
        if (replacement.held.get() == replacement.path)
            swapInPlace(replacement.shape, replacement.held);
    // The paths and everything the list named that still stands: paths, groups and shapes
    // that could not be converted.
    appendOrdinalsInTree(m_elements, m_ordinalsToSelect);
    for (const Replacement& replacement : m_replacements)
        if (standsInTree(replacement.path))
            m_ordinalsToSelect.push_back(replacement.path->ordinal());
    m_executed = true;
    return Effect::changed;
}

void ConvertToPathCommand::undo()
{
    if (!m_executed)
        return;
    for (auto it = m_replacements.rbegin(); it != m_replacements.rend(); ++it)
        if (it->held.get() == it->shape)
            swapInPlace(it->path, it->held);
    m_ordinalsToSelect.clear();
    appendOrdinalsInTree(m_elements, m_ordinalsToSelect);
    m_executed = false;
    clearSelectedElements();
}
