/*
 * Paints a bar from a value and a range in two layers: the back colour over the whole client area,
 * then the filled part from the left on top. The setters only store what they are given, within
 * limits, and ask for a repaint; the tone and the width are worked out afresh at each paint.
 */
#include "QbControlsProgressBar.h"

#include "UtilsInterface.h"
#include "UtilsProgressFill.h"

#include <wx/dcbuffer.h>

#include <algorithm>

qbProgressBar::qbProgressBar(wxWindow* parent, wxWindowID id, int range, const wxColour& backColour,
                             const wxColour& fillColour, const wxColour& warnColour, const wxColour& errColour,
                             const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, wxPanelNameStr), m_range(std::max(range, 1)),
      m_backColour(backColour), m_fillColour(fillColour), m_warnColour(warnColour), m_errColour(errColour)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(ScreenScale(200), ScreenScale(16)));
    Bind(wxEVT_PAINT, &qbProgressBar::OnPaint, this);
}

void qbProgressBar::SetRange(int range)
{
    // At least 1, which also keeps the bounds of the clamp in SetValue in order.
    m_range = std::max(range, 1);
    Refresh();
}

void qbProgressBar::SetValue(int value)
{
    // The limit is the range of this moment, so a larger range has to be set first: 150 set under
    // a range of 100 is stored as 100 and stays 100 when the range becomes 200.
    m_value = std::clamp(value, 0, m_range);
    Refresh();
}

void qbProgressBar::setColour(wxColour& stored, const wxColour& colour)
{
    if (&stored != &colour)
        stored = colour;
    Refresh();
}

void qbProgressBar::SetBackColour(const wxColour& colour)
{
    setColour(m_backColour, colour);
}
void qbProgressBar::SetFillColour(const wxColour& colour)
{
    setColour(m_fillColour, colour);
}
void qbProgressBar::SetWarnColour(const wxColour& colour)
{
    setColour(m_warnColour, colour);
}
void qbProgressBar::SetErrColour(const wxColour& colour)
{
    setColour(m_errColour, colour);
}

void qbProgressBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.Clear();
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_backColour));
    dc.DrawRectangle(0, 0, size.x, size.y);

    // One ratio decides both the tone and the width, so the two agree.
    const double ratio = progressRatio(m_value, m_range);
    const wxColour* tone = &m_fillColour;
    switch (progressFillTone(ratio)) {
    case ProgressFillTone::Fill: tone = &m_fillColour; break;
    case ProgressFillTone::Warn: tone = &m_warnColour; break;
    case ProgressFillTone::Err: tone = &m_errColour; break;
    }
    const int filled = progressFillWidth(ratio, size.x);
    if (filled > 0) {
        dc.SetBrush(wxBrush(*tone));
        dc.DrawRectangle(0, 0, filled, size.y);
    }
}
