#pragma once
// Cursors drawn with a scaled screen's own pixels. This toolkit version makes a cursor from an
// image whose pixels count as window pixels: on a screen of scale 2 the display enlarges an
// 18-pixel picture to 36 device pixels, at the right size but blurred. A cursor from a picture
// rendered at scale × size, whose hot spot stays in window pixels, shows at the same size with
// every device pixel drawn.
#include <wx/gdicmn.h>

class wxCursor;
namespace wxlunasvg {
class Bitmap;
}

// Replaces the picture of the valid cursor `cursor` by `pixels` (premultiplied ARGB, rendered
// at deviceScale times the cursor's size), the hot spot at `hotSpot` in window pixels. False,
// with the cursor left as it was, when the cursor is invalid or shared, the pixels are null,
// the scale is below 1, or the display refuses the cursor.
bool useScreenPixelsForCursor(wxCursor& cursor, const wxlunasvg::Bitmap& pixels, int deviceScale,
                              const wxPoint& hotSpot);
