#include "DialogExportToBitmapChecks.h"

#include <wx/arrstr.h>

#include <vector>

namespace {

// The longest tail the export adds to a base name: the largest size label with the 24-bit BMP
// extension.
const char kLongestSuffix[] = "@2048px_24bpp.bmp";
// The longest file name, in bytes, that Linux file systems take.
constexpr size_t kMaxFileNameBytes = 255;

wxString withoutTrailingBlanks(wxString text)
{
    return text.Trim(true);
}

}  // namespace

Result<wxString> resolveExportFolder(const wxString& typed, const wxString& base, const wxString& home)
{
    wxString text = withoutTrailingBlanks(typed);
    if (text.empty())
        return fail(_("Please enter the folder for the bitmap files."));
    if (text == "~" || text.StartsWith("~/"))
        text = home + text.Mid(1);
    if (!text.StartsWith("/"))
        text = base + "/" + text;
    // The steps resolved by hand: the toolkit's own normalisation would also read a leading
    // "~name" as a home folder.
    std::vector<wxString> steps;
    for (const wxString& step : wxSplit(text, '/', '\0')) {
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            if (!steps.empty())
                steps.pop_back();
            continue;
        }
        steps.push_back(step);
    }
    wxString folder;
    for (const wxString& step : steps)
        folder << "/" << step;
    return folder.empty() ? wxString("/") : folder;
}

Result<> checkExportBaseName(const wxString& name)
{
    const wxString base = withoutTrailingBlanks(name);
    if (base.Contains("/"))
        return fail(
            _("The base filename cannot contain \"/\": the bitmap files are written into the chosen folder.\nPlease "
              "enter the name without a folder."));
    if (base == "." || base == "..")
        return fail(
            wxString::Format(_("\"%s\" cannot be used as the base filename.\nPlease enter another name."), base));
    if (base.utf8_str().length() + sizeof(kLongestSuffix) - 1 > kMaxFileNameBytes)
        return fail(wxString::Format(_("The base filename is too long.\nPlease enter at most %d characters."),
                                     int(kMaxFileNameBytes - (sizeof(kLongestSuffix) - 1))));
    return {};
}
