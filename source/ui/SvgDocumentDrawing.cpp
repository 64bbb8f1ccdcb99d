#include "SvgDocumentDrawing.h"

#include "SvgDocument.h"
#include "UtilsBitmaps.h"
#include "document.h"

#include <wx/gdicmn.h>
#include <wx/graphics.h>

#include <algorithm>
#include <climits>
#include <cmath>

bool drawSvgDocument(wxGraphicsContext* gc, const qbSvgDocument& document, float scale)
{
    if (gc == nullptr)
        return false;
    const wxlunasvg::Bitmap bitmap = document.renderForDraw(scale);
    if (bitmap.isNull())
        return false;
    const wxBitmap converted = ConvertLunaSVGARGBBitmapToWxBitmap(bitmap);
    if (!converted.IsOk())
        return false;
    gc->DrawBitmap(converted, 0, 0, bitmap.width(), bitmap.height());
    return true;
}

bool drawSvgDocumentPart(wxGraphicsContext* gc, const qbSvgDocument& document, float scale, const wxRect& visible)
{
    const wxlunasvg::Document* tree = document.getLunaDocument();
    if (gc == nullptr || tree == nullptr || !(scale > 0) || !std::isfinite(scale))
        return false;
    const double width = double(document.getIntrinsicWidth()) * scale;
    const double height = double(document.getIntrinsicHeight()) * scale;
    if (!(width >= 1 && height >= 1))
        return false;
    // The drawn document, held within whole numbers; only its meeting with `visible` is rendered.
    const wxRect whole(0, 0, int(std::min(width, double(INT_MAX / 2))), int(std::min(height, double(INT_MAX / 2))));
    const wxRect part = whole.Intersect(visible);
    if (part.IsEmpty())
        return false;
    wxlunasvg::Bitmap bitmap(part.width, part.height);
    if (bitmap.isNull())
        return false;
    bitmap.clear(0);
    tree->render(bitmap, wxlunasvg::Matrix(scale, 0, 0, scale, -part.x, -part.y));
    const wxBitmap converted = ConvertLunaSVGARGBBitmapToWxBitmap(bitmap);
    if (!converted.IsOk())
        return false;
    gc->DrawBitmap(converted, part.x, part.y, part.width, part.height);
    return true;
}
