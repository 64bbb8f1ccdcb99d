#pragma once
// A small master bitmap for the icon-file exports: a blue disc on a transparent background.
#include "document.h"

namespace exporttest {

inline wxlunasvg::Bitmap renderIconMaster()
{
    const auto document =
        wxlunasvg::Document::loadFromData("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                                          "<circle cx='16' cy='16' r='12' fill='#3070C0'/></svg>");
    return document ? document->renderToBitmap(256, 256) : wxlunasvg::Bitmap();
}

}  // namespace exporttest
