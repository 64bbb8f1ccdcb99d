// A contact sheet of the program as a user meets it: the main window with a real icon open,
// then every dialog it opens, one after the other, each grabbed from the display and laid
// into one picture per interface ("contact-sheet-light.png", "contact-sheet-dark.png", and
// "contact-sheet-scale2-light.png" at a display scale of 2) in the build folder's test
// pictures, each tile under its dialog's name, for a person to look over. The test itself
// checks that every dialog opened and was grabbed.
#include "DialogColorPicker.h"
#include "DialogExportToBitmapCustomSize.h"
#include "DialogGradientEditor.h"
#include "DialogsBadgeAction.h"
#include "DialogsHtmlColor.h"
#include "DialogsProgress.h"
#include "MainCommandIds.h"
#include "list_selection.h"
#include "main_window_support.h"
#include "window_picture.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Tile {
    std::string name;
    wxImage picture;
};

// The tiles in rows of `perRow`, each under its name, on the interface's background.
// `scale` is the display's: the grabs count device pixels, and so do the captions.
wxImage layOut(const std::vector<Tile>& tiles, bool dark, double scale)
{
    const int perRow = 4, gap = int(16 * scale), caption = int(26 * scale);
    std::vector<int> widths(perRow, 0), heights((tiles.size() + perRow - 1) / perRow, 0);
    for (size_t i = 0; i < tiles.size(); ++i) {
        widths[i % perRow] = std::max(widths[i % perRow], tiles[i].picture.GetWidth());
        heights[i / perRow] = std::max(heights[i / perRow], tiles[i].picture.GetHeight() + caption);
    }
    int width = gap, height = gap;
    for (int w : widths)
        width += w + gap;
    for (int h : heights)
        height += h + gap;
    wxBitmap sheet(width, height, 24);
    wxMemoryDC dc(sheet);
    dc.SetBackground(wxBrush(dark ? wxColour(30, 30, 30) : wxColour(250, 250, 250)));
    dc.Clear();
    dc.SetTextForeground(dark ? wxColour(240, 240, 240) : wxColour(10, 10, 10));
    dc.SetFont(wxFont(wxFontInfo(int(11 * scale)).Bold()));
    int y = gap;
    for (size_t row = 0; row < heights.size(); ++row) {
        int x = gap;
        for (size_t column = 0; column < size_t(perRow); ++column) {
            const size_t i = row * perRow + column;
            if (i < tiles.size()) {
                dc.DrawText(wxString::FromUTF8(tiles[i].name), x, y + 2);
                dc.DrawBitmap(wxBitmap(tiles[i].picture), x, y + caption);
            }
            x += widths[column] + gap;
        }
        y += heights[row] + gap;
    }
    dc.SelectObject(wxNullBitmap);
    return sheet.ConvertToImage();
}

class ContactSheetTest : public MainWindowTest {
protected:
    // The pictures' names end in the interface and, above scale 1, the display scale.
    std::string suffix(int mode) const
    {
        const std::string look = mode == 2 ? "dark" : "light";
        return frame->GetContentScaleFactor() > 1.0 ? "scale2-" + look : look;
    }
    // Grabs `window` as the tile `name`.
    void grab(wxWindow* window, const std::string& name, int mode)
    {
        const wxImage picture = grabFromDisplay(window, "contact-" + suffix(mode) + "-" + name);
        EXPECT_TRUE(picture.IsOk()) << name;
        if (picture.IsOk())
            tiles.push_back({name, picture});
    }
    // Runs `open`, which opens a modal dialog, grabs the dialog once it is drawn and cancels it.
    template <class Open>
    void grabDialog(const std::string& name, int mode, Open&& open)
    {
        SCOPED_TRACE(name);
        callModalDriven(
            [&] {
                open();
                return 0;
            },
            [&](wxDialog& dialog) {
                grab(&dialog, name, mode);
                dialog.EndModal(wxID_CANCEL);
            });
    }
    void grabCommand(const std::string& name, int id, int mode)
    {
        grabDialog(name, mode, [&] { frame->processMenuCommand(id); });
    }
    // A window the command shows without a modal loop: grabbed once shown, then closed.
    void grabModeless(const std::string& name, int mode, const std::function<wxWindow*()>& show)
    {
        SCOPED_TRACE(name);
        wxWindow* window = show();
        ASSERT_NE(window, nullptr);
        pumpUntil([&] { return window->IsShownOnScreen(); });
        settle(200);
        grab(window, name, mode);
        window->Destroy();
        settle(50);
    }

