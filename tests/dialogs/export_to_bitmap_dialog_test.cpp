// The multiple-bitmap export dialog driven with real clicks and keys, in a private HOME that
// holds the configuration file and the folders the tests create: which controls can be used,
// the custom sizes with their entry, OK on existing, missing and impossible folders and on a
// base name with a folder in it, "New Folder", hidden folders, the colour buttons, and the
// pictures of the dialog in the light and the dark interface.
#include <gtest/gtest.h>

#include "DialogColorPicker.h"
#include "DialogExportToBitmap.h"
#include "DialogExportToBitmapCustomSize.h"
#include "ExportCustomSizes.h"
#include "ExportSettings.h"
#include "ExportSwitches.h"
#include "Globals.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "modal_run.h"
#include "private_home.h"
#include "UtilsAppearance.h"
#include "window_picture.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirctrl.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace {

// "-scale-2" in a run at a device scale of 2, so that its pictures stand beside the others.
std::string scaleSuffix()
{
    // An unset variable gives a null pointer, and building a std::string from null is undefined,
    // so the null test must come first. The match is on the exact text: "2" gives the suffix,
    // while "1", "3" or "2.0" give an empty string.
    const char* scale = std::getenv("GDK_SCALE");
    return scale != nullptr && std::string(scale) == "2" ? "-scale-2" : "";
}

