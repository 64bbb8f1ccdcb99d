// The main window's status bar follows the document: the help text, the canvas size and the
// zoom (what they say, and how much of it a field shows, is decided in StatusBarTexts.h). Each
// field draws only inside its own rectangle, so that in a narrow window the help text is cut
// rather than drawn over the canvas size and the zoom.
#include "MainFrame.h"

#include "InterfaceColors.h"
#include "StatusBarTexts.h"
#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <vector>

namespace {

// GTK's font, or a translation, is wider than the fixed fields were sized for: a fixed field
// grows to hold its text in full (it never shrinks, so that the fields do not jump as the zoom
// changes). The text is drawn inside the field's rectangle, which the bar's borders make
// narrower than the width it was given.
void fitFixedFields(wxStatusBar& statusBar)
{
    const int count = statusBar.GetFieldsCount();
    std::vector<int> widths(count);
    bool grown = false;
    for (int field = 0; field < count; ++field) {
        widths[field] = statusBar.GetStatusWidth(field);
        if (widths[field] < 0)
            continue;
        wxRect rect;
        const int borders = statusBar.GetFieldRect(field, rect) ? std::max(0, widths[field] - rect.width) : 0;
        const int needed =
            statusBar.GetTextExtent(statusBar.GetStatusText(field)).x + 2 * kStatusBarTextInset + borders;
        if (needed > widths[field]) {
            widths[field] = needed;
            grown = true;
        }
    }
    if (grown)
        statusBar.SetStatusWidths(count, widths.data());
}

}  // namespace

MyStatusBar::MyStatusBar(wxWindow* parent, wxWindowID id) : wxStatusBar(parent, id, wxSTB_DEFAULT_STYLE, "statusBar")
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &MyStatusBar::OnPaint, this);
    // A field's text is cut to the field's width, which changes with the window's.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        Refresh();
    });
}

wxString MyStatusBar::shownText(int field) const
{
    wxRect rect;
    if (!GetFieldRect(field, rect))
        return wxString();
    return statusBarShownText(GetStatusText(field), rect.width,
                              [this](const wxString& text) { return GetTextExtent(text).x; });
}

void MyStatusBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
    dc.SetFont(GetFont());
    dc.SetTextForeground(gAppTextColor);
    for (int field = 0; field < GetFieldsCount(); ++field) {
        wxRect rect;
        if (!GetFieldRect(field, rect) || rect.width <= 0)
            continue;
        wxDCClipper inside(dc, rect);
        dc.DrawText(shownText(field), rect.x + kStatusBarTextInset, rect.y + kStatusBarTextInset);
    }
}

void MainFrame::updateStatusBar()
{
    wxStatusBar* statusBar = GetStatusBar();
    if (statusBar == nullptr || statusBar->GetFieldsCount() < 3)
        return;
    const StatusBarTexts texts = statusBarTextsOf(getDocument(), currentZoomIndex);
    statusBar->SetStatusText(texts.help, 0);
    statusBar->SetStatusText(texts.canvas, 1);
    statusBar->SetStatusText(texts.zoom, 2);
    fitFixedFields(*statusBar);
}
