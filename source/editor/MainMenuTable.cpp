#include "MainMenuTable.h"

#include "MainCommandIds.h"
#include "WebAddresses.h"

#include <wx/intl.h>

#include <initializer_list>

namespace {

struct Row {
    MenuRow::Kind kind;
    int id;
    const char* label;  // untranslated, marked for the catalogue
};

constexpr MenuRow::Kind normal = MenuRow::Kind::normal;
constexpr MenuRow::Kind check = MenuRow::Kind::check;
constexpr MenuRow::Kind separator = MenuRow::Kind::separator;
constexpr MenuRow::Kind subMenu = MenuRow::Kind::subMenuStart;
constexpr MenuRow::Kind subMenuEnd = MenuRow::Kind::subMenuEnd;

MenuDescription menu(const char* title, std::initializer_list<Row> rows)
{
    MenuDescription description{wxGetTranslation(title), {}};
    for (const Row& row : rows)
        description.rows.push_back({row.kind, row.id, row.label ? wxGetTranslation(row.label) : wxString()});
    return description;
}

}  // namespace

wxString findIconsLabel(const wxString& address)
{
    return address.empty() ? _("&Find Icons Online...") : _("&Find Icons on ") + addressHost(address) + "...";
}

wxString buyIconsLabel(const wxString& address)
{
    return address.empty() ? _("&Buy Icons...") : _("&Buy Icons on ") + addressHost(address) + "...";
}

