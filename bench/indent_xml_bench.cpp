// Re-indenting XML text (saving with indentation, Copy, the source-code texts) on a document
// whose one attribute holds 1, 4 or 8 MB. Read the `s_per_MB` column: it must stay flat from
// 1 to 8 MB (work linear in the text).
//
// On a busy virtual machine the 8 MB row can read high: its text's wide copies exceed the
// allocator's largest reused block (32 MB), so each run maps fresh pages. With
// GLIBC_TUNABLES=glibc.malloc.mmap_threshold=4294967295 the rows show the work alone.
//
//   build/bench/indent_xml_bench
#include "SvgTextUtils.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

void BM_IndentLongAttribute(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * kMegabyte;
    const wxString xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                         "viewBox=\"0 0 24 24\"><g><path d=\"" +
                         wxString('1', bytes) + "\"/><rect width=\"2\" height=\"2\"/></g></svg>";
    for (auto _ : state)
        benchmark::DoNotOptimize(IndentXmlString(xml, 2));
    const double megabytes = double(bytes) / double(kMegabyte);
    state.counters["MB"] = megabytes;
    state.counters["s_per_MB"] =
        benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_IndentLongAttribute)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
