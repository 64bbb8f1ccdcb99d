#pragma once
// The main window's commands, one row each: what a command is called, its key, its tool-bar
// button, when it is enabled and checked, and which handler of the window runs it. The menu
// bar, the tool bar, the context menus and the accelerator table are lists of ids that look
// their texts up here (MainMenuTable.h, WorkspaceMenus.h); the window binds every row's id to
// one dispatcher that runs the handler only while the row's rule holds.
//
// Adding a command: its id in MainCommandIds.h, its row in MainActions.cpp, its id in the
// list of the menu (or tool bar) it shows in, and its handler (a new ActionHandler value with
// its case in the window's dispatcher, MainFrameMenus.cpp). The table test walks every row.
#include "MainCommandIds.h"

#include <wx/string.h>

#include <vector>

// How the item shows: a plain command, a check item, or one of the canvas tools (a toggle
// button of the tool bar, one of which is pressed).
enum class ActionKind {
    normal,
    check,
    tool,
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

// The window's handler that runs the command. Commands that differ only by a number share
// one handler and carry the number in their row's `parameter`.
enum class ActionHandler {
    newDocument,
    open,
    openNewWindow,
    showRecents,
    save,
    saveAs,
    close,
    placeFiles,
    exportMinified,
    exportXaml,
    exportBitmap,
    exportMultipleBitmaps,
    restoreAutosave,
    exit,
    undo,
    redo,
    cut,
    copy,
    copyMinified,
    paste,
    duplicate,
    clear,
    selectAll,
    rename,
    preferences,
    resizeIcon,
    resizeCanvas,
    brightnessContrast,
    hueSaturation,
    levels,
    desaturate,
    invert,
    makeHot,
    makeDisabled,
    makeDark,
    addBadgeOverlay,
    badgeOverlayCutout,
    badgeOverlayShadow,
    findIcons,
    buyIcons,
    elementMove,
    elementScale,
    elementRotate,
    elementReflect,
    elementMatrix,
    center,   // parameter: 1 horizontally, 0 vertically
    arrange,  // parameter: ArrangeCommand's mode (CommandsArrange.h)
    group,
    ungroup,
    pathCommand,  // the Path menu's plan (PathMenuPlan.h) of the row's id
    chooseTool,   // parameter: the ToolKind (ToolKind.h)
    zoom,         // parameter: the steps, +1 in and -1 out
    centerCanvas,
    newWindow,
    sourceCode,
    grid,
    snapToGrid,
    restoreUi,
    help,
    whatsNew,
    suggestFeature,
    checkForUpdates,
    updateNow,
    newVersionAvailable,
    about,
    preliminaryTasks,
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
    // The status bar's help line of the menu item; nullptr for none.
    const char* help;
    ToolPicture picture;
    const char* toolLabel;  // untranslated; nullptr when not on the tool bar
    const char* toolTip;    // untranslated; the key follows it in brackets
    EnableRule enabled;
    CheckRule checked;
    ActionHandler handler;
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
