#include "HttpFetch.h"

#include "DownloadPercent.h"
#include "DownloadProgress.h"
#include "Globals.h"
#include "QbMessageBox.h"
#include "WebRequestGlobals.h"
#include "WebRequestState.h"
#include "WebTransfer.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

const char* const kWebDebugVariable = "TRELLISFORM_DEBUG_WEB";

namespace {

// One line for the whole request, whatever number of attempts it took.
template <typename T>
Result<T> logged(Result<T> result, AskedBy asker)
{
    if (!result && (asker == AskedBy::user || wxGetEnv(kWebDebugVariable, nullptr)))
        wxLogError("%s", result.reason());
    return result;
}

// The request globals serve one request at a time.
bool gRequestWaiting = false;

class RequestSlot {
public:
    RequestSlot() { gRequestWaiting = true; }
    ~RequestSlot() { gRequestWaiting = false; }
    RequestSlot(const RequestSlot&) = delete;
    RequestSlot& operator=(const RequestSlot&) = delete;
};

wxString addressOf(bool secure, const wxString& host, const wxString& path)
{
    return (secure ? "https://" : "http://") + host + path;
}

void giveProxyCredentials(WebTransfer& transfer)
{
    if (gProxyWithAuthentication)
        transfer.setProxyCredentials(gProxyAuthenticationUsername, gProxyAuthenticationPassword);
}

// Asked when the user pressed Cancel in the progress window: true to stop the download.
bool userConfirmsStop()
{
    gbWebRequestStopRequested = false;
    const int answer = qbMessageBox(_("Do you really want to cancel download?"), wxYES_NO | wxICON_QUESTION);
    if (answer == wxYES)
        return true;
    resumeDownloadProgress(gpWebRequestProgressDialog);
    return false;
}

// Moves the transfer on between yields to the event loop until it ends, then hands its outcome
// to the request-state handler; returns what that recorded. `stoppedByUser` (downloads only) is
// set when the user confirmed stopping it.
Result<> waitForTransfer(WebTransfer& transfer, bool* stoppedByUser)
{
    const int interval = webTransportSettings().pollIntervalMs;
    for (;;) {
        if (stoppedByUser)
            feedDownloadProgress(gpWebRequestProgressDialog,
                                 downloadPercent(transfer.bytesReceived(), transfer.bytesExpected()),
                                 gbWebRequestStopRequested);
        if (gbApplicationClosing)
            transfer.cancel();
        else if (stoppedByUser && gbWebRequestStopRequested && userConfirmsStop()) {
            *stoppedByUser = true;
            transfer.cancel();
        }
        if (transfer.poll(interval))
            return handleWebRequestState(transfer.outcome());
        if (wxTheApp)
            wxTheApp->Yield(true);
    }
}

Failure busy()
{
    return fail(_("Another web request is still running."));
}

Failure notMade()
{
    return fail(_("The web request could not be made."));
}

Failure closing()
{
    return fail(_("The web request was cancelled because the program is closing."));
}

Result<wxString> fetchTextAttempts(const wxString& host, const wxString& path, bool secure)
{
    if (gRequestWaiting)
        return busy();
    RequestSlot slot;
    Result<wxString> last = closing();
    for (int attempt = 0; attempt < 2 && !gbApplicationClosing; ++attempt) {
        gbWebRequestDone = false;
        gbWebRequestType = 1;
        // Emptied here, so that an attempt that ends without a body never returns the last one.
        gsWebRequestReturnString.clear();
        const std::unique_ptr<WebTransfer> transfer = WebTransfer::forText(addressOf(secure, host, path));
        if (!transfer) {
            last = notMade();
            continue;
        }
        giveProxyCredentials(*transfer);
        const Result<> ended = waitForTransfer(*transfer, nullptr);
        if (!gsWebRequestReturnString.empty())
            return gsWebRequestReturnString;
        last = ended ? Result<wxString>(fail(_("The server sent an empty reply."))) : ended.failure();
    }
    return last;
}

Result<> fetchFileAttempts(const wxString& host, const wxString& path, const wxString& destination,
                           const wxString& progressTitle, const wxString& progressMessage, bool secure)
{
    if (gRequestWaiting)
        return busy();
    RequestSlot slot;
    Result<> last = closing();
    for (int attempt = 0; attempt < 2 && !gbApplicationClosing; ++attempt) {
        gbWebRequestDone = false;
        gbWebRequestType = 2;
        gsWebRequestDestFile = destination;
        const std::unique_ptr<WebTransfer> transfer = WebTransfer::forFile(addressOf(secure, host, path), destination);
        if (!transfer) {
            last = notMade();
            continue;
        }
        giveProxyCredentials(*transfer);
        gpWebRequest = transfer.get();
        if (!progressTitle.empty())
            gpWebRequestProgressDialog = openDownloadProgress(progressTitle, progressMessage);
        gbWebRequestStopRequested = false;
        bool stoppedByUser = false;
        last = waitForTransfer(*transfer, &stoppedByUser);
        gpWebRequest = nullptr;
        closeDownloadProgress(gpWebRequestProgressDialog);
        if (stoppedByUser || last)
            return last;
    }
    return last;
}

}  // namespace

wxString qbGetHttpUrlString(const wxString& host, const wxString& path, bool secure)
{
    return fetchHttpText(host, path, secure).valueOr(wxString());
}

Result<wxString> fetchHttpText(const wxString& host, const wxString& path, bool secure, AskedBy asker)
{
    return logged(fetchTextAttempts(host, path, secure), asker);
}

bool qbGetHttpUrlFile(const wxString& host, const wxString& path, const wxString& destination,
                      const wxString& progressTitle, const wxString& progressMessage, bool secure)
{
    return fetchHttpFile(host, path, destination, progressTitle, progressMessage, secure).ok();
}

Result<> fetchHttpFile(const wxString& host, const wxString& path, const wxString& destination,
                       const wxString& progressTitle, const wxString& progressMessage, bool secure)
{
    return logged(fetchFileAttempts(host, path, destination, progressTitle, progressMessage, secure), AskedBy::user);
}

wxString UpdateCheckFailureMessage(const wxString& reason)
{
    return _("Can't access application information file on server. Please check your Internet connection and try "
             "again.\nIf you access Internet via a Proxy server, please check settings in the Preferences window "
             "(press F2).") +
           "\n\n" + reason;
}
