#include "UtilsWorkArea.h"

#include "ScreenPlacement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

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

// Fits the window as the display shows it, frame included; before the display shows it, the
// rectangle the toolkit will ask for (the frame counted as far as the toolkit knows it).
void fitNow(wxTopLevelWindow& window)
{
    const wxRect area = workAreaOf(&window);
    GtkWindow* gtk = gtkWindowOf(window);
    if (const std::optional<ShownWindow> shown = shownWindowOf(window)) {
        const wxRect fitted = fitFramedIntoWorkArea(shown->client, shown->frame, area);
        if (fitted == shown->client)
            return;
        // The position of a framed window is its frame's (the toolkit's default gravity).
        gtk_window_resize(gtk, std::max(1, fitted.width), std::max(1, fitted.height));
        gtk_window_move(gtk, fitted.x - shown->frame.left, fitted.y - shown->frame.top);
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

wxRect workAreaOf(const wxWindow* window)
{
    const int found = window != nullptr ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    return wxDisplay(found != wxNOT_FOUND ? unsigned(found) : 0u).GetClientArea();
}

void keepInsideWorkArea(wxTopLevelWindow& window)
{
    fitNow(window);
    // The display tells of each showing once the window manager has placed and framed the
    // window; a file chooser has chosen its own size by then. The signal ends with the window.
    if (GtkWindow* gtk = gtkWindowOf(window))
        g_signal_connect(gtk, "map-event", G_CALLBACK(onMappedOnScreen), &window);
}
