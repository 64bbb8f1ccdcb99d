#pragma once
// What the recent-file list, placing files and dropping files decide without a window: which
// entry a command id names, where the Ctrl+R pop-up goes, what a placed file's group is
// called, and what a drop on the canvas does with its paths.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <vector>

// The list holds at most this many files; entry i (from 0) carries the command id
// kRecentFileFirstId + i.
constexpr int kRecentFileCount = 20;
constexpr int kRecentFileFirstId = 5051;

// The entry index the command `id` names in a list of `listed` files; nothing for an id out of
// the list's range or beyond its end.
std::optional<size_t> recentFileIndex(int id, size_t listed);

// Where the recent-files pop-up opens, in the canvas's client coordinates: centred on a canvas
// of `canvasClient` size for `labels` (the extent of each item's label as shown). The menu is
// taken as the widest label plus `horizontalPadding` wide and as the labels' heights plus
// `itemPadding` per item high. Integer arithmetic, each division truncating toward zero: a
// menu larger than the canvas gives negative coordinates.
wxPoint recentFilesPopupPosition(wxSize canvasClient, const std::vector<wxSize>& labels, int horizontalPadding,
                                 int itemPadding);

// The path a file is opened, saved and remembered under: absolute (a relative path is taken
// from `workingFolder`, itself absolute), with "." and ".." steps and doubled separators
// resolved, so that one file has one spelling whatever folder the program was started from.
// Symbolic links are kept as they are; an empty path stays empty.
wxString absoluteFilePath(const wxString& path, const wxString& workingFolder);

// The name of the group a placed or dropped file becomes: its file name without folder and
// without its last extension, every other character kept as it is.
wxString placedGroupName(const wxString& path);

// What a drop of `paths` on the canvas does: with no document open only the first path is
// opened (the others are ignored); with one open every path is inserted, in the order given.
// An empty drop does nothing.
struct DroppedFiles {
    std::optional<wxString> open;
    std::vector<wxString> insert;
};
DroppedFiles droppedFilesAction(const std::vector<wxString>& paths, bool documentOpen);
