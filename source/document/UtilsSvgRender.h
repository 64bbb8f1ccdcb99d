#pragma once
// SVG text of the interface (icons, cursors, the logo) rendered to the renderer's bitmap.
// No window is needed; the window side turns the result into display bitmaps.
#include <wx/string.h>

#include <cstdint>

#include "document.h"

// The SVG text, taken as UTF-8, parsed and rendered at width × height pixels over `background`
// (0xRRGGBBAA; 0 is transparent black), the drawing's intrinsic size scaled to fill it (both
// directions independently). The null bitmap, and nothing reported, for text that is not SVG,
// a drawing of zero width or height, a side below 1 and a size the renderer refuses.
wxlunasvg::Bitmap RenderSvgResource(const wxString& svg, int width, int height, uint32_t background);
