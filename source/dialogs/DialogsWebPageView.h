#pragma once
// A web view showing a prepared page. WebKitGTK and the hundred libraries under it are not
// linked into the program: the view lives in a module of its own beside the executable
// (kWebPageViewModuleName), loaded when a window first shows a page, so that the program
// starts without them.
#include "Result.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class wxWindow;

// The module's file name and the name of its one entry point.
extern const char* const kWebPageViewModuleName;
extern const char* const kWebPageViewEntryName;

// What becomes of the page once the view is made. WebKitGTK draws in a process of its own that
// starts with the first view, seconds later on a busy machine: `loaded` is called once the page
// (not the view's first empty one) has loaded, `failed` with the reason when it could not be
// loaded or that process ended, after which the view shows nothing that can be trusted. Either
// may be empty.
struct WebPageWatch {
    std::function<void()> loaded;
    std::function<void(const wxString& reason)> failed;
};

// The entry point: creates the view over `parent` at `size` showing `page` (nothing when it is
// empty), whose relative references resolve against `baseUrl`, and tells `watch` what becomes
// of it; null when the toolkit has no web view to offer.
using WebPageViewEntry = wxWindow* (*)(wxWindow* parent, const wxSize& size, const wxString& page,
                                       const wxString& baseUrl, const WebPageWatch& watch);

// The view from the module in `moduleFolder` (the program's own folder: never the current
// folder or a path from the environment). The module is loaded once and stays for the life of
// the process; a module that is missing or cannot be loaded, or a view the toolkit refuses, is
// a failure with the reason.
Result<wxWindow*> createWebPageView(const wxString& moduleFolder, wxWindow* parent, const wxSize& size,
                                    const wxString& page, const wxString& baseUrl,
                                    const WebPageWatch& watch = WebPageWatch());