std::vector<MenuDescription> mainMenuBarRows(const wxString& fullAppName)
{
    std::vector<MenuDescription> bar;
    bar.push_back(
        menu(wxTRANSLATE("&File"),
             {
                 {normal, kCmdNew, wxTRANSLATE("&New...\tCtrl-N")},
                 {normal, kCmdOpen, wxTRANSLATE("&Open...\tCtrl-O")},
                 {normal, kCmdOpenNewWindow, wxTRANSLATE("&Open in a New Window...\tShift-Ctrl-O")},
                 {subMenu, 0, wxTRANSLATE("Open &Recent Files")},
                 {subMenuEnd, 0, nullptr},
                 {normal, kCmdSave, wxTRANSLATE("&Save\tCtrl-S")},
                 {normal, kCmdSaveAs, wxTRANSLATE("Save &As...\tShift-Ctrl-S")},
                 {normal, kCmdClose, wxTRANSLATE("&Close\tCtrl+W")},
                 {separator, 0, nullptr},
                 {normal, kCmdPlaceFiles, wxTRANSLATE("&Place Files...\tShift-Ctrl-P")},
                 {separator, 0, nullptr},
                 {check, kCmdSourceCode, wxTRANSLATE("Show S&ource Code\tF3")},
                 {normal, kCmdExportMinified, wxTRANSLATE("Export &Minified...\tShift-Ctrl-M")},
                 {normal, kCmdExportXaml, wxTRANSLATE("Export to &XAML...\tShift-Ctrl-X")},
                 {normal, kCmdExportBitmap, wxTRANSLATE("Export to &Bitmap...\tCtrl-F3")},
                 {normal, kCmdExportMultipleBitmaps, wxTRANSLATE("Export to M&ultiple &Bitmaps...\tShift-Ctrl-F3")},
                 {separator, 0, nullptr},
                 {normal, kCmdExit, wxTRANSLATE("&Exit\tAlt+F4")},
             }));
    bar.push_back(
        menu(wxTRANSLATE("&Edit"), {
                                       {normal, kCmdUndo, wxTRANSLATE("&Undo\tCtrl-Z")},
                                       {normal, kCmdRedo, wxTRANSLATE("&Redo\tShift-Ctrl-Z")},
                                       {separator, 0, nullptr},
                                       {normal, kCmdCut, wxTRANSLATE("&Cut\tCtrl-X")},
                                       {normal, kCmdCopy, wxTRANSLATE("&Copy\tCtrl-C")},
                                       {normal, kCmdCopyMinified, wxTRANSLATE("Copy &Minified\tShift+Ctrl+C")},
                                       {normal, kCmdPaste, wxTRANSLATE("&Paste\tCtrl-V")},
                                       {normal, kCmdDuplicate, wxTRANSLATE("Du&plicate\tCtrl-D")},
                                       {separator, 0, nullptr},
                                       {normal, kCmdSelectAll, wxTRANSLATE("Select &All\tCtrl-A")},
                                       {normal, kCmdRename, wxTRANSLATE("R&ename")},
                                       {normal, kCmdClear, wxTRANSLATE("C&lear\tDel")},
                                       {separator, 0, nullptr},
                                       {normal, kCmdPreferences, wxTRANSLATE("&Preferences...\tF2")},
                                   }));
    MenuDescription icon =
        menu(wxTRANSLATE("&Icon"),
             {
                 {normal, kCmdResizeIcon, wxTRANSLATE("Resize &Icon...\tCtrl-Y")},
                 {normal, kCmdResizeCanvas, wxTRANSLATE("Re&size Canvas...\tShift-Ctrl-Y")},
                 {separator, 0, nullptr},
                 {subMenu, 0, wxTRANSLATE("&Colors")},
                 {normal, kCmdBrightnessContrast, wxTRANSLATE("Brightness/Contrast...\tShift-Ctrl-B")},
                 {normal, kCmdHueSaturation, wxTRANSLATE("Hue/Saturation...\tShift-Ctrl-H")},
                 {normal, kCmdLevels, wxTRANSLATE("Levels...\tShift-Ctrl-L")},
                 {normal, kCmdDesaturate, wxTRANSLATE("D&esaturate\tShift-Ctrl-T")},
                 {normal, kCmdInvert, wxTRANSLATE("In&vert\tShift-Ctrl-V")},
                 {subMenuEnd, 0, nullptr},
                 {separator, 0, nullptr},
                 {normal, kCmdMakeHot, wxTRANSLATE("Make &Hot Version")},
                 {normal, kCmdMakeDisabled, wxTRANSLATE("Make &Disabled Version")},
                 {normal, kCmdMakeDark, wxTRANSLATE("Make Dark &Theme Version")},
                 {separator, 0, nullptr},
                 {normal, kCmdAddBadgeOverlay, wxTRANSLATE("Place a &Badge Overlay...\tCtrl-F5")},
                 {normal, kCmdBadgeOverlayCutout, wxTRANSLATE("Make a Badge Overlay &Cutout...\tCtrl-F6")},
                 {normal, kCmdBadgeOverlayShadow, wxTRANSLATE("Add a Badge Overlay S&hadow...\tCtrl-F7")},
                 {separator, 0, nullptr},
             });
    icon.rows.push_back({normal, kCmdFindIcons, findIconsLabel(webAddresses().iconSearch)});
    icon.rows.push_back({normal, kCmdBuyIcons, buyIconsLabel(webAddresses().shop)});
    bar.push_back(icon);
    bar.push_back(menu(wxTRANSLATE("E&lement"),
                       {
                           {normal, kCmdElementMove, wxTRANSLATE("&Move...\tCtrl-M")},
                           {normal, kCmdElementScale, wxTRANSLATE("&Scale...\tCtrl-E")},
                           {normal, kCmdElementRotate, wxTRANSLATE("&Rotate...\tCtrl-T")},
                           {normal, kCmdElementReflect, wxTRANSLATE("R&eflect...\tCtrl-F")},
                           {normal, kCmdElementMatrix, wxTRANSLATE("M&atrix...")},
                           {separator, 0, nullptr},
                           {normal, kCmdCenterHorizontally, wxTRANSLATE("Center &Horizontally\tCtrl-/")},
                           {normal, kCmdCenterVertically, wxTRANSLATE("Center &Vertically\tShift-Ctrl-/")},
                           {separator, 0, nullptr},
                           {normal, kCmdBringToTop, wxTRANSLATE("Bring to &Top\tCtrl-Home")},
                           {normal, kCmdBringUp, wxTRANSLATE("Bring &Up\tCtrl-Up")},
                           {normal, kCmdSendDown, wxTRANSLATE("Send &Down\tCtrl-Down")},
                           {normal, kCmdSendToBottom, wxTRANSLATE("Send to &Bottom\tCtrl-End")},
                           {separator, 0, nullptr},
                           {normal, kCmdGroup, wxTRANSLATE("&Group\tCtrl-G")},
                           {normal, kCmdUngroup, wxTRANSLATE("&Ungroup\tShift-Ctrl-G")},
                       }));
    bar.push_back(menu(wxTRANSLATE("&Path"),
                       {
                           {normal, kCmdConvertToPath, wxTRANSLATE("Convert To &Path\tCtrl-B")},
                           {normal, kCmdMakeCompoundPath, wxTRANSLATE("Make &Compound Path\tCtrl-Q")},
                           {normal, kCmdReleaseCompoundPath, wxTRANSLATE("Re&lease Compound Path\tShift-Ctrl-Q")},
                           {separator, 0, nullptr},
                           {normal, kCmdOutlineStroke, wxTRANSLATE("Outline Stroke\tCtrl-J")},
                           {normal, kCmdSimplifyPath, wxTRANSLATE("Simplify Path...")},
                           {normal, kCmdOffsetPath, wxTRANSLATE("Offset Path...\tCtrl-K")},
                           {separator, 0, nullptr},
                           {normal, kCmdUnion, wxTRANSLATE("Union Path\tCtrl-U")},
                           {normal, kCmdDifference, wxTRANSLATE("Substract Path\tCtrl-I")},
                           {normal, kCmdIntersection, wxTRANSLATE("Intersect Path\tShift-Ctrl-U")},
                           {normal, kCmdExclusion, wxTRANSLATE("Exclude Path\tShift-Ctrl-I")},
                       }));
    bar.push_back(menu(wxTRANSLATE("&View"), {
                                                 {normal, kCmdNewWindow, wxTRANSLATE("New &Window...\tShift-Ctrl-N")},
                                                 {separator, 0, nullptr},
                                                 {normal, kCmdZoomIn, wxTRANSLATE("Zoom &In")},
                                                 {normal, kCmdZoomOut, wxTRANSLATE("Zoom &Out")},
                                                 {normal, kCmdCenterCanvas, wxTRANSLATE("&Center Canvas\tAlt-C")},
                                                 {separator, 0, nullptr},
                                                 {check, kCmdSourceCode, wxTRANSLATE("So&urce Code\tF3")},
                                                 {check, kCmdGrid, wxTRANSLATE("&Grid\tG")},
                                                 {check, kCmdSnapGrid, wxTRANSLATE("&Snap to Grid\tShift+Ctrl+R")},
                                                 {separator, 0, nullptr},
                                                 {normal, kCmdRestoreUI, wxTRANSLATE("Restore &UI Default Positions")},
                                             }));
    MenuDescription help =
        menu(wxTRANSLATE("&Help"), {
                                       {normal, kCmdHelp, wxTRANSLATE("Help\tF1")},
                                       {normal, kCmdWhatsNew, wxTRANSLATE("What's New...")},
                                       {normal, kCmdSuggestFeature, wxTRANSLATE("Suggest Features, Report Bugs...")},
                                       {normal, kCmdCheckForUpdates, wxTRANSLATE("Check For Updates...")},
                                       {separator, 0, nullptr},
                                   });
    help.rows.push_back({normal, kCmdAbout, _("About") + " " + fullAppName + "..."});
    bar.push_back(help);
    return bar;
}

