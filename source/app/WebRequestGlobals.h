#pragma once
// The state of the one web request that may run at a time, shared by the request functions,
// the request-state handler and the main window (its timer shows a download's progress). The
// proxy options the requests read are application options (Globals.h).
#include <wx/string.h>

class WebTransfer;
class qbProgressDialog;

extern bool gbWebRequestDone;                         // the running attempt completed, failed or was cancelled
extern int gbWebRequestType;                          // 1: body wanted as text; 2: body stored in a file
extern wxString gsWebRequestReturnString;             // body of the last completed text request
extern wxString gsWebRequestDestFile;                 // where a completed download is put
extern bool gbWebRequestStopRequested;                // the user asked to stop the running download
extern WebTransfer* gpWebRequest;                     // the running download, not owned; null otherwise
extern qbProgressDialog* gpWebRequestProgressDialog;  // its progress window, null while none

// Set when the application starts closing: a waiting request ends at once and no further
// attempt starts.
extern bool gbApplicationClosing;
