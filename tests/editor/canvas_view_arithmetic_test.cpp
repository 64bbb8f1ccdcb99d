// The canvas's view arithmetic without a window: best fit, scrollable size, the mapping
// between canvas pixels and document units, centring and its clamps, zooming about the view
// centre, wheel steps, the information popup's timeline and the popups' geometry.
#include <gtest/gtest.h>

#include "SvgCanvasInfoMessage.h"
#include "SvgCanvasMapping.h"
#include "SvgCanvasPopupGeometry.h"
#include "SvgCanvasWheel.h"
#include "SvgCanvasZoom.h"
#include "UtilsInterface.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

int indexOf(float factor)
{
    for (int i = 0; i < int(zoomLevels.size()); ++i)
        if (zoomLevels[i] == factor)
            return i;
    return -1;
}

TEST(CanvasViewArithmetic, BestFitPicksTheNearestStepTheSmallerOnATie)
{
    struct Case {
        const char* name;
        int clientWidth, clientHeight;
        float docWidth, docHeight;
        float zoom;
    };
    const int border = ScreenScale(100);
    const Case cases[] = {
        // 700 / 32 and 500 / 32: target 15.625, nearer 15 than 20.
        {"icon in 800 x 600", 800, 600, 32, 32, 15},
        // 1100 / 100 = 11, half-way between 10 and 12.
        {"half-way keeps the smaller", 1200, 1200, 100, 100, 10},
        {"client smaller than the border", 60, 60, 32, 32, 1},
        {"target above the last step", 5000, 5000, 1, 1, 1000},
        {"the narrower direction decides", 1100, 300, 10, 10, 20},
        {"no size", 800, 600, 0, 32, 1},
        {"not a number", 800, 600, std::nanf(""), 32, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = bestFitZoomIndex(c.clientWidth, c.clientHeight, c.docWidth, c.docHeight, border);
        EXPECT_EQ(zoomLevels[index], c.zoom);
    }
    EXPECT_EQ(bestFitZoomIndex(800, 600, 32, 32, border), 11);
    EXPECT_EQ(nearestZoomIndex(11), indexOf(10));
    EXPECT_EQ(nearestZoomIndex(-3), 0);
    EXPECT_EQ(nearestZoomIndex(std::numeric_limits<float>::infinity()), int(zoomLevels.size()) - 1);
}

// The page fitted into the view lies whole inside it: the view is the canvas less its scroll
// bars, which a loaded document always shows, and a step whose page would overflow the view
// gives way to the next smaller one.
TEST(CanvasViewArithmetic, AFittedPageLiesWholeInsideTheViewItsScrollBarsLeave)
{
    const int border = ScreenScale(100);
    // The canvas of the main window on a 1,920 x 1,080 screen: 1,579 x 891 pixels, scroll bars
    // 15 pixels thick.
    const wxSize view = viewWithScrollBars(wxSize(1579, 891), wxSize(15, 15));
    EXPECT_EQ(view, wxSize(1564, 876));
    struct Case {
        const char* name;
        wxSize client;
        float docWidth, docHeight;
        float zoom;
    };
    const Case cases[] = {
        // (876 - 100) / 24 = 32.3: 30, whose 720-pixel page leaves 78 above and below; the
        // canvas with its bars, 891 high, would give 35 and a page that the bars overlap.
        {"24-unit icon in the view", view, 24, 24, 30},
        {"24-unit icon in the canvas with its bars", wxSize(1579, 891), 24, 24, 35},
        // (900 - 100) / 500 = 1.6 is nearer 2, whose 1,000-pixel page does not fit: 1.
        {"a page the nearest step would overflow", wxSize(900, 900), 500, 500, 1},
        // (1000 - 100) / 72 = 12.5, nearer 12, whose 864 pixels fit.
        {"the nearest step fits", wxSize(1000, 1000), 72, 72, 12},
        {"wide page in a short view", wxSize(1600, 400), 64, 16, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float zoom =
            zoomLevels[size_t(bestFitZoomIndex(c.client.x, c.client.y, c.docWidth, c.docHeight, border))];
        EXPECT_EQ(zoom, c.zoom);
        EXPECT_LE(c.docWidth * zoom, c.client.x);
        EXPECT_LE(c.docHeight * zoom, c.client.y);
    }
    // Bars of no thickness (or none reported) take nothing.
    EXPECT_EQ(viewWithScrollBars(wxSize(800, 600), wxSize(-1, 0)), wxSize(800, 600));
}

TEST(CanvasViewArithmetic, ScrollableAreaHoldsTheDocumentAndItsMargin)
{
    const float margin = loadedDocumentMargin(32);
    EXPECT_EQ(margin, 96);
    EXPECT_EQ(scrollableSize(32, 32, margin, 15), wxSize(3360, 3360));
    // Truncated, not rounded: (10 + 2) x 2.5 = 30, (3.3 + 2) x 2.5 = 13.25.
    EXPECT_EQ(scrollableSize(10, 3.3f, 1, 2.5f), wxSize(30, 13));
    // Absurd sizes stay within whole numbers; nonsense gives nothing.
    EXPECT_EQ(scrollableSize(1e30f, 5, 0, 1000), wxSize(kMaxScrollableSide, 5000));
    EXPECT_EQ(scrollableSize(std::nanf(""), -5, 0, 1), wxSize(0, 0));
}

TEST(CanvasViewArithmetic, ClientToDocumentAndBackWithinOnePixel)
{
    for (const float zoom : {1.0f, 15.0f, 1000.0f}) {
        const float margin = 96;
        for (const wxPoint scroll : {wxPoint(0, 0), wxPoint(345, 1200), wxPoint(96015, 96000)}) {
            for (const wxPoint client : {wxPoint(0, 0), wxPoint(17, 3), wxPoint(799, 599)}) {
                SCOPED_TRACE(testing::Message() << "zoom " << zoom << " scroll " << scroll.x << "," << scroll.y
                                                << " client " << client.x << "," << client.y);
                const floatPoint document = unscrolledToDocument(client + scroll, zoom, margin);
                const wxPoint back = documentToUnscrolled(document, zoom, margin) - scroll;
                EXPECT_LE(std::abs(back.x - client.x), 1);
                EXPECT_LE(std::abs(back.y - client.y), 1);
            }
        }
    }
    // The document's origin lies at margin x zoom pixels.
    const floatPoint origin = unscrolledToDocument(wxPoint(1440, 1440), 15, 96);
    EXPECT_FLOAT_EQ(origin.x, 0);
    EXPECT_FLOAT_EQ(origin.y, 0);
}

TEST(CanvasViewArithmetic, CentringNeverScrollsPastEitherEnd)
{
    struct Case {
        const char* name;
        floatPoint point;
        wxPoint units;
        wxPoint lead;
    };
    // 32 x 32 at zoom 15 with margin 96 in 800 x 600: scrollable 3360 square, 15-pixel units.
    const wxSize client(800, 600), scrollable(3360, 3360), unit(15, 15);
    const Case cases[] = {
        // (16 + 96) x 15 = 1680; less half the client: 1280 and 1380 pixels. 1280 is no whole
        // unit: the view starts at 1290 and the document is drawn 10 pixels further right.
        {"document centre", {16, 16}, {1290 / 15, 1380 / 15}, {10, 0}},
        {"before the start", {-96, -96}, {0, 0}, {0, 0}},
        {"past the end", {128, 128}, {(3360 - 800) / 15, (3360 - 600) / 15}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CentredViewStart start = centredViewStart(c.point, 15, 96, client, scrollable, unit);
        EXPECT_EQ(start.units, c.units);
        EXPECT_EQ(start.lead, c.lead);
    }
    // A client larger than the scrollable area starts at 0; no unit size gives 0.
    EXPECT_EQ(centredViewStart({16, 16}, 1, 96, wxSize(900, 900), wxSize(224, 224), unit).units, wxPoint(0, 0));
    EXPECT_EQ(centredViewStart({16, 16}, 15, 96, client, scrollable, wxSize(0, 0)).units, wxPoint(0, 0));
}

// Whatever the client's size and the unit, a point away from the ends lands in the exact
// middle of the view: its pixel, moved by the lead, less the view start is half the client.
TEST(CanvasViewArithmetic, CentringPutsThePointInTheExactMiddle)
{
    const floatPoint centre{12, 12};  // a 24-unit icon with margin 72
    for (const float zoom : {15.0f, 20.0f, 35.0f}) {
        const wxSize scrollable = scrollableSize(24, 24, 72, zoom);
        for (const wxSize client : {wxSize(800, 600), wxSize(1573, 877), wxSize(333, 222)}) {
            for (const int unit : {15, 30, 7}) {
                SCOPED_TRACE(testing::Message()
                             << "zoom " << zoom << " client " << client.x << "x" << client.y << " unit " << unit);
                const CentredViewStart start =
                    centredViewStart(centre, zoom, 72, client, scrollable, wxSize(unit, unit));
                EXPECT_GE(start.lead.x, 0);
                EXPECT_LT(start.lead.x, unit);
                EXPECT_GE(start.lead.y, 0);
                EXPECT_LT(start.lead.y, unit);
                const wxPoint pixel = documentToUnscrolled(centre, zoom, 72) + start.lead;
                EXPECT_EQ(pixel.x - start.units.x * unit, client.x / 2);
                EXPECT_EQ(pixel.y - start.units.y * unit, client.y / 2);
            }
        }
    }
}

TEST(CanvasViewArithmetic, ZoomingToTheSameZoomMovesAtMostOneScrollUnit)
{
    const wxSize client(800, 600), unit(15, 15);
    for (const float zoom : {1.0f, 15.0f, 1000.0f}) {
        const float margin = 96;
        const wxSize scrollable = scrollableSize(32, 32, margin, zoom);
        for (const wxPoint start : {wxPoint(0, 0), wxPoint(3, 7), wxPoint(85, 92), wxPoint(170, 184)}) {
            // The view start as the toolkit would hold it within the scrollable area.
            const wxPoint units(std::min(start.x, std::max(0, (scrollable.x - client.x) / unit.x)),
                                std::min(start.y, std::max(0, (scrollable.y - client.y) / unit.y)));
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " start " << units.x << "," << units.y);
            const floatPoint centre = viewCentre(wxPoint(units.x * unit.x, units.y * unit.y), client, zoom, margin);
            const wxPoint again = centredViewStart(centre, zoom, margin, client, scrollable, unit).units;
            EXPECT_LE(std::abs(again.x - units.x), 1);
            EXPECT_LE(std::abs(again.y - units.y), 1);
        }
    }
}

TEST(CanvasViewArithmetic, WheelRotationsGatherIntoWholeSteps)
{
    struct Case {
        const char* name;
        std::vector<int> rotations;
        int delta;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {"one notch each", {120, 120, -120}, 120, {1, 1, -1}},
        {"two half-deltas make one step", {60, 60}, 120, {0, 1}},
        {"touchpad crumbs", {30, 30, 30, 30, 30}, 120, {0, 0, 0, 1, 0}},
        {"a large turn", {360}, 120, {3}},
        {"turning back drops the rest", {90, -60, -60}, 120, {0, 0, -1}},
        {"no delta makes no step", {120, 120}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelSteps wheel;
        std::vector<int> steps;
        for (const int rotation : c.rotations)
            steps.push_back(wheel.add(rotation, c.delta));
        EXPECT_EQ(steps, c.steps);
    }
    WheelSteps huge;
    EXPECT_EQ(huge.add(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
    EXPECT_EQ(huge.add(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
}

TEST(CanvasViewArithmetic, HorizontalWheelMovesOneUnitPerStepWithinTheArea)
{
    // 3360 wide, 800 client, 15-pixel units: the last start is unit 170.
    EXPECT_EQ(horizontalWheelTarget(100, 1, 3360, 800, 15), 99);
    EXPECT_EQ(horizontalWheelTarget(100, -3, 3360, 800, 15), 103);
    EXPECT_EQ(horizontalWheelTarget(0, 1, 3360, 800, 15), 0);
    EXPECT_EQ(horizontalWheelTarget(170, -1, 3360, 800, 15), 170);
    EXPECT_EQ(horizontalWheelTarget(5, -1, 600, 800, 15), 0);
    EXPECT_EQ(horizontalWheelTarget(5, -1, 3360, 800, 0), 0);
}

TEST(CanvasViewArithmetic, InformationPopupTimeline)
{
    using Action = InfoMessageTimeline::PopupAction;
    // One step: optionally set a text, then update with the popup as the actions left it.
    struct Step {
        int64_t atMs;
        const char* set;  // null: no text set at this step
        Action action;
        const char* shownText;  // what the popup shows after the step; "" hidden
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"shown for three seconds",
         {{0, "Saved", Action::show, "Saved"},
          {2000, nullptr, Action::none, "Saved"},
          {3000, nullptr, Action::hide, ""},
          {4000, nullptr, Action::none, ""}}},
        {"the same text does not extend",
         {{0, "Saved", Action::show, "Saved"},
          {2000, "Saved", Action::none, "Saved"},
          {3000, nullptr, Action::hide, ""}}},
        {"a new text keeps the old one on screen, hidden three seconds after the new",
         {{0, "Saved", Action::show, "Saved"},
          {2000, "Copied", Action::none, "Saved"},
          {3000, nullptr, Action::none, "Saved"},
          {5000, nullptr, Action::hide, ""}}},
        {"an expired text shows again for a full period",
         {{0, "Saved", Action::show, "Saved"},
          {3000, nullptr, Action::hide, ""},
          {4000, "Saved", Action::show, "Saved"},
          {6000, nullptr, Action::none, "Saved"},
          {7000, nullptr, Action::hide, ""}}},
        {"the empty text hides", {{0, "Saved", Action::show, "Saved"}, {1000, "", Action::hide, ""}}},
        {"a clock behind the setting time keeps the text",
         {{10000, "Saved", Action::show, "Saved"}, {1000, nullptr, Action::none, "Saved"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoMessageTimeline timeline;
        wxString shown;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(testing::Message() << "at " << step.atMs);
            if (step.set)
                timeline.set(step.set, step.atMs);
            const Action action = timeline.update(step.atMs, !shown.empty());
            EXPECT_EQ(int(action), int(step.action));
            if (action == Action::show)
                shown = timeline.text();
            else if (action == Action::hide)
                shown.clear();
            EXPECT_EQ(std::string(shown.utf8_str()), step.shownText);
        }
    }
}

TEST(CanvasViewArithmetic, ConfirmationClockKeepsWholeSecondsAndNeverGoesBack)
{
    int64_t previous = monotonicWholeSecondsMs();
    for (int i = 0; i < 1000; ++i) {
        const int64_t now = monotonicWholeSecondsMs();
        EXPECT_EQ(now % 1000, 0);
        EXPECT_GE(now, previous);
        previous = now;
    }
}

TEST(CanvasViewArithmetic, PopupsSitAtTopAndBottomCentre)
{
    // 100.6 x 14.2 measured: 20 room each side (and 20 for the icon), 6 above and below.
    EXPECT_EQ(helpPopupSize(100.6, 14.2), wxSize(120, 26));
    EXPECT_EQ(infoPopupSize(100.6, 14.2), wxSize(140, 26));
    EXPECT_EQ(helpPopupSize(std::nan(""), -4), wxSize(20, 12));
    EXPECT_EQ(helpPopupPosition(wxSize(800, 600), wxSize(121, 26)), wxPoint(339, 564));
    EXPECT_EQ(infoPopupPosition(wxSize(800, 600), wxSize(140, 26)), wxPoint(330, 10));
}

TEST(CanvasViewArithmetic, HelpTextIsWrappedToStayInsideTheCanvas)
{
    // 10 room each side of the text and 10 from each canvas edge: 640 leaves 600.
    EXPECT_EQ(helpPopupTextWidthLimit(wxSize(640, 480)), 600);
    EXPECT_EQ(helpPopupTextWidthLimit(wxSize(30, 480)), 1);
    // Ten pixels a character.
    const auto measure = [](const wxString& text) { return 10.0 * double(text.length()); };
    struct Case {
        const char* text;
        int limit;
        const char* expected;
    };
    const Case cases[] = {
        {"Press SHIFT to lock", 200, "Press SHIFT to lock"},
        {"Press SHIFT to lock", 120, "Press SHIFT\nto lock"},
        {"Press SHIFT to lock square aspect ratio", 150, "Press SHIFT to\nlock square\naspect ratio"},
        {"Unbreakable-word here", 50, "Unbreakable-word\nhere"},
        {"", 50, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapPopupText(c.text, c.limit, measure), c.expected) << c.text;
}

TEST(CanvasViewArithmetic, AResizeCentresTheDocumentWhileItFitsElseKeepsTheViewsMiddle)
{
    const floatPoint before{200, 150};
    struct Case {
        const char* what;
        float zoom;
        wxSize client;
        floatPoint centre;
    };
    // A 640 x 480 icon.
    const Case cases[] = {
        {"fits both ways", 1, {1100, 700}, {320, 240}},
        {"exactly fits", 1, {640, 480}, {320, 240}},
        {"too narrow, high enough", 1, {600, 700}, {200, 240}},
        {"too low, wide enough", 1, {1100, 400}, {320, 150}},
        {"fits neither way at a larger zoom", 2, {1100, 700}, {200, 150}},
        {"no zoom", 0, {1100, 700}, {200, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const floatPoint centre = centreAfterResize(before, 640, 480, c.zoom, c.client);
        EXPECT_EQ(centre.x, c.centre.x);
        EXPECT_EQ(centre.y, c.centre.y);
    }
}

}  // namespace
