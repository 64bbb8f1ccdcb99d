// Keys pressed on the canvas: the tool sees each first; then the single-key shortcuts raise
// their menu commands, the arrows nudge the selection, and keys the menus answer to go on to
// them.
#include "SvgCanvas.h"

#include "EditorHost.h"
#include "Selection.h"
#include "SvgCanvasKeys.h"
#include "Tool.h"

void SvgCanvas::OnKeyDown(wxKeyEvent& event)
{
    if (!isDocumentLoaded()) {
        event.Skip();
        return;
    }
    // A shortcut may replace the tool below; the old one has seen the key by then.
    if (m_tool)
        m_tool->OnKeyDown(&event);
    const int keyCode = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    EditorHost* host = getEditorHost();
    const bool menuClaims = host && host->isMenuShortcut(keyCode, modifiers);
    const KeyDownAction action = decideKeyDown(keyCode, modifiers, menuClaims, hasSelectedElements());
    switch (action.kind) {
    case KeyDownAction::Kind::passOn: event.Skip(); return;
    case KeyDownAction::Kind::ignore: return;
    case KeyDownAction::Kind::command:
        if (host)
            host->processMenuCommand(action.command);
        return;
    case KeyDownAction::Kind::nudge: nudgeSelection(action.step, action.duplicate); return;
    }
}
