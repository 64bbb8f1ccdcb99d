// The colour buttons of the style bar and their one colour menu: none, currentColor, black and
// white, the colour picker, an HTML colour, a gradient submenu (the editor and the recent
// gradients), the recent colours, the icon's colours and one submenu per palette. Each pick
// ends in ControlBar::notifyColorChanged for the button that opened the menu.
//
// The menu is built once; each later opening rebuilds only the lists that change while the
// program runs (recent colours, the icon's colours, recent gradients). Palettes are read once
// per run, so their submenus stay as first built.
#include "ControlBar.h"

#include "ControlBarColorMenuItems.h"
#include "ControlBarHtmlColor.h"
#include "Globals.h"
#include "GradientData.h"
#include "QbMessageBox.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "UtilsMenuItems.h"
#include "UtilsPalettes.h"

#include <wx/bmpbuttn.h>
#include <wx/menu.h>

namespace {

// Positions in the menu: the gradient submenu, and the first line of the rebuilt lists (the
// separator above them, which goes when nothing follows it).
constexpr size_t kGradientSubmenuPosition = 8;
constexpr size_t kListsPosition = 9;

void insertEntries(wxMenu& menu, size_t position, const std::vector<ColorMenuEntry>& entries)
{
    for (const ColorMenuEntry& entry : entries) {
        if (entry.separator)
            menu.InsertSeparator(position);
        else
            InsertMenuItemWithPaletteColor(&menu, entry.id, position, entry.label, entry.colour);
        ++position;
    }
}

const std::vector<wxColour>& noColors()
{
    static const std::vector<wxColour> none;
    return none;
}

}  // namespace

void ControlBar::bindColorMenu()
{
    for (int id : {kNoneColorMenuId, kCurrentColorMenuId, kBlackColorMenuId, kWhiteColorMenuId})
        Bind(wxEVT_MENU, &ControlBar::OnChooseFixedColor, this, id);
    Bind(wxEVT_MENU, &ControlBar::OnChooseColor, this, kChooseColorMenuId);
    Bind(wxEVT_MENU, &ControlBar::OnChooseGradient, this, kSetGradientMenuId);
    Bind(wxEVT_MENU, &ControlBar::OnChooseColorHtml, this, kSetHtmlColorMenuId);
    Bind(wxEVT_MENU, &ControlBar::OnChooseColorInRecent, this, kRecentColorFirstId, kRecentColorLastId);
    Bind(wxEVT_MENU, &ControlBar::OnChooseColorInLocalPalette, this, kIconColorFirstId, kIconColorLastId);
    Bind(wxEVT_MENU, &ControlBar::OnChooseGradientInRecent, this, kRecentGradientFirstId, kRecentGradientLastId);
    Bind(wxEVT_MENU, &ControlBar::OnChooseColorInPalette, this, kPaletteEntryFirstId, kPaletteEntryLastId);
}

void ControlBar::OnClickFillColorBtn(wxCommandEvent&)
{
    popUpUnder(m_fillColorButton, prepareColorMenu(ColorTarget::fill));
}

void ControlBar::OnClickStrokeColorBtn(wxCommandEvent&)
{
    popUpUnder(m_strokeColorButton, prepareColorMenu(ColorTarget::stroke));
}

wxMenu& ControlBar::prepareColorMenu(ColorTarget target)
{
    LoadPalettes();
    MakeColorMenu();
    m_colorTarget = target;
    return *m_colorMenu;
}

void ControlBar::MakeColorMenu()
{
    if (!m_colorMenu) {
        buildColorMenu();
        return;
    }
    // The old lists end at the first palette submenu or at the end of the menu.
    while (m_colorMenu->GetMenuItemCount() > kListsPosition) {
        wxMenuItem* item = m_colorMenu->FindItemByPosition(kListsPosition);
        if (item->IsSubMenu())
            break;
        m_colorMenu->Destroy(item);
    }
    insertDynamicBlock();
    while (m_gradientMenu->GetMenuItemCount() > 1)
        m_gradientMenu->Destroy(m_gradientMenu->FindItemByPosition(1));
    fillGradientMenu();
}

