// Every number field of every dialog, with texts typed for real: a text that is no number
// within the field's range stays as typed when the field is left with Tab, the field keeps
// its value, and OK names the field instead of closing; "2,5" is 2.5, " 3 " is 3 and "-0" is
// 0 wherever the range holds them. Nothing typed becomes another number (the toolkit's own
// field dropped the letters and commas it did not expect: "abc" became an empty text read as
// 0, "1e999" 1999 and "2,5" 25).
#include <gtest/gtest.h>

#include "DialogColorPicker.h"
#include "DialogExportToBitmapCustomSize.h"
#include "DialogGradientEditor.h"
#include "DialogsBadgeAction.h"
#include "DialogsColorAdjust.h"
#include "DialogsExportBitmap.h"
#include "DialogsMatrix.h"
#include "DialogsMove.h"
#include "DialogsNewDocument.h"
#include "DialogsNumberFieldCheck.h"
#include "DialogsResize.h"
#include "DialogsRotate.h"
#include "DialogsScale.h"
#include "DialogsSimplifyOffset.h"
#include "GradientData.h"
#include "PreferencesPropertySheet.h"
#include "TypedNumber.h"
#include "runner_steps.h"
#include "window_picture.h"

#include <wx/bookctrl.h>
#include <wx/spinctrl.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The number fields under `window`, in the order they were made.
void collectFields(wxWindow* window, std::vector<wxSpinCtrlDouble*>& fields)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* field = dynamic_cast<wxSpinCtrlDouble*>(child))
            fields.push_back(field);
        else
            collectFields(child, fields);
    }
}

void focusAndSelect(wxSpinCtrlDouble* field)
{
    field->SetFocus();
    pumpUntil([&] { return wxWindow::FindFocus() == field; }, 500);
    field->SetSelection(-1, -1);
    settle(30);
}

// A text typed and what it must be read as: nothing for a text that is no number.
struct Input {
    const char* typed;
    std::optional<double> number;
    bool otherFields;  // typed into every field, not only the first of each dialog
};

const Input kInputs[] = {
    {"abc", std::nullopt, true},  {"", std::nullopt, false}, {"2,5", 2.5, true},  {"1e999", std::nullopt, true},
    {"nan", std::nullopt, false}, {"-0", 0.0, false},        {" 3 ", 3.0, false}, {"2,5,0", std::nullopt, false},
};

GradientData gradientOf(int type)
{
    GradientData gradient;
    gradient.type = type;
    GradientStop first, last;
    first.offset = 0;
    first.color = *wxRED;
    last.offset = 1;
    last.color = *wxBLUE;
    gradient.stops = {first, last};
    return gradient;
}

LanguageRows twoLanguages()
{
    LanguageRows rows;
    rows.names.Add("English (default)");
    rows.names.Add("German");
    rows.ids.Add(long(wxLANGUAGE_ENGLISH));
    rows.ids.Add(long(wxLANGUAGE_GERMAN));
    return rows;
}

