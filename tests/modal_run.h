#pragma once
// Runs a real dialog modally while the test drives it with simulated input, in a way that can
// never leave the run waiting: a watchdog ends whatever modal dialog is still open after a
// limit and fails the test, a message box nobody expected is answered at once and fails the
// test, and a process that stays stuck even so ends itself with a message.
//
// Message boxes that a test expects are caught inside the driving code with wxTEST_DIALOG and
// ExpectMessageBox (hooks registered later are asked first).
#include <gtest/gtest.h>

#include "QbMessageBox.h"
#include "UtilsWorkArea.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/testing.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Hands the message box `dialog` is to `answer` and returns its answer; wxID_NONE when `dialog`
// is none. The program's own questions (its message dialog without the check box, which only
// clicks can tick) are answered as the toolkit's message box they stand for: `answer` gets a
// box with the same parent, heading as caption, message and style.
inline int answerMessageBox(wxDialog* dialog, const std::function<int(wxMessageDialog&)>& answer)
{
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        return answer(*box);
    auto* own = dynamic_cast<qbMessageBoxDialog*>(dialog);
    if (own == nullptr || own->getCheckBox() != nullptr)
        return wxID_NONE;
    wxMessageDialog standIn(own->GetParent(), own->message(), own->caption(), own->style());
    return answer(standIn);
}

namespace modal_run_detail {

// Answers every message box with Cancel and fails the test with its text.
class UnexpectedMessageNet : public wxModalDialogHook {
public:
    UnexpectedMessageNet() { Register(); }
    ~UnexpectedMessageNet() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        return answerMessageBox(dialog, [](wxMessageDialog& message) {
            ADD_FAILURE() << "unexpected message box: " << message.GetMessage().utf8_string();
            return wxID_CANCEL;
        });
    }
    void Exit(wxDialog*) override {}
};

// Ends the process when the driven run has not come back long after its own limit: only a
// toolkit call that never returns gets here, and ending beats waiting for the test runner.
class HardDeadline {
public:
    explicit HardDeadline(int ms)
        : m_thread([this, ms] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_finished; })) {
                  std::fprintf(stderr, "a driven modal dialog did not come back; ending the test run\n");
                  std::_Exit(3);
              }
          })
    {}
    ~HardDeadline()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

inline void endEveryModalDialog()
{
    std::vector<wxDialog*> open;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            open.push_back(dialog);
    // The innermost (latest) first.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        (*it)->EndModal(wxID_ABORT);
}

}  // namespace modal_run_detail

// Lets the toolkit handle events until `done` holds or `limitMs` passed; the last done().
inline bool pumpUntil(const std::function<bool()>& done, int limitMs = 3000)
{
    wxStopWatch watch;
    while (!done()) {
        if (watch.Time() >= limitMs)
            return done();
        wxYield();
        wxMilliSleep(5);
    }
    return true;
}

// Lets the toolkit handle events for `ms` milliseconds.
inline void settle(int ms = 150)
{
    pumpUntil([] { return false; }, ms);
}

// Whether the display sends the keys typed now to `window` (or a window inside it): the
// toolkit's own idea of the focus can lag behind or differ. (Defined beside the toolkit
// application, as it asks the display server itself.)
bool holdsKeyboard(const wxTopLevelWindow& window);

// Waits until the display sends `dialog` the keys, or it is no longer modal: a window manager
// gives a dialog the keyboard some time after it mapped it (on a loaded machine, long after), and
// keys typed before go to the window below. Without a window manager the keyboard follows the
// pointer, which is put over the dialog. The limit only catches a dialog that never gets it; a
// dialog that did not fails the test, and is driven even so.
inline void waitForKeyboard(wxDialog& dialog, int limitMs)
{
    wxUIActionSimulator().MouseMove(dialog.GetScreenPosition() + wxPoint(3, 3));
    if (!pumpUntil([&] { return holdsKeyboard(dialog) || !dialog.IsModal(); }, limitMs))
        ADD_FAILURE() << "the dialog \"" << dialog.GetTitle().utf8_string() << "\" never got the keyboard";
}

