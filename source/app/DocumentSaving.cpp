/*
 * Saves a document to its own path, or to one obtained from a caller-supplied chooser.
 */
#include "DocumentSaving.h"

#include "SvgDocument.h"

#include "SvgFileChooser.h"

#include <wx/intl.h>

wxString chooseSvgSavePath(wxWindow* parent, const wxString& defaultName)
{
    const std::optional<SvgFileChoice> choice =
        chooseSvgFile(parent, _("Save SVG file"), wxEmptyString, defaultName, SvgFileUse::save);
    return choice ? choice->path : wxString();
}

bool saveDocument(qbSvgDocument& document, const SavePathChooser& choose)
{
    if (!document.getFilePath().empty())
        return document.Save();
    // Calling an empty std::function would throw, so a missing chooser counts as a cancel: the
    // path stays empty and SaveAs is skipped.
    const wxString path = choose ? choose(document.getFileName()) : wxString();
    return !path.empty() && document.SaveAs(path);
}
