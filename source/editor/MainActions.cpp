/*
 * Holds a table of the program's commands and derives from it the texts for menus and tool tips.
 * Small builder functions nest to fill the entries, makeActions lists them, and mainActions keeps
 * the finished table for the run. findAction looks up an entry by id; the text functions then
 * translate its label or tip and add the name of its key. The table stores untranslated text, so
 * it does not depend on the language in force when it is first built.
 */
#include "MainActions.h"

#include "CommandsArrange.h"
#include "ToolKind.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <algorithm>

namespace {

using R = EnableRule;

// Stands for "no shortcut": actionKeyText returns empty text for key code 0, and the menu text and
// tool tip then leave out the key part.
constexpr ActionKey noKey{};
// These helpers pair a key code with its modifiers. Letters are given as capitals and appear in
// the shortcut text exactly as written here, so key('G') reads "G" in a menu.
constexpr ActionKey key(int code)
{
    return {wxMOD_NONE, code};
}
constexpr ActionKey ctrl(int code)
{
    return {wxMOD_CONTROL, code};
}
// The two modifiers are combined as bits, and actionKeyText tests each bit on its own:
// shiftCtrl('Z') reads "Shift+Ctrl+Z".
constexpr ActionKey shiftCtrl(int code)
{
    return {wxMOD_SHIFT | wxMOD_CONTROL, code};
}
constexpr ActionKey alt(int code)
{
    return {wxMOD_ALT, code};
}

// A command of the menus (or one without a menu when `label` is nullptr).
Action command(MainCommandId id, const char* label, ActionKey key, EnableRule enabled, int parameter = 0)
{
    // The values are matched by position, so they must stay in the order Action declares. Picture,
    // tool texts and check rule start out blank here; the builders below call this one and then
    // overwrite what differs for their kind.
    return {id,      ActionKind::normal, label,    key, ToolPicture::none, nullptr, nullptr,
            enabled, CheckRule::none,    parameter};
}

// A command the program raises itself; no menu, tool bar or key lists it.
Action posted(MainCommandId id, EnableRule enabled = EnableRule::unasked)
{
    // Without a label and a key the entry yields empty menu text. The rule defaults to unasked,
    // and an entry that needs another one passes it, as kCmdNewVersionAvailable does with always.
    Action action = command(id, nullptr, noKey, enabled);
    action.kind = ActionKind::posted;
    return action;
}

// A check item of the menus.
Action checkCommand(MainCommandId id, const char* label, ActionKey key, CheckRule checked)
{
    // The enable rule is fixed to document, so a check item that should depend on something else
    // cannot be built with this function as it stands.
    Action action = command(id, label, key, EnableRule::document);
    action.kind = ActionKind::check;
    action.checked = checked;
    return action;
}

// A command that also has a button of the tool bar.
Action onToolBar(Action action, ToolPicture picture, const char* toolLabel, const char* toolTip)
{
    // Takes the action by value and returns the changed copy, so it can wrap a command() call
    // inside the table. Kind, menu label, key and enable rule stay as the inner call set them,
    // which lets one entry serve both the menu and the tool bar.
    action.picture = picture;
    action.toolLabel = toolLabel;
    action.toolTip = toolTip;
    return action;
}

// One of the canvas tools: a toggle of the tool bar; its key belongs to the canvas.
Action tool(MainCommandId id, ToolKind kind, ActionKey key, ToolPicture picture, const char* toolLabel,
            const char* toolTip)
{
    // The label is null because a tool has no menu text of its own. The ToolKind travels as an int
    // in the parameter, so whoever reads it has to convert it back. The kind is set last, over the
    // normal one that command() gave.
    Action action = onToolBar(command(id, nullptr, key, EnableRule::document, int(kind)), picture, toolLabel, toolTip);
    action.kind = ActionKind::tool;
    return action;
}

// Builds the table by value; mainActions calls it once. Use one entry per id, since findAction
// stops at the first match. The texts are marked with wxTRANSLATE, which only lets the translation
// tools find them and leaves the string as it is; the lookup happens in the text functions. The
// trailing numbers are parameters that let related commands share a meaning with a different
// value, such as 1 and -1 for zooming in and out, or 0 and 1 for centring vertically and
// horizontally.
std::vector<Action> makeActions()
{
    return {
        command(kCmdExit, wxTRANSLATE("&Exit"), alt(WXK_F4), R::unasked),
        tool(kCmdToolSelect, ToolKind::selection, key('V'), ToolPicture::selectTool, wxTRANSLATE("Selection"),
             wxTRANSLATE("Selection Tool")),
        tool(kCmdToolSelectDirect, ToolKind::pathEdition, key('A'), ToolPicture::pathEditTool,
             wxTRANSLATE("Path Edition"), wxTRANSLATE("Path Edition Tool")),
        tool(kCmdToolPen, ToolKind::pen, key('P'), ToolPicture::penTool, wxTRANSLATE("Pen"), wxTRANSLATE("Pen")),
        tool(kCmdToolRectangle, ToolKind::rectangle, key('M'), ToolPicture::rectangleTool, wxTRANSLATE("Rectangle"),
             wxTRANSLATE("Rectangle Tool")),
        tool(kCmdToolEllipse, ToolKind::ellipse, key('L'), ToolPicture::ellipseTool, wxTRANSLATE("Ellipse"),
             wxTRANSLATE("Ellipse Tool")),
        tool(kCmdToolLine, ToolKind::line, key('K'), ToolPicture::lineTool, wxTRANSLATE("Line"),
             wxTRANSLATE("Line Segment Tool")),
        command(kCmdZoomIn, wxTRANSLATE("Zoom &In"), noKey, R::document, 1),
        command(kCmdZoomOut, wxTRANSLATE("Zoom &Out"), noKey, R::document, -1),
        command(kCmdCenterCanvas, wxTRANSLATE("&Center Canvas"), alt('C'), R::document),
        command(kCmdNew, wxTRANSLATE("&New..."), ctrl('N'), R::unasked),
        command(kCmdOpen, wxTRANSLATE("&Open..."), ctrl('O'), R::unasked),
        command(kCmdOpenNewWindow, wxTRANSLATE("Open in a New &Window..."), shiftCtrl('O'), R::unasked),
        command(kCmdShowRecents, nullptr, ctrl('R'), R::unasked),
        command(kCmdSave, wxTRANSLATE("&Save"), ctrl('S'), R::modified),
        command(kCmdSaveAs, wxTRANSLATE("Save &As..."), shiftCtrl('S'), R::document),
        command(kCmdClose, wxTRANSLATE("&Close"), ctrl('W'), R::document),
        command(kCmdPlaceFiles, wxTRANSLATE("&Place Files..."), shiftCtrl('P'), R::document),
        command(kCmdExportMinified, wxTRANSLATE("Export &Minified..."), shiftCtrl('M'), R::document),
        command(kCmdExportXaml, wxTRANSLATE("Export to &XAML..."), shiftCtrl('X'), R::document),
        command(kCmdExportBitmap, wxTRANSLATE("Export to &Bitmap..."), ctrl(WXK_F3), R::document),
        command(kCmdExportMultipleBitmaps, wxTRANSLATE("Export to M&ultiple Bitmaps..."), shiftCtrl(WXK_F3),
                R::document),
        posted(kCmdRestoreAutosave),
        onToolBar(command(kCmdUndo, wxTRANSLATE("&Undo"), ctrl('Z'), R::canUndo), ToolPicture::undo,
                  wxTRANSLATE("Undo"), wxTRANSLATE("Undo")),
        onToolBar(command(kCmdRedo, wxTRANSLATE("&Redo"), shiftCtrl('Z'), R::canRedo), ToolPicture::redo,
                  wxTRANSLATE("Redo"), wxTRANSLATE("Redo")),
        command(kCmdDuplicate, wxTRANSLATE("Dupl&icate"), ctrl('D'), R::selection),
        command(kCmdClear, wxTRANSLATE("C&lear"), key(WXK_DELETE), R::selection),
        command(kCmdCut, wxTRANSLATE("&Cut"), ctrl('X'), R::selection),
        command(kCmdCopy, wxTRANSLATE("C&opy"), ctrl('C'), R::selection),
        command(kCmdCopyMinified, wxTRANSLATE("Copy &Minified"), shiftCtrl('C'), R::selection),
        command(kCmdPaste, wxTRANSLATE("&Paste"), ctrl('V'), R::clipboardText),
        command(kCmdRename, wxTRANSLATE("R&ename"), noKey, R::selection),
        command(kCmdSelectAll, wxTRANSLATE("Select &All"), ctrl('A'), R::unasked),
        command(kCmdPreferences, wxTRANSLATE("Pre&ferences..."), key(WXK_F2), R::unasked),
        command(kCmdResizeIcon, wxTRANSLATE("Resize &Icon..."), ctrl('Y'), R::document),
        command(kCmdResizeCanvas, wxTRANSLATE("Re&size Canvas..."), shiftCtrl('Y'), R::document),
        command(kCmdBrightnessContrast, wxTRANSLATE("Brightness/Contrast..."), shiftCtrl('B'), R::document),
        command(kCmdHueSaturation, wxTRANSLATE("Hue/Saturation..."), shiftCtrl('H'), R::document),
        command(kCmdLevels, wxTRANSLATE("Levels..."), shiftCtrl('L'), R::document),
        command(kCmdDesaturate, wxTRANSLATE("D&esaturate"), shiftCtrl('T'), R::document),
        command(kCmdInvert, wxTRANSLATE("In&vert"), shiftCtrl('V'), R::document),
        command(kCmdMakeHot, wxTRANSLATE("Make &Hot Version"), noKey, R::document),
        command(kCmdMakeDisabled, wxTRANSLATE("Make &Disabled Version"), noKey, R::document),
        command(kCmdMakeDark, wxTRANSLATE("Make Dark &Theme Version"), noKey, R::document),
        command(kCmdAddBadgeOverlay, wxTRANSLATE("Place a &Badge Overlay..."), ctrl(WXK_F5), R::document),
        command(kCmdBadgeOverlayCutout, wxTRANSLATE("Make a Badge Overlay C&utout..."), ctrl(WXK_F6), R::document),
        command(kCmdBadgeOverlayShadow, wxTRANSLATE("Add a Badge Overlay Sh&adow..."), ctrl(WXK_F7), R::document),
        // The two web links' labels name the page's host (findIconsLabel, buyIconsLabel).
        command(kCmdFindIcons, wxTRANSLATE("&Find Icons Online..."), noKey, R::always),
        command(kCmdBuyIcons, wxTRANSLATE("Bu&y Icons..."), noKey, R::always),
        command(kCmdElementMove, wxTRANSLATE("&Move..."), ctrl('M'), R::selection),
        command(kCmdElementScale, wxTRANSLATE("&Scale..."), ctrl('E'), R::selection),
        command(kCmdElementRotate, wxTRANSLATE("&Rotate..."), ctrl('T'), R::selection),
        command(kCmdElementReflect, wxTRANSLATE("R&eflect..."), ctrl('F'), R::selection),
        command(kCmdElementMatrix, wxTRANSLATE("M&atrix..."), noKey, R::selection),
        command(kCmdBringToTop, wxTRANSLATE("Bring to &Top"), ctrl(WXK_HOME), R::selection, ArrangeCommand::BringToTop),
        command(kCmdBringUp, wxTRANSLATE("Bring &Up"), ctrl(WXK_UP), R::selection, ArrangeCommand::BringUp),
        command(kCmdSendDown, wxTRANSLATE("Send &Down"), ctrl(WXK_DOWN), R::selection, ArrangeCommand::SendDown),
        command(kCmdSendToBottom, wxTRANSLATE("Send to &Bottom"), ctrl(WXK_END), R::selection,
                ArrangeCommand::SendToBottom),
        command(kCmdGroup, wxTRANSLATE("&Group"), ctrl('G'), R::selection),
        command(kCmdCenterVertically, wxTRANSLATE("Center &Vertically"), shiftCtrl('/'), R::selection, 0),
        command(kCmdCenterHorizontally, wxTRANSLATE("Center &Horizontally"), ctrl('/'), R::selection, 1),
        command(kCmdUngroup, wxTRANSLATE("U&ngroup"), shiftCtrl('G'), R::groups),
        command(kCmdConvertToPath, wxTRANSLATE("Convert To &Path"), ctrl('B'), R::basicShapes),
        onToolBar(command(kCmdMakeCompoundPath, wxTRANSLATE("Make &Compound Path"), ctrl('Q'), R::severalWithoutGroup),
                  ToolPicture::makeCompoundPath, wxTRANSLATE("Make Compound Path"), wxTRANSLATE("Make Compound Path")),
        onToolBar(
            command(kCmdReleaseCompoundPath, wxTRANSLATE("Re&lease Compound Path"), shiftCtrl('Q'), R::compoundPaths),
            ToolPicture::releaseCompoundPath, wxTRANSLATE("Release Compound Path"),
            wxTRANSLATE("Release Compound Path")),
        command(kCmdOutlineStroke, wxTRANSLATE("Outline Stroke"), ctrl('J'), R::someWithoutGroup),
        command(kCmdSimplifyPath, wxTRANSLATE("Simplify Path..."), noKey, R::pathsWithoutGroup),
        command(kCmdOffsetPath, wxTRANSLATE("Offset Path..."), ctrl('K'), R::pathsWithoutGroup),
        onToolBar(command(kCmdUnion, wxTRANSLATE("Union Path"), ctrl('U'), R::severalWithoutGroup),
                  ToolPicture::pathUnion, wxTRANSLATE("Union Selection"), wxTRANSLATE("Union Selection")),
        onToolBar(command(kCmdDifference, wxTRANSLATE("Substract Path"), ctrl('I'), R::severalWithoutGroup),
                  ToolPicture::pathDifference, wxTRANSLATE("Substract Selection"), wxTRANSLATE("Substract Selection")),
        onToolBar(command(kCmdIntersection, wxTRANSLATE("Intersect Path"), shiftCtrl('U'), R::severalWithoutGroup),
                  ToolPicture::pathIntersection, wxTRANSLATE("Intersect Selection"),
                  wxTRANSLATE("Intersect Selection")),
        onToolBar(command(kCmdExclusion, wxTRANSLATE("Exclude Path"), shiftCtrl('I'), R::severalWithoutGroup),
                  ToolPicture::pathExclusion, wxTRANSLATE("Exclude Selection"), wxTRANSLATE("Exclude Selection")),
        command(kCmdNewWindow, wxTRANSLATE("New &Window..."), shiftCtrl('N'), R::unasked),
        checkCommand(kCmdGrid, wxTRANSLATE("&Grid"), key('G'), CheckRule::grid),
        checkCommand(kCmdSnapGrid, wxTRANSLATE("&Snap to Grid"), shiftCtrl('R'), CheckRule::snap),
        // One name in the File and the View menus, the window's title; "d" is free in both.
        checkCommand(kCmdSourceCode, wxTRANSLATE("Source Co&de"), key(WXK_F3), CheckRule::sourceCode),
        command(kCmdRestoreUI, wxTRANSLATE("Restore &UI Default Positions"), noKey, R::unasked),
        // The About item's label ends in the program's full name (mainMenuBarRows).
        command(kCmdAbout, wxTRANSLATE("About"), noKey, R::unasked),
        command(kCmdHelp, wxTRANSLATE("Help"), key(WXK_F1), R::unasked),
        command(kCmdCheckForUpdates, wxTRANSLATE("Check For Updates..."), noKey, R::unasked),
        command(kCmdSuggestFeature, wxTRANSLATE("Suggest Features, Report Bugs..."), noKey, R::unasked),
        posted(kCmdUpdateNow),
        command(kCmdWhatsNew, wxTRANSLATE("What's New..."), noKey, R::unasked),
        posted(kCmdNewVersionAvailable, R::always),
        posted(kCmdPreliminaryTasks),
    };
}

// Gives the name of a key without its modifiers. The names stay in English whatever the language,
// in the spelling wxWidgets understands in a menu item's shortcut.
wxString keyName(int code)
{
    switch (code) {
    case WXK_DELETE: return "Del";
    case WXK_HOME: return "Home";
    case WXK_END: return "End";
    case WXK_UP: return "Up";
    case WXK_DOWN: return "Down";
    default: break;
    }
    // The function key codes are consecutive, so the distance from F1 gives the number: WXK_F3 is
    // 2 above WXK_F1 and becomes "F3".
    if (code >= WXK_F1 && code <= WXK_F24)
        return wxString::Format("F%d", code - WXK_F1 + 1);
    // Everything else is taken as a character code, which suits letters and '/'. Another special
    // key used in the table needs its own case above, or its code would be shown as a character.
    return wxString(wxUniChar(code));
}

}  // namespace

