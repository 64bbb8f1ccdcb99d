// Windows fitted into the screen's work area, decided without a window.
#include <gtest/gtest.h>

#include "ScreenPlacement.h"

#include <ostream>

namespace {

std::string text(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

TEST(ScreenPlacement, AWindowIsMovedAndShrunkTheLeastIntoTheWorkArea)
{
    // A 1,366 x 768 screen with a 32-pixel panel at its top.
    const wxRect area(0, 32, 1366, 736);
    const struct {
        const char* what;
        wxRect window;
        wxRect expected;
    } cases[] = {
        {"inside: unchanged", {100, 100, 700, 450}, {100, 100, 700, 450}},
        {"filling the area exactly: unchanged", {0, 32, 1366, 736}, {0, 32, 1366, 736}},
        {"below the bottom: moved up", {600, 354, 700, 450}, {600, 318, 700, 450}},
        {"right of the right edge: moved left", {1000, 100, 700, 450}, {666, 100, 700, 450}},
        {"above the panel and left of the screen: moved in", {-50, 0, 300, 200}, {0, 32, 300, 200}},
        {"taller than the area: as tall as the area, at its top", {300, 40, 800, 1000}, {300, 32, 800, 736}},
        {"larger both ways: the whole area", {-10, -10, 3000, 2000}, {0, 32, 1366, 736}},
        {"far away on a screen no longer there", {4000, 3000, 700, 450}, {666, 318, 700, 450}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxRect fitted = fitIntoWorkArea(c.window, area);
        EXPECT_EQ(text(fitted), text(c.expected));
        EXPECT_TRUE(area.Contains(fitted)) << text(fitted);
    }
    // A work area offset on a second screen.
    EXPECT_EQ(text(fitIntoWorkArea({100, 100, 700, 450}, {1366, 0, 1920, 1050})), text({1366, 100, 700, 450}));
}

TEST(ScreenPlacement, AnUnknownWorkAreaLeavesTheWindowAsItIs)
{
    for (const wxRect& area : {wxRect(), wxRect(0, 0, 0, 768), wxRect(0, 0, 1366, -1)})
        EXPECT_EQ(text(fitIntoWorkArea({20, 30, 700, 450}, area)), text({20, 30, 700, 450}));
}

}  // namespace
