#include "MainFrameIconExport.h"

#include "SvgTextUtils.h"
#include "UtilsFiles.h"
#include "UtilsIco.h"

#include <wx/filename.h>

#include <new>

bool ScaleIconImages(const wxlunasvg::Bitmap& master, const std::vector<int>& sizes,
                     std::vector<wxImage>& images)
{
    images.clear();
    const wxImage source = ConvertLunaSVGARGBBitmapToWxImage(master);
    if(!source.IsOk())
        return false;
    try {
        for(const int size : sizes) {
            if(size < kMinExportSize || size > kMaxExportSize) {
                images.clear();
                return false;
            }
            wxImage scaled = source.Scale(size, size, wxIMAGE_QUALITY_HIGH);
            if(!scaled.IsOk()) {
                images.clear();
                return false;
            }
            images.push_back(std::move(scaled));
        }
    } catch(const std::bad_alloc&) {
        images.clear();
        return false;
    }
    return true;
}

bool IconExportPath(const wxString& folder, const wxString& baseName, const wxString& extension,
                    wxString& path)
{
    if(!QbEnsureFolderExists(folder))
        return false;
    path = wxFileName(folder, baseName + extension).GetFullPath();
    return true;
}

bool ExportMultipleBitmapsToIco(const wxString& folder, const wxString& baseName,
                                const wxlunasvg::Bitmap& master, int nativeSize, const wxString& extension,
                                const ExportSizeChoice& choice, std::vector<int64_t>* dropped)
{
    const ExportSizeList list = BuildExportSizeList(choice, nativeSize);
    if(dropped)
        *dropped = list.dropped;
    if(list.sizes.empty())
        return true;
    std::vector<wxImage> images;
    wxString path;
    return ScaleIconImages(master, list.sizes, images) && IconExportPath(folder, baseName, extension, path)
           && SaveICO(images, path);
}
