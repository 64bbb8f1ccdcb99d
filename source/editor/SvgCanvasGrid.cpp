/*
 * Chooses the grid's spacing from the zoom and document size, and lays out the lines along one
 * axis.
 */
#include "SvgCanvasGrid.h"

#include <algorithm>
#include <cmath>

int gridStep(float zoom)
{
    if (zoom <= 2)
        return 8;
    if (zoom <= 4)
        return 4;
    if (zoom <= 7)
        return 2;
    return 1;
}

int gridBase(float width, float height)
{
    const float smaller = std::min(width, height);
    // Negated so that a NaN reaching this test gives 4 as well.
    if (!(smaller >= 17))
        return 4;
    return smaller < 25 ? 6 : 8;
}

int gridMajorInterval(float zoom, int base)
{
    if (zoom > 7)
        return base;
    if (zoom > 4)
        return 2 * base;
    if (zoom > 2)
        return 8 * base;
    return 64 * base;
}

std::vector<GridLine> gridLines(float extent, float zoom, int step, int majorInterval)
{
    std::vector<GridLine> lines;
    // A document is limited in size long before this; the bound only keeps absurd input cheap.
    constexpr float kLargestExtent = 1.0e6f;
    // These checks come before the conversions to int, which are undefined for NaN or values out
    // of range.
    if (!(extent >= 0) || !(extent <= kLargestExtent) || !(zoom > 0) || !std::isfinite(zoom) || step <= 0 ||
        majorInterval <= 0)
        return lines;
    const int whole = int(extent);
    const int centre = whole / 2;
    const int pixelsPerUnit = int(zoom);
    // Major lines are counted from the centre, not from 0: an extent of 20 with step 1 and
    // interval 6 has them at 4, 10 and 16.
    for (int i = 0; i <= whole; i += step)
        lines.push_back(GridLine{i * pixelsPerUnit, (i - centre) % majorInterval == 0});
    return lines;
}
