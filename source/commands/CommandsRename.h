#pragma once
// Renaming an element from its row in the element list: the element's "id" and the row's
// shown name become the new identifier; undo gives both the old one back. Neither emptiness
// nor uniqueness is checked. The identifiers are written as UTF-8 whatever the C library's
// locale, so names beyond ASCII survive. The row is reached through the editor host; without
// a host or such a row nothing happens. The first run finds the element by its row; undo and
// redo find it by its ordinal, since rows move as other commands change the tree. The
// document's id lookup follows every change.
#include "Command.h"

#include "document.h"

#include <wx/string.h>

#include <cstdint>

class RenameCommand : public Command {
public:
    RenameCommand(wxlunasvg::Document& document, int row, const wxString& newId, const wxString& oldId);

    Result<Effect> execute() override;
    void undo() override;
    // Repaints the element list.
    void updateUI() override;

private:
    void applyName(const wxString& name);

    wxlunasvg::Document& m_document;  // not owned
    int m_row;
    uint32_t m_ordinal = 0;  // of the renamed element, from the first run on
    wxString m_newId;
    wxString m_oldId;
};
