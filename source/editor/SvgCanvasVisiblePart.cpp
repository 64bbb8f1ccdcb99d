#include "SvgCanvasVisiblePart.h"

#include "SvgDocument.h"
#include "document.h"

#include <climits>
#include <cmath>
#include <utility>

namespace {

int wholePixels(double value)
{
    if (!(value >= 0) || !std::isfinite(value))
        return 0;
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
    const wxRect part = whole.Intersect(wxRect(-documentOrigin, client));
    return part.IsEmpty() ? wxRect() : part;
}

bool renderVisibleDocumentPart(const qbSvgDocument& document, float zoom, const wxRect& part, wxlunasvg::Bitmap& pixels)
{
    const wxlunasvg::Document* tree = document.getLunaDocument();
    if (tree == nullptr || !(zoom > 0) || !std::isfinite(zoom) || part.IsEmpty())
        return false;
    if (pixels.isNull() || pixels.width() != part.width || pixels.height() != part.height) {
        wxlunasvg::Bitmap fresh(part.width, part.height);
        if (fresh.isNull())
            return false;
        pixels = std::move(fresh);
    }
    pixels.clear(0);
    tree->render(pixels, wxlunasvg::Matrix(zoom, 0, 0, zoom, -part.x, -part.y));
    return true;
}
