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
    return nearestZoomIndex(std::min(across, down));
}

std::optional<int> steppedZoomIndex(int index, int by)
{
    const int stepped = index + by;
    if (stepped < 0 || stepped >= int(zoomLevels.size()))
        return std::nullopt;
    return stepped;
}
