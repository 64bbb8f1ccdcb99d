/*
 * Turns wheel rotations into whole steps, carrying the remainder between events, and turns steps
 * into a bounded scroll position.
 */
#include "SvgCanvasWheel.h"

#include <algorithm>
#include <cstdint>

int WheelSteps::add(int rotation, int delta)
{
    if (delta <= 0)
        return 0;
    if ((rotation > 0 && m_rest < 0) || (rotation < 0 && m_rest > 0))
        m_rest = 0;
    // Gathered in 64 bits: an absurd rotation must not overflow the rest.
    const int64_t gathered = int64_t(m_rest) + rotation;
    // Division truncates toward zero, so the rest keeps its sign: with a delta of 120, rotations
    // of 50, 50 and 50 give 0, 0 and 1, leaving 30.
    const int64_t steps = gathered / delta;
    m_rest = int(gathered - steps * delta);
    return int(std::clamp<int64_t>(steps, INT32_MIN, INT32_MAX));
}

int horizontalWheelTarget(int viewStart, int steps, int scrollableWidth, int clientWidth, int pixelsPerUnit)
{
    const int last = pixelsPerUnit > 0 ? std::max(0, (scrollableWidth - clientWidth) / pixelsPerUnit) : 0;
    const int64_t target = int64_t(viewStart) - steps;
    return int(std::clamp<int64_t>(target, 0, last));
}
