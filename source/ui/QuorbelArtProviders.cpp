/*
 * Paints dock sashes, plain tool-bar backgrounds and two sorts of tool-bar button. Both button
 * methods take the same path: labelSize and logicalSize measure, the text orientation places icon
 * and label, stateBackground picks a fill or none, and painting goes from fill to icon to label so
 * that the later lie on top. Theme colours come from globals, while font, flags and orientation
 * come from the toolkit's base class. labelSize also selects the label font in the dc, which the
 * later DrawText depends on.
 */
#include "QuorbelArtProviders.h"

#include "Globals.h"
#include "InterfaceColors.h"
#include "UtilsAppearance.h"
#include "UtilsInterface.h"

#include <wx/aui/framemanager.h>
#include <wx/dc.h>
#include <wx/settings.h>

#include <optional>

namespace {

constexpr int kButtonCornerRadius = 3;
constexpr int kDropDownCornerRadius = 5;

enum class ButtonKind {
    Tool,
    DropDown
};

// The rounded background of an item's state; none for a disabled item and for an item in no
// state. Pressed is tested first, then hover (or sticky), then checked. The tool buttons follow
// the interface's theme, the drop-down buttons the system appearance.
std::optional<wxColour> stateBackground(ButtonKind kind, const wxAuiToolBarItem& item, const wxColour& highlight)
{
    const int state = item.GetState();
    if (state & wxAUI_BUTTON_STATE_DISABLED)
        return std::nullopt;
    const bool pressed = state & wxAUI_BUTTON_STATE_PRESSED;
    // An item marked sticky keeps the hover look when the pointer is elsewhere.
    const bool hover = (state & wxAUI_BUTTON_STATE_HOVER) || item.IsSticky();
    const bool checked = state & wxAUI_BUTTON_STATE_CHECKED;
    const wxColour& base = gPaneDarkerBackgroundColor;
    if (kind == ButtonKind::Tool) {
        const bool dark = isUIDarkMode();
        // ChangeLightness leaves a colour alone at 100, darkens it below and lightens it above. A
        // pressed tool button is thus lighter than the base in a dark interface (120) and darker
        // in a light one (70, or 60 when also checked).
        if (pressed)
            return base.ChangeLightness(dark ? 120 : (checked ? 60 : 70));
        if (hover)
            return base.ChangeLightness(checked ? (dark ? 130 : 70) : (dark ? 90 : 80));
        if (checked)
            return dark ? wxColour(100, 60, 120) : wxColour(230, 210, 250);
        return std::nullopt;
    }
    const bool dark = qbIsSystemDarkThemeEnabled();
    if (pressed)
        return base.ChangeLightness(dark ? 110 : 90);
    // Only a checked item under the pointer uses the highlight colour: 50 takes it halfway to
    // black, 180 most of the way to white.
    if (hover)
        return checked ? highlight.ChangeLightness(dark ? 50 : 180) : base;
    if (checked)
        return base.ChangeLightness(dark ? 105 : 95);
    return std::nullopt;
}

// The transparent pen leaves out the outline. It stays selected afterwards, so a caller that draws
// lines next must set its own pen.
void drawStateBackground(wxDC& dc, const wxColour& colour, const wxRect& rect, int radius)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRoundedRectangle(rect, radius);
}

// A label whose first character is "!" is a warning, drawn in red; a disabled item's label is
// grey whatever it says.
wxColour labelColour(const wxAuiToolBarItem& item)
{
    const bool dark = isUIDarkMode();
    if (item.GetState() & wxAUI_BUTTON_STATE_DISABLED)
        return dark ? wxColour(120, 120, 120) : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    if (item.GetLabel().StartsWith("!"))
        return dark ? wxColour(255, 120, 120) : wxColour(255, 50, 50);
    return dark ? wxColour(240, 240, 240) : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
}

// An invalid bitmap counts as 0 by 0, so the layout sums need no case of their own for an item
// without an icon.
wxSize logicalSize(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.GetLogicalSize() : wxSize(0, 0);
}

}  // namespace

void QuorbelDockArtProvider::DrawSash(wxDC& dc, wxWindow*, int orientation, const wxRect& rect)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(gPaneBackgroundColor));
    dc.DrawRectangle(rect);
    // The pane colour already fills the whole sash, so shrinking the bar lets one pixel of it show
    // on either side: a vertical sash 4 wide gets a 2-pixel bar.
    wxRect bar = rect;
    if (orientation == wxVERTICAL)
        bar.Deflate(1, 0);
    else
        bar.Deflate(0, 1);
    dc.SetBrush(wxBrush(gSashColor));
    dc.DrawRectangle(bar);
}

// The copy carries over the flags, font and orientation set on this object.
wxAuiToolBarArt* QuorbelToolBarArtProvider::Clone()
{
    return new QuorbelToolBarArtProvider(*this);
}

void QuorbelToolBarArtProvider::DrawBackground(wxDC& dc, wxWindow* window, const wxRect& rect)
{
    wxAuiGenericToolBarArt::DrawBackground(dc, window, rect);
}

void QuorbelToolBarArtProvider::DrawPlainBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(gAppBackgroundColor));
    dc.DrawRectangle(rect);
}

// The height comes from a fixed sample with tall and hanging letters, so labels line up whatever
// they say; only the width depends on the label. Without wxAUI_TB_TEXT the size is zero and the
// whole height is left to the icon.
wxSize QuorbelToolBarArtProvider::labelSize(wxDC& dc, const wxString& label) const
{
    if (!(m_flags & wxAUI_TB_TEXT))
        return wxSize(0, 0);
    dc.SetFont(m_font);
    return wxSize(dc.GetTextExtent(label).x, dc.GetTextExtent("ABCDHgj").y);
}

