#pragma once
// The single-bitmap export without its windows: the ten formats it offers, the document
// rendered at the chosen size, and that image written in one of the formats. Every format is
// made in memory first and then written whole (UtilsWholeFile.h), so a failure leaves an older
// file of that name untouched and no partial file.
#include "Result.h"

#include <wx/image.h>
#include <wx/string.h>

#include <vector>

namespace wxlunasvg {
class Document;
}

// Formats by index: 0 PNG, 1 BMP 32-bit, 2 BMP 24-bit with a key colour, 3 GIF, 4 JPEG, 5 PCX,
// 6 PNM, 7 TGA, 8 TIFF, 9 XPM.
constexpr int kBitmapExportFormatCount = 10;

// "PNG", "BMP", "BMP", "GIF", "JPEG", "PCX", "PNM", "TGA", "TIFF", "XPM"; empty out of range.
wxString BitmapExportShortName(int format);
// The file dialog's filter of the format, e.g. "PNG files (*.png)|*.png"; empty out of range.
wxString BitmapExportWildcard(int format);
// The format as the export dialog lists it, e.g. " PNG - 32BPP RGB/Alpha Channel".
wxString BitmapExportChoiceItem(int format);

// The document rendered at width x height pixels (its sides scaled independently) on a
// transparent background, as a straight-alpha image. Fails with "Can't render SVG to bitmap."
// when the renderer gives no pixels (a side below 1, a document of zero size, no memory) and
// "Can't convert rendered bitmap to RGB/A image." when the conversion does. The conversion runs
// in bands of rows on `threads` threads (0: one per processor); the pixels are the same on any.
Result<wxImage> RenderBitmapForExport(const wxlunasvg::Document& document, int width, int height, unsigned threads = 1);

// gBitmapJpegQuality := 90, or the integer of "Options/Export/BitmapJpegQuality" held to
// 0..100 when the configuration has that key.
void LoadBitmapJpegQuality();

// Writes the rendered image (with alpha) as `format` to `path`. The formats without alpha are
// flattened first: BMP 24-bit onto gBmp24bppTransparencyColor at or below gBmp24bppThreshold
// and over gBmp24bppMatteColor above it; JPEG, PCX, PNM and XPM over gExportBackgroundColor.
// GIF gets at most 256 colours, one of them transparent for every pixel with alpha below 128.
// JPEG uses gBitmapJpegQuality (load it first). TIFF keeps alpha as unassociated alpha
// (EncodeTiff). The reason of a failure is "Can't save bitmap
// to file" with the path and what went wrong, or "Can't Quantize RGB/A image.".
Result<> WriteBitmapExportFile(const wxImage& image, int format, const wxString& path);
// The bytes WriteBitmapExportFile writes, made in `out` (replacing what it held) without a file;
// only reads `image`, so several threads may encode one image at once. The reason of a failure
// is what went wrong without the path ("The image could not be flattened.", "Can't Quantize
// RGB/A image.", …).
Result<> EncodeBitmapExportFile(const wxImage& image, int format, std::vector<unsigned char>& out);
