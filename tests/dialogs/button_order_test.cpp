// OK and Cancel stand in the desktop's order in every dialog that has them: each dialog is
// opened over a frame, its two buttons found, and their left-to-right order compared with the
// order the toolkit's own button row gives them on this desktop.
#include <gtest/gtest.h>

#include "DialogColorPicker.h"
#include "DialogExportToBitmap.h"
#include "DialogGradientEditor.h"
#include "DialogsExportBitmap.h"
#include "DialogsHtmlColor.h"
#include "DialogsMove.h"
#include "DialogsNewDocument.h"
#include "DialogsResize.h"
#include "DialogsRotate.h"
#include "DialogsScale.h"
#include "Globals.h"
#include "PreferencesPropertySheet.h"
#include "private_home.h"
#include "runner_steps.h"

#include <wx/button.h>
#include <wx/fileconf.h>
#include <wx/sizer.h>

#include <functional>
#include <memory>

namespace {

// Whether the toolkit's button row puts OK right of Cancel on this desktop.
bool desktopPutsOkRight(wxWindow* parent)
{
    // Never shown: fitting the sizer already lays the buttons out, so their positions can be read.
    // Both are children of this dialog, which makes their x positions comparable.
    wxDialog reference(parent, wxID_ANY, "Reference");
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(reference.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL, 10);
    reference.SetSizerAndFit(top);
    return reference.FindWindow(wxID_OK)->GetPosition().x > reference.FindWindow(wxID_CANCEL)->GetPosition().x;
}

// Wraps runners and directly built dialogs in one signature, so that the loop can open them alike.
struct Opened {
    const char* name;
    std::function<void(wxWindow*)> run;  // opens the dialog modally; its result plays no part
};

TEST(ButtonOrder, EveryDialogFollowsTheDesktop)
{
    // Declared before the config, so it is destroyed after it. wxFileConfig writes pending changes
    // in its destructor, and its directory has to exist until then.
    PrivateHome home;
    wxFileConfig config("Trellisform", "Quorbel", wxString::FromUTF8(home.config()), wxString(),
                        wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    // The config is a local object, so the global has to point back to the former one before this
    // function ends.
    wxConfigBase* previousConfig = gAppConfig;
    gAppConfig = &config;
    // These outlive the table, whose lambdas hold them by reference.
    NewIconRemembered newIcon;
    ScaleRemembered scale;
    RotateRemembered rotate;
    const Opened dialogs[] = {
        {"New Icon",
         [&](wxWindow* p) {
             runNewDocumentDialog(p, NewIconChoice{"Icon 1", 32, 32}, newIcon);
         }},
        {"Resize Icon", [](wxWindow* p) { runResizeIconDialog(p, 32, 32); }},
        {"Resize Canvas", [](wxWindow* p) { runResizeCanvasDialog(p, 32, 32); }},
        {"Move", [](wxWindow* p) { runMoveDialog(p); }},
        {"Rotate", [&](wxWindow* p) { runRotateDialog(p, rotate); }},
        {"Scale", [&](wxWindow* p) { runScaleDialog(p, scale, wxlunasvg::Box(0, 0, 10, 10)); }},
        {"Set HTML Color",
         [](wxWindow* p) {
             HtmlColorDialog dialog(p, "Set HTML Color", "#102030");
             dialog.ShowModal();
         }},
        {"Export To Bitmap",
         [](wxWindow* p) {
             ExportBitmapDialog dialog(p);
             dialog.ShowModal();
         }},
        {"Export to Multiple Bitmaps",
         [&](wxWindow* p) { runExportToBitmapDialog(p, wxString::FromUTF8(home.path().string()), "icon"); }},
        {"Gradient Editor",
         [](wxWindow* p) {
             GradientData gradient;
             gradientEditorDialog(gradient, "Gradient", p);
         }},
        {"Color Picker",
         [](wxWindow* p) {
             wxColour colour(10, 20, 30);
             colorPickerDialog(colour, "Color", p);
         }},
        {"Preferences",
         [](wxWindow* p) {
             PreferencesPropertySheet sheet(p, LanguageRows{});
             sheet.ShowModal();
         }},
    };
    RunnerParent parent;
    // Worked out once, as the order belongs to the desktop and not to a dialog.
    const bool okRight = desktopPutsOkRight(parent.get());
    for (const Opened& opened : dialogs) {
        SCOPED_TRACE(opened.name);
        // Both start as false, so a dialog that does not open fails the check on found.
        bool found = false, okIsRight = false;
        // The 0 only gives callModalDriven a result to hand back, and it is dropped.
        callModalDriven(
            [&] {
                opened.run(parent.get());
                return 0;
            },
            [&](wxDialog& dialog) {
                wxWindow* ok = dialog.FindWindow(wxID_OK);
                wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
                found = ok != nullptr && cancel != nullptr;
                // Screen positions are compared because the two buttons may sit in different
                // parents, where GetPosition would count from different origins. Without both
                // buttons there is nothing to compare.
                if (found)
                    okIsRight = ok->GetScreenPosition().x > cancel->GetScreenPosition().x;
                // Ended directly instead of by a click, so closing does not depend on the buttons
                // under test or on what the fields hold.
                dialog.EndModal(wxID_CANCEL);
            });
        // EXPECT and not ASSERT: a fatal failure would leave the function before gAppConfig is put
        // back, and the global would point to a destroyed config.
        EXPECT_TRUE(found);
        EXPECT_EQ(okIsRight, okRight);
    }
    gAppConfig = previousConfig;
}

}  // namespace
