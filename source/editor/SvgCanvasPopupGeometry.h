#pragma once
// Size and place of the canvas's two message popups from their measured text, without a
// window. Sizes and positions are in pixels, positions in the canvas's client coordinates.
#include <wx/gdicmn.h>

// The help popup: the text with room around it.
wxSize helpPopupSize(double textWidth, double textHeight);
// The information popup: the same with room for the OK icon before the text.
wxSize infoPopupSize(double textWidth, double textHeight);

// Horizontally centred, a small distance above the client area's bottom edge.
wxPoint helpPopupPosition(wxSize client, wxSize popup);
// Horizontally centred, the same distance below the client area's top edge.
wxPoint infoPopupPosition(wxSize client, wxSize popup);
