#include "WebRequestState.h"

#include "WebRequestGlobals.h"

#include <wx/filefn.h>
#include <wx/log.h>

namespace {

WebRequestState recordFailure(const wxString& error)
{
    wxLogError("Web Request failed: %s", error);
    gsWebRequestReturnString.clear();
    return WebRequestState::Failed;
}

WebRequestState recordCompletion(const WebRequestOutcome& outcome)
{
    if (gbWebRequestType == 1) {
        gsWebRequestReturnString = wxString::FromUTF8(outcome.body.data(), outcome.body.size());
        return WebRequestState::Completed;
    }
    if (gbWebRequestType == 2) {
        if (gsWebRequestDestFile.empty() || !wxRenameFile(outcome.downloadedFile, gsWebRequestDestFile, true))
            return recordFailure("the download could not be moved to " + gsWebRequestDestFile);
    }
    return WebRequestState::Completed;
}

}  // namespace

WebRequestState handleWebRequestState(const WebRequestOutcome& outcome)
{
    WebRequestState recorded = outcome.state;
    switch (outcome.state) {
    case WebRequestState::Completed: recorded = recordCompletion(outcome); break;
    case WebRequestState::Failed: recorded = recordFailure(outcome.error); break;
    case WebRequestState::Cancelled: break;
    }
    gbWebRequestDone = true;
    return recorded;
}
