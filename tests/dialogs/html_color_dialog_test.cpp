// The HTML colour dialog on the display: the initial text is selected so that typing replaces
// it, Return and numpad Enter confirm whatever was typed (the caller checks it), Escape and
// Close() cancel; its caption takes the frame's label colour.
#include <gtest/gtest.h>

#include "DialogsHtmlColor.h"
#include "interface_look.h"
#include "modal_run.h"
#include "window_picture.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

TEST(HtmlColorDialog, EndsWithTheTextAsTyped)
{
    enum class Act {
        key,
        close
    };
    struct Case {
        const char* name;
        const char* typed;  // nullptr: nothing typed; "" : the text deleted
        Act act;
        int key;
        int result;
        const char* text;
    } cases[] = {
        {"one character replaces the selected text", "1", Act::key, WXK_RETURN, wxID_OK, "1"},
        {"Return with an empty text", "", Act::key, WXK_RETURN, wxID_OK, ""},
        {"numpad Enter with a malformed text", "zz;", Act::key, WXK_NUMPAD_ENTER, wxID_OK, "zz;"},
        {"Return with the text untouched", nullptr, Act::key, WXK_RETURN, wxID_OK, "#FF8000"},
        {"Escape", "1", Act::key, WXK_ESCAPE, wxID_CANCEL, "1"},
        {"Close()", nullptr, Act::close, 0, wxID_CANCEL, "#FF8000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HtmlColorDialog dialog(nullptr, "Fill Color", "#FF8000");
        bool focused = false;
        long from = -1, to = -1;
        const int result = showModalDriven(dialog, [&] {
            focused = wxWindow::FindFocus() == dialog.textField;
            dialog.textField->GetSelection(&from, &to);
            if (c.typed != nullptr) {
                if (*c.typed == '\0')
                    pressKey(WXK_BACK);
                else
                    typeText(c.typed);
            }
            if (c.act == Act::key)
                pressKey(c.key);
            else
                dialog.Close();
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_TRUE(focused);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, 7);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dialog.textField->GetValue(), wxString(c.text));
    }
}

TEST(HtmlColorDialog, CaptionColourPerInterfaceMode)
{
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(testing::PrintToString(mode));
        // The toolkit's variant as well, as the program asks for it: the picture is what a user sees.
        InterfaceLookFor look(mode);
        HtmlColorDialog dialog(nullptr, "Fill Color", "#FF8000");
        wxStaticText* caption = nullptr;
        for (wxWindow* child : dialog.GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                caption = text;
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetLabel(), "HTML Color:");
        EXPECT_EQ(caption->GetForegroundColour(),
                  mode == InterfaceColorMode::dark ? wxColour(210, 210, 210) : wxColour(20, 20, 20));
        showModalDriven(dialog, [&] {
            settle(300);
            EXPECT_TRUE(grabFromDisplay(&dialog, mode == InterfaceColorMode::dark ? "html-color-dialog-dark"
                                                                                  : "html-color-dialog-light")
                            .IsOk());
            pressKey(WXK_ESCAPE);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
    }
}

}  // namespace
