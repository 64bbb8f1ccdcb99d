#pragma once
// Cursors drawn from SVG text (the tools' cursor drawings) at a size and with a hot spot chosen
// by the caller, in pixels of the cursor picture; the caller scales the hot spot together with
// the size. Cursor drawings are never recoloured for the dark interface. Failure is an invalid
// cursor (IsOk() false), never an exception or a message.
//
// This toolkit makes a cursor from an image only, taking the hot spot from the image's options
// "HotSpotX" and "HotSpotY"; a made cursor does not report its hot spot back, so the image is
// where it can be checked.
//
// Sizes and hot spots are window pixels: on a scaled screen the cursor covers size × scale
// device pixels, drawn from a picture rendered at that size (UtilsScreenCursor.h).
#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

// A toolkit cursor with one operation of its own; copies share the toolkit's cursor data.
class HiDpiCursor : public wxCursor {
public:
    HiDpiCursor() = default;

    // Makes this cursor from an image carrying its hot spot in the options "HotSpotX" and
    // "HotSpotY" (0 when absent). For an invalid image, or a cursor the toolkit refuses, logs
    // the warning "Failed to create cursor.", leaves this cursor as it was and returns false.
    bool InitFromHiDpiImage(const wxImage& image);
};

// The picture of a size × size cursor: the SVG text rendered over a fully transparent
// background, with the hot spot in the image options "HotSpotX" and "HotSpotY". An invalid
// image when the text cannot be rendered (not SVG, a drawing of zero size, a size below 1).
wxImage CreateCursorImageFromSvgResource(const wxString& svg, int size, const wxPoint& hotSpot);

// A size × size cursor from the SVG text with its hot spot at `hotSpot`. Invalid, with nothing
// logged, when the text cannot be rendered; invalid, with the warning "Failed to create
// cursor." logged, when the toolkit refuses the cursor.
HiDpiCursor CreateHiDpiCursorFromSvgResource(const wxString& svg, int size, const wxPoint& hotSpot);

// The same as a plain toolkit cursor, and never logging.
wxCursor CreateCursorFromSvgResource(const wxString& svg, int size, const wxPoint& hotSpot);

// A drawn cursor kept for the run and made again when the display's scale has changed since
// (or when the toolkit refused it), so that a cursor made on one screen is not enlarged and
// blurred, or shrunk, on a screen of another scale.
class KeptCursor {
public:
    // The kept cursor, made first by `make` when it is not valid or was made at another scale.
    template <typename Make>
    const wxCursor& get(Make make)
    {
        if (!m_cursor.IsOk() || m_scale != currentScale()) {
            m_scale = currentScale();
            m_cursor = make();
        }
        return m_cursor;
    }

private:
    static int currentScale();
    wxCursor m_cursor;
    int m_scale = 0;
};
