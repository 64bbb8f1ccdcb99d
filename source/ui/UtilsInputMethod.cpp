#include "UtilsInputMethod.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

void dropInputMethod(wxWindow& window)
{
#ifdef __WXGTK__
    if (window.m_imContext != nullptr) {
        g_object_unref(window.m_imContext);
        window.m_imContext = nullptr;
    }
#else
    (void)window;
#endif
}

}  // namespace

void takeKeysWithoutInputMethod(wxWindow& window)
{
    // The toolkit makes the context when the window is realised and asks it about every key the
    // window's handlers leave; with none, those keys go on to the menus' accelerators.
    dropInputMethod(window);
    window.Bind(wxEVT_CREATE, [&window](wxWindowCreateEvent& event) {
        dropInputMethod(window);
        event.Skip();
    });
    window.Bind(wxEVT_SET_FOCUS, [&window](wxFocusEvent& event) {
        dropInputMethod(window);
        event.Skip();
    });
}
