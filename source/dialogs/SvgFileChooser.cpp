#include "SvgFileChooser.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

wxString chosenPath(const wxFileDialog& dialog)
{
    const wxString path = dialog.GetPath();
    return path.empty() ? dialog.wxFileDialogBase::GetPath() : path;
}

std::optional<SvgFileChoice> chooseSvgFile(wxWindow* parent, const wxString& title, const wxString& folder,
                                           const wxString& defaultName, SvgFileUse use)
{
    const long style = use == SvgFileUse::open ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    // The filter's words stay as they are in every language.
    wxFileDialog dialog(parent, title, folder, defaultName, "SVG files (*.svg)|*.svg", style);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    SvgFileChoice choice;
    choice.path = chosenPath(dialog);
    if (choice.path.empty())
        return std::nullopt;
    choice.folder = wxPathOnly(choice.path);
    return choice;
}
