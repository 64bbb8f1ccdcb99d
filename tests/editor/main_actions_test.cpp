// The action table walked row by row: every command the menus, the tool bar, the context
// menus and the accelerator table name has its row, every row its rules, every key
// belongs to one command and reads the same in the menus, the tooltips and the toolkit.
#include <gtest/gtest.h>

#include "CommandEnabling.h"
#include "CommandsArrange.h"
#include "MainActions.h"
#include "MainMenuTable.h"
#include "PathMenuPlan.h"
#include "ToolKind.h"

#include <wx/accel.h>
#include <wx/utils.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Every id the built menus, tool bar, context menus and accelerator table hold.
std::map<std::string, std::vector<int>> listedIds()
{
    std::map<std::string, std::vector<int>> lists;
    for (const MenuDescription& menu : mainMenuBarRows("Trellisform"))
        for (const MenuRow& row : menu.rows)
            if (row.id != 0)
                lists["menu bar"].push_back(row.id);
    for (const ToolBarRow& row : mainToolBarRows())
        if (row.id != 0)
            lists["tool bar"].push_back(row.id);
    for (const MenuRow& row : canvasElementMenuRows())
        if (row.id != 0)
            lists["canvas menu"].push_back(row.id);
    for (const MenuRow& row : elementListMenuRows())
        if (row.id != 0)
            lists["list menu"].push_back(row.id);
    for (const AcceleratorRow& row : mainAcceleratorRows())
        lists["accelerators"].push_back(row.id);
    return lists;
}

