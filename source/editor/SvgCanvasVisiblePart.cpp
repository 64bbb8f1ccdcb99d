/*
 * Turns document size and zoom into whole pixels, finds the rectangle of those pixels in view, and
 * renders that part or redraws one area of it. Both renderers take rectangles in the zoomed
 * document's pixels and shift the drawing so that the rectangle's corner lands at the bitmap's
 * corner. A redraw needs the bitmap from an earlier full render of the same part.
 */
#include "SvgCanvasVisiblePart.h"

#include "SvgDocument.h"
#include "document.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <utility>

namespace {

int wholePixels(double value)
{
    // The negated comparison also catches NaN, which compares false with everything.
    if (!(value >= 0) || !std::isfinite(value))
        return 0;
    // Half of INT_MAX, so that two such sizes added together still fit an int.
    return value >= double(INT_MAX / 2) ? INT_MAX / 2 : int(value);
}

}  // namespace

wxSize documentPixelSize(float width, float height, float zoom)
{
    if (!(zoom > 0) || !std::isfinite(zoom))
        return wxSize(0, 0);
    return wxSize(wholePixels(double(width) * zoom), wholePixels(double(height) * zoom));
}

wxRect visibleDocumentPart(wxSize documentPixels, wxPoint documentOrigin, wxSize client)
{
    if (documentPixels.x <= 0 || documentPixels.y <= 0 || client.x <= 0 || client.y <= 0)
        return wxRect();
    const wxRect whole(wxPoint(0, 0), documentPixels);
    // The client area in document pixels starts at minus the origin: a 200 by 200 document at
    // (-30, 10) in a 100 by 100 client shows x 30 to 129 and y 0 to 89.
    const wxRect part = whole.Intersect(wxRect(-documentOrigin, client));
    return part.IsEmpty() ? wxRect() : part;
}

bool renderVisibleDocumentPart(const qbSvgDocument& document, float zoom, const wxRect& part, wxlunasvg::Bitmap& pixels)
{
    const wxlunasvg::Document* tree = document.getLunaDocument();
    if (tree == nullptr || !(zoom > 0) || !std::isfinite(zoom) || part.IsEmpty())
        return false;
    if (pixels.isNull() || pixels.width() != part.width || pixels.height() != part.height) {
        // Made apart from `pixels`, so that a failed allocation leaves the old bitmap in place.
        wxlunasvg::Bitmap fresh(part.width, part.height);
        if (fresh.isNull())
            return false;
        pixels = std::move(fresh);
    }
    // A reused bitmap still holds the earlier drawing, which would show through transparent
    // places.
    pixels.clear(0);
    tree->render(pixels, wxlunasvg::Matrix(zoom, 0, 0, zoom, -part.x, -part.y));
    return true;
}

bool renderDocumentAreaAgain(const qbSvgDocument& document, float zoom, const wxRect& part, const wxRect& area,
                             wxlunasvg::Bitmap& pixels)
{
    const wxlunasvg::Document* tree = document.getLunaDocument();
    if (tree == nullptr || !(zoom > 0) || !std::isfinite(zoom) || area.IsEmpty() || !part.Contains(area) ||
        pixels.isNull() || pixels.width() != part.width || pixels.height() != part.height)
        return false;
    // The area's own window onto the kept pixels: clearing and drawing stay inside it.
    uint8_t* corner = pixels.data() + size_t(area.y - part.y) * size_t(pixels.stride()) + size_t(area.x - part.x) * 4;
    // Keeps the full bitmap's stride, so that each row of the window starts one whole row of the
    // part further on.
    wxlunasvg::Bitmap window(corner, area.width, area.height, pixels.stride());
    if (window.isNull())
        return false;
    window.clear(0);
    tree->render(window, wxlunasvg::Matrix(zoom, 0, 0, zoom, -area.x, -area.y));
    return true;
}