// Returns a reference to the same vector on every call, so callers may keep references and
// pointers to its entries.
const std::vector<Action>& mainActions()
{
    // Built on the first call, not at program start, and constant from then on. C++ guarantees
    // that this initialisation runs once, even if several threads arrive together.
    static const std::vector<Action> actions = makeActions();
    return actions;
}

// A linear search by id that returns null for an id without an entry, so callers must test the
// result. A pointer it returns leads into the lasting table: it stays valid for the run and must
// not be deleted.
const Action* findAction(int id)
{
    const std::vector<Action>& actions = mainActions();
    const auto found =
        std::find_if(actions.begin(), actions.end(), [id](const Action& action) { return action.id == id; });
    return found == actions.end() ? nullptr : &*found;
}

// Builds the shortcut text, with the modifiers in the fixed order Shift, Ctrl, Alt: ctrl(WXK_F3)
// gives "Ctrl+F3" and alt('C') gives "Alt+C". Both actionMenuText and actionToolTip use it, so a
// shortcut reads the same in a menu and in a tip.
wxString actionKeyText(const ActionKey& key)
{
    // Only the key code decides; modifiers without a key give no text either.
    if (key.keyCode == 0)
        return wxString();
    wxString text;
    if (key.modifiers & wxMOD_SHIFT)
        text += "Shift+";
    if (key.modifiers & wxMOD_CONTROL)
        text += "Ctrl+";
    if (key.modifiers & wxMOD_ALT)
        text += "Alt+";
    return text + keyName(key.keyCode);
}

