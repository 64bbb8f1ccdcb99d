/*
 * Asks the X display server where a top-level window lies, whether its size matches the toolkit's
 * layout and whether it has the keyboard. The queries start from the widget's GdkWindow, which is
 * null until the widget is realized. Position and frame come from the output of xwininfo and
 * xprop, size and focus from Xlib calls on the toolkit's own connection. The server counts device
 * pixels, so the window's scale factor converts between the two. Taking the keyboard repeats the
 * focus query while events are pumped.
 */
#include "window_on_screen.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

std::optional<WindowOnScreen> windowOnScreen(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* own = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    if (own == nullptr || !GDK_IS_X11_WINDOW(own))
        return std::nullopt;
    const std::string id = std::to_string(gdk_x11_window_get_xid(own));
    const std::string info = commandOutput("xwininfo -id " + id + " 2>/dev/null");
    // Empty output from a failed command also ends here, as does a window that is mapped inside an
    // unmapped parent.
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
        // The sides are used only when all four numbers parse; otherwise the extents stay 0. At
        // scale 2 a side of 5 device pixels becomes (5 + 1) / 2 = 3.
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

bool shownAsLaidOut(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* own = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    // Without an X11 window there is no server size to compare, so an existing window counts as
    // laid out.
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

bool holdsKeyboard(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* own = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    if (own == nullptr || !GDK_IS_X11_WINDOW(own))
        return false;
    Display* display = GDK_WINDOW_XDISPLAY(own);
    const ::Window wanted = GDK_WINDOW_XID(own);
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // Without a window manager the keys go to the window under the pointer.
    if (focus == PointerRoot) {
        ::Window root = 0, child = DefaultRootWindow(display);
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned buttons = 0;
        // Walks down from the root: each query names the child under the pointer, and the walk
        // ends with the innermost window in `focus`.
        do
            focus = child;
        while (XQueryPointer(display, focus, &root, &child, &rootX, &rootY, &x, &y, &buttons) && child != 0);
    }
    // The focus may rest on a window inside the top-level one.
    while (focus != 0 && focus != PointerRoot && focus != wanted) {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        // Climbs one parent at a time. Reaching the root sets `focus` to 0, which ends the loop
        // with false: the keys belong to another top-level window. The child list is allocated by
        // Xlib and must be freed on each step.
        if (!XQueryTree(display, focus, &root, &parent, &children, &count))
            return false;
        if (children != nullptr)
            XFree(children);
        focus = parent == root ? 0 : parent;
    }
    return focus == wanted;
}

bool takeKeyboard(wxTopLevelWindow& window, int limitMs)
{
    // A window manager that is slow to handle requests may give the keyboard to a window mapped
    // before the raise but handled after it: the raise is asked again while the keys go elsewhere.
    wxStopWatch watch;
    long asked = 0;
    window.Raise();
    return pumpUntil(
        [&] {
            if (holdsKeyboard(window))
                return true;
            // The condition is polled often, so raises are kept at least a second apart: after the
            // first one, the next comes no sooner than 1000 ms, then 2000 ms.
            if (watch.Time() - asked >= 1000) {
                asked = watch.Time();
                window.Raise();
            }
            return false;
        },
        limitMs);
}
