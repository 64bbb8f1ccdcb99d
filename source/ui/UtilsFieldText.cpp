/*
 * Measures text as a GTK entry lays it out, using Pango layouts, and sets an entry's requested
 * width from a pixel count. Functions that need a real GtkEntry go through one checked cast and
 * return 0 or do nothing when the window's widget is something else.
 */
#include "UtilsFieldText.h"

#include <wx/string.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace {

GtkEntry* entryOf(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    return widget != nullptr && GTK_IS_ENTRY(widget) ? GTK_ENTRY(widget) : nullptr;
}

int layoutWidth(PangoLayout* layout)
{
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    return width;
}

}  // namespace

int entryTextExtent(wxWindow* entry, const wxString& text)
{
    GtkWidget* widget = entry->GetHandle();
    if (widget == nullptr)
        return entry->GetTextExtent(text).x;
    // This layout is newly created and owned here, hence the unref after measuring.
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, text.utf8_str());
    const int width = layoutWidth(layout);
    g_object_unref(layout);
    return width;
}

int entryWidestNumberExtent(wxWindow* entry, const std::vector<wxString>& texts)
{
    // Digits are not all equally wide in every font.
    wxUniChar widest = '0';
    // Starts below any real width, so the first digit is always taken.
    int widestWidth = -1;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const int width = entryTextExtent(entry, wxString(digit));
        if (width > widestWidth) {
            widestWidth = width;
            widest = digit;
        }
    }
    int extent = 0;
    for (wxString text : texts) {
        // Each "0" is a placeholder: if 4 is the widest digit, "100" is measured as "144". The
        // loop variable is a copy, so the caller's texts stay unchanged.
        text.Replace("0", wxString(widest));
        extent = std::max(extent, entryTextExtent(entry, text));
    }
    return extent;
}

int entryShownTextExtent(wxWindow* entry)
{
    GtkEntry* gtkEntry = entryOf(entry);
    // This layout belongs to the entry and must not be unreferenced.
    return gtkEntry != nullptr ? layoutWidth(gtk_entry_get_layout(gtkEntry)) : 0;
}

int entryTextAreaWidth(wxWindow* entry)
{
    GtkEntry* gtkEntry = entryOf(entry);
    // Before the widget is realized its text area is not yet meaningful, so 0 is returned.
    if (gtkEntry == nullptr || !gtk_widget_get_realized(GTK_WIDGET(gtkEntry)))
        return 0;
    GdkRectangle area{};
    gtk_entry_get_text_area(gtkEntry, &area);
    return area.width;
}

void reserveEntryTextWidth(wxWindow* entry, int width)
{
    GtkEntry* gtkEntry = entryOf(entry);
    if (gtkEntry == nullptr)
        return;
    // The entry asks for whole characters of its font's average width (of a letter or a digit,
    // whichever is wider), rounded up to whole pixels.
    PangoContext* context = gtk_widget_get_pango_context(GTK_WIDGET(gtkEntry));
    PangoFontMetrics* metrics = pango_context_get_metrics(context, pango_context_get_font_description(context),
                                                          pango_context_get_language(context));
    const int average = std::max(pango_font_metrics_get_approximate_char_width(metrics),
                                 pango_font_metrics_get_approximate_digit_width(metrics));
    pango_font_metrics_unref(metrics);
    // Pango units are rounded up to pixels, and the minimum of 1 keeps the next division valid.
    const int character = std::max(1, (average + PANGO_SCALE - 1) / PANGO_SCALE);
    // Rounds up to whole characters: 50 pixels at 8 per character give 7, which reserves 56.
    gtk_entry_set_width_chars(gtkEntry, std::max(1, (width + character - 1) / character));
    // Discards the cached best size, so the next layout asks the entry again.
    entry->InvalidateBestSize();
}
