/*
 * Shows the animated strip control in a real window and checks which frame it displays, how it
 * steps and what it does with odd strips. PictureFrame owns the window, feeds timer events to the
 * control and compares the bitmap on display with the frame at a given index. The tests that count
 * steps call Stop() first, because the control's own timer would otherwise advance the frame as
 * well.
 */
#include <gtest/gtest.h>

#include "QbControlsAnimatedBitmap.h"
#include "Resources.h"
#include "event_pump.h"
#include "window_picture.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>
#include <string>

namespace {

// A strip of `frames` squares of 80 × 80 in alternating colours, `width` wide.
wxString squaresStrip(int width)
{
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) +
                      "' height='80' viewBox='0 0 " + std::to_string(width) + " 80'>";
    // A width that is no multiple of 80 still starts a last square, which the view box cuts off.
    // Width 1000 gives squares at 0, 80 and so on to 960, the last with only 40 units visible.
    for (int x = 0; x < width; x += 80)
        svg += "<rect x='" + std::to_string(x) + "' width='80' height='80' fill='" +
               ((x / 80) % 2 ? "#2040c0" : "#c04020") + "'/>";
    return wxString::FromUTF8(svg + "</svg>");
}

bool samePixels(const wxBitmap& a, const wxBitmap& b)
{
    // Invalid bitmaps never count as equal, so a missing picture cannot pass for a match. Equal
    // sizes are a precondition of the comparisons below, which use the byte count of the first
    // image for both buffers.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    // wxImage keeps three colour bytes per pixel and the alpha values in a separate plane of one
    // byte per pixel, hence bytes / 3 below. For 84 × 84 that is 21168 and 7056 bytes.
    const size_t bytes = size_t(ia.GetWidth()) * ia.GetHeight() * 3;
    if (memcmp(ia.GetData(), ib.GetData(), bytes) != 0)
        return false;
    if (ia.HasAlpha() != ib.HasAlpha())
        return false;
    return !ia.HasAlpha() || memcmp(ia.GetAlpha(), ib.GetAlpha(), bytes / 3) == 0;
}

struct PictureFrame {
    // wxWidgets windows are released with Destroy(), not delete. The panel and the picture belong
    // to their parent windows, so the raw pointers here need no clean-up.
    std::unique_ptr<wxFrame, void (*)(wxFrame*)> frame{new wxFrame(nullptr, wxID_ANY, "waiting"),
                                                       [](wxFrame* f) { f->Destroy(); }};
    wxAnimatedBitmapCtrl* picture;

    explicit PictureFrame(const wxString& strip)
    {
        frame->SetClientSize(200, 200);
        // A frame's only child would be stretched over its whole client area.
        wxPanel* holder = new wxPanel(frame.get());
        picture = new wxAnimatedBitmapCtrl(holder, wxID_ANY, strip, wxPoint(10, 10), wxSize(84, 84));
        frame->Show();
        pumpEventsFor(30);
    }

    // One timer tick as the toolkit delivers it, through the event queue.
    void tick()
    {
        // The event's constructor needs some timer to refer to, and this one is never started. The
        // queue holds a copy of the event, which is handled before this method returns, so the
        // timer is still alive and the caller sees the step at once.
        wxTimer any;
        wxTimerEvent event(any);
        picture->GetEventHandler()->AddPendingEvent(event);
        wxTheApp->ProcessPendingEvents();
    }

    bool showsFrame(size_t index) const
    {
        return samePixels(picture->GetBitmap(), picture->GetFrame(index).GetBitmap(wxSize(84, 84)));
    }
};

}  // namespace

TEST(AnimatedBitmap, WaitingStripGivesTwelveFramesForEveryScale)
{
    PictureFrame shown(resSvgAnimWaitingCircle);
    EXPECT_TRUE(shown.picture->IsRunning());
    ASSERT_EQ(shown.picture->GetFrameCount(), 12u);
    // Each side is 84 × scale, for example 84 × 1.25 = 105.
    const struct {
        double scale;
        int side;
    } scales[] = {{1.0, 84}, {1.25, 105}, {1.5, 126}, {2.0, 168}, {3.0, 252}};
    for (size_t i = 0; i < 12; ++i) {
        const wxBitmapBundle frame = shown.picture->GetFrame(i);
        ASSERT_TRUE(frame.IsOk());
        for (const auto& s : scales) {
            SCOPED_TRACE(s.side);
            EXPECT_EQ(frame.GetPreferredBitmapSizeAtScale(s.scale), wxSize(s.side, s.side)) << "frame " << i;
            EXPECT_EQ(frame.GetBitmap(wxSize(s.side, s.side)).GetSize(), wxSize(s.side, s.side)) << "frame " << i;
        }
    }
    // The valid indices are 0 to 11, and one past the end gives an invalid bundle.
    EXPECT_FALSE(shown.picture->GetFrame(12).IsOk());
    EXPECT_EQ(shown.picture->GetSize(), wxSize(84, 84));
    writeTestPicture(readClientPixels(shown.picture), "animated_waiting_frame");
}

