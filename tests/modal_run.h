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
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/testing.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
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

// Simulated input through the display; each waits a little so that the toolkit sees it.
inline void typeText(const std::string& text)
{
    wxUIActionSimulator input;
    for (char c : text)
        input.Char(static_cast<unsigned char>(c));
    settle(100);
}

inline void pressKey(int keyCode, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator().Char(keyCode, modifiers);
    settle(100);
}

inline void clickOn(wxWindow* window)
{
    wxUIActionSimulator input;
    const wxRect area = window->GetScreenRect();
    input.MouseMove(area.GetPosition() + wxPoint(area.width / 2, area.height / 2));
    settle(50);
    input.MouseClick();
    settle(100);
}

// A press of the left button at a point of the window's client area, a move of the pointer
// to another such point (a drag while the button is held), and the release.
inline void pressAt(wxWindow* window, const wxPoint& client)
{
    wxUIActionSimulator input;
    input.MouseMove(window->ClientToScreen(client));
    settle(50);
    input.MouseDown();
    settle(80);
}

inline void moveTo(wxWindow* window, const wxPoint& client)
{
    wxUIActionSimulator().MouseMove(window->ClientToScreen(client));
    settle(80);
}

inline void release()
{
    wxUIActionSimulator().MouseUp();
    settle(80);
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
