/*
 * Shows a progress bar in a real window, reads its pixels back and compares them with the fill
 * expected for a value and range. BarFrame sets up the window with a bar 200 pixels wide, so each
 * expected fill is 200 * value / range, cut off at the full width. The tests change the value or
 * range first and then call expectPainted, which repaints before it looks. Bounds are checked
 * through the getters alone.
 */
#include <gtest/gtest.h>

#include "QbControlsProgressBar.h"
#include "event_pump.h"
#include "image_pixels.h"
#include "window_picture.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <climits>
#include <memory>
#include <string>

namespace {

const wxColour kBack(20, 20, 20);
const wxColour kFill(0, 160, 0);
const wxColour kWarn(230, 160, 0);
const wxColour kErr(220, 0, 0);

Rgba rgba(const wxColour& c)
{
    return {c.Red(), c.Green(), c.Blue(), 255};
}

// The frame owns the panel and the bar through the window hierarchy, so `bar` is a plain pointer
// that is valid only while the frame lives. Top-level windows go through Destroy() instead of
// delete, because events may still be pending for them.
struct BarFrame {
    std::unique_ptr<wxFrame, void (*)(wxFrame*)> frame{new wxFrame(nullptr, wxID_ANY, "progress"),
                                                       [](wxFrame* f) { f->Destroy(); }};
    qbProgressBar* bar;

    explicit BarFrame(int range)
    {
        frame->SetClientSize(260, 60);
        // A frame's only child would be stretched over its whole client area.
        wxPanel* holder = new wxPanel(frame.get());
        bar = new qbProgressBar(holder, wxID_ANY, range, kBack, kFill, kWarn, kErr, wxPoint(10, 10), wxSize(200, 16));
        bar->SetSize(10, 10, 200, 16);
        frame->Show();
        pumpEventsFor(60);
    }

    // The bar as painted now; columns [0, filled) in `tone`, the rest in the back colour.
    void expectPainted(int filled, const wxColour& tone, const std::string& picture)
    {
        // Refresh only marks the bar as stale; Update paints it, and pumping events lets the
        // result arrive before the pixels are read.
        bar->Refresh();
        bar->Update();
        pumpEventsFor(30);
        const wxImage shown = readClientPixels(bar);
        writeTestPicture(shown, picture);
        ASSERT_EQ(shown.GetWidth(), 200);
        // Top, middle and bottom rows are compared, so a border or a fill that misses the full
        // height shows up too.
        for (const int y : {0, shown.GetHeight() / 2, shown.GetHeight() - 1}) {
            for (int x = 0; x < shown.GetWidth(); ++x) {
                const Rgba expected = x < filled ? rgba(tone) : rgba(kBack);
                if (rgbaAt(shown, x, y) != expected) {
                    ADD_FAILURE() << "at (" << x << ", " << y << "): " << rgbaAt(shown, x, y) << " instead of "
                                  << expected;
                    // One wrong fill would otherwise report hundreds of pixels.
                    return;
                }
            }
        }
    }
};

}  // namespace

TEST(ProgressBar, FillsInTheColourOfHowFarItHasCome)
{
    BarFrame bar(100);
    struct Case {
        int value;
        int filled;
        wxColour tone;
    };
    // At 69 of 100 the fill is 138 pixels in the normal colour; the warning colour begins at
    // exactly 70, and a full bar has the error colour.
    const Case cases[] = {{0, 0, kFill}, {69, 138, kFill}, {70, 140, kWarn}, {100, 200, kErr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar.bar->SetValue(c.value);
        bar.expectPainted(c.filled, c.tone, "progress_bar_" + std::to_string(c.value) + "_of_100");
    }
    bar.bar->SetRange(3);
    bar.bar->SetValue(1);
    // A third of 200 is 66.67 pixels, which is painted as 67.
    bar.expectPainted(67, kFill, "progress_bar_1_of_3");
}

TEST(ProgressBar, RangeAndValueAreKeptInBounds)
{
    // Both the constructor and SetRange turn a range below 1 into 1.
    for (const int range : {0, -7}) {
        BarFrame bar(range);
        EXPECT_EQ(bar.bar->GetRange(), 1) << range;
        bar.bar->SetRange(range);
        EXPECT_EQ(bar.bar->GetRange(), 1) << range;
    }
    BarFrame bar(100);
    EXPECT_EQ(bar.bar->GetValue(), 0);
    bar.bar->SetValue(-5);
    EXPECT_EQ(bar.bar->GetValue(), 0);
    bar.bar->SetValue(110);
    EXPECT_EQ(bar.bar->GetValue(), 100);
    bar.bar->SetFillColour(bar.bar->GetFillColour());
    EXPECT_EQ(bar.bar->GetFillColour(), kFill);
}

TEST(ProgressBar, AValueAboveAShrunkRangeIsDrawnFull)
{
    BarFrame bar(100);
    bar.bar->SetValue(100);
    // Shrinking the range does not touch the value, so the bar holds 100 of 50 and the fill has to
    // stop at the width.
    bar.bar->SetRange(50);
    EXPECT_EQ(bar.bar->GetValue(), 100);
    bar.expectPainted(200, kErr, "progress_bar_100_of_50");

    // A ratio of INT_MAX: its product with the width does not fit an int.
    bar.bar->SetRange(INT_MAX);
    // The range is raised first, since SetValue limits to the current range; only then can the
    // value stay at INT_MAX when the range drops to 1.
    bar.bar->SetValue(INT_MAX);
    bar.bar->SetRange(1);
    bar.expectPainted(200, kErr, "progress_bar_int_max_of_1");
    bar.bar->SetValue(INT_MAX);
    EXPECT_EQ(bar.bar->GetValue(), 1);
    bar.expectPainted(200, kErr, "progress_bar_1_of_1");
}
