// The style bar of the real program as a new user sees it with one element of an icon selected
// (Ctrl+A on an icon of one square): one row at the first start's width and on a 1,280-pixel
// screen, the view tools and the pointer read-out in the status bar. The rows are read from the screen, down to where the bar's
// background ends.
#include "real_program.h"

#include "temp_folder.h"

#include "Utils.h"

#include <cmath>
#include <fstream>
#include <iostream>

using namespace real_program;

namespace {

// The first row under `fromY` in the column `x` whose colour differs from that at `fromY`: the
// end of the bar where the column crosses nothing but its background (between the opacity and
// the position fields, and beside the view tools of a second row).
int barBottom(const wxImage& shot, int x, int fromY)
{
    for (int y = fromY; y < shot.GetHeight(); ++y)
        if (shot.GetRed(x, y) != shot.GetRed(x, fromY) || shot.GetGreen(x, y) != shot.GetGreen(x, fromY) ||
            shot.GetBlue(x, y) != shot.GetBlue(x, fromY))
            return y;
    return -1;
}

// Where the line cap button and the stroke width field are in the window placed at 0, 0 with
// 1000 by 700 (the bar's first row), and the opacity field, which starts the second row.
const wxPoint kCapButton(379, 47);
const wxPoint kWidthField(290, 47);
const wxPoint kOpacityField(80, 91);
// With the iron of iron.svg selected in that window: the X, Y, W and H fields after the opacity
// in the bar's second row, and the canvas's area below it.
const wxPoint kXField(214, 91);
const wxPoint kYField(349, 91);
const wxPoint kWField(479, 91);
const wxPoint kHField(614, 91);
const wxRect kCanvasArea(32, 118, 700, 520);

// Keys typed through XTest, quickly: what they drive is waited for by the caller.
bool quickKeys(const std::string& keys)
{
    std::string output;
    return runCommand("xdotool key --delay 60 " + keys, output, true) == 0;
}

// Where the canvas shows the points of iron.svg: from the black of the iron (its box runs from
// 2, 6 to 22, 18), zoomed out with the view tool until the whole of it is on screen, since the
// zoom it opens at follows the screen's size. False when the iron was not found.
bool findIron(const Window& window, double& scale, wxPoint& origin)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const wxImage shot = grabWindow(window, "real_program_style_bar_iron");
        if (!shot.IsOk())
            return false;
        wxRect black;
        for (int y = kCanvasArea.y; y < kCanvasArea.GetBottom(); ++y)
            for (int x = kCanvasArea.x; x < kCanvasArea.GetRight(); ++x)
                if (shot.GetRed(x, y) == 0 && shot.GetGreen(x, y) == 0 && shot.GetBlue(x, y) == 0)
                    black = black.IsEmpty() ? wxRect(x, y, 1, 1) : black.Union(wxRect(x, y, 1, 1));
        if (!black.IsEmpty() && black.x > kCanvasArea.x && black.y > kCanvasArea.y &&
            black.GetRight() < kCanvasArea.GetRight() - 1 && black.GetBottom() < kCanvasArea.GetBottom() - 1) {
            scale = black.width / 20.0;
            origin = wxPoint(black.x - int(std::lround(2 * scale)), black.y - int(std::lround(6 * scale)));
            return true;
        }
        // The view tools' Zoom Out, at the right end of the status bar.
        probe("click " + std::to_string(window.id) + " 913 680");
        settle(700);
    }
    return false;
}

// Whether a window with exactly this title is on the display within `ms`.
bool windowShown(const std::string& title, int ms)
{
    return probe("find " + shellQuoted(title) + " " + std::to_string(ms)).find(' ') != std::string::npos;
}

// Waits up to 10 s for the window titled `title` to be gone; whether it went.
bool windowGone(const std::string& title)
{
    for (int i = 0; i < 100; ++i) {
        if (!windowShown(title, 0))
            return true;
        settle(100);
    }
    return false;
}

}  // namespace