// The export settings the dialog works on, the configuration file and the folders, all fresh
// for each test and put back after it.
class ExportDialogTest : public ::testing::Test {
protected:
    // Order matters here: the paths come first, then the configuration folder, the configuration
    // object inside it, and last the global settings that the dialogs read when they are
    // constructed. A test that wants other settings must change them before it creates its dialog.
    void SetUp() override
    {
        home_ = wxString(home.path().string().c_str(), *wxConvFileName);
        const wxString ini = wxString(home.config().c_str(), *wxConvFileName);
        // GetPath() drops the file name, so only the folder is made here. The full flag also
        // creates missing parents and accepts a folder that already exists.
        wxFileName::Mkdir(wxFileName(ini).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        config_ = std::make_unique<wxFileConfig>("Trellisform", "Quorbel", ini, wxString(),
                                                 wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
        // The global only borrows the pointer: config_ owns the object, and the earlier pointer is
        // kept so that TearDown can put it back.
        previousConfig_ = gAppConfig;
        gAppConfig = config_.get();
        // One format at one size: OK goes on to the folder and the name only with a choice
        // that names a file.
        ExportSwitches png;
        png.formats[0] = png.scales[0] = true;
        storeExportSwitches(png);
        // The sizes are a global that outlives the dialog, so sizes added by one test would
        // otherwise show up in the list of the next.
        giaCustomSizes.clear();
        gExportBackgroundColor = wxColour(255, 255, 255);
        gBmp24bppTransparencyColor = wxColour(255, 0, 255);
        gBmp24bppMatteColor = wxColour(225, 225, 225);
        folder_ = home_ + "/export";
        wxFileName::Mkdir(folder_, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        // This must happen before the fixture is destroyed, because config_ deletes the object
        // then and the global would be left pointing at freed memory.
        gAppConfig = previousConfig_;
        storeExportSwitches(ExportSwitches{});
        giaCustomSizes.clear();
    }

    // Replaces the text of `field` by typing `text` (lower case; "~" is typed as Shift with
    // the grave accent key, as on the display's US keyboard).
    static void typeInto(wxTextCtrl* field, const std::string& text)
    {
        // The click gives the field the focus but may put the caret anywhere in the old text, so
        // the whole text is selected and deleted before typing starts. The new text therefore
        // replaces the old one instead of being inserted into it.
        clickOn(field);
        field->SelectAll();
        pressKey(WXK_DELETE);
        for (char c : text) {
            if (c == '~')
                pressKey('`', wxMOD_SHIFT);
            else
                typeText(std::string(1, c));
        }
    }

    // Presses a button that closes `dialog` and keeps events running until its modal state has
    // ended. It is meant as the last step of a driver, since later input would no longer reach the
    // dialog.
    static void endWith(wxDialog& dialog, wxWindow* button)
    {
        clickOn(button);
        pumpUntil([&] { return !dialog.IsModal(); });
    }

    // Members are destroyed in reverse order, so config_, declared further down, goes first. A
    // wxFileConfig writes its pending changes when it is destroyed, and this order lets that
    // happen while `home` still exists.
    PrivateHome home;
    wxString home_;
    wxString folder_;

private:
    std::unique_ptr<wxFileConfig> config_;
    wxConfigBase* previousConfig_ = nullptr;
};

// The modal dialog of type D that is open now, or null.
template <typename D>
D* openModal()
{
    // The list holds every top-level window of the program, so the cast picks the type and
    // IsModal() leaves out dialogs that exist but are not running. With two modal dialogs of one
    // type, the first in the list is returned.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<D*>(window); dialog != nullptr && dialog->IsModal())
            return dialog;
    return nullptr;
}

// Clicks `button`, whose handler runs a dialog of type D modally, and drives that dialog with
// `drive` from inside its own modal loop; returns when the click's handler has finished.
template <typename D>
void clickAndDriveNested(wxWindow* button, const std::function<void(D&)>& drive)
{
    // Set before anything in the timer handler pumps events, so that a tick arriving while `drive`
    // is at work cannot drive the dialog a second time. It also tells the wait and the check at
    // the end whether the dialog ever appeared.
    bool driven = false;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        D* nested = openModal<D>();
        // A tick that comes before the dialog exists or is visible does nothing, and the next one
        // looks again.
        if (driven || nested == nullptr || !nested->IsShownOnScreen())
            return;
        driven = true;
        poll.Stop();
        settle(150);
        wxUIActionSimulator().MouseMove(nested->GetScreenPosition() + wxPoint(3, 3));
        settle(50);
        drive(*nested);
        // The last key or click of `drive` may still be on its way through the event queue, so the
        // handler stays until the dialog has really left its modal state.
        pumpUntil([&] { return !nested->IsModal(); });
    });
    // The timer has to run before the click: the button's handler does not return until the nested
    // dialog closes, so only something already scheduled can act inside that dialog's loop.
    poll.Start(20);
    clickOn(button);
    // Both conditions are needed, since before the dialog opens there is no modal D either. If it
    // never opens, the wait runs into its limit and the expectation below reports the failure.
    pumpUntil([&] { return driven && openModal<D>() == nullptr; }, 8000);
    // Needed for the case where the dialog never came; otherwise the handler has already stopped
    // the timer.
    poll.Stop();
    EXPECT_TRUE(driven) << "the nested dialog was never driven";
}

// Enters `typed` as a custom size through "Add..." and returns the messages that followed.
std::vector<wxString> addCustomSize(qbDlgExportToBitmap& dialog, const std::string& typed)
{
    // The messages follow the nested entry, where a wxTEST_DIALOG scope would take the entry
    // for an unexpected dialog.
    MessageBoxAnswers messages([](wxMessageDialog&) { return wxID_OK; });
    // The entry opens with its text selected, so typing replaces the offered number and the driver
    // needs no access to the dialog itself. `messages` was created before the click because it has
    // to be in place when the boxes appear, and it answers each with OK.
    clickAndDriveNested<CustomImageSizeDialog>(dialog.add, [&](CustomImageSizeDialog&) {
        typeText(typed);
        pressKey(WXK_RETURN);
    });
    // The texts come back in the order in which the boxes were shown. An empty result means that
    // the size was taken without a message.
    std::vector<wxString> shown;
    for (const MessageBoxAnswers::Box& box : messages.boxes)
        shown.push_back(box.message);
    return shown;
}

// Gives the rows as the list shows them, from top to bottom, so that a comparison checks the order
// as well as the content. A size of 100 reads "100x100".
std::vector<wxString> listRows(const qbDlgExportToBitmap& dialog)
{
    std::vector<wxString> rows;
    for (unsigned i = 0; i < dialog.customList->GetCount(); ++i)
        rows.push_back(dialog.customList->GetString(i));
    return rows;
}

// The child of `parent` in the tree labelled `label`, or an invalid item.
wxTreeItemId childLabelled(wxTreeCtrl* tree, const wxTreeItemId& parent, const wxString& label)
{
    // The cookie carries the position between GetFirstChild and GetNextChild, so both calls must
    // share it. Only direct children are searched, and the folder tree fills in a folder's
    // children when it is expanded; callers expand the parent first or would get an invalid item.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
         child = tree->GetNextChild(parent, cookie))
        if (tree->GetItemText(child) == label)
            return child;
    return wxTreeItemId();
}

wxString itemPath(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    // An item without folder data makes the cast give null, and the result is then an empty path.
    const auto* data = dynamic_cast<wxDirItemData*>(tree->GetItemData(item));
    return data != nullptr ? data->m_path : wxString();
}

// The top-level section of the tree that carries `path`, or an invalid item.
wxTreeItemId sectionFor(wxTreeCtrl* tree, const wxString& path)
{
    // Sections are matched by path and not by label. Both sides go through DirName, so a trailing
    // separator makes no difference: "/x/home" and "/x/home/" count as the same folder.
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = tree->GetRootItem();
    for (wxTreeItemId child = tree->GetFirstChild(root, cookie); child.IsOk(); child = tree->GetNextChild(root, cookie))
        if (wxFileName::DirName(itemPath(tree, child)).SameAs(wxFileName::DirName(path)))
            return child;
    return wxTreeItemId();
}

