/*
 * Builds the shared failure reasons, translated at the time of the call.
 */
#include "ExportFailures.h"

#include <wx/intl.h>

Failure InvalidImageFailure()
{
    return fail(_("The image to export is not valid: it has no pixels."));
}

Failure ImageTooLargeFailure(const wxString& format)
{
    return fail(wxString::Format(_("The image is too large to be written as %s."), format));
}
