/*
 * Writes one visibility value through an element's subtree and keeps each former text beside its
 * element for undo. The walk's callback does the writing and, by returning false, keeps the walk
 * out of kinds that are not edited.
 */
#include "CommandsVisibility.h"

#include "ElementWalk.h"
#include "SvgDocument.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <utility>

ChangeVisibilityCommand::ChangeVisibilityCommand(wxlunasvg::Document& document, wxlunasvg::Element element,
                                                 bool visible)
    : m_document(document), m_element(element), m_visible(visible)
{}

Result<Effect> ChangeVisibilityCommand::execute()
{
    // A redo records afresh; entries of the earlier run would otherwise pile up.
    m_previous.clear();
    const std::string value = m_visible ? "visible" : "hidden";
    walkElements(m_element.element(), [&](wxlunasvg::SVGElement* element) {
        if (!isEditableElementKind(element->id()))
            return false;
        // The old text has to be read before the next line overwrites it.
        m_previous.push_back({wxlunasvg::Element(element), element->getAttribute("visibility")});
        element->setAttribute("visibility", value);
        return true;
    });
    return Effect::changed;
}

void ChangeVisibilityCommand::undo()
{
    for (auto it = m_previous.rbegin(); it != m_previous.rend(); ++it)
        it->element.setAttribute("visibility", it->visibility);
}

void ChangeVisibilityCommand::updateUI()
{
    refreshViews(Change::style);
}
