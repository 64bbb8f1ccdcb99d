// The key combinations a menu bar answers to: item accelerators in every sub-menu and Alt
// with the titles' mnemonics.
#include <gtest/gtest.h>

#include "MainActions.h"
#include "MainCommandIds.h"
#include "MenuShortcuts.h"

#include <wx/menu.h>

#include <algorithm>
#include <vector>

namespace {

TEST(MenuShortcuts, ItemAcceleratorsAndTitleMnemonics)
{
    wxMenuBar bar;
    auto* edit = new wxMenu;
    edit->Append(6030, "&Paste\tCtrl-V");
    edit->Append(6031, "R&ename");
    auto* colors = new wxMenu;
    colors->Append(6040, "In&vert\tShift-Ctrl-V");
    edit->AppendSubMenu(colors, "&Colors");
    auto* element = new wxMenu;
    element->Append(6055, "Bring &Up\tCtrl-Up");
    element->Append(6073, "&Grid\tG");
    bar.Append(edit, "&Edit");
    bar.Append(element, "E&lement");
    bar.Append(new wxMenu, "Rock &&Roll");
    const std::vector<wxAcceleratorEntry> shortcuts = menuBarShortcuts(bar);

    const struct {
        const char* name;
        int keyCode, modifiers;
        bool matches;
    } cases[] = {
        {"Ctrl-V", 'V', wxMOD_CONTROL, true},
        {"Ctrl-v in lower case", 'v', wxMOD_CONTROL, true},
        {"plain V", 'V', wxMOD_NONE, false},
        {"Shift-Ctrl-V in the sub-menu", 'V', wxMOD_CONTROL | wxMOD_SHIFT, true},
        {"Alt-Ctrl-V", 'V', wxMOD_CONTROL | wxMOD_ALT, false},
        {"Ctrl-Up", WXK_UP, wxMOD_CONTROL, true},
        {"Up", WXK_UP, wxMOD_NONE, false},
        {"plain G", 'G', wxMOD_NONE, true},
        {"Alt-E opens Edit", 'E', wxMOD_ALT, true},
        {"Alt-L opens Element", 'L', wxMOD_ALT, true},
        {"item mnemonics are not shortcuts", 'P', wxMOD_ALT, false},
        {"a doubled ampersand is no mnemonic", 'R', wxMOD_ALT, false},
        {"Ctrl-E", 'E', wxMOD_CONTROL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matchesShortcut(shortcuts, c.keyCode, c.modifiers), c.matches);
    }
}

// A row without a key (an id the lists name that has no row of the action table) makes no
// entry: the toolkit gets no entry that answers to key 0.
TEST(MenuShortcuts, AcceleratorEntriesOfTheRowsWithAKey)
{
    // An id of the list that has no row, whichever ids the list holds.
    std::vector<int> ids;
#define TRELLISFORM_MAIN_COMMAND_VALUE(name, value) ids.push_back(value);
    TRELLISFORM_MAIN_COMMAND_IDS(TRELLISFORM_MAIN_COMMAND_VALUE)
#undef TRELLISFORM_MAIN_COMMAND_VALUE
    const auto rowless = std::find_if(ids.begin(), ids.end(), [](int id) { return findAction(id) == nullptr; });
    ASSERT_NE(rowless, ids.end());
    const std::vector<wxAcceleratorEntry> entries = acceleratorEntriesOf(
        {{wxMOD_CONTROL, 'R', kCmdShowRecents}, {0, 0, *rowless}, {wxMOD_ALT, 'C', kCmdCenterCanvas}});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].GetCommand(), kCmdShowRecents);
    EXPECT_EQ(entries[0].GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(entries[0].GetKeyCode(), 'R');
    EXPECT_EQ(entries[1].GetCommand(), kCmdCenterCanvas);
}

}  // namespace