// The label alone, without the shortcut; actionMenuText builds on it. An override replaces the
// action's own label before translation, so it must be the untranslated source text as well.
wxString actionContextMenuText(const Action& action, const char* labelOverride)
{
    const char* label = labelOverride != nullptr ? labelOverride : action.label;
    // Translated at each call, so the text follows the language in use now. wxWidgets returns the
    // source text when it has no translation. The & that marks the access key stays in the label.
    return label != nullptr ? wxGetTranslation(label) : wxString();
}

wxString actionMenuText(const Action& action, const char* labelOverride)
{
    const wxString label = actionContextMenuText(action, labelOverride);
    const wxString key = actionKeyText(action.key);
    // wxWidgets reads what follows the tab as the item's accelerator, so the key part is
    // functional and not just display: Undo becomes "&Undo", a tab and "Ctrl+Z".
    return key.empty() ? label : label + "\t" + key;
}

// Uses the tool tip text and not the menu label, so no & marker gets into it. The key follows in
// brackets, as in "Selection Tool (V)" or "Undo (Ctrl+Z)"; without a key the tip stands alone.
wxString actionToolTip(const Action& action)
{
    const wxString tip = action.toolTip != nullptr ? wxGetTranslation(action.toolTip) : wxString();
    const wxString key = actionKeyText(action.key);
    return key.empty() ? tip : tip + " (" + key + ")";
}
