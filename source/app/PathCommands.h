#pragma once
// The Path menu's commands over the workspace: Convert To Path to Exclusion, each planned from
// the selection's facts and run as a chain of commands in one batch of the history.
#include <functional>

class ActionHandlers;
class EditorHost;
class ElementListPanel;
class SelectionFactsCache;
class SvgCanvas;
class UndoManager;
class wxEvtHandler;

class PathCommands {
public:
    // `window` receives the switch to the path-edition tool after an operation that asks for
    // it; `host` knows the current tool; `facts` caches what the plan reads of the selection;
    // `commandKeyHeld` tells whether Ctrl is held as a command arrives (it changes what some
    // operations keep).
    PathCommands(SvgCanvas& canvas, ElementListPanel& list, UndoManager& history, EditorHost& host,
                 SelectionFactsCache& facts, wxEvtHandler& window, std::function<bool()> commandKeyHeld)
        : m_canvas(canvas), m_list(list), m_history(history), m_host(host), m_facts(facts), m_window(window),
          m_commandKeyHeld(std::move(commandKeyHeld))
    {}

    // Binds the Path menu's commands (and the tool bar's path buttons) to `run`.
    void bind(ActionHandlers& handlers);

    // The command `id`; `commandKeyDown` whether Ctrl is held as it arrives.
    void run(int id, bool commandKeyDown);

private:
    SvgCanvas& m_canvas;
    ElementListPanel& m_list;
    UndoManager& m_history;
    EditorHost& m_host;
    SelectionFactsCache& m_facts;
    wxEvtHandler& m_window;
    std::function<bool()> m_commandKeyHeld;
};

// A path being drawn with the pen is finished.
void stopPenDrawing(const EditorHost& host, SvgCanvas& canvas);
