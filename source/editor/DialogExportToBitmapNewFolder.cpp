#include "DialogExportToBitmapNewFolder.h"

namespace {

// A folder cannot hold this many entries of the series in practice; past it something other
// than taken names answers (a file system that says yes to every name).
constexpr int kMaxCounter = 100000;

}  // namespace

Result<wxString> newExportFolderPath(const wxString& parent, const wxString& stem,
                                     const std::function<bool(const wxString&)>& exists)
{
    if (parent.empty())
        return fail(_("You cannot add a new directory to this section."));
    const wxString prefix = parent.EndsWith("/") ? parent + stem : parent + "/" + stem;
    if (!exists(prefix))
        return prefix;
    for (int counter = 0; counter < kMaxCounter; ++counter) {
        const wxString candidate = prefix + wxString::Format("%d", counter);
        if (!exists(candidate))
            return candidate;
    }
    return fail(_("Operation not permitted."));
}