// Clicks the middle of the item's label with the real pointer, so that the tree's own mouse
// handling makes the selection, unlike SelectItem, which would set it from code.
void clickItem(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    // An item scrolled out of view has no bounding rectangle, so it is brought into view before it
    // is measured.
    tree->EnsureVisible(item);
    settle(100);
    wxRect area;
    // The last argument asks for the label alone, which keeps the click off the expander beside
    // it. A failed assertion leaves this function only; the calling test goes on.
    ASSERT_TRUE(tree->GetBoundingRect(item, area, true));
    wxUIActionSimulator input;
    // The rectangle is relative to the tree and the pointer needs screen coordinates. A label at
    // (40, 60) that is 50 by 20 is clicked at (65, 70) of the tree.
    input.MouseMove(tree->ClientToScreen(area.GetPosition() + wxPoint(area.width / 2, area.height / 2)));
    settle(50);
    input.MouseClick();
    settle(150);
}

// The nested colour picker answered in place with `choice`.
class PickerAnswer : public wxExpectModalBase<ColorPickerDialog, PickerAnswer> {
public:
    // The title is written through the pointer while the picker is being answered, so the caller's
    // string must outlive the click. The pointer is also what lets the const OnInvoked hand
    // something back.
    PickerAnswer(wxString* title, const wxColour& choice) : m_title(title), m_choice(choice) {}

protected:
    int OnInvoked(ColorPickerDialog* picker) const override
    {
        *m_title = picker->GetTitle();
        // The colour is entered as text, in the form the HTML field takes: (0, 128, 128) becomes
        // "#008080".
        picker->htmlField()->SetValue(m_choice.GetAsString(wxC2S_HTML_SYNTAX));
        // This becomes the result of the picker's ShowModal, as if its OK button had been pressed.
        return wxID_OK;
    }

private:
    wxString* m_title;
    wxColour m_choice;
};

// The export dialog answered with `answer` without being shown.
class DialogAnswer : public wxExpectModalBase<qbDlgExportToBitmap, DialogAnswer> {
public:
    // Lets a test check what the caller of the dialog does with each result, with no input to
    // simulate.
    explicit DialogAnswer(int answer) : m_answer(answer) {}

protected:
    int OnInvoked(qbDlgExportToBitmap*) const override { return m_answer; }

private:
    int m_answer;
};

}  // namespace

TEST_F(ExportDialogTest, OpensWithTheSettingsAndTheBaseNameSelected)
{
    // The switches and the sizes are read when the dialog is constructed, so they are set before
    // the loop creates the first one.
    gbBitmapPngIcons = gbBitmap200 = gbBitmap48x48 = gbBitmapCustom = true;
    giaCustomSizes = {100, 300};
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(testing::PrintToString(mode));
        InterfaceModeFor interfaceMode(mode);
        // The widgets follow the interface as they do in the program.
        const bool wasDark = qbApplicationAppearanceIsDark();
        // Set before the dialog is created, so that its widgets start out in the matching
        // appearance. The earlier state is restored at the end of each pass.
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
        qbDlgExportToBitmap dialog(nullptr, "Export Icon to Multiple Bitmaps", "~/export", "my icon");
        EXPECT_EQ(dialog.GetPath(), folder_) << "\"~\" is the home folder";
        EXPECT_EQ(dialog.folderField->GetValue(), folder_);
        // These checks run before the dialog is shown, so they prove that construction alone
        // carries the settings over: gbBitmap200 arrives in scales[3] and gbBitmap48x48 in
        // sizes[5].
        EXPECT_TRUE(dialog.formats[0]->GetValue());
        EXPECT_TRUE(dialog.scales[3]->GetValue());
        EXPECT_TRUE(dialog.sizes[5]->GetValue());
        EXPECT_TRUE(dialog.custom->GetValue());
        EXPECT_EQ(listRows(dialog), (std::vector<wxString>{"100x100", "300x300"}));
        const int result = showModalDriven(dialog, [&] {
            EXPECT_EQ(wxWindow::FindFocus(), dialog.nameField);
            // The whole name must be selected so that typing replaces it. For "my icon", with its
            // seven characters, the selection runs from 0 to 7.
            long from = 0, to = 0;
            dialog.nameField->GetSelection(&from, &to);
            EXPECT_EQ(from, 0);
            EXPECT_EQ(to, long(dialog.nameField->GetLastPosition()));
            settle(200);
            EXPECT_TRUE(
                grabFromDisplay(&dialog, std::string(mode == InterfaceColorMode::dark ? "export-bitmaps-dialog-dark"
                                                                                      : "export-bitmaps-dialog-light") +
                                             scaleSuffix())
                    .IsOk());
            // Every control lies inside the dialog's client area, none cut off at its edge.
            const wxRect client(dialog.GetClientAreaOrigin(), dialog.GetClientSize());
            for (wxWindow* child : dialog.GetChildren())
                EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetClassInfo()->GetClassName();
            endWith(dialog, dialog.FindWindow(wxID_CANCEL));
        });
        EXPECT_EQ(result, wxID_CANCEL);
        qbSetApplicationAppearance(wasDark);
    }
}

