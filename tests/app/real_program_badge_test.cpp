// The badge cutout in the real program, as a user makes it: the badge's row clicked, Ctrl+F6 and
// Return in its dialog, Ctrl+S; the saved icon keeps the badge and has a gap cut around it.
#include "real_program.h"

#include "path_area.h"
#include "temp_folder.h"

#include <algorithm>

using namespace real_program;

// The fixture's body (20 × 20) loses the 3 × 3 corner under the badge grown by 1, the bar
// (16 × 4) all but 16, and the far square (4 × 4) nothing; the badge's three squares stay.
TEST(RealProgramBadge, CutoutWithCtrlF6SavedWithCtrlS)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "badge-icon.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";

    // The badge selected in the Layers pane. The first row whose thumbnail shows the badge's
    // yellow is the icon's own; the first whose thumbnail is a yellow square is badge-top's; the
    // badge group's row lies between them.
    const wxImage before = grabWindow(session.window, "real_program_badge_before");
    ASSERT_TRUE(before.IsOk());
    const auto yellowAt = [&](int x, int y) {
        return before.GetRed(x, y) == 255 && before.GetGreen(x, y) == 255 && before.GetBlue(x, y) == 0;
    };
    int iconRow = -1, squareRow = -1, listX = -1;
    for (int y = 0; y < before.GetHeight() && squareRow < 0; ++y) {
        int run = 0;
        for (int x = before.GetWidth() * 3 / 4; x < before.GetWidth(); ++x) {
            run = yellowAt(x, y) ? run + 1 : 0;
            if (run == 1 && iconRow < 0) {
                iconRow = y;
                listX = x;
            }
            if (run == 10 && squareRow < 0)
                squareRow = y;
        }
    }
    ASSERT_TRUE(iconRow >= 0 && squareRow > iconRow) << "the Layers pane does not show the badge's rows";
    probe("click " + session.id + " " + std::to_string(listX + 50) + " " + std::to_string((iconRow + squareRow) / 2));
    settle(500);

    ASSERT_TRUE(typeKeys("ctrl+F6"));
    ASSERT_TRUE(typeKeys("Return"));
    settle(2000);  // the cutout's chain of steps, each refreshing the window
    EXPECT_NE(findWindow(session.title + "*").id, 0u) << "the cutout changed nothing";
    EXPECT_TRUE(grabWindow(session.window, "real_program_badge_cutout").IsOk());
    const std::string saved = session.saveAndClose();
    for (const char* id : {"badge-back", "badge-mid", "badge-top"})
        EXPECT_NE(saved.find(std::string("<rect id=\"") + id + "\""), std::string::npos) << id << "\n" << saved;
    std::vector<double> areas;
    for (const std::string& data : pathData(saved))
        areas.push_back(pathDataArea(data));
    std::sort(areas.begin(), areas.end());
    ASSERT_EQ(areas.size(), 3u) << saved;
    EXPECT_NEAR(areas[0], 16.0, 0.5);
    EXPECT_NEAR(areas[1], 16.0, 0.5);
    EXPECT_NEAR(areas[2], 391.0, 0.5);
}
