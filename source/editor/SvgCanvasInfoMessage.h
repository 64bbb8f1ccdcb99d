#pragma once
// When the canvas's information popup shows, keeps or drops its confirmation text, without
// a window. Times are milliseconds on a clock that never goes back, kept in whole seconds:
// a wall clock set back would keep a confirmation up for as long as it went back.
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <limits>

// How long a confirmation stays after it was set.
constexpr int64_t kInfoMessageDurationMs = 3000;

// Milliseconds, whole seconds only, on a clock that cannot go back; the canvas's default
// clock. Tests hand the canvas a clock of their own.
using InfoMessageClock = std::function<int64_t()>;
int64_t monotonicWholeSecondsMs();

class InfoMessageTimeline {
public:
    enum class PopupAction {
        none,
        hide,
        show
    };

    // Takes `text` with the time `nowMs` when it differs from the stored text; the same text
    // again changes nothing, not even the time. Returns whether the text was taken.
    bool set(const wxString& text, int64_t nowMs);

    // Drops the text once kInfoMessageDurationMs have passed since it was set, then tells the
    // popup (shown or not) what to do: hide without a text; show the stored text when
    // hidden; nothing when it is already shown, so that a text set meanwhile is not taken
    // over and the popup keeps the text it shows until it hides.
    PopupAction update(int64_t nowMs, bool popupShown);

    const wxString& text() const { return m_text; }

private:
    static constexpr int64_t kNeverSet = std::numeric_limits<int64_t>::min();

    wxString m_text;
    int64_t m_setAtMs = kNeverSet;
};