namespace modal_run_detail {

// Notes the first dialog (not a message box) that goes modal while it is registered.
class ModalOpenWatcher : public wxModalDialogHook {
public:
    ModalOpenWatcher() { Register(); }
    ~ModalOpenWatcher() override { Unregister(); }
    wxDialog* opened() const { return m_opened; }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (m_opened == nullptr && dynamic_cast<wxMessageDialog*>(dialog) == nullptr)
            m_opened = dialog;
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        if (dialog == m_opened)
            m_closed = true;
    }

public:
    bool closed() const { return m_closed; }

private:
    wxDialog* m_opened = nullptr;
    bool m_closed = false;
};

}  // namespace modal_run_detail

// Calls `call` (a function that opens a modal dialog and runs it, such as a dialog's runner)
// and returns what it returns. Once the dialog it opened is shown and the display sends it the
// keys (waitForKeyboard), `drive` runs with it from inside its modal loop (simulating input and
// waiting with pumpUntil). A dialog still open `limitMs` after it was shown (a bound for a hung
// dialog, wide enough for a machine running many tests at once) fails the test and ends with
// wxID_ABORT; a call that opens no dialog fails the test.
template <class Call>
auto callModalDriven(Call&& call, const std::function<void(wxDialog&)>& drive, int limitMs = 60000) -> decltype(call())
{
    modal_run_detail::UnexpectedMessageNet net;
    modal_run_detail::HardDeadline deadline(limitMs + 60000);
    modal_run_detail::ModalOpenWatcher watcher;
    wxString title;
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ADD_FAILURE() << "the dialog \"" << title.utf8_string() << "\" was still open after " << limitMs << " ms";
        modal_run_detail::endEveryModalDialog();
    });
    bool driven = false;
    wxTimer starter;
    starter.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* dialog = watcher.opened();
        if (driven || dialog == nullptr || watcher.closed() || !dialog->IsModal())
            return;
        driven = true;
        starter.Stop();
        title = dialog->GetTitle();
        watchdog.StartOnce(limitMs);
        // A window manager places, frames and maps the dialog some time after it was shown (on a
        // loaded machine, long after); its place and frame are known only then.
        pumpUntil([&] { return dialog->IsShownOnScreen() && shownWindowOf(*dialog).has_value(); }, limitMs);
        waitForKeyboard(*dialog, limitMs);
        drive(*dialog);
    });
    starter.Start(20);
    auto result = call();
    starter.Stop();
    watchdog.Stop();
    EXPECT_TRUE(driven) << "the dialog was never driven";
    return result;
}

// Runs `dialog` modally as callModalDriven does; the result of ShowModal is returned.
inline int showModalDriven(wxDialog& dialog, const std::function<void()>& drive, int limitMs = 60000)
{
    return callModalDriven([&] { return dialog.ShowModal(); }, [&](wxDialog&) { drive(); }, limitMs);
}

namespace modal_run_detail {

// How long simulated input may take to reach the program. A window manager that holds clicks
// back, or a loaded machine, delivers them late; only a hang takes this long. Input that lands
// where the toolkit reports nothing (a native part, another program's window) is given up on
// after it, without failing (a note says so): the test finds out by what it reads.
constexpr int kInputArrivalLimitMs = 5000;

// Counts, while it lives, the events of `kinds` that reach any window of the program; a press of
// a modifier key is not counted, as the keys it goes with are. Input that reaches an
// open menu reaches no window: the menu's own events tell that it came, and count as all of it.
class InputArrival : public wxEventFilter {
public:
    InputArrival(std::vector<wxEventType> kinds, int expected) : m_kinds(std::move(kinds)), m_expected(expected)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~InputArrival() override { wxEvtHandler::RemoveFilter(this); }
    InputArrival(const InputArrival&) = delete;
    InputArrival& operator=(const InputArrival&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType kind = event.GetEventType();
        if (kind == wxEVT_MENU_OPEN || kind == wxEVT_MENU_CLOSE || kind == wxEVT_MENU)
            m_count = m_expected;
        else if (std::find(m_kinds.begin(), m_kinds.end(), kind) != m_kinds.end() && !isModifierPress(event))
            ++m_count;
        return Event_Skip;
    }
    bool arrived() const { return m_count >= m_expected; }

private:
    static bool isModifierPress(wxEvent& event)
    {
        if (event.GetEventType() != wxEVT_CHAR_HOOK)
            return false;
        switch (static_cast<wxKeyEvent&>(event).GetKeyCode()) {
        case WXK_SHIFT:
        case WXK_ALT:
        case WXK_CONTROL:
        case WXK_WINDOWS_LEFT:
        case WXK_WINDOWS_RIGHT: return true;
        default: return false;
        }
    }

