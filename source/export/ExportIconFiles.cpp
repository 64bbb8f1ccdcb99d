/*
 * Writes one icon file from a set of scaled images. The bool exports call the Result ones, which
 * turn the master into an ExportImageSet, build the size list and pass both to the overloads
 * taking ready images. Those overloads pick the writer, and exportIconFile does the common work:
 * scale, find the path, write. A failure at one step ends the export with that step's reason.
 */
#include "ExportIconFiles.h"

#include "ExportFailures.h"
#include "ExportImageSet.h"
#include "SvgTextUtils.h"
#include "UtilsFiles.h"
#include "UtilsIco.h"
#include "UtilsIcns.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>

bool ScaleIconImages(const wxlunasvg::Bitmap& master, const std::vector<int>& sizes, std::vector<wxImage>& images)
{
    ExportImageSet set(ConvertLunaSVGARGBBitmapToWxImage(master));
    return set.images(sizes, images);
}

bool IconExportPath(const wxString& folder, const wxString& baseName, const wxString& extension, wxString& path)
{
    // The folder is made before the path is built, so `path` keeps its old value when this fails.
    if (!QbEnsureFolderExists(folder))
        return false;
    path = wxFileName(folder, baseName + extension).GetFullPath();
    return true;
}

Result<wxString> ExportFilePath(const wxString& folder, const wxString& fileName)
{
    // Tested separately because the message below would otherwise name an empty folder.
    if (folder.empty())
        return fail(_("No export folder is set."));
    wxString path;
    // The extension is empty because `fileName` already carries its own.
    if (!IconExportPath(folder, fileName, wxString(), path))
        return fail(wxString::Format(_("The export folder %s could not be made."), folder));
    return path;
}

namespace {

using IconWriter = Result<> (*)(const std::vector<wxImage>& images, const wxString& path, const PngEncoder& encodePng);

// The images at `sizes` through `write` into folder / baseName + extension; nothing for no sizes.
Result<> exportIconFile(const wxString& folder, const wxString& baseName, ExportImageSet& images,
                        const std::vector<int>& sizes, const wxString& extension, IconWriter write)
{
    // Leaving here counts as success and happens before the folder is touched, so an export
    // without sizes creates nothing on disk.
    if (sizes.empty())
        return {};
    std::vector<wxImage> scaled;
    // Scaling comes before the path, so an invalid image does not leave a newly made folder
    // behind.
    if (!images.images(sizes, scaled))
        return InvalidImageFailure();
    const Result<wxString> path = ExportFilePath(folder, baseName + extension);
    if (!path)
        return fail(path.reason());
    // Both writers share one signature, so each is handed the set's PNG encoder.
    return write(scaled, path.value(), images.pngEncoder());
}

// Copies the dropped sizes out before any scaling or writing starts, so the caller has them even
// when the export then fails.
ExportSizeList sizeList(const ExportSizeChoice& choice, int nativeSize, std::vector<int64_t>* dropped)
{
    ExportSizeList list = BuildExportSizeList(choice, nativeSize);
    if (dropped)
        *dropped = list.dropped;
    return list;
}

}  // namespace

bool ExportMultipleBitmapsToIco(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                                int nativeSize, const wxString& extension, const ExportSizeChoice& choice,
                                std::vector<int64_t>* dropped)
{
    return ExportIcoFile(folder, baseName, master, nativeSize, extension, choice, dropped).ok();
}

Result<> ExportIcoFile(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                       int nativeSize, const wxString& extension, const ExportSizeChoice& choice,
                       std::vector<int64_t>* dropped)
{
    ExportImageSet images(ConvertLunaSVGARGBBitmapToWxImage(master));
    // The temporary list lives until the whole return expression has finished, so the reference to
    // its sizes stays valid during the export.
    return ExportIcoFile(folder, baseName, images, sizeList(choice, nativeSize, dropped).sizes, extension);
}

Result<> ExportIcoFile(const wxString& folder, const wxString& baseName, ExportImageSet& images,
                       const std::vector<int>& sizes, const wxString& extension)
{
    return exportIconFile(folder, baseName, images, sizes, extension, WriteIco);
}

bool ExportMultipleBitmapsToIcns(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                                 int nativeSize, const wxString& extension, const ExportSizeChoice& choice,
                                 std::vector<int64_t>* dropped)
{
    return ExportIcnsFile(folder, baseName, master, nativeSize, extension, choice, dropped).ok();
}

Result<> ExportIcnsFile(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                        int nativeSize, const wxString& extension, const ExportSizeChoice& choice,
                        std::vector<int64_t>* dropped)
{
    ExportImageSet images(ConvertLunaSVGARGBBitmapToWxImage(master));
    return ExportIcnsFile(folder, baseName, images, sizeList(choice, nativeSize, dropped).sizes, extension);
}

// Takes the sizes by value because it filters them; the caller's list stays complete and can still
// serve another format.
Result<> ExportIcnsFile(const wxString& folder, const wxString& baseName, ExportImageSet& images,
                        std::vector<int> sizes, const wxString& extension)
{
    // Sizes the format has no element for are not scaled at all; with none left there is no file.
    sizes.erase(std::remove_if(sizes.begin(), sizes.end(), [](int side) { return !IsIcnsSide(side); }), sizes.end());
    // A list emptied by the filter is treated like one that was empty from the start: success,
    // with nothing written.
    return exportIconFile(folder, baseName, images, sizes, extension, WriteIcns);
}
