#pragma once
// Icon entries always carry alpha: an opaque image gets a channel of 255 before it is written.
#include <wx/image.h>

// `image` itself when it has alpha (sharing its data), otherwise a copy with alpha 255 everywhere.
inline wxImage WithAlphaChannel(const wxImage& image)
{
    if (!image.IsOk() || image.HasAlpha())
        return image;
    wxImage copy = image.Copy();
    copy.InitAlpha();
    return copy;
}
