// The recent-file list (File > Open Recent Files and the Ctrl+R pop-up), File > Place Files,
// and what becomes of files dropped on the canvas. The list is the toolkit's file history,
// kept in the configuration between runs; the File commands feed it through
// rememberRecentFile and forgetRecentFile, the only two ways in.
#include "MainFrame.h"

#include "CommandsInsertSvgFile.h"
#include "Globals.h"
#include "MainCommandIds.h"
#include "RecentFiles.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "SvgFileChooser.h"
#include "SvgSanitizer.h"
#include "UtilsInterface.h"
#include "UtilsSettings.h"

#include <wx/config.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/filename.h>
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

void MainFrame::setUpRecentFiles()
{
    m_fileHistory = std::make_unique<wxFileHistory>(kRecentFileCount, kRecentFileFirstId);
    // The File menu's one sub-menu, "Open Recent Files".
    wxMenu* recent = nullptr;
    if (wxMenu* file = GetMenuBar()->GetMenu(0))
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

void MainFrame::saveRecentFiles()
{
    if (m_fileHistory == nullptr || gAppConfig == nullptr)
        return;
    InRecentFilesGroup group(*gAppConfig);
    m_fileHistory->Save(*gAppConfig);
}

std::vector<wxString> MainFrame::recentFiles() const
{
    std::vector<wxString> files;
    if (m_fileHistory != nullptr)
        for (size_t i = 0; i < m_fileHistory->GetCount(); ++i)
            files.push_back(m_fileHistory->GetHistoryFile(i));
    return files;
}

std::function<void(const wxString&)> MainFrame::recentFileWitness;

void MainFrame::rememberRecentFile(const wxString& givenPath)
{
    const wxString path = absoluteFilePath(givenPath, wxGetCwd());
    if (recentFileWitness)
        recentFileWitness(path);
    if (m_fileHistory != nullptr && !path.empty())
        m_fileHistory->AddFileToHistory(path);
}

void MainFrame::forgetRecentFile(const wxString& path)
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

bool MainFrame::openReplacingDocument(const wxString& path)
{
    // The history is cleared exactly when the load starts: a large icon the user declined
    // never got there, and the document it would have replaced is still whole.
    const uint64_t before = m_undoManager.generation();
    if (DoFileOpen(path))
        return true;
    if (m_undoManager.generation() == before)
        return false;
    // The document it replaced is gone (a refused text leaves only its name behind).
    forgetDocumentHandles();
    m_svgCanvas->document().unLoad();
    emptyWorkspace();
    return false;
}

void MainFrame::OnMRUFile(wxCommandEvent& event)
{
    if (m_fileHistory == nullptr)
        return;
    const std::optional<size_t> index = recentFileIndex(event.GetId(), m_fileHistory->GetCount());
    if (!index)
        return;
    const wxString path = m_fileHistory->GetHistoryFile(*index);
    if (path.empty() || !AskToSave())
        return;
    openReplacingDocument(path);
}

void MainFrame::OnFileShowRecents(wxCommandEvent&)
{
    // GTK shows a menu without items as nothing at all, which still holds the pointer and the
    // keys until Escape: an empty list pops nothing up.
    if (m_svgCanvas == nullptr || m_fileHistory == nullptr || m_fileHistory->GetCount() == 0)
        return;
    wxMenu menu;
    m_fileHistory->AddFilesToMenu(&menu);
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    std::vector<wxSize> labels;
    for (const wxMenuItem* item : menu.GetMenuItems())
        labels.push_back(dc.GetTextExtent(item->GetItemLabelText()));
    const wxPoint onCanvas =
        recentFilesPopupPosition(m_svgCanvas->GetClientSize(), labels, ScreenScale(40), ScreenScale(10));
    // Centred on the canvas, which does not start at the window's corner: the tool bar and
    // the style bar come first.
    PopupMenu(&menu, ScreenToClient(m_svgCanvas->ClientToScreen(onCanvas)));
}

void MainFrame::OnFilePlace(wxCommandEvent&)
{
    if (!isDocumentOpen())
        return;
    const std::optional<SvgFilesChoice> choice = chooseSvgFiles(m_svgCanvas, _("Place SVG files"), gLastOpenDir);
    if (!choice)
        return;
    gLastOpenDir = choice->folder;
    saveFolderLocations();
    // A file the door refuses still counts as one (empty) step, as every chosen file does.
    for (const wxString& path : choice->paths)
        insertSvgFile(path, LoadAndSanitizeSVG(path).svg());
}

void MainFrame::insertSvgFile(const wxString& path, const SanitizedSvg& svg)
{
    m_undoManager.executeCommand(std::make_unique<InsertSvgFileCommand>(*m_svgCanvas->document().getLunaDocument(), svg,
                                                                        placedGroupName(path), false));
}

void MainFrame::openOrInsertDroppedFiles(const std::vector<wxString>& paths)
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
