#pragma once
// A web view showing a prepared page. WebKitGTK and the hundred libraries under it are not
// linked into the program: the view lives in a module of its own beside the executable
// (kWebPageViewModuleName), loaded when a window first shows a page, so that the program
// starts without them.
#include "Result.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// The module's file name and the name of its one entry point.
extern const char* const kWebPageViewModuleName;
extern const char* const kWebPageViewEntryName;

// The entry point: creates the view over `parent` at `size` showing `page` (nothing when it is
// empty), whose relative references resolve against `baseUrl`; null when the toolkit has no
// web view to offer.
using WebPageViewEntry = wxWindow* (*)(wxWindow* parent, const wxSize& size, const wxString& page,
                                       const wxString& baseUrl);

// The view from the module in `moduleFolder` (the program's own folder: never the current
// folder or a path from the environment). The module is loaded once and stays for the life of
// the process; a module that is missing or cannot be loaded, or a view the toolkit refuses, is
// a failure with the reason.
Result<wxWindow*> createWebPageView(const wxString& moduleFolder, wxWindow* parent, const wxSize& size,
                                    const wxString& page, const wxString& baseUrl);
