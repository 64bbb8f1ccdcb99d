#include "WorkspaceMenus.h"

#include "WorkspaceCommandIds.h"

#include <wx/intl.h>

#include <initializer_list>

namespace {

// Id 0 stands for a separator.
struct MenuEntry {
    int id;
    const char* label;
};

void appendEntries(wxMenu& menu, std::initializer_list<MenuEntry> entries)
{
    for (const MenuEntry& entry : entries) {
        if (entry.id == 0)
            menu.AppendSeparator();
        else
            menu.Append(entry.id, wxGetTranslation(entry.label));
    }
}

// The part both menus share: stacking order and grouping, each followed by a separator.
void appendArrangeAndGroup(wxMenu& menu)
{
    appendEntries(menu, {
                            {kBringToTop, wxTRANSLATE("Bring to &Top")},
                            {kBringUp, wxTRANSLATE("Bring &Up")},
                            {kSendDown, wxTRANSLATE("Send &Down")},
                            {kSendToBottom, wxTRANSLATE("Send to &Bottom")},
                            {0, nullptr},
                            {kGroup, wxTRANSLATE("&Group")},
                            {kUngroup, wxTRANSLATE("&Ungroup")},
                            {0, nullptr},
                        });
}

}  // namespace

std::unique_ptr<wxMenu> makeCanvasElementMenu()
{
    auto menu = std::make_unique<wxMenu>();
    appendEntries(*menu, {
                             {kCut, wxTRANSLATE("&Cut")},
                             {kCopy, wxTRANSLATE("&Copy")},
                             {kCopyMinified, wxTRANSLATE("Copy &Minified")},
                             {kPaste, wxTRANSLATE("&Paste")},
                             {kDuplicate, wxTRANSLATE("Du&plicate")},
                             {0, nullptr},
                         });
    appendArrangeAndGroup(*menu);
    appendEntries(*menu, {
                             {kConvertToPath, wxTRANSLATE("Con&vert To Path")},
                             {kMakeCompoundPath, wxTRANSLATE("Make &Compound Path")},
                             {kReleaseCompoundPath, wxTRANSLATE("Re&lease Compound Path")},
                             {kOutlineStroke, wxTRANSLATE("&Outline Stroke")},
                             {0, nullptr},
                             {kRename, wxTRANSLATE("&Rename")},
                             {kClear, wxTRANSLATE("Cl&ear")},
                         });
    return menu;
}

std::unique_ptr<wxMenu> makeElementListMenu()
{
    auto menu = std::make_unique<wxMenu>();
    appendEntries(*menu, {
                             {kCut, wxTRANSLATE("&Cut")},
                             {kCopy, wxTRANSLATE("&Copy")},
                             {kPaste, wxTRANSLATE("&Paste")},
                             {kDuplicate, wxTRANSLATE("Du&plicate")},
                             {0, nullptr},
                         });
    appendArrangeAndGroup(*menu);
    appendEntries(*menu, {
                             {kConvertToPath, wxTRANSLATE("Convert To &Path")},
                             {kMakeCompoundPath, wxTRANSLATE("Make &Compound Path")},
                             {kReleaseCompoundPath, wxTRANSLATE("Re&lease Compound Path")},
                             {kOutlineStroke, wxTRANSLATE("Outline Stroke")},
                             {0, nullptr},
                             {kRename, wxTRANSLATE("Rename")},
                             {kClear, wxTRANSLATE("C&lear")},
                         });
    return menu;
}
