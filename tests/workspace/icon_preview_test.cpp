// The start-up window's icon view: files go through the sanitiser and the document, failures
// come back as messages for the user, and the icon is scaled to fill the panel.
#include <gtest/gtest.h>

#include "IconPreviewPanel.h"
#include "window_picture.h"

#include <wx/ffile.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

wxString writeFile(const std::string& name, const std::string& bytes)
{
    const fs::path dir = fs::path(std::getenv("HOME")) / "preview";
    fs::create_directories(dir);
    const fs::path path = dir / name;
    wxFFile file(path.string(), "wb");
    file.Write(bytes.data(), bytes.size());
    return path.string();
}

class IconPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "preview");
        panel = new IconPreviewPanel(frame);
        panel->SetSize(400, 200);
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    IconPreviewPanel* panel = nullptr;
};

TEST_F(IconPreview, ShowsASanitisedIconScaledToThePanel)
{
    const wxString path = writeFile("icon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"16\">"
                                                "<g transform=\"translate(2,0)\"><rect width=\"4\" height=\"4\"/></g>"
                                                "<script>alert(1)</script></svg>");
    wxString caption;
    EXPECT_TRUE(panel->OpenFile(path, caption).empty());
    ASSERT_TRUE(panel->document().isLoaded());
    EXPECT_EQ(panel->document().getFileName(), "icon.svg");
    // The sanitiser ran: the script is gone and the group's transform is baked away.
    const wxString svg = panel->document().getSVG(nullptr, false);
    EXPECT_EQ(svg.Find("script"), wxNOT_FOUND);
    EXPECT_EQ(svg.Find("transform"), wxNOT_FOUND);
    // 400 x 200 client area, 32 x 16 icon: either side allows 12.5, less the margin.
    EXPECT_FLOAT_EQ(panel->fitScale(), 0.8f * 12.5f);

    // On screen: the square, 4 units at scale 10, sits 2 units in from the icon's left edge.
    frame->SetClientSize(400, 200);
    frame->Show();
    panel->Refresh();
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    // Read through the panel's own DC: a screen grab can still show an earlier test's window there.
    const wxImage shown = readClientPixels(panel);
    EXPECT_TRUE(writeTestPicture(shown, "icon-preview"));
    ASSERT_TRUE(shown.IsOk());
    long dark = 0;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            dark += shown.GetRed(x, y) < 60 && shown.GetGreen(x, y) < 60 && shown.GetBlue(x, y) < 60;
    // A 40 x 40 pixel black square, give or take its anti-aliased edges.
    EXPECT_NEAR(double(dark), 1600.0, 200.0);
}

TEST_F(IconPreview, FailuresBecomeMessagesAndLeaveThePanelEmpty)
{
    struct Case {
        wxString path;
        const char* phrase;
        wxString caption;
    };
    const Case cases[] = {
        {writeFile("missing-dir-marker", "") + "-not-there.svg", "cannot find the specified file", "File Not Found"},
        {writeFile("broken.svg", "<svg><g></svg"), "failed to load SVG file", "Loading Error"},
        {writeFile("empty.svg", ""), "failed to load SVG file", "Loading Error"},
        {fs::path(std::getenv("HOME")).string(), "cannot find the specified file", "File Not Found"},
    };
    for (const Case& c : cases) {
        wxString caption;
        const wxString message = panel->OpenFile(c.path, caption);
        EXPECT_NE(message.Find(c.phrase), wxNOT_FOUND) << message;
        EXPECT_NE(message.Find(c.path), wxNOT_FOUND) << message;
        EXPECT_EQ(caption, c.caption);
        EXPECT_FALSE(panel->document().isLoaded());
        EXPECT_EQ(panel->fitScale(), 0);
    }
}

}  // namespace
