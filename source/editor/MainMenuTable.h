#pragma once
// What the main window's menu bar, tool bar, accelerator table and the workspace's context
// menus hold, as plain tables built from lists of command ids whose texts and keys come from
// the action table (MainActions.h): the window files only turn them into the toolkit's
// objects, and tests compare them whole.
#include <wx/defs.h>
#include <wx/string.h>

#include <vector>

// The labels of the Icon menu's two web links for the page `address` (WebAddresses): they name
// its host, or, when the build names no page, read "Find Icons Online..." and "Buy Icons...".
wxString findIconsLabel(const wxString& address);
wxString buyIconsLabel(const wxString& address);

struct MenuRow {
    enum class Kind {
        normal,
        check,
        separator,
        subMenuStart,  // `label` opens a sub-menu; the rows up to its subMenuEnd fill it
        subMenuEnd,
    };
    Kind kind = Kind::normal;
    int id = 0;  // 0 for separators and sub-menu rows
    wxString label;
};

struct MenuDescription {
    wxString title;
    std::vector<MenuRow> rows;
};

// The seven menus in the order of the bar, labels translated, mnemonics and accelerators in
// the toolkit's notation. The sub-menu "Open &Recent Files" is left empty here; the recent
// files fill it. `fullAppName` completes the About item.
std::vector<MenuDescription> mainMenuBarRows(const wxString& fullAppName);

// The tool bar from top to bottom. Separators are rows with id 0.
struct ToolBarRow {
    int id = 0;
    wxString label;
    wxString tooltip;
    bool check = false;  // a toggle (the six tools) or a plain button
};
std::vector<ToolBarRow> mainToolBarRows();

// The frame's accelerator table, the keys of the commands' rows: Ctrl+R (recent files), Alt+C
// (centre the canvas), and the four stacking keys, which this toolkit does not let reach the
// menu while a scrolled window or a list has the keyboard, and Shift+Ctrl+/ (Center
// Vertically), which the desktop's menus see as Shift+Ctrl+? and never match.
struct AcceleratorRow {
    int modifiers;  // wxMOD_ masks
    int keyCode;    // a letter or WXK_ code
    int id;
};
std::vector<AcceleratorRow> mainAcceleratorRows();

// The canvas's menu for the element under the pointer and the element list's menu for its
// selected rows: normal rows and separators, labels without keys.
std::vector<MenuRow> canvasElementMenuRows();
std::vector<MenuRow> elementListMenuRows();
