#pragma once
// The configuration file of the user: opened at start-up into gAppConfig, written once when it
// is closed at exit. The file holds settings only the user should read (the proxy password
// when the desktop has no secret store), so it is kept readable by its owner alone.
#include <wx/string.h>

// Opens qbConfigFilePath() (with the system-wide file of the same name under it, when present)
// into gAppConfig, replacing a previous one without writing it. Creates the configuration
// folder when missing (owner only) and makes an existing file private.
void OpenAppConfig();

// Writes gAppConfig to its file when anything changed, deletes it and sets it to null. The
// file is replaced by a complete new one or not at all; when the write fails the previous file
// stays as it was, the reason goes to standard error and the result is false.
bool CloseAppConfig();

// The key of the proxy password. It holds the password only while the desktop's secret store
// cannot be reached; otherwise the store keeps it and the key is absent.
extern const char* const kProxyPasswordKey;

// Keeps gProxyAuthenticationPassword in the secret store and takes the key out of the file;
// only when the store cannot be reached does the file (readable by its owner alone) keep it.
// A password that has not changed since the store last held it is not sent again.
void KeepProxyPassword();
