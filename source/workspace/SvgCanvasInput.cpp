// The canvas's pointer and keyboard input: the mouse goes to the current tool while a document
// is loaded, the pointer's position goes to the style bar, and a click or the focus makes the
// canvas the part of the workspace that receives the main window's keys.
#include "SvgCanvas.h"

#include "ControlBar.h"
#include "ControlBarValues.h"
#include "EditorHost.h"
#include "Selection.h"
#include "SvgCanvasCursorMessage.h"
#include "Tool.h"
#include "UtilsKeyboardFocus.h"
#include "MainCommandIds.h"

#include <wx/cursor.h>

void SvgCanvas::bindInputEvents()
{
    Bind(wxEVT_LEFT_DOWN, &SvgCanvas::OnMouseDown, this);
    Bind(wxEVT_MOTION, &SvgCanvas::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &SvgCanvas::OnMouseLeave, this);
    Bind(wxEVT_LEFT_UP, &SvgCanvas::OnMouseUp, this);
    Bind(wxEVT_SET_FOCUS, &SvgCanvas::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &SvgCanvas::OnKillFocus, this);
    Bind(wxEVT_KEY_DOWN, &SvgCanvas::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &SvgCanvas::OnKeyUp, this);
    Bind(wxEVT_RIGHT_DOWN, &SvgCanvas::OnMouseDownRight, this);
    Bind(wxEVT_LEFT_DCLICK, &SvgCanvas::OnDoubleClick, this);
}

void SvgCanvas::setToolCursor(const wxCursor& cursor, const std::string& kind)
{
    m_toolCursorKind = kind;
    SetCursor(cursor);
}

void SvgCanvas::setCursorMessage(const wxString& text, floatPoint at)
{
    const CursorMessage message = placeCursorMessage(std::string(text.utf8_str()), at);
    m_cursorMessage = wxString::FromUTF8(message.text);
    m_cursorMessagePos = message.position;
}

void SvgCanvas::showMousePosition(floatPoint point)
{
    if (m_controlBar)
        m_controlBar->setMousePosition(point);
}

void SvgCanvas::OnMouseDown(wxMouseEvent& event)
{
    if (!isDocumentLoaded())
        return;
    // This toolkit gives a panel no keyboard focus on a click: take it, or the tool keys
    // would go on to whichever control had it before (a style bar field, whose typed value the
    // press then confirms).
    takeKeyboard();
    if (m_tool)
        m_tool->OnMouseDown(event);
    event.Skip();
}

void SvgCanvas::takeKeyboard()
{
    ::takeKeyboard(*this);
    if (EditorHost* host = getEditorHost())
        host->setKeyTarget(EditorHost::KeyTarget::canvas);
}

void SvgCanvas::OnMouseMove(wxMouseEvent& event)
{
    if (!isDocumentLoaded()) {
        showMousePosition(floatPoint{kMouseOutsideCanvas, kMouseOutsideCanvas});
        return;
    }
    if (m_tool)
        m_tool->OnMouseMove(event);
    showMousePosition(SnapTo(deviceToDocumentLogicalPosition(event.GetPosition())));
}

void SvgCanvas::OnMouseUp(wxMouseEvent& event)
{
    if (isDocumentLoaded() && m_tool)
        m_tool->OnMouseUp(event);
}

void SvgCanvas::OnMouseLeave(wxMouseEvent& event)
{
    showMousePosition(floatPoint{kMouseOutsideCanvas, kMouseOutsideCanvas});
    event.Skip();
}

void SvgCanvas::OnFocus(wxFocusEvent& event)
{
    if (EditorHost* host = getEditorHost())
        host->setKeyTarget(EditorHost::KeyTarget::canvas);
    event.Skip();
}

void SvgCanvas::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
}

void SvgCanvas::OnDoubleClick(wxMouseEvent& event)
{
    if (isDocumentLoaded()) {
        // This toolkit reports the second press of a quick double click only as the double
        // click: the tool must still see it as a press, or a pen click on the point just made
        // would be lost.
        if (m_tool)
            m_tool->OnMouseDown(event);
        event.Skip();
        return;
    }
    // The empty canvas is an invitation to open an icon.
    if (EditorHost* host = getEditorHost())
        host->processMenuCommand(kCmdOpen);
}

void SvgCanvas::OnKeyUp(wxKeyEvent& event)
{
    if (!isDocumentLoaded() || !hasSelectedElements()) {
        event.Skip();
        return;
    }
    // Tools learn of released modifiers this way, to change their cursor without a motion.
    if (m_tool)
        m_tool->OnKeyDown(&event);
}
