#pragma once
// The Edit menu's commands over the workspace: undo and redo, the clipboard, duplicate, clear,
// select all and rename. The events are those the dispatcher ran them for: an item picked from
// the menu bar while a text field has the keyboard edits the field instead.
#include <wx/event.h>

class ActionHandlers;
class EditorHost;
class ElementListPanel;
class SvgCanvas;
class UndoManager;

class EditCommands {
public:
    // `host` shows the short messages and knows the current tool.
    EditCommands(SvgCanvas& canvas, ElementListPanel& list, UndoManager& history, EditorHost& host)
        : m_canvas(canvas), m_list(list), m_history(history), m_host(host)
    {}

    // Binds the Edit menu commands to the handlers below.
    void bind(ActionHandlers& handlers);

    void undo(const wxCommandEvent& event);
    void redo(const wxCommandEvent& event);
    void cut(const wxCommandEvent& event);
    void copy(const wxCommandEvent& event);
    void copyMinified(const wxCommandEvent& event);
    void paste(const wxCommandEvent& event);
    void duplicate();
    void clear(const wxCommandEvent& event);
    void selectAll(const wxCommandEvent& event);
    void rename();

private:
    // The selection's SVG text onto the clipboard; with `cut` the elements then go, one step.
    void copySelectionToClipboard(bool minified, bool cut);

    SvgCanvas& m_canvas;
    ElementListPanel& m_list;
    UndoManager& m_history;
    EditorHost& m_host;
};