TEST(AnimatedBitmap, TimerTicksStepTheFramesAndWrapAround)
{
    PictureFrame shown(resSvgAnimWaitingCircle);
    shown.picture->Stop();
    EXPECT_FALSE(shown.picture->IsRunning());
    EXPECT_EQ(shown.picture->GetCurrentFrame(), 0u);
    EXPECT_TRUE(shown.showsFrame(0));
    // Twelve ticks go once round: step 11 shows frame 11 and step 12 shows 12 % 12 = 0.
    for (size_t step = 1; step <= 12; ++step) {
        shown.tick();
        SCOPED_TRACE(step);
        EXPECT_EQ(shown.picture->GetCurrentFrame(), step % 12);
        EXPECT_TRUE(shown.showsFrame(step % 12));
    }
    // Frame 0 is showing here, so this proves that the comparison can tell neighbouring frames
    // apart.
    EXPECT_FALSE(shown.showsFrame(1));
    shown.picture->Start();
    EXPECT_TRUE(shown.picture->IsRunning());
}

TEST(AnimatedBitmap, OneFrameStaysStill)
{
    PictureFrame shown(squaresStrip(80));
    EXPECT_EQ(shown.picture->GetFrameCount(), 1u);
    EXPECT_FALSE(shown.picture->IsRunning());
    // With a single frame there is nothing to step to, so even an explicit Start() leaves the
    // control idle.
    shown.picture->Start();
    EXPECT_FALSE(shown.picture->IsRunning());
    EXPECT_TRUE(shown.showsFrame(0));
}

TEST(AnimatedBitmap, TextThatIsNotSvgKeepsThePreviousPicture)
{
    PictureFrame shown(resSvgAnimWaitingCircle);
    shown.picture->Stop();
    // Two ticks move the picture off frame 0, so the comparison below notices a control that falls
    // back to its first frame.
    shown.tick();
    shown.tick();
    const wxBitmap before = shown.picture->GetBitmap();
    shown.picture->SetStripSvg("not a drawing");
    EXPECT_EQ(shown.picture->GetFrameCount(), 0u);
    EXPECT_FALSE(shown.picture->IsRunning());
    // A tick with no frames must leave the index at 0 and the old bitmap in place.
    shown.tick();
    EXPECT_EQ(shown.picture->GetCurrentFrame(), 0u);
    EXPECT_TRUE(samePixels(shown.picture->GetBitmap(), before));
    shown.picture->Start();
    EXPECT_FALSE(shown.picture->IsRunning());

    // Built from it: nothing shown, never running.
    PictureFrame empty("not a drawing");
    EXPECT_EQ(empty.picture->GetFrameCount(), 0u);
    EXPECT_FALSE(empty.picture->IsRunning());
}

TEST(AnimatedBitmap, NewStripWhileRunningStartsAtItsFirstFrame)
{
    PictureFrame shown(resSvgAnimWaitingCircle);
    shown.tick();
    shown.tick();
    ASSERT_TRUE(shown.picture->IsRunning());
    // The strip holds 320 / 80 = 4 frames. The ticks above moved the index, which has to return to
    // 0 without stopping the animation.
    shown.picture->SetStripSvg(squaresStrip(320));
    EXPECT_EQ(shown.picture->GetFrameCount(), 4u);
    EXPECT_EQ(shown.picture->GetCurrentFrame(), 0u);
    EXPECT_TRUE(shown.showsFrame(0));
    EXPECT_TRUE(shown.picture->IsRunning());
    pumpEventsFor(30);
    writeTestPicture(readClientPixels(shown.picture), "animated_new_strip_frame");
}

TEST(AnimatedBitmap, PartFrameAtTheStripsEndIsLeftOut)
{
    // 1000 / 80 = 12.5, so twelve whole frames count and the half square at 960 does not.
    PictureFrame shown(squaresStrip(1000));
    EXPECT_EQ(shown.picture->GetFrameCount(), 12u);
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(shown.picture->GetFrame(i).GetBitmap(wxSize(252, 252)).GetSize(), wxSize(252, 252));
}
