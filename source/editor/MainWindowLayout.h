#pragma once
// The main window's docked panes by name, and whether a saved layout may be applied. The
// layout is kept as the docking manager's text ("UI/perspective" in the configuration), which
// the user can edit; a text that is damaged, names other panes, hides one of ours or gives
// sizes no screen could show is not applied, so that the window always opens with its four
// panes usable.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>

// The pane names, the keys of a saved layout; they must never change.
inline constexpr const char* kPaneControlBar = "ControlBar";
inline constexpr const char* kPaneToolBar = "ToolBar";
inline constexpr const char* kPaneCanvas = "Canvas";
inline constexpr const char* kPaneLayers = "Layers";
inline constexpr std::array<const char*, 4> kMainWindowPanes = {kPaneControlBar, kPaneToolBar, kPaneCanvas,
                                                                kPaneLayers};

// The main window's smallest size in logical pixels (scaled for the display); the style bar
// wraps into rows to show every control at that width.
inline constexpr int kMainWindowMinWidth = 600;
inline constexpr int kMainWindowMinHeight = 400;

// Whether `perspective` (the docking manager's saved layout text) describes exactly the four
// panes, each once and none hidden, with numbers that are whole and fit a screen of `screen`
// pixels: pane sizes at most the screen's, a docked row at most half of it, floating panes
// placed on it. An empty text is not usable either (nothing was saved).
bool isUsableLayout(const wxString& perspective, wxSize screen);

// Where the main window opens when no geometry was saved: at (30, 20), filling the screen less
// 60 pixels in width and 80 in height (all scaled for the display).
wxRect firstRunFrameRect(wxSize screen);
