#pragma once
// The main window's commands, one row each: what a command is called, its key, its tool-bar
// button, and when it is enabled and checked. The menu bar, the tool bar, the context menus
// and the accelerator table are lists of ids that look their texts up here (MainMenuTable.h,
// WorkspaceMenus.h); the window binds every row's id to one dispatcher that runs the id's
// handler only while the row's rule holds. The handlers live in groups by menu in the
// application layer, each binding its own ids.
//
// Adding a command: the README's "Adding a command" names every place. The table test walks
// every row and fails on one that no menu, tool bar, context menu or key lists; a window test
// finds every row bound once.
#include "MainCommandIds.h"

#include <wx/string.h>

#include <vector>

// How the item shows: a plain command, a check item, one of the canvas tools (a toggle button
// of the tool bar, one of which is pressed), or a command no menu, tool bar or key lists, which
// the program raises itself (the start-up action, the update check's answers).
enum class ActionKind {
    normal,
    check,
    tool,
    posted,
};

// When the command is enabled, from CommandState (CommandEnabling.h).
enum class EnableRule {
    unasked,              // no rule: the item stays as the toolkit made it, enabled
    always,               // asked, and always enabled
    document,             // a document is loaded
    modified,             // a document is loaded and has unsaved changes
    canUndo,              // the history has a step to undo
    canRedo,              // the history has a step to redo
    clipboardText,        // the clipboard holds text
    selection,            // something is selected
    groups,               // a group is among the selection
    basicShapes,          // a basic shape is among the selection
    compoundPaths,        // a compound path is among the selection
    someWithoutGroup,     // something is selected, no group among it
    pathsWithoutGroup,    // a path is among the selection, no group
    severalWithoutGroup,  // two or more are selected, no group among them
};

// Which check the item shows, from CommandState.
enum class CheckRule {
    none,
    grid,        // the grid is shown
    snap,        // snapping to a shown grid
    sourceCode,  // the source-code window is open
};

// The tool-bar picture; the window maps each to its resource.
enum class ToolPicture {
    none,
    selectTool,
    pathEditTool,
    penTool,
    rectangleTool,
    ellipseTool,
    lineTool,
    undo,
    redo,
    makeCompoundPath,
    releaseCompoundPath,
    pathUnion,
    pathDifference,
    pathIntersection,
    pathExclusion,
};

// A key: wxMOD_ masks and a letter, punctuation or WXK_ code; keyCode 0 for none.
struct ActionKey {
    int modifiers = 0;
    int keyCode = 0;
    bool operator==(const ActionKey& other) const { return modifiers == other.modifiers && keyCode == other.keyCode; }
};

struct Action {
    MainCommandId id;
    ActionKind kind;
    // Untranslated (marked for the catalogue), mnemonic with "&"; nullptr for commands that
    // show in no menu (the tools, the keys of the accelerator table, posted commands).
    const char* label;
    // Written once: the menus show it after the label, the tool bar's tooltip in brackets,
    // and the accelerator table answers to it.
    ActionKey key;
    ToolPicture picture;
    const char* toolLabel;  // untranslated; nullptr when not on the tool bar
    const char* toolTip;    // untranslated; the key follows it in brackets
    EnableRule enabled;
    CheckRule checked;
    // What tells apart the commands that share one handler: the tool (ToolKind), the
    // stacking mode (ArrangeCommand's), the zoom's steps (+1 in, -1 out), the centring's
    // direction (1 horizontally, 0 vertically); 0 for the others.
    int parameter;
};

// Every row, in the order of the ids.
const std::vector<Action>& mainActions();
// The row of `id`; nullptr when no command has that id.
const Action* findAction(int id);

// The key in the one notation of this program ("Ctrl+S", "Shift+Ctrl+Z", "Alt+F4", "Del");
// empty for none.
wxString actionKeyText(const ActionKey& key);
// The menu item's text: the translated label (or `labelOverride` instead of it), then a tab
// and the key when the row has one.
wxString actionMenuText(const Action& action, const char* labelOverride = nullptr);
// The context menus' text: the translated label (or the override) without the key.
wxString actionContextMenuText(const Action& action, const char* labelOverride = nullptr);
// The tool bar's tooltip: the translated tip, then the key in brackets when the row has one.
wxString actionToolTip(const Action& action);