TEST(RealProgramStyleBar, OneElementSelectedFitsOneRowFrom1280Pixels)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = home / "icons" / "one-square.svg";
    fs::create_directories(icon.parent_path());
    std::ofstream(icon) << "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                           "<rect x='2' y='2' width='12' height='12' fill='#ff0000'/></svg>";
    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, fs::path()));
    Window window = findWindow("Quorbel Trellisform - one-square.svg");
    ASSERT_NE(window.id, 0u) << "no window with the launch file's title";
    const std::string id = std::to_string(window.id);
    // The height of one row of the bar at a device scale of 1 (its number fields), and the
    // menu bar's above it.
    constexpr int row = 44;
    constexpr int menuBar = 30;
    const struct {
        int width;
        int rows;
    } cases[] = {{1538, 1}, {1280, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE("width " + std::to_string(test.width));
        window = placeWindow(window.id, wxRect(0, 0, test.width, 900));
        // The canvas takes the keyboard (a click beside the icon), then Ctrl+A selects the square.
        probe("click " + id + " 100 800");
        settle(500);
        ASSERT_TRUE(typeKeys("ctrl+a"));
        settle(500);
        const wxImage shot = grabWindow(window, "real_program_style_bar_" + std::to_string(test.width));
        ASSERT_TRUE(shot.IsOk());
        const int top = barBottom(shot, 604, menuBar + 4);
        std::cout << "style bar down to y " << top << " at " << test.width << " px\n";
        ASSERT_GT(top, menuBar);
        EXPECT_LE(top, menuBar + test.rows * row + 8) << "the style bar takes more rows";
    }
    program.stop();
}

// A style picked in the bar with the icon's square selected reaches the saved file: the round
// cap from the cap button's menu and a stroke width typed into its field.
TEST(RealProgramStyleBar, CapPickedAndWidthTypedAreSaved)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "red-square.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    ASSERT_TRUE(typeKeys("ctrl+a"));
    settle(500);
    grabWindow(session.window, "real_program_style_bar_selected");
    probe("click " + session.id + " " + std::to_string(kCapButton.x) + " " + std::to_string(kCapButton.y));
    settle(800);
    grabWindow(session.window, "real_program_style_bar_cap_menu");
    ASSERT_TRUE(typeKeys("r"));
    settle(500);
    probe("click " + session.id + " " + std::to_string(kWidthField.x) + " " + std::to_string(kWidthField.y));
    settle(300);
    ASSERT_TRUE(typeKeys("ctrl+a 3 Return"));
    settle(500);
    grabWindow(session.window, "real_program_style_bar_changed");
    const std::string text = session.saveAndClose();
    EXPECT_NE(text.find("stroke-linecap=\"round\""), std::string::npos) << text;
    EXPECT_NE(text.find("stroke-width=\"3\""), std::string::npos) << text;
}

// Texts that are no number typed into the bar's fields change nothing, and a decimal comma is
// a decimal point: on the icon selected with Ctrl+A, Stroke 2 is saved; then "abc" in Stroke
// and "xyz" in Opacity, each with Return, leave the title without its "*" and the saved file
// as it was; "2,5" in Stroke saves a width of 2.5.
TEST(RealProgramStyleBar, TextsThatAreNoNumberChangeNothingAndACommaIsADecimalPoint)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "iron.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    const auto typeInto = [&](const wxPoint& field, const std::string& keys) {
        probe("click " + session.id + " " + std::to_string(field.x) + " " + std::to_string(field.y));
        settle(300);
        ASSERT_TRUE(typeKeys("ctrl+a " + keys + " Return"));
        settle(500);
    };
    const auto savedText = [&] {
        EXPECT_TRUE(typeKeys("ctrl+s"));
        settle(500);
        return readFile(wxString::FromUTF8(session.file.string()));
    };
    ASSERT_TRUE(typeKeys("ctrl+a"));
    settle(500);
    typeInto(kWidthField, "2");
    const std::string widthTwo = savedText();
    ASSERT_NE(widthTwo.find("stroke-width=\"2\""), std::string::npos) << widthTwo;

    typeInto(kWidthField, "a b c");
    typeInto(kOpacityField, "x y z");
    grabWindow(session.window, "real_program_style_bar_no_numbers");
    EXPECT_NE(findWindow(session.title).id, 0u) << "the title took a \"*\": the document changed";
    EXPECT_EQ(savedText(), widthTwo);

    typeInto(kWidthField, "2 comma 5");
    grabWindow(session.window, "real_program_style_bar_decimal_comma");
    std::string expected = widthTwo;
    expected.replace(expected.find("stroke-width=\"2\""), 16, "stroke-width=\"2.5\"");
    EXPECT_EQ(session.saveAndClose(), expected);
}

