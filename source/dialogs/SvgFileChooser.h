#pragma once
// The one way the program asks the user for an SVG file to open or a path to save one to: the
// toolkit's file dialog with the SVG filter. Tests answer it with wxTEST_DIALOG and an
// expectation of wxFileDialog that sets the path (no native dialog is shown then).
#include <wx/string.h>

#include <wx/filedlg.h>

#include <optional>
#include <vector>

class wxWindow;

enum class SvgFileUse {
    open,  // an existing file
    save,  // any path; an existing file is replaced only after the user agreed
};

struct SvgFileChoice {
    wxString path;
    wxString folder;  // the folder the dialog ended in
};

// Asks with `title`, starting in `folder` (empty: the toolkit's choice) with `defaultName`
// proposed; nothing when the user cancels.
std::optional<SvgFileChoice> chooseSvgFile(wxWindow* parent, const wxString& title, const wxString& folder,
                                           const wxString& defaultName, SvgFileUse use);

// The files the user chose to place, in the order the dialog gives them, and the folder it
// ended in.
struct SvgFilesChoice {
    std::vector<wxString> paths;
    wxString folder;
};

// Asks for one or more existing SVG files with `title`, starting in `folder`; nothing when the
// user cancels.
std::optional<SvgFilesChoice> chooseSvgFiles(wxWindow* parent, const wxString& title, const wxString& folder);

// The dialog chooseSvgFiles shows. GTK's chooser reports the chosen files once it has loaded
// its folder; paths the program sets here (as the tests' answers do) stand for the choice
// until then.
class SvgFilesDialog : public wxFileDialog {
public:
    SvgFilesDialog(wxWindow* parent, const wxString& title, const wxString& folder);
    void SetPaths(const std::vector<wxString>& paths) { m_setPaths = paths; }
    std::vector<wxString> chosenPaths() const;

private:
    std::vector<wxString> m_setPaths;
};

// The file the user chose in `dialog` after OK. GTK's chooser reports it once it has loaded
// its folder; a path set on the dialog by the program (as the tests' answers do) is kept by
// the toolkit's own side until then.
wxString chosenPath(const wxFileDialog& dialog);
