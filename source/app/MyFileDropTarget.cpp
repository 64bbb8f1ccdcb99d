#include "MyFileDropTarget.h"

#include "MainFrame.h"

#include <vector>

bool MyFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& filenames)
{
    if (filenames.empty())
        return true;
    std::vector<wxString> paths(filenames.begin(), filenames.end());
    // A queued call dies with the window when the window goes first.
    m_frame->CallAfter([frame = m_frame, paths] { frame->openOrInsertDroppedFiles(paths); });
    return true;
}