// After Return in each of the bar's number fields, and after a click on the canvas that leaves a
// field holding a typed value, the keys reach the canvas under a window manager: Ctrl+M opens
// Move, and Delete deletes the selected path (the saved file has none) instead of editing the
// field's text; two undos bring the path back as it was, with no value a stray key left.
TEST(RealProgramStyleBar, AfterReturnInAFieldOrAClickOnTheCanvasTheKeysGoToTheCanvas)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "iron.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    // The iron's outline as the program writes it.
    const std::vector<std::string> originalData = {"M2,18L22,18L22,15C22,12,19,10,16,10L13,10L13,6L5,6L5,10L2,10z"};
    const auto click = [&](const wxPoint& at) {
        probe("click " + session.id + " " + std::to_string(at.x) + " " + std::to_string(at.y));
    };
    const auto saved = [&] {
        EXPECT_TRUE(quickKeys("ctrl+s"));
        EXPECT_TRUE(windowShown(session.title, 10000)) << "the title kept its \"*\"";
        return readFile(wxString::FromUTF8(session.file.string()));
    };
    // Each field, the keys of the value typed into it, and a point of the iron's bottom edge
    // once the value is applied (the selection tool picks outlines).
    const struct {
        const char* name;
        wxPoint field;
        const char* typed;
        floatPoint onOutline;
    } fields[] = {
        {"Stroke", kWidthField, "2", {10, 18}}, {"Opacity", kOpacityField, "8 0", {10, 18}},
        {"X", kXField, "3", {10, 18}},          {"Y", kYField, "7", {10, 19}},
        {"W", kWField, "1 8", {10, 18}},        {"H", kHField, "1 0", {10, 16}},
    };
    ASSERT_TRUE(quickKeys("ctrl+a"));
    settle(700);
    double scale = 0;
    wxPoint origin;
    ASSERT_TRUE(findIron(session.window, scale, origin)) << "the iron is not on the canvas";
    const auto onIronCanvas = [&](floatPoint point) {
        return origin + wxPoint(int(std::lround(point.x * scale)), int(std::lround(point.y * scale)));
    };
    int picture = 0;
    for (const bool byReturn : {true, false}) {
        for (const auto& [name, field, typed, onOutline] : fields) {
            SCOPED_TRACE(std::string(name) + (byReturn ? ", Return" : ", a click on the canvas"));
            // The iron selected, the field clicked and the value typed; Return, or a click on
            // the iron.
            ASSERT_TRUE(quickKeys("ctrl+a"));
            settle(700);
            click(field);
            settle(300);
            ASSERT_TRUE(quickKeys(std::string("ctrl+a ") + typed + (byReturn ? " Return" : "")));
            if (!byReturn) {
                settle(300);
                click(onIronCanvas(onOutline));
            }
            ASSERT_TRUE(windowShown(session.title + "*", 10000)) << "the typed value was not applied";
            grabWindow(session.window, "real_program_style_bar_keys_" + std::to_string(picture++));

            ASSERT_TRUE(quickKeys("ctrl+m"));
            const bool moveShown = windowShown("Move Elements", 10000);
            EXPECT_TRUE(moveShown) << "Ctrl+M did not open Move";
            if (moveShown) {
                EXPECT_TRUE(quickKeys("Escape"));
                EXPECT_TRUE(windowGone("Move Elements"));
            }
            ASSERT_TRUE(quickKeys("Delete"));
            const std::string deleted = saved();
            EXPECT_EQ(drawnShapes(deleted), 0) << "Delete did not delete the path:\n" << deleted;

            ASSERT_TRUE(quickKeys("ctrl+z ctrl+z"));
            ASSERT_TRUE(windowShown(session.title + "*", 10000));
            const std::string back = saved();
            EXPECT_EQ(pathData(back), originalData) << back;
            EXPECT_EQ(back.find("opacity"), std::string::npos) << back;
            EXPECT_EQ(back.find("stroke-width"), std::string::npos) << back;
        }
    }
    EXPECT_EQ(session.close(), 0) << "the program did not end: a dialog or question is open";
}
