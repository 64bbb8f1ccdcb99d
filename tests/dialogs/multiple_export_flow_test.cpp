// The multiple-bitmap export as the main window runs it, its dialog filled with real clicks and
// keys in a private HOME that holds the configuration file: the busy window stands over the
// export and is gone after it, OK stores every key and writes the files, Cancel writes neither,
// and a failure is one message naming the file, with no success popup.
#include <gtest/gtest.h>

#include "image_pixels.h"
#include "modal_run.h"
#include "private_home.h"
#include "test_svg_as_written.h"
#include "window_picture.h"

#include "DialogExportToBitmap.h"
#include "DialogExportToBitmapRunner.h"
#include "EditorHost.h"
#include "message_host.h"
#include "ExportSettings.h"
#include "ExportSwitches.h"
#include "Globals.h"
#include "SvgDocument.h"

#include <wx/checkbox.h>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                          "<circle cx=\"16\" cy=\"16\" r=\"12\" fill=\"#3070C0\"/></svg>";

// The window that shows `text` among its own or its children's labels, or null.
wxWindow* windowShowing(wxWindow* window, const wxString& text)
{
    if (window->IsShown() && window->GetLabel().Contains(text))
        return window;
    for (wxWindow* child : window->GetChildren())
        if (wxWindow* found = windowShowing(child, text))
            return found;
    return nullptr;
}

// The shown top-level window that carries `text`, or null.
wxWindow* topLevelShowing(const wxString& text)
{
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown() && windowShowing(window, text) != nullptr)
            return window;
    return nullptr;
}

const wxString kBusyText = "Exporting to Bitmaps, Please wait...";

// The busy window as the display shows it, left as "<name>.png": its blue, not the empty
// screen of a window that a window manager has not mapped yet.
void expectBusyPicture(wxWindow* busy, const std::string& name)
{
    auto* window = dynamic_cast<wxTopLevelWindow*>(busy);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(pumpUntil([&] { return shownWindowOf(*window).has_value(); }, 5000)) << "never shown";
    settle(100);
    const wxImage picture = grabClientFromDisplay(busy, name);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_TRUE(isNearColour(rgbaAt(picture, 2, 2), wxColour(0, 115, 200), 8)) << rgbaAt(picture, 2, 2);
}

class MultipleExportFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ini_ = wxString(home_.config().c_str(), *wxConvFileName);
        wxFileName::Mkdir(wxFileName(ini_).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        config_ = std::make_unique<wxFileConfig>("Trellisform", "Quorbel", ini_, wxString(),
                                                 wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
        previousConfig_ = gAppConfig;
        gAppConfig = config_.get();
        storeExportSwitches(ExportSwitches{});
        giaCustomSizes.clear();
        folder_ = wxString(home_.path().string().c_str(), *wxConvFileName) + "/export";
        wxFileName::Mkdir(folder_, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        config_->Write("Options/Export/ExportFolder", folder_);
        ASSERT_TRUE(document_.LoadFromData(testSvgAsWritten(kIcon), "flow.svg"));
    }
    void TearDown() override
    {
        gWhileExportBusy = nullptr;
        gWhileExportProgress = nullptr;
        gAppConfig = previousConfig_;
        storeExportSwitches(ExportSwitches{});
        giaCustomSizes.clear();
    }

    std::string iniText() const
    {
        std::ifstream in(std::string(ini_.fn_str()));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs the export; `drive` fills its dialog and ends it. The message boxes that follow are
    // answered with OK and kept in `boxes`; without it, any is a failure.
    void runDriven(const std::function<void(qbDlgExportToBitmap&)>& drive,
                   std::vector<MessageBoxAnswers::Box>* boxes = nullptr)
    {
        callModalDriven(
            [&] {
                std::unique_ptr<MessageBoxAnswers> answers;
                if (boxes != nullptr)
                    answers = std::make_unique<MessageBoxAnswers>([](wxMessageDialog&) { return wxID_OK; });
                runExportMultipleBitmaps(nullptr, &document_);
                if (answers)
                    *boxes = answers->boxes;
                return true;
            },
            [&](wxDialog& dialog) {
                auto* exportDialog = dynamic_cast<qbDlgExportToBitmap*>(&dialog);
                ASSERT_NE(exportDialog, nullptr);
                drive(*exportDialog);
            });
    }

    static void typeInto(wxTextCtrl* field, const std::string& text)
    {
        clickOn(field);
        field->SelectAll();
        pressKey(WXK_DELETE);
        typeText(text);
    }

    PrivateHome home_;
    wxString ini_;
    wxString folder_;
    qbSvgDocument document_;
    MessageHost host_;

private:
    std::unique_ptr<wxFileConfig> config_;
    wxConfigBase* previousConfig_ = nullptr;
};

}  // namespace

TEST_F(MultipleExportFlowTest, OkStoresTheChoiceAndWritesTheFilesUnderTheBusyWindow)
{
    bool busySeen = false;
    gWhileExportBusy = [&] {
        settle(200);
        wxWindow* busy = topLevelShowing(kBusyText);
        busySeen = busy != nullptr;
        if (busy != nullptr)
            expectBusyPicture(busy, "export-bitmaps-busy");
    };
    // The busy window's second line counts up to "100% done" as the export runs.
    std::vector<wxString> progress;
    gWhileExportProgress = [&] {
        wxWindow* busy = topLevelShowing(kBusyText);
        if (busy == nullptr)
            return;
        progress.push_back(windowShowing(busy, kBusyText)->GetLabel());
        if (progress.size() == 3)
            expectBusyPicture(busy, "export-bitmaps-progress");
    };
    runDriven([&](qbDlgExportToBitmap& dialog) {
        // The defaults of a first export: PNG with 1x to 2x, in the stored folder, named after
        // the document.
        EXPECT_TRUE(dialog.formats[0]->GetValue());
        EXPECT_TRUE(dialog.scales[3]->GetValue());
        EXPECT_EQ(dialog.nameField->GetValue(), "flow");
        clickOn(dialog.formats[4]);  // ICO
        clickOn(dialog.scales[1]);   // no 1.25x
        typeInto(dialog.nameField, "set");
        clickOn(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(busySeen);
    ASSERT_GE(progress.size(), 3u);
    EXPECT_TRUE(progress.back().EndsWith("\n100% done")) << progress.back();
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end(), [](const wxString& a, const wxString& b) {
        return wxAtoi(a.AfterLast('\n')) < wxAtoi(b.AfterLast('\n'));
    }));
    EXPECT_EQ(topLevelShowing(kBusyText), nullptr);
    EXPECT_EQ(host_.shown, std::vector<wxString>{"Export Successful"});
    for (const char* name : {"set@1x.png", "set@1.5x.png", "set@2x.png", "set.ico"})
        EXPECT_TRUE(wxFileExists(folder_ + "/" + name)) << name;
    EXPECT_FALSE(wxFileExists(folder_ + "/set@1.25x.png"));

    const std::string ini = iniText();
    for (const char* line : {"BitmapPngIcons=1", "BitmapIcoIcons=1", "BitmapIcnsIcons=0", "Bitmap125=0", "Bitmap200=1",
                             "Bitmap16x16=0", "BackgroundColor=-1", "BitmapJpegQuality=90", "BitmapCustomSizes="})
        EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
    EXPECT_EQ(ini.find("set"), std::string::npos) << "the base name is not stored";
}

TEST_F(MultipleExportFlowTest, CancelWritesNoKeyAndNoFile)
{
    runDriven([&](qbDlgExportToBitmap& dialog) {
        clickOn(dialog.formats[4]);
        clickOn(dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(iniText().find("BitmapPngIcons"), std::string::npos);
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(folder_, &files), 0u);
    EXPECT_TRUE(host_.shown.empty());
}

TEST_F(MultipleExportFlowTest, AFailureIsOneMessageAndNoSuccess)
{
    const wxString locked = folder_ + "/flow@1.25x.png";
    std::ofstream(std::string(locked.fn_str())) << "old";
    ::chmod(locked.fn_str(), 0444);
    std::vector<MessageBoxAnswers::Box> boxes;
    runDriven([&](qbDlgExportToBitmap& dialog) { clickOn(dialog.FindWindow(wxID_OK)); }, &boxes);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Unable To Export");
    EXPECT_NE(boxes[0].message.find(locked), wxString::npos) << boxes[0].message;
    // Every file of the series from the locked one on is named as not written.
    EXPECT_NE(boxes[0].message.find("Not written: flow@1.25x.png, flow@1.5x.png, flow@2x.png"), wxString::npos)
        << boxes[0].message;
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_EQ(topLevelShowing(kBusyText), nullptr);
    // The series stopped at the locked file; the one before it was written.
    EXPECT_TRUE(wxFileExists(folder_ + "/flow@1x.png"));
    EXPECT_FALSE(wxFileExists(folder_ + "/flow@1.5x.png"));
}

// OK with no format ticked says that nothing was chosen and leaves the dialog open; after
// Cancel nothing was written and nothing claimed.
TEST_F(MultipleExportFlowTest, NothingChosenIsSaidAndNeitherWrittenNorClaimed)
{
    std::vector<MessageBoxAnswers::Box> boxes;
    bool stayed = false;
    runDriven(
        [&](qbDlgExportToBitmap& dialog) {
            clickOn(dialog.formats[0]);  // PNG off: no format left
            clickOn(dialog.FindWindow(wxID_OK));
            settle(100);
            stayed = dialog.IsModal();
            clickOn(dialog.FindWindow(wxID_CANCEL));
        },
        &boxes);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Nothing To Export");
    EXPECT_TRUE(boxes[0].message.StartsWith("No file format is ticked")) << boxes[0].message;
    EXPECT_TRUE(host_.shown.empty());
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(folder_, &files), 0u);
}
