#include "CommandsRename.h"

#include "EditorHost.h"

#include "document.h"

#include <string>

RenameCommand::RenameCommand(int row, const wxString& newId, const wxString& oldId)
    : m_row(row), m_newId(newId), m_oldId(oldId)
{}

void RenameCommand::applyName(const wxString& name)
{
    EditorHost* host = getEditorHost();
    if (!host)
        return;
    wxlunasvg::Element element = host->listRowElement(m_row);
    if (!element)
        return;
    // ToStdString would convert through the C library's locale, which turns every character
    // beyond ASCII into nothing under the "C" locale the program runs in.
    const wxScopedCharBuffer utf8 = name.utf8_str();
    const std::string text(utf8.data(), utf8.length());
    element.setAttribute("id", text);
    host->listSetRowName(m_row, text);
}

void RenameCommand::execute()
{
    applyName(m_newId);
}

void RenameCommand::undo()
{
    applyName(m_oldId);
}

void RenameCommand::updateUI()
{
    if (EditorHost* host = getEditorHost())
        host->listRefresh();
}
