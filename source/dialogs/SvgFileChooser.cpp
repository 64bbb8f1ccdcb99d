/*
 * Shows the toolkit's file dialog for one SVG file or several and returns the chosen paths with
 * their folder. Both choosers report a cancelled dialog and an accepted one without a path alike,
 * as an empty optional, so a returned choice has at least one non-empty path.
 */
#include "SvgFileChooser.h"

#include "UtilsWorkArea.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace {

// The filter's words stay as they are in every language.
const char* const kSvgFilter = "SVG files (*.svg)|*.svg";

}  // namespace

wxString chosenPath(const wxFileDialog& dialog)
{
    const wxString path = dialog.GetPath();
    // The qualified call bypasses the platform's override and reads the path stored in the base
    // class.
    return path.empty() ? dialog.wxFileDialogBase::GetPath() : path;
}

std::optional<SvgFileChoice> chooseSvgFile(wxWindow* parent, const wxString& title, const wxString& folder,
                                           const wxString& defaultName, SvgFileUse use)
{
    const long style = use == SvgFileUse::open ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    wxFileDialog dialog(parent, title, folder, defaultName, kSvgFilter, style);
    keepInsideWorkArea(dialog);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    SvgFileChoice choice;
    choice.path = chosenPath(dialog);
    if (choice.path.empty())
        return std::nullopt;
    // Taken from the path itself: /art/a.svg gives /art.
    choice.folder = wxPathOnly(choice.path);
    return choice;
}

SvgFilesDialog::SvgFilesDialog(wxWindow* parent, const wxString& title, const wxString& folder)
    : wxFileDialog(parent, title, folder, wxEmptyString, kSvgFilter, wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE)
{
    keepInsideWorkArea(*this);
}

std::vector<wxString> SvgFilesDialog::chosenPaths() const
{
    wxArrayString chosen;
    GetPaths(chosen);
    std::vector<wxString> paths;
    // Empty entries are dropped before the fallback is decided, so a list holding one empty string
    // still yields m_setPaths.
    for (const wxString& path : chosen)
        if (!path.empty())
            paths.push_back(path);
    return paths.empty() ? m_setPaths : paths;
}

std::optional<SvgFilesChoice> chooseSvgFiles(wxWindow* parent, const wxString& title, const wxString& folder)
{
    SvgFilesDialog dialog(parent, title, folder);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    SvgFilesChoice choice;
    choice.paths = dialog.chosenPaths();
    if (choice.paths.empty())
        return std::nullopt;
    // The first path stands for all; front() needs the emptiness check above.
    choice.folder = wxPathOnly(choice.paths.front());
    return choice;
}
