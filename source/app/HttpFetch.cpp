/*
 * Runs a web transfer as a blocking call by polling it and yielding to the event loop until it
 * ends. The public functions pass through an attempt loop, which takes the single request slot,
 * fills the shared request record and tries at most twice, and then through the logging step.
 * Because events are handled during the wait, other code can set the closing flag or ask for
 * another request meanwhile; the second request is refused.
 */
#include "HttpFetch.h"

#include "DownloadPercent.h"
#include "DownloadProgress.h"
#include "Globals.h"
#include "QbMessageBox.h"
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
    // With a null second argument wxGetEnv only tests that the variable exists, so even an empty
    // value turns the logging on. The reason is passed as an argument to "%s", so a percent sign
    // in it is not read as a format.
    if (!result && (asker == AskedBy::user || wxGetEnv(kWebDebugVariable, nullptr)))
        wxLogError("%s", result.reason());
    return result;
}

// One request at a time: the one waiting, and what it shares with the request-state handler.
bool gRequestWaiting = false;
WebRequestRecord gRequest;
// Set when the application starts closing.
bool gApplicationClosing = false;

// Holds the waiting flag for one scope, so every return path releases it. Test the flag before
// creating a slot: the constructor does not look at it, and the destructor of a nested slot would
// clear it while the outer request still runs.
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
    // Cleared before the question, so that answering No does not bring the same question back on
    // the next pass of the wait loop.
    gRequest.stopRequested = false;
    const int answer =
        qbMessageBox(_("Do you really want to cancel download?"), wxYES_NO | wxICON_QUESTION, _("Cancel Download"));
    if (answer == wxYES)
        return true;
    resumeDownloadProgress(gRequest.progress);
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
            feedDownloadProgress(gRequest.progress, downloadPercent(transfer.bytesReceived(), transfer.bytesExpected()),
                                 gRequest.stopRequested);
        // Closing is tested first, so a program that is shutting down does not stop to ask about
        // the download.
        if (gApplicationClosing)
            transfer.cancel();
        else if (stoppedByUser && gRequest.stopRequested && userConfirmsStop()) {
            *stoppedByUser = true;
            // Cancelling does not leave the loop: poll must still report the end, so that a
            // cancelled transfer also passes its outcome through handleWebRequestState.
            transfer.cancel();
        }
        if (transfer.poll(interval))
            return handleWebRequestState(transfer.outcome(), gRequest);
        // The argument true makes a nested Yield return quietly instead of raising an assertion.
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
    // This value is returned only if the program was already closing and the loop body never ran;
    // otherwise an attempt replaces it.
    Result<wxString> last = closing();
    for (int attempt = 0; attempt < 2 && !gApplicationClosing; ++attempt) {
        gRequest.done = false;
        gRequest.kind = WebRequestRecord::Kind::text;
        // Emptied here, so that an attempt that ends without a body never returns the last one.
        gRequest.text.clear();
        const std::unique_ptr<WebTransfer> transfer = WebTransfer::forText(addressOf(secure, host, path));
        if (!transfer) {
            last = notMade();
            // A transfer that could not be created uses up an attempt: after two of them the
            // caller gets the notMade reason.
            continue;
        }
        giveProxyCredentials(*transfer);
        const Result<> ended = waitForTransfer(*transfer, nullptr);
        if (!gRequest.text.empty())
            return gRequest.text;
        // Reached only with an empty text. A transfer that ended well but brought no body becomes
        // a failure here, while a failed one keeps its own reason.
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
    for (int attempt = 0; attempt < 2 && !gApplicationClosing; ++attempt) {
        gRequest.done = false;
        gRequest.kind = WebRequestRecord::Kind::file;
        gRequest.destination = destination;
        const std::unique_ptr<WebTransfer> transfer = WebTransfer::forFile(addressOf(secure, host, path), destination);
        if (!transfer) {
            last = notMade();
            continue;
        }
        giveProxyCredentials(*transfer);
        if (!progressTitle.empty())
            gRequest.progress = openDownloadProgress(progressTitle, progressMessage);
        // Reset for each attempt, so a Cancel pressed during the first does not stop the second.
        gRequest.stopRequested = false;
        bool stoppedByUser = false;
        last = waitForTransfer(*transfer, &stoppedByUser);
        closeDownloadProgress(gRequest.progress);
        // A confirmed stop ends the loop like a success does; without this test the cancelled
        // download would start again as the second attempt.
        if (stoppedByUser || last)
            return last;
    }
    return last;
}

}  // namespace

void setApplicationClosing(bool closing)
{
    gApplicationClosing = closing;
}

bool isApplicationClosing()
{
    return gApplicationClosing;
}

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
    // Logged as asked by the user, so a failed download is written to the log whether or not the
    // debugging variable is set.
    return logged(fetchFileAttempts(host, path, destination, progressTitle, progressMessage, secure), AskedBy::user);
}

wxString UpdateCheckFailureMessage(const wxString& reason)
{
    return _("Can't access application information file on server. Please check your Internet connection and try "
             "again.\nIf you access Internet via a Proxy server, please check settings in the Preferences window "
             "(press F2).") +
           "\n\n" + reason;
}
