#include "MyFileDropTarget.h"

#include "DocumentSession.h"

#include <wx/event.h>

#include <vector>

bool MyFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& filenames)
{
    if (filenames.empty())
        return true;
    std::vector<wxString> paths(filenames.begin(), filenames.end());
    // A queued call dies with the window when the window goes first.
    m_window.CallAfter([session = &m_session, paths] { session->openOrInsertDroppedFiles(paths); });
    return true;
}
