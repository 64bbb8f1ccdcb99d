// A small X client for the tests that start the real program: it finds a top-level window by
// its title, puts the pointer on it (the keyboard follows the pointer on a display without a
// window manager), moves it, and asks it to close the way a window manager's close button
// does (WM_DELETE_WINDOW); it also clicks and presses keys through the XTest extension, as a
// user's mouse and keyboard do.
//
//   x_window_probe find TITLE TIMEOUT_MS   prints "ID X Y WIDTH HEIGHT" of the window
//   x_window_probe find TITLE TIMEOUT_MS PID   the same, and holds the process PID (SIGSTOP)
//                                          the moment a window manager takes the window into its
//                                          frame to show it, so that it shows it while the
//                                          program is held
//   x_window_probe another TITLE TIMEOUT_MS ID   prints "ID X Y WIDTH HEIGHT" of a window so
//                                          titled other than ID (another instance's)
//   x_window_probe where ID                prints "X Y WIDTH HEIGHT" of the window
//   x_window_probe pointer ID              moves the pointer to the window's middle
//   x_window_probe move ID X Y WIDTH HEIGHT   (under a window manager X, Y is its frame's corner)
//   x_window_probe close ID
//   x_window_probe ping ID TIMEOUT_MS      asks the window's program for an answer (_NET_WM_PING), which
//                                          it gives once it has handled every event sent before;
//                                          prints "answered" when it came in time
//   x_window_probe click ID X Y            a left click at X, Y of the window
//   x_window_probe key ID KEYSYM [ctrl|alt]    a key press and release ("0", "Return", "a" ...),
//                                              with Control or Alt held when asked
// Exit status 0 on success, 1 when the window was not found in time, 2 on a usage error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <signal.h>
#include <unistd.h>

namespace {

std::string windowTitle(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

// The window titled `wanted` below `parent`, other than `besides`: a viewable one, or with
// `framed`, one that a window manager has taken into its frame, shown or not yet.
Window findTitled(Display* display, Window parent, const std::string& wanted, bool framed = false, Window besides = 0)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        const bool candidate =
            framed ? parent != root
                   : XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable;
        if (candidate && children[i] != besides && windowTitle(display, children[i]) == wanted)
            found = children[i];
        else
            found = findTitled(display, children[i], wanted, framed, besides);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

bool placeOf(Display* display, Window window, int& x, int& y, int& width, int& height)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    Window child = 0;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
    width = attributes.width;
    height = attributes.height;
    return true;
}

// A window may go while the tree is walked (a dialog closing, a window manager's frame taken
// down): asking about it then fails, and that window is passed over instead of ending the probe
// as Xlib's own handler would.
int passOver(Display*, XErrorEvent*)
{
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XSetErrorHandler(passOver);
    const std::string command = argv[1];
    int status = 2;
    const bool another = command == "another" && argc == 5;
    if ((command == "find" && (argc == 4 || argc == 5)) || another) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[3]));
        const pid_t hold = argc == 5 && !another ? pid_t(std::atoi(argv[4])) : 0;
        const Window besides = another ? std::strtoul(argv[4], nullptr, 10) : 0;
        status = 1;
        bool held = false;
        while (std::chrono::steady_clock::now() < limit) {
            if (hold > 0 && !held && findTitled(display, DefaultRootWindow(display), argv[2], true) != 0)
                held = ::kill(hold, SIGSTOP) == 0;
            const Window window = findTitled(display, DefaultRootWindow(display), argv[2], false, besides);
            int x = 0, y = 0, width = 0, height = 0;
            if (window != 0 && placeOf(display, window, x, y, width, height)) {
                std::printf("%lu %d %d %d %d\n", static_cast<unsigned long>(window), x, y, width, height);
                status = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(hold > 0 ? 2 : 100));
        }
    } else {
        const Window window = std::strtoul(argv[2], nullptr, 10);
        int x = 0, y = 0, width = 0, height = 0;
        if (window == 0 || !placeOf(display, window, x, y, width, height)) {
            status = 1;
        } else if (command == "where" && argc == 3) {
            std::printf("%d %d %d %d\n", x, y, width, height);
            status = 0;
        } else if (command == "pointer" && argc == 3) {
            XWarpPointer(display, None, window, 0, 0, 0, 0, width / 2, height / 2);
            status = 0;
        } else if (command == "move" && argc == 7) {
            XMoveResizeWindow(display, window, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                              std::atoi(argv[6]));
            status = 0;
        } else if (command == "click" && argc == 5) {
            XTestFakeMotionEvent(display, -1, x + std::atoi(argv[3]), y + std::atoi(argv[4]), CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            status = 0;
        } else if (command == "key" && (argc == 4 || argc == 5)) {
            const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[3]));
            KeyCode modifier = 0;
            if (argc == 5 && std::strcmp(argv[4], "ctrl") == 0)
                modifier = XKeysymToKeycode(display, XK_Control_L);
            else if (argc == 5 && std::strcmp(argv[4], "alt") == 0)
                modifier = XKeysymToKeycode(display, XK_Alt_L);
            if (key != 0 && (argc == 4 || modifier != 0)) {
                if (modifier != 0)
                    XTestFakeKeyEvent(display, modifier, True, CurrentTime);
                XTestFakeKeyEvent(display, key, True, CurrentTime);
                XTestFakeKeyEvent(display, key, False, CurrentTime);
                if (modifier != 0)
                    XTestFakeKeyEvent(display, modifier, False, CurrentTime);
                status = 0;
            }
        } else if (command == "ping" && argc == 4) {
            // The answer goes to the root window, where any client may watch for it; this
            // probe's own stamp tells it from the answers to a window manager's pings.
            const Window root = DefaultRootWindow(display);
            XSelectInput(display, root, SubstructureNotifyMask);
            const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
            const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
            const long stamp = 0x7ead0000L + long(::getpid() & 0xffff);
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = long(ping);
            event.xclient.data.l[1] = stamp;
            event.xclient.data.l[2] = long(window);
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[3]));
            status = 1;
            while (status != 0 && std::chrono::steady_clock::now() < limit) {
                while (status != 0 && XPending(display) > 0) {
                    XEvent answer;
                    XNextEvent(display, &answer);
                    if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                        Atom(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == stamp &&
                        Window(answer.xclient.data.l[2]) == window) {
                        std::printf("answered\n");
                        status = 0;
                    }
                }
                if (status != 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        } else if (command == "close" && argc == 3) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display, window, False, NoEventMask, &event);
            status = 0;
        }
    }
    XSync(display, False);
    XCloseDisplay(display);
    return status;
}
