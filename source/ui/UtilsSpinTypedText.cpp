#include "UtilsSpinTypedText.h"

#include "TypedNumber.h"

#include <wx/spinctrl.h>

#include <gtk/gtk.h>

namespace {

// Set while the field refused its text, until the field would write its value over it.
constexpr const char* kKeepText = "trellisform-keep-typed-text";

gint onInput(GtkSpinButton* spin, gdouble* value, gpointer data)
{
    GtkAdjustment* adjustment = gtk_spin_button_get_adjustment(spin);
    const double shown = gtk_adjustment_get_value(adjustment);
    const NumberFieldLimits limits{gtk_adjustment_get_lower(adjustment), gtk_adjustment_get_upper(adjustment),
                                   gtk_spin_button_get_digits(spin)};
    const wxString text = wxString::FromUTF8(gtk_entry_get_text(GTK_ENTRY(spin)));
    if (RefusedTypedText(GPOINTER_TO_INT(data)) == RefusedTypedText::replaced) {
        *value = typedNumberOrShown(text, limits, shown);
        return TRUE;
    }
    double typed = 0.0;
    const bool taken = checkTypedNumber(text, limits, shown, typed) == TypedNumber::valid;
    // The field sets the value it is handed; the value it holds leaves it unchanged.
    *value = taken ? typed : shown;
    g_object_set_data(G_OBJECT(spin), kKeepText, GINT_TO_POINTER(taken ? 0 : 1));
    return TRUE;
}

// The field writes its value as text right after it read the text; a refused text stays.
gboolean onOutput(GtkSpinButton* spin, gpointer)
{
    if (g_object_get_data(G_OBJECT(spin), kKeepText) == nullptr)
        return FALSE;
    g_object_set_data(G_OBJECT(spin), kKeepText, nullptr);
    return TRUE;
}

// The field reads its text when it hears that the keyboard left it, which GTK tells it only
// while its window holds the desktop's keyboard; a window shown without a window manager may
// never hold it, and the number typed then stayed as typed ("50" where the field shows "50.0").
// The field's place as its window's focus changes either way, so the text is read then.
void onFocusMoved(GObject* object, GParamSpec*, gpointer)
{
    GtkWidget* widget = GTK_WIDGET(object);
    if (!gtk_widget_is_focus(widget))
        gtk_spin_button_update(GTK_SPIN_BUTTON(widget));
}

}  // namespace

void readTypedNumbers(wxSpinCtrlDouble* field, RefusedTypedText refused)
{
    GtkWidget* widget = field->GetHandle();
    if (widget == nullptr || !GTK_IS_SPIN_BUTTON(widget))
        return;
    // A numeric spin field drops every character but digits, a sign and the C library's
    // decimal separator as they are typed: the text left is then another number than the one
    // typed, which no reader can tell.
    gtk_spin_button_set_numeric(GTK_SPIN_BUTTON(widget), FALSE);
    g_signal_connect(widget, "input", G_CALLBACK(onInput), GINT_TO_POINTER(int(refused)));
    if (refused == RefusedTypedText::kept)
        g_signal_connect(widget, "output", G_CALLBACK(onOutput), nullptr);
    g_signal_connect(widget, "notify::is-focus", G_CALLBACK(onFocusMoved), nullptr);
}

void readTypedNumberNow(wxSpinCtrlDouble* field)
{
    GtkWidget* widget = field->GetHandle();
    if (widget != nullptr && GTK_IS_SPIN_BUTTON(widget))
        gtk_spin_button_update(GTK_SPIN_BUTTON(widget));
}
