// Texts typed for real into the fields of a parameter dialog. A text the field would silently
// rewrite when it loses the focus (empty, out of range) is refused when OK is confirmed, by
// Return or by a press of the OK button: a message names the field and its range, the dialog
// stays open and the field keeps the focus with its text selected.
#include <gtest/gtest.h>

#include "decimal_comma_locale.h"
#include "modal_run.h"
#include "sample_dialog.h"

namespace {

enum class Confirm {
    returnKey,
    okPress
};

// Replaces the focused field's whole text by `text` (typed; an empty text by BackSpace).
void replaceFocusedText(const std::string& text)
{
    if (text.empty())
        pressKey(WXK_BACK);
    else
        typeText(text);
}

void confirm(wxDialog& dialog, Confirm how)
{
    if (how == Confirm::returnKey)
        pressKey(WXK_RETURN);
    else
        clickOn(dialog.FindWindow(wxID_OK));
}

TEST(ParameterDialogInput, RefusedTextsKeepTheDialogOpen)
{
    struct Case {
        const char* typed;
        const char* shown;  // what the field holds once typed
    } cases[] = {
        {"", ""}, {"5000", "5000"}, {"-1", "-1"}, {"1e999", "1e999"}, {"abc", "abc"}, {"2,5,0", "2,5,0"},
    };
    for (const Confirm how : {Confirm::returnKey, Confirm::okPress}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(how == Confirm::returnKey ? "Return, " : "OK pressed, ") + "typed \"" + c.typed +
                         "\"");
            SampleDialog dialog;
            wxString message, heldText;
            bool openAfterMessage = false, fieldFocused = false;
            const int result = showModalDriven(dialog, [&] {
                replaceFocusedText(c.typed);
                heldText = dialog.width->GetTextValue();
                wxTEST_DIALOG(
                    {
                        confirm(dialog, how);
                        pumpUntil([&] { return !message.empty() || !dialog.IsModal(); });
                        settle(100);
                    },
                    ExpectMessageBox(&message));
                openAfterMessage = dialog.IsModal();
                fieldFocused = wxWindow::FindFocus() == dialog.width;
                // The refused text is selected: what is typed now replaces it.
                typeText("100");
                pressKey(WXK_RETURN);
                pumpUntil([&] { return !dialog.IsModal(); });
            });
            EXPECT_EQ(heldText, wxString(c.shown));
            EXPECT_TRUE(openAfterMessage);
            EXPECT_TRUE(fieldFocused);
            EXPECT_NE(message.Find("Width"), wxNOT_FOUND) << message;
            EXPECT_NE(message.Find("8"), wxNOT_FOUND) << message;
            EXPECT_NE(message.Find("512"), wxNOT_FOUND) << message;
            EXPECT_EQ(result, wxID_OK);
            EXPECT_EQ(dialog.width->GetValue(), 100);
        }
    }
}

TEST(ParameterDialogInput, GoodTextsPassAsTyped)
{
    for (const Confirm how : {Confirm::returnKey, Confirm::okPress}) {
        SCOPED_TRACE(how == Confirm::returnKey ? "Return" : "OK pressed");
        SampleDialog dialog;
        const int result = showModalDriven(dialog, [&] {
            typeText("100");
            confirm(dialog, how);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(dialog.width->GetValue(), 100.0);
    }
}

// A decimal comma is a decimal separator in any locale: "1,5" is 1.5, never 15.
void typeDecimalComma()
{
    for (const Confirm how : {Confirm::returnKey, Confirm::okPress}) {
        SCOPED_TRACE(how == Confirm::returnKey ? "Return" : "OK pressed");
        SampleDialog dialog;
        wxString shown;
        const int result = showModalDriven(dialog, [&] {
            dialog.factor->SetFocus();
            pumpUntil([&] { return wxWindow::FindFocus() == dialog.factor; }, 1000);
            dialog.factor->SetSelection(-1, -1);
            typeText("1,5");
            shown = dialog.factor->GetTextValue();
            confirm(dialog, how);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(shown, "1,5");
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(dialog.factor->GetValue(), 1.5);
    }
}

TEST(ParameterDialogInput, DecimalCommaInTheCLocale)
{
    typeDecimalComma();
}

TEST(ParameterDialogInput, DecimalCommaUnderTheGermanLocale)
{
    DecimalCommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "the German locale is not available";
    typeDecimalComma();
}

}  // namespace