// Every picture the folder tree shows is drawn for the display's scale, the disk of "/" as
// much as the folders: none is a small bitmap that the display enlarges and blurs.
TEST_F(ExportDialogTest, TreePicturesAreDrawnForTheDisplayScale)
{
    qbDlgExportToBitmap dialog(nullptr, "Export Icon to Multiple Bitmaps", folder_, "icon");
    showModalDriven(dialog, [&] {
        wxTreeCtrl* tree = dialog.tree->GetTreeCtrl();
        // The item is looked up among the tree's top-level entries by its label "/".
        const wxTreeItemId drive = childLabelled(tree, tree->GetRootItem(), "/");
        ASSERT_TRUE(drive.IsOk());
        // The second item is the one selected at opening, an ordinary folder, so both kinds of
        // picture are checked.
        for (const wxTreeItemId& item : {drive, tree->GetSelection()}) {
            SCOPED_TRACE(tree->GetItemText(item).utf8_string());
            const int image = tree->GetItemImage(item);
            // Asserted, because the picture is fetched by this index in the next step and an item
            // without an image has none to give.
            ASSERT_NE(image, wxTreeCtrl::NO_IMAGE);
            const wxBitmap picture = tree->GetImageBitmapFor(tree, image);
            // The logical size stays 16 by 16 at any scale, and the scale factor tells how many
            // real pixels lie behind it: at a scale of 2 the bitmap holds 32 by 32. A plain 16 by
            // 16 bitmap would pass the first check and fail the second.
            EXPECT_EQ(picture.GetLogicalSize(), wxSize(16, 16));
            EXPECT_EQ(picture.GetScaleFactor(), tree->GetContentScaleFactor());
        }
        // The tree may have scrolled down to the selected folder, which would leave the drive out
        // of the picture.
        tree->EnsureVisible(drive);
        settle(200);
        EXPECT_TRUE(grabFromDisplay(&dialog, "export-bitmaps-tree" + scaleSuffix()).IsOk());
        endWith(dialog, dialog.FindWindow(wxID_CANCEL));
    });
}

// The dialog fits a screen of 1,366 by 768 with room for a panel, and each row of sizes is
// full but the last: no box stands alone on a row.
TEST_F(ExportDialogTest, FitsALowScreenWithFullRowsOfSizes)
{
    qbDlgExportToBitmap dialog(nullptr, "Export Icon to Multiple Bitmaps", folder_, "icon");
    // Out of 768 this leaves 28 for a panel. The size is known without showing the dialog, because
    // the layout is done during construction.
    EXPECT_LE(dialog.GetSize().y, 740);
    EXPECT_LE(dialog.GetSize().x, 1366);
    // Each array is passed as a pointer with a count, so that one loop body can serve both without
    // depending on the array's length.
    for (const auto& [boxes, count] : {std::pair<wxCheckBox**, size_t>{dialog.scales.data(), dialog.scales.size()},
                                       std::pair<wxCheckBox**, size_t>{dialog.sizes.data(), dialog.sizes.size()}}) {
        // Boxes with the same vertical position share a row. The map is ordered by that position,
        // so its first entry is the top row.
        std::map<int, int> perRow;
        for (size_t i = 0; i < count; ++i)
            ++perRow[boxes[i]->GetPosition().y];
        const int first = perRow.begin()->second;
        // Each row must hold as many boxes as the top one: rows of 4 and 4 pass, rows of 4, 3 and
        // 1 do not.
        for (const auto& [y, inRow] : perRow)
            EXPECT_EQ(inRow, first) << "row at " << y;
    }
}

TEST_F(ExportDialogTest, ControlStatesFollowFormatsCustomAndTheList)
{
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "list not empty" : "list empty");
        // Run once with an empty list and once with one size, because the state of "Remove"
        // depends on the list as well as on the check boxes.
        giaCustomSizes = listed ? std::vector<int>{100} : std::vector<int>{};
        // Replaces the PNG choice made in SetUp, so that the dialog opens with no format ticked.
        storeExportSwitches(ExportSwitches{});
        qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
        showModalDriven(dialog, [&] {
            // The three flags stand for groups that change together: `sizes` for the scale and
            // size boxes and "Custom:", `list` for the list with "Add...", and `remove` for the
            // button that also needs a row to work on.
            const auto expectStates = [&](const char* what, bool sizes, bool list, bool remove) {
                SCOPED_TRACE(what);
                for (wxCheckBox* box : dialog.scales)
                    EXPECT_EQ(box->IsEnabled(), sizes);
                for (wxCheckBox* box : dialog.sizes)
                    EXPECT_EQ(box->IsEnabled(), sizes);
                EXPECT_EQ(dialog.custom->IsEnabled(), sizes);
                EXPECT_EQ(dialog.customList->IsEnabled(), list);
                EXPECT_EQ(dialog.add->IsEnabled(), list);
                EXPECT_EQ(dialog.remove->IsEnabled(), remove);
            };
            expectStates("no format", false, false, false);
            // Each format is ticked alone, which shows that any single one is enough to enable the
            // sizes.
            for (size_t f = 0; f < dialog.formats.size(); ++f) {
                SCOPED_TRACE(f);
                clickOn(dialog.formats[f]);
                ASSERT_TRUE(dialog.formats[f]->GetValue());
                expectStates("one format, custom off", true, false, false);
                clickOn(dialog.custom);
                expectStates("one format, custom on", true, true, listed);
                // "Custom:" is unticked while it can still be clicked: once the last format is
                // off, the box is disabled. The next pass then starts with it off again.
                clickOn(dialog.custom);
                clickOn(dialog.formats[f]);
                expectStates("no format again", false, false, false);
            }
            endWith(dialog, dialog.FindWindow(wxID_CANCEL));
        });
    }
}

