// "Keep Aspect Ratio" in every dialog that has it, with the number typed for real while the
// dialog does not hold the desktop's keyboard (the pointer rests on the window below, as it
// does after a menu's shortcut without a window manager): the field reads its text only when
// it learns it lost the keyboard, which such a window never tells it. Typed, Tab, then a click
// on OK: the field left shows its number in its own format and the other field the followed
// number before OK, and OK takes the numbers the fields show.
#include <gtest/gtest.h>

#include "DialogsExportBitmap.h"
#include "DialogsNewDocument.h"
#include "DialogsResize.h"
#include "DialogsScale.h"
#include "runner_steps.h"

#include <wx/spinctrl.h>

#include <functional>
#include <string>

namespace {

struct Sizes {
    double width = 0.0, height = 0.0;
};

struct Case {
    const char* name;
    // Runs the dialog over the parent (through its runner where there is one) and returns the
    // width and height it ended with; zeros after Cancel.
    std::function<Sizes(wxWindow*)> run;
    const char* typed;       // into the width field, which has the keyboard when it opens
    const char* typedShown;  // the width field's text after Tab
    const char* otherShown;  // the height field's text after Tab
    Sizes result;
};

// The dialog's number field at `index` (0 the width, 1 the height in each of these dialogs).
wxSpinCtrlDouble* numberField(const wxDialog& dialog, int index)
{
    int seen = 0;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* field = dynamic_cast<wxSpinCtrlDouble*>(child); field != nullptr && seen++ == index)
            return field;
    return nullptr;
}

TEST(TypedKeptRatio, EveryDialogFollowsTheTypedNumber)
{
    NewIconRemembered newIcon;
    const Case cases[] = {
        {"New Icon",
         [&](wxWindow* parent) {
             const auto choice = runNewDocumentDialog(parent, NewIconChoice{"Icon 1", 24, 24}, newIcon);
             return choice ? Sizes{double(choice->width), double(choice->height)} : Sizes{};
         },
         "48",
         "48",
         "48",
         {48, 48}},
        {"Resize Icon",
         [](wxWindow* parent) {
             const auto size = runResizeIconDialog(parent, 36, 36);
             return size ? Sizes{size->width, size->height} : Sizes{};
         },
         "72",
         "72",
         "72",
         {72, 72}},
        {"Resize Canvas",
         [](wxWindow* parent) {
             const auto size = runResizeCanvasDialog(parent, 36, 18);
             return size ? Sizes{size->width, size->height} : Sizes{};
         },
         "72",
         "72",
         "36",
         {72, 36}},
        {"Scale",
         [](wxWindow* parent) {
             ScaleRemembered scale;
             if (!runScaleDialog(parent, scale, wxlunasvg::Box(2, 6, 20, 12)))
                 return Sizes{};
             return Sizes{scale.widthScale, scale.heightScale};
         },
         "50",
         "50.0",
         "50.0",
         {50, 50}},
        {"Export To Bitmap",
         [](wxWindow* parent) {
             ExportBitmapDialog dialog(parent);
             dialog.ownWidth = 24;
             dialog.ownHeight = 12;
             dialog.widthField->SetValue(24);
             dialog.heightField->SetValue(12);
             dialog.percentField->SetValue(100);
             if (dialog.ShowModal() != wxID_OK)
                 return Sizes{};
             return Sizes{dialog.widthField->GetValue(), dialog.heightField->GetValue()};
         },
         "48",
         "48",
         "24",
         {48, 24}},
    };
    RunnerParent parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxString typedShown, otherShown;
        const Sizes result =
            callModalDriven([&] { return c.run(parent.get()); },
                            [&](wxDialog& dialog) {
                                // The keyboard follows the pointer onto the
                                // window below; the keys still reach the
                                // dialog, which holds the toolkit's grab.
                                wxUIActionSimulator().MouseMove(parent.get()->GetScreenPosition() + wxPoint(8, 8));
                                settle(100);
                                typeText(c.typed);
                                tabOn();
                                settle(100);
                                if (wxSpinCtrlDouble* typed = numberField(dialog, 0))
                                    typedShown = typed->GetTextValue();
                                if (wxSpinCtrlDouble* other = numberField(dialog, 1))
                                    otherShown = other->GetTextValue();
                                finishDialog(dialog, Finish::okClick);
                            });
        EXPECT_EQ(typedShown, c.typedShown);
        EXPECT_EQ(otherShown, c.otherShown);
        EXPECT_EQ(result.width, c.result.width);
        EXPECT_EQ(result.height, c.result.height);
    }
}

}  // namespace
