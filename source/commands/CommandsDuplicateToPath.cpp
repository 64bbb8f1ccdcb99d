/*
 * Builds a path for each listed shape once, then moves those same paths into the tree on execute
 * and out again on undo. Each Duplicate remembers its parent and predecessor from the first run,
 * and its held pointer tells where the path is. m_executed keeps two runs or two undos in a row
 * from acting twice.
 */
#include "CommandsDuplicateToPath.h"

#include "CommandsTreePlace.h"
#include "PathFromShape.h"
#include "Selection.h"

#include "svgelement.h"

#include <algorithm>
#include <utility>

using wxlunasvg::Element;
using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

DuplicateToPathCommand::DuplicateToPathCommand(wxlunasvg::Document& document, std::vector<Element> elements)
    : TreeCommand(document, std::move(elements))
{}

DuplicateToPathCommand::~DuplicateToPathCommand() = default;

bool DuplicateToPathCommand::allInTree() const
{
    return std::all_of(m_elements.begin(), m_elements.end(),
                       [](const Element& element) { return standsInTree(element.element()); });
}

Result<Effect> DuplicateToPathCommand::execute()
{
    if (m_executed)
        return Effect::changed;
    // Checked before anything is made, since the loop below uses each element and its parent
    // unchecked.
    if (m_elements.empty() || !allInTree())
        return Effect::unchanged;
    if (!m_made) {
        SVGElement* first = m_elements.front().element();
        // A copy beside its shape must not carry the shape's id.
        ShapeAttributesLeft left;
        left.id = true;
        for (const Element& element : m_elements) {
            SVGElement* shape = element.element();
            if (shape->id() == ElementID::Path)
                continue;
            std::unique_ptr<SVGElement> path = makePathFromShape(&m_document, shape, left);
            if (!path)
                continue;
            Duplicate duplicate;
            duplicate.path = path.get();
            duplicate.held = std::move(path);
            duplicate.parent = shape->parentElement();
            duplicate.after = first->parentElement() == duplicate.parent ? first : shape;
            m_duplicates.push_back(std::move(duplicate));
        }
        // Set even when no shape gave a path, so redo does not try again.
        m_made = true;
    }
    m_ordinalsToSelect.clear();
    // putAt takes the path out of held; only a path that really went in is selected.
    for (Duplicate& duplicate : m_duplicates)
        if (putAt({duplicate.parent, duplicate.after}, duplicate.held))
            m_ordinalsToSelect.push_back(duplicate.path->ordinal());
    m_executed = true;
    return Effect::changed;
}

void DuplicateToPathCommand::undo()
{
    if (!m_executed)
        return;
    // The last one in leaves first, so each path is taken out of the tree as it stood right after
    // that path went in. An entry that is still held is not in the tree and is passed over.
    for (auto it = m_duplicates.rbegin(); it != m_duplicates.rend(); ++it)
        if (!it->held)
            it->held = takeOut(it->path);
    m_ordinalsToSelect.clear();
    appendOrdinalsInTree(m_elements, m_ordinalsToSelect);
    m_executed = false;
    clearSelectedElements();
}
