#pragma once
// Size and place of the canvas's two message popups from their measured text, without a
// window. Sizes and positions are in pixels, positions in the canvas's client coordinates.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

// The point size of the popups' text on this desktop.
constexpr int kCanvasMessagePointSize = 10;

// The help popup: the text with room around it.
wxSize helpPopupSize(double textWidth, double textHeight);
// The information popup: the same with room for the OK icon before the text.
wxSize infoPopupSize(double textWidth, double textHeight);

// The widest text a help popup may hold on a canvas of `client` pixels: the popup with its
// room around the text stays inside the canvas, the same distance from both sides as from
// the bottom. At least one pixel.
int helpPopupTextWidthLimit(wxSize client);
// `text` broken into lines at its spaces so that each line, as `measure` gives its width, is
// at most `limit` wide; a single word wider than that keeps a line of its own. The lines are
// joined by "\n"; a text that fits comes back as it is.
wxString wrapPopupText(const wxString& text, int limit, const std::function<double(const wxString&)>& measure);

// Horizontally centred, a small distance above the client area's bottom edge.
wxPoint helpPopupPosition(wxSize client, wxSize popup);
// Horizontally centred, the same distance below the client area's top edge.
wxPoint infoPopupPosition(wxSize client, wxSize popup);
