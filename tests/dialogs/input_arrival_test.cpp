// The simulated mouse input of the tests waits until the program received it: a window manager
// slow to let a click through (one that holds the pointer in its grab until it has handled the
// click, on a loaded machine long after) must not leave a test reading the state from before.
#include <gtest/gtest.h>

#include "modal_run.h"
#include "window_on_screen.h"
#include "window_picture.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

namespace {

// Holds every press of the left button, and of the key A, back for `holdMs` before letting it
// through to the program, as a window manager does that grabs the button (to raise the window
// first) or the key (for a binding of its own) and is slow to answer. It asks the display on a
// connection of its own, from the toolkit's timer.
class InputHolder {
public:
    explicit InputHolder(int holdMs) : m_display(XOpenDisplay(nullptr)), m_holdMs(holdMs)
    {
        if (m_display == nullptr)
            return;
        m_root = DefaultRootWindow(m_display);
        m_key = XKeysymToKeycode(m_display, XK_a);
        XGrabButton(m_display, Button1, AnyModifier, m_root, False, ButtonPressMask | ButtonReleaseMask, GrabModeSync,
                    GrabModeAsync, None, None);
        XGrabKey(m_display, m_key, AnyModifier, m_root, False, GrabModeAsync, GrabModeSync);
        XSync(m_display, False);
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { tick(); });
        m_timer.Start(5);
    }
    ~InputHolder()
    {
        m_timer.Stop();
        if (m_display == nullptr)
            return;
        XUngrabButton(m_display, Button1, AnyModifier, m_root);
        XUngrabKey(m_display, m_key, AnyModifier, m_root);
        XAllowEvents(m_display, ReplayPointer, CurrentTime);
        XAllowEvents(m_display, ReplayKeyboard, CurrentTime);
        XCloseDisplay(m_display);
    }
    InputHolder(const InputHolder&) = delete;
    InputHolder& operator=(const InputHolder&) = delete;

    bool holding() const { return m_display != nullptr; }
    int held() const { return m_held; }

private:
    void tick()
    {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == ButtonPress || event.type == KeyPress) {
                ++m_held;
                m_since.Start();
                m_replay = event.type == ButtonPress ? ReplayPointer : ReplayKeyboard;
            }
        }
        if (m_replay != 0 && m_since.Time() >= m_holdMs) {
            XAllowEvents(m_display, m_replay, CurrentTime);
            XFlush(m_display);
            m_replay = 0;
        }
    }

    Display* m_display;
    ::Window m_root = 0;
    KeyCode m_key = 0;
    int m_holdMs;
    wxTimer m_timer;
    wxStopWatch m_since;
    int m_replay = 0;  // how the held input goes on, or 0 while none is held
    int m_held = 0;
};

// A window with a button that counts its clicks in its label, a field, and a plain area that
// notes the presses and releases of the left button.
class ClickTarget : public wxFrame {
public:
    ClickTarget() : wxFrame(nullptr, wxID_ANY, "Clicks", wxDefaultPosition, wxSize(320, 240))
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        button = new wxButton(this, wxID_ANY, "Clicked 0 times");
        field = new wxTextCtrl(this, wxID_ANY);
        area = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(300, 120));
        area->SetBackgroundColour(*wxWHITE);
        sizer->Add(button, 0, wxALL | wxEXPAND, 8);
        sizer->Add(field, 0, wxLEFT | wxRIGHT | wxEXPAND, 8);
        sizer->Add(area, 1, wxALL | wxEXPAND, 8);
        SetSizer(sizer);
        button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            ++clicks;
            button->SetLabel(wxString::Format("Clicked %d times", clicks));
        });
        area->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            presses.push_back(event.GetPosition());
            event.Skip();
        });
        area->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
            ++releases;
            event.Skip();
        });
    }
    wxButton* button;
    wxTextCtrl* field;
    wxPanel* area;
    int clicks = 0;
    std::vector<wxPoint> presses;
    int releases = 0;
};

class InputArrivalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new ClickTarget;
        window->Show();
        ASSERT_TRUE(settledOnScreen(*window).has_value());
        ASSERT_TRUE(takeKeyboard(*window, 15000));
    }
    void TearDown() override { window->Destroy(); }
    ClickTarget* window = nullptr;
};

TEST_F(InputArrivalTest, AClickHeldBackByTheWindowManagerIsWaitedFor)
{
    InputHolder holder(400);
    ASSERT_TRUE(holder.holding());
    clickOn(window->button);
    EXPECT_EQ(holder.held(), 1);
    EXPECT_EQ(window->clicks, 1) << "the click came after the helper gave up on it";
    clickOn(window->button);
    EXPECT_EQ(window->clicks, 2);
    grabClientFromDisplay(window, "input_arrival_held_clicks");
}

TEST_F(InputArrivalTest, APressAndAReleaseHeldBackAreWaitedFor)
{
    InputHolder holder(400);
    ASSERT_TRUE(holder.holding());
    pressAt(window->area, wxPoint(40, 30));
    ASSERT_EQ(window->presses.size(), 1u) << "the press came after the helper gave up on it";
    EXPECT_EQ(window->presses.front(), wxPoint(40, 30));
    moveTo(window->area, wxPoint(60, 40));
    release();
    EXPECT_EQ(window->releases, 1);
}

TEST_F(InputArrivalTest, KeysHeldBackAreWaitedFor)
{
    window->field->SetFocus();
    ASSERT_TRUE(pumpUntil([&] { return window->field->HasFocus(); }));
    InputHolder holder(400);
    ASSERT_TRUE(holder.holding());
    typeText("bab");
    EXPECT_EQ(holder.held(), 1);
    EXPECT_EQ(window->field->GetValue(), "bab") << "keys came after the helper gave up on them";
    pressKey('a');
    EXPECT_EQ(window->field->GetValue(), "baba");
    grabClientFromDisplay(window, "input_arrival_held_keys");
}

TEST_F(InputArrivalTest, AMoveToWhereThePointerIsWaitsForNoMotion)
{
    // The display reports no motion for a move that goes nowhere: the helper must not wait for it
    // until its limit, as it would for a move that never arrives.
    moveTo(window->area, wxPoint(50, 50));
    wxStopWatch watch;
    moveTo(window->area, wxPoint(50, 50));
    EXPECT_LT(watch.Time(), modal_run_detail::kInputArrivalLimitMs / 2);
    pressAt(window->area, wxPoint(50, 50));
    release();
    EXPECT_EQ(window->presses.size(), 1u);
    EXPECT_EQ(window->releases, 1);
}

}  // namespace
