/*
 * Builds the contents of the menu bar, the tool bar, the accelerator table and two context menus
 * as plain rows of data, without creating a widget. Each list names commands by id; findAction
 * supplies the text, key and kind, so those are not repeated here. Menu lists pass through rowOf
 * or contextRowOf, which turn an entry into a translated row, while the tool bar and the
 * accelerators read the action directly. Rows are built afresh on each call and hold text already
 * translated, so the language must be set before the call, and a change of language needs a new
 * one.
 */
#include "MainMenuTable.h"

#include "MainActions.h"
#include "WebAddresses.h"

#include <wx/intl.h>

#include <initializer_list>
#include <vector>

namespace {

// One place of a menu: a command by its id (with its own label when `label` is set), a
// separator, or the start or the end of a sub-menu titled `label`.
struct Entry {
    MenuRow::Kind kind;
    int id;
    // Untranslated, and kept as a bare pointer, so it must outlive the entry; the lists here pass
    // string literals. For a command, nullptr means the label of its action row.
    const char* label;
};

constexpr Entry item(int id, const char* labelOverride = nullptr)
{
    return {MenuRow::Kind::normal, id, labelOverride};
}
// Separators and sub-menu ends carry no data of their own, so one constant serves every place that
// needs them.
constexpr Entry separator{MenuRow::Kind::separator, 0, nullptr};
// Nesting is written flat: the entries up to the matching subMenuEnd belong to this sub-menu. A
// start without its end would leave the rest of the menu inside it.
constexpr Entry subMenu(const char* title)
{
    return {MenuRow::Kind::subMenuStart, 0, title};
}
constexpr Entry subMenuEnd{MenuRow::Kind::subMenuEnd, 0, nullptr};

// An id listed without a row of the action table is a slip of these lists, which the table
// test names. Until it is mended the item reads the id's name, has no key and runs nothing,
// rather than ending the program.
wxString labelOfMissingRow(int id)
{
    // An id outside the id list comes back as its digits, so the label is never empty.
    return wxString::FromUTF8(mainCommandIdName(id));
}

// Makes one row from one entry, which keeps positions in a finished menu equal to positions in its
// list; mainMenuBarRows relies on that when it relabels rows by index.
MenuRow rowOf(const Entry& entry)
{
    // Separators and sub-menu marks have no action to look up. The label test is needed because
    // separators and ends hold nullptr, which must not reach the translation.
    if (entry.kind != MenuRow::Kind::normal)
        return {entry.kind, 0, entry.label ? wxGetTranslation(entry.label) : wxString()};
    const Action* action = findAction(entry.id);
    if (action == nullptr)
        return {MenuRow::Kind::normal, entry.id, labelOfMissingRow(entry.id)};
    // The check kind comes from the action, not from the list, so an entry cannot disagree with
    // its command. The other action kinds, tools included, show in a menu as plain items.
    return {action->kind == ActionKind::check ? MenuRow::Kind::check : MenuRow::Kind::normal, entry.id,
            actionMenuText(*action, entry.label)};
}

std::vector<MenuRow> rowsOf(std::initializer_list<Entry> entries)
{
    std::vector<MenuRow> rows;
    for (const Entry& entry : entries)
        rows.push_back(rowOf(entry));
    return rows;
}

// A context menu's row: the label without the key; context menus have no check items.
MenuRow contextRowOf(const Entry& entry)
{
    // The label is dropped here, unlike in rowOf: the context lists hold commands and separators
    // and no sub-menus, whose titles would be lost.
    if (entry.kind != MenuRow::Kind::normal)
        return {entry.kind, 0, wxString()};
    const Action* action = findAction(entry.id);
    return {MenuRow::Kind::normal, entry.id,
            action != nullptr ? actionContextMenuText(*action, entry.label) : labelOfMissingRow(entry.id)};
}

// Joins the parts in order and adds nothing between them, so a part that needs a separator after
// it must end with one. Taking vectors lets the result of arrangeAndGroup stand among braced
// lists.
std::vector<MenuRow> contextRowsOf(std::initializer_list<std::vector<Entry>> parts)
{
    std::vector<MenuRow> rows;
    for (const std::vector<Entry>& part : parts)
        for (const Entry& entry : part)
            rows.push_back(contextRowOf(entry));
    return rows;
}

// The part both context menus share: stacking order and grouping, each followed by a
// separator.
std::vector<Entry> arrangeAndGroup()
{
    // Eight entries: four for stacking, a separator, two for grouping, a separator. It does not
    // start with a separator, so the part before it has to end with one.
    return {item(kCmdBringToTop), item(kCmdBringUp), item(kCmdSendDown), item(kCmdSendToBottom), separator,
            item(kCmdGroup),      item(kCmdUngroup), separator};
}

// The title arrives marked by wxTRANSLATE, which only lets the catalogue tools find it and returns
// the text unchanged; the translation happens here at run time.
MenuDescription menu(const char* title, std::initializer_list<Entry> entries)
{
    return {wxGetTranslation(title), rowsOf(entries)};
}

}  // namespace

