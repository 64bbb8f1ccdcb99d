#include "UtilsDeviceScale.h"

#include <wx/dc.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

namespace {

// A content scale as the whole number it is on this toolkit; anything odd counts as 1, and
// nothing beyond 8 (no screen is that dense; pictures stay a sensible size).
int wholeScale(double scale)
{
    if (!std::isfinite(scale) || scale < 1.5)
        return 1;
    return int(std::min(std::lround(scale), 8L));
}

}  // namespace

int deviceScaleOf(const wxDC& dc)
{
    return wholeScale(dc.GetContentScaleFactor());
}

int deviceScaleOf(const wxWindow& window)
{
    return wholeScale(window.GetContentScaleFactor());
}

int displayDeviceScale()
{
    GdkScreen* screen = gdk_screen_get_default();
    return screen ? wholeScale(gdk_screen_get_monitor_scale_factor(screen, 0)) : 1;
}
