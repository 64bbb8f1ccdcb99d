/*
 * Puts a note into a band that would otherwise be empty; the returned pointer tells the caller
 * whether one was made.
 */
#include "DialogsRecentNote.h"

#include "UtilsAppearance.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxStaticText* addNothingRecentNote(wxWindow* parent, wxSizer* band, size_t shown, int flags, int border)
{
    if (shown != 0)
        return nullptr;
    auto* note = new wxStaticText(parent, wxID_ANY, _("None yet"));
    SetTextDarkTheme(note);
    band->Add(note, 0, flags, border);
    return note;
}