// The letters a label marks with "&" before its key, lower case; "&&" is a plain ampersand.
std::vector<wxString> mnemonicsOf(const wxString& label)
{
    std::vector<wxString> letters;
    const wxString text = label.BeforeFirst('\t');
    for (size_t i = 0; i + 1 < text.length(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            letters.push_back(wxString(text[i + 1]).Lower());
        ++i;
    }
    return letters;
}

wxString mnemonicOf(const wxString& label)
{
    const std::vector<wxString> letters = mnemonicsOf(label);
    return letters.empty() ? wxString() : letters.front();
}

struct NamedMenu {
    std::string name;
    std::vector<wxString> labels;  // the items' and the sub-menus' titles, in order
};

// Every menu a user opens: the bar's titles, each menu of the bar and each of its sub-menus
// (a sub-menu's title counts in the menu that holds it), and the two context menus.
std::vector<NamedMenu> everyMenu()
{
    std::vector<NamedMenu> menus{{"the menu bar", {}}};
    for (const MenuDescription& menu : mainMenuBarRows("Trellisform")) {
        menus.front().labels.push_back(menu.title);
        const std::string title = wxStripMenuCodes(menu.title).utf8_string();
        std::vector<size_t> open{menus.size()};
        menus.push_back({title, {}});
        for (const MenuRow& row : menu.rows) {
            switch (row.kind) {
            case MenuRow::Kind::separator: break;
            case MenuRow::Kind::subMenuStart:
                menus[open.back()].labels.push_back(row.label);
                open.push_back(menus.size());
                menus.push_back({title + " > " + wxStripMenuCodes(row.label).utf8_string(), {}});
                break;
            case MenuRow::Kind::subMenuEnd: open.pop_back(); break;
            default: menus[open.back()].labels.push_back(row.label);
            }
        }
    }
    NamedMenu canvas{"the canvas's menu", {}};
    for (const MenuRow& row : canvasElementMenuRows())
        if (row.kind != MenuRow::Kind::separator)
            canvas.labels.push_back(row.label);
    NamedMenu list{"the list's menu", {}};
    for (const MenuRow& row : elementListMenuRows())
        if (row.kind != MenuRow::Kind::separator)
            list.labels.push_back(row.label);
    menus.push_back(canvas);
    menus.push_back(list);
    return menus;
}

TEST(MainActions, EveryListedIdHasItsRow)
{
    for (const auto& [list, ids] : listedIds())
        for (const int id : ids)
            EXPECT_NE(findAction(id), nullptr) << list << " " << mainCommandIdName(id);
    EXPECT_EQ(findAction(0), nullptr);
    EXPECT_EQ(findAction(kCmdRecentFileFirst), nullptr) << "the recent files are no rows";
}

// A row that no menu, tool bar, context menu or key lists is a command no user can reach;
// only the commands the program raises itself are listed nowhere, and they show nothing.
TEST(MainActions, EveryRowIsListedSomewhereOrPosted)
{
    std::map<int, std::set<std::string>> listsOf;
    for (const auto& [list, ids] : listedIds())
        for (const int id : ids)
            listsOf[id].insert(list);
    for (const Action& action : mainActions()) {
        SCOPED_TRACE(mainCommandIdName(action.id));
        if (action.kind == ActionKind::posted) {
            EXPECT_EQ(listsOf.count(action.id), 0u) << "a posted command is listed";
            EXPECT_EQ(action.label, nullptr);
            EXPECT_EQ(action.key.keyCode, 0);
            EXPECT_EQ(action.picture, ToolPicture::none);
        } else {
            EXPECT_EQ(listsOf.count(action.id), 1u) << "no menu, tool bar, context menu or key lists it";
        }
        if (action.kind == ActionKind::tool) {
            EXPECT_EQ(listsOf[action.id].count("tool bar"), 1u);
        }
    }
}

TEST(MainActions, IdsAreUnique)
{
    std::set<int> ids;
    for (const Action& action : mainActions()) {
        EXPECT_TRUE(ids.insert(action.id).second) << mainCommandIdName(action.id);
        EXPECT_EQ(findAction(action.id), &action);
    }
}

// Failures name a command as the id list writes it; a number that is no id stays a number.
TEST(MainActions, IdsAreNamedAsWritten)
{
    // A number between the list's values that the list does not hold, whichever values a new
    // command takes.
    std::set<int> values;
#define TRELLISFORM_MAIN_COMMAND_VALUE(name, value) values.insert(value);
    TRELLISFORM_MAIN_COMMAND_IDS(TRELLISFORM_MAIN_COMMAND_VALUE)
#undef TRELLISFORM_MAIN_COMMAND_VALUE
    int unused = *values.begin();
    while (values.count(unused) != 0)
        ++unused;
    ASSERT_LT(unused, *values.rbegin());
    const struct {
        int id;
        std::string name;
    } cases[] = {
        {kCmdCopy, "kCmdCopy"},
        {kCmdExit, "kCmdExit"},
        {kCmdPreliminaryTasks, "kCmdPreliminaryTasks"},
        {kCmdRecentFileLast, "kCmdRecentFileLast"},
        {0, "0"},
        {unused, std::to_string(unused)},
        {-1, "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainCommandIdName(c.id), c.name);
    for (const Action& action : mainActions())
        EXPECT_EQ(mainCommandIdName(action.id).rfind("kCmd", 0), 0u) << action.id;
}

// The start-up action, the commands the workspace and the update check post, and every
// command of the menus are rows.
TEST(MainActions, TheCommandsNoMenuShowsAreRowsToo)
{
    for (const int id : {kCmdNew, kCmdOpen, kCmdRestoreAutosave, kCmdPreliminaryTasks, kCmdShowRecents, kCmdUpdateNow,
                         kCmdNewVersionAvailable, kCmdToolSelect, kCmdToolLine})
        EXPECT_NE(findAction(id), nullptr) << mainCommandIdName(id);
}

// The rows that share a handler tell it apart by their parameter; every other row has none.
TEST(MainActions, ParametersOfTheSharedHandlers)
{
    const std::set<int> arrangeIds{kCmdBringToTop, kCmdBringUp, kCmdSendDown, kCmdSendToBottom};
    std::set<int> modes;
    std::set<ToolKind> tools;
    int pathCommands = 0;
    // Every path row has a plan once its rule holds.
    const SelectionFacts all{3, false, true, true, true};
    for (const Action& action : mainActions()) {
        SCOPED_TRACE(mainCommandIdName(action.id));
        if (action.kind == ActionKind::tool) {
            EXPECT_EQ(toolCommandIdOf(ToolKind(action.parameter)), action.id);
            tools.insert(ToolKind(action.parameter));
        } else if (arrangeIds.count(action.id) != 0) {
            EXPECT_GE(action.parameter, int(ArrangeCommand::BringToTop));
            EXPECT_LE(action.parameter, int(ArrangeCommand::SendToBottom));
            modes.insert(action.parameter);
        } else if (action.id == kCmdZoomIn || action.id == kCmdZoomOut) {
            EXPECT_EQ(action.parameter, action.id == kCmdZoomIn ? 1 : -1);
        } else if (action.id == kCmdCenterHorizontally || action.id == kCmdCenterVertically) {
            EXPECT_EQ(action.parameter, action.id == kCmdCenterHorizontally ? 1 : 0);
        } else {
            EXPECT_EQ(action.parameter, 0);
            if (planPathCommand(action.id, all, true, false).has_value())
                ++pathCommands;
        }
    }
    EXPECT_EQ(tools.size(), 6u);
    EXPECT_EQ(modes.size(), 4u);
    EXPECT_EQ(pathCommands, 10);
    EXPECT_EQ(planPathCommand(kCmdGroup, all, true, false), std::nullopt);
}

TEST(MainActions, RulesAnswerThroughTheirRows)
{
    CommandState nothing;
    CommandState everything;
    everything.document = everything.modified = everything.clipboardText = true;
    everything.canUndo = everything.canRedo = everything.gridShown = everything.snapOn = true;
    everything.sourceCodeShown = true;
    everything.selection = {3, false, true, true, true};
    CommandState withGroups = everything;
    withGroups.selection.groups = true;
    for (const Action& action : mainActions()) {
        SCOPED_TRACE(mainCommandIdName(action.id));
        EXPECT_EQ(commandEnabled(action.id, nothing), ruleHolds(action.enabled, nothing));
        if (action.enabled == EnableRule::unasked) {
            EXPECT_EQ(commandEnabled(action.id, everything), std::nullopt);
        } else {
            // Each rule holds in some state: none leaves its command greyed for ever.
            EXPECT_TRUE(commandEnabled(action.id, everything) == true || commandEnabled(action.id, withGroups) == true);
        }
        // Check items, and only they, answer a checked state.
        EXPECT_EQ(commandChecked(action.id, everything).has_value(), action.kind == ActionKind::check);
        EXPECT_EQ(action.checked != CheckRule::none, action.kind == ActionKind::check);
    }
    EXPECT_EQ(commandEnabled(kCmdUngroup, everything), false);
    EXPECT_EQ(commandEnabled(kCmdUngroup, withGroups), true);
}

TEST(MainActions, EveryKeyBelongsToOneCommand)
{
    std::map<std::pair<int, int>, int> owner;
    for (const Action& action : mainActions()) {
        if (action.key.keyCode == 0)
            continue;
        const auto [at, inserted] = owner.emplace(std::make_pair(action.key.modifiers, action.key.keyCode), action.id);
        EXPECT_TRUE(inserted) << actionKeyText(action.key) << " of " << mainCommandIdName(action.id) << " and "
                              << mainCommandIdName(at->second);
    }
}

// One notation: the key a menu item shows, the one in a tooltip and the one the accelerator
// table answers to are the row's, and the toolkit reads the text back as the same key.
TEST(MainActions, KeysReadTheSameEverywhere)
{
    for (const Action& action : mainActions()) {
        if (action.key.keyCode == 0)
            continue;
        const wxString text = actionKeyText(action.key);
        SCOPED_TRACE(text.utf8_string());
        wxAcceleratorEntry parsed;
        ASSERT_TRUE(parsed.FromString(text));
        EXPECT_EQ(parsed.GetFlags(), action.key.modifiers);
        EXPECT_EQ(parsed.GetKeyCode(), action.key.keyCode);
        EXPECT_EQ(text.Find('-'), wxNOT_FOUND);
    }
    for (const MenuDescription& menu : mainMenuBarRows("Trellisform"))
        for (const MenuRow& row : menu.rows) {
            if (row.id == 0)
                continue;
            const Action* action = findAction(row.id);
            ASSERT_NE(action, nullptr) << mainCommandIdName(row.id);
            EXPECT_EQ(row.label.AfterFirst('\t'), actionKeyText(action->key)) << row.label;
        }
    for (const ToolBarRow& row : mainToolBarRows()) {
        if (row.id == 0)
            continue;
        const Action* action = findAction(row.id);
        ASSERT_NE(action, nullptr) << mainCommandIdName(row.id);
        EXPECT_NE(action->picture, ToolPicture::none) << mainCommandIdName(row.id);
        EXPECT_TRUE(row.tooltip.EndsWith(" (" + actionKeyText(action->key) + ")")) << row.tooltip;
    }
    for (const AcceleratorRow& row : mainAcceleratorRows()) {
        const Action* action = findAction(row.id);
        ASSERT_NE(action, nullptr) << mainCommandIdName(row.id);
        EXPECT_NE(row.keyCode, 0) << mainCommandIdName(row.id) << " is in the accelerator table without a key";
        EXPECT_TRUE((action->key == ActionKey{row.modifiers, row.keyCode})) << mainCommandIdName(row.id);
    }
    EXPECT_EQ(actionKeyText({wxMOD_SHIFT | wxMOD_CONTROL, 'Z'}), "Shift+Ctrl+Z");
    EXPECT_EQ(actionKeyText({wxMOD_ALT, WXK_F4}), "Alt+F4");
    EXPECT_EQ(actionKeyText({wxMOD_NONE, WXK_DELETE}), "Del");
    EXPECT_EQ(actionKeyText({}), "");
}

// A command that two menus of the bar list is one command under one name: the same label,
// mnemonic and key in each, and that mnemonic is no other item's in either menu.
TEST(MainActions, ACommandInTwoMenusReadsTheSameInBoth)
{
    std::map<int, std::vector<std::pair<wxString, const MenuDescription*>>> shown;
    const std::vector<MenuDescription> bar = mainMenuBarRows("Trellisform");
    for (const MenuDescription& menu : bar)
        for (const MenuRow& row : menu.rows)
            if (row.id != 0)
                shown[row.id].push_back({row.label, &menu});
    ASSERT_EQ(shown[kCmdSourceCode].size(), 2u) << "Source Code stands in the File and the View menus";
    for (const auto& [id, places] : shown) {
        if (places.size() < 2)
            continue;
        SCOPED_TRACE(places.front().first.utf8_string());
        const wxString mnemonic = mnemonicOf(places.front().first);
        for (const auto& [label, menu] : places) {
            EXPECT_EQ(label, places.front().first) << "in " << menu->title;
            for (const MenuRow& other : menu->rows) {
                if (other.id != id && other.kind != MenuRow::Kind::separator) {
                    EXPECT_NE(mnemonicOf(other.label), mnemonic) << other.label << " in " << menu->title;
                }
            }
        }
    }
}

// Under GTK, Alt and a letter that two items of one menu share moves between them instead of
// running either: in every menu each item has a letter of its own, and an item one letter at
// most. A failure names each clash and the menu it is in.
TEST(MainActions, EachMenuGivesEveryItemItsOwnMnemonic)
{
    std::vector<std::string> clashes;
    for (const NamedMenu& menu : everyMenu()) {
        std::map<wxString, wxString> owner;
        for (const wxString& label : menu.labels) {
            const std::vector<wxString> letters = mnemonicsOf(label);
            if (letters.size() > 1)
                clashes.push_back(menu.name + ": " + label.BeforeFirst('\t').utf8_string() + " marks " +
                                  std::to_string(letters.size()) + " letters");
            if (letters.empty())
                continue;
            const auto [at, first] = owner.emplace(letters.front(), label);
            if (!first)
                clashes.push_back(menu.name + ": '" + letters.front().utf8_string() + "' of " +
                                  at->second.BeforeFirst('\t').utf8_string() + " and " +
                                  label.BeforeFirst('\t').utf8_string());
        }
    }
    EXPECT_EQ(clashes, std::vector<std::string>{});
    EXPECT_EQ(mnemonicsOf("Rock &&&Roll\tCtrl+&"), std::vector<wxString>{"r"});
}

// Context menus show the labels without keys; where one words a command its own way it says
// so in its list.
TEST(MainActions, ContextMenusShowLabelsWithoutKeys)
{
    for (const std::vector<MenuRow>& rows : {canvasElementMenuRows(), elementListMenuRows()})
        for (const MenuRow& row : rows) {
            EXPECT_EQ(row.label.Find('\t'), wxNOT_FOUND) << row.label;
            EXPECT_EQ(row.id == 0, row.kind == MenuRow::Kind::separator);
        }
    EXPECT_EQ(elementListMenuRows().front().label, "&Cut");
}

}  // namespace
