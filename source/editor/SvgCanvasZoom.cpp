#include "SvgCanvasZoom.h"

#include <algorithm>
#include <cmath>

int currentZoomIndex = 0;

int nearestZoomIndex(float target)
{
    if (std::isnan(target) || target <= zoomLevels.front())
        return 0;
    if (target >= zoomLevels.back())
        return int(zoomLevels.size()) - 1;
    int best = 0;
    float bestDistance = std::fabs(zoomLevels[0] - target);
    for (int i = 1; i < int(zoomLevels.size()); ++i) {
        const float distance = std::fabs(zoomLevels[i] - target);
        // Strictly smaller only, so that a target half-way between two steps keeps the smaller.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int bestFitZoomIndex(int clientWidth, int clientHeight, float docWidth, float docHeight, int border)
{
    if (!(docWidth > 0 && docHeight > 0) || !std::isfinite(docWidth) || !std::isfinite(docHeight))
        return 0;
    const float across = float(clientWidth - border) / docWidth;
    const float down = float(clientHeight - border) / docHeight;
    int index = nearestZoomIndex(std::min(across, down));
    // The nearest step may lie above the target by up to half a step, which for a large icon
    // is more than the border: the page would then reach under the edges of the view.
    const auto fits = [&](int i) {
        return double(docWidth) * zoomLevels[i] <= clientWidth && double(docHeight) * zoomLevels[i] <= clientHeight;
    };
    while (index > 0 && !fits(index))
        --index;
    return index;
}

wxSize viewWithScrollBars(wxSize windowSize, wxSize barThickness)
{
    return wxSize(windowSize.x - std::max(0, barThickness.x), windowSize.y - std::max(0, barThickness.y));
}

std::optional<int> steppedZoomIndex(int index, int by)
{
    const int stepped = index + by;
    if (stepped < 0 || stepped >= int(zoomLevels.size()))
        return std::nullopt;
    return stepped;
}
