#pragma once
// Fetching over HTTP(S) as if it were a blocking call: a request is started and the event loop
// keeps turning (timers, input, repaints) until it has ended. Only one request runs at a time:
// a call made while another waits (from a handler run during that wait) is refused at once.
// Must be called on the user-interface thread.
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include "Result.h"

#include <wx/string.h>

// The body of the small text at host (no scheme, no trailing "/") and path (beginning with
// "/"), over HTTPS when `secure`, else plain HTTP; empty on any failure: no connection, a
// status outside 2xx (401 and 407 included), a body over the transport's text limit, a time
// limit reached, or the application closing. An empty or failed first attempt is repeated
// once over the same scheme: a secure request is never sent over plain HTTP.
wxString qbGetHttpUrlString(const wxString& host, const wxString& path, bool secure);
// Who wanted a request: its failure goes to the log (standard error) as one line when the user
// asked for it, and only with the debugging variable kWebDebugVariable set when the program
// asked on its own (the update check at start-up): a check the user did not ask for says
// nothing about a missing connection.
enum class AskedBy {
    user,
    program
};
extern const char* const kWebDebugVariable;
// The same, with the reason of a failure (the last attempt's) for the user: the transport's
// words ("Failed to connect to … Connection refused", "HTTP status 404"), an empty reply, or a
// request refused because another one waits.
Result<wxString> fetchHttpText(const wxString& host, const wxString& path, bool secure, AskedBy asker = AskedBy::user);

// Downloads host and path into `destination` by way of a temporary file beside it, which
// replaces the destination only when the whole body arrived with a 2xx status; a failed
// attempt is repeated once over the same scheme. With a progress title, the download's
// progress window is shown meanwhile, and Cancel there (once confirmed) stops the download.
// True only when this download put the file in place; a file already at the destination is
// left alone on failure.
bool qbGetHttpUrlFile(const wxString& host, const wxString& path, const wxString& destination,
                      const wxString& progressTitle, const wxString& progressMessage, bool secure);
// The same, with the reason of a failure as for fetchHttpText.
Result<> fetchHttpFile(const wxString& host, const wxString& path, const wxString& destination,
                       const wxString& progressTitle, const wxString& progressMessage, bool secure);

// From when the application starts closing: a waiting request ends at once and no further
// attempt starts. (False again lets requests run, for a test's next window.)
void setApplicationClosing(bool closing);
bool isApplicationClosing();

// What the update check shows when the version file could not be fetched: its advice to check
// the connection and the proxy, then the reason the request gave.
wxString UpdateCheckFailureMessage(const wxString& reason);
