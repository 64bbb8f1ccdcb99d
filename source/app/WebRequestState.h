#pragma once
// How an attempt at a web request ended, and what the application makes of it: the
// request-state handler, as a function so that requests work (and are tested) without a main
// window.
#include "Result.h"

#include <wx/string.h>

#include <string>

class qbProgressDialog;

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

// What the one web request that may run at a time shares between the fetch functions, the
// request-state handler and the download's progress window.
struct WebRequestRecord {
    enum class Kind {
        text,  // the body wanted as text
        file,  // the body stored in a file
    };
    bool done = false;  // the running attempt completed, failed or was cancelled
    Kind kind = Kind::text;
    wxString text;                         // body of the last completed text request
    wxString destination;                  // where a completed download is put
    bool stopRequested = false;            // the user asked to stop the running download
    qbProgressDialog* progress = nullptr;  // the download's progress window, null while none
};

// Completed: a text request stores the body, read as UTF-8, in the record's text; a download
// renames the temporary file to the record's destination, replacing a file there. Failed: the
// text is emptied (the request as a whole, not each attempt, is logged: see fetchHttpText).
// Then the record is marked done.
// Ok when the request completed; otherwise why not, for the user: a download that cannot be
// put in place counts as failed, and a cancelled request says so.
Result<> handleWebRequestState(const WebRequestOutcome& outcome, WebRequestRecord& record);
