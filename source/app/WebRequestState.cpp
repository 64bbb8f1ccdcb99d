#include "WebRequestState.h"

#include "WebRequestGlobals.h"

#include <wx/filefn.h>
#include <wx/intl.h>

namespace {

Result<> recordFailure(const wxString& error)
{
    gsWebRequestReturnString.clear();
    return fail(wxString::Format(_("The web request failed: %s."), error));
}

Result<> recordCompletion(const WebRequestOutcome& outcome)
{
    if (gbWebRequestType == 1) {
        gsWebRequestReturnString = wxString::FromUTF8(outcome.body.data(), outcome.body.size());
        return {};
    }
    if (gbWebRequestType == 2) {
        if (gsWebRequestDestFile.empty() || !wxRenameFile(outcome.downloadedFile, gsWebRequestDestFile, true))
            return recordFailure("the download could not be moved to " + gsWebRequestDestFile);
    }
    return {};
}

}  // namespace

Result<> handleWebRequestState(const WebRequestOutcome& outcome)
{
    Result<> recorded = fail(_("The web request was cancelled."));
    switch (outcome.state) {
    case WebRequestState::Completed: recorded = recordCompletion(outcome); break;
    case WebRequestState::Failed: recorded = recordFailure(outcome.error); break;
    case WebRequestState::Cancelled: break;
    }
    gbWebRequestDone = true;
    return recorded;
}
