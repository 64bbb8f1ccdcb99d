/*
 * Converts gradient values in percent into pixel positions and builds the ordered colour list for
 * painting. Radial input goes through saneOr first, and stop offsets are cleaned before they are
 * sorted.
 */
#include "GradientPreviewGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Percentages beyond a hundred boxes paint the same as at the limit in any preview, and keep
// the rasteriser's fixed-point coordinates far from overflowing.
constexpr double kMaxPercent = 10000.0;

double saneOr(double value, double fallback)
{
    // Infinity takes the fallback too, not the limit.
    return std::isfinite(value) ? std::clamp(value, -kMaxPercent, kMaxPercent) : fallback;
}

}  // namespace

bool isPreviewSizeAllowed(int w, int h)
{
    return w >= 1 && h >= 1 && w <= kMaxPreviewSide && h <= kMaxPreviewSide;
}

LinearPreviewLine linearPreviewLine(double angle, int w, int h)
{
    double x1, y1, x2, y2;
    GradientData::endPointsFromAngle(angle, x1, y1, x2, y2);
    LinearPreviewLine line;
    line.start = {x1 * w / 100.0, y1 * h / 100.0};
    line.end = {x2 * w / 100.0, y2 * h / 100.0};
    return line;
}

RadialPreviewCircle radialPreviewCircle(double cx, double cy, double r, int w, int h)
{
    RadialPreviewCircle circle;
    circle.centre = {saneOr(cx, 50.0) * w / 100.0, saneOr(cy, 50.0) * h / 100.0};
    const double px = circle.centre.x, py = circle.centre.y;
    // The larger distance on each axis leads to the farthest corner, also for a centre outside the
    // bitmap: px = -10 with w = 100 gives 110.
    const double farthest = std::hypot(std::max(w - px, px), std::max(h - py, py));
    // For a 100 × 100 bitmap centred at 50, 50, farthest is about 70.7, and r = 50 gives a radius
    // of 70.7.
    circle.radius = farthest * std::max(saneOr(r, 50.0), 0.0) * 2.0 / 100.0;
    return circle;
}

GradientPaintStops gradientPaintStops(const GradientData& gradient)
{
    GradientPaintStops paint;
    paint.start = paint.end = wxColour(0, 0, 0, wxALPHA_TRANSPARENT);
    for (const GradientStop& stop : gradient.stops) {
        // Not-a-number must go before the sort, since it would break the ordering the comparison
        // has to provide.
        const double offset = std::isnan(stop.offset) ? 0.0 : std::clamp(stop.offset, 0.0, 1.0);
        paint.stops.push_back({static_cast<float>(offset), stop.color.IsOk() ? stop.color : wxColour(0, 0, 0)});
    }
    std::stable_sort(paint.stops.begin(), paint.stops.end(),
                     [](const PaintStop& a, const PaintStop& b) { return a.offset < b.offset; });
    if (!paint.stops.empty()) {
        paint.start = paint.stops.front().colour;
        paint.end = paint.stops.back().colour;
    }
    return paint;
}
