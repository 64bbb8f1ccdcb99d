/*
 * Keeps one process-wide pointer to the registered host, which it never deletes, and supplies the
 * log output for messages.
 */
#include "EditorHost.h"

#include "document.h"

#include <wx/defs.h>
#include <wx/log.h>

namespace {
EditorHost* gpEditorHost = nullptr;
}  // namespace

wxlunasvg::Element EditorHost::listRowElement(int row) const
{
    (void)row;
    return wxlunasvg::Element();
}

void logDocumentMessage(const wxString& message, const wxString& caption, long style)
{
    if (style & wxICON_ERROR)
        wxLogError("%s: %s", caption, message);
    else
        wxLogWarning("%s: %s", caption, message);
}

EditorHost* getEditorHost()
{
    return gpEditorHost;
}

EditorHost* setEditorHost(EditorHost* host)
{
    // Returned so that a caller can register the earlier host again afterwards.
    EditorHost* previous = gpEditorHost;
    gpEditorHost = host;
    return previous;
}
