#pragma once
// What a gradient preview paints, worked out without a window: where a gradient lies in a
// bitmap of a given size, and the colour list its brush takes. GradientData::MakePreviewBitmap
// (ui layer) and the gradient editor's stop bar draw from these.
#include "GradientData.h"

#include <wx/colour.h>

#include <vector>

// Sides larger than this are refused: cairo's image surfaces stop at 32767 pixels, and a
// preview is a swatch or a menu picture, never more than a few hundred pixels.
constexpr int kMaxPreviewSide = 4096;

// Whether a preview of w x h pixels is drawn at all (both sides 1..kMaxPreviewSide).
bool isPreviewSizeAllowed(int w, int h);

struct PreviewPoint {
    double x = 0.0;
    double y = 0.0;
};

// A linear gradient from its angle alone (its stored end points are not read): the line
// through the bitmap's centre whose ends lie on the ellipse inscribed in the bitmap, so a
// non-square bitmap stretches the gradient.
struct LinearPreviewLine {
    PreviewPoint start;
    PreviewPoint end;
};
LinearPreviewLine linearPreviewLine(double angle, int w, int h);

// A radial gradient: the centre in percent of the width and height, and the radius in percent
// of twice the distance from the centre to the farthest corner, so that 50 reaches that corner
// exactly. Values that are not finite take the defaults (50, 50, 50); the centre is kept
// within a hundred boxes of the bitmap and the radius within 0..10000 percent, so the
// rasteriser never sees absurd coordinates.
struct RadialPreviewCircle {
    PreviewPoint centre;
    double radius = 0.0;
};
RadialPreviewCircle radialPreviewCircle(double cx, double cy, double r, int w, int h);

// The colour list of a gradient brush. Beyond the first and last stop a gradient keeps their
// colours, as SVG pads it; the rasteriser pads with the list's start and end colours, so they
// are the colours of the stop with the lowest and the highest offset. Stops are in offset
// order (equal offsets keep their stored order) with offsets clamped to 0..1 (an offset that
// is not a number counts as 0). Colours are as stored, alpha included; a stop's opacity is not
// applied, so a preview is opaque. Without stops the list is empty and both ends are
// transparent black.
struct PaintStop {
    float offset = 0.0f;
    wxColour colour;
};
struct GradientPaintStops {
    wxColour start;
    wxColour end;
    std::vector<PaintStop> stops;
};
GradientPaintStops gradientPaintStops(const GradientData& gradient);
