#pragma once
// The tab art of the program's page books: tabs in the interface's light or dark colours and,
// in place of the toolkit's frame, a thin border round the page area below the tab row. A
// notebook takes it with SetArtProvider and owns it.
#include <wx/aui/tabart.h>

class qbCustomTabArt : public wxAuiSimpleTabArt {
public:
    // Colours from the interface mode of the moment (TabArtColours.h).
    qbCustomTabArt();
    ~qbCustomTabArt() override = default;

    // A copy with this object's fonts, settings, pens, brushes and border colour, whatever
    // the interface mode is now.
    wxAuiTabArt* Clone() override;
    // The frame's top edge and sides beside the tab row take the tab row's colour; the border
    // runs from ScreenScale(23) below the top down the left side, along the bottom and up the
    // right side.
    void DrawBorder(wxDC& dc, wxWindow* window, const wxRect& rect) override;

    const wxColour& borderColour() const { return m_borderColour; }

private:
    wxColour m_borderColour;
};
