#pragma once
// What the main window decides about the recovery file without a window: when the timer's
// interval has passed, the name a recovered document comes back under, and the question that
// offers a left-behind file.
#include <wx/string.h>

#include <cstdint>
#include <functional>

// Milliseconds on a clock that never goes back (a wall clock set back, or a change of summer
// time, must not hold the autosave up); tests hand in a clock of their own.
using SteadyClockMs = std::function<int64_t()>;
int64_t steadyClockMs();

// The autosave's interval, measured from the last time it was due (or from the start).
class AutoSaveCadence {
public:
    explicit AutoSaveCadence(SteadyClockMs clock = steadyClockMs) : m_clock(std::move(clock)), m_last(m_clock()) {}

    // A new clock, and the interval starts again from its present time.
    void setClock(SteadyClockMs clock);
    // True once at least `intervalSeconds` whole seconds have passed since the interval began;
    // the next interval then begins now, whatever the caller does with the answer.
    bool due(int intervalSeconds);

private:
    SteadyClockMs m_clock;
    int64_t m_last;
};

// The document a recovery file gives back: under the path its header names when a file still
// stands there; otherwise (a document that was never saved, or whose file has gone) without a
// path under a fresh default name, which uses up `nameNumber`.
struct RecoveredIdentity {
    wxString path;  // empty: never saved
    wxString name;
};
RecoveredIdentity recoveredIdentity(const wxString& headerPath, const std::function<bool(const wxString&)>& fileExists,
                                    int& nameNumber);

// The question that offers a left-behind recovery file, and its caption.
wxString recoveryOfferMessage(const wxString& fullAppName);
extern const char* const kRecoveryOfferCaption;
