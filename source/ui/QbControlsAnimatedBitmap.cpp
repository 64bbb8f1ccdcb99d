/*
 * Plays frames cut from an SVG strip by changing the bitmap of a static picture control on a
 * timer. SetStripSvg stops the timer, has SliceFrames rebuild m_frames, resets the index and
 * starts the timer again if there is something to animate. From then on OnTimer only advances the
 * index and shows that frame.
 */
#include "QbControlsAnimatedBitmap.h"

#include "UtilsAnimationStrip.h"
#include "UtilsInterface.h"

#include <wx/vector.h>

namespace {

constexpr int kFrameMilliseconds = 100;

}  // namespace

wxAnimatedBitmapCtrl::wxAnimatedBitmapCtrl(wxWindow* parent, wxWindowID id, const wxString& stripSvg,
                                           const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxStaticBitmap(parent, id, wxBitmapBundle(wxNullBitmap), pos, wxSize(ScreenScale(size.x), ScreenScale(size.y)),
                     style, name),
      m_timer(this, wxID_ANY), m_frameSize(size)
{
    Bind(wxEVT_TIMER, &wxAnimatedBitmapCtrl::OnTimer, this);
    SetStripSvg(stripSvg);
}

wxAnimatedBitmapCtrl::~wxAnimatedBitmapCtrl()
{
    Stop();
}

void wxAnimatedBitmapCtrl::SetStripSvg(const wxString& stripSvg)
{
    Stop();
    SliceFrames(stripSvg);
    // Reset even when no frame came, so an index from a longer earlier strip is not kept.
    m_currentFrame = 0;
    if (m_frames.empty())
        return;
    SetBitmap(m_frames.front());
    startIfAnimated();
}

void wxAnimatedBitmapCtrl::Start()
{
    startIfAnimated();
}

void wxAnimatedBitmapCtrl::Stop()
{
    if (m_timer.IsRunning())
        m_timer.Stop();
}

bool wxAnimatedBitmapCtrl::IsRunning() const
{
    return m_timer.IsRunning();
}

wxBitmapBundle wxAnimatedBitmapCtrl::GetFrame(size_t index) const
{
    return index < m_frames.size() ? m_frames[index] : wxBitmapBundle();
}

void wxAnimatedBitmapCtrl::startIfAnimated()
{
    // A running timer is left alone, so a repeated Start does not begin its interval anew.
    if (m_frames.size() >= 2 && !m_timer.IsRunning())
        m_timer.Start(kFrameMilliseconds, wxTIMER_CONTINUOUS);
}

void wxAnimatedBitmapCtrl::OnTimer(wxTimerEvent&)
{
    if (m_frames.empty())
        return;
    // Wraps to the first frame: with 12 frames, index 11 is followed by 12 % 12 = 0.
    m_currentFrame = (m_currentFrame + 1) % m_frames.size();
    SetBitmap(m_frames[m_currentFrame]);
}

void wxAnimatedBitmapCtrl::SliceFrames(const wxString& stripSvg)
{
    // Cleared first and filled only at the end, so a piece that fails leaves no frames instead of
    // part of an animation.
    m_frames.clear();
    const AnimationStrip strip = sliceAnimationStrip(stripSvg, m_frameSize.y);
    if (strip.frameCount < 1)
        return;
    // Frames are cut from the images, not from bitmaps of the whole strips: the toolkit copies
    // a whole strip for every piece it cuts from a bitmap, which made a dozen frames take
    // seconds.
    std::vector<wxBitmapBundle> frames;
    for (int frame = 0; frame < strip.frameCount; ++frame) {
        // One bitmap of the same frame from each strip size, so that the bundle can pick one for
        // the display scale.
        wxVector<wxBitmap> sizes;
        for (const wxImage& image : strip.strips) {
            // Frames are square, as wide as the strip is high: in a strip 32 pixels high, frame 3
            // starts at x = 96.
            const int side = image.GetHeight();
            const wxBitmap bitmap(image.GetSubImage(wxRect(frame * side, 0, side, side)), -1, 1.0);
            if (!bitmap.IsOk())
                return;
            sizes.push_back(bitmap);
        }
        frames.push_back(wxBitmapBundle::FromBitmaps(sizes));
    }
    m_frames = std::move(frames);
}
