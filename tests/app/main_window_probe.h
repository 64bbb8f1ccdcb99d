#pragma once
// The tests' (and the benchmarks') one way inside the main window: its workspace's parts, and
// the state of its document session, of its update check, of its commands' handlers and of its
// badge commands that no command shows, read and set as a test needs it.
#include "BadgeCommands.h"
#include "MainFrame.h"

#include <wx/string.h>

#include <functional>
#include <vector>

struct MainWindowProbe {
    // ---- The workspace ----
    static SvgCanvas& canvas(const MainFrame& frame) { return *frame.m_svgCanvas; }
    static ElementListPanel& elementList(const MainFrame& frame) { return *frame.m_elementListPanel; }
    static ControlBar& styleBar(const MainFrame& frame) { return *frame.m_controlBar; }
    static wxAuiToolBar& toolBar(const MainFrame& frame) { return *frame.m_toolBar; }
    static wxAuiManager& auiManager(MainFrame& frame) { return frame.m_auiManager; }
    static UndoManager& history(MainFrame& frame) { return frame.m_undoManager; }
    // Whether the layout saved at the last exit was applied at this start.
    static bool savedLayoutApplied(const MainFrame& frame) { return frame.m_savedLayoutApplied; }

    // ---- The document session ----
    // Loads the file into the workspace as Open does once the file is chosen; false when it
    // was declined or could not be opened.
    static bool openFile(MainFrame& frame, const wxString& path) { return frame.m_session.openFile(path); }
    // When not empty, the next Open takes it instead of asking for a file (as the start-up
    // hands over the launch file).
    static wxString& fileToOpenNext(MainFrame& frame) { return frame.m_session.m_fileToOpenNext; }
    // Whether the next New asks for the document's parameters.
    static bool askNewParameters(MainFrame& frame) { return frame.m_session.m_askNewParameters; }
    // The program New Window and Open in a New Window start; empty: this program itself.
    static wxString& newInstanceProgram(MainFrame& frame) { return frame.m_session.m_newInstanceProgram; }
    // Sees every path that reaches the recent-file list.
    static std::function<void(const wxString&)>& recentFileWitness(MainFrame& frame)
    {
        return frame.m_session.m_recentFileWitness;
    }
    // The recent-file list, most recent first (empty before the menu bar exists).
    static std::vector<wxString> recentFiles(const MainFrame& frame)
    {
        std::vector<wxString> files;
        if (const wxFileHistory* history = frame.m_session.m_fileHistory.get())
            for (size_t i = 0; i < history->GetCount(); ++i)
                files.push_back(history->GetHistoryFile(i));
        return files;
    }
    // This run's recovery file, and the one a crashed run left that is being offered or
    // restored (empty when there is none).
    static const wxString& autoSaveFilePath(const MainFrame& frame) { return frame.m_session.m_autoSaveFile.path(); }
    static const wxString& orphanBackupFile(const MainFrame& frame) { return frame.m_session.m_orphanBackupFile; }
    // The clock the autosave interval is measured on; the interval starts again.
    static void setAutoSaveClock(MainFrame& frame, SteadyClockMs clock)
    {
        frame.m_session.m_autoSaveCadence.setClock(std::move(clock));
    }

    // ---- The update check ----
    // The update server the next check asks (host or host:port; empty: none).
    static wxString& updateHost(MainFrame& frame) { return frame.m_updateChecker.m_host; }
    // The running or next check counts as the program's own, started at start-up.
    static bool& automaticUpdateCheck(MainFrame& frame) { return frame.m_updateChecker.m_automatic; }
    // The What's New window is due because an update was just installed.
    static bool& whatsNewDue(MainFrame& frame) { return frame.m_updateChecker.m_whatsNewDue; }

    // ---- The commands ----
    // The action table's rows that no handler group bound: each an item that would do nothing.
    static std::vector<MainCommandId> unboundCommands(const MainFrame& frame) { return frame.m_handlers.unbound(); }
    // The ids the groups bound twice, or bound without a row.
    static std::vector<MainCommandId> refusedCommands(const MainFrame& frame) { return frame.m_handlers.refused(); }

    // ---- The badge commands ----
    // What the last badge overlay cutout or shadow kept track of.
    static const BadgeOverlayRun& lastBadgeRun(const MainFrame& frame) { return frame.m_badge->m_lastRun; }
};