TEST_F(ExportDialogTest, CustomSizesAreEnteredCheckedListedAndRemoved)
{
    // With a format and "Custom:" ticked from the start, "Add..." can be used at once. The steps
    // below build on one another, so their order counts.
    gbBitmapPngIcons = gbBitmapCustom = true;
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    showModalDriven(dialog, [&] {
        // Each entry opens with its whole text selected, so the typed size replaces the offered one.
        EXPECT_EQ(addCustomSize(dialog, "32"),
                  (std::vector<wxString>{
                      "You entered a standard image size. Please select\nthe desired size in the dialog box."}));
        // The number is remembered even though it was turned down as a standard size; only the
        // list stays as it was.
        EXPECT_EQ(gAppConfig->ReadLong(kEnteredCustomSizeKey, 0), 32) << "the key holds the value at once";
        EXPECT_TRUE(giaCustomSizes.empty());

        // 33 is not among the standard sizes, so it enters the list without a message.
        EXPECT_TRUE(addCustomSize(dialog, "33").empty());
        EXPECT_EQ(giaCustomSizes, (std::vector<int>{33}));

        // The field offers the size last entered; emptied, the frame's check refuses it, and
        // the entry stays open until Escape.
        wxString refusal;
        double offered = 0;
        clickAndDriveNested<CustomImageSizeDialog>(dialog.add, [&](CustomImageSizeDialog& entry) {
            offered = entry.size->GetValue();
            EXPECT_TRUE(grabFromDisplay(&entry, "custom-image-size-dialog").IsOk());
            // The text is still selected from the opening, so one key empties the field.
            pressKey(WXK_DELETE);
            {
                // The message box is expected inside the driver, while the entry is open beneath
                // it. A box shown at any other moment would not be caught here.
                wxTEST_DIALOG(pressKey(WXK_RETURN), ExpectMessageBox(&refusal));
            }
            settle(100);
            EXPECT_TRUE(entry.IsModal());
            pressKey(WXK_ESCAPE);
        });
        EXPECT_EQ(offered, 33);
        EXPECT_EQ(refusal, "Please enter a number from 8 to 2048 for \"Size in Pixels (Square)\".");

        // The list is checked again afterwards, since a duplicate must be reported and also must
        // not be stored.
        EXPECT_EQ(addCustomSize(dialog, "33"), (std::vector<wxString>{"This custom image size already exists."}));
        EXPECT_EQ(giaCustomSizes, (std::vector<int>{33}));
        // 300 is entered before 100 to show that the list sorts by number. Order of entry would
        // give 33, 300, 100, and order of text would put "100x100" before "33x33".
        EXPECT_TRUE(addCustomSize(dialog, "300").empty());
        EXPECT_TRUE(addCustomSize(dialog, "100").empty());
        EXPECT_EQ(listRows(dialog), (std::vector<wxString>{"33x33", "100x100", "300x300"}));
        EXPECT_TRUE(dialog.remove->IsEnabled());

        // A number beyond the bounds is refused as typed, not turned into the bound.
        clickAndDriveNested<CustomImageSizeDialog>(dialog.add, [&](CustomImageSizeDialog& entry) {
            // The upper bound is 2048. Had the field quietly corrected the number, 2048 would have
            // been added and the list check below would fail.
            typeText("3000");
            {
                wxTEST_DIALOG(pressKey(WXK_RETURN), ExpectMessageBox(&refusal));
            }
            EXPECT_TRUE(entry.IsModal());
            pressKey(WXK_ESCAPE);
        });
        EXPECT_EQ(giaCustomSizes, (std::vector<int>{33, 100, 300}));

        // Removing the last of three rows selects the new last; the only row leaves none.
        dialog.customList->SetSelection(2);
        clickOn(dialog.remove);
        EXPECT_EQ(listRows(dialog), (std::vector<wxString>{"33x33", "100x100"}));
        EXPECT_EQ(dialog.customList->GetSelection(), 1);
        // No row is selected by hand between the clicks: each removal must leave a selection for
        // the next. Row 1 goes, row 0 is selected, and then that one goes too.
        clickOn(dialog.remove);
        clickOn(dialog.remove);
        EXPECT_EQ(giaCustomSizes, std::vector<int>{}) << "the first of one";
        EXPECT_EQ(dialog.customList->GetSelection(), wxNOT_FOUND);
        EXPECT_FALSE(dialog.remove->IsEnabled());
        endWith(dialog, dialog.FindWindow(wxID_CANCEL));
    });
    // The last size accepted was 100, so the refused 3000 did not reach the key.
    EXPECT_EQ(gAppConfig->ReadLong(kEnteredCustomSizeKey, 0), 100);
    // The next dialog offers the size last entered, held within the bounds.
    gAppConfig->Write(kEnteredCustomSizeKey, 99999L);
    EXPECT_EQ(readEnteredCustomSize(gAppConfig), 2048);
}

