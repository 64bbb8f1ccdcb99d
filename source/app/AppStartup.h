#pragma once
// The application's start and end as steps of their own, so that a test can run the real
// start-up, build the real main window and end it as the program does.
#include <wx/gdicmn.h>
#include <wx/string.h>

class MainFrame;

// The screen's size in pixels.
wxSize screenSize();

// Everything before the main window, in this order: the application's names, the image
// handlers, the configuration opened and read, the interface language, the light or dark
// appearance, and last the C library's number format (the language's locale would reset it),
// so that every number is written and read with a point. The catalogues of the interface
// languages are looked for in `resourcesFolder` ("languages" in it).
void StartApplication(const wxString& resourcesFolder);

// Creates the main window for `launchFile` (the first command-line argument, or empty), shows
// it once its window manager's frame is counted in its size (so that the size the user sees first
// is the one it keeps), raises it and queues the tasks after start-up (after the start-up action the window
// queued itself). The window manager brings a newly shown window's program to the front, so
// nothing more is asked of the desktop. (The toolkit's request for the user's attention is left
// out too: on this desktop it crashes when no window manager runs, and a window that was just
// shown and raised has the attention already.)
MainFrame* OpenMainWindow(const wxString& launchFile);

// After the main window is gone: the interface language is released, the options are written
// back and the configuration file is written and closed.
void EndApplication();
