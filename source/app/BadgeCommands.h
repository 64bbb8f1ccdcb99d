#pragma once
// The Icon menu's badge overlay commands over the workspace: Place a Badge Overlay, and the
// cutout and the shadow, each a chain of commands in one batch of the history.
#include "BadgeOverlayPlan.h"

class ActionHandlers;
class EditorHost;
class ElementListPanel;
class SvgCanvas;
class UndoManager;

class BadgeCommands {
public:
    // `host` knows the current tool (a path being drawn with the pen is finished first).
    BadgeCommands(SvgCanvas& canvas, ElementListPanel& list, UndoManager& history, EditorHost& host)
        : m_canvas(canvas), m_list(list), m_history(history), m_host(host)
    {}

    // Binds the Icon menu's badge commands to the handlers below.
    void bind(ActionHandlers& handlers);

    void addBadgeOverlay();
    void cutout() { runChain(true); }
    void shadow() { runChain(false); }

private:
    // The cutout (or the shadow) after its dialog, one step per command of its chain.
    void runChain(bool cutout);

    SvgCanvas& m_canvas;
    ElementListPanel& m_list;
    UndoManager& m_history;
    EditorHost& m_host;
    BadgeOverlayRun m_lastRun;  // what the last cutout or shadow kept track of

    friend struct MainWindowProbe;
};
