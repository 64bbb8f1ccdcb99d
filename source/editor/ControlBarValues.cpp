/*
 * Turns numbers, points and tool ids into what the style bar shows or sends, and notes chosen
 * colours. The functions keep no state here; recordColorChoice alone changes anything, by adding
 * to the recents. The read-out is sized in a chain: mousePositionReach bounds the coordinates, and
 * widestMousePositionTexts has widestFieldTexts spell the longest text for each axis.
 */
#include "ControlBarValues.h"

#include "Globals.h"
#include "SvgCanvasMapping.h"
#include "SvgCanvasZoom.h"
#include "MainCommandIds.h"

#include <algorithm>
#include <cmath>

wxString mousePositionText(floatPoint point)
{
    if (point.x == kMouseOutsideCanvas)
        return wxString();
    return wxString::FromUTF8(floatToString(point.x, 1) + "\n" + floatToString(point.y, 1));
}

bool positionFieldsShown(double x, double y, double width, double height)
{
    return x != 0.0 || y != 0.0 || width != 0.0 || height != 0.0;
}

floatBox posAndSizeBox(float x, float y, float width, float height)
{
    // The edges round to float, so boxWidth may not return the width given: x 16777216 with width
    // 1 yields 0.
    const float x2 = x + width;
    const float y2 = y + height;
    return floatBox{x, y, x2, y2};
}

float boxWidth(const floatBox& box)
{
    const float width = box.x2 - box.x1;
    return width;
}

float boxHeight(const floatBox& box)
{
    const float height = box.y2 - box.y1;
    return height;
}

bool isUsableFieldValue(double value)
{
    return std::isfinite(value);
}

void recordColorChoice(ColorTarget target, const wxColour& colour)
{
    // The marker does not say which gradient was chosen, so the target's global must already hold
    // it when this is called.
    if (isGradientColorMarker(colour)) {
        AddGradientToRecents(target == ColorTarget::fill ? gGlobalFillGradient : gGlobalStrokeGradient);
        return;
    }
    static const wxColour black(0, 0, 0, 255);
    static const wxColour white(255, 255, 255, 255);
    if (isSameColor(colour, black) || isSameColor(colour, white) || isNoneColorMarker(colour) ||
        isCurrentColorMarker(colour))
        return;
    AddColorToRecents(colour);
}

int hostCommandForViewTool(int toolId)
{
    switch (toolId) {
    case kViewCodeToolId: return kCmdSourceCode;
    case kViewGridToolId: return kCmdGrid;
    case kViewSnapToolId: return kCmdSnapGrid;
    case kSuggestToolId: return kCmdSuggestFeature;
    default: return 0;
    }
}

wxSize faceButtonSize(wxSize wanted, wxSize natural)
{
    return wxSize(std::max(wanted.x, natural.x), std::max(wanted.y, natural.y));
}

namespace {

// Whole digits of the integer part of `magnitude` (at least one: "0.25").
int wholeDigits(double magnitude)
{
    int digits = 1;
    // 1234 steps through 123 and 12 to 1, giving 4. The magnitude must be finite: infinity never
    // drops below 10.
    for (double rest = std::floor(magnitude); rest >= 10; rest = std::floor(rest / 10))
        ++digits;
    return digits;
}

}  // namespace

std::vector<wxString> widestFieldTexts(const NumberFieldRange& range, wxUniChar digit, wxUniChar separator)
{
    const auto text = [&](const char* sign, double magnitude) {
        // Rounded as the field shows it: 9.999 at two decimals reads "10.00".
        const double scale = std::pow(10.0, range.digits);
        wxString shown = sign + wxString(digit, size_t(wholeDigits(std::round(magnitude * scale) / scale)));
        if (range.digits > 0)
            shown += wxString(separator) + wxString(digit, size_t(range.digits));
        return shown;
    };
    std::vector<wxString> texts;
    // Both ends are kept because either can be wider: for -150 to 2000, the minus sign competes
    // with a fourth digit.
    if (range.min < 0)
        texts.push_back(text("-", -range.min));
    if (range.max >= 0)
        texts.push_back(text("", range.max));
    return texts;
}

floatBox mousePositionReach(float docWidth, float docHeight, wxSize screen)
{
    if (!(docWidth > 0 && docHeight > 0) || !std::isfinite(docWidth) || !std::isfinite(docHeight))
        return floatBox{0, 0, 0, 0};
    const float margin = loadedDocumentMargin(docWidth);
    const float smallestZoom = zoomLevels.front();
    // The view starts one margin before the origin, so that margin comes off the span the screen
    // covers at the first zoom level, which must be the smallest. With margin 10, screen width
    // 1000 and zoom 0.25, the right edge is 3990 unless the document reaches further.
    const float right = std::max(docWidth + margin, float(screen.x) / smallestZoom - margin);
    const float bottom = std::max(docHeight + margin, float(screen.y) / smallestZoom - margin);
    return floatBox{-margin, -margin, right, bottom};
}

std::vector<wxString> widestMousePositionTexts(const floatBox& reach)
{
    // One decimal, as the read-out shows it.
    const std::vector<wxString> xs = widestFieldTexts(NumberFieldRange{reach.x1, reach.x2, 0.1, 1});
    const std::vector<wxString> ys = widestFieldTexts(NumberFieldRange{reach.y1, reach.y2, 0.1, 1});
    std::vector<wxString> texts = xs;
    texts.insert(texts.end(), ys.begin(), ys.end());
    return texts;
}
