/*
 * Composes the status bar's texts from the document and zoom step, and separately cuts a text to
 * the width of its field.
 */
#include "StatusBarTexts.h"

#include "SvgCanvasZoom.h"
#include "SvgDocument.h"

#include <wx/intl.h>

#include <cmath>

namespace {

// Fixed notation without decimals, with the C locale's digits whatever the interface
// language.
wxString wholeNumber(double value)
{
    return wxString::FromCDouble(value, 0);
}

}  // namespace

wxString canvasSizeStatusText(float width, float height)
{
    // The negated comparisons also reject NaN, which compares false with everything.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return wxString();
    return _("Canvas:") + " " + wholeNumber(width) + "x" + wholeNumber(height) + " px";
}

wxString zoomStatusText(float factor)
{
    return _("Zoom:") + " " + wholeNumber(double(factor) * 100.0) + "%";
}

StatusBarTexts statusBarTextsOf(const qbSvgDocument* document, int zoomIndex)
{
    StatusBarTexts texts;
    // The null test has to come first, since isLoaded is called on the pointer.
    if (document == nullptr || !document->isLoaded()) {
        texts.help =
            _(" Press Ctrl+N to create a new document - Ctrl+O to open a file - Ctrl+R to open a recent file.");
        return texts;
    }
    texts.help = " " + _("Ready - Press F1 for Help - F3 for Source Code");
    texts.canvas = canvasSizeStatusText(document->getIntrinsicWidth(), document->getIntrinsicHeight());
    // An index of -1 or one equal to the list's size leaves the zoom text empty instead of reading
    // outside the list.
    if (zoomIndex >= 0 && std::size_t(zoomIndex) < zoomLevels.size())
        texts.zoom = zoomStatusText(zoomLevels[std::size_t(zoomIndex)]);
    return texts;
}

wxString statusBarShownText(const wxString& text, int fieldWidth, const TextMeasure& measure)
{
    // A field 100 pixels wide leaves 96 for text; one narrower than 4 gives a negative width, in
    // which nothing fits.
    const int available = fieldWidth - 2 * kStatusBarTextInset;
    if (measure(text) <= available)
        return text;
    // Tested before cutting, so textToWidth runs only where at least the ellipsis has room.
    if (measure(textEllipsis()) > available)
        return wxString();
    return textToWidth(text, available, measure);
}
