#pragma once
// The style bar's decisions that need no window: the text of the pointer position, whether
// the position and size fields are shown, the box a position or size change sends, which
// typed values the bar accepts, what a colour choice adds to the recent lists and whether a
// change goes to the selection or becomes the default for new shapes.
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "Utils.h"

#include <vector>

// Ids of the bar's widgets and menus.
enum ControlBarId : int {
    kFillColorButtonId = 6100,
    kStrokeColorButtonId = 6101,
    kLineCapButtonId = 6102,
    kLineJoinButtonId = 6103,
    kStrokeWidthFieldId = 6104,
    kOpacityFieldId = 6105,
    kXFieldId = 6106,
    kYFieldId = 6107,
    kWidthFieldId = 6108,
    kHeightFieldId = 6109,
    kViewCodeToolId = 6110,
    kViewGridToolId = 6111,
    kViewSnapToolId = 6112,
    kSuggestToolId = 6114,
    kLineCapMenuFirstId = 10092,   // butt, round, square
    kLineJoinMenuFirstId = 10095,  // miter, round, bevel
};

// The canvas sends this x when the pointer leaves it.
constexpr float kMouseOutsideCanvas = -10000.0f;

// x above y, one line each, with one decimal and a point as separator whatever the locale
// ("12.5\n3.0"): stacked, the read-out needs the room of one coordinate, not of both. Empty
// when x is kMouseOutsideCanvas.
wxString mousePositionText(floatPoint point);
// The document points the pointer can give over the canvas while an icon `docWidth` ×
// `docHeight` is open: the canvas holds the icon with a margin of loadedDocumentMargin on
// every side, and never shows fewer than one screen pixel per unit (the smallest zoom), so on
// a screen `screen` pixels large it may reach beyond the margin's right and bottom edges, to
// the screen's size less the margin. The empty box (all zero) for a size that is no positive
// finite number.
floatBox mousePositionReach(float docWidth, float docHeight, wxSize screen);
// The widest lines mousePositionText gives for points of `reach`, each digit written as '0':
// the longest negative and positive x and y ("-0000.0"). Their widest extent in a font, with
// its widest digit, holds every position the pointer can show.
std::vector<wxString> widestMousePositionTexts(const floatBox& reach);

// The position fields are shown unless all four values are exactly zero (nothing selected, or
// a selection whose box is all zero).
bool positionFieldsShown(double x, double y, double width, double height);

// The box an edit of the X, Y, W or H fields sends: x, y, x + width, y + height, the sums taken
// in single precision.
floatBox posAndSizeBox(float x, float y, float width, float height);
// The width and height a dragged box shows (x2 − x1, y2 − y1 in single precision).
float boxWidth(const floatBox& box);
float boxHeight(const floatBox& box);

// A value read from a number field is used only when it is finite: "nan" slips past the
// toolkit's range clamp, and such a value must never become attribute text or a saved
// default.
bool isUsableFieldValue(double value);

// What choosing a colour for `target` adds to the recent lists: the gradient marker adds that
// target's current gradient (gGlobalFillGradient or gGlobalStrokeGradient) to the recent
// gradients; black, white, none and currentColor add nothing; any other colour moves to the
// front of the recent colours.
void recordColorChoice(ColorTarget target, const wxColour& colour);

// With a selection a change goes to it through the bar's sink (true: send it); without one `value`
// becomes the default for new shapes (`defaultValue`) and nothing is sent.
template <class T>
bool sendOrStoreDefault(bool hasSelection, const T& value, T& defaultValue)
{
    if (hasSelection)
        return true;
    defaultValue = value;
    return false;
}

// The main window's command a view tool or the Suggest tool raises: 6110 source code (6075),
// 6111 grid (6073), 6112 snap (6074), 6114 suggest (6080); 0 for any other id.
int hostCommandForViewTool(int toolId);

// A face button's size: the bar's own size for it, grown on each side where the toolkit's frame
// around the face needs more (`natural`, the button's size for its face). The whole face must
// show: GTK's buttons take more room for their frame than the bar's sizes leave.
wxSize faceButtonSize(wxSize wanted, wxSize natural);

// What a number field of the bar holds: its range, its step and the decimals it shows.
struct NumberFieldRange {
    double min;
    double max;
    double step;
    int digits;
};
constexpr NumberFieldRange kStrokeWidthFieldRange{0, 10, 0.25, 2};
constexpr NumberFieldRange kOpacityFieldRange{0, 100, 10, 0};
constexpr NumberFieldRange kPositionFieldRange{-1000, 11000, 0.1, 2};

// The longest texts a field of `range` can show, each digit written as `digit` and the decimal
// separator as `separator`: the negative one (when the range goes below zero) and the positive
// one, each with as many whole digits as the range's end on that side has and the field's
// decimals ("-0000.00" and "00000.00" for the position fields). With the font's widest digit
// their extents bound every value the field can show, whatever the document's own decimal
// precision: the field rounds to its decimals.
std::vector<wxString> widestFieldTexts(const NumberFieldRange& range, wxUniChar digit = '0', wxUniChar separator = '.');