    std::vector<Tile> tiles;
};

// The top-level window shown last other than the main window, or null.
wxWindow* newestOtherWindow(wxWindow* frame, const std::vector<wxWindow*>& before)
{
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        if (*it != frame && std::find(before.begin(), before.end(), *it) == before.end() && (*it)->IsShown())
            return *it;
    return nullptr;
}

TEST_F(ContactSheetTest, TheWorkspaceAndEveryDialogInEachInterface)
{
    const std::string icon = TRELLISFORM_FIXTURES "/app/contact-sheet-icon.svg";
    // At a device scale of 2 the light interface alone, to keep the run short.
    const char* deviceScale = std::getenv("GDK_SCALE");
    const std::vector<int> modes =
        deviceScale && std::atoi(deviceScale) > 1 ? std::vector<int>{1} : std::vector<int>{1, 2};
    for (const int mode : modes) {
        SCOPED_TRACE(mode == 2 ? "dark" : "light");
        tiles.clear();
        writeConfig("[Options]\nInterfaceColorRequestedMode=" + std::to_string(mode) + "\n");
        start(icon);
        ASSERT_TRUE(alive());
        selectInList(*frame, {"hill"});
        settle(150);
        grab(frame, "workspace", mode);

        grabCommand("new-icon", kCmdNew, mode);
        grabCommand("resize-icon", kCmdResizeIcon, mode);
        grabCommand("resize-canvas", kCmdResizeCanvas, mode);
        grabCommand("brightness-contrast", kCmdBrightnessContrast, mode);
        grabCommand("hue-saturation", kCmdHueSaturation, mode);
        grabCommand("levels", kCmdLevels, mode);
        grabDialog("badge-cutout", mode, [&] { runActionCutoutDialog(frame, gCutoutRemembered, 32, 32); });
        grabDialog("badge-shadow", mode, [&] { runActionShadowDialog(frame, gShadowRemembered, 32, 32); });
        grabCommand("move", kCmdElementMove, mode);
        grabCommand("scale", kCmdElementScale, mode);
        grabCommand("rotate", kCmdElementRotate, mode);
        grabCommand("reflect", kCmdElementReflect, mode);
        grabCommand("matrix", kCmdElementMatrix, mode);
        grabCommand("simplify-path", kCmdSimplifyPath, mode);
        grabCommand("offset-path", kCmdOffsetPath, mode);
        grabCommand("export-bitmap", kCmdExportBitmap, mode);
        grabCommand("export-multiple-bitmaps", kCmdExportMultipleBitmaps, mode);
        grabCommand("preferences", kCmdPreferences, mode);
        grabCommand("about", kCmdAbout, mode);
        grabCommand("whats-new", kCmdWhatsNew, mode);
        grabDialog("color-picker", mode, [&] {
            ColorPickerDialog dialog(frame, wxColour(47, 158, 68), "Fill Color");
            dialog.ShowModal();
        });
        grabDialog("gradient-editor", mode, [&] {
            GradientEditorDialog dialog(frame, GradientData(), "Fill Gradient");
            dialog.ShowModal();
        });
        grabDialog("html-color", mode, [&] {
            HtmlColorDialog dialog(frame, "Fill Color", "#2F9E44");
            dialog.ShowModal();
        });
        grabDialog("custom-image-size", mode, [&] {
            CustomImageSizeDialog dialog(frame, 64);
            dialog.ShowModal();
        });
        grabModeless("source-code", mode, [&] {
            const std::vector<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
            frame->processMenuCommand(kCmdSourceCode);
            return newestOtherWindow(frame, before);
        });
        grabModeless("update-check-wait", mode, [&] { return showUpdateCheckWaitBox(frame); });
        grabModeless("progress", mode, [&] {
            auto* progress = new qbProgressDialog("Exporting", "Writing the bitmaps...", 10, frame, 0);
            progress->UpdateProgress(4, wxEmptyString);
            progress->Show();
            return progress;
        });

        EXPECT_TRUE(writeTestPicture(layOut(tiles, mode == 2, frame->GetContentScaleFactor()),
                                     "contact-sheet-" + suffix(mode)));
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        ASSERT_TRUE(stop());
    }
}

}  // namespace
