// The import door on large inputs of 0.5 to 8 MB: path data (in paths of about 32 KB, each
// within the door's bound on points; once as written, once with a transform to bake), one
// attribute value, one text node and one style sheet. Read the `s_per_MB` column: it must stay flat from 0.5 to 8 MB
// (work linear in the input), and 8 MB of path data must take well under a second.
//
//   build/bench/sanitizer_bench --benchmark_filter=Sanitize
#include "SvgSanitizer.h"

#include <benchmark/benchmark.h>
#include <wx/log.h>

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

std::size_t targetBytes(const benchmark::State& state)
{
    return static_cast<std::size_t>(state.range(0)) * kMegabyte / 1024;
}

const char kOpen[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">";

std::string paths(std::size_t bytes, const char* attributes)
{
    std::string text = kOpen;
    char segment[64];
    unsigned step = 0;
    while (text.size() < bytes) {
        text += std::string("<path ") + attributes + " d=\"M0 0";
        for (std::size_t local = 0; local < 32 * 1024; local += 14, ++step) {
            std::snprintf(segment, sizeof segment, "L%u.%02u %u.%02u", step % 29, step % 97, step % 31, step % 89);
            text += segment;
        }
        text += "z\"/>";
    }
    return text + "</svg>";
}

std::string pathData(std::size_t bytes)
{
    return paths(bytes, "fill=\"#3584e4\"");
}

// The same with a transform on every path, which the door bakes into the data: each path is
// read, mapped and written anew.
std::string transformedPathData(std::size_t bytes)
{
    return paths(bytes, "transform=\"translate(1 2)\" fill=\"#3584e4\"");
}

// One long style attribute (ids and names have a bound of their own, far below these sizes).
std::string attributeText(std::size_t bytes)
{
    std::string style;
    while (style.size() < bytes)
        style += "fill:#3584e4;";
    return std::string(kOpen) + "<path style=\"" + style + "\" d=\"M0 0L8 8\"/></svg>";
}

std::string textNode(std::size_t bytes)
{
    return std::string(kOpen) + "<title>" + std::string(bytes, 't') + "</title></svg>";
}

std::string styleSheet(std::size_t bytes)
{
    std::string sheet;
    for (unsigned i = 0; sheet.size() < bytes; ++i)
        sheet += ".c" + std::to_string(i) + "{fill:#3584e4;stroke-width:2}";
    return std::string(kOpen) + "<style>" + sheet + "</style><path class=\"c7\" d=\"M0 0L8 8\"/></svg>";
}

template <std::string (*Make)(std::size_t)>
void BM_Sanitize(benchmark::State& state)
{
    const std::string input = Make(targetBytes(state));
    wxLogNull quiet;
    for (auto _ : state) {
        const SanitizeResult out = SanitizeSVGBytes(input);
        if (!out.ok())
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(out.svg().text());
    }
    const double megabytes = double(input.size()) / double(kMegabyte);
    state.counters["MB"] = megabytes;
    state.counters["s_per_MB"] =
        benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Sizes in KB: 0.5, 1, 2, 4 and 8 MB.
void sizes(benchmark::internal::Benchmark* b)
{
    for (int kb : {512, 1024, 2048, 4096, 8192})
        b->Arg(kb);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK_TEMPLATE(BM_Sanitize, pathData)->Name("SanitizePathData")->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Sanitize, transformedPathData)->Name("SanitizeTransformedPathData")->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Sanitize, attributeText)->Name("SanitizeAttributeText")->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Sanitize, textNode)->Name("SanitizeTextNode")->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Sanitize, styleSheet)->Name("SanitizeStyleSheet")->Apply(sizes);

}  // namespace
