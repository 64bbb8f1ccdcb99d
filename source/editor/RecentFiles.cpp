/*
 * Small calculations behind opening files: cleaning up a path, mapping a menu id to a list entry,
 * centring the pop-up, naming a group and sorting out a drop. They keep no state and do not depend
 * on each other.
 */
#include "RecentFiles.h"

#include <wx/filename.h>

#include <algorithm>

wxString absoluteFilePath(const wxString& path, const wxString& workingFolder)
{
    if (path.empty())
        return path;
    // Joined by hand: the toolkit takes a leading "~" for the home folder, which only a shell
    // expands; a path that still begins with it names a folder "~".
    wxFileName name(path.StartsWith("/") ? path : workingFolder + "/" + path);
    // Only dot steps are resolved, so "/a/b/../c.svg" becomes "/a/c.svg" while "~" and variables
    // stay literal.
    name.Normalize(wxPATH_NORM_DOTS);
    return name.GetFullPath();
}

std::optional<size_t> recentFileIndex(int id, size_t listed)
{
    if (id < kRecentFileFirstId || id >= kRecentFileFirstId + kRecentFileCount)
        return std::nullopt;
    const auto index = size_t(id - kRecentFileFirstId);
    // Id 5053 is index 2, which needs at least three listed files.
    if (index >= listed)
        return std::nullopt;
    return index;
}

wxPoint recentFilesPopupPosition(wxSize canvasClient, const std::vector<wxSize>& labels, int horizontalPadding,
                                 int itemPadding)
{
    int widest = 0;
    int heights = 0;
    for (const wxSize& label : labels) {
        widest = std::max(widest, label.x);
        heights += label.y;
    }
    // Labels of 100x20 and 160x20 with paddings 40 and 10 make a 200x60 menu, placed at (300, 270)
    // on an 800x600 canvas.
    const int count = int(labels.size());
    return {canvasClient.x / 2 - (widest + horizontalPadding) / 2,
            canvasClient.y / 2 - (heights + itemPadding * count) / 2};
}

wxString placedGroupName(const wxString& path)
{
    return wxFileName(path).GetName();
}

DroppedFiles droppedFilesAction(const std::vector<wxString>& paths, bool documentOpen)
{
    DroppedFiles action;
    if (paths.empty())
        return action;
    // At most one of the two fields is filled.
    if (!documentOpen)
        action.open = paths.front();
    else
        action.insert = paths;
    return action;
}