void ControlBar::buildColorMenu()
{
    m_colorMenu = std::make_unique<wxMenu>();
    wxMenu* menu = m_colorMenu.get();
    AppendMenuItemWithPaletteColor(menu, kNoneColorMenuId, _("&None"), gColorMarkerNone);
    AppendMenuItemWithPaletteColor(menu, kCurrentColorMenuId, "current&Color", gColorMarkerCurrentColor);
    AppendMenuItemWithPaletteColor(menu, kBlackColorMenuId, _("&Black"), wxColour(0, 0, 0, 255));
    AppendMenuItemWithPaletteColor(menu, kWhiteColorMenuId, _("&White"), wxColour(255, 255, 255, 255));
    menu->AppendSeparator();
    AppendMenuItem(menu, kChooseColorMenuId, _("&Choose Color..."));
    AppendMenuItem(menu, kSetHtmlColorMenuId, _("Set &HTML Color..."));
    menu->AppendSeparator();
    m_gradientMenu = new wxMenu;
    AppendMenuItem(m_gradientMenu, kSetGradientMenuId, _("Set &Gradient..."));
    fillGradientMenu();
    menu->AppendSubMenu(m_gradientMenu, _("&Gradient"));
    insertDynamicBlock();
    const size_t palettes = std::min(acoPalettes.size(), kListedPalettes);
    for (size_t k = 0; k < palettes; ++k) {
        auto* submenu = new wxMenu;
        for (const ColorMenuEntry& entry : paletteMenuEntries(acoPalettes[k], k)) {
            if (entry.separator)
                submenu->AppendSeparator();
            else
                AppendMenuItemWithPaletteColor(submenu, entry.id, entry.label, entry.colour);
        }
        menu->AppendSubMenu(submenu, paletteMenuLabel(acoPalettes[k], k));
    }
}

void ControlBar::insertDynamicBlock()
{
    const std::vector<wxColour>& iconColors =
        m_svgCanvas != nullptr ? m_svgCanvas->document().getUniqueColors() : noColors();
    const bool palettesFollow = !acoPalettes.empty();
    insertEntries(*m_colorMenu, kListsPosition,
                  colorMenuListLines(colorMenuDynamicBlock(gRecentColors, iconColors), palettesFollow));
}

void ControlBar::fillGradientMenu()
{
    const size_t count = std::min(gRecentGradients.size(), kListedRecentGradients);
    if (count == 0)
        return;
    m_gradientMenu->AppendSeparator();
    for (size_t i = 0; i < count; ++i)
        AppendMenuItemWithGradient(m_gradientMenu, kRecentGradientFirstId + int(i),
                                   recentGradientLabel(gRecentGradients[i]), gRecentGradients[i]);
}

const wxColour& ControlBar::shownColor(ColorTarget target) const
{
    // Not the defaults for new shapes: a multi-selection shows its first shape's colour and
    // leaves the defaults as the last single selection set them.
    return target == ColorTarget::stroke ? m_strokeColor : m_fillColor;
}

wxWindow* ControlBar::dialogParent()
{
    if (m_svgCanvas != nullptr)
        return m_svgCanvas;
    return this;
}

void ControlBar::OnChooseFixedColor(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kNoneColorMenuId: notifyColorChanged(m_colorTarget, gColorMarkerNone); break;
    case kCurrentColorMenuId: notifyColorChanged(m_colorTarget, gColorMarkerCurrentColor); break;
    case kBlackColorMenuId: notifyColorChanged(m_colorTarget, wxColour(0, 0, 0, 255)); break;
    case kWhiteColorMenuId: notifyColorChanged(m_colorTarget, wxColour(255, 255, 255, 255)); break;
    default: break;
    }
}

