// Edit > Preferences on the real main window: F2 opens the sheet, and after OK the options are
// in effect at once: the open source-code window shows the SVG with the new indentation and the
// configuration holds the new values; Cancel leaves both as they were.
#include "main_window_support.h"
#include "window_on_screen.h"

#include "DialogSourceCode.h"
#include "Globals.h"
#include "MainCommandIds.h"
#include "PreferencesPropertySheet.h"
#include "SvgCanvas.h"

#include <wx/checkbox.h>
#include <wx/confbase.h>
#include <wx/spinctrl.h>
#include <wx/stc/stc.h>

namespace {

using MainWindowPreferencesTest = MainWindowTest;

TEST_F(MainWindowPreferencesTest, F2OpensTheSheetAndOkRefreshesTheSourceCode)
{
    start(fixturePath("menu-states.svg"));
    gSvgCodeResponsive = true;
    gSvgCodeIndentSpaces = 2;
    frame->ProcessCommand(kCmdSourceCode);
    SourceCodeDialog* code = frame->sourceCode().window();
    ASSERT_NE(code, nullptr);
    const wxString before = code->svgPage->GetText();
    EXPECT_NE(before.Find("\n  <rect id=\"box\""), wxNOT_FOUND) << before;

    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        MainWindowProbe::canvas(*frame).SetFocus();
        wxUIActionSimulator().MouseMove(frame->GetScreenRect().GetPosition() + wxPoint(40, 120));
        const bool opened = driveDialogOpenedByKey(*frame, WXK_F2, wxMOD_NONE, [&](wxDialog& dialog) {
            auto& sheet = static_cast<PreferencesPropertySheet&>(dialog);
            sheet.GetBookCtrl()->SetSelection(2);
            settle(150);
            const bool responsive = sheet.m_checkResponsive->GetValue();
            clickOn(sheet.m_checkResponsive);
            // A window manager slow to let the click through delivers it late, and the box it
            // ticks takes the focus: the field gets it only after the click came.
            pumpUntil([&] { return sheet.m_checkResponsive->GetValue() != responsive; }, 60000);
            sheet.m_spinIndentSpaces->SetFocus();
            sheet.m_spinIndentSpaces->SetSelection(-1, -1);
            settle(50);
            typeText("4");
            clickOn(sheet.FindWindow(accept ? wxID_OK : wxID_CANCEL));
            pumpUntil([&] { return !sheet.IsModal(); });
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(gSvgCodeResponsive, !accept);
        EXPECT_EQ(gSvgCodeIndentSpaces, accept ? 4 : 2);
        bool stored = true;
        ASSERT_NE(gAppConfig, nullptr);
        const bool written = gAppConfig->Read("Options/SvgCodeResponsive", &stored);
        EXPECT_EQ(written, accept);
        if (accept) {
            EXPECT_FALSE(stored);
            EXPECT_NE(code->svgPage->GetText().Find("\n    <rect id=\"box\""), wxNOT_FOUND) << code->svgPage->GetText();
        } else {
            EXPECT_EQ(code->svgPage->GetText(), before);
        }
    }
}

}  // namespace
