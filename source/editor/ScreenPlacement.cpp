#include "ScreenPlacement.h"

#include <algorithm>

namespace {

// The start of a span `length` long moved the least to lie inside [areaStart, areaStart +
// areaLength); `length` is at most `areaLength`.
int startInside(int start, int length, int areaStart, int areaLength)
{
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

wxRect fitIntoWorkArea(const wxRect& window, const wxRect& workArea)
{
    if (workArea.width <= 0 || workArea.height <= 0)
        return window;
    wxRect fitted = window;
    fitted.width = std::clamp(window.width, 0, workArea.width);
    fitted.height = std::clamp(window.height, 0, workArea.height);
    fitted.x = startInside(window.x, fitted.width, workArea.x, workArea.width);
    fitted.y = startInside(window.y, fitted.height, workArea.y, workArea.height);
    return fitted;
}

wxRect fitFramedIntoWorkArea(const wxRect& client, const FrameExtents& frame, const wxRect& workArea)
{
    if (workArea.width <= 0 || workArea.height <= 0)
        return client;
    const wxRect framed(client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
                        client.height + frame.top + frame.bottom);
    const wxRect fitted = fitIntoWorkArea(framed, workArea);
    return wxRect(fitted.x + frame.left, fitted.y + frame.top, std::max(0, fitted.width - frame.left - frame.right),
                  std::max(0, fitted.height - frame.top - frame.bottom));
}

wxRect centreFramedOn(const wxSize& client, const FrameExtents& frame, const wxRect& owner, const wxRect& workArea)
{
    const wxRect& middleOf = owner.width > 0 && owner.height > 0 ? owner : workArea;
    const int framedWidth = client.x + frame.left + frame.right;
    const int framedHeight = client.y + frame.top + frame.bottom;
    // Halves rounded down, so that an odd difference puts the window half a pixel left of and
    // above the exact centre wherever the rectangles lie, as a window larger than its owner too.
    const auto half = [](int length) { return length >= 0 ? length / 2 : -((1 - length) / 2); };
    const wxRect centred(middleOf.x + half(middleOf.width - framedWidth) + frame.left,
                         middleOf.y + half(middleOf.height - framedHeight) + frame.top, client.x, client.y);
    return fitFramedIntoWorkArea(centred, frame, workArea);
}
