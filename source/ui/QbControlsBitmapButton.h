#pragma once
// A rounded button in the interface blue with its label in white, centred on the face.
#include "QbControlsPaintedButton.h"

// The qb prefix is the vendor's (Quorbel's) mark on the program's own controls.
class qbBitmapButton : public qbPaintedButton {
public:
    qbBitmapButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0,
                   const wxValidator& validator = wxDefaultValidator, const wxString& name = "button");

protected:
    // The rounded rectangle inset 8 pixels from the left and 4 from the top, corner radius 14.
    void paintFace(wxDC& dc) override;

private:
    qbButtonColours m_colours;
};