// Without an address the label is a whole translated phrase. With one, a translated beginning, the
// host and the dots are joined; the space at the end of the beginning is part of the catalogue key
// and separates it from the host.
wxString findIconsLabel(const wxString& address)
{
    return address.empty() ? _("&Find Icons Online...") : _("&Find Icons on ") + addressHost(address) + "...";
}

// Works as findIconsLabel does, with its own phrases and mnemonic.
wxString buyIconsLabel(const wxString& address)
{
    return address.empty() ? _("Bu&y Icons...") : _("Bu&y Icons on ") + addressHost(address) + "...";
}

std::vector<MenuDescription> mainMenuBarRows(const wxString& fullAppName)
{
    std::vector<MenuDescription> bar;
    // The recent-files sub-menu opens and closes with nothing between, so these rows give it a
    // title and no items. kCmdSourceCode stands here and again under View: one id can have two
    // items in the bar, and code that updates an item by id has to reach both.
    bar.push_back(menu(wxTRANSLATE("&File"), {
                                                 item(kCmdNew),
                                                 item(kCmdOpen),
                                                 item(kCmdOpenNewWindow),
                                                 subMenu(wxTRANSLATE("Open &Recent Files")),
                                                 subMenuEnd,
                                                 item(kCmdSave),
                                                 item(kCmdSaveAs),
                                                 item(kCmdClose),
                                                 separator,
                                                 item(kCmdPlaceFiles),
                                                 separator,
                                                 item(kCmdSourceCode),
                                                 item(kCmdExportMinified),
                                                 item(kCmdExportXaml),
                                                 item(kCmdExportBitmap),
                                                 item(kCmdExportMultipleBitmaps),
                                                 separator,
                                                 item(kCmdExit),
                                             }));
    bar.push_back(menu(wxTRANSLATE("&Edit"), {
                                                 item(kCmdUndo),
                                                 item(kCmdRedo),
                                                 separator,
                                                 item(kCmdCut),
                                                 item(kCmdCopy),
                                                 item(kCmdCopyMinified),
                                                 item(kCmdPaste),
                                                 item(kCmdDuplicate),
                                                 separator,
                                                 item(kCmdSelectAll),
                                                 item(kCmdRename),
                                                 item(kCmdClear),
                                                 separator,
                                                 item(kCmdPreferences),
                                             }));
    // Held in a variable rather than pushed at once, because its last two labels are replaced
    // below. The five colour commands between subMenu and subMenuEnd form the nested menu.
    MenuDescription icon = menu(wxTRANSLATE("&Icon"), {
                                                          item(kCmdResizeIcon),
                                                          item(kCmdResizeCanvas),
                                                          separator,
                                                          subMenu(wxTRANSLATE("&Colors")),
                                                          item(kCmdBrightnessContrast),
                                                          item(kCmdHueSaturation),
                                                          item(kCmdLevels),
                                                          item(kCmdDesaturate),
                                                          item(kCmdInvert),
                                                          subMenuEnd,
                                                          separator,
                                                          item(kCmdMakeHot),
                                                          item(kCmdMakeDisabled),
                                                          item(kCmdMakeDark),
                                                          separator,
                                                          item(kCmdAddBadgeOverlay),
                                                          item(kCmdBadgeOverlayCutout),
                                                          item(kCmdBadgeOverlayShadow),
                                                          separator,
                                                          item(kCmdFindIcons),
                                                          item(kCmdBuyIcons),
                                                      });
    // The web links name the host of the pages this build was given.
    icon.rows[icon.rows.size() - 2].label = findIconsLabel(webAddresses().iconSearch);
    // Both labels are found by counting from the end: of the 21 rows, index 19 is kCmdFindIcons
    // and index 20 is kCmdBuyIcons. An entry added after them would shift the web labels onto the
    // wrong commands. The assignment replaces the whole text, so a key that actionMenuText had
    // appended would no longer show.
    icon.rows[icon.rows.size() - 1].label = buyIconsLabel(webAddresses().shop);
    // The bar takes a copy, so the labels must be final before this line.
    bar.push_back(icon);
    bar.push_back(menu(wxTRANSLATE("E&lement"), {
                                                    item(kCmdElementMove),
                                                    item(kCmdElementScale),
                                                    item(kCmdElementRotate),
                                                    item(kCmdElementReflect),
                                                    item(kCmdElementMatrix),
                                                    separator,
                                                    item(kCmdCenterHorizontally),
                                                    item(kCmdCenterVertically),
                                                    separator,
                                                    item(kCmdBringToTop),
                                                    item(kCmdBringUp),
                                                    item(kCmdSendDown),
                                                    item(kCmdSendToBottom),
                                                    separator,
                                                    item(kCmdGroup),
                                                    item(kCmdUngroup),
                                                }));
    bar.push_back(menu(wxTRANSLATE("&Path"), {
                                                 item(kCmdConvertToPath),
                                                 item(kCmdMakeCompoundPath),
                                                 item(kCmdReleaseCompoundPath),
                                                 separator,
                                                 item(kCmdOutlineStroke),
                                                 item(kCmdSimplifyPath),
                                                 item(kCmdOffsetPath),
                                                 separator,
                                                 item(kCmdUnion),
                                                 item(kCmdDifference),
                                                 item(kCmdIntersection),
                                                 item(kCmdExclusion),
                                             }));
    bar.push_back(menu(wxTRANSLATE("&View"), {
                                                 item(kCmdNewWindow),
                                                 separator,
                                                 item(kCmdZoomIn),
                                                 item(kCmdZoomOut),
                                                 item(kCmdCenterCanvas),
                                                 separator,
                                                 item(kCmdSourceCode),
                                                 item(kCmdGrid),
                                                 item(kCmdSnapGrid),
                                                 separator,
                                                 item(kCmdRestoreUI),
                                             }));
    // Held back like the Icon menu, since the About row still lacks the program's name.
    MenuDescription help = menu(wxTRANSLATE("&Help"), {
                                                          item(kCmdHelp),
                                                          item(kCmdWhatsNew),
                                                          item(kCmdSuggestFeature),
                                                          item(kCmdCheckForUpdates),
                                                          separator,
                                                          item(kCmdAbout),
                                                      });
    // Reaches the About row as the last one, so kCmdAbout has to stay at the end of the list. The
    // name is appended untranslated to the finished text: a label L and a name N give "L N...". If
    // the row had a key, the name would land behind it.
    help.rows.back().label += " " + fullAppName + "...";
    bar.push_back(help);
    return bar;
}

