#include "ExportMultipleBitmaps.h"

#include "ExportImageSet.h"
#include "ExportSettings.h"
#include "ExportTasks.h"
#include "Globals.h"
#include "MainFrameBitmapExport.h"
#include "MainFrameIconExport.h"
#include "SvgDocument.h"
#include "UtilsWholeFile.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// The side the document is rendered at once; every file is scaled from it.
constexpr int kMasterSide = 2048;

// The single export's format that writes a series kind other than PNG.
int singleExportFormat(qbBitmapType kind)
{
    switch (kind) {
    case qbBitmapBmp32: return 1;
    case qbBitmapBmp24: return 2;
    case qbBitmapJpeg: return 4;
    default: return 0;
    }
}

wxString seriesName(qbBitmapType kind)
{
    switch (kind) {
    case qbBitmapBmp32: return _("32-bit BMP files");
    case qbBitmapBmp24: return _("24-bit BMP files");
    case qbBitmapJpeg: return _("JPEG files");
    default: return _("PNG files");
    }
}

// The bytes of one file of a series, `own` holding them unless they are the set's PNG stream
// (which the ICO and ICNS files share). Only reads the set's images, so files are encoded side
// by side. The reason of a failure is said without the path.
Result<> encodeEntry(ExportImageSet& images, int size, qbBitmapType kind, std::vector<unsigned char>& own,
                     const std::vector<unsigned char>*& bytes)
{
    bytes = nullptr;
    if (kind == qbBitmapPng) {
        bytes = images.png(size);
        return bytes != nullptr ? Result<>() : fail(_("The image could not be encoded as PNG."));
    }
    const wxImage* image = images.image(size);
    if (image == nullptr)
        return fail(_("The image could not be scaled to that size."));
    if (const Result<> encoded = EncodeBitmapExportFile(*image, singleExportFormat(kind), own); !encoded)
        return encoded;
    bytes = &own;
    return {};
}

wxString cannotSave(const wxString& path)
{
    return _("Can't save bitmap to file") + " " + path;
}

// One file of a series at its path: encoding failures name the path first, and so do the
// writer's failures for the formats other than PNG, whose writer names it itself.
Result<> writeEntry(const Result<>& encoded, const std::vector<unsigned char>* bytes, const wxString& path,
                    qbBitmapType kind)
{
    if (!encoded)
        return fail(cannotSave(path) + "\n\n" + encoded.reason());
    const Result<> written = WriteWholeFile(path, bytes->data(), bytes->size());
    if (!written && kind != qbBitmapPng)
        return fail(cannotSave(path) + "\n\n" + written.reason());
    return written;
}

// The files of one series, encoded already, written in order up to the first that fails.
struct EncodedFile {
    Result<> encoded;
    std::vector<unsigned char> own;
    const std::vector<unsigned char>* bytes = nullptr;
};

Result<> writeSeries(const wxString& folder, const wxString& baseName, const std::vector<ExportSeriesEntry>& entries,
                     const wxString& extension, qbBitmapType kind, const EncodedFile* files)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        const Result<wxString> path =
            ExportFilePath(folder, ExportSeriesFileName(baseName, entries[i].label, extension));
        if (!path)
            return fail(path.reason());
        if (const Result<> written = writeEntry(files[i].encoded, files[i].bytes, path.value(), kind); !written)
            return written;
    }
    return {};
}

wxString sizeListText(const std::vector<int64_t>& sizes)
{
    wxString text;
    for (const int64_t size : sizes)
        text += (text.empty() ? "" : ", ") + wxString::Format("%lld", static_cast<long long>(size));
    return text;
}

}  // namespace

wxString ExportScaleLabel(int percent)
{
    wxString label = wxString::Format("%d", percent / 100);
    const int fraction = percent % 100;
    if (fraction % 10 != 0)
        label += wxString::Format(".%02d", fraction);
    else if (fraction != 0)
        label += wxString::Format(".%d", fraction / 10);
    return label + "x";
}

