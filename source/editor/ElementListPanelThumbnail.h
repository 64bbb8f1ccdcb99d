#pragma once
// The picture of one element alone that its row in the element list shows, without the
// window.
#include "document.h"

#include <wx/image.h>

// The element's subtree fitted into a `size` × `size` square over the checkerboard of the
// interface (Checkerboard.h, squares of `cell` pixels), so that every colour shows, white on
// the light list too; opaque, no alpha. A hidden element (and whatever it hides inside it) is
// drawn as if shown, so that a hidden row still shows what it holds; the tree is left as it
// was. An invalid image when nothing can be rendered (a null element, an empty box, a size or
// a cell below 1).
wxImage renderElementListThumbnail(const wxlunasvg::Element& element, int size, bool dark, int cell);
