#include "UtilsKeyboardFocus.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>

bool holdsKeyboard(const wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(&window));
    if (widget == nullptr || top == nullptr || top->GetHandle() == nullptr || !GTK_IS_WINDOW(top->GetHandle()))
        return false;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(top->GetHandle()));
    return focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

void takeKeyboard(wxWindow& window)
{
    if (holdsKeyboard(window))
        return;
    window.SetFocus();
    // A panel whose record already names it hands the request on to no one: the window's own
    // GTK widget is asked to take the keys.
    if (!holdsKeyboard(window))
        window.wxWindow::SetFocus();
}