    std::vector<wxEventType> m_kinds;
    int m_expected;
    int m_count = 0;
};

// Sends input with `send` and lets the toolkit handle events until `expected` events of `kinds`
// reached the program, and no sooner than `atLeastMs` after the send, which gives what the input
// starts (a repaint, a deferred call) the time it always had.
inline void sendAndAwait(const std::function<void()>& send, std::vector<wxEventType> kinds, int atLeastMs,
                         int expected = 1)
{
    InputArrival arrival(std::move(kinds), expected);
    wxStopWatch watch;
    send();
    if (!pumpUntil([&] { return arrival.arrived() && watch.Time() >= atLeastMs; }, kInputArrivalLimitMs))
        std::fprintf(stderr, "simulated input did not reach the program within %d ms; going on\n",
                     kInputArrivalLimitMs);
    if (watch.Time() < atLeastMs)
        settle(atLeastMs - int(watch.Time()));
}

// Puts the pointer on `screen` and waits until the program saw it come. Where the pointer
// already is there, the display reports no move, and none is waited for.
inline void movePointer(const wxPoint& screen, int atLeastMs)
{
    if (wxGetMousePosition() == screen) {
        settle(atLeastMs);
        return;
    }
    sendAndAwait([&] { wxUIActionSimulator().MouseMove(screen); }, {wxEVT_MOTION, wxEVT_ENTER_WINDOW}, atLeastMs);
}

}  // namespace modal_run_detail

// Simulated input through the display. Each waits until the program received it (a window
// manager may hold a click back, a loaded machine delivers late), and at least as long as the
// toolkit needs to act on it. A key has come once its press has (the first event of it the
// toolkit sends): a key that closes a window sends its release to whatever lies below, which may
// be no window of the program.
inline void typeText(const std::string& text)
{
    modal_run_detail::sendAndAwait(
        [&] {
            wxUIActionSimulator input;
            for (char c : text)
                input.Char(static_cast<unsigned char>(c));
        },
        {wxEVT_CHAR_HOOK}, 100, int(text.size()));
}

inline void pressKey(int keyCode, int modifiers = wxMOD_NONE)
{
    modal_run_detail::sendAndAwait([&] { wxUIActionSimulator().Char(keyCode, modifiers); }, {wxEVT_CHAR_HOOK}, 100);
}

// The left button's click (or double click), its press and its release where the pointer is,
// each waited for no less than `atLeastMs`; false when the simulator refused.
inline bool clickHere(int atLeastMs, bool twice = false)
{
    bool ok = false;
    wxUIActionSimulator input;
    modal_run_detail::sendAndAwait([&] { ok = twice ? input.MouseDblClick() : input.MouseClick(); }, {wxEVT_LEFT_UP},
                                   atLeastMs, twice ? 2 : 1);
    return ok;
}

inline bool pressHere(int atLeastMs)
{
    bool ok = false;
    modal_run_detail::sendAndAwait([&] { ok = wxUIActionSimulator().MouseDown(); },
                                   {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK}, atLeastMs);
    return ok;
}

inline bool releaseHere(int atLeastMs)
{
    bool ok = false;
    modal_run_detail::sendAndAwait([&] { ok = wxUIActionSimulator().MouseUp(); }, {wxEVT_LEFT_UP}, atLeastMs);
    return ok;
}

namespace modal_run_detail {

// Presses `keys` in order, or releases them in the reverse order.
inline bool sendKeys(const std::vector<int>& keys, bool down, int atLeastMs)
{
    bool ok = true;
    wxUIActionSimulator input;
    sendAndAwait(
        [&] {
            for (size_t i = 0; i < keys.size(); ++i)
                ok = (down ? input.KeyDown(keys[i]) : input.KeyUp(keys[keys.size() - 1 - i])) && ok;
        },
        {down ? wxEVT_KEY_DOWN : wxEVT_KEY_UP}, atLeastMs, int(keys.size()));
    return ok;
}

}  // namespace modal_run_detail

