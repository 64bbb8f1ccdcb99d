#include "EditorHost.h"

#include "document.h"

namespace {
EditorHost* gpEditorHost = nullptr;
}  // namespace

wxlunasvg::Element EditorHost::listRowElement(int row) const
{
    (void)row;
    return wxlunasvg::Element();
}

EditorHost* getEditorHost()
{
    return gpEditorHost;
}

EditorHost* setEditorHost(EditorHost* host)
{
    EditorHost* previous = gpEditorHost;
    gpEditorHost = host;
    return previous;
}
