#include "UtilsSvgRender.h"

#include <memory>
#include <string>

wxlunasvg::Bitmap RenderSvgResource(const wxString& svg, int width, int height, uint32_t background)
{
    // The renderer reads a side of 0 or less as "from the drawing's own size"; a caller asking
    // for no pixels gets none.
    if (width < 1 || height < 1)
        return wxlunasvg::Bitmap();
    // UTF-8 whatever the locale: the C library's multibyte conversion would make the result
    // depend on it.
    const wxScopedCharBuffer utf8 = svg.utf8_str();
    const std::unique_ptr<wxlunasvg::Document> document = wxlunasvg::Document::loadFromData(utf8.data(), utf8.length());
    if (!document)
        return wxlunasvg::Bitmap();
    return document->renderToBitmap(width, height, background);
}
