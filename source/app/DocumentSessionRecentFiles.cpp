// The session's recent-file list (File > Open Recent Files and the Ctrl+R pop-up), File >
// Place Files, and what becomes of files dropped on the canvas. The list is the toolkit's file
// history, kept in the configuration between runs; the File commands feed it through
// rememberRecentFile and forgetRecentFile, the only two ways in.
#include "DocumentSession.h"

#include "CommandsInsertSvgFile.h"
#include "EditorHost.h"
#include "Globals.h"
#include "MainCommandIds.h"
#include "RecentFiles.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "SvgFileChooser.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"
#include "UtilsInterface.h"
#include "UtilsSettings.h"

#include <wx/config.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <memory>

static_assert(kRecentFileFirstId == kCmdRecentFileFirst &&
              kRecentFileFirstId + kRecentFileCount - 1 == kCmdRecentFileLast);

namespace {

// The file history's numbered keys ("file1" on) live in a group of their own: keys above the
// file's first group would make it a file that common INI readers refuse.
class InRecentFilesGroup {
public:
    explicit InRecentFilesGroup(wxConfigBase& config) : m_config(config), m_path(config.GetPath())
    {
        config.SetPath("/RecentFiles");
    }
    ~InRecentFilesGroup() { m_config.SetPath(m_path); }

private:
    wxConfigBase& m_config;
    wxString m_path;
};

}  // namespace

void DocumentSession::setUpRecentFiles()
{
    m_fileHistory = std::make_unique<wxFileHistory>(kRecentFileCount, kRecentFileFirstId);
    // The File menu's one sub-menu, "Open Recent Files".
    wxMenu* recent = nullptr;
    if (wxMenu* file = m_window.GetMenuBar()->GetMenu(0))
        for (wxMenuItem* item : file->GetMenuItems())
            if (item->IsSubMenu())
                recent = item->GetSubMenu();
    if (recent != nullptr) {
        m_fileHistory->UseMenu(recent);
        m_fileHistory->AddFilesToMenu(recent);
    }
    if (gAppConfig != nullptr) {
        InRecentFilesGroup group(*gAppConfig);
        m_fileHistory->Load(*gAppConfig);
    }
}

void DocumentSession::saveRecentFiles()
{
    if (m_fileHistory == nullptr || gAppConfig == nullptr)
        return;
    InRecentFilesGroup group(*gAppConfig);
    m_fileHistory->Save(*gAppConfig);
}

void DocumentSession::rememberRecentFile(const wxString& givenPath)
{
    const wxString path = absoluteFilePath(givenPath, wxGetCwd());
    if (m_recentFileWitness)
        m_recentFileWitness(path);
    if (m_fileHistory != nullptr && !path.empty())
        m_fileHistory->AddFileToHistory(path);
}

void DocumentSession::forgetRecentFile(const wxString& path)
{
    // Only the path goes: adding it first and dropping the front entry, as the list itself
    // would, pushes the oldest entry out of a full list when the path was not listed.
    if (m_fileHistory == nullptr)
        return;
    const wxFileName gone(absoluteFilePath(path, wxGetCwd()));
    for (size_t i = 0; i < m_fileHistory->GetCount(); ++i)
        if (wxFileName(m_fileHistory->GetHistoryFile(i)) == gone) {
            m_fileHistory->RemoveFileFromHistory(i);
            return;
        }
}

bool DocumentSession::openReplacingDocument(const wxString& path)
{
    // The history is cleared exactly when the load starts: a large icon the user declined
    // never got there, and the document it would have replaced is still whole.
    const uint64_t before = m_history.generation();
    if (openFile(path))
        return true;
    if (m_history.generation() == before)
        return false;
    // The document it replaced is gone (a refused text leaves only its name behind).
    forgetDocumentHandles();
    canvas().document().unLoad();
    emptyWorkspace();
    return false;
}

void DocumentSession::openRecent(int id)
{
    if (m_fileHistory == nullptr)
        return;
    const std::optional<size_t> index = recentFileIndex(id, m_fileHistory->GetCount());
    if (!index)
        return;
    const wxString path = m_fileHistory->GetHistoryFile(*index);
    if (path.empty() || !askToSave(DocumentEnd::closing))
        return;
    openReplacingDocument(path);
}

void DocumentSession::showRecentFiles()
{
    // GTK shows a menu without items as nothing at all, which still holds the pointer and the
    // keys until Escape: an empty list pops nothing up.
    if (m_canvas == nullptr || m_fileHistory == nullptr || m_fileHistory->GetCount() == 0)
        return;
    wxMenu menu;
    m_fileHistory->AddFilesToMenu(&menu);
    wxClientDC dc(&m_window);
    dc.SetFont(m_window.GetFont());
    std::vector<wxSize> labels;
    for (const wxMenuItem* item : menu.GetMenuItems())
        labels.push_back(dc.GetTextExtent(item->GetItemLabelText()));
    const wxPoint onCanvas =
        recentFilesPopupPosition(canvas().GetClientSize(), labels, ScreenScale(40), ScreenScale(10));
    // Centred on the canvas, which does not start at the window's corner: the tool bar and
    // the style bar come first.
    m_window.PopupMenu(&menu, m_window.ScreenToClient(canvas().ClientToScreen(onCanvas)));
}

void DocumentSession::placeFiles()
{
    if (!isDocumentOpen())
        return;
    const std::optional<SvgFilesChoice> choice = chooseSvgFiles(&canvas(), _("Place SVG files"), gLastOpenDir);
    if (!choice)
        return;
    gLastOpenDir = choice->folder;
    saveFolderLocations();
    // A file the door refuses still counts as one (empty) step, as every chosen file does.
    for (const wxString& path : choice->paths)
        insertSvgFile(path, LoadAndSanitizeSVG(path).svg());
}

void DocumentSession::insertSvgFile(const wxString& path, const SanitizedSvg& svg)
{
    m_history.executeCommand(std::make_unique<InsertSvgFileCommand>(*canvas().document().getLunaDocument(), svg,
                                                                    placedGroupName(path), false));
}

void DocumentSession::openOrInsertDroppedFiles(const std::vector<wxString>& paths)
{
    const DroppedFiles action = droppedFilesAction(paths, isDocumentOpen());
    if (action.open) {
        openReplacingDocument(*action.open);
        return;
    }
    for (const wxString& path : action.insert) {
        // Dropped files the door refuses are passed over without a word or a step.
        const SanitizeResult clean = LoadAndSanitizeSVG(path);
        if (!clean.svg().empty() && isDocumentOpen())
            insertSvgFile(path, clean.svg());
    }
}
