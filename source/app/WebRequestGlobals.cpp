/*
 * Defines the shared web request state, which starts idle: no download, no progress window, no
 * stop requested.
 */
#include "WebRequestGlobals.h"

bool gbWebRequestDone = false;
int gbWebRequestType = 0;
wxString gsWebRequestReturnString;
wxString gsWebRequestDestFile;
bool gbWebRequestStopRequested = false;
WebTransfer* gpWebRequest = nullptr;
qbProgressDialog* gpWebRequestProgressDialog = nullptr;

bool gbApplicationClosing = false;
