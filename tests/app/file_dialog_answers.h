#pragma once
// A file dialog of the main window answered in a test (under wxTEST_DIALOG), without showing it.
#include "SvgFileChooser.h"

#include <wx/filedlg.h>
#include <wx/testing.h>

#include <string>
#include <vector>

// Answers a file dialog with `paths`: all of them for the dialog that takes several, the first
// for any other, Cancel when there is none. Keeps the dialog's title.
class AnswerFiles : public wxExpectModalBase<wxFileDialog, AnswerFiles> {
public:
    explicit AnswerFiles(std::vector<std::string> paths, wxString* title = nullptr)
        : m_paths(std::move(paths)), m_title(title)
    {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        if (m_title != nullptr)
            *m_title = dialog->GetMessage();
        if (m_paths.empty())
            return wxID_CANCEL;
        if (auto* several = dynamic_cast<SvgFilesDialog*>(dialog)) {
            std::vector<wxString> paths;
            for (const std::string& path : m_paths)
                paths.push_back(wxString::FromUTF8(path));
            several->SetPaths(paths);
        } else {
            dialog->SetPath(wxString::FromUTF8(m_paths.front()));
        }
        return wxID_OK;
    }

private:
    std::vector<std::string> m_paths;
    wxString* m_title;
};
