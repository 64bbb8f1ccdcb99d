#include "QbCustomTabArt.h"

#include "TabArtColours.h"
#include "UtilsInterface.h"

#include <wx/dc.h>

qbCustomTabArt::qbCustomTabArt()
{
    const TabArtColours colours = tabArtColours(isUIDarkMode());
    m_borderColour = colours.border;
    SetColour(colours.normal);
    SetActiveColour(colours.active);
}

wxAuiTabArt* qbCustomTabArt::Clone()
{
    return new qbCustomTabArt(*this);
}

void qbCustomTabArt::DrawBorder(wxDC& dc, wxWindow*, const wxRect& rect)
{
    const int x = rect.x;
    const int y = rect.y;
    const int w = rect.width;
    const int h = rect.height;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(m_bkBrush);
    dc.DrawRectangle(x, y, w, 1);
    dc.DrawRectangle(x, y, 1, h);
    dc.DrawRectangle(x + w - 1, y, 1, h);

    // Below the tab row only; the row itself keeps the background colour. One-pixel
    // rectangles rather than lines: an antialiasing context would blur a line's ends.
    const int top = y + ScreenScale(23);
    if (top >= y + h)
        return;
    dc.SetBrush(wxBrush(m_borderColour));
    dc.DrawRectangle(x, top, 1, y + h - top);
    dc.DrawRectangle(x, y + h - 1, w, 1);
    dc.DrawRectangle(x + w - 1, top, 1, y + h - top);
}