std::vector<ToolBarRow> mainToolBarRows()
{
    // Id 0 stands for a separator.
    const int ids[] = {
        kCmdToolSelect,
        kCmdToolSelectDirect,
        kCmdToolPen,
        kCmdToolRectangle,
        kCmdToolEllipse,
        kCmdToolLine,
        0,
        kCmdUndo,
        kCmdRedo,
        0,
        kCmdMakeCompoundPath,
        kCmdReleaseCompoundPath,
        0,
        kCmdUnion,
        kCmdDifference,
        kCmdIntersection,
        kCmdExclusion,
    };
    std::vector<ToolBarRow> result;
    for (const int id : ids) {
        // No command has the value 0, so it is free to mark a gap. The default-made row keeps the
        // result in step with the list: 17 rows for 14 commands and 3 gaps.
        if (id == 0) {
            result.push_back({});
            continue;
        }
        const Action* action = findAction(id);
        // A missing action still gets a button, with the id's name, no tooltip and no toggle. The
        // last field is true for the canvas tools, whose buttons stay pressed.
        if (action == nullptr)
            result.push_back({id, labelOfMissingRow(id), wxString(), false});
        else
            result.push_back({id, action->toolLabel ? wxGetTranslation(action->toolLabel) : wxString(),
                              actionToolTip(*action), action->kind == ActionKind::tool});
    }
    return result;
}

