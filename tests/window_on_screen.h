#pragma once
// Where a top-level window lies on the screen as the display server and the window manager
// tell it to any other client (xwininfo and xprop, as a user would ask): its client area and
// the frame the window manager drew around it, in the toolkit's pixels. The tests' displays
// run a window manager (with-display.sh), which places, frames and maps a window some time
// after the program asked.
#include "modal_run.h"

#include <wx/gdicmn.h>
#include <wx/toplevel.h>

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

struct WindowOnScreen {
    wxRect client;
    int left = 0, right = 0, top = 0, bottom = 0;  // the frame's extents
    wxRect framed() const
    {
        return wxRect(client.x - left, client.y - top, client.width + left + right, client.height + top + bottom);
    }
};

inline std::string rectText(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

inline std::string commandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The number after `label` in `text`, or nothing.
inline std::optional<int> numberAfter(const std::string& text, const std::string& label)
{
    const size_t at = text.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    std::istringstream in(text.substr(at + label.size()));
    int value = 0;
    if (!(in >> value))
        return std::nullopt;
    return value;
}

// Nothing while the window is not viewable on the screen.
inline std::optional<WindowOnScreen> windowOnScreen(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* own = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    if (own == nullptr || !GDK_IS_X11_WINDOW(own))
        return std::nullopt;
    const std::string id = std::to_string(gdk_x11_window_get_xid(own));
    const std::string info = commandOutput("xwininfo -id " + id + " 2>/dev/null");
    if (info.find("Map State: IsViewable") == std::string::npos)
        return std::nullopt;
    const std::optional<int> x = numberAfter(info, "Absolute upper-left X:");
    const std::optional<int> y = numberAfter(info, "Absolute upper-left Y:");
    const std::optional<int> width = numberAfter(info, "Width:");
    const std::optional<int> height = numberAfter(info, "Height:");
    if (!x || !y || !width || !height)
        return std::nullopt;
    const int scale = gdk_window_get_scale_factor(own);
    WindowOnScreen seen;
    seen.client = wxRect(*x / scale, *y / scale, *width / scale, *height / scale);
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"; none without a window manager.
    const std::string extents = commandOutput("xprop -id " + id + " _NET_FRAME_EXTENTS 2>/dev/null");
    const size_t equals = extents.find(" = ");
    if (equals != std::string::npos) {
        int sides[4] = {0, 0, 0, 0};
        if (std::sscanf(extents.c_str() + equals + 3, "%d, %d, %d, %d", &sides[0], &sides[1], &sides[2], &sides[3]) ==
            4) {
            // Parts of a device pixel of frame count whole.
            seen.left = (sides[0] + scale - 1) / scale;
            seen.right = (sides[1] + scale - 1) / scale;
            seen.top = (sides[2] + scale - 1) / scale;
            seen.bottom = (sides[3] + scale - 1) / scale;
        }
    }
    return seen;
}

// The window once the window manager has shown it and it kept its place and size for a while
// (a window manager and the toolkit may move or size it again just after mapping it). Each
// look starts two outside programs, which take a while on a machine running many tests.
inline std::optional<WindowOnScreen> settledOnScreen(const wxTopLevelWindow& window, int limitMs = 15000)
{
    std::optional<WindowOnScreen> last;
    int still = 0;
    pumpUntil(
        [&] {
            const std::optional<WindowOnScreen> now = windowOnScreen(window);
            still = now && last && now->framed() == last->framed() ? still + 1 : 0;
            last = now;
            return still >= 4;
        },
        limitMs);
    return still >= 4 ? last : std::nullopt;
}

// Whether the display server holds the window at the size the toolkit laid it out for. Under a
// window manager a size asked for is granted later, and grants of sizes asked for earlier may
// still be on their way back, each laying the window out again; on a bare display it holds at
// once.
inline bool shownAsLaidOut(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* own = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    if (own == nullptr || !GDK_IS_X11_WINDOW(own))
        return own != nullptr;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(GDK_WINDOW_XDISPLAY(own), GDK_WINDOW_XID(own), &root, &x, &y, &width, &height, &border, &depth))
        return false;
    const int scale = gdk_window_get_scale_factor(own);
    return int(width) == gtk_widget_get_allocated_width(widget) * scale &&
           int(height) == gtk_widget_get_allocated_height(widget) * scale;
}
