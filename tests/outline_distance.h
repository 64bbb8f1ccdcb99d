// The largest distance between the outlines of two drawings of the same size, in pixels: where
// the two coverage masks (alpha at least half) differ, the region between the two outlines; its
// width at its widest (twice the depth of its deepest pixel, less the pixel itself) is how far
// the outlines part there. A sliver thinner than a pixel that one drawing shows and the other
// does not counts as its width, not as the distance to the next outline. Drawings that agree
// everywhere give 0; one pixel is the measure's own grain.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace outline_distance {

// A coverage mask: one byte a pixel, row after row, 1 where the drawing covers the pixel.
struct Mask {
    int width = 0, height = 0;
    std::vector<uint8_t> inside;
};

// Distance from (x, y) to the nearest pixel whose state differs from its own, or `reach` when
// there is none that near.
inline double distanceToOutline(const Mask& mask, int x, int y, int reach)
{
    const uint8_t own = mask.inside[std::size_t(y) * mask.width + x];
    double best = reach;
    for (int r = 1; r <= reach && r < best + 1; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            const int step = (dy == -r || dy == r) ? 1 : 2 * r;
            for (int dx = -r; dx <= r; dx += step) {
                const int px = x + dx, py = y + dy;
                if (px < 0 || py < 0 || px >= mask.width || py >= mask.height)
                    continue;
                if (mask.inside[std::size_t(py) * mask.width + px] != own)
                    best = std::min(best, std::hypot(double(dx), double(dy)));
            }
        }
    }
    return best;
}

inline double largestOutlineDistance(const Mask& a, const Mask& b, int reach = 32)
{
    if (a.width != b.width || a.height != b.height)
        return reach;
    Mask differ{a.width, a.height, std::vector<uint8_t>(a.inside.size())};
    for (std::size_t i = 0; i < a.inside.size(); ++i)
        differ.inside[i] = a.inside[i] != b.inside[i];
    double deepest = 0.0;
    for (int y = 0; y < differ.height; ++y)
        for (int x = 0; x < differ.width; ++x)
            if (differ.inside[std::size_t(y) * differ.width + x])
                deepest = std::max(deepest, distanceToOutline(differ, x, y, reach));
    return deepest > 0.0 ? 2.0 * deepest - 1.0 : 0.0;
}

}  // namespace outline_distance
