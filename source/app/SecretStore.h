#pragma once
// Secrets kept in the desktop's secret store (the Secret Service over the session bus), so that
// they stay out of the plain configuration file. Every call gives up after a short time: a
// store that does not answer, or asks the user to unlock it and gets no answer, must not hold
// up start-up or exit. Without a session bus the store is not asked at all.
#include <wx/string.h>

enum class SecretOutcome {
    found,     // lookup: `value` holds the secret
    notFound,  // lookup: the store answered and holds no such secret
    stored,    // store or clear: done
    noBus,     // there is no session bus to ask
    timedOut,  // the store did not answer within kSecretStoreTimeLimitMs
    failed     // the store answered with an error (see `reason`)
};

struct SecretResult {
    SecretOutcome outcome = SecretOutcome::failed;
    wxString value;   // the secret, for `found`
    wxString reason;  // a line the caller can show or log, for the failures
};

// The longest time one call waits for the store, in milliseconds. After a call timed out, the
// later calls of the run give up at once.
constexpr int kSecretStoreTimeLimitMs = 3000;

// Whether a session bus can be reached without starting one: $DBUS_SESSION_BUS_ADDRESS is set,
// or $XDG_RUNTIME_DIR/bus is a socket.
bool qbSessionBusAvailable();

// The secret kept for this application under `setting` (a configuration key).
SecretResult qbLookupSecret(const wxString& setting);
// Keeps `secret` under `setting`; the empty secret removes the stored one (`stored` also when
// there was none). `label` is what the desktop's password manager shows.
SecretResult qbStoreSecret(const wxString& setting, const wxString& secret, const wxString& label);

// Forgets that the store timed out in this run (for tests that point the run at another bus).
void qbResetSecretStoreState();
