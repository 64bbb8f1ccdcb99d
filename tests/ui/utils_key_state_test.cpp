// The modifier-key queries follow keys pressed and released on the (virtual) keyboard.
#include <gtest/gtest.h>

#include "UtilsKeyState.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

// Lets the display deliver what the simulator sent.
void settle()
{
    // Simulated keys travel through the display server and come back as events, so a single pass
    // could run before they arrive; the five rounds give them at least 50 ms.
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
}

TEST(KeyState, FollowsModifierKeysPressedAndReleased)
{
    wxFrame frame(nullptr, wxID_ANY, "keys", wxDefaultPosition, wxSize(200, 200));
    frame.Show();
    frame.Raise();
    settle();

    struct Case {
        const char* name;
        int key;
        bool (*query)();
    };
    const Case cases[] = {
        {"Control", WXK_CONTROL, IsCtrlDown},
        {"Shift", WXK_SHIFT, IsShiftDown},
        {"Alt", WXK_ALT, IsAltDown},
    };
    wxUIActionSimulator keyboard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.query());
        ASSERT_TRUE(keyboard.KeyDown(c.key));
        settle();
        EXPECT_TRUE(c.query());
        // With Control held, Shift and Alt must still read as up, so a query that answers to any
        // modifier fails here.
        for (const Case& other : cases) {
            if (other.key != c.key) {
                EXPECT_FALSE(other.query()) << other.name;
            }
        }
        // A key left down would fail the next round's check that the other modifiers are up.
        ASSERT_TRUE(keyboard.KeyUp(c.key));
        settle();
        EXPECT_FALSE(c.query());
    }
}

}  // namespace