void QuorbelToolBarArtProvider::DrawButton(wxDC& dc, wxWindow* window, const wxAuiToolBarItem& item, const wxRect& rect)
{
    const wxSize text = labelSize(dc, item.GetLabel());
    const wxBitmap bitmap = item.GetCurrentBitmapFor(window);
    const wxSize icon = logicalSize(bitmap);

    wxPoint iconAt(0, 0);
    wxPoint textAt(0, 0);
    if (m_textOrientation == wxAUI_TBTOOL_TEXT_RIGHT) {
        iconAt = wxPoint(rect.x + ScreenScale(3), rect.y + rect.height / 2 - icon.y / 2);
        textAt = wxPoint(iconAt.x + icon.x + ScreenScale(5), rect.y + rect.height / 2 - text.y / 2);
    } else if (m_textOrientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
        // The icon is centred in the height the label leaves: in a button 40 high with a 12-high
        // label, a 24-high icon starts at 14 - 12 = 2 and the label at 40 - 12 - 1 = 27.
        iconAt = wxPoint(rect.x + rect.width / 2 - icon.x / 2, rect.y + (rect.height - text.y) / 2 - icon.y / 2);
        textAt = wxPoint(rect.x + rect.width / 2 - text.x / 2 + 1, rect.y + rect.height - text.y - 1);
    }

    if (const std::optional<wxColour> background = stateBackground(ButtonKind::Tool, item, m_highlightColour))
        drawStateBackground(dc, *background, rect, kButtonCornerRadius);
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, iconAt, true);

    // A copy, because the mark is cut off below; labelColour reads the item's own label and still
    // sees the "!".
    wxString label = item.GetLabel();
    if (label.empty())
        return;
    dc.SetTextForeground(labelColour(item));
    if (label.StartsWith("!"))
        label.Remove(0, 1);
    if ((m_flags & wxAUI_TB_TEXT) && !label.empty())
        dc.DrawText(label, textAt);
}

void QuorbelToolBarArtProvider::DrawDropDownButton(wxDC& dc, wxWindow* window, const wxAuiToolBarItem& item,
                                                   const wxRect& rect)
{
    const int dropWidth = m_dropdownSize;
    const wxSize text = labelSize(dc, item.GetLabel());
    const wxSize arrow = m_buttonDropDownBmp.GetPreferredLogicalSizeFor(window);
    const wxBitmap bitmap = item.GetCurrentBitmapFor(window);
    const double iconWidth = logicalSize(bitmap).x;
    const double iconHeight = logicalSize(bitmap).y;

    wxPoint iconAt(0, 0);
    wxPoint textAt(0, 0);
    if (m_textOrientation == wxAUI_TBTOOL_TEXT_RIGHT) {
        iconAt = wxPoint(rect.x + ScreenScale(8), int(rect.y + rect.height / 2 - iconHeight / 2));
        textAt = wxPoint(int(iconAt.x + ScreenScale(4) + iconWidth), rect.y + rect.height / 2 - text.y / 2);
    } else if (m_textOrientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
        // The icon is centred in what remains beside the drop area: with a width of 61 and a drop
        // width of 10 the centre is at 25, so a 24-wide icon starts at 13.
        iconAt = wxPoint(int(rect.x + (rect.width - dropWidth - 1) / 2 - iconWidth / 2),
                         int(rect.y + (rect.height - text.y) / 2 - iconHeight / 2));
        textAt = wxPoint(rect.x + rect.width / 2 - text.x / 2 + 1, rect.y + rect.height - text.y - 1);
    }
    const wxRect dropArea(rect.x + rect.width - dropWidth + 1, rect.y, dropWidth + 1, rect.height);

    if (const std::optional<wxColour> background = stateBackground(ButtonKind::DropDown, item, m_highlightColour)) {
        drawStateBackground(dc, *background, rect, kDropDownCornerRadius);
        drawStateBackground(dc, *background, dropArea, kDropDownCornerRadius);
    }
    if (!bitmap.IsOk())
        return;
    dc.DrawBitmap(bitmap, iconAt, true);

    // Needed because drawStateBackground leaves a transparent pen, with which the chevron's lines
    // would not show.
    dc.SetPen(wxPen(isUIDarkMode() ? wxColour(210, 210, 210) : wxColour(80, 80, 80), 2));
    // How far each arm reaches, across and down alike: if ScreenScale(8) gives 8, half is 4, and
    // the lines run from (x0, y0) to (x0 + 4, y0 + 4) and up again to (x0 + 8, y0).
    const int half = (ScreenScale(8) + 1) / 2;
    const int x0 = dropArea.x + dropArea.width / 2 - arrow.x / 2 - ScreenScale(5);
    const int y0 = rect.y + rect.height / 2 - arrow.y / 2 - ScreenScale(2);
    dc.DrawLine(x0, y0, x0 + half, y0 + half);
    dc.DrawLine(x0 + half, y0 + half, x0 + 2 * half, y0);

    const wxString& label = item.GetLabel();
    if (label.empty())
        return;
    dc.SetTextForeground(labelColour(item));
    if (m_flags & wxAUI_TB_TEXT)
        dc.DrawText(label, textAt);
}

// An empty bundle tells the art lookup that this provider has no such picture.
wxBitmapBundle QuorbelArtProvider::CreateBitmapBundle(const wxArtID&, const wxArtClient&, const wxSize&)
{
    return wxBitmapBundle();
}