TEST(NumberFieldsOfEveryDialog, TypedTextsAreTheNumberTheyAreOrRefused)
{
    const struct {
        const char* name;
        std::function<wxDialog*()> make;
    } dialogs[] = {
        {"New Icon", [] { return new NewDocumentDialog(nullptr, "Icon 1", 32, 32); }},
        {"Resize Icon", [] { return new ResizeIconDialog(nullptr, 48, 48); }},
        {"Resize Canvas", [] { return new ResizeCanvasDialog(nullptr, 48, 48); }},
        {"Move", [] { return new MoveDialog(nullptr); }},
        {"Scale", [] { return new ScaleDialog(nullptr); }},
        {"Rotate", [] { return new RotateDialog(nullptr); }},
        {"Matrix", [] { return new MatrixDialog(nullptr); }},
        {"Simplify", [] { return new SimplifyPathDialog(nullptr); }},
        {"Offset", [] { return new OffsetPathDialog(nullptr); }},
        {"Badge Cutout", [] { return new ActionCutoutDialog(nullptr); }},
        {"Badge Shadow", [] { return new ActionShadowDialog(nullptr); }},
        {"Brightness/Contrast", [] { return new BrightnessContrastDialog(nullptr, 10, 20); }},
        {"Hue/Saturation", [] { return new HueSaturationDialog(nullptr, 10, 20); }},
        {"Levels", [] { return new ColorLevelsDialog(nullptr, 10, 200); }},
        {"Export Bitmap", [] { return new ExportBitmapDialog(nullptr); }},
        {"Custom Image Size", [] { return new CustomImageSizeDialog(nullptr, 64); }},
        {"Gradient, linear", [] { return new GradientEditorDialog(nullptr, gradientOf(GradientData::Linear), "G"); }},
        {"Gradient, radial", [] { return new GradientEditorDialog(nullptr, gradientOf(GradientData::Radial), "G"); }},
        {"Color Picker", [] { return new ColorPickerDialog(nullptr, wxColour(10, 20, 30), "Fill Color"); }},
        {"Preferences", [] { return new PreferencesPropertySheet(nullptr, twoLanguages()); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        std::unique_ptr<wxDialog> dialog(d.make());
        std::vector<wxSpinCtrlDouble*> fields;
        collectFields(dialog.get(), fields);
        ASSERT_FALSE(fields.empty());
        int typedInto = 0;
        wxString message;
        const int result = showModalDriven(*dialog, [&] {
            for (size_t i = 0; i < fields.size(); ++i) {
                wxSpinCtrlDouble* field = fields[i];
                showPagesOf(field);
                settle(100);
                // A field its dialog hides (the other kind of gradient's) takes no typing; one
                // that a box disables (Preferences) reads its text as any other.
                if (!field->IsShownOnScreen())
                    continue;
                field->Enable();
                ++typedInto;
                const wxString original = field->GetTextValue();
                for (const Input& input : kInputs) {
                    // Every text into a dialog's first field; into the others those that the
                    // toolkit itself turned into other numbers (the reading of the rest is the
                    // same for all fields, and the window-free table has every range).
                    if (typedInto > 1 && !input.otherFields)
                        continue;
                    SCOPED_TRACE("field " + std::to_string(i + 1) + ", typed \"" + input.typed + "\"");
                    const double before = field->GetValue();
                    focusAndSelect(field);
                    typeOver(input.typed);
                    tabOn();
                    settle(50);
                    const bool inRange =
                        input.number && *input.number >= field->GetMin() && *input.number <= field->GetMax();
                    const std::optional<double> taken = typedNumberOf(field);
                    if (inRange) {
                        // A field of whole units takes the whole number it shows.
                        const double number =
                            field->GetDigits() == 0 ? std::nearbyint(*input.number) + 0.0 : *input.number;
                        ASSERT_TRUE(taken.has_value());
                        EXPECT_EQ(*taken, number);
                        EXPECT_FALSE(std::signbit(*taken));
                        EXPECT_EQ(field->GetValue(), number);
                        continue;
                    }
                    EXPECT_FALSE(taken.has_value());
                    EXPECT_EQ(field->GetTextValue(), wxString::FromUTF8(input.typed)) << "kept as typed";
                    EXPECT_EQ(field->GetValue(), before);
                    // OK names the field and the dialog stays (tried on the first field: the
                    // check on OK is one for all fields).
                    if (typedInto == 1 && message.empty()) {
                        wxTEST_DIALOG(
                            {
                                clickOn(dialog->FindWindow(wxID_OK));
                                pumpUntil([&] { return !message.empty() || !dialog->IsModal(); });
                                settle(100);
                            },
                            ExpectMessageBox(&message));
                        EXPECT_TRUE(dialog->IsModal());
                        EXPECT_EQ(wxWindow::FindFocus(), field);
                    }
                }
                // The field's own text again, so that the next fields are checked alone.
                focusAndSelect(field);
                typeOver(original.utf8_string());
                tabOn();
            }
            std::string picture = std::string("number_fields_") + d.name;
            for (char& c : picture)
                if (!std::isalnum(static_cast<unsigned char>(c)))
                    c = '_';
            writeTestPicture(readClientPixels(dialog.get()), picture);
            finishDialog(*dialog, Finish::escape);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_GT(typedInto, 0);
        EXPECT_NE(message.Find("Please enter a number"), wxNOT_FOUND) << message;
    }
}

}  // namespace
