#include "UtilsWorkArea.h"

#include "ScreenPlacement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace {

GtkWindow* gtkWindowOf(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    return widget != nullptr && GTK_IS_WINDOW(widget) ? GTK_WINDOW(widget) : nullptr;
}

// Whether the display has shown the window: a window manager maps a window some time after the
// program asked for it, and places and frames it first. Until then the position the window
// reports is not where it will be, and its frame is not known.
bool mappedOnScreen(GtkWindow* window)
{
    GdkWindow* own = window != nullptr ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
    return own != nullptr && gtk_widget_get_mapped(GTK_WIDGET(window)) &&
           (gdk_window_get_state(own) & GDK_WINDOW_STATE_WITHDRAWN) == 0;
}

}  // namespace

std::optional<ShownWindow> shownWindowOf(const wxTopLevelWindow& window)
{
    GtkWindow* gtk = gtkWindowOf(window);
    if (!mappedOnScreen(gtk))
        return std::nullopt;
    GdkWindow* own = gtk_widget_get_window(GTK_WIDGET(gtk));
    // Both asked of the display server, in the toolkit's pixels: the frame's rectangle from the
    // extents the window manager published, the client area's origin on the screen.
    GdkRectangle framed;
    gdk_window_get_frame_extents(own, &framed);
    ShownWindow shown;
    gdk_window_get_origin(own, &shown.client.x, &shown.client.y);
    shown.client.width = gdk_window_get_width(own);
    shown.client.height = gdk_window_get_height(own);
    shown.frame.left = std::max(0, shown.client.x - framed.x);
    shown.frame.top = std::max(0, shown.client.y - framed.y);
    shown.frame.right = std::max(0, framed.x + framed.width - shown.client.x - shown.client.width);
    shown.frame.bottom = std::max(0, framed.y + framed.height - shown.client.y - shown.client.height);
    return shown;
}

wxRect ShownWindow::framed() const
{
    return wxRect(client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
                  client.height + frame.top + frame.bottom);
}

namespace {

// Moves and sizes the window that the display shows as `shown` so that its client area is
// `client`; nothing when it is there already.
void moveShown(GtkWindow* gtk, const ShownWindow& shown, const wxRect& client)
{
    if (client == shown.client)
        return;
    // The position of a framed window is its frame's (the toolkit's default gravity).
    gtk_window_resize(gtk, std::max(1, client.width), std::max(1, client.height));
    gtk_window_move(gtk, client.x - shown.frame.left, client.y - shown.frame.top);
}

// Fits the window as the display shows it, frame included; before the display shows it, the
// rectangle the toolkit will ask for (the frame counted as far as the toolkit knows it).
void fitNow(wxTopLevelWindow& window)
{
    const wxRect area = workAreaOf(&window);
    GtkWindow* gtk = gtkWindowOf(window);
    if (const std::optional<ShownWindow> shown = shownWindowOf(window)) {
        moveShown(gtk, *shown, fitFramedIntoWorkArea(shown->client, shown->frame, area));
        return;
    }
    // Asked to show but not shown yet: what it reports now is no place on the screen.
    if (gtk != nullptr && gtk_widget_get_mapped(GTK_WIDGET(gtk)))
        return;
    const wxRect now = window.GetRect();
    const wxRect fitted = fitIntoWorkArea(now, area);
    if (fitted != now)
        window.SetSize(fitted);
}

gboolean onMappedOnScreen(GtkWidget*, GdkEvent*, gpointer window)
{
    fitNow(*static_cast<wxTopLevelWindow*>(window));
    return FALSE;
}

}  // namespace

namespace {

wxRect workAreaOfDisplay(int found)
{
    return wxDisplay(found != wxNOT_FOUND ? unsigned(found) : 0u).GetClientArea();
}

}  // namespace

wxRect workAreaOf(const wxWindow* window)
{
    return workAreaOfDisplay(window != nullptr ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND);
}

wxRect workAreaAt(const wxPoint& point)
{
    return workAreaOfDisplay(wxDisplay::GetFromPoint(point));
}

