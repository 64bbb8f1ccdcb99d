#pragma once
// What the style bar shows for the selection, and what a selection hands on to the defaults
// for new shapes. The main window computes the state after every change of the document or of
// the selection and puts it into the bar; no window is needed to decide it.
#include <wx/colour.h>
#include <wx/string.h>

#include "GradientData.h"
#include "Utils.h"
#include "document.h"

#include <optional>
#include <string>

// The style fields of the bar.
struct ControlBarStyle {
    wxColour fill;    // a colour, or one of the markers (none, currentColor, the gradient)
    wxColour stroke;  // likewise
    double strokeWidth = 1.0;
    int opacity = 100;  // percent
    LineCap cap = LineCap::butt;
    LineJoin join = LineJoin::miter;
};

struct ControlBarState {
    // "No Selection", "Multi-Selection", or the kind of the one selected element ("Path",
    // "Compound Path", "Rectangle", "Group" …; empty for a kind without a name).
    wxString infoText;
    // Unset when a selection has no shape among its rows (only groups or the root): the bar
    // keeps the style it showed.
    std::optional<ControlBarStyle> style;
    // The position and size fields; all zero hides them.
    float x = 0, y = 0, width = 0, height = 0;

    // ---- What the selection hands on to the defaults for new shapes ----
    // The style of exactly one selected element becomes the defaults.
    bool styleBecomesDefault = false;
    // A gradient reference the document resolves becomes the current gradient of its target
    // (and the marker that target's default colour), with any number of elements selected.
    std::optional<GradientData> fillGradient;
    std::optional<GradientData> strokeGradient;
};

// The state for the editor's selection (Selection.h). `styleElement` is the element whose
// style the bar shows: the first selected row of the element list that is neither the root nor
// a group (null when there is none). Gradient references are resolved in `document` (may be
// null). With nothing selected the bar shows the defaults for new shapes and a zero box.
ControlBarState controlBarStateOf(const wxlunasvg::Element& styleElement, wxlunasvg::Document* document);

// Writes into the defaults for new shapes (gGlobalFillColor and its companions) what `state`
// hands on to them.
void adoptNewShapeDefaults(const ControlBarState& state);

// The same with the style row taken from the element list through the editor host and the
// host's document; the defaults are adopted on the way. This is what the main window puts into the style bar after every change.
ControlBarState controlBarStateOfSelection();

// The bar's values read from an element's attribute texts (an absent attribute is the empty
// text). The stroke width: the empty text is 1; otherwise the leading finite number in the C
// locale ("2px" is 2), and 0 for any text that does not begin with one or whose number is
// negative. Cap and join take the
// exact lower-case keywords; every other spelling is butt or miter.
double strokeWidthFromText(const std::string& text);
LineCap lineCapFromText(const std::string& text);
LineJoin lineJoinFromText(const std::string& text);

// The info text naming the kind of `element` (not translated, as it names SVG kinds).
wxString elementKindName(const wxlunasvg::Element& element);
