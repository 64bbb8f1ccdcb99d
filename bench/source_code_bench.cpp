// The four source-code generators on the minified text of a 200 KB document; every text of the
// source-code window made at once (three writers, two indentations, four generators); and what
// a refresh after a command makes: the text of the page shown alone (the indented one where the
// page indents), per page.
#include "bench_source_code_document.h"

#include "Globals.h"
#include "SourceCodeGenerators.h"
#include "SourceCodePages.h"
#include "SourceCodeTexts.h"

#include <benchmark/benchmark.h>

namespace {

const qbSvgDocument& document()
{
    return sourceCodeBenchDocument();
}

const wxString& text()
{
    static const wxString minified = document().getMinifiedSVG(nullptr);
    return minified;
}

template <class Generate>
void generator(benchmark::State& state, Generate generate)
{
    const wxString& svg = text();
    if (svg.length() < 200 * 1024) {
        state.SkipWithError("the document did not load into a 200 KB minified text");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(generate(svg, "bench icon.svg"));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(svg.length()));
}

void fullRefresh(benchmark::State& state)
{
    if (text().length() < 200 * 1024) {
        state.SkipWithError("the document did not load into a 200 KB minified text");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(sourceCodeTextsOf(document(), 2));
}

void shownPageRefresh(benchmark::State& state)
{
    if (text().length() < 200 * 1024) {
        state.SkipWithError("the document did not load into a 200 KB minified text");
        return;
    }
    const int page = int(state.range(0));
    state.SetLabel(sourceCodePageCaption(page).Strip().utf8_string());
    gSvgCodeIndentSpaces = 2;
    SourceCodePageTexts texts;
    for (auto _ : state) {
        texts.markStale();
        texts.update(&document(), page, true);
        benchmark::DoNotOptimize(texts.text(page, true).length());
    }
}

}  // namespace

BENCHMARK_CAPTURE(generator, SvgToSymbol, &SvgToSymbol)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generator, SvgToVueTS, &SvgToVueTS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generator, SvgToReactTS, &SvgToReactTS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generator, SvgToCpp, &SvgToCpp)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(shownPageRefresh)->DenseRange(0, kSourceCodePageCount - 1)->Unit(benchmark::kMillisecond);