std::vector<ToolBarRow> mainToolBarRows()
{
    const struct {
        int id;
        const char* label;
        const char* tooltip;
        bool check;
    } rows[] = {
        {kCmdToolSelect, wxTRANSLATE("Selection"), wxTRANSLATE("Selection Tool (V)"), true},
        {kCmdToolSelectDirect, wxTRANSLATE("Path Edition"), wxTRANSLATE("Path Edition Tool (A)"), true},
        {kCmdToolPen, wxTRANSLATE("Pen"), wxTRANSLATE("Pen (P)"), true},
        {kCmdToolRectangle, wxTRANSLATE("Rectangle"), wxTRANSLATE("Rectangle Tool (M)"), true},
        {kCmdToolEllipse, wxTRANSLATE("Ellipse"), wxTRANSLATE("Ellipse Tool (L)"), true},
        {kCmdToolLine, wxTRANSLATE("Line"), wxTRANSLATE("Line Segment Tool (K)"), true},
        {0, nullptr, nullptr, false},
        {kCmdUndo, wxTRANSLATE("Undo"), wxTRANSLATE("Undo (Ctrl+Z)"), false},
        {kCmdRedo, wxTRANSLATE("Redo"), wxTRANSLATE("Redo (Shift+Ctrl+Z)"), false},
        {0, nullptr, nullptr, false},
        {kCmdMakeCompoundPath, wxTRANSLATE("Make Compound Path"), wxTRANSLATE("Make Compound Path (Ctrl-Q)"), false},
        {kCmdReleaseCompoundPath, wxTRANSLATE("Release Compound Path"),
         wxTRANSLATE("Release Compound Path (Shift-Ctrl-Q)"), false},
        {0, nullptr, nullptr, false},
        {kCmdUnion, wxTRANSLATE("Union Selection"), wxTRANSLATE("Union Selection (Ctrl-U)"), false},
        {kCmdDifference, wxTRANSLATE("Substract Selection"), wxTRANSLATE("Substract Selection (Ctrl-I)"), false},
        {kCmdIntersection, wxTRANSLATE("Intersect Selection"), wxTRANSLATE("Intersect Selection (Shift-Ctrl-U)"),
         false},
        {kCmdExclusion, wxTRANSLATE("Exclude Selection"), wxTRANSLATE("Exclude Selection (Shift-Ctrl-I)"), false},
    };
    std::vector<ToolBarRow> result;
    for (const auto& row : rows) {
        if (row.id == 0)
            result.push_back({});
        else
            result.push_back({row.id, wxGetTranslation(row.label), wxGetTranslation(row.tooltip), row.check});
    }
    return result;
}

std::vector<AcceleratorRow> mainAcceleratorRows()
{
    return {
        {wxMOD_CONTROL, 'R', kCmdShowRecents},
        {wxMOD_ALT, 'C', kCmdCenterCanvas},
        {wxMOD_CONTROL, WXK_HOME, kCmdBringToTop},
        {wxMOD_CONTROL, WXK_UP, kCmdBringUp},
        {wxMOD_CONTROL, WXK_DOWN, kCmdSendDown},
        {wxMOD_CONTROL, WXK_END, kCmdSendToBottom},
        // The desktop's menus see Shift with "/" as "?" and never match the item's key.
        {wxMOD_CONTROL | wxMOD_SHIFT, '/', kCmdCenterVertically},
    };
}