ExportSeries BuildExportSeries(const ExportSizeChoice& choice, int baseSize)
{
    ExportSeries series;
    const auto add = [&series](int64_t size, const wxString& label) {
        if (size >= kMinExportSize && size <= kMaxExportSize)
            series.entries.push_back({int(size), label});
        else
            series.dropped.push_back(size);
    };
    for (size_t i = 0; i < kStandardExportSizes.size(); ++i)
        if (choice.standard[i])
            add(kStandardExportSizes[i], wxString::Format("%dpx", kStandardExportSizes[i]));
    if (choice.custom)
        for (const int size : choice.customSizes)
            add(size, wxString::Format("%dpx", size));
    for (size_t i = 0; i < kExportScalePercents.size(); ++i)
        if (choice.scales[i])
            add((int64_t(baseSize) * kExportScalePercents[i] + 50) / 100, ExportScaleLabel(kExportScalePercents[i]));
    return series;
}

wxString ExportSeriesExtension(qbBitmapType kind, bool bmp32Too)
{
    switch (kind) {
    case qbBitmapBmp32: return ".bmp";
    case qbBitmapBmp24: return bmp32Too ? "_24bpp.bmp" : ".bmp";
    case qbBitmapJpeg: return ".jpg";
    default: return ".png";
    }
}

wxString ExportSeriesFileName(const wxString& baseName, const wxString& label, const wxString& extension)
{
    return baseName + "@" + label + extension;
}

int ExportBaseSize(float width, float height)
{
    const float side = std::max(width, height);
    // A size the int cannot hold gives scales far past the limit, which the series drops.
    if (!(side >= 1.0f))
        return 0;
    return side >= 1.0e9f ? 1000000000 : int(side);
}

Result<> ExportMultipleBitmaps(const wxString& folder, const wxString& baseName, ExportImageSet& images,
                               const std::vector<ExportSeriesEntry>& entries, const wxString& extension,
                               qbBitmapType kind)
{
    if (entries.empty())
        return {};
    if (!images.valid())
        return fail(_("Can't convert rendered bitmap to RGB/A image."));
    for (const ExportSeriesEntry& entry : entries) {
        const Result<wxString> path = ExportFilePath(folder, ExportSeriesFileName(baseName, entry.label, extension));
        if (!path)
            return fail(path.reason());
        EncodedFile file;
        file.encoded = encodeEntry(images, entry.size, kind, file.own, file.bytes);
        if (const Result<> written = writeEntry(file.encoded, file.bytes, path.value(), kind); !written)
            return written;
    }
    return {};
}

wxString MultipleExportReport::message() const
{
    wxString text = gsFullAppName + _(" was unable to export every requested file:");
    for (const wxString& failure : failures)
        text += "\n\n" + failure;
    return text;
}

