// The "Export To Bitmap" dialog driven with real keys: the size fields follow one another with
// the icon's proportions, the ten formats are listed, a colour changed through its button
// stays changed after Escape, and an emptied width is refused at OK. Pictures of the dialog,
// light and dark, are left in the build folder.
#include <gtest/gtest.h>

#include "interface_mode.h"
#include "modal_run.h"
#include "window_picture.h"

#include "DialogColorPicker.h"
#include "DialogsExportBitmap.h"
#include "ExportSettings.h"
#include "UtilsAppearance.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>

namespace {

// "-scale-2" in a run at a device scale of 2, so that its pictures stand beside the others.
std::string scaleSuffix()
{
    const char* scale = std::getenv("GDK_SCALE");
    return scale != nullptr && std::string(scale) == "2" ? "-scale-2" : "";
}

struct Fields {
    double width, height, percent;
};

void preset(ExportBitmapDialog& dialog, float ownWidth, float ownHeight)
{
    dialog.ownWidth = ownWidth;
    dialog.ownHeight = ownHeight;
    dialog.widthField->SetValue(ownWidth);
    dialog.heightField->SetValue(ownHeight);
    dialog.percentField->SetValue(100);
}

// Gives `field` the focus with its text selected, types `text` and leaves it with Tab.
void typeInto(wxSpinCtrlDouble* field, const std::string& text)
{
    field->SetFocus();
    pumpUntil([&] { return wxWindow::FindFocus() == field; }, 1000);
    field->SetSelection(-1, -1);
    typeText(text);
    pressKey(WXK_TAB);
}

TEST(ExportBitmapDialog, SizeFieldsFollowTypedChanges)
{
    enum Which {
        width,
        height,
        percent
    };
    struct Case {
        const char* name;
        float ownWidth, ownHeight;
        bool keep;
        Which field;
        const char* typed;
        Fields after;
    } cases[] = {
        {"ticked: the icon's proportions", 48, 32, true, width, "96", {96, 64, 200}},
        {"unticked: the width alone", 48, 32, false, width, "96", {96, 32, 100}},
        {"percent 150 on 32 x 32", 32, 32, false, percent, "150", {48, 48, 150}},
        {"percent 500 on 1000 x 1000", 1000, 1000, true, percent, "500", {4096, 4096, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportBitmapDialog dialog(nullptr);
        preset(dialog, c.ownWidth, c.ownHeight);
        dialog.keepAspectBox->SetValue(c.keep);
        Fields seen{};
        const int result = showModalDriven(dialog, [&] {
            wxSpinCtrlDouble* fields[] = {dialog.widthField, dialog.heightField, dialog.percentField};
            typeInto(fields[c.field], c.typed);
            seen = {dialog.widthField->GetValue(), dialog.heightField->GetValue(), dialog.percentField->GetValue()};
            pressKey(WXK_RETURN);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(seen.width, c.after.width);
        EXPECT_EQ(seen.height, c.after.height);
        EXPECT_NEAR(seen.percent, c.after.percent, 0.005);
    }
}

TEST(ExportBitmapDialog, ListsTenFormatsWithBmpTwice)
{
    ExportBitmapDialog dialog(nullptr);
    ASSERT_EQ(dialog.formatChoice->GetCount(), 10u);
    EXPECT_EQ(dialog.formatChoice->GetString(0), " PNG - 32BPP RGB/Alpha Channel");
    EXPECT_EQ(dialog.formatChoice->GetString(1), " Windows BMP - 32BPP RGB/Alpha Channel");
    EXPECT_EQ(dialog.formatChoice->GetString(2), " Windows BMP - 24BPP Flat RGB Transparency");
    EXPECT_EQ(dialog.formatChoice->GetString(9), " XPM - 24BPP Flat RGB");
    EXPECT_TRUE(dialog.keepAspectBox->GetValue());
}

// The colour picker answered at once with a colour typed into its HTML field.
class PickColour : public wxExpectModalBase<ColorPickerDialog, PickColour> {
public:
    explicit PickColour(const char* html) : m_html(html) {}

protected:
    int OnInvoked(ColorPickerDialog* picker) const override
    {
        picker->htmlField()->SetValue(m_html);
        return wxID_OK;
    }

private:
    const char* m_html;
};

TEST(ExportBitmapDialog, EscapeAfterAColourChangeKeepsTheColour)
{
    const wxColour saved = gExportBackgroundColor;
    gExportBackgroundColor = *wxWHITE;
    ExportBitmapDialog dialog(nullptr);
    preset(dialog, 32, 32);
    const int result = showModalDriven(dialog, [&] {
        wxTEST_DIALOG(clickOn(dialog.backgroundButton), PickColour("#102030"));
        settle(100);
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(gExportBackgroundColor, wxColour(0x10, 0x20, 0x30));
    gExportBackgroundColor = saved;
}

TEST(ExportBitmapDialog, AnEmptiedWidthIsRefusedAtOk)
{
    ExportBitmapDialog dialog(nullptr);
    preset(dialog, 32, 32);
    wxString message;
    bool openAfterMessage = false, widthFocused = false;
    const int result = showModalDriven(dialog, [&] {
        // The width has the focus with its text selected when the dialog opens.
        widthFocused = pumpUntil([&] { return wxWindow::FindFocus() == dialog.widthField; }, 1000);
        pressKey(WXK_BACK);
        wxTEST_DIALOG(
            {
                pressKey(WXK_RETURN);
                pumpUntil([&] { return !message.empty() || !dialog.IsModal(); });
                settle(100);
            },
            ExpectMessageBox(&message));
        openAfterMessage = dialog.IsModal();
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_TRUE(widthFocused);
    EXPECT_TRUE(openAfterMessage);
    EXPECT_NE(message.Find("Width"), wxNOT_FOUND) << message;
    EXPECT_NE(message.Find("4096"), wxNOT_FOUND) << message;
    EXPECT_EQ(result, wxID_CANCEL);
}

// Every control inside the dialog, none cut off by another or by the dialog's edge.
TEST(ExportBitmapDialog, PicturesLightAndDark)
{
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        const std::string name = mode == InterfaceColorMode::light ? "light" : "dark";
        SCOPED_TRACE(name);
        InterfaceModeFor interfaceMode(mode);
        // The program asks the toolkit for dark widgets in the dark interface.
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
        ExportBitmapDialog dialog(nullptr);
        preset(dialog, 48, 32);
        const wxRect inside(wxPoint(0, 0), dialog.GetClientSize());
        for (wxWindow* child : dialog.GetChildren()) {
            EXPECT_TRUE(inside.Contains(child->GetRect())) << child->GetClassInfo()->GetClassName();
            EXPECT_GE(child->GetSize().y, child->GetBestSize().y)
                << child->GetClassInfo()->GetClassName() << " \"" << child->GetLabel() << "\" at "
                << child->GetPosition().y;
        }
        wxImage picture;
        showModalDriven(dialog, [&] {
            settle(300);
            picture = grabFromDisplay(&dialog, "export-bitmap-dialog-" + name + scaleSuffix());
            pressKey(WXK_ESCAPE);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_TRUE(picture.IsOk());
    }
    qbSetApplicationAppearance(false);
}

}  // namespace