void keepInsideWorkArea(wxTopLevelWindow& window)
{
    fitNow(window);
    // The display tells of each showing once the window manager has placed and framed the
    // window; a file chooser has chosen its own size by then. The signal ends with the window.
    if (GtkWindow* gtk = gtkWindowOf(window))
        g_signal_connect(gtk, "map-event", G_CALLBACK(onMappedOnScreen), &window);
}

namespace {

// How long the window waits for its window manager's frame before it shows: two frames of the
// screen.
constexpr std::chrono::milliseconds kFrameAnswerWait(33);

// The frame the window manager published for the X window `xid` (in device pixels), once it
// has; nothing when it has not.
std::optional<FrameExtents> publishedFrame(Display* display, Window xid, Atom extentsAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<FrameExtents> frame;
    if (XGetWindowProperty(display, xid, extentsAtom, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && type == XA_CARDINAL && format == 32 && count == 4) {
        const auto* sides = reinterpret_cast<const long*>(data);
        frame = FrameExtents{int(sides[0]), int(sides[1]), int(sides[2]), int(sides[3])};
    }
    if (data != nullptr)
        XFree(data);
    return frame;
}

// A window shown before its window manager told its frame: the rectangle it was given, frame
// included, and the size of its own area it showed with.
struct ShownWithoutFrame {
    wxTopLevelWindow* window;
    wxRect asked;
    wxSize shownClient;
};

gboolean onLateFrame(GtkWidget* widget, GdkEventProperty* event, gpointer data)
{
    if (event->atom != gdk_atom_intern_static_string("_NET_FRAME_EXTENTS") || event->state != GDK_PROPERTY_NEW_VALUE)
        return FALSE;
    const ShownWithoutFrame shown = *static_cast<ShownWithoutFrame*>(data);
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(onLateFrame), data);
    // The toolkit has counted the frame in by now, keeping the window's own area and growing its
    // rectangle by the frame. After what the display sent before the frame (a size the user gave
    // the window meanwhile, which stays), the window takes its rectangle back, frame included: a
    // window manager slow to answer must not make a window larger at every start.
    wxTopLevelWindow& window = *shown.window;
    window.CallAfter([&window, shown] {
        GdkWindow* own = gtk_widget_get_window(window.GetHandle());
        if (own == nullptr || window.IsMaximized() || window.IsFullScreen())
            return;
        if (wxSize(gdk_window_get_width(own), gdk_window_get_height(own)) == shown.shownClient)
            window.SetSize(shown.asked.GetSize());
    });
    return FALSE;
}

// Has `window`, about to show without its frame, take the rectangle it was given back once its
// window manager tells the frame.
void sizeWhenTheFrameComes(wxTopLevelWindow& window, GtkWindow* gtk)
{
    // The size the toolkit will ask for the window's own area, menu and status bars included.
    int width = 0, height = 0;
    gtk_window_get_size(gtk, &width, &height);
    auto* shown = new ShownWithoutFrame{&window, window.GetRect(), wxSize(width, height)};
    g_signal_connect_data(
        gtk, "property-notify-event", G_CALLBACK(onLateFrame), shown,
        [](gpointer data, GClosure*) { delete static_cast<ShownWithoutFrame*>(data); }, GConnectFlags(0));
}

}  // namespace

