// The program itself, started as a new user starts it: in a fresh home (with its own runtime
// folder and no session bus, so neither the user's configuration nor their secret store can be
// reached), on the tests' display, traced by strace. It opens the launch file in its window,
// closes when the display asks it to, exits with 0, touches no file outside the home, keeps
// its layout in the configuration file and its window where the user left it.
#include <gtest/gtest.h>

#include "config_test_support.h"
#include "document/bitmap_compare.h"
#include "local_web_server.h"
#include "package_builder.h"
#include "modal_run.h"
#include "real_program.h"
#include "temp_folder.h"
#include "window_picture.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace real_program;

TEST(RealProgram, OpensTheLaunchFileClosesCleanlyAndKeepsItsPlace)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");

    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, home / "trace-1"));
    const Window window = findWindow("Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u) << "no window with the launch file's title";
    probe("pointer " + std::to_string(window.id));
    settle(1500);
    const wxImage picture = grabWindow(window, "real_program_launch_file");
    ASSERT_TRUE(picture.IsOk());
    // The icon on the canvas, and its rows' thumbnails in the Layers pane at the right.
    EXPECT_GT(countColour(picture, wxColour(255, 0, 0)), 1000);
    EXPECT_GT(countColour(picture, wxColour(0, 0, 255)), 100);
    EXPECT_GT(countColour(picture, wxColour(255, 0, 0), picture.GetWidth() - 200), 10);

    // Where the window is once moved: under a window manager its frame's corner is the one asked for.
    const Window moved = placeWindow(window.id, wxRect(60, 50, 1000, 700));
    probe("close " + std::to_string(window.id));
    EXPECT_EQ(program.waitForExit(15000), 0);
    program.stop();

    const std::vector<std::string> outside = touchedOutside(home / "trace-1", home);
    EXPECT_TRUE(outside.empty()) << "touched outside the home: " << outside.front();
    const std::vector<IniEntry> ini = readIni((home / ".config" / "Trellisform.ini").string());
    for (const char* key : {"ScreenPPI", "perspective", "perspective_default"})
        EXPECT_NE(findEntry(ini, "UI", key), nullptr) << key;

    // A second start without a file: a new icon, where the first run's window was left.
    ASSERT_TRUE(program.start({}, home / "trace-2"));
    const Window second = findWindow("Quorbel Trellisform - Icon 1");
    ASSERT_NE(second.id, 0u) << "no new icon at the second start";
    EXPECT_EQ(settledPlace(second.id), moved.rect);
    probe("close " + std::to_string(second.id));
    EXPECT_EQ(program.waitForExit(15000), 0);
    const std::vector<std::string> outsideAgain = touchedOutside(home / "trace-2", home);
    EXPECT_TRUE(outsideAgain.empty()) << "touched outside the home: " << outsideAgain.front();
}

// The menus of the real program: View > Zoom In, opened with its mnemonic and chosen with the
// item's, shows the icon larger.
TEST(RealProgram, ZoomInFromTheViewMenuShowsTheIconLarger)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");

    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, home / "trace"));
    const Window window = findWindow("Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u) << "no window with the launch file's title";
    probe("pointer " + std::to_string(window.id));
    settle(1500);
    const int before = countColour(grabWindow(window, "real_program_before_zoom"), wxColour(255, 0, 0));
    std::string output;
    ASSERT_EQ(runCommand("xdotool key --delay 300 alt+v i", output, true), 0) << output;
    settle(1000);
    const int after = countColour(grabWindow(window, "real_program_zoomed_in"), wxColour(255, 0, 0));
    EXPECT_GT(after, before + before / 10) << "before " << before << ", after " << after;
    probe("close " + std::to_string(window.id));
    EXPECT_EQ(program.waitForExit(15000), 0);
}

TEST(RealProgram, AStrokeWidthTypedInTheStyleBarChangesTheSelectedElement)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "style-bar.svg");

    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, home / "trace"));
    const Window window = findWindow("Quorbel Trellisform - style-bar.svg");
    ASSERT_NE(window.id, 0u);
    const std::string id = std::to_string(window.id);
    // A known size: the Layers pane's rows and the bar's fields sit where a user sees them.
    const Window placed = placeWindow(window.id, wxRect(0, 0, 1000, 700));
    // The canvas (below the style bar's two rows) shows the red rectangle's black stroke.
    const auto blackOnCanvas = [&](const std::string& name) {
        const wxImage picture = grabWindow(placed, name);
        return picture.IsOk() ? countColour(picture.GetSubImage(wxRect(80, 120, 600, 520)), wxColour(0, 0, 0)) : -1;
    };
    EXPECT_GT(blackOnCanvas("real_program_style_bar_before"), 1000);

    // Below the menu bar and the style bar's two rows (a 1000-pixel window is narrower than
    // its one row): the row "red" (below twin, pair, inner2 and inner1), then the stroke width
    // field: 0 and Enter.
    probe("click " + id + " 880 314");
    settle(700);
    probe("click " + id + " 285 47");
    settle(300);
    probe("key " + id + " a ctrl");
    probe("key " + id + " 0");
    probe("key " + id + " Return");
    settle(1000);
    EXPECT_LT(blackOnCanvas("real_program_style_bar_after"), 50) << "the stroke is still drawn";
    EXPECT_NE(findWindow("Quorbel Trellisform - style-bar.svg*").id, 0u) << "no unsaved change in the title";
    program.stop();
}

