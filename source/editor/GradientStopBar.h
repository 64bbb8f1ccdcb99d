#pragma once
// The gradient editor's stop bar without its window: where a stop sits on the bar, which stop
// a press hits, adding a stop, dragging one along and off the bar. The panel only turns mouse
// events into these calls and paints what they leave.
//
// Positions are pixels of the bar's client area (width w, height h). The strip runs from
// ScreenScale(4) to w - ScreenScale(4); each stop is a small circle under it, centred on its
// offset. A drag keeps hold of the stop that was pressed, whatever the sort does to its
// neighbours.
#include "GradientData.h"

#include <cstddef>
#include <optional>
#include <vector>

class wxColour;

struct StopBarSize {
    int width = 0;
    int height = 0;
};

// The drag in progress. `index` designates the dragged stop in the stop list as it is now.
struct StopDrag {
    size_t index = 0;
    bool dragging = false;
    bool removing = false;  // the pointer is in the removal zone below the bar
};

// The x of the centre of a stop's circle, truncated toward zero.
int stopCentreX(double offset, int width);

// A rectangle of the bar in pixels: the columns x .. x + width - 1 and the rows y .. y + height - 1.
struct BarBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The strip that shows the gradient: from the centre of a stop at 0 to the centre of a stop
// at 1, over the bar's height but the markers' band below it.
BarBox stopStripBox(StopBarSize size);

// The box of a stop's marker, the pin under the strip pointing up at the stop's place: the
// stop's centre is the boundary between its two middle columns, so the box is ScreenScale(8)
// wide and the markers of offsets 0 and 1 end exactly at the bar's left and right edges,
// outline and all, on any bar at least that wide.
BarBox stopMarkerBox(double offset, StopBarSize size);

// The first stop in list order whose circle centre lies within ScreenScale(5) of x; the height
// of the press plays no part.
std::optional<size_t> hitStop(const GradientData& gradient, int x, int width);

// Sorts the stops by ascending offset (an offset that is not a number counts as 0; equal
// offsets keep their order) and returns where the stop that was at `tracked` now is. A
// `tracked` beyond the list comes back unchanged.
size_t sortStopsTracking(std::vector<GradientStop>& stops, size_t tracked);

// A stop of `colour` and opacity 1 added for a click at x, at offset x / w held within 0..1;
// the stops are sorted and the new stop's index is returned.
size_t addStopAt(GradientData& gradient, int x, int width, const wxColour& colour);

// A press at x: the drag of the stop hit, or no drag.
StopDrag pressStop(const GradientData& gradient, int x, int width);

// One motion of the drag to (x, y): the dragged stop takes the offset under the pointer (held
// within 0..1), the removal zone is entered or left, and the list is sorted with the drag
// kept on the same stop. Nothing happens when no stop is dragged.
void dragStopTo(GradientData& gradient, StopDrag& drag, int x, int y, StopBarSize size);

// Whether y lies in the removal zone: more than ScreenScale(6) below the bar, and only while
// the gradient keeps more than two stops.
bool isInRemovalZone(const GradientData& gradient, int y, int height);

// The release: the dragged stop is removed when it is in the removal zone; the drag ends
// either way. True when a stop was removed.
bool releaseStop(GradientData& gradient, StopDrag& drag);

// The drag ends where it is, without removing anything (the mouse capture was taken away).
void abandonDrag(StopDrag& drag);

// Whether stop i is hidden on the bar: the dragged stop while it is in the removal zone.
bool isStopHidden(const StopDrag& drag, size_t i);
