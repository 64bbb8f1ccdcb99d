// The own message dialog shown modally on the display and answered through simulated input:
// its icon is the drawing of the style's kind (a picture of each is left in the build folder),
// a ticked check box survives Escape, and Y answers a question.
#include <gtest/gtest.h>

#include "QbMessageBox.h"
#include "image_pixels.h"
#include "window_picture.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

const wxString kTitle = "Message box under test";

wxDialog* findDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog != nullptr && dialog->IsModal() && dialog->GetTitle() == kTitle)
            return dialog;
    }
    return nullptr;
}

template <class T>
T* findChild(wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

enum class Act {
    TickThenEscape,
    PressY
};

struct Case {
    const char* name;
    int style;
    wxColour drawing;  // the colour that fills most of the icon
    Act act;
    int answer;
    bool stored;
};

TEST(QbMessageBoxShown, IconsAndAnswersThroughTheDisplay)
{
    const int tickable = wxOK | wxCANCEL | qbMB_DONT_SHOW_AGAIN;
    const Case cases[] = {
        {"warning", tickable | wxICON_WARNING, wxColour(0xF2, 0xB1, 0x34), Act::TickThenEscape, wxCANCEL, true},
        {"error", tickable | wxICON_ERROR, wxColour(0xD6, 0x45, 0x41), Act::TickThenEscape, wxCANCEL, true},
        {"information", tickable | wxICON_INFORMATION, wxColour(0x2D, 0x7D, 0xD2), Act::TickThenEscape, wxCANCEL, true},
        {"success", tickable | qbMB_ICON_SUCCESS, wxColour(0x3C, 0x9F, 0x5B), Act::TickThenEscape, wxCANCEL, true},
        {"question", wxYES_NO | wxICON_QUESTION, wxColour(0x7A, 0x5B, 0xC7), Act::PressY, wxYES, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ticks = 0, stage = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            ++ticks;
            wxDialog* dialog = findDialog();
            if (dialog == nullptr) {
                if (ticks > 50)
                    timer.Stop();
                return;
            }
            if (ticks > 80) {
                ADD_FAILURE() << "the simulated input did not answer the dialog (stage " << stage << ")";
                dialog->EndModal(wxID_CANCEL);
                timer.Stop();
                return;
            }
            wxUIActionSimulator input;
            auto* checkBox = findChild<wxCheckBox>(dialog);
            switch (stage) {
            case 0:  // let it paint
                if (dialog->IsShownOnScreen() && ticks > 3)
                    stage = 1;
                break;
            case 1: {
                const wxImage picture = grabFromDisplay(dialog, std::string("message-box-") + c.name);
                ASSERT_TRUE(picture.IsOk());
                auto* icon = findChild<wxStaticBitmap>(dialog);
                ASSERT_NE(icon, nullptr);
                // The icon's place in the grabbed picture of the whole dialog.
                const wxRect area(icon->GetScreenPosition() - dialog->GetScreenPosition(), icon->GetSize());
                EXPECT_GE(area.width, 50);
                int coloured = 0;
                for (int y = area.y; y < area.GetBottom() && y < picture.GetHeight(); ++y)
                    for (int x = area.x; x < area.GetRight() && x < picture.GetWidth(); ++x)
                        coloured += isNearColour(rgbaAt(picture, x, y), c.drawing, 8);
                EXPECT_GT(coloured, area.width * area.height / 4);
                if (c.act == Act::TickThenEscape) {
                    ASSERT_NE(checkBox, nullptr);
                    const wxRect box = checkBox->GetScreenRect();
                    input.MouseMove(box.GetLeftTop() + wxPoint(8, box.height / 2));
                    input.MouseClick();
                } else {
                    input.Char('y');
                }
                stage = 2;
                break;
            }
            case 2:
                if (checkBox != nullptr && checkBox->GetValue()) {
                    input.Char(WXK_ESCAPE);
                    stage = 3;
                }
                break;
            default: break;
            }
        });
        timer.Start(100);
        bool stored = !c.stored;
        const int answer = qbMessageBox("A message of one line.", c.style, "", kTitle, nullptr, &stored);
        timer.Stop();
        EXPECT_GE(stage, 2);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(findDialog(), nullptr);
        // Let the closed dialog leave the screen before the next one is shown and grabbed.
        for (int i = 0; i < 20; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
    }
}

}  // namespace
