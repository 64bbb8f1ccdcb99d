#pragma once
// How an attempt at a web request ended, and what the application makes of it: the
// request-state handler of the main window, as a function so that requests work (and are
// tested) without a main window.
#include "Result.h"

#include <wx/string.h>

#include <string>

enum class WebRequestState {
    Completed,  // the whole body arrived with a 2xx status
    Failed,     // no connection, an error status, a body over its limit, a time limit reached
    Cancelled,  // stopped by the user or by the application closing
};

struct WebRequestOutcome {
    WebRequestState state = WebRequestState::Failed;
    std::string body;         // text requests: the body as it arrived
    wxString downloadedFile;  // downloads: the temporary file holding the whole body
    wxString error;           // failures: what went wrong
};

// Completed: a text request (gbWebRequestType 1) stores the body, read as UTF-8, in
// gsWebRequestReturnString; a download (2) renames the temporary file to gsWebRequestDestFile,
// replacing a file there. Failed: gsWebRequestReturnString is emptied (the request as a whole,
// not each attempt, is logged: see fetchHttpText). Then gbWebRequestDone is set.
// Ok when the request completed; otherwise why not, for the user: a download that cannot be
// put in place counts as failed, and a cancelled request says so.
Result<> handleWebRequestState(const WebRequestOutcome& outcome);
