#pragma once
// The state of the update check and of the windows shown after an update, shared by the Help
// commands, the tasks after start-up and the main window's timer.
#include <wx/string.h>

// The running check was started automatically at start-up; cleared when the check ends.
extern bool gIsInAutoUpdate;
// The user agreed to download the newer release during this run.
extern bool gbUpdateTrellisform;
// The download page is due; the next timer tick opens it (after the save question).
extern bool bNewTrellisform;
// The What's New window is due because an update was just installed.
extern bool gDisplayWhatsNewUpdate;
// The update server, host or host:port; set at start-up from the environment, else the
// build's (WebAddresses). Empty: the build names none, and no check is made.
extern wxString gsUpdateHost;
