// The main window's multiple-bitmap export through its menu command (Shift+Ctrl+F3): the dialog
// opens at the stored folder, OK writes the set there, and the canvas confirms it.
#include "main_window_support.h"

#include "CanvasMessagePopups.h"
#include "DialogExportToBitmap.h"
#include "MainCommandIds.h"
#include "SvgCanvas.h"
#include "window_picture.h"

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <memory>

namespace {

class MainWindowExportTest : public MainWindowTest {};

}  // namespace

TEST_F(MainWindowExportTest, ExportToMultipleBitmapsWritesTheSetAndConfirms)
{
    const std::filesystem::path folder = home_.path() / "exports";
    std::filesystem::create_directories(folder);
    writeConfig("[Options/Export]\nExportFolder=" + folder.string() + "\nBitmapIcoIcons=1\n");
    start(fixturePath("red-square.svg"));
    ASSERT_TRUE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
    const wxMenuItem* item = frame->GetMenuBar()->FindItem(kCmdExportMultipleBitmaps);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsEnabled());
    const std::unique_ptr<wxAcceleratorEntry> shortcut(item->GetAccel());
    ASSERT_TRUE(shortcut);
    EXPECT_EQ(shortcut->GetKeyCode(), WXK_F3);
    EXPECT_EQ(shortcut->GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);

    callModalDriven(
        [&] {
            frame->processMenuCommand(kCmdExportMultipleBitmaps);
            return true;
        },
        [&](wxDialog& dialog) {
            auto* exportDialog = dynamic_cast<qbDlgExportToBitmap*>(&dialog);
            ASSERT_NE(exportDialog, nullptr);
            EXPECT_EQ(exportDialog->GetPath(), wxString::FromUTF8(folder.string()));
            EXPECT_TRUE(exportDialog->formats[4]->GetValue());
            clickOn(exportDialog->FindWindow(wxID_OK));
        });
    for (const char* name : {"red-square@1x.png", "red-square@2x.png", "red-square.ico"})
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    const InfoMessagePopupWindow* popup = MainWindowProbe::canvas(*frame).infoPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->message(), "Export Successful");
    EXPECT_FALSE(frame->getDocument()->isModified()) << "an export changes nothing in the document";
    settle(200);
    EXPECT_TRUE(grabFromDisplay(frame, "main-window-after-multiple-export").IsOk());
    EXPECT_TRUE(stop());
}
