#include "ExportMultipleBitmaps.h"

#include "ExportIconFiles.h"
#include "ExportImageSet.h"
#include "ExportSettings.h"
#include "ExportSingleBitmap.h"
#include "ExportSwitches.h"
#include "ExportTasks.h"
#include "Globals.h"
#include "SvgDocument.h"
#include "SafeFileWriter.h"
#include "UtilsIcnsElements.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>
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

// A failure of the file writer as a series says it: the PNG writer's reasons name the path
// already, the other formats put it first.
Result<> saidForSeries(const Result<>& written, const wxString& path, qbBitmapType kind)
{
    if (!written && kind != qbBitmapPng)
        return fail(cannotSave(path) + "\n\n" + written.reason());
    return written;
}

// One file of a series, encoded already, into the temporary of `file`, finished (synced) and
// left for the commit: encoding failures name the path first, and so do the writer's.
Result<> writeEntry(const Result<>& encoded, const std::vector<unsigned char>* bytes, const wxString& path,
                    qbBitmapType kind, SafeFileWriter& file)
{
    if (!encoded)
        return fail(cannotSave(path) + "\n\n" + encoded.reason());
    Result<> written = file.open(path);
    if (written) {
        file.write(bytes->data(), bytes->size());
        written = file.finish();
    }
    return saidForSeries(written, path, kind);
}

// Encoding buffers handed from one file to the next, so that a run allocates (and the system
// maps) the memory of its largest files a few times rather than once per file.
class BufferPool {
public:
    std::vector<unsigned char> take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_free.empty())
            return {};
        std::vector<unsigned char> buffer = std::move(m_free.back());
        m_free.pop_back();
        return buffer;
    }
    void give(std::vector<unsigned char>&& buffer)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(std::move(buffer));
    }

private:
    std::mutex m_mutex;
    std::vector<std::vector<unsigned char>> m_free;
};

// One file of a run's series: its path, and its temporary once written, finished but not yet
// renamed; `made` says why there is none (the folder, the encoding or the write).
struct PendingFile {
    wxString path;
    Result<> made;
    SafeFileWriter file;
};

// The names of one series, taken in series order while its files are made in any order: a
// file takes its name once every file before it has its own, and the first that cannot be made
// (or named) stops the series there. Files made after it are removed, and those not begun yet
// are not made at all.
class SeriesCommits {
public:
    // Whether the series has stopped at a failure; a file not begun yet is then left out.
    bool stopped()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return !m_result;
    }

    // Notes that file `entry` of the series (the `count` files from `first` in `files`) is made,
    // has failed or was left out, and names every file whose predecessors now all have theirs.
    void finished(std::vector<PendingFile>& files, size_t first, size_t count, size_t entry, qbBitmapType kind)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_result) {
            files[first + entry].file.abort();
            return;
        }
        m_ready.resize(count);
        m_ready[entry] = true;
        for (; m_next < count && m_ready[m_next]; ++m_next) {
            PendingFile& file = files[first + m_next];
            Result<> committed = file.made;
            if (committed)
                committed = saidForSeries(file.file.commit(), file.path, kind);
            if (!committed) {
                m_result = committed;
                for (size_t rest = m_next; rest < count; ++rest)
                    if (m_ready[rest])
                        files[first + rest].file.abort();
                return;
            }
        }
    }

    // Ok, or the failure the series stopped at.
    Result<> result()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_result;
    }

    // The entry the series stopped at: it and every entry after it have no file.
    size_t firstUnnamed()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_next;
    }

private:
    std::mutex m_mutex;
    std::vector<bool> m_ready;  // per entry: made, failed or left out
    size_t m_next = 0;          // the first entry without its name
    Result<> m_result;
};

