/*
 * Draws a background and border around one inner control that fills the frame. After placeInner
 * has handed that control over, colour changes reach it through paintInner and border changes
 * through relayout, because the border width is also its margin. The panel paints only the frame
 * and passes focus and clicks inward. Before placeInner, m_inner is null, so the methods here test
 * it before use.
 */
#include "QbControlsFramedField.h"

#include "InterfaceColors.h"
#include "UtilsInterface.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include <algorithm>

qbFramedField::qbFramedField(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             const wxString& name, const wxColour& lightBorder, int cornerRadius)
    : m_cornerRadius(cornerRadius)
{
    // Stops the toolkit from erasing the background itself, which wxAutoBufferedPaintDC in OnPaint
    // requires.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, wxDefaultValidator, name);
    const bool dark = isUIDarkMode();
    m_background = dark ? wxColour(10, 10, 10) : wxColour(250, 250, 250);
    // The caller's border colour counts only in the light interface; the dark one uses a fixed
    // grey.
    m_border = dark ? wxColour(140, 140, 140) : lightBorder;
    Bind(wxEVT_PAINT, &qbFramedField::OnPaint, this);
    Bind(wxEVT_SIZE, &qbFramedField::OnSize, this);
    Bind(wxEVT_SET_FOCUS, &qbFramedField::OnSetFocus, this);
    Bind(wxEVT_LEFT_DOWN, &qbFramedField::OnLeftDown, this);
}

void qbFramedField::SetCustomBackgroundColour(const wxColour& colour)
{
    m_background = colour;
    paintInner();
    Refresh();
}

void qbFramedField::SetCustomBorder(const wxColour& colour, int width)
{
    m_border = colour;
    // A negative width becomes 0, for which OnPaint draws no border and relayout adds no margin.
    m_borderWidth = std::max(width, 0);
    relayout();
    Refresh();
}

void qbFramedField::placeInner(wxWindow* inner, bool painted)
{
    m_inner = inner;
    m_innerPainted = painted;
    paintInner();
    relayout();
}

void qbFramedField::paintInner()
{
    if (!m_inner || !m_innerPainted)
        return;
    m_inner->SetBackgroundColour(m_background);
    m_inner->SetForegroundColour(gAppTextColor);
    m_inner->Refresh();
}

void qbFramedField::relayout()
{
    if (!m_inner)
        return;
    // The spacers add one pixel above and below: with a border of 2, the inner control lies 2
    // pixels from the sides and 3 from top and bottom.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(1);
    column->Add(m_inner, 1, wxEXPAND);
    column->AddSpacer(1);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 1, wxEXPAND | wxALL, m_borderWidth);
    // The old sizers go, the inner control stays.
    SetSizer(outer, true);
    Layout();
    // Comes after Layout, when the inner control has its new position and size.
    arrangeOverInner();
}

void qbFramedField::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // The parent's colour shows in the corners that a rounded frame leaves uncovered.
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : m_background));
    dc.Clear();
    const wxRect area(wxPoint(0, 0), GetClientSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_background));
    if (m_cornerRadius > 0)
        dc.DrawRoundedRectangle(area, m_cornerRadius);
    else
        dc.DrawRectangle(area);
    if (m_borderWidth <= 0)
        return;
    dc.SetPen(wxPen(m_border, m_borderWidth));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (m_cornerRadius > 0)
        dc.DrawRoundedRectangle(area, m_cornerRadius);
    else
        dc.DrawRectangle(area);
}

void qbFramedField::OnSize(wxSizeEvent& event)
{
    Refresh();
    Layout();
    arrangeOverInner();
    event.Skip();
}

void qbFramedField::OnSetFocus(wxFocusEvent& event)
{
    if (m_inner && !m_inner->HasFocus())
        focusInner();
    event.Skip();
}

void qbFramedField::OnLeftDown(wxMouseEvent& event)
{
    // A click focuses the inner control directly, while focus given to the panel goes through
    // focusInner, which a derived class can override.
    if (m_inner)
        m_inner->SetFocus();
    event.Skip();
}
