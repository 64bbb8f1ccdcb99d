#pragma once
// The multiple-bitmap export without its windows: the files of one series (one format at every
// chosen size and scale), and one whole export run that renders the document once, writes the
// series in their order, then the ICO and the ICNS file, and reports everything that failed.
// Every file is written whole or not at all, so a failure never leaves a partial file.
#include "ExportSizes.h"
#include "ExportTasks.h"
#include "Result.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

class ExportImageSet;
class qbSvgDocument;

// The image kind of one series.
enum qbBitmapType {
    qbBitmapPng = 0,    // PNG with alpha
    qbBitmapBmp32 = 1,  // 32-bit BMP with alpha
    qbBitmapBmp24 = 2,  // 24-bit BMP with a key colour for transparency
    qbBitmapJpeg = 3,   // JPEG over the export background colour
};

// One file of a series: the side of the square image and the label in its file name.
struct ExportSeriesEntry {
    int size = 0;
    wxString label;
};

struct ExportSeries {
    std::vector<ExportSeriesEntry> entries;  // in writing order
    std::vector<int64_t> dropped;            // sizes outside kMinExportSize..kMaxExportSize, as chosen
};

// "1x", "1.25x", "1.5x", "10x": the factor percent / 100 without trailing zeros.
wxString ExportScaleLabel(int percent);

// The entries of a series: the standard sizes switched on ("16px" …), the custom sizes in list
// order ("100px"), then each scale switched on, (baseSize * percent + 50) / 100 pixels. Sizes
// may repeat (16x16 and 1x of a 16-unit icon give two files). Sizes that cannot be written go
// to `dropped` instead.
ExportSeries BuildExportSeries(const ExportSizeChoice& choice, int baseSize);

// The extension of a series: ".png", ".bmp", ".jpg"; the 24-bit BMP series ends in
// "_24bpp.bmp" while the 32-bit one is also written, so the two never share a name.
wxString ExportSeriesExtension(qbBitmapType kind, bool bmp32Too);

// baseName + "@" + label + extension.
wxString ExportSeriesFileName(const wxString& baseName, const wxString& label, const wxString& extension);

// The base size of a document: the larger side, truncated; 0 when neither is a positive number.
int ExportBaseSize(float width, float height);

// Writes one series into `folder` (made with its parents when missing, unless there are no
// entries), each entry the master of `images` at its size, in order. Stops at the first file
// that cannot be written (files written before it stay) with the reason, which names the path.
Result<> ExportMultipleBitmaps(const wxString& folder, const wxString& baseName, ExportImageSet& images,
                               const std::vector<ExportSeriesEntry>& entries, const wxString& extension,
                               qbBitmapType kind);

// What one export run could not do, one entry each: a series with its first failed file and
// every file of it that was not written, the ICO file, the ICNS file, the sizes left out, or
// the rendering. A choice that names no file at all is no run: `nothingChosen` says why, and
// nothing was written.
struct MultipleExportReport {
    wxString nothingChosen;
    std::vector<wxString> failures;
    bool ok() const { return failures.empty() && nothingChosen.empty(); }
    // The whole message for the user, naming every failure (or why nothing was chosen).
    wxString message() const;
};

// One export run in its two halves. Made on the thread that owns the document and the settings:
// the document rendered once at 2048 x 2048 and the choice read. write() then makes the files
// on any thread (once), reading neither again, and says what failed.
class MultipleExportRun {
public:
    MultipleExportRun(const qbSvgDocument& document, const wxString& folder, const wxString& baseName,
                      unsigned threads = 0);
    ~MultipleExportRun();
    MultipleExportRun(const MultipleExportRun&) = delete;
    MultipleExportRun& operator=(const MultipleExportRun&) = delete;

    // The files, as RunMultipleBitmapExport describes; `progress` hears on the thread that calls.
    MultipleExportReport write(const ExportTaskProgress& progress = {});

private:
    struct Plan;
    std::unique_ptr<Plan> m_plan;
};

// The export as the export settings choose it: the document rendered once at 2048 x 2048 on a
// transparent background, then the PNG, 32-bit BMP, 24-bit BMP and JPEG series switched on,
// the ICO file and the ICNS file. A failure of one format does not stop the others, and the
// report lists them in that order; each size is scaled once and each PNG stream encoded once
// for all of them. The sizes are scaled, the files encoded and the series written side by side
// on `threads` threads (0: one per processor); every file is the same whatever their number.
// Each file is synced under a temporary name and takes its own as soon as the files before it
// in its series have theirs, so a series always holds a run of whole files from its start.
// `progress` (which may be empty) hears on the calling thread, after each piece, how many of
// all the pieces are done.
MultipleExportReport RunMultipleBitmapExport(const qbSvgDocument& document, const wxString& folder,
                                             const wxString& baseName, const ExportTaskProgress& progress = {},
                                             unsigned threads = 0);
