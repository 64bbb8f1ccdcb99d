#pragma once
// The three texts of the main window's status bar: the help text, the canvas size and the
// zoom. Decided without a window; the main window writes them into its fields.
#include "TextToWidth.h"

#include <wx/string.h>

class qbSvgDocument;

struct StatusBarTexts {
    wxString help;    // field 0
    wxString canvas;  // field 1: "Canvas: 32x16 px", empty without a positive size
    wxString zoom;    // field 2: "Zoom: 1500%"
};

// The texts for `document` (null or not loaded: no document) at the zoom step `zoomIndex` of
// zoomLevels. Without a document only the help text is set, to the hint on how to start one.
// A step outside the list shows no zoom.
StatusBarTexts statusBarTextsOf(const qbSvgDocument* document, int zoomIndex);

// "Canvas: 32x16 px", the sizes rounded to whole units in the C locale; empty unless both are
// finite and greater than 0.
wxString canvasSizeStatusText(float width, float height);

// "Zoom: " and the factor times 100 as a whole percent ("Zoom: 1500%" for 15).
wxString zoomStatusText(float factor);

// The pixels a field leaves free on each side of its text.
inline constexpr int kStatusBarTextInset = 2;

// What a field `fieldWidth` pixels wide shows of `text`: the whole text when it fits inside
// the insets, else its beginning cut with "…" (nothing at all in a field too narrow for the
// "…"). A narrow window cuts the help text this way rather than let it run into the fields
// beside it; the fixed fields are made as wide as their texts and are never cut.
wxString statusBarShownText(const wxString& text, int fieldWidth, const TextMeasure& measure);
