/*
 * Renders a document to a bitmap, converts it for the display and draws it, either whole or only
 * where it meets a visible rectangle; each step is checked before the single DrawBitmap call, so a
 * false result leaves the context untouched.
 */
#include "SvgDocumentDrawing.h"

#include "SvgCanvasVisiblePart.h"
#include "SvgDocument.h"
#include "UtilsBitmaps.h"
#include "document.h"

#include <wx/gdicmn.h>
#include <wx/graphics.h>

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
    // Written as !(scale > 0) so that NaN is refused along with zero and negative scales.
    if (gc == nullptr || !(scale > 0) || !std::isfinite(scale))
        return false;
    // The drawn document, held within whole numbers; only its meeting with `visible` is rendered.
    const wxRect part =
        wxRect(wxPoint(0, 0), documentPixelSize(document.getIntrinsicWidth(), document.getIntrinsicHeight(), scale))
            .Intersect(visible);
    wxlunasvg::Bitmap bitmap;
    // If the drawn document is 400 by 200 and visible is 200 by 200 at (300, 0), part is 100 by
    // 200 at (300, 0).
    if (part.IsEmpty() || !renderVisibleDocumentPart(document, scale, part, bitmap))
        return false;
    const wxBitmap converted = ConvertLunaSVGARGBBitmapToWxBitmap(bitmap);
    if (!converted.IsOk())
        return false;
    gc->DrawBitmap(converted, part.x, part.y, part.width, part.height);
    return true;
}
