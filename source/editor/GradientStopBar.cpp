#include "GradientStopBar.h"

#include "UtilsInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

// Offsets stored in a gradient may come from a file: anything that is not a number counts as
// 0 and the rest is held within 0..1, so that neither the sort nor a pixel position is ever
// handed an undefined value.
double usableOffset(double offset)
{
    if (std::isnan(offset))
        return 0.0;
    return std::clamp(offset, 0.0, 1.0);
}

double heldOffset(double numerator, double denominator)
{
    if (!(denominator > 0.0))
        return 0.0;
    return usableOffset(numerator / denominator);
}

}  // namespace

int stopCentreX(double offset, int width)
{
    const double strip = std::max(0, width - ScreenScale(8));
    return ScreenScale(4) + static_cast<int>(usableOffset(offset) * strip);
}

BarBox stopStripBox(StopBarSize size)
{
    const int inset = ScreenScale(4);
    return {inset, 0, std::max(0, size.width - 2 * inset), std::max(0, size.height - ScreenScale(14))};
}

BarBox stopMarkerBox(double offset, StopBarSize size)
{
    const int half = ScreenScale(4);
    const BarBox strip = stopStripBox(size);
    const int top = strip.y + strip.height + 1;
    return {stopCentreX(offset, size.width) - half, top, 2 * half, std::max(0, size.height - top)};
}

std::optional<size_t> hitStop(const GradientData& gradient, int x, int width)
{
    for (size_t i = 0; i < gradient.stops.size(); ++i)
        if (std::abs(stopCentreX(gradient.stops[i].offset, width) - x) <= ScreenScale(5))
            return i;
    return std::nullopt;
}

// The sort works on a permutation, so the tracked stop is followed by identity, not found
// again by its offset: a stop dragged onto a neighbour's offset stays the stop being dragged.
size_t sortStopsTracking(std::vector<GradientStop>& stops, size_t tracked)
{
    std::vector<size_t> order(stops.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&stops](size_t a, size_t b) {
        return usableOffset(stops[a].offset) < usableOffset(stops[b].offset);
    });
    std::vector<GradientStop> sorted;
    sorted.reserve(stops.size());
    size_t trackedAt = tracked;
    for (size_t position = 0; position < order.size(); ++position) {
        if (order[position] == tracked)
            trackedAt = position;
        sorted.push_back(stops[order[position]]);
    }
    stops.swap(sorted);
    return trackedAt;
}

size_t addStopAt(GradientData& gradient, int x, int width, const wxColour& colour)
{
    GradientStop stop;
    stop.offset = heldOffset(x, width);
    stop.opacity = 1.0;
    stop.color = colour;
    gradient.stops.push_back(stop);
    return sortStopsTracking(gradient.stops, gradient.stops.size() - 1);
}

StopDrag pressStop(const GradientData& gradient, int x, int width)
{
    StopDrag drag;
    if (const std::optional<size_t> hit = hitStop(gradient, x, width)) {
        drag.index = *hit;
        drag.dragging = true;
    }
    return drag;
}

void dragStopTo(GradientData& gradient, StopDrag& drag, int x, int y, StopBarSize size)
{
    if (!drag.dragging || drag.index >= gradient.stops.size())
        return;
    gradient.stops[drag.index].offset = heldOffset(x - ScreenScale(4), size.width - ScreenScale(8));
    drag.removing = isInRemovalZone(gradient, y, size.height);
    drag.index = sortStopsTracking(gradient.stops, drag.index);
}

bool isInRemovalZone(const GradientData& gradient, int y, int height)
{
    return gradient.stops.size() > 2 && y > height + ScreenScale(6);
}

bool releaseStop(GradientData& gradient, StopDrag& drag)
{
    const bool remove = drag.dragging && drag.removing && drag.index < gradient.stops.size();
    if (remove)
        gradient.stops.erase(gradient.stops.begin() + static_cast<std::ptrdiff_t>(drag.index));
    abandonDrag(drag);
    return remove;
}

void abandonDrag(StopDrag& drag)
{
    drag.dragging = false;
    drag.removing = false;
}

bool isStopHidden(const StopDrag& drag, size_t i)
{
    return drag.dragging && drag.removing && drag.index == i;
}
