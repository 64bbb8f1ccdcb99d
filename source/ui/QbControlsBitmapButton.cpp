/*
 * Paints a rounded face and centres the label on that face, not on the whole window. Face and
 * label use the same offsets of 8 and 4 pixels, so these must change together.
 */
#include "QbControlsBitmapButton.h"

#include "InterfaceColors.h"
#include "QbControlsFonts.h"
#include "UtilsInterface.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <memory>

qbBitmapButton::qbBitmapButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : qbPaintedButton(parent, id, label, pos, size, style, validator, name)
{
    // Copied once, so a later setInterfaceColors leaves this button's background as it is.
    m_colours.background = gAppBackgroundColor;
}

// The button has neither an icon nor a drop-down arrow, so the label alone is centred.
void qbBitmapButton::paintFace(wxDC& dc)
{
    dc.SetBackground(wxBrush(m_colours.background));
    dc.Clear();
    const wxSize size = GetClientSize();
    {
        // The context ends with this block, so the face is on the DC before the label is drawn
        // over it.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
        if (gc) {
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(IsHeld() ? m_colours.captured : m_colours.face));
            gc->DrawRoundedRectangle(8, 4, size.x - 8, size.y - 4, ScreenScale(14));
        }
    }
    const wxString label = GetLabel();
    if (label.empty())
        return;
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(QbLabelFont(GetQbBitmapButtonFont(), this));
    const int width = dc.GetTextExtent(label).x;
    // With a client width of 108 and a label of 40, left is 8 + 60 / 2 = 38, leaving 30 pixels on
    // each side.
    const int left = 8 + (size.x - 8 - width) / 2;
    dc.DrawLabel(label, wxRect(left, 4, width, size.y - 4), wxALIGN_CENTER);
}
