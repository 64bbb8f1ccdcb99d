#pragma once
// The style bar's pane in the main window's docking layout. The bar wraps into more rows as
// the window narrows (ControlBar::heightFor); its pane must follow, also over the dock size a
// stored layout from an earlier run brings back, which the docking manager would otherwise
// keep and so cut the second row off or leave an empty strip under a single one.
class ControlBar;
class wxAuiManager;
class wxStatusBar;

// Gives the bar's pane, and the dock that holds it, the height of the bar's rows at the
// bar's width. Whether anything changed: the caller then updates the manager.
bool fitControlBarPane(wxAuiManager& manager, ControlBar& bar);
// Keeps the pane's stored best width at the bar's own, also where a new width needs no new
// height: a stored layout wider than the screen of the next start would not be used.
void keepControlBarPaneWidth(wxAuiManager& manager, ControlBar& bar);

// Moves the bar's view tools and pointer read-out into two fields added at the right end of
// the status bar, which grows to their height and keeps them in their fields.
void dockViewToolsInStatusBar(wxStatusBar& statusBar, ControlBar& bar);
