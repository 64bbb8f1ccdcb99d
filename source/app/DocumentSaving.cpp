#include "DocumentSaving.h"

#include "SvgDocument.h"

#include <wx/filedlg.h>

wxString chooseSvgSavePath(const wxString& defaultName)
{
    return wxFileSelector(_("Save SVG file"), wxEmptyString, defaultName, "svg", _("SVG files (*.svg)|*.svg"),
                          wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

bool saveDocument(qbSvgDocument& document, const SavePathChooser& choose)
{
    if (!document.getFilePath().empty())
        return document.Save();
    const wxString path = choose ? choose(document.getFileName()) : wxString();
    return !path.empty() && document.SaveAs(path);
}
