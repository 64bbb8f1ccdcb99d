/*
 * Turns one rendered master bitmap into a single icon file that holds it at several sizes. The
 * size choice becomes a list, the master is scaled to each size, the folder is made if need be,
 * and the images go to the format's writer. ICO and ICNS share this path and differ in the writer
 * and in the ICNS filter on the sizes. The bool functions run the Result ones and keep only
 * whether they succeeded.
 */
#include "MainFrameIconExport.h"

#include "ExportFailures.h"
#include "SvgTextUtils.h"
#include "UtilsFiles.h"
#include "UtilsIco.h"
#include "UtilsIcns.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <new>

// All or nothing: on true `images` holds one square image per size, in the order of `sizes`; on
// false it is empty. Each image is scaled from the master rather than from the one before, so
// losses do not add up. A master that is not square is stretched.
bool ScaleIconImages(const wxlunasvg::Bitmap& master, const std::vector<int>& sizes, std::vector<wxImage>& images)
{
    images.clear();
    const wxImage source = ConvertLunaSVGARGBBitmapToWxImage(master);
    if (!source.IsOk())
        return false;
    try {
        for (const int size : sizes) {
            // One size out of range fails the whole list, and is caught before Scale would
            // allocate an image of that size.
            if (size < kMinExportSize || size > kMaxExportSize) {
                images.clear();
                return false;
            }
            wxImage scaled = source.Scale(size, size, wxIMAGE_QUALITY_HIGH);
            if (!scaled.IsOk()) {
                images.clear();
                return false;
            }
            images.push_back(std::move(scaled));
        }
    } catch (const std::bad_alloc&) {
        images.clear();
        return false;
    }
    return true;
}

// `path` is set only on success; when the folder cannot be made it keeps its old value.
bool IconExportPath(const wxString& folder, const wxString& baseName, const wxString& extension, wxString& path)
{
    if (!QbEnsureFolderExists(folder))
        return false;
    path = wxFileName(folder, baseName + extension).GetFullPath();
    return true;
}

namespace {

using IconWriter = Result<> (*)(const std::vector<wxImage>& images, const wxString& path);

// Has exactly the IconWriter signature, so exportIconFile can take it as a function pointer.
Result<> writeIcns(const std::vector<wxImage>& images, const wxString& path)
{
    return WriteIcns(images, path);
}

// The master at `sizes` through `write` into folder / baseName + extension; nothing for no sizes.
Result<> exportIconFile(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                        const std::vector<int>& sizes, const wxString& extension, IconWriter write)
{
    if (sizes.empty())
        return {};
    std::vector<wxImage> images;
    // Scaling comes before the folder is made, so a bad master or size leaves no new folder
    // behind.
    if (!ScaleIconImages(master, sizes, images))
        return InvalidImageFailure();
    wxString path;
    if (folder.empty())
        return fail(_("No export folder is set."));
    if (!IconExportPath(folder, baseName, extension, path))
        return fail(wxString::Format(_("The export folder %s could not be made."), folder));
    return write(images, path);
}

// A given `dropped` is overwritten, not added to; null means the caller does not want the list.
ExportSizeList sizeList(const ExportSizeChoice& choice, int nativeSize, std::vector<int64_t>* dropped)
{
    ExportSizeList list = BuildExportSizeList(choice, nativeSize);
    if (dropped)
        *dropped = list.dropped;
    return list;
}

}  // namespace

// True also when the choice gives no sizes, so it does not prove that a file was written.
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
    return exportIconFile(folder, baseName, master, sizeList(choice, nativeSize, dropped).sizes, extension, WriteIco);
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
    // `dropped` is filled at this point, so sizes the ICNS filter below takes out are not added to
    // it.
    std::vector<int> sizes = sizeList(choice, nativeSize, dropped).sizes;
    // Sizes the format has no element for are not scaled at all; with none left there is no file.
    sizes.erase(std::remove_if(sizes.begin(), sizes.end(), [](int side) { return !IsIcnsSide(side); }), sizes.end());
    return exportIconFile(folder, baseName, master, sizes, extension, writeIcns);
}
