#pragma once
// Where a top-level window lies on the screen as the display server and the window manager
// tell it to any other client (xwininfo and xprop, as a user would ask): its client area and
// the frame the window manager drew around it, in the toolkit's pixels. The tests' displays
// run a window manager (with-display.sh), which places, frames and maps a window some time
// after the program asked.
#include "modal_run.h"

#include <wx/gdicmn.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

struct WindowOnScreen {
    wxRect client;
    int left = 0, right = 0, top = 0, bottom = 0;  // the frame's extents
    wxRect framed() const
    {
        return wxRect(client.x - left, client.y - top, client.width + left + right, client.height + top + bottom);
    }
};

inline std::string rectText(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

inline std::string commandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The number after `label` in `text`, or nothing.
inline std::optional<int> numberAfter(const std::string& text, const std::string& label)
{
    const size_t at = text.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    std::istringstream in(text.substr(at + label.size()));
    int value = 0;
    if (!(in >> value))
        return std::nullopt;
    return value;
}

// Nothing while the window is not viewable on the screen. (This and shownAsLaidOut are
// defined beside the toolkit application: the display server's own header, which they need,
// defines names that clash with those of the layers' headers.)
std::optional<WindowOnScreen> windowOnScreen(const wxTopLevelWindow& window);

// The window once the window manager has shown it and it kept its place and size for a while
// (a window manager and the toolkit may move or size it again just after mapping it). Each
// look starts two outside programs, which take a while on a machine running many tests.
inline std::optional<WindowOnScreen> settledOnScreen(const wxTopLevelWindow& window, int limitMs = 15000)
{
    std::optional<WindowOnScreen> last;
    int still = 0;
    pumpUntil(
        [&] {
            const std::optional<WindowOnScreen> now = windowOnScreen(window);
            still = now && last && now->framed() == last->framed() ? still + 1 : 0;
            last = now;
            return still >= 4;
        },
        limitMs);
    return still >= 4 ? last : std::nullopt;
}

// Whether the display server holds the window at the size the toolkit laid it out for. Under a
// window manager a size asked for is granted later, and grants of sizes asked for earlier may
// still be on their way back, each laying the window out again; on a bare display it holds at
// once.
bool shownAsLaidOut(const wxTopLevelWindow& window);

// Raises `window` (again while the keys go elsewhere) and waits until the display sends it the
// keys: a window manager gives the focus some time after it is asked, and back to a window only
// some time after a dialog over it closed; keys typed before go elsewhere. The limit only catches
// a window manager that never does; whether the window has the keyboard.
bool takeKeyboard(wxTopLevelWindow& window, int limitMs = 60000);

// Presses the key `keyCode` with `modifiers` (a shortcut that opens a modal dialog) into `window`
// once the display sends it the keys, and runs `drive` with the dialog it opens as
// callModalDriven does. Events are handled until the dialog was driven: a loaded machine may take
// long to open it, and only a key that opens nothing reaches the generous limit. Whether a dialog
// was driven.
inline bool driveDialogOpenedByKey(wxTopLevelWindow& window, int keyCode, int modifiers,
                                   const std::function<void(wxDialog&)>& drive)
{
    bool drove = false;
    return callModalDriven(
        [&] {
            EXPECT_TRUE(takeKeyboard(window)) << "the window never got the keyboard";
            wxUIActionSimulator().Char(keyCode, modifiers);
            return pumpUntil([&] { return drove; }, 60000);
        },
        [&](wxDialog& dialog) {
            drove = true;
            drive(dialog);
        });
}
