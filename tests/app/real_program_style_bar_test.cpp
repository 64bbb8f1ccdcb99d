// The style bar of the real program as a new user sees it with one element of an icon selected
// (Ctrl+A on an icon of one square): one row at the first start's width and on a 1,280-pixel
// screen, the view tools and the pointer read-out in the status bar. The rows are read from the screen, down to where the bar's
// background ends.
#include "real_program.h"

#include "temp_folder.h"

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
// 1000 by 700 (the bar's first row).
const wxPoint kCapButton(379, 47);
const wxPoint kWidthField(290, 47);
const wxPoint kOpacityField(530, 47);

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
