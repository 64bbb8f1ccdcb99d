/*
 * Collects the key combinations of a menu bar as accelerator entries and tests key presses against
 * such a list. menuBarShortcuts takes the menus in order, adding Alt with the title's mnemonic and
 * then the accelerators found by recursion through the items. acceleratorEntriesOf builds the same
 * kind of entry from table rows.
 */
#include "MenuShortcuts.h"

#include <wx/menu.h>

#include <memory>

namespace {

constexpr int kModifierMask = wxMOD_ALT | wxMOD_CONTROL | wxMOD_SHIFT;

// Folds only a to z, so 'a' (97) becomes 65 and other key codes pass unchanged.
int upperLetter(int keyCode)
{
    return keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode;
}

void addItemShortcuts(const wxMenu& menu, std::vector<wxAcceleratorEntry>& shortcuts)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (const wxMenu* sub = item->GetSubMenu())
            addItemShortcuts(*sub, shortcuts);
        // The toolkit hands out a new entry that the caller owns.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (accel && accel->IsOk())
            shortcuts.push_back(*accel);
    }
}

// The letter after the first single "&" of a menu title ("&&" stands for "&"); 0 when none.
int mnemonicOf(const wxString& title)
{
    // The bound keeps title[i + 1] valid, so an empty title or a lone "&" at the end gives no
    // mnemonic.
    for (size_t i = 0; i + 1 < title.length(); ++i) {
        if (title[i] != '&')
            continue;
        if (title[i + 1] == '&') {
            // Steps over the second "&" as well: "A&&B &C" gives 'C', where a single step would
            // give 'B'.
            ++i;
            continue;
        }
        return upperLetter(int(title[i + 1].GetValue()));
    }
    return 0;
}

}  // namespace

std::vector<wxAcceleratorEntry> menuBarShortcuts(const wxMenuBar& bar)
{
    std::vector<wxAcceleratorEntry> shortcuts;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i) {
        if (const int mnemonic = mnemonicOf(bar.GetMenuLabel(i)))
            shortcuts.emplace_back(wxACCEL_ALT, mnemonic, 0);
        addItemShortcuts(*bar.GetMenu(i), shortcuts);
    }
    return shortcuts;
}

bool matchesShortcut(const std::vector<wxAcceleratorEntry>& shortcuts, int keyCode, int modifiers)
{
    for (const wxAcceleratorEntry& entry : shortcuts)
        if (upperLetter(entry.GetKeyCode()) == upperLetter(keyCode) &&
            (entry.GetFlags() & kModifierMask) == (modifiers & kModifierMask))
            return true;
    return false;
}

std::vector<wxAcceleratorEntry> acceleratorEntriesOf(const std::vector<AcceleratorRow>& rows)
{
    // Row modifiers become accelerator flags unconverted, and matchesShortcut compares flags with
    // wxMOD_ masks; both rely on these equal values.
    static_assert(wxACCEL_ALT == wxMOD_ALT && wxACCEL_CTRL == wxMOD_CONTROL && wxACCEL_SHIFT == wxMOD_SHIFT);
    std::vector<wxAcceleratorEntry> entries;
    for (const AcceleratorRow& row : rows)
        if (row.keyCode != 0)
            entries.emplace_back(row.modifiers, row.keyCode, row.id);
    return entries;
}
