#pragma once
// The two borderless popups that float over the canvas: the information popup (a short
// confirmation with the OK icon, top centre) and the help popup (the current tool's hints,
// bottom centre). They paint their text and show themselves where they are told; the canvas
// creates, sizes, places, shows and hides them (SvgCanvas), and they are destroyed with it as
// its children.
#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/popupwin.h>
#include <wx/string.h>

class wxPaintEvent;

// The font both popups write in.
wxFont canvasPopupFont();

// The size of `text` in `font`, measured by the toolkit's graphics renderer without a window
// (the canvas measures while it paints, where no second context on its window may be made);
// false when no measuring context can be made.
bool measurePopupText(const wxFont& font, const wxString& text, double& width, double& height);

class MessagePopupWindow : public wxPopupWindow {
public:
    const wxString& message() const { return m_message; }
    // Takes the text and repaints when it differs.
    void setMessage(const wxString& text);
    // Shows the popup with this size and place on the screen. A popup hidden right after it
    // was shown (a click's release hides what its press showed) comes back, when shown again,
    // where it was first shown, whatever place it was given while hidden: so it is shown first
    // and then given its size and place, which a shown popup takes at once.
    void showAt(const wxRect& rect);
    // A message never takes the keyboard. Were it a window that may, the canvas it is made on
    // would count, from the first message on, as a panel whose children take the keyboard and
    // stop taking it itself: GTK then left the keys where they were (in a style bar field)
    // while the toolkit reported the canvas as focused.
    bool AcceptsFocus() const override { return false; }

protected:
    enum class Kind {
        info,
        help
    };
    MessagePopupWindow(wxWindow* parent, Kind kind);

private:
    void OnPaint(wxPaintEvent& event);

    Kind m_kind;
    wxString m_message;
    bool m_everShown = false;
    wxFont m_font;
    wxBitmap m_icon;  // the information popup's OK icon, rendered at its first paint
};

class InfoMessagePopupWindow : public MessagePopupWindow {
public:
    explicit InfoMessagePopupWindow(wxWindow* parent) : MessagePopupWindow(parent, Kind::info) {}
};

class HelpMessagePopupWindow : public MessagePopupWindow {
public:
    explicit HelpMessagePopupWindow(wxWindow* parent) : MessagePopupWindow(parent, Kind::help) {}
};
