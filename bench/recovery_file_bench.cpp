// One autosave of a large document as the timer runs it on the interface thread: the SVG text
// of 5,000 elements, its header, and the whole-or-nothing write of the recovery file.
#include "RecoveryFile.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string fiveThousandRects()
{
    std::string text = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>";
    for (int i = 0; i < 5000; ++i)
        text += "<rect id='r" + std::to_string(i) + "' x='" + std::to_string(i % 30) + "' y='" +
                std::to_string(i / 170) + "' width='1.5' height='0.75' fill='#3584e4' stroke='#000000'/>";
    return text + "</svg>";
}

void BM_AutoSaveFiveThousandElements(benchmark::State& state)
{
    qbSvgDocument document;
    if (!document.LoadFromData(testSvgAsWritten(wxString::FromUTF8(fiveThousandRects())), "/icons/large.svg")) {
        state.SkipWithError("the document did not load");
        return;
    }
    document.setChangeCounter(1);
    char pattern[] = "/tmp/trellisform-autosave-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    RecoveryFile recovery(pattern, 4711);
    for (auto _ : state) {
        const Result<> written = recovery.follow(document);
        if (!written)
            state.SkipWithError("the write failed");
    }
    recovery.remove();
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_AutoSaveFiveThousandElements)->Unit(benchmark::kMillisecond);

}  // namespace
