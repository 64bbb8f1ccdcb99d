/*
 * Exchanges text with the system clipboard through the toolkit's global clipboard object. Each
 * path that opens it also closes it before returning.
 */
#include "UtilsClipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

bool copyToClipboard(const wxString& text)
{
    if (!wxTheClipboard->Open())
        return false;
    // SetData takes ownership of the data object, so it must not be deleted here.
    const bool placed = wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    return placed;
}

wxString getClipboardText()
{
    if (!wxTheClipboard->Open())
        return wxString();
    wxString text;
    // One text object reads either form, Unicode first.
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText();
    }
    wxTheClipboard->Close();
    return text;
}

bool hasClipboardText()
{
    return wxTheClipboard->IsSupported(wxDF_TEXT) || wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
}
