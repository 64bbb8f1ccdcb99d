// One autosave of a large document as the timer runs it on the interface thread: the SVG text
// of 5,000 elements, its header, and the whole-or-nothing write of the recovery file.
#include "RecoveryFile.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

std::string fiveThousandRects()
{
    std::string text = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>";
    for (int i = 0; i < 5000; ++i)
        text += "<rect id='r" + std::to_string(i) + "' x='" + std::to_string(i % 30) + "' y='" +
                std::to_string(i / 170) + "' width='1.5' height='0.75' fill='#3584e4' stroke='#000000'/>";
    return text + "</svg>";
}

// The large document, modified; empty when it did not load.
std::unique_ptr<qbSvgDocument> modifiedLargeDocument(benchmark::State& state)
{
    auto document = std::make_unique<qbSvgDocument>();
    if (!document->LoadFromData(testSvgAsWritten(wxString::FromUTF8(fiveThousandRects())), "/icons/large.svg") ||
        document->getElements().size() < 5000) {
        state.SkipWithError("the document did not load");
        return nullptr;
    }
    document->setChangeCounter(1);
    state.counters["elements"] = double(document->getElements().size());
    return document;
}

// The whole autosave: the text, its header and the write that reaches the disk.
void BM_AutoSaveFiveThousandElements(benchmark::State& state)
{
    const std::unique_ptr<qbSvgDocument> document = modifiedLargeDocument(state);
    if (!document)
        return;
    char pattern[] = "/tmp/trellisform-autosave-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    RecoveryFile recovery(pattern, 4711);
    for (auto _ : state) {
        const Result<> written = recovery.follow(*document);
        if (!written)
            state.SkipWithError("the write failed");
    }
    std::error_code unknown;
    state.counters["bytes"] = double(std::filesystem::file_size(std::string(recovery.path().fn_str()), unknown));
    recovery.remove();
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_AutoSaveFiveThousandElements)->Unit(benchmark::kMillisecond);

// Its first half alone: the text and its header, without the write.
void BM_AutoSaveTextOfFiveThousandElements(benchmark::State& state)
{
    const std::unique_ptr<qbSvgDocument> document = modifiedLargeDocument(state);
    if (!document)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(recoveryFileBytes(document->getFilePath(), document->getSVG(nullptr, true)));
}
BENCHMARK(BM_AutoSaveTextOfFiveThousandElements)->Unit(benchmark::kMillisecond);

}  // namespace
