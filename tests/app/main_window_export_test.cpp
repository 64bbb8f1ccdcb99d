// The main window's multiple-bitmap export through its menu command (Shift+Ctrl+F3): the dialog
// opens at the stored folder, OK writes the set there, and the canvas confirms it; every file
// has its name when the command returns, and a key pressed while the export runs is answered.
#include "main_window_support.h"

#include "CanvasMessagePopups.h"
#include "DialogExportToBitmap.h"
#include "MainCommandIds.h"
#include "PreferencesPropertySheet.h"
#include "SvgCanvas.h"
#include "window_picture.h"

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <memory>
#include <set>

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

// The whole set (every format, size and scale: 102 files) into an empty folder. Once the command
// has returned, every file has its own name and no temporary is left; F2 pressed just after OK,
// while the files are still being made, then opens the Preferences sheet.
TEST_F(MainWindowExportTest, TheWholeSetHasItsNamesWhenTheCommandReturnsAndAKeyMeanwhileIsAnswered)
{
    const std::filesystem::path folder = home_.path() / "exports";
    std::filesystem::create_directories(folder);
    std::string config =
        "[Options/Export]\nExportFolder=" + folder.string() + "\nBitmapCustom=1\nBitmapCustomSizes=100\n";
    for (const char* format : {"Png", "Bmp", "Bmp24", "Jpg", "Ico", "Icns"})
        config += std::string("Bitmap") + format + "Icons=1\n";
    for (const int side : {16, 20, 24, 32, 40, 48, 60, 64, 80, 96, 128, 256, 512, 768, 1024, 2048})
        config += "Bitmap" + std::to_string(side) + "x" + std::to_string(side) + "=1\n";
    for (const int percent : {100, 125, 150, 200, 300, 400, 500, 1000})
        config += "Bitmap" + std::to_string(percent) + "=1\n";
    writeConfig(config);
    start(fixturePath("red-square.svg"));
    ASSERT_TRUE(MainWindowProbe::canvas(*frame).isDocumentLoaded());

    // The sheet F2 opens is noted and answered with Cancel.
    struct PreferencesWatch : wxModalDialogHook {
        PreferencesWatch() { Register(); }
        ~PreferencesWatch() override { Unregister(); }
        int Enter(wxDialog* dialog) override
        {
            if (dynamic_cast<PreferencesPropertySheet*>(dialog) == nullptr)
                return wxID_NONE;
            ++opened;
            return wxID_CANCEL;
        }
        void Exit(wxDialog*) override {}
        int opened = 0;
    } preferences;

    callModalDriven(
        [&] {
            frame->processMenuCommand(kCmdExportMultipleBitmaps);
            return true;
        },
        [&](wxDialog& dialog) {
            // The pointer (which the keyboard follows without a window manager) goes to the
            // main window beside the busy window, then OK, then F2 at once.
            wxWindow* ok = dialog.FindWindow(wxID_OK);
            ASSERT_NE(ok, nullptr);
            wxUIActionSimulator input;
            input.MouseMove(ok->GetScreenRect().GetPosition() + wxPoint(4, 4));
            settle(50);
            input.MouseClick();
            settle(20);
            input.MouseMove(frame->GetScreenRect().GetPosition() + wxPoint(40, 120));
            input.Char(WXK_F2);
        });

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names.size(), 102u);
    for (const std::string& name : names) {
        const std::string extension = std::filesystem::path(name).extension().string();
        EXPECT_TRUE(extension == ".png" || extension == ".bmp" || extension == ".jpg" || extension == ".ico" ||
                    extension == ".icns")
            << "a temporary is left: " << name;
    }
    EXPECT_TRUE(names.count("red-square@2048px_24bpp.bmp") == 1 && names.count("red-square.icns") == 1);

    EXPECT_TRUE(pumpUntil([&] { return preferences.opened > 0; }, 5000)) << "F2 was not answered";
    EXPECT_EQ(preferences.opened, 1);
    const InfoMessagePopupWindow* popup = MainWindowProbe::canvas(*frame).infoPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->message(), "Export Successful");
    EXPECT_TRUE(stop());
}
