/*
 * Turns the outcome of an ended web request into a Result and updates its record: text is decoded
 * from UTF-8, a download is moved to its destination.
 */
#include "WebRequestState.h"

#include <wx/filefn.h>
#include <wx/intl.h>

namespace {

Result<> recordFailure(const wxString& error, WebRequestRecord& record)
{
    record.text.clear();
    return fail(wxString::Format(_("The web request failed: %s."), error));
}

Result<> recordCompletion(const WebRequestOutcome& outcome, WebRequestRecord& record)
{
    if (record.kind == WebRequestRecord::Kind::text) {
        record.text = wxString::FromUTF8(outcome.body.data(), outcome.body.size());
        return {};
    }
    // An existing destination file is overwritten; an empty destination counts as a failed move.
    if (record.destination.empty() || !wxRenameFile(outcome.downloadedFile, record.destination, true))
        return recordFailure("the download could not be moved to " + record.destination, record);
    return {};
}

}  // namespace

Result<> handleWebRequestState(const WebRequestOutcome& outcome, WebRequestRecord& record)
{
    // Stands for a cancelled request, which leaves the record's text untouched, whereas a failure
    // clears it.
    Result<> recorded = fail(_("The web request was cancelled."));
    switch (outcome.state) {
    case WebRequestState::Completed: recorded = recordCompletion(outcome, record); break;
    case WebRequestState::Failed: recorded = recordFailure(outcome.error, record); break;
    case WebRequestState::Cancelled: break;
    }
    // Set for every outcome, also when the move failed.
    record.done = true;
    return recorded;
}
