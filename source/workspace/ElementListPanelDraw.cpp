// Painting of the element list: the rows, then the drop line over them.
#include "ElementListPanel.h"

#include "ElementListPanelPointer.h"
#include "ElementListPanelRows.h"
#include "Globals.h"
#include "UtilsBitmaps.h"
#include "UtilsDeviceScale.h"
#include "UtilsInterface.h"

#include <wx/dcbuffer.h>

namespace {

// A 24 × 24 eye outline with a round pupil; the eye and pupil are drawn in #000000, which the
// dark interface turns light.
const char* const kEyeSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
    "<g fill=\"none\" stroke=\"#606060\" stroke-linecap=\"round\" stroke-linejoin=\"round\" stroke-width=\"2\">"
    "<path stroke=\"#000000\" d=\"M1 12C4 6 8 4 12 4s8 2 11 8c-3 6-7 8-11 8s-8-2-11-8z\"/>"
    "<circle stroke=\"#000000\" cx=\"12\" cy=\"12\" r=\"3\"/></g></svg>";

// Coloured once for the whole run, in the appearance of the first paint; drawn from as many
// pixels as the screen has under it, made again when the screen's scale changes.
const wxBitmap& eyeBitmap(int deviceScale)
{
    static const bool darkAtFirstPaint = isUIDarkMode();
    static wxBitmap eye;
    // An eye that failed to render is tried again at the next paint.
    if (!eye.IsOk() || eye.GetScaleFactor() != deviceScale) {
        wxString svg = kEyeSvg;
        if (darkAtFirstPaint)
            svg.Replace("#000000", "#EEE");
        // Rendered at device pixels, then marked with the scale: if ScreenScale(18) is 18, a scale
        // of 2 gives 36 pixels that still draw 18 units wide.
        const int size = ScreenScale(18) * deviceScale;
        eye = CreateBitmapFromSvgResource(svg, size, size);
        if (eye.IsOk())
            eye.SetScaleFactor(deviceScale);
    }
    return eye;
}

wxColour pick(bool dark, const wxColour& darkColour, const wxColour& lightColour)
{
    return dark ? darkColour : lightColour;
}

void fillRect(wxDC& dc, const wxColour& colour, int x, int y, int width, int height)
{
    // Without an outline the fill alone makes the shape, so a height or width of 1 gives a thin
    // line. The pen stays transparent afterwards, and later outlines must set their own.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(x, y, width, height);
}

}  // namespace

void ElementListPanel::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // The list box's item count is set apart from m_rows, so an index past the rows is ignored.
    if (n >= m_rows.size())
        return;
    const bool dark = isUIDarkMode();
    const ElementListRow& row = m_rows[n];

    const wxColour background = IsSelected(n) ? pick(dark, wxColour(90, 50, 110), wxColour(230, 210, 250))
                                              : pick(dark, wxColour(50, 50, 50), wxColour(245, 245, 245));
    fillRect(dc, background, rect.x, rect.y, rect.width, rect.height - 1);
    fillRect(dc, pick(dark, wxColour(50, 50, 50), wxColour(250, 250, 250)), rect.x, rect.y + rect.height - 2,
             rect.width, 1);
    fillRect(dc, pick(dark, wxColour(30, 30, 30), wxColour(180, 180, 180)), rect.x, rect.y + rect.height - 1,
             rect.width, 1);

    const wxBitmap& eye = eyeBitmap(deviceScaleOf(dc));
    if (row.visible && eye.IsOk())
        dc.DrawBitmap(eye, rect.x + ScreenScale(2), rect.y + ScreenScale(6), true);
    // Before scaling, the eye spans 2 to 20, so the divider at 22 stays clear of it, and hidden
    // rows keep the same layout with the eye's place empty.
    fillRect(dc, pick(dark, wxColour(100, 100, 100), wxColour(160, 160, 160)), ScreenScale(22), rect.y + ScreenScale(2),
             1, rect.height - ScreenScale(4));

    // Measures with the font set on dc, so OnPaint must set it before drawing rows.
    const ElementListMeasure measure = [&dc](const wxString& text) { return dc.GetTextExtent(text).x; };
    const ElementListRowPlace place = elementListRowPlace(row, rect.width, measure);
    const int box = ScreenScale(24);
    const int x = rect.x + place.box;
    const int y = rect.y + (rect.height - box) / 2;
    // Thumbnails can be missing while they are held or after a failed rendering; the row then
    // shows an empty frame. The offset of 1 keeps the picture off the frame's line.
    if (n < m_thumbnails.size() && m_thumbnails[n].IsOk())
        dc.DrawBitmap(m_thumbnails[n], x + 1, y + 1, true);
    dc.SetPen(wxPen(pick(dark, wxColour(220, 220, 220), wxColour(0, 0, 0)), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(x, y, box, box);

    // The name ends with "…" at the row's right edge, and never leaves the row.
    const int nameX = rect.x + place.name;
    const int available = place.nameWidth;
    dc.SetTextForeground(pick(dark, wxColour(220, 220, 220), wxColour(0, 0, 0)));
    // The clipping ends with this function, so it does not cut the next row's drawing.
    wxDCClipper clip(dc, wxRect(nameX, rect.y, available, rect.height));
    dc.DrawText(elementListShownName(row, available, measure), nameX, rect.y + (rect.height - dc.GetCharHeight()) / 2);
}

void ElementListPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    // Covers the area below the last row too, which no row paints.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());

    const wxRect update = GetUpdateRegion().GetBox();
    const int height = rowHeight();
    const int first = static_cast<int>(GetVisibleRowsBegin());
    const int end = static_cast<int>(GetVisibleRowsEnd());
    for (int row = first; row < end; ++row) {
        // Rows are placed from the first visible one: with first 5 and a height of 28, row 7
        // starts at y 56.
        const wxRect rect(0, (row - first) * height, client.x, height);
        if (rect.Intersects(update))
            OnDrawItem(dc, rect, row);
    }

    // Drawn after the rows because the thick line lies across a row boundary and would be painted
    // over by them.
    if (m_insertionRow >= 0) {
        const int y = elementListBoundaryY(m_insertionRow, first, height);
        dc.SetPen(wxPen(wxColour(215, 120, 245), ScreenScale(5), wxPENSTYLE_SOLID));
        dc.DrawLine(0, y, client.x, y);
    }
}