void takeInFrameBeforeShowing(wxTopLevelWindow& window)
{
    GtkWindow* gtk = gtkWindowOf(window);
    if (gtk == nullptr || gtk_widget_get_mapped(GTK_WIDGET(gtk)) || window.IsShown())
        return;
    GdkScreen* screen = gtk_widget_get_screen(GTK_WIDGET(gtk));
    if (!GDK_IS_X11_SCREEN(screen) ||
        !gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS")))
        return;
    gtk_widget_realize(GTK_WIDGET(gtk));
    GdkWindow* own = gtk_widget_get_window(GTK_WIDGET(gtk));
    if (own == nullptr || !GDK_IS_X11_WINDOW(own))
        return;
    Display* display = GDK_WINDOW_XDISPLAY(own);
    const Window xid = GDK_WINDOW_XID(own);
    const Atom extentsAtom = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    std::optional<FrameExtents> frame = publishedFrame(display, xid, extentsAtom);
    if (!frame) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = xid;
        request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        request.xclient.format = 32;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &request);
        XFlush(display);
        // A window manager answers at once. One that is slow (a loaded machine) or never answers
        // though it says it does must not hold the window off the screen: after a frame or two it
        // shows without the frame, which then comes as the manager frames it.
        const auto limit = std::chrono::steady_clock::now() + kFrameAnswerWait;
        while (!(frame = publishedFrame(display, xid, extentsAtom)) && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!frame) {
        sizeWhenTheFrameComes(window, gtk);
        return;
    }
    const int scale = std::max(1, gdk_window_get_scale_factor(own));
    wxTopLevelWindow::DecorSize decor;
    decor.left = frame->left / scale;
    decor.right = frame->right / scale;
    decor.top = frame->top / scale;
    decor.bottom = frame->bottom / scale;
    const wxRect asked = window.GetRect();
    window.GTKUpdateDecorSize(decor);
    if (window.GetRect() != asked)
        window.SetSize(asked);
}

namespace {

// The shown top-level window that `window` belongs to, or null.
const wxTopLevelWindow* ownerOf(const wxTopLevelWindow& window)
{
    const auto* owner = dynamic_cast<const wxTopLevelWindow*>(
        window.GetParent() != nullptr ? wxGetTopLevelParent(window.GetParent()) : nullptr);
    return owner != nullptr && owner->IsShown() ? owner : nullptr;
}

// The owner's framed rectangle as the display shows it (as the toolkit knows it before that);
// empty without an owner.
wxRect framedRectOf(const wxTopLevelWindow* owner)
{
    if (owner == nullptr)
        return wxRect();
    if (const std::optional<ShownWindow> shown = shownWindowOf(*owner))
        return shown->framed();
    return owner->GetScreenRect();
}

// The client area of `window`, of `client`'s size and with `frame` around it, centred on its
// owner inside the work area.
wxRect centredOnOwner(const wxTopLevelWindow& window, const wxSize& client, const FrameExtents& frame)
{
    const wxTopLevelWindow* owner = ownerOf(window);
    const wxRect area = workAreaOf(owner != nullptr ? static_cast<const wxWindow*>(owner) : &window);
    return centreFramedOn(client, frame, framedRectOf(owner), area);
}

gboolean onFirstMappedCentre(GtkWidget* widget, GdkEvent*, gpointer data)
{
    auto& window = *static_cast<wxTopLevelWindow*>(data);
    // Once only: a window shown again stays where it was left.
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(onFirstMappedCentre), data);
    if (const std::optional<ShownWindow> shown = shownWindowOf(window))
        moveShown(GTK_WINDOW(widget), *shown, centredOnOwner(window, shown->client.GetSize(), shown->frame));
    return FALSE;
}

}  // namespace

void centreOnParent(wxTopLevelWindow& window)
{
    GtkWindow* gtk = gtkWindowOf(window);
    if (const std::optional<ShownWindow> shown = shownWindowOf(window)) {
        moveShown(gtk, *shown, centredOnOwner(window, shown->client.GetSize(), shown->frame));
        return;
    }
    // Not shown yet: the owner's frame, from the same window manager, is the best guess of its
    // own; the display tells the real one when it shows the window.
    const wxTopLevelWindow* owner = ownerOf(window);
    const std::optional<ShownWindow> ownerShown = owner != nullptr ? shownWindowOf(*owner) : std::nullopt;
    const FrameExtents frame = ownerShown ? ownerShown->frame : FrameExtents{};
    const wxRect client = centredOnOwner(window, window.GetClientSize(), frame);
    window.Move(client.x - frame.left, client.y - frame.top);
    if (gtk != nullptr)
        g_signal_connect(gtk, "map-event", G_CALLBACK(onFirstMappedCentre), &window);
}
