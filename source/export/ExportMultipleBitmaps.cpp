#include "ExportMultipleBitmaps.h"

#include "ExportImageSet.h"
#include "ExportSettings.h"
#include "Globals.h"
#include "MainFrameBitmapExport.h"
#include "MainFrameIconExport.h"
#include "SvgDocument.h"
#include "UtilsWholeFile.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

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

// One file of a series; the PNG stream comes from the set, so the ICNS file reuses it.
Result<> writeEntry(ExportImageSet& images, int size, const wxString& path, qbBitmapType kind)
{
    const wxString intro = _("Can't save bitmap to file") + " " + path;
    if (kind != qbBitmapPng) {
        const wxImage* image = images.image(size);
        if (image == nullptr)
            return fail(intro + "\n\n" + _("The image could not be scaled to that size."));
        return WriteBitmapExportFile(*image, singleExportFormat(kind), path);
    }
    const std::vector<unsigned char>* png = images.png(size);
    if (png == nullptr)
        return fail(intro + "\n\n" + _("The image could not be encoded as PNG."));
    return WriteWholeFile(path, png->data(), png->size());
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
        if (const Result<> written = writeEntry(images, entry.size, path.value(), kind); !written)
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
                                             const wxString& baseName)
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

    const bool anySeries = gbBitmapPngIcons || gbBitmapBmpIcons || gbBitmapBmp24Icons || gbBitmapJpgIcons;
    std::vector<int64_t> leftOut = anySeries ? series.dropped : std::vector<int64_t>();
    const struct {
        bool on;
        qbBitmapType kind;
    } kinds[] = {{gbBitmapPngIcons, qbBitmapPng},
                 {gbBitmapBmpIcons, qbBitmapBmp32},
                 {gbBitmapBmp24Icons, qbBitmapBmp24},
                 {gbBitmapJpgIcons, qbBitmapJpeg}};
    for (const auto& format : kinds) {
        if (!format.on)
            continue;
        const wxString extension = ExportSeriesExtension(format.kind, gbBitmapBmpIcons);
        if (const Result<> written =
                ExportMultipleBitmaps(folder, baseName, images, series.entries, extension, format.kind);
            !written)
            report.failures.push_back(seriesName(format.kind) + ": " + written.reason());
    }

    const ExportSizeList iconSizes = BuildExportSizeList(choice, baseSize);
    if (gbBitmapIcoIcons || gbBitmapIcnsIcons)
        leftOut.insert(leftOut.end(), iconSizes.dropped.begin(), iconSizes.dropped.end());
    if (gbBitmapIcoIcons)
        if (const Result<> written = ExportIcoFile(folder, baseName, images, iconSizes.sizes, ".ico"); !written)
            report.failures.push_back(_("ICO file: ") + written.reason());
    if (gbBitmapIcnsIcons)
        if (const Result<> written = ExportIcnsFile(folder, baseName, images, iconSizes.sizes, ".icns"); !written)
            report.failures.push_back(_("ICNS file: ") + written.reason());

    std::sort(leftOut.begin(), leftOut.end());
    leftOut.erase(std::unique(leftOut.begin(), leftOut.end()), leftOut.end());
    if (!leftOut.empty())
        report.failures.push_back(wxString::Format(_("Sizes left out, since a side must be %d to %d pixels: %s"),
                                                   kMinExportSize, kMaxExportSize, sizeListText(leftOut)));
    return report;
}
