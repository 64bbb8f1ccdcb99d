#pragma once
// Edit > Preferences from start to end: builds the sheet over `parent`, runs it, and when the
// user accepted writes the options the sheet shows into gAppConfig at once (not the recovery
// interval and the two indentation options, which the application writes at exit), then asks
// for a restart when the interface language or the colour theme changed.
#include "PreferencesPropertySheet.h"

#include <functional>

class wxWindow;

struct PreferencesSetup {
    LanguageRows languages;
    // Keeps gProxyAuthenticationPassword where the application keeps secrets; it writes the
    // configuration's password key only where that has no better place. Without it the
    // password is not written at all: it never goes into the plain file by default.
    std::function<void()> keepProxyPassword;
};

// True when the sheet was accepted (its options are then in the globals and, when gAppConfig
// is set, in the configuration).
bool runPreferences(wxWindow* parent, const PreferencesSetup& setup);

// The options of an accepted sheet written into gAppConfig, in a fixed order; nothing when it
// is null.
void writePreferenceKeys(const std::function<void()>& keepProxyPassword);