// The files of a series that were not written, by name, after the reason it stopped: the
// reason names only the file it stopped at, and the user would take the others as written.
wxString notWrittenText(const std::vector<wxString>& names)
{
    wxString text;
    for (const wxString& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return wxString::Format(_("Not written: %s"), text);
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
    std::vector<unsigned char> own;
    for (const ExportSeriesEntry& entry : entries) {
        const Result<wxString> path = ExportFilePath(folder, ExportSeriesFileName(baseName, entry.label, extension));
        if (!path)
            return fail(path.reason());
        const std::vector<unsigned char>* bytes = nullptr;
        const Result<> encoded = encodeEntry(images, entry.size, kind, own, bytes);
        SafeFileWriter file;
        if (const Result<> written = writeEntry(encoded, bytes, path.value(), kind, file); !written)
            return written;
        if (const Result<> committed = saidForSeries(file.commit(), path.value(), kind); !committed)
            return committed;
    }
    return {};
}

wxString MultipleExportReport::message() const
{
    if (!nothingChosen.empty())
        return nothingChosen;
    wxString text = gsFullAppName + _(" was unable to export every requested file:");
    for (const wxString& failure : failures)
        text += "\n\n" + failure;
    return text;
}

// Everything a run needs once the document is rendered, taken on the thread that owns the
// document and the settings; writing reads only this.
struct MultipleExportRun::Plan {
    wxString folder;
    wxString baseName;
    unsigned threads = 0;
    wxString nothingChosen;          // why the choice names no file; the run then writes none
    std::vector<wxString> failures;  // what ended the run before any file (the rendering)
    std::optional<ExportImageSet> images;
    ExportSeries series;
    ExportSizeList iconSizes;
    std::vector<qbBitmapType> kinds;
    bool bmp32Too = false;
    bool ico = false;
    bool icns = false;
};

MultipleExportRun::MultipleExportRun(const qbSvgDocument& document, const wxString& folder, const wxString& baseName,
                                     unsigned threads)
    : m_plan(std::make_unique<Plan>())
{
    Plan& plan = *m_plan;
    plan.folder = folder;
    plan.baseName = baseName;
    plan.threads = threads;
    if (const Result<> chosen = checkExportSwitchesChooseFiles(ExportSwitchesFromSettings(), giaCustomSizes); !chosen) {
        plan.nothingChosen = chosen.reason();
        return;
    }
    const wxlunasvg::Document* luna = document.getLunaDocument();
    if (luna == nullptr) {
        plan.failures.push_back(_("Can't render SVG to bitmap."));
        return;
    }
    const Result<wxImage> master = RenderBitmapForExport(*luna, kMasterSide, kMasterSide, threads);
    if (!master) {
        plan.failures.push_back(master.reason());
        return;
    }
    plan.images.emplace(master.value());
    const ExportSizeChoice choice = ExportSizeChoiceFromSettings();
    const int baseSize = ExportBaseSize(document.getIntrinsicWidth(), document.getIntrinsicHeight());
    plan.series = BuildExportSeries(choice, baseSize);
    plan.iconSizes = BuildExportSizeList(choice, baseSize);
    for (const auto& [on, kind] :
         {std::pair{gbBitmapPngIcons, qbBitmapPng}, std::pair{gbBitmapBmpIcons, qbBitmapBmp32},
          std::pair{gbBitmapBmp24Icons, qbBitmapBmp24}, std::pair{gbBitmapJpgIcons, qbBitmapJpeg}})
        if (on)
            plan.kinds.push_back(kind);
    plan.bmp32Too = gbBitmapBmpIcons;
    plan.ico = gbBitmapIcoIcons;
    plan.icns = gbBitmapIcnsIcons;
}

MultipleExportRun::~MultipleExportRun() = default;

MultipleExportReport MultipleExportRun::write(const ExportTaskProgress& progress)
{
    MultipleExportReport report;
    Plan& plan = *m_plan;
    if (!plan.images) {
        report.nothingChosen = plan.nothingChosen;
        report.failures = plan.failures;
        return report;
    }
    ExportImageSet& images = *plan.images;
    const ExportSeries& series = plan.series;
    const ExportSizeList& iconSizes = plan.iconSizes;
    const std::vector<qbBitmapType>& kinds = plan.kinds;
    const wxString& folder = plan.folder;
    const wxString& baseName = plan.baseName;
    const unsigned threads = plan.threads;
    const bool icons = plan.ico || plan.icns;

    // Every side once, the largest first, so that the longest pieces start early.
    std::vector<int> sides;
    if (!kinds.empty())
        for (const ExportSeriesEntry& entry : series.entries)
            sides.push_back(entry.size);
    if (icons)
        sides.insert(sides.end(), iconSizes.sizes.begin(), iconSizes.sizes.end());
    std::sort(sides.begin(), sides.end(), std::greater<int>());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());

    // One file per series and entry, in that order; made largest first. Their paths are taken
    // here, which makes the folder once rather than by several threads at the same moment (a
    // folder that cannot be made is reported by each file).
    const size_t entryCount = series.entries.size();
    std::vector<PendingFile> files(kinds.size() * entryCount);
    std::vector<size_t> fileOrder(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        fileOrder[i] = i;
        const ExportSeriesEntry& entry = series.entries[i % entryCount];
        const wxString extension = ExportSeriesExtension(kinds[i / entryCount], plan.bmp32Too);
        const Result<wxString> path = ExportFilePath(folder, ExportSeriesFileName(baseName, entry.label, extension));
        if (path)
            files[i].path = path.value();
        else
            files[i].made = fail(path.reason());
    }
    std::stable_sort(fileOrder.begin(), fileOrder.end(), [&](size_t a, size_t b) {
        return series.entries[a % entryCount].size > series.entries[b % entryCount].size;
    });
    std::vector<SeriesCommits> commits(kinds.size());

    // One queue without steps between: every side is scaled, then the icon files and every
    // series file are made, each taking its sizes as soon as they are scaled (or waiting for
    // the one scaling it). A file is encoded, written to its temporary and synced at once, which
    // frees its bytes and lets its sync overlap the work of the other threads, and takes its
    // name as soon as the files before it in its series have theirs.
    const size_t iconTasks = icons ? 1 : 0;
    const size_t tasks = sides.size() + iconTasks + files.size();
    // The steps of the progress: every task, then the sync of the folder.
    const size_t total = tasks + 1;
    BufferPool buffers;
    Result<> ico, icns;
    RunExportTasks(
        tasks,
        [&](size_t i) {
            if (i < sides.size()) {
                images.image(sides[i]);
                return;
            }
            i -= sides.size();
            if (i < iconTasks) {
                // The icon files copy the set's images, which only this task does.
                if (plan.ico)
                    ico = ExportIcoFile(folder, baseName, images, iconSizes.sizes, ".ico");
                if (plan.icns)
                    icns = ExportIcnsFile(folder, baseName, images, iconSizes.sizes, ".icns");
                return;
            }
            const size_t index = fileOrder[i - iconTasks];
            const size_t k = index / entryCount;
            PendingFile& file = files[index];
            if (file.made && !commits[k].stopped()) {
                std::vector<unsigned char> own = buffers.take();
                const std::vector<unsigned char>* bytes = nullptr;
                const Result<> encoded =
                    encodeEntry(images, series.entries[index % entryCount].size, kinds[k], own, bytes);
                file.made = writeEntry(encoded, bytes, file.path, kinds[k], file.file);
                buffers.give(std::move(own));
            }
            commits[k].finished(files, k * entryCount, entryCount, index - k * entryCount, kinds[k]);
        },
        threads,
        [&](size_t done, size_t) {
            if (progress)
                progress(done, total);
        });

    // One sync of the folder makes the new names durable.
    const bool anyMade =
        std::any_of(files.begin(), files.end(), [](const PendingFile& file) { return file.made.ok(); });
    const Result<> named = anyMade ? SafeFileWriter::syncFolder(folder) : Result<>();
    if (progress)
        progress(total, total);

    for (size_t i = 0; i < kinds.size(); ++i) {
        const Result<> written = commits[i].result();
        if (written)
            continue;
        std::vector<wxString> notWritten;
        const wxString extension = ExportSeriesExtension(kinds[i], plan.bmp32Too);
        for (size_t entry = commits[i].firstUnnamed(); entry < entryCount; ++entry)
            notWritten.push_back(ExportSeriesFileName(baseName, series.entries[entry].label, extension));
        report.failures.push_back(seriesName(kinds[i]) + ": " + written.reason() + "\n" + notWrittenText(notWritten));
    }
    if (!ico)
        report.failures.push_back(_("ICO file: ") + ico.reason());
    if (!icns)
        report.failures.push_back(_("ICNS file: ") + icns.reason());
    // The ICNS file holds only the sides it has elements for; with none of them chosen there
    // is no file, which the user who ticked it must hear.
    else if (plan.icns && std::none_of(iconSizes.sizes.begin(), iconSizes.sizes.end(), IsIcnsSide))
        report.failures.push_back(_("ICNS file: ") +
                                  _("None of the chosen sizes is one the format holds (16, 32, 48, 64, 128, 256, 512 "
                                    "or 1024 pixels), so no ICNS file was written."));
    if (!named)
        report.failures.push_back(named.reason());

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

MultipleExportReport RunMultipleBitmapExport(const qbSvgDocument& document, const wxString& folder,
                                             const wxString& baseName, const ExportTaskProgress& progress,
                                             unsigned threads)
{
    return MultipleExportRun(document, folder, baseName, threads).write(progress);
}