// On a 1,280-pixel screen the style bar wraps: with a drawn rectangle selected (its position
// and size shown) the Suggest tool at the bar's right end is on screen.
TEST(RealProgram, TheStyleBarShowsItsLastToolInAWindowAsWideAsTheScreen)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");

    RealProgram program(home);
    const Window window = startPlaced(program, {icon.string()}, home / "trace", "Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u);
    const std::string id = std::to_string(window.id);
    drawRectangle(window);
    settle(500);
    ASSERT_NE(findWindow("Quorbel Trellisform - red-square.svg*").id, 0u) << "the drag drew nothing";
    const wxImage picture = grabWindow(placeWindow(window.id, wxRect(0, 0, 1280, 800)), "real_program_style_bar_1280");
    ASSERT_TRUE(picture.IsOk());
    // The Suggest tool's icon and label: dark pixels in the last 120 columns, below the menu
    // bar and above the canvas and the Layers caption.
    const wxImage corner = picture.GetSubImage(wxRect(1160, 28, 120, 90));
    int dark = 0;
    for (int y = 0; y < corner.GetHeight(); ++y)
        for (int x = 0; x < corner.GetWidth(); ++x)
            dark += corner.GetRed(x, y) + corner.GetGreen(x, y) + corner.GetBlue(x, y) < 3 * 110;
    EXPECT_GT(dark, 40) << "nothing of the Suggest tool at the window's right end";
    program.stop();
}

// A new user's road: the program started on a file, a rectangle drawn with the mouse, Ctrl+S,
// and the close box. The file is saved where it was, with no dialog and no question, and reads
// and draws the same under independent tools.
TEST(RealProgram, CtrlSSavesTheLaunchFileInPlace)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");
    const int shapesBefore = drawnShapes(readFile(wxString::FromUTF8(icon.string())));

    RealProgram program(home);
    const Window window = startPlaced(program, {icon.string()}, home / "trace", "Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u);
    const std::string id = std::to_string(window.id);
    drawRectangle(window);
    std::string output;
    settle(500);
    grabWindow(window, "real_program_rectangle_drawn");
    ASSERT_NE(findWindow("Quorbel Trellisform - red-square.svg*").id, 0u) << "the drag drew nothing";
    ASSERT_EQ(runCommand("xdotool key ctrl+s", output, true), 0) << output;
    EXPECT_NE(findWindow("Quorbel Trellisform - red-square.svg").id, 0u) << "the title kept its \"*\"";
    grabWindow(window, "real_program_saved_with_ctrl_s");
    probe("close " + id);
    EXPECT_EQ(program.waitForExit(15000), 0) << "the program did not end: a dialog or question is open";
    program.stop();

    const std::string saved = readFile(wxString::FromUTF8(icon.string()));
    EXPECT_EQ(saved.rfind("<?xml", 0), 0u) << saved;
    EXPECT_NE(saved.find("<!-- Created with"), std::string::npos) << saved;
    EXPECT_EQ(drawnShapes(saved), shapesBefore + 1) << saved;
    EXPECT_EQ(runCommand("xmllint --noout " + shellQuoted(icon.string()), output, true), 0) << output;

    // Independent drawing: rsvg-convert against our own renderer, 64 pixels square.
    constexpr int kSide = 64;
    const std::string png = (home / "saved.png").string();
    ASSERT_EQ(
        runCommand("rsvg-convert -w 64 -h 64 -o " + shellQuoted(png) + " " + shellQuoted(icon.string()), output, true),
        0)
        << output;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxImage theirs(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(theirs.IsOk() && theirs.HasAlpha());
    wxlunasvg::Bitmap ours = bitmap_compare::renderSvgText(saved, kSide);
    ASSERT_FALSE(ours.isNull());
    ours.convertToRGBA();
    int differing = 0;
    for (int y = 0; y < kSide; ++y) {
        const uint8_t* row = ours.data() + y * ours.stride();
        for (int x = 0; x < kSide; ++x) {
            const int channels[4][2] = {{row[4 * x], theirs.GetRed(x, y)},
                                        {row[4 * x + 1], theirs.GetGreen(x, y)},
                                        {row[4 * x + 2], theirs.GetBlue(x, y)},
                                        {row[4 * x + 3], theirs.GetAlpha(x, y)}};
            const bool bothClear = channels[3][0] == 0 && channels[3][1] == 0;
            bool differs = false;
            for (const auto& pair : channels)
                differs = differs || std::abs(pair[0] - pair[1]) > 48;
            differing += !bothClear && differs;
        }
    }
    // Edges may be smoothed differently; the shapes must be the same.
    EXPECT_LE(differing, kSide * kSide / 50) << differing << " pixels differ";
}

// The Edit keys of the real program, typed through the display: Select All and Duplicate mark
// the title as changed, Undo takes the mark away again, Select All and Delete empty the canvas.
TEST(RealProgram, EditKeysSelectDuplicateUndoAndDelete)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");

    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, home / "trace"));
    const std::string title = "Quorbel Trellisform - red-square.svg";
    const Window window = findWindow(title);
    ASSERT_NE(window.id, 0u);
    const std::string id = std::to_string(window.id);
    const Window placed = placeWindow(window.id, wxRect(0, 0, 1000, 700));
    const auto redOnCanvas = [&](const std::string& name) {
        const wxImage picture = grabWindow(placed, name);
        return picture.IsOk() ? countColour(picture.GetSubImage(wxRect(80, 120, 600, 520)), wxColour(255, 0, 0)) : -1;
    };
    EXPECT_GT(redOnCanvas("real_program_edit_before"), 1000);

    // The canvas takes the keys: a click beside the icon, below the menu and style bars.
    probe("click " + id + " 100 660");
    settle(500);
    probe("key " + id + " a ctrl");
    probe("key " + id + " d ctrl");
    settle(800);
    EXPECT_NE(findWindow(title + "*").id, 0u) << "no unsaved change in the title after Duplicate";
    probe("key " + id + " z ctrl");
    settle(800);
    EXPECT_NE(findWindow(title).id, 0u) << "Undo left the title marked";
    // Undoing the copies leaves nothing selected.
    probe("key " + id + " a ctrl");
    probe("key " + id + " Delete");
    settle(800);
    EXPECT_NE(findWindow(title + "*").id, 0u) << "no unsaved change in the title after Delete";
    EXPECT_LT(redOnCanvas("real_program_edit_deleted"), 50) << "the square is still drawn";
    program.stop();
}