// The presses of `keys` (modifiers held around a click or a drag) in order, and their releases
// in the reverse order, each waited for no less than `atLeastMs`; false when the simulator
// refused. A modifier's press or release reaches the window with the keyboard as a key of its
// own.
inline bool holdKeys(const std::vector<int>& keys, int atLeastMs)
{
    return modal_run_detail::sendKeys(keys, true, atLeastMs);
}

inline bool releaseKeys(const std::vector<int>& keys, int atLeastMs)
{
    return modal_run_detail::sendKeys(keys, false, atLeastMs);
}

inline void clickOn(wxWindow* window)
{
    const wxRect area = window->GetScreenRect();
    modal_run_detail::movePointer(area.GetPosition() + wxPoint(area.width / 2, area.height / 2), 50);
    clickHere(100);
}

// A press of the left button at a point of the window's client area, a move of the pointer
// to another such point (a drag while the button is held), and the release.
inline void pressAt(wxWindow* window, const wxPoint& client)
{
    modal_run_detail::movePointer(window->ClientToScreen(client), 50);
    pressHere(80);
}

inline void moveTo(wxWindow* window, const wxPoint& client)
{
    modal_run_detail::movePointer(window->ClientToScreen(client), 80);
}

inline void release()
{
    releaseHere(80);
}

// A message box a test expects, caught by wxTEST_DIALOG and answered with `answer` (OK unless
// given, wxID_YES or wxID_NO for a question); its text is kept in `shown` and, when asked, its
// window title in `caption`.
class ExpectMessageBox : public wxExpectModalBase<wxDialog, ExpectMessageBox> {
public:
    explicit ExpectMessageBox(wxString* shown, int answer = wxID_OK, wxString* caption = nullptr)
        : m_shown(shown), m_answer(answer), m_caption(caption)
    {}

protected:
    int OnInvoked(wxDialog* dialog) const override
    {
        const int answer = answerMessageBox(dialog, [this](wxMessageDialog& box) {
            *m_shown = box.GetMessage();
            if (m_caption != nullptr)
                *m_caption = box.GetTitle();
            return m_answer;
        });
        if (answer != wxID_NONE)
            return answer;
        ADD_FAILURE() << "a message box was expected, the dialog \"" << dialog->GetTitle().utf8_string() << "\" opened";
        return wxID_CANCEL;
    }

private:
    wxString* m_shown;
    int m_answer;
    wxString* m_caption;
};

// Answers the toolkit's message boxes: `answer` sees each and gives the answer code; every box
// is kept with its caption and message.
class MessageBoxAnswers : public wxModalDialogHook {
public:
    struct Box {
        wxString caption;
        wxString message;
    };
    explicit MessageBoxAnswers(std::function<int(wxMessageDialog&)> answer) : answer_(std::move(answer)) { Register(); }
    ~MessageBoxAnswers() override { Unregister(); }
    std::vector<Box> boxes;

protected:
    int Enter(wxDialog* dialog) override
    {
        return answerMessageBox(dialog, [this](wxMessageDialog& box) {
            boxes.push_back({box.GetCaption(), box.GetMessage()});
            return answer_(box);
        });
    }
    void Exit(wxDialog*) override {}

private:
    std::function<int(wxMessageDialog&)> answer_;
};

// Any dialog at all fails the test and is cancelled.
class NoDialogs : public wxModalDialogHook {
public:
    NoDialogs() { Register(); }
    ~NoDialogs() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "a dialog opened: " << dialog->GetTitle().utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Calls `tick` every `ms` from the toolkit's timer while the test waits inside a handler.
class Ticker {
public:
    Ticker(int ms, std::function<void()> tick)
    {
        m_timer.Bind(wxEVT_TIMER, [this, tick](wxTimerEvent&) {
            ++m_ticks;
            tick();
        });
        m_timer.Start(ms);
    }
    int ticks() const { return m_ticks; }

private:
    wxTimer m_timer;
    int m_ticks = 0;
};
