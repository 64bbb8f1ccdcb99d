#include "MainFrameIconExport.h"

#include "SvgTextUtils.h"
#include "UtilsFiles.h"
#include "UtilsIco.h"
#include "UtilsIcns.h"

#include <wx/filename.h>

#include <algorithm>
#include <new>

bool ScaleIconImages(const wxlunasvg::Bitmap& master, const std::vector<int>& sizes, std::vector<wxImage>& images)
{
    images.clear();
    const wxImage source = ConvertLunaSVGARGBBitmapToWxImage(master);
    if (!source.IsOk())
        return false;
    try {
        for (const int size : sizes) {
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

bool IconExportPath(const wxString& folder, const wxString& baseName, const wxString& extension, wxString& path)
{
    if (!QbEnsureFolderExists(folder))
        return false;
    path = wxFileName(folder, baseName + extension).GetFullPath();
    return true;
}

namespace {

using IconWriter = bool (*)(const std::vector<wxImage>& images, const wxString& path);

bool writeIcns(const std::vector<wxImage>& images, const wxString& path)
{
    return SaveICNS(images, path);
}

// The master at `sizes` through `write` into folder / baseName + extension; nothing for no sizes.
bool exportIconFile(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                    const std::vector<int>& sizes, const wxString& extension, IconWriter write)
{
    if (sizes.empty())
        return true;
    std::vector<wxImage> images;
    wxString path;
    return ScaleIconImages(master, sizes, images) && IconExportPath(folder, baseName, extension, path) &&
           write(images, path);
}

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
    return exportIconFile(folder, baseName, master, sizeList(choice, nativeSize, dropped).sizes, extension, SaveICO);
}

bool ExportMultipleBitmapsToIcns(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                                 int nativeSize, const wxString& extension, const ExportSizeChoice& choice,
                                 std::vector<int64_t>* dropped)
{
    std::vector<int> sizes = sizeList(choice, nativeSize, dropped).sizes;
    // Sizes the format has no element for are not scaled at all; with none left there is no file.
    sizes.erase(std::remove_if(sizes.begin(), sizes.end(), [](int side) { return !IsIcnsSide(side); }), sizes.end());
    return exportIconFile(folder, baseName, master, sizes, extension, writeIcns);
}
