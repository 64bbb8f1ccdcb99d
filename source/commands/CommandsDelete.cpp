#include "CommandsDelete.h"

#include "CommandsSelectRefresh.h"
#include "CommandsTreePlace.h"
#include "EditorHost.h"
#include "GradientDefinitions.h"
#include "Selection.h"

#include "svgelement.h"

#include <algorithm>
#include <utility>

using wxlunasvg::SVGElement;

namespace {

wxlunasvg::Document* documentOf(const std::vector<wxlunasvg::Element>& elements) {
    for (const wxlunasvg::Element& element : elements)
        if (element.element())
            return element.element()->document();
    return nullptr;
}

// Whether the element is still part of the document: every ancestor stands in its parent up to
// the root (an element inside a deleted group still stands in that group).
bool inDocument(const SVGElement* element) {
    while (standsInTree(element))
        element = element->parentElement();
    return element != nullptr && element == element->rootElement();
}

}  // namespace

DeleteCommand::DeleteCommand(std::vector<wxlunasvg::Element> elements) : m_elements(std::move(elements)) {}

void DeleteCommand::execute() {
    wxlunasvg::Document* document = documentOf(m_elements);
    if (!document || !m_removed.empty())
        return;
    if (!m_saved) {
        m_savedGradients = extractGradientStrings(*document);
        m_saved = true;
    }
    std::vector<SVGElement*> previous;
    for (const wxlunasvg::Element& element : m_elements) {
        SVGElement* node = element.element();
        // The root has no parent and is never taken out.
        if (!standsInTree(node))
            continue;
        SVGElement* before = node->previousElement();
        if (m_removed.detach(node) && before)
            previous.push_back(before);
    }
    m_ordinalsToSelect.clear();
    if (m_removed.empty())
        return;
    // An element that stood before one deleted element may have been deleted after it.
    for (SVGElement* before : previous)
        if (inDocument(before) &&
            std::find(m_ordinalsToSelect.begin(), m_ordinalsToSelect.end(), before->ordinal()) ==
                m_ordinalsToSelect.end())
            m_ordinalsToSelect.push_back(before->ordinal());
    if (!m_savedGradients.empty())
        purgeUnreferencedGradients(*document, m_savedGradients, wxString());
    document->updateLayout();
}

void DeleteCommand::undo() {
    wxlunasvg::Document* document = documentOf(m_elements);
    if (!document || m_removed.empty())
        return;
    // Exactly what the document held before: a definition nothing used comes back too.
    if (!m_savedGradients.empty())
        replaceGradientStrings(*document, m_savedGradients);
    m_ordinalsToSelect.clear();
    m_removed.putBackAll(&m_ordinalsToSelect);
    clearSelectedElements();
    document->updateLayout();
}

void DeleteCommand::updateUI() {
    refreshAndSelectOrdinals(m_ordinalsToSelect);
    if (EditorHost* host = getEditorHost())
        host->updateSelectedElementsInfo();
}
