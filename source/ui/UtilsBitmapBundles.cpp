#include "UtilsBitmapBundles.h"

#include "SvgTextUtils.h"
#include "UtilsBitmapSizes.h"
#include "UtilsFiles.h"
#include "UtilsSvgRender.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/vector.h>

namespace {

// The master resampled to every size of the scales; the bitmaps that could be made.
wxBitmapBundle bundleFromMaster(const wxImage& master, int width, int height)
{
    if (!master.IsOk())
        return wxBitmapBundle();
    wxVector<wxBitmap> bitmaps;
    for (const wxSize& size : bundleImageSizes(width, height)) {
        const wxImage scaled = master.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
        if (!scaled.IsOk())
            continue;
        const wxBitmap bitmap(scaled, -1, 1.0);
        if (bitmap.IsOk())
            bitmaps.push_back(bitmap);
    }
    if (bitmaps.empty())
        return wxBitmapBundle();
    return wxBitmapBundle::FromBitmaps(bitmaps);
}

}  // namespace

wxBitmapBundle BitmapBundleFromSvg(const wxString& svg, int width, int height)
{
    // The largest image is rendered; the others are resampled from it. A size that has no
    // images (bundleImageSizes) is refused before anything is rendered.
    const std::vector<wxSize> sizes = bundleImageSizes(width, height);
    if (sizes.empty())
        return wxBitmapBundle();
    const wxSize largest = sizes.back();
    const wxImage master = ConvertLunaSVGARGBBitmapToWxImage(RenderSvgResource(svg, largest.x, largest.y, 0));
    return bundleFromMaster(master, width, height);
}

wxBitmapBundle BitmapBundleFromBitmap(const wxBitmap& bitmap, int width, int height)
{
    if (!bitmap.IsOk())
        return wxBitmapBundle();
    return bundleFromMaster(bitmap.ConvertToImage(), width, height);
}

wxBitmapBundle BitmapBundleFromPictures(int width, int height, const std::function<wxBitmap(int, int, double)>& make)
{
    wxVector<wxBitmap> bitmaps;
    for (const BundleImage& image : bundleImages(width, height)) {
        const wxBitmap bitmap = make(image.size.x, image.size.y, image.factor);
        if (bitmap.IsOk())
            bitmaps.push_back(bitmap);
    }
    if (bitmaps.empty())
        return wxBitmapBundle();
    return wxBitmapBundle::FromBitmaps(bitmaps);
}

wxBitmapBundle LoadBitmapBundleFromPNGFile(const wxString& path, int size)
{
    // A missing file is an ordinary failure here, not something for the log.
    if (size < 1 || !QbFileExists(path))
        return wxBitmapBundle();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    if (!picture.LoadFile(path, wxBITMAP_TYPE_PNG))
        return wxBitmapBundle();
    return bundleFromMaster(picture, size, size);
}

wxBitmapBundle LoadBitmapBundleFromPNGResource(const wxString& name, int size)
{
    const wxFileName file(wxStandardPaths::Get().GetResourcesDir(), name, "png");
    return LoadBitmapBundleFromPNGFile(file.GetFullPath(), size);
}
