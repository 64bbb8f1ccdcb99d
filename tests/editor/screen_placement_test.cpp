// Windows fitted into the screen's work area, decided without a window; the window of an
// instance opened from another's New Window beside the first one, and the place handed over in
// the environment read back safely.
#include <gtest/gtest.h>

#include "NewWindowPlacement.h"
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

// A window manager's frame (openbox's stock one: 1 pixel at the sides, a 20-pixel title bar,
// a 5-pixel bottom edge) counts: the whole frame lies inside the work area.
TEST(ScreenPlacement, AFramedWindowIsFittedWithItsFrame)
{
    const wxRect area(0, 0, 1366, 768);
    const FrameExtents frame{1, 1, 20, 5};
    const struct {
        const char* what;
        wxRect client;
        FrameExtents frame;
        wxRect expected;
    } cases[] = {
        {"inside with its frame: unchanged", {100, 100, 700, 450}, frame, {100, 100, 700, 450}},
        {"a chooser as tall as the work area: its frame's height taken off",
         {135, 20, 1096, 768},
         frame,
         {135, 20, 1096, 743}},
        {"its title bar above the screen: moved down under it", {100, 5, 700, 450}, frame, {100, 20, 700, 450}},
        {"its bottom edge below the screen: moved up", {665, 318, 698, 450}, frame, {665, 313, 698, 450}},
        {"right of the screen with its border: moved left", {668, 100, 698, 425}, frame, {667, 100, 698, 425}},
        {"no frame: as the window alone", {135, 20, 1096, 768}, {}, {135, 0, 1096, 768}},
        {"a frame larger than the area: nothing of the window, never a negative size",
         {0, 0, 10, 10},
         {700, 700, 400, 400},
         {700, 400, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxRect fitted = fitFramedIntoWorkArea(c.client, c.frame, area);
        EXPECT_EQ(text(fitted), text(c.expected));
    }
    EXPECT_EQ(text(fitFramedIntoWorkArea({20, 30, 700, 450}, frame, wxRect())), text({20, 30, 700, 450}));
}

// A dialog is centred on its owner as the display shows both, frames included: centred by its
// client area alone it would sit half a title bar low.
TEST(ScreenPlacement, ADialogIsCentredOnItsOwnerWithItsFrame)
{
    const wxRect area(0, 32, 1366, 736);
    const FrameExtents frame{1, 1, 20, 5};
    const wxRect owner(0, 32, 760, 560);  // framed: its centre is 380, 312
    const struct {
        const char* what;
        wxSize client;
        FrameExtents frame;
        wxRect owner;
        wxRect expected;
    } cases[] = {
        {"framed: the frame's centre on the owner's", {275, 128}, frame, owner, {242, 255, 275, 128}},
        {"no frame: the client area's centre", {275, 128}, {}, owner, {242, 248, 275, 128}},
        {"an owner off the screen's left: moved in with its frame",
         {275, 128},
         frame,
         {-700, 32, 760, 560},
         {1, 255, 275, 128}},
        {"larger than the owner: centred on it, still inside the work area",
         {900, 700},
         frame,
         owner,
         {1, 52, 900, 700}},
        {"no owner: the work area's centre", {275, 128}, frame, wxRect(), {545, 343, 275, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxRect placed = centreFramedOn(c.client, c.frame, c.owner, area);
        EXPECT_EQ(text(placed), text(c.expected));
        const wxRect framed(placed.x - c.frame.left, placed.y - c.frame.top,
                            placed.width + c.frame.left + c.frame.right, placed.height + c.frame.top + c.frame.bottom);
        EXPECT_TRUE(area.Contains(framed)) << text(framed);
    }
    // An odd difference puts the window half a pixel left of and above the exact centre,
    // whether it is smaller or larger than the owner and wherever they lie.
    EXPECT_EQ(text(centreFramedOn({11, 11}, {}, {0, 0, 20, 20}, wxRect())), text({4, 4, 11, 11}));
    EXPECT_EQ(text(centreFramedOn({11, 11}, {}, {-21, -21, 10, 10}, wxRect())), text({-22, -22, 11, 11}));
}

TEST(NewWindowPlacement, TheNewWindowStepsOneTitleBarBesideTheFirstAndLiesWholeOnTheWorkArea)
{
    // A 1,366 x 768 screen with a 32-pixel panel at its top; the main window's smallest size.
    const wxRect area(0, 32, 1366, 736);
    const wxSize least(600, 400);
    const struct {
        const char* what;
        OpenerWindow opener;
        wxRect expected;
    } cases[] = {
        {"room below and right: the same size one title bar away", {{100, 80, 800, 500}, 27}, {127, 107, 800, 500}},
        {"no title bar (no window manager): 24 pixels", {{100, 80, 800, 500}, 0}, {124, 104, 800, 500}},
        {"filling the work area: shrunk by the step", {{0, 32, 1366, 736}, 27}, {27, 59, 1339, 709}},
        {"near the bottom edge: shrunk to it", {{30, 52, 1306, 700}, 27}, {57, 79, 1306, 689}},
        {"least size in the lower right corner: up and left instead", {{766, 368, 600, 400}, 27}, {739, 341, 600, 400}},
        {"off the screen: stepped from its place on the work area", {{3000, 2000, 800, 500}, 27}, {593, 295, 773, 473}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxRect placed = placeBesideOpener(c.opener, least, area);
        EXPECT_EQ(text(placed), text(c.expected));
        EXPECT_TRUE(area.Contains(placed)) << text(placed);
        EXPECT_NE(placed.GetPosition(), c.opener.framed.GetPosition());
    }
    // A work area that is not known: moved alone.
    EXPECT_EQ(text(placeBesideOpener({{100, 80, 800, 500}, 27}, least, wxRect())), text({127, 107, 800, 500}));
}

TEST(NewWindowPlacement, ThePlaceHandedOverIsReadBackAndAnyOtherTextIsIgnored)
{
    const OpenerWindow sent{{-40, 25, 1280, 900}, 31};
    const std::optional<OpenerWindow> read = readOpenerWindow(openerWindowText(sent));
    ASSERT_TRUE(read);
    EXPECT_EQ(text(read->framed), text(sent.framed));
    EXPECT_EQ(read->titleBar, 31);
    for (const char* bad : {"", "1,2,3,4", "1,2,3,4,5,6", "a,2,3,4,5", "1,2,0,4,5", "1,2,3,-4,5", "1,2,3,4,-1",
                            "1,2,3,4,1001", " 1,2,3,4,5", "1,2,3,4,5 ", "1.5,2,3,4,5", "+1,2,3,4,5", "1,,3,4,5",
                            "-,2,3,4,5", "99999999999999999999,2,3,4,5", "1,2,3000000,4,5", "0x10,2,3,4,5"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(readOpenerWindow(bad));
    }
}

}  // namespace
