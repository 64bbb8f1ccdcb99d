#pragma once
// An animation drawn as one horizontal strip of square frames (SVG text), rendered once and
// resampled for the display scales, so that a picture control can cut its frames out of the
// scaled strips. No window is needed; the window side makes bitmaps of the strips.
#include <wx/image.h>
#include <wx/string.h>

#include <vector>

struct AnimationStrip {
    // One strip per factor of bundleScaleFactors (UtilsBitmapSizes.h), in that order. Frame i of
    // a strip is the square of side strip height at x = i·side.
    std::vector<wxImage> strips;
    // Whole frames only: every frame lies inside every strip.
    int frameCount = 0;
};

// The strip text (UTF-8) drawn for frames `frameHeight` pixels high at scale 1: the strip is
// rendered once at three times that height, its width following the drawing's aspect ratio,
// and resampled (high quality) to each scale. No frames (an empty result) for text that is not
// SVG, a drawing without positive finite width and height, a frame height below 1, a render
// too large to hold, and a strip narrower than one frame.
AnimationStrip sliceAnimationStrip(const wxString& svg, int frameHeight);