TEST_F(ExportDialogTest, OkOnAnExistingFolderGivesTheFields)
{
    // The folder exists beforehand, so OK must close the dialog without asking anything; no answer
    // to a question is prepared here.
    wxFileName::Mkdir(folder_ + "/png", wxS_DIR_DEFAULT);
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    const int result = showModalDriven(dialog, [&] {
        // A relative name is resolved against the folder the dialog was opened with, so "png"
        // becomes the "png" folder inside folder_.
        typeInto(dialog.folderField, "png");
        typeInto(dialog.nameField, "app icon");
        endWith(dialog, dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetPath(), folder_ + "/png");
    EXPECT_EQ(dialog.GetFilename(), "app icon");
}

TEST_F(ExportDialogTest, MissingFolderIsCreatedOnlyWhenTheUserSaysYes)
{
    const wxString missing = folder_ + "/a/b";
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    wxString question, again;
    bool openAfterNo = false;
    const int result = showModalDriven(dialog, [&] {
        // A change made in the dialog, so that the check after the first OK can tell whether the
        // boxes were stored; SetUp leaves this format off.
        clickOn(dialog.formats[3]);
        typeInto(dialog.folderField, "a/b");
        {
            wxTEST_DIALOG(clickOn(dialog.FindWindow(wxID_OK)), ExpectMessageBox(&question, wxID_NO));
        }
        settle(100);
        openAfterNo = dialog.IsModal();
        EXPECT_TRUE(gbBitmapJpgIcons) << "the check boxes are stored before the question";
        // "No" must leave the disk untouched. It also means that the second OK finds the same
        // folder missing and asks again.
        EXPECT_FALSE(wxFileName::DirExists(missing));
        {
            // Neither "a" nor "b" exists, so a "Yes" has to create both levels.
            wxTEST_DIALOG(clickOn(dialog.FindWindow(wxID_OK)), ExpectMessageBox(&again, wxID_YES));
        }
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(question, "Would you like to create directory \"" + missing + "\" now?");
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(wxFileName::DirExists(missing));
    EXPECT_EQ(dialog.GetPath(), missing);
}

// OK with a choice that names no file says why before anything about the folder is asked, and
// the dialog stays with the keyboard where the choice is missing.
TEST_F(ExportDialogTest, OkWithNothingChosenSaysWhyAndStays)
{
    // The cases hold functions and not widgets, because each case creates its own dialog and the
    // widgets do not exist until then.
    const struct {
        const char* what;
        std::function<void(qbDlgExportToBitmap&)> untick;  // from PNG at 1x
        const char* reason;
        std::function<wxWindow*(qbDlgExportToBitmap&)> focus;
    } cases[] = {
        {"no format", [](qbDlgExportToBitmap& d) { clickOn(d.formats[0]); }, "No file format is ticked",
         [](qbDlgExportToBitmap& d) { return d.formats[0]; }},
        {"no size", [](qbDlgExportToBitmap& d) { clickOn(d.scales[0]); }, "No size is ticked",
         [](qbDlgExportToBitmap& d) { return d.scales[0]; }},
        {"Custom: with an empty list",
         [](qbDlgExportToBitmap& d) {
             // "Custom:" is ticked, but giaCustomSizes is empty, so it adds no size and the choice
             // counts as one without any.
             clickOn(d.scales[0]);
             clickOn(d.custom);
         },
         "No size is ticked", [](qbDlgExportToBitmap& d) { return d.scales[0]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored anew for each case, so that every dialog opens with PNG at 1x whatever the case
        // before it left behind.
        ExportSwitches png;
        png.formats[0] = png.scales[0] = true;
        storeExportSwitches(png);
        qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
        wxString refusal;
        bool open = false;
        wxWindow* focused = nullptr;
        const int result = showModalDriven(dialog, [&] {
            c.untick(dialog);
            // A folder that does not exist is typed on purpose: if the folder were looked at
            // first, its question would come up in place of the expected reason.
            typeInto(dialog.folderField, "missing");
            {
                wxTEST_DIALOG(clickOn(dialog.FindWindow(wxID_OK)), ExpectMessageBox(&refusal));
            }
            settle(100);
            open = dialog.IsModal();
            // Read while the dialog is still open, since the click on Cancel moves the focus. The
            // comparison can wait until later because the dialog object lives to the end of the
            // pass.
            focused = wxWindow::FindFocus();
            endWith(dialog, dialog.FindWindow(wxID_CANCEL));
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_TRUE(open);
        EXPECT_TRUE(refusal.StartsWith(c.reason)) << refusal;
        EXPECT_EQ(focused, c.focus(dialog));
        EXPECT_FALSE(wxFileName::DirExists(folder_ + "/missing"));
    }
}

TEST_F(ExportDialogTest, FolderThatCannotBeMadeIsReportedAndTheDialogStays)
{
    // A plain file stands where a parent folder would be needed. Creating a folder below it fails
    // for any user, so the test does not depend on permissions.
    writeFile(folder_ + "/file", "not a folder");
    const wxString impossible = folder_ + "/file/sub";
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    wxString question, failure;
    bool open = false;
    showModalDriven(dialog, [&] {
        typeInto(dialog.folderField, "file/sub");
        {
            // The two boxes are expected in this order: first the question, answered "Yes", then
            // the report that the folder could not be made.
            wxTEST_DIALOG(clickOn(dialog.FindWindow(wxID_OK)), ExpectMessageBox(&question, wxID_YES),
                          ExpectMessageBox(&failure));
        }
        settle(100);
        open = dialog.IsModal();
        endWith(dialog, dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(failure, "Failed to create directory \"" + impossible + "\"\n(Do you have the required permissions?)");
}

TEST_F(ExportDialogTest, BaseNameWithAFolderIsRefusedAndTildeIsTheHomeFolder)
{
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    wxString refusal, question;
    bool openAfterRefusal = false;
    const int result = showModalDriven(dialog, [&] {
        // The folder is valid at this point, so the name is the only reason for a refusal.
        typeInto(dialog.nameField, "a/b");
        {
            wxTEST_DIALOG(clickOn(dialog.FindWindow(wxID_OK)), ExpectMessageBox(&refusal));
        }
        settle(100);
        openAfterRefusal = dialog.IsModal();
        EXPECT_EQ(wxWindow::FindFocus(), dialog.nameField);
        // The same dialog goes on after the refusal, which shows that a corrected name is accepted
        // without opening it again.
        typeInto(dialog.nameField, "icon");
        // "~" stands for the private HOME of the fixture, so the folder is created there.
        typeInto(dialog.folderField, "~/icons");
        {
            wxTEST_DIALOG(clickOn(dialog.FindWindow(wxID_OK)), ExpectMessageBox(&question, wxID_YES));
        }
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(refusal.StartsWith("The base filename cannot contain \"/\"")) << refusal;
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetPath(), home_ + "/icons");
    EXPECT_TRUE(wxFileName::DirExists(home_ + "/icons"));
    EXPECT_EQ(dialog.GetFilename(), "icon");
}

TEST_F(ExportDialogTest, TreeChoiceReplacesTypedTextAndEnterInTheFolderFieldConfirms)
{
    wxFileName::Mkdir(folder_ + "/chosen", wxS_DIR_DEFAULT);
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    const int result = showModalDriven(dialog, [&] {
        // Typed first, so that the click in the tree has something to replace; the name "typed"
        // must not survive in the result.
        typeInto(dialog.folderField, "typed");
        wxTreeCtrl* tree = dialog.tree->GetTreeCtrl();
        // The selected item is the folder the dialog opened with. It is expanded because its
        // subfolders are not in the tree until then.
        tree->Expand(tree->GetSelection());
        settle(100);
        const wxTreeItemId chosen = childLabelled(tree, tree->GetSelection(), "chosen");
        ASSERT_TRUE(chosen.IsOk());
        clickItem(tree, chosen);
        EXPECT_EQ(dialog.folderField->GetValue(), folder_ + "/chosen");
        // Gives the focus back to the text field, since Enter pressed in the tree would not test
        // the field.
        clickOn(dialog.folderField);
        pressKey(WXK_RETURN);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetPath(), folder_ + "/chosen");
}

TEST_F(ExportDialogTest, NewFolderTakesTheNextFreeNameAndStartsItsRenaming)
{
    // Both names are taken, so the search goes NewName, NewName0, NewName1 and stops at the first
    // that is free.
    wxFileName::Mkdir(folder_ + "/NewName", wxS_DIR_DEFAULT);
    wxFileName::Mkdir(folder_ + "/NewName0", wxS_DIR_DEFAULT);
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    showModalDriven(dialog, [&] {
        wxTreeCtrl* tree = dialog.tree->GetTreeCtrl();
        const wxTreeItemId parent = tree->GetSelection();
        // The new folder is made inside the selected one, so the test first makes sure which
        // folder that is.
        ASSERT_EQ(itemPath(tree, parent), folder_);
        clickOn(dialog.newFolder);
        EXPECT_TRUE(wxFileName::DirExists(folder_ + "/NewName1"));
        const wxTreeItemId added = childLabelled(tree, parent, "NewName1");
        ASSERT_TRUE(added.IsOk());
        EXPECT_EQ(itemPath(tree, added), folder_ + "/NewName1");
        EXPECT_NE(tree->GetEditControl(), nullptr) << "its label is being edited";
        // Escape goes to the label's editor and ends the renaming, leaving the name as it is. The
        // dialog stays open and is closed by its own button afterwards.
        pressKey(WXK_ESCAPE);
        settle(100);
        endWith(dialog, dialog.FindWindow(wxID_CANCEL));
    });
}

TEST_F(ExportDialogTest, NewFolderInTheHomeSectionButNotInTheHiddenRoot)
{
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    wxString refusal;
    showModalDriven(dialog, [&] {
        wxTreeCtrl* tree = dialog.tree->GetTreeCtrl();
        const wxTreeItemId homeSection = sectionFor(tree, home_);
        ASSERT_TRUE(homeSection.IsOk());
        clickItem(tree, homeSection);
        ASSERT_EQ(tree->GetSelection(), homeSection);
        clickOn(dialog.newFolder);
        // The plain name is free in the home folder, so no number is added.
        EXPECT_TRUE(wxFileName::DirExists(home_ + "/NewName"));
        pressKey(WXK_ESCAPE);
        settle(100);

        // The root is hidden and offers nothing to click, so it is selected from code. It stands
        // for no folder, which is why the button must refuse.
        tree->SelectItem(tree->GetRootItem());
        settle(100);
        {
            wxTEST_DIALOG(clickOn(dialog.newFolder), ExpectMessageBox(&refusal));
        }
        endWith(dialog, dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(refusal, "You cannot add a new directory to this section.");
}

TEST_F(ExportDialogTest, ShowHiddenFoldersShowsAndHidesADotFolder)
{
    wxFileName::Mkdir(folder_ + "/.hidden", wxS_DIR_DEFAULT);
    wxFileName::Mkdir(folder_ + "/shown", wxS_DIR_DEFAULT);
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    std::vector<bool> listed;
    showModalDriven(dialog, [&] {
        wxTreeCtrl* tree = dialog.tree->GetTreeCtrl();
        const auto hiddenListed = [&] {
            // The selection is read anew on each call instead of being kept, so the check does not
            // rely on an item from before the box was clicked.
            const wxTreeItemId folder = dialog.tree->GetTreeCtrl()->GetSelection();
            tree->Expand(folder);
            settle(50);
            // The ordinary folder is checked each time as well: without it, a tree that had not
            // been filled would look like one that hides ".hidden".
            EXPECT_TRUE(childLabelled(tree, folder, "shown").IsOk());
            return childLabelled(tree, folder, ".hidden").IsOk();
        };
        listed.push_back(hiddenListed());
        clickOn(dialog.showHidden);
        listed.push_back(hiddenListed());
        clickOn(dialog.showHidden);
        listed.push_back(hiddenListed());
        // Closed with OK after two clicks on the box, so the setting must end up where it began,
        // at false.
        endWith(dialog, dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(listed, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(gbExportDlgShowHidden);
}

TEST_F(ExportDialogTest, ConfirmedColourChangesTheSettingAtOnceAndShowsOnTheButton)
{
    const wxColour teal(0, 128, 128);
    qbDlgExportToBitmap dialog(nullptr, "Export", folder_, "icon");
    wxString title;
    Rgba swatch{};
    const int result = showModalDriven(dialog, [&] {
        {
            // Button 1 belongs to the transparency colour, as the title and the changed setting
            // confirm below.
            wxTEST_DIALOG(clickOn(dialog.colourButtons[1]), PickerAnswer(&title, teal));
        }
        // Gives the button time to repaint before its pixels are read.
        settle(150);
        const wxImage face = readClientPixels(dialog.colourButtons[1]);
        // The middle of the button is sampled, away from its border, and compared with a small
        // tolerance.
        swatch = rgbaAt(face, face.GetWidth() / 2, face.GetHeight() / 2);
        endWith(dialog, dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(title, "Transparency Color for Flat 24BPP Bitmaps");
    EXPECT_EQ(gBmp24bppTransparencyColor, teal) << "kept after Cancel";
    EXPECT_TRUE(isNearColour(swatch, teal, 2)) << swatch;
    // The colour of another button must stay as SetUp left it, which shows that the choice reached
    // one setting only.
    EXPECT_EQ(gExportBackgroundColor, wxColour(255, 255, 255));
}

TEST_F(ExportDialogTest, RunnerGivesTheChoicesOnlyAfterOk)
{
    const struct {
        int answer;
        bool chosen;
    } cases[] = {{wxID_OK, true}, {wxID_CANCEL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::optional<ExportToBitmapChoice> choice;
        // The trailing spaces are there to be removed: "icon  " must come back as "icon", and the
        // folder likewise. The dialog is answered without being shown, so the values pass through
        // the runner unedited.
        wxTEST_DIALOG(choice = runExportToBitmapDialog(nullptr, folder_ + "  ", "icon  "), DialogAnswer(c.answer));
        // Asserted because the lines below read through the optional, which is undefined when it
        // is empty.
        ASSERT_EQ(choice.has_value(), c.chosen);
        if (c.chosen) {
            EXPECT_EQ(choice->folder, folder_);
            EXPECT_EQ(choice->baseName, "icon");
        }
    }
}