// A new user's first start with a sample package waiting and the update check due, the update
// server being a local TLS server whose certificate the program does not trust: the package
// is unpacked, the server sees TLS handshakes only, no message opens (a modal box would keep
// the window from closing), and the configuration keeps the time of the check.
TEST(RealProgram, AFirstStartInstallsTheSamplesAndChecksQuietly)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path data = home / ".local/share/Quorbel/Trellisform";
    fs::create_directories(data);
    std::ofstream(data / "Sample-Set-One.qbp", std::ios::binary)
        << package_builder::package({{"one.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"}});
    TestCertificate certificate;
    ASSERT_TRUE(makeTestCertificate(home.string(), "untrusted", certificate));
    ScriptedReply newer;
    newer.body = "9;9";
    LocalWebServer server({newer}, &certificate);
    ASSERT_TRUE(server.listening());

    RealProgram program(home);
    ASSERT_TRUE(program.start({}, home / "trace", server.host()));
    const Window window = findWindow("Quorbel Trellisform - Icon 1");
    ASSERT_NE(window.id, 0u);
    for (int waited = 0; waited < 15000 && server.requests().size() < 2; waited += 100)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    settle(1000);
    EXPECT_TRUE(fs::exists(home / "Documents/Trellisform Icons/Quorbel Sample Set One/one.svg"));
    EXPECT_FALSE(fs::exists(data / "Sample-Set-One.qbp"));
    const std::vector<RecordedRequest> requests = server.requests();
    EXPECT_EQ(requests.size(), 2u);
    for (const RecordedRequest& request : requests) {
        EXPECT_TRUE(request.tls);
        EXPECT_EQ(request.head, "");
    }
    probe("close " + std::to_string(window.id));
    EXPECT_EQ(program.waitForExit(15000), 0);
    const std::vector<IniEntry> ini = readIni((home / ".config" / "Trellisform.ini").string());
    EXPECT_NE(findEntry(ini, "Persistent_Options", "LastUpdateCheck"), nullptr);
    const std::vector<std::string> outside = touchedOutside(home / "trace", home);
    EXPECT_TRUE(outside.empty()) << "touched outside the home: " << outside.front();
}