void ControlBar::OnChooseColor(wxCommandEvent&)
{
    const bool stroke = m_colorTarget == ColorTarget::stroke;
    wxColour colour = shownColor(m_colorTarget);
    const wxString title = stroke ? _("Choose Stroke Color") : _("Choose Fill Color");
    if (m_colorDialogs.chooseColor && m_colorDialogs.chooseColor(colour, title, dialogParent()))
        notifyColorChanged(m_colorTarget, colour);
}

void ControlBar::OnChooseGradient(wxCommandEvent&)
{
    const bool stroke = m_colorTarget == ColorTarget::stroke;
    GradientData& current = stroke ? gGlobalStrokeGradient : gGlobalFillGradient;
    GradientData gradient = current;
    const wxString title = stroke ? _("Set Stroke Gradient") : _("Set Fill Gradient");
    if (!m_colorDialogs.editGradient || !m_colorDialogs.editGradient(gradient, title, dialogParent()))
        return;
    current = gradient;
    notifyColorChanged(m_colorTarget, gColorMarkerGradient);
}

void ControlBar::OnChooseColorHtml(wxCommandEvent&)
{
    const bool stroke = m_colorTarget == ColorTarget::stroke;
    const wxString title = stroke ? "Set Stroke Color" : "Set Fill Color";
    const wxString start = htmlColorStartText(shownColor(m_colorTarget));
    wxColour colour;
    for (;;) {
        // Each attempt starts again from the starting colour: a refused entry is not kept.
        wxString text = start;
        if (!m_colorDialogs.enterHtmlColor || !m_colorDialogs.enterHtmlColor(text, title, dialogParent()))
            return;
        if (colorFromHtmlEntry(text, colour))
            break;
        qbMessageBox(_("Please enter a valid HTML color. #RGB or #RRGGBB (hex digits only)."), wxOK | wxICON_WARNING,
                     _("HTML Color"));
    }
    notifyColorChanged(m_colorTarget, colour);
}

// The list handlers copy the picked value first: notifyColorChanged reorders the recent lists.
void ControlBar::OnChooseColorInRecent(wxCommandEvent& event)
{
    const int index = indexInIdRange(event.GetId(), kRecentColorFirstId, kRecentColorLastId);
    if (index < 0 || size_t(index) >= gRecentColors.size())
        return;
    const wxColour colour = gRecentColors[size_t(index)];
    notifyColorChanged(m_colorTarget, colour);
}

void ControlBar::OnChooseColorInLocalPalette(wxCommandEvent& event)
{
    const int index = indexInIdRange(event.GetId(), kIconColorFirstId, kIconColorLastId);
    if (index < 0 || m_svgCanvas == nullptr)
        return;
    const std::vector<wxColour>& colours = m_svgCanvas->document().getUniqueColors();
    if (size_t(index) >= colours.size())
        return;
    const wxColour colour = colours[size_t(index)];
    notifyColorChanged(m_colorTarget, colour);
}

void ControlBar::OnChooseGradientInRecent(wxCommandEvent& event)
{
    const int index = indexInIdRange(event.GetId(), kRecentGradientFirstId, kRecentGradientLastId);
    if (index < 0 || size_t(index) >= gRecentGradients.size())
        return;
    const GradientData gradient = gRecentGradients[size_t(index)];
    (m_colorTarget == ColorTarget::stroke ? gGlobalStrokeGradient : gGlobalFillGradient) = gradient;
    notifyColorChanged(m_colorTarget, gColorMarkerGradient);
}

void ControlBar::OnChooseColorInPalette(wxCommandEvent& event)
{
    size_t palette = 0;
    size_t entry = 0;
    if (!paletteEntryFromId(event.GetId(), palette, entry) || palette >= acoPalettes.size() ||
        entry >= acoPalettes[palette].colours.size())
        return;
    const wxColour colour = acoPalettes[palette].colours[entry];
    notifyColorChanged(m_colorTarget, colour);
}
