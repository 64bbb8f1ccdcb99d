// One long attribute from the file to the open document and back to text, as opening and then
// saving a file does: the import door, the document's own load (parse, element lists, the
// editable form of the path data) and its SVG text. The attribute is the data of one path
// (numbers written to full precision, so that 8 MB stay within the door's bound on points), or
// one style attribute, or one style sheet, of 1, 4 and 8 MB. Read the `s_per_MB` column: it
// must stay flat from 1 to 8 MB (work linear in the attribute's length). `peak_MB` is the
// process's peak resident memory once the size ran, which bounds the copies held at once.
//
//   build/bench/document_large_attribute_bench
#include "SvgDocument.h"
#include "SvgSanitizer.h"

#include <benchmark/benchmark.h>
#include <wx/log.h>

#include <sys/resource.h>

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

const char kOpen[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">";

// About 36 bytes a point, every point an implicit line.
std::string onePath(std::size_t bytes)
{
    std::string data = "M0 0L";
    char point[64];
    for (unsigned i = 0; data.size() < bytes; ++i) {
        std::snprintf(point, sizeof point, " %.14f %.14f", (i % 2311) * 0.0099, (i * 7 % 2293) * 0.0101);
        data += point;
    }
    return std::string(kOpen) + "<path fill=\"#3584e4\" d=\"" + data + "z\"/></svg>";
}

std::string oneStyle(std::size_t bytes)
{
    std::string style;
    while (style.size() < bytes)
        style += "fill:#3584e4;";
    return std::string(kOpen) + "<path style=\"" + style + "\" d=\"M2 2L22 22L2 22z\"/></svg>";
}

std::string oneSheet(std::size_t bytes)
{
    std::string sheet;
    for (unsigned i = 0; sheet.size() < bytes; ++i)
        sheet += ".c" + std::to_string(i) + "{fill:#3584e4;stroke-width:2}";
    return std::string(kOpen) + "<style>" + sheet + "</style><path class=\"c7\" d=\"M2 2L22 22L2 22z\"/></svg>";
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

template <std::string (*Make)(std::size_t)>
void BM_OpenAndWrite(benchmark::State& state)
{
    const std::string input = Make(static_cast<std::size_t>(state.range(0)) * kMegabyte);
    wxLogNull quiet;
    for (auto _ : state) {
        const SanitizeResult clean = SanitizeSVGBytes(input);
        qbSvgDocument document;
        if (!clean.ok() || !document.LoadFromData(clean.svg(), wxString())) {
            state.SkipWithError("the file did not open");
            break;
        }
        const wxString written = document.getSVG(nullptr, true);
        benchmark::DoNotOptimize(written.length());
    }
    const double megabytes = double(input.size()) / double(kMegabyte);
    state.counters["MB"] = megabytes;
    state.counters["s_per_MB"] =
        benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = peakMegabytes();
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int mb : {1, 4, 8})
        b->Arg(mb);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK_TEMPLATE(BM_OpenAndWrite, onePath)->Name("OpenAndWriteOnePath")->Apply(sizes);
BENCHMARK_TEMPLATE(BM_OpenAndWrite, oneStyle)->Name("OpenAndWriteOneStyle")->Apply(sizes);
BENCHMARK_TEMPLATE(BM_OpenAndWrite, oneSheet)->Name("OpenAndWriteOneStyleSheet")->Apply(sizes);

}  // namespace
