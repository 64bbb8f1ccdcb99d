// The drawing help box of the real program, as the display shows it (the ctest run
// "real_program_help_box_scale_2" repeats it with GDK_SCALE=2): a click on the canvas shows
// and at once hides the selection's hint, then the rectangle tool's drag shows its long one,
// which must sit centred under the icon, as the icon sits centred in the canvas.
#include "real_program.h"

#include "Globals.h"
#include "temp_folder.h"

#include <cstdlib>

using namespace real_program;

namespace {

bool isHelpBox(const wxImage& image, int x, int y)
{
    const wxColour box = gDrawingHelperTooltipsColor.ChangeLightness(85);
    return std::abs(image.GetRed(x, y) - box.Red()) <= 6 && std::abs(image.GetGreen(x, y) - box.Green()) <= 6 &&
           std::abs(image.GetBlue(x, y) - box.Blue()) <= 6;
}

bool isIconRed(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
}

// The first and last column of `row` where `is` holds; -1, -1 when nowhere.
template <class Is>
std::pair<int, int> spanOf(const wxImage& image, int row, Is is)
{
    int left = -1, right = -1;
    for (int x = 0; x < image.GetWidth(); ++x)
        if (is(image, x, row)) {
            if (left < 0)
                left = x;
            right = x;
        }
    return {left, right};
}

}  // namespace

TEST(RealProgramHelpBox, TheRectangleToolsHintSitsCentredUnderTheIcon)
{
    const char* given = std::getenv("GDK_SCALE");
    const int scale = given && std::atoi(given) == 2 ? 2 : 1;
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    RealProgram program(home);
    const fs::path icon = iconInHome(home, "red-square.svg");
    ASSERT_TRUE(program.start({icon.string()}, fs::path()));
    const Window window = findWindow("Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u);
    const std::string id = std::to_string(window.id);
    // Device pixels: the window is 1000 by 700 in the interface's own pixels at any scale.
    const auto at = [scale](int logical) { return std::to_string(logical * scale); };
    const Window placed = placeWindow(window.id, wxRect(0, 0, 1000 * scale, 700 * scale));
    probe("click " + id + " " + at(100) + " " + at(640));
    settle(500);
    probe("key " + id + " m");
    settle(500);
    std::string output;
    ASSERT_EQ(runCommand("xdotool mousemove " + screenAt(placed, 300 * scale, 300 * scale) +
                             " sleep 0.3 mousedown 1 sleep 0.2 mousemove " +
                             screenAt(placed, 340 * scale, 340 * scale) + " sleep 0.2 mousemove " +
                             screenAt(placed, 380 * scale, 380 * scale) + " sleep 0.8",
                         output, true),
              0)
        << output;
    const wxImage shown = grabWindow(placed, "real_program_help_box_scale" + std::to_string(scale));
    runCommand("xdotool mouseup 1", output, true);
    ASSERT_TRUE(shown.IsOk());

    // The box: the lowest row with a long run of its colour.
    int boxRow = -1;
    for (int y = shown.GetHeight() - 1; y >= 0 && boxRow < 0; --y) {
        const auto [left, right] = spanOf(shown, y, isHelpBox);
        if (left >= 0 && right - left > 300 * scale)
            boxRow = y;
    }
    ASSERT_GE(boxRow, 0) << "no help box shown";
    int boxTop = boxRow;
    while (boxTop > 0 && spanOf(shown, boxTop - 1, isHelpBox).first >= 0)
        --boxTop;
    const auto [boxLeft, boxRight] = spanOf(shown, (boxTop + boxRow) / 2, isHelpBox);
    const auto [iconLeft, iconRight] = spanOf(shown, boxTop - 4 * scale, isIconRed);
    ASSERT_GE(iconLeft, 0) << "no icon above the box";
    // The icon is centred in the canvas but for the vertical scroll bar's few pixels.
    EXPECT_NEAR((boxLeft + boxRight) / 2.0 / scale, (iconLeft + iconRight) / 2.0 / scale, 12);
    program.stop();
}
