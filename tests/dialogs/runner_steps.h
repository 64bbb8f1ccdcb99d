#pragma once
// Steps of the tests that call a dialog's runner, as a menu handler will, and fill the dialog
// it opens with real input (see callModalDriven).
#include "modal_run.h"
#include "window_on_screen.h"

#include <wx/frame.h>

#include <cstdlib>
#include <string>

// How a driven dialog is ended.
enum class Finish {
    returnKey,
    okClick,
    escape,
    cancelClick,
    closeBox,
};

inline const char* finishName(Finish how)
{
    switch (how) {
    case Finish::returnKey: return "Return";
    case Finish::okClick: return "OK clicked";
    case Finish::escape: return "Escape";
    case Finish::cancelClick: return "Cancel clicked";
    case Finish::closeBox: return "close box";
    }
    return "";
}

// Ends the dialog as `how` says and waits until it is no longer modal.
inline void finishDialog(wxDialog& dialog, Finish how)
{
    switch (how) {
    case Finish::returnKey: pressKey(WXK_RETURN); break;
    case Finish::okClick: clickOn(dialog.FindWindow(wxID_OK)); break;
    case Finish::escape: pressKey(WXK_ESCAPE); break;
    case Finish::cancelClick: clickOn(dialog.FindWindow(wxID_CANCEL)); break;
    // Without a window manager there is no close box to click; Close() sends its event.
    case Finish::closeBox: dialog.Close(); break;
    }
    pumpUntil([&] { return !dialog.IsModal(); });
}

// Types `text` over the focused field's selected text (an empty text clears it).
inline void typeOver(const std::string& text)
{
    if (text.empty())
        pressKey(WXK_BACK);
    else
        typeText(text);
}

// Moves the focus to the next control (or with Shift the previous one); a field reached so
// has its whole text selected.
inline void tabOn(int modifiers = wxMOD_NONE)
{
    pressKey(WXK_TAB, modifiers);
}

// A shown frame that the runners take as their parent, as they will take the canvas.
class RunnerParent {
public:
    RunnerParent() : m_frame(new wxFrame(nullptr, wxID_ANY, "Parent", wxPoint(160, 120), wxSize(760, 560)))
    {
        m_frame->Show();
        pumpUntil([&] { return m_frame->IsShownOnScreen(); }, 2000);
        settle(100);
    }
    ~RunnerParent() { m_frame->Destroy(); }
    RunnerParent(const RunnerParent&) = delete;
    RunnerParent& operator=(const RunnerParent&) = delete;

    wxFrame* get() const { return m_frame; }

    // True when `dialog`'s centre is this frame's, to a few pixels, both with their frames as
    // the display shows them.
    bool centres(const wxDialog& dialog) const
    {
        // The window manager places and frames both windows some time after they are shown (on a
        // loaded machine, long after), and the dialog may be moved once more just after the
        // display showed it: the windows are read again until the dialog is centred, and the
        // limit only catches one that never is.
        std::optional<WindowOnScreen> outer, inner;
        const auto centred = [&] {
            outer = settledOnScreen(*m_frame, 5000);
            inner = settledOnScreen(dialog, 5000);
            if (!outer || !inner)
                return false;
            const wxRect a = outer->framed(), b = inner->framed();
            return std::abs(2 * a.x + a.width - 2 * b.x - b.width) <= 6 &&
                   std::abs(2 * a.y + a.height - 2 * b.y - b.height) <= 6;
        };
        if (pumpUntil(centred, 20000))
            return true;
        if (!outer || !inner)
            ADD_FAILURE() << (outer ? "the dialog" : "the frame") << " is not shown on the screen";
        else
            ADD_FAILURE() << rectText(inner->framed()) << " is not centred on " << rectText(outer->framed());
        return false;
    }

private:
    wxFrame* m_frame;
};