MultipleExportReport RunMultipleBitmapExport(const qbSvgDocument& document, const wxString& folder,
                                             const wxString& baseName, const ExportTaskProgress& progress,
                                             unsigned threads)
{
    MultipleExportReport report;
    const wxlunasvg::Document* luna = document.getLunaDocument();
    if (luna == nullptr) {
        report.failures.push_back(_("Can't render SVG to bitmap."));
        return report;
    }
    const Result<wxImage> master = RenderBitmapForExport(*luna, kMasterSide, kMasterSide);
    if (!master) {
        report.failures.push_back(master.reason());
        return report;
    }
    ExportImageSet images(master.value());
    const ExportSizeChoice choice = ExportSizeChoiceFromSettings();
    const int baseSize = ExportBaseSize(document.getIntrinsicWidth(), document.getIntrinsicHeight());
    const ExportSeries series = BuildExportSeries(choice, baseSize);
    const ExportSizeList iconSizes = BuildExportSizeList(choice, baseSize);

    std::vector<qbBitmapType> kinds;
    for (const auto& [on, kind] :
         {std::pair{gbBitmapPngIcons, qbBitmapPng}, std::pair{gbBitmapBmpIcons, qbBitmapBmp32},
          std::pair{gbBitmapBmp24Icons, qbBitmapBmp24}, std::pair{gbBitmapJpgIcons, qbBitmapJpeg}})
        if (on)
            kinds.push_back(kind);
    const bool icons = gbBitmapIcoIcons || gbBitmapIcnsIcons;

    // Every side once, the largest first, so that the longest pieces start early.
    std::vector<int> sides;
    if (!kinds.empty())
        for (const ExportSeriesEntry& entry : series.entries)
            sides.push_back(entry.size);
    if (icons)
        sides.insert(sides.end(), iconSizes.sizes.begin(), iconSizes.sizes.end());
    std::sort(sides.begin(), sides.end(), std::greater<int>());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());

    // One encoded file per series and entry, in that order; encoded largest first.
    const size_t entryCount = series.entries.size();
    std::vector<EncodedFile> files(kinds.size() * entryCount);
    std::vector<size_t> encodingOrder(files.size());
    for (size_t i = 0; i < files.size(); ++i)
        encodingOrder[i] = i;
    std::stable_sort(encodingOrder.begin(), encodingOrder.end(), [&](size_t a, size_t b) {
        return series.entries[a % entryCount].size > series.entries[b % entryCount].size;
    });

    // Progress over the three steps: scaling, encoding, writing (a series or the icon files).
    const size_t writers = kinds.size() + (icons ? 1 : 0);
    const size_t total = sides.size() + files.size() + writers;
    size_t before = 0;
    const ExportTaskProgress step = [&](size_t done, size_t) {
        if (progress)
            progress(before + done, total);
    };

    RunExportTasks(
        sides.size(), [&](size_t i) { images.image(sides[i]); }, threads, step);
    before += sides.size();
    RunExportTasks(
        files.size(),
        [&](size_t i) {
            EncodedFile& file = files[encodingOrder[i]];
            const qbBitmapType kind = kinds[encodingOrder[i] / entryCount];
            file.encoded =
                encodeEntry(images, series.entries[encodingOrder[i] % entryCount].size, kind, file.own, file.bytes);
        },
        threads, step);
    before += files.size();

    // The folder is made once here rather than by several writers at the same moment; a
    // folder that cannot be made is reported by each writer as before.
    if (writers > 0)
        ExportFilePath(folder, wxString());
    std::vector<Result<>> written(kinds.size());
    Result<> ico, icns;
    RunExportTasks(
        writers,
        [&](size_t i) {
            if (i < kinds.size()) {
                const wxString extension = ExportSeriesExtension(kinds[i], gbBitmapBmpIcons);
                written[i] =
                    writeSeries(folder, baseName, series.entries, extension, kinds[i], files.data() + i * entryCount);
                return;
            }
            // The icon files copy the set's images, which only this task does.
            if (gbBitmapIcoIcons)
                ico = ExportIcoFile(folder, baseName, images, iconSizes.sizes, ".ico");
            if (gbBitmapIcnsIcons)
                icns = ExportIcnsFile(folder, baseName, images, iconSizes.sizes, ".icns");
        },
        threads, step);

    for (size_t i = 0; i < kinds.size(); ++i)
        if (!written[i])
            report.failures.push_back(seriesName(kinds[i]) + ": " + written[i].reason());
    if (!ico)
        report.failures.push_back(_("ICO file: ") + ico.reason());
    if (!icns)
        report.failures.push_back(_("ICNS file: ") + icns.reason());

    std::vector<int64_t> leftOut = kinds.empty() ? std::vector<int64_t>() : series.dropped;
    if (icons)
        leftOut.insert(leftOut.end(), iconSizes.dropped.begin(), iconSizes.dropped.end());
    std::sort(leftOut.begin(), leftOut.end());
    leftOut.erase(std::unique(leftOut.begin(), leftOut.end()), leftOut.end());
    if (!leftOut.empty())
        report.failures.push_back(wxString::Format(_("Sizes left out, since a side must be %d to %d pixels: %s"),
                                                   kMinExportSize, kMaxExportSize, sizeListText(leftOut)));
    return report;
}
