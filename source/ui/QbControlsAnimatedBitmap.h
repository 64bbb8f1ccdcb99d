#pragma once
// A picture control that plays an animation whose frames are cut from one horizontal strip
// drawn as SVG text (the waiting circle of the download and update windows). The strip is
// rendered once and scaled for the display scales; each tick of the 100 ms timer only switches
// the shown frame.
#include <wx/bmpbndl.h>
#include <wx/statbmp.h>
#include <wx/timer.h>

#include <vector>

// An inherited name: the program's own control, not the toolkit's, despite the wx prefix.
class wxAnimatedBitmapCtrl : public wxStaticBitmap {
public:
    // `size` is one frame's size at scale 1; the control runs at once when the strip gives two
    // or more frames.
    wxAnimatedBitmapCtrl(wxWindow* parent, wxWindowID id, const wxString& stripSvg,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                         const wxString& name = wxStaticBitmapNameStr);
    ~wxAnimatedBitmapCtrl() override;

    // Replaces the frames and shows the new first frame, running again when there are two or
    // more. A strip that gives no frames leaves the control stopped, showing what it showed.
    void SetStripSvg(const wxString& stripSvg);
    // Runs only with two or more frames.
    void Start();
    void Stop();
    bool IsRunning() const;

    size_t GetFrameCount() const { return m_frames.size(); }
    size_t GetCurrentFrame() const { return m_currentFrame; }
    // The bundle of frame `index`; an empty bundle past the last frame.
    wxBitmapBundle GetFrame(size_t index) const;

private:
    void OnTimer(wxTimerEvent& event);
    void SliceFrames(const wxString& stripSvg);
    void startIfAnimated();

    wxTimer m_timer;
    std::vector<wxBitmapBundle> m_frames;
    size_t m_currentFrame = 0;
    wxSize m_frameSize;
};