std::vector<AcceleratorRow> mainAcceleratorRows()
{
    // Listing an id here does not take it off the menus: six of these seven are also in the menu
    // bar, while kCmdShowRecents is in none of the lists here.
    const int ids[] = {
        kCmdShowRecents,
        kCmdCenterCanvas,
        kCmdBringToTop,
        kCmdBringUp,
        kCmdSendDown,
        kCmdSendToBottom,
        // The desktop's menus see Shift with "/" as "?" and never match the item's key.
        kCmdCenterVertically,
    };
    std::vector<AcceleratorRow> rows;
    for (const int id : ids) {
        const Action* action = findAction(id);
        // The key is read from the action, so the accelerator and the text shown in a menu cannot
        // differ. A missing action gives key code 0, meaning no key, and its row is still added,
        // so there is one row per id.
        const ActionKey key = action != nullptr ? action->key : ActionKey{};
        rows.push_back({key.modifiers, key.keyCode, id});
    }
    return rows;
}

std::vector<MenuRow> canvasElementMenuRows()
{
    // The three parts give 6, 8 and 7 rows, 21 in all. The second argument of item replaces the
    // label in this menu alone; the id stays the same, so the same command runs as from the menu
    // bar.
    return contextRowsOf({
        {item(kCmdCut), item(kCmdCopy), item(kCmdCopyMinified), item(kCmdPaste), item(kCmdDuplicate), separator},
        arrangeAndGroup(),
        {
            item(kCmdConvertToPath, wxTRANSLATE("Con&vert To Path")),
            item(kCmdMakeCompoundPath, wxTRANSLATE("M&ake Compound Path")),
            item(kCmdReleaseCompoundPath),
            item(kCmdOutlineStroke, wxTRANSLATE("Outline &Stroke")),
            separator,
            item(kCmdRename, wxTRANSLATE("&Rename")),
            item(kCmdClear, wxTRANSLATE("Cl&ear")),
        },
    });
}

std::vector<MenuRow> elementListMenuRows()
{
    // Gives 20 rows, one fewer than the canvas menu, as kCmdCopyMinified is left out. The labels
    // are chosen separately too: kCmdOutlineStroke keeps its action's label here, and "Rename" has
    // no mnemonic, so changing a text in one menu does not change the other.
    return contextRowsOf({
        {item(kCmdCut), item(kCmdCopy), item(kCmdPaste), item(kCmdDuplicate), separator},
        arrangeAndGroup(),
        {
            item(kCmdConvertToPath, wxTRANSLATE("Con&vert To Path")),
            item(kCmdMakeCompoundPath, wxTRANSLATE("M&ake Compound Path")),
            item(kCmdReleaseCompoundPath),
            item(kCmdOutlineStroke),
            separator,
            item(kCmdRename, wxTRANSLATE("Rename")),
            item(kCmdClear, wxTRANSLATE("Cl&ear")),
        },
    });
}
