#pragma once
// Pictures that window tests leave in the build folder, so that a person can look at what a
// test saw: a drawn image as it is, or a window as the screen shows it.
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/eventfilter.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "UtilsWorkArea.h"
#include "modal_run.h"

#include <cstdlib>
#include <cstring>
#include <string>

// Writes `image` as "<name>.png" into the build folder's test-pictures folder; false when it
// could not.
inline bool writeTestPicture(const wxImage& image, const std::string& name)
{
    if (!image.IsOk())
        return false;
    const wxString folder = TRELLISFORM_TEST_PICTURES;
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return image.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// The window's client area as the screen shows it (the window must be shown and painted).
inline wxImage grabWindow(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return wxImage();
    wxBitmap picture(size);
    wxMemoryDC memory(picture);
    wxScreenDC screen;
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    memory.SelectObject(wxNullBitmap);
    return picture.ConvertToImage();
}

// The window's client area read through a client device context. Unlike grabWindow it cannot
// pick up a stale picture of an earlier window that the virtual display left at that place.
inline wxImage readClientPixels(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return wxImage();
    wxClientDC client(window);
    wxBitmap picture(size, 24);
    wxMemoryDC memory(picture);
    memory.Blit(0, 0, size.x, size.y, &client, 0, 0);
    memory.SelectObject(wxNullBitmap);
    return picture.ConvertToImage();
}

namespace window_picture_detail {

// The display's pixels of `logical` (a rectangle on the screen in the toolkit's pixels of
// `window`), through ImageMagick's screen grabber (the toolkit's screen context kept returning
// the first picture it read), also left as "<name>.png" in the build folder's test pictures.
inline wxImage grabScreenArea(wxWindow* window, const wxRect& logical, const std::string& name)
{
    const wxString folder = TRELLISFORM_TEST_PICTURES;
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return wxImage();
    const std::string path = std::string(folder.utf8_str()) + "/" + name + ".png";
    // The display counts device pixels: at a content scale of 2 the window covers twice its
    // logical size.
    const double scale = window->GetContentScaleFactor();
    const wxRect area(int(logical.x * scale), int(logical.y * scale), int(logical.width * scale),
                      int(logical.height * scale));
    const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                             std::to_string(area.x) + "+" + std::to_string(area.y);
    if (std::system(("import -window root -crop " + crop + " +repage 'png:" + path + "' 2>/dev/null").c_str()) != 0)
        return wxImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    return image.LoadFile(path, wxBITMAP_TYPE_PNG) ? image : wxImage();
}

}  // namespace window_picture_detail

// The window as the display shows it, frame and all, left as "<name>.png" in the build
// folder's test pictures. An invalid image when it cannot be grabbed.
inline wxImage grabFromDisplay(wxWindow* window, const std::string& name)
{
    return window_picture_detail::grabScreenArea(window, window->GetScreenRect(), name);
}

// The client area of `window` as the display shows it, left as "<name>.png" like
// grabFromDisplay. A top-level window's frame, which a window manager draws and sizes, is left
// out: the picture's top left is the client point (0, 0), asked of the display where the
// manager put it, so that a point of the picture is a point of the window (placeInClientPicture).
// A top-level window is grabbed once the window manager has mapped it, and the picture is kept
// only when the window lay at the same place before and after it was taken: a manager may still
// place a window it has just mapped, and the program centres a dialog once it is mapped.
inline wxImage grabClientFromDisplay(wxWindow* window, const std::string& name)
{
    if (const auto* top = dynamic_cast<const wxTopLevelWindow*>(window))
        pumpUntil([&] { return shownWindowOf(*top).has_value(); }, 5000);
    wxImage picture;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const wxPoint before = window->ClientToScreen(wxPoint(0, 0));
        picture = window_picture_detail::grabScreenArea(window, wxRect(before, window->GetClientSize()), name);
        if (window->ClientToScreen(wxPoint(0, 0)) == before)
            break;
        settle(200);
    }
    return picture;
}

// Notes, while it lives, whether `window` was painted: made before a window is shown, it tells
// when the display may show more than the window's empty background.
class PaintWatch : public wxEventFilter {
public:
    explicit PaintWatch(const wxWindow* window) : m_window(window) { wxEvtHandler::AddFilter(this); }
    ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == m_window)
            m_painted = true;
        return Event_Skip;
    }
    bool painted() const { return m_painted; }

private:
    const wxWindow* m_window;
    bool m_painted = false;
};

// The client area of a window shown under `watch`, as grabClientFromDisplay takes it, once the
// window was painted and the display shows the same picture twice in a row: a loaded machine
// draws a new window's controls some time after it is mapped, and a picture taken meanwhile
// holds part of them or none. The limit only catches a window that never settles; the last
// picture is taken then.
inline wxImage grabClientOncePainted(wxWindow* window, const PaintWatch& watch, const std::string& name,
                                     int limitMs = 20000)
{
    pumpUntil([&] { return watch.painted(); }, limitMs);
    wxImage last = grabClientFromDisplay(window, name);
    pumpUntil(
        [&] {
            const wxImage now = grabClientFromDisplay(window, name);
            const bool same =
                now.IsOk() && last.IsOk() && now.GetSize() == last.GetSize() &&
                std::memcmp(now.GetData(), last.GetData(), size_t(now.GetWidth()) * now.GetHeight() * 3) == 0;
            last = now;
            return same;
        },
        limitMs);
    return last;
}

// Where `child` lies in a picture that grabClientFromDisplay took of `window`, in the toolkit's
// pixels.
inline wxRect placeInClientPicture(const wxWindow* window, const wxWindow* child)
{
    return wxRect(child->GetScreenPosition() - window->ClientToScreen(wxPoint(0, 0)), child->GetSize());
}
