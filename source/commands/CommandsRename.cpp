#include "CommandsRename.h"

#include "EditorHost.h"
#include "ElementIds.h"
#include "Selection.h"
#include "ViewRefresh.h"

#include "document.h"
#include "svgelement.h"

#include <string>

RenameCommand::RenameCommand(wxlunasvg::Document& document, int row, const wxString& newId, const wxString& oldId)
    : m_document(document), m_row(row), m_newId(newId), m_oldId(oldId)
{}

void RenameCommand::applyName(const wxString& name)
{
    EditorHost* host = getEditorHost();
    if (!host)
        return;
    wxlunasvg::Element element;
    if (m_ordinal != 0)
        element = getElementByOrdinal(m_document, static_cast<int32_t>(m_ordinal));
    else
        element = host->listRowElement(m_row);
    if (!element)
        return;
    m_ordinal = element.getOrdinal();
    if (!element)
        return;
    // ToStdString would convert through the C library's locale, which turns every character
    // beyond ASCII into nothing under the "C" locale the program runs in.
    const wxScopedCharBuffer utf8 = name.utf8_str();
    const std::string text(utf8.data(), utf8.length());
    wxlunasvg::SVGElement* node = element.element();
    const std::string previous = node->getAttribute(wxlunasvg::PropertyID::Id);
    element.setAttribute("id", text);
    // Both names find what a reload would find: a name given up may still be carried by
    // another element, and a name taken twice belongs to the first carrier.
    updateIdLookupFor(node->rootElement(), {previous, text});
    // The element's row now, which need not be the row it had on the first run.
    for (int row = 0;; ++row) {
        const wxlunasvg::Element shown = host->listRowElement(row);
        if (!shown)
            break;
        if (shown.element() == node) {
            host->listSetRowName(row, text);
            break;
        }
    }
}

Result<Effect> RenameCommand::execute()
{
    applyName(m_newId);
    return Effect::changed;
}

void RenameCommand::undo()
{
    applyName(m_oldId);
}

void RenameCommand::updateUI()
{
    refreshViews(Change::names);
}
