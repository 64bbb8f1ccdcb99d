#pragma once
// The program's own message box as a user meets it: shown on the display by whatever call
// opens it, looked at (its picture left in the build folder) and answered with real input,
// where a test must see the box itself rather than a hook's stand-in for it.
#include <gtest/gtest.h>

#include "QbMessageBox.h"
#include "modal_run.h"
#include "window_picture.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The letter that Alt answers a control with (the one after its label's single '&'), in upper
// case; 0 when the label has none.
inline int mnemonicOf(const wxWindow& control)
{
    const wxString label = control.GetLabel();
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&')
            continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        return int(wxToupper(label[i + 1]));
    }
    return 0;
}

// What the user sees of a message box.
struct MessageBoxLook {
    wxString title;
    wxString heading;
    wxString message;
    wxStaticBitmap* icon = nullptr;
    wxStaticText* headingText = nullptr;
    wxStaticText* messageText = nullptr;
    std::vector<wxButton*> buttons;  // left to right
};

inline MessageBoxLook lookOf(wxDialog& dialog)
{
    MessageBoxLook look;
    look.title = dialog.GetTitle();
    std::vector<wxStaticText*> texts;
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* icon = dynamic_cast<wxStaticBitmap*>(child))
            look.icon = icon;
        else if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text);
        else if (auto* button = dynamic_cast<wxButton*>(child))
            look.buttons.push_back(button);
    }
    // The heading is the text above the others.
    std::sort(texts.begin(), texts.end(),
              [](const wxStaticText* a, const wxStaticText* b) { return a->GetPosition().y < b->GetPosition().y; });
    if (texts.size() >= 2) {
        look.headingText = texts.front();
        look.messageText = texts[1];
        look.heading = look.headingText->GetLabelText();
        look.message = look.messageText->GetLabel();
    }
    // The message as given, before the box wrapped its lines.
    if (const auto* own = dynamic_cast<const qbMessageBoxDialog*>(&dialog))
        look.message = own->message();
    std::sort(look.buttons.begin(), look.buttons.end(),
              [](const wxButton* a, const wxButton* b) { return a->GetPosition().x < b->GetPosition().x; });
    return look;
}

// The one look of every message box: a window title, the icon, a heading in a larger type above
// the message, and buttons no wider than their labels need (not one stretched across the box),
// none of them cut.
inline void expectTheOneLook(wxDialog& dialog)
{
    const MessageBoxLook look = lookOf(dialog);
    EXPECT_FALSE(look.title.empty()) << "an untitled box";
    ASSERT_NE(look.icon, nullptr) << "no icon";
    EXPECT_EQ(look.icon->GetSize(), dialog.FromDIP(wxSize(50, 50)));
    ASSERT_NE(look.headingText, nullptr) << "no heading";
    EXPECT_FALSE(look.heading.empty());
    EXPECT_GT(look.headingText->GetFont().GetPixelSize().y, look.messageText->GetFont().GetPixelSize().y);
    EXPECT_GE(look.headingText->GetSize().x, look.headingText->GetBestSize().x) << "the heading is cut";
    ASSERT_FALSE(look.buttons.empty());
    for (const wxButton* button : look.buttons) {
        EXPECT_GE(button->GetSize().x, button->GetBestSize().x) << button->GetLabel() << " is cut";
        EXPECT_LT(button->GetSize().x, dialog.GetClientSize().x / 2) << button->GetLabel() << " spans the box";
        EXPECT_NE(mnemonicOf(*button), 0) << button->GetLabel() << " has no mnemonic";
    }
}

// The picture name's ending for the display scale, so that the pictures of a run at scale 2
// stand beside those at scale 1.
inline std::string scaleSuffix(const wxWindow& window)
{
    return window.GetContentScaleFactor() > 1.5 ? "-scale2" : "";
}

// Presses Alt with the mnemonic of the box's button `id`, as a user answers with the keyboard.
inline void pressMnemonicOf(wxDialog& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    const int letter = mnemonicOf(*button);
    ASSERT_NE(letter, 0) << button->GetLabel() << " has no mnemonic";
    wxUIActionSimulator().Char(wxTolower(letter), wxMOD_ALT);
}

// Calls `call` and returns what it returns. The first of the program's own message boxes that
// goes modal inside it is left on the display until it is drawn; `look` then sees it (and may
// leave its picture), and once the display sends it the keys (waitForKeyboard) `answer` answers
// it with real input. A call that shows no box, or a box still open 5 seconds after `answer`,
// fails the test (the box is then ended with wxID_ABORT so that the run goes on).
template <class Call>
auto withShownMessageBox(Call&& call, const std::function<void(wxDialog&)>& look,
                         const std::function<void(wxDialog&)>& answer) -> decltype(call())
{
    modal_run_detail::HardDeadline deadline(120000);
    bool answered = false;
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* box = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* own = dynamic_cast<qbMessageBoxDialog*>(window); own != nullptr && own->IsModal())
                box = own;
        if (box == nullptr || answered)
            return;
        answered = true;
        driver.Stop();
        pumpUntil([&] { return box->IsShownOnScreen(); }, 3000);
        settle(300);
        look(*box);
        waitForKeyboard(*box, 60000);
        answer(*box);
        if (!pumpUntil([&] { return !box->IsModal(); }, 5000)) {
            ADD_FAILURE() << "the input did not answer the box \"" << box->GetTitle().utf8_string() << "\"";
            box->EndModal(wxID_ABORT);
        }
    });
    driver.Start(50);
    auto result = call();
    driver.Stop();
    EXPECT_TRUE(answered) << "no message box was shown";
    return result;
}
