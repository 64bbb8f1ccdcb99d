// The own message dialog shown modally on the display and answered through simulated input:
// its icon is the drawing of the style's kind (a picture of each is left in the build folder),
// a ticked check box survives Escape, Y answers a question, Alt with a button's mnemonic
// answers as the button does, and every box has a title, an icon and a heading.
#include <gtest/gtest.h>

#include "QbMessageBox.h"
#include "UtilsAppearance.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "shown_message_box.h"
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
                const wxImage picture =
                    grabFromDisplay(dialog, std::string("message-box-") + c.name + scaleSuffix(*dialog));
                ASSERT_TRUE(picture.IsOk());
                auto* icon = findChild<wxStaticBitmap>(dialog);
                ASSERT_NE(icon, nullptr);
                // The icon's place in the grabbed picture of the whole dialog, which counts device
                // pixels.
                const double scale = dialog->GetContentScaleFactor();
                const wxRect logical(icon->GetScreenPosition() - dialog->GetScreenPosition(), icon->GetSize());
                const wxRect area(int(logical.x * scale), int(logical.y * scale), int(logical.width * scale),
                                  int(logical.height * scale));
                EXPECT_GE(logical.width, 50);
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

namespace {

// The key a user answers with: Alt with a button's mnemonic, Return or Escape.
struct KeyCase {
    const char* name;
    int style;
    int mnemonicOf;  // the button whose mnemonic is pressed with Alt; 0 for `key`
    int key;
    int answer;
};

}  // namespace

// Every button carries the toolkit's standard label with its mnemonic, and Alt with that
// letter answers as the button does, in a question as in a notice; Return gives the default
// answer and Escape the cautious one.
TEST(QbMessageBoxShown, AltWithAButtonsMnemonicAnswersAsTheButtonDoes)
{
    const int question = wxYES_NO | wxICON_QUESTION;
    const int unsaved = wxYES_NO | wxCANCEL | wxICON_WARNING;
    const KeyCase cases[] = {
        {"question, Alt+Y", question, wxID_YES, 0, wxYES},
        {"question, Alt+N", question, wxID_NO, 0, wxNO},
        {"question, Return", question, 0, WXK_RETURN, wxYES},
        {"question, Escape", question, 0, WXK_ESCAPE, wxNO},
        {"three answers, Alt+Y", unsaved, wxID_YES, 0, wxYES},
        {"three answers, Alt+N", unsaved, wxID_NO, 0, wxNO},
        {"three answers, Alt+C", unsaved, wxID_CANCEL, 0, wxCANCEL},
        {"three answers, Return", unsaved, 0, WXK_RETURN, wxYES},
        {"three answers, Escape", unsaved, 0, WXK_ESCAPE, wxCANCEL},
        {"notice, Alt+O", wxOK | wxICON_INFORMATION, wxID_OK, 0, wxOK},
        {"notice, Return", wxOK | wxICON_INFORMATION, 0, WXK_RETURN, wxOK},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int answer =
            withShownMessageBox([&] { return qbMessageBox("A message of one line.", c.style, "A Heading", kTitle); },
                                [](wxDialog& box) { expectTheOneLook(box); },
                                [&](wxDialog& box) {
                                    if (c.mnemonicOf != 0)
                                        pressMnemonicOf(box, c.mnemonicOf);
                                    else
                                        wxUIActionSimulator().Char(c.key);
                                });
        EXPECT_EQ(answer, c.answer);
        settle(100);
    }
}

// A notice given without a title or a heading still has both: the window title is the caption
// or the program's name, the heading the word for the message's kind; every kind has its icon,
// a heading in larger type and buttons as wide as their labels, in light and dark.
TEST(QbMessageBoxShown, EveryBoxHasATitleAnIconAndAHeading)
{
    const struct {
        const char* name;
        int style;
        const char* caption;
        const char* title;
        const char* shownTitle;
        const char* heading;
    } cases[] = {
        {"notice-untitled", wxOK | wxICON_INFORMATION, "", "", "Quorbel Trellisform", "Information"},
        {"notice-captioned", wxOK | wxICON_INFORMATION, "Restart Required", "", "Restart Required", "Restart Required"},
        {"error-untitled", wxOK | wxICON_ERROR, "", "", "Quorbel Trellisform", "Error"},
        {"warning-titled", wxOK | wxICON_WARNING, "Opening a File", "Own Title", "Own Title", "Opening a File"},
        {"question-untitled", wxYES_NO | wxICON_QUESTION, "", "", "Quorbel Trellisform", "Question"},
    };
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        InterfaceModeFor interfaceMode(mode);
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
        const std::string modeName = mode == InterfaceColorMode::dark ? "-dark" : "-light";
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + modeName);
            MessageBoxLook look;
            withShownMessageBox(
                [&] {
                    return qbMessageBox("This build of the program has no address for this web page.", c.style,
                                        c.caption, c.title);
                },
                [&](wxDialog& box) {
                    expectTheOneLook(box);
                    look = lookOf(box);
                    EXPECT_TRUE(
                        grabFromDisplay(&box, std::string("message-box-") + c.name + modeName + scaleSuffix(box))
                            .IsOk());
                },
                [](wxDialog&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
            EXPECT_EQ(look.title, wxString(c.shownTitle));
            EXPECT_EQ(look.heading, wxString(c.heading));
            settle(100);
        }
    }
    qbSetApplicationAppearance(false);
}
