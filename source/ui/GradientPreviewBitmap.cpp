/*
 * Turns a gradient's paint stops into a wxWidgets brush and fills a bitmap with it. Both entry
 * points share gradientPaintStops and one conversion, so a preview and any other picture of the
 * gradient get the same colour list. The bitmap is painted in two layers by a context that must be
 * gone before the bitmap is returned.
 */
#include "GradientPreviewBitmap.h"

#include "GradientPreviewGeometry.h"

#include <wx/dcmemory.h>

#include <memory>

namespace {

wxGraphicsGradientStops toGraphicsStops(const GradientPaintStops& paint)
{
    // The constructor places paint.start at offset 0 and paint.end at 1; Add then inserts the
    // listed stops between them.
    wxGraphicsGradientStops stops(paint.start, paint.end);
    for (const PaintStop& stop : paint.stops)
        stops.Add(stop.colour, stop.offset);
    return stops;
}

}  // namespace

wxGraphicsGradientStops previewGradientStops(const GradientData& gradient)
{
    return toGraphicsStops(gradientPaintStops(gradient));
}

wxBitmap GradientData::MakePreviewBitmap(int w, int h) const
{
    // A refused size, a failed allocation and a missing graphics context all give an invalid
    // bitmap, which IsOk reveals.
    if (!isPreviewSizeAllowed(w, h))
        return wxBitmap();
    wxBitmap bitmap(w, h, 32);
    if (!bitmap.IsOk())
        return wxBitmap();
    {
        wxMemoryDC dc(bitmap);
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (!gc)
            return wxBitmap();
        // Under the gradient lies its outer colour (white without stops): it shows wherever the
        // brush leaves the bitmap uncovered or translucent.
        const GradientPaintStops paint = gradientPaintStops(*this);
        const wxGraphicsGradientStops stops = toGraphicsStops(paint);
        const wxColour under = paint.stops.empty() ? wxColour(255, 255, 255) : paint.end;
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(under));
        gc->DrawRectangle(0, 0, w, h);

        if (type == Linear) {
            const LinearPreviewLine line = linearPreviewLine(angle, w, h);
            gc->SetBrush(gc->CreateLinearGradientBrush(line.start.x, line.start.y, line.end.x, line.end.y, stops));
        } else {
            const RadialPreviewCircle circle = radialPreviewCircle(cx, cy, r, w, h);
            // Focus and centre coincide, so the colours spread evenly, from offset 0 at the centre
            // to offset 1 at the radius.
            gc->SetBrush(gc->CreateRadialGradientBrush(circle.centre.x, circle.centre.y, circle.centre.x,
                                                       circle.centre.y, circle.radius, stops));
        }
        gc->DrawRectangle(0, 0, w, h);
    }  // the bitmap receives the drawing when the context and the DC go
    return bitmap;
}
