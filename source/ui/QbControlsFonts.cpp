/*
 * Makes two label fonts on demand from a registered caption font and keeps each in a static of its
 * getter, trying again at each call until one is valid.
 */
#include "QbControlsFonts.h"

#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/window.h>

namespace {

std::function<wxFont()>& captionFontSource()
{
    static std::function<wxFont()> source;
    return source;
}

wxFont& fillFromCaption(wxFont& font)
{
    if (font.IsOk() || !captionFontSource())
        return font;
    // Changes are made to this local font and assigned only if it is still valid, so a failed
    // attempt leaves the cache empty.
    wxFont caption = captionFontSource()();
    if (!caption.IsOk())
        return font;
    QbSetFontFaceName(caption);
    caption.SetPixelSize(wxSize(0, ScreenScale(12)));
    caption.SetNumericWeight(500);
    if (caption.IsOk())
        font = caption;
    return font;
}

}  // namespace

void QbSetCaptionFontSource(std::function<wxFont()> source)
{
    captionFontSource() = std::move(source);
}

wxFont& GetQbToggleButtonFont()
{
    static wxFont font;
    return fillFromCaption(font);
}

wxFont& GetQbBitmapButtonFont()
{
    static wxFont font;
    return fillFromCaption(font);
}

wxFont QbLabelFont(const wxFont& cached, const wxWindow* window)
{
    if (cached.IsOk() || !window)
        return cached;
    return window->GetFont();
}
