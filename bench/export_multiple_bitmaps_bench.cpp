// One icon exported as a shared set: the render at 2048, the PNG series from 16 to 1024 pixels
// with 1x and 2x, the ICO and the ICNS file, into a temporary folder. "Shared" is the export as
// it runs, each size scaled once and each PNG encoded once for all files; "Separate" lets the
// series and each icon file scale (and the ICNS file encode) again, as the writers do alone.
// "Everything" ticks every format, every standard size, every scale and one custom size:
// 102 files, about 45 MB, the heaviest export the dialog can ask for.
#include "test_svg_as_written.h"

#include "ExportIconFiles.h"
#include "ExportImageSet.h"
#include "ExportMultipleBitmaps.h"
#include "ExportSettings.h"
#include "ExportSwitches.h"
#include "SvgDocument.h"
#include "SvgTextUtils.h"
#include "document.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <filesystem>
#include <memory>

namespace {

const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                          "<rect x=\"2\" y=\"2\" width=\"28\" height=\"28\" rx=\"6\" fill=\"#2060B0\"/>"
                          "<path d=\"M8 22 L16 8 L24 22 Z\" fill=\"#F0C020\" stroke=\"#202020\" stroke-width=\"1.5\"/>"
                          "<circle cx=\"16\" cy=\"18\" r=\"3\" fill=\"#FFFFFF\" opacity=\"0.7\"/></svg>";

struct Fixture {
    std::unique_ptr<qbSvgDocument> document = std::make_unique<qbSvgDocument>();
    wxString folder;

    explicit Fixture(bool everything = false)
    {
        document->LoadFromData(testSvgAsWritten(kIcon), "icon.svg");
        folder = wxFileName::CreateTempFileName("trellisform-bench-");
        wxRemoveFile(folder);
        ExportSwitches switches;
        switches.formats = {true, false, false, false, true, true};
        // 16 … 1024 pixels, and 1x and 2x.
        for (size_t i = 0; i < 15; ++i)
            switches.sizes[i] = true;
        switches.scales[0] = switches.scales[3] = true;
        if (everything) {
            switches.formats.fill(true);
            switches.sizes.fill(true);
            switches.scales.fill(true);
            switches.custom = true;
            giaCustomSizes = {100};
        }
        storeExportSwitches(switches);
    }
    ~Fixture()
    {
        std::error_code ec;
        std::filesystem::remove_all(std::string(folder.fn_str()), ec);
    }
};

void BM_ExportSetShared(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        const MultipleExportReport report = RunMultipleBitmapExport(*fixture.document, fixture.folder, "icon");
        if (!report.ok())
            state.SkipWithError(report.message().utf8_str());
    }
}
BENCHMARK(BM_ExportSetShared)->Unit(benchmark::kMillisecond);

void BM_ExportEverything(benchmark::State& state)
{
    Fixture fixture(true);
    const unsigned threads = unsigned(state.range(0));
    for (auto _ : state) {
        const MultipleExportReport report =
            RunMultipleBitmapExport(*fixture.document, fixture.folder, "icon", {}, threads);
        if (!report.ok())
            state.SkipWithError(report.message().utf8_str());
    }
    // The files the last run left: the whole set, no temporaries.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(fixture.folder.fn_str())))
        files += entry.is_regular_file() ? 1 : 0;
    state.counters["files"] = double(files);
}
// On one thread, and on one per processor.
BENCHMARK(BM_ExportEverything)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportSetSeparate(benchmark::State& state)
{
    Fixture fixture;
    const ExportSizeChoice choice = ExportSizeChoiceFromSettings();
    for (auto _ : state) {
        const wxlunasvg::Bitmap master = fixture.document->getLunaDocument()->renderToBitmap(2048, 2048, 0);
        ExportImageSet series(ConvertLunaSVGARGBBitmapToWxImage(master));
        const Result<> png = ExportMultipleBitmaps(fixture.folder, "icon", series,
                                                   BuildExportSeries(choice, 32).entries, ".png", qbBitmapPng);
        const Result<> ico = ExportIcoFile(fixture.folder, "icon", master, 32, ".ico", choice);
        const Result<> icns = ExportIcnsFile(fixture.folder, "icon", master, 32, ".icns", choice);
        if (!png || !ico || !icns)
            state.SkipWithError("an export failed");
    }
}
BENCHMARK(BM_ExportSetSeparate)->Unit(benchmark::kMillisecond);

}  // namespace
