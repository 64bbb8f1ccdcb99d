#include "UtilsWorkArea.h"

#include "ScreenPlacement.h"

#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

namespace {

// The window's rectangle as the toolkit has it now. A dialog of the toolkit's own (the file
// chooser) sizes itself as it shows, past the program's knowledge of its size: its own
// window is asked.
wxRect rectNow(wxTopLevelWindow& window)
{
    if (GtkWidget* widget = window.GetHandle();
        widget != nullptr && GTK_IS_WINDOW(widget) && gtk_widget_get_mapped(widget)) {
        wxRect rect;
        gtk_window_get_position(GTK_WINDOW(widget), &rect.x, &rect.y);
        gtk_window_get_size(GTK_WINDOW(widget), &rect.width, &rect.height);
        return rect;
    }
    return window.GetRect();
}

void fitNow(wxTopLevelWindow& window)
{
    const wxRect now = rectNow(window);
    const wxRect fitted = fitIntoWorkArea(now, workAreaOf(&window));
    if (fitted == now)
        return;
    GtkWidget* widget = window.GetHandle();
    if (widget != nullptr && GTK_IS_WINDOW(widget) && gtk_widget_get_mapped(widget)) {
        gtk_window_resize(GTK_WINDOW(widget), fitted.width, fitted.height);
        gtk_window_move(GTK_WINDOW(widget), fitted.x, fitted.y);
    } else {
        window.SetSize(fitted);
    }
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
    window.Bind(wxEVT_SHOW, [&window](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown())
            return;
        fitNow(window);
        // The size the toolkit gives as the window maps arrives after this event.
        wxWeakRef<wxTopLevelWindow> shown(&window);
        window.CallAfter([shown] {
            if (shown)
                fitNow(*shown);
        });
    });
}
