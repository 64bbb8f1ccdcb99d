// A stand-in for a window manager, for the tests and the benchmark of the start. It tells the
// display's clients what an EWMH window manager tells them, that it is there and that it answers
// _NET_REQUEST_FRAME_EXTENTS, but it frames, places and maps nothing:
//
//   silent_window_manager never   answers no request for frame extents
//   silent_window_manager shown   answers a window's request only once the window is shown
//   silent_window_manager late    answers a window's request only once the window is shown and
//                                 then sized by someone else (a user): its frame extents reach the
//                                 program after the user's size, as from a manager slow to answer
//
// It runs until it is ended. Exit status 2 on a usage error or without a display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#include <map>
#include <utility>

namespace {

// What the stand-in says its frames add to a window: left, right, top, bottom.
constexpr long kFrame[4] = {3, 3, 25, 3};

int passOver(Display*, XErrorEvent*)
{
    return 0;
}

void announce(Display* display, Window root)
{
    const Window check = XCreateSimpleWindow(display, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom windowAtom = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(display, check, windowAtom, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&check), 1);
    const char name[] = "silent stand-in";
    XChangeProperty(display, check, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name), int(std::strlen(name)));
    const Atom supported[] = {XInternAtom(display, "_NET_SUPPORTED", False), windowAtom,
                              XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False),
                              XInternAtom(display, "_NET_FRAME_EXTENTS", False)};
    XChangeProperty(display, root, supported[0], XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 4);
    // Last: a client that sees the check window finds everything else in place.
    XChangeProperty(display, root, windowAtom, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&check), 1);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool late = argc == 2 && std::strcmp(argv[1], "late") == 0;
    const bool shown = argc == 2 && std::strcmp(argv[1], "shown") == 0;
    if (argc != 2 || (!late && !shown && std::strcmp(argv[1], "never") != 0))
        return 2;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 2;
    XSetErrorHandler(passOver);
    const Window root = DefaultRootWindow(display);
    // The requests come as messages to the root window for whoever watches its children.
    XSelectInput(display, root, SubstructureNotifyMask);
    announce(display, root);
    XSync(display, False);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    // The windows that asked, and the size each was shown at (none while not shown yet).
    std::map<Window, std::pair<int, int>> asked;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (!late && !shown)
            continue;
        if (event.type == ClientMessage && event.xclient.message_type == request) {
            asked.emplace(event.xclient.window, std::make_pair(0, 0));
        } else if (event.type == MapNotify && asked.count(event.xmap.window) > 0 && shown) {
            XChangeProperty(display, event.xmap.window, extents, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(kFrame), 4);
            asked.erase(event.xmap.window);
        } else if (event.type == MapNotify && asked.count(event.xmap.window) > 0) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes))
                asked[event.xmap.window] = {attributes.width, attributes.height};
        } else if (event.type == ConfigureNotify) {
            const auto window = asked.find(event.xconfigure.window);
            if (window != asked.end() && window->second.first > 0 &&
                window->second != std::make_pair(event.xconfigure.width, event.xconfigure.height)) {
                XChangeProperty(display, window->first, extents, XA_CARDINAL, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(kFrame), 4);
                asked.erase(window);
            }
        }
        XFlush(display);
    }
}
