#pragma once
// Icon files of the multiple-bitmap export: the steps every icon format shares (the images at
// the chosen sizes, the target path in the export folder) and the ICO and ICNS exports.
#include "ExportSizes.h"
#include "Result.h"

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

class ExportImageSet;

namespace wxlunasvg {
class Bitmap;
}

// The master bitmap (the document rendered once, large, on a transparent background) as a
// straight-alpha image scaled with high-quality resampling to every size of `sizes`, in that
// order, each square. False, with `images` empty, when the master has no pixels or a scale fails.
bool ScaleIconImages(const wxlunasvg::Bitmap& master, const std::vector<int>& sizes, std::vector<wxImage>& images);

// `folder` joined with `baseName` + `extension` into `path`, after making the folder (missing
// parents included, permissions 0777 less the umask) when it does not exist. False for an
// empty folder and when it cannot be made (QbEnsureFolderExists).
bool IconExportPath(const wxString& folder, const wxString& baseName, const wxString& extension, wxString& path);

// `folder` (made when missing, as IconExportPath) joined with `fileName`; the reason names the
// folder when it cannot be made.
Result<wxString> ExportFilePath(const wxString& folder, const wxString& fileName);

// Writes one ICO file (SaveICO) holding the master scaled to every size BuildExportSizeList
// gives for `choice` and `nativeSize`; the sizes it dropped as out of range go to `dropped`
// when that is not null. With no size chosen nothing is written and the result is true. False
// when the master cannot be converted, the folder cannot be made or the file cannot be written;
// ExportIcoFile says which.
bool ExportMultipleBitmapsToIco(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                                int nativeSize, const wxString& extension, const ExportSizeChoice& choice,
                                std::vector<int64_t>* dropped = nullptr);
// ExportMultipleBitmapsToIco with the reason of a failure, for the export to show.
Result<> ExportIcoFile(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                       int nativeSize, const wxString& extension, const ExportSizeChoice& choice,
                       std::vector<int64_t>* dropped = nullptr);

// Writes one ICNS file (SaveICNS) holding the master scaled to those sizes BuildExportSizeList
// gives that the format knows (IsIcnsSide); `dropped` as for the ICO export. When none of the
// chosen sizes is one of them nothing is written and the result is true. False as for the ICO
// export; ExportIcnsFile says why.
bool ExportMultipleBitmapsToIcns(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                                 int nativeSize, const wxString& extension, const ExportSizeChoice& choice,
                                 std::vector<int64_t>* dropped = nullptr);
Result<> ExportIcnsFile(const wxString& folder, const wxString& baseName, const wxlunasvg::Bitmap& master,
                        int nativeSize, const wxString& extension, const ExportSizeChoice& choice,
                        std::vector<int64_t>* dropped = nullptr);

// The ICO and ICNS files of an export that has scaled its images already: `sizes` (ascending,
// from BuildExportSizeList) taken from `images`, which also gives the ICNS file its PNG
// elements. Nothing is written for no sizes (for ICNS: none the format knows).
Result<> ExportIcoFile(const wxString& folder, const wxString& baseName, ExportImageSet& images,
                       const std::vector<int>& sizes, const wxString& extension);
Result<> ExportIcnsFile(const wxString& folder, const wxString& baseName, ExportImageSet& images,
                        std::vector<int> sizes, const wxString& extension);
