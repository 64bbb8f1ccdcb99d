#include "SvgDocumentDrawing.h"

#include "SvgDocument.h"
#include "UtilsBitmaps.h"

#include <wx/graphics.h>

bool drawSvgDocument(wxGraphicsContext* gc, const qbSvgDocument& document, float scale)
{
    if(gc == nullptr)
        return false;
    const wxlunasvg::Bitmap bitmap = document.renderForDraw(scale);
    if(bitmap.isNull())
        return false;
    const wxBitmap converted = ConvertLunaSVGARGBBitmapToWxBitmap(bitmap);
    if(!converted.IsOk())
        return false;
    gc->DrawBitmap(converted, 0, 0, bitmap.width(), bitmap.height());
    return true;
}
