#pragma once
// Where the program keeps its files on this desktop. Every folder is computed afresh at each
// call from HOME and the XDG variables (nothing is cached), so a test that points them into a
// temporary folder sees every path move with them. Relative XDG values are ignored, as the
// XDG base-directory rules ask. Nothing here creates a folder.
#include <wx/string.h>

// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config.
wxString qbUserConfigFolder();
// The configuration file: the application name with ".ini" in the user's configuration folder.
wxString qbConfigFilePath();
// The same name in the first system configuration folder ($XDG_CONFIG_DIRS, else /etc/xdg);
// read under the user's file when present, never written.
wxString qbSystemConfigFilePath();

// The user data folder (recovery files, sample-icon packages, palettes, the What's New marker):
// vendor and application name inside $XDG_DATA_HOME, else inside ~/.local/share.
wxString qbUserDataFolder();

// The user's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs in the configuration folder
// when it names a folder inside the home folder, else ~/Documents.
wxString qbDocumentsFolder();
// The folder of the user's icons in the documents folder: the application name with " Icons",
// ending in "/".
wxString qbIconsFolder();

// The application's resources (message catalogues in "languages", the What's New page): the
// folder that holds the running executable, so the program runs from its build folder too.
// Empty when the executable's path cannot be found.
wxString qbResourcesFolder();
