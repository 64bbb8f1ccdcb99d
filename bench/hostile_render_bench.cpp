// Drawing hostile documents: paths of long self-crossing segments, which cairo alone takes
// minutes over. The work bound keeps one render near a second however many such paths a
// document holds; the figure to watch is the time per render as the paths and their segments
// grow.
#include "document.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

std::string scribbleDocument(int paths, int segments)
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(0, 256);
    std::string text = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 256 256'>";
    for (int p = 0; p < paths; ++p) {
        text += "<path stroke='#000' fill='#48c' d='M0 0";
        for (int i = 0; i < segments; ++i)
            text += " L" + std::to_string(coordinate(random)) + " " + std::to_string(coordinate(random));
        text += "'/>";
    }
    return text + "</svg>";
}

void BM_RenderHostileScribbles(benchmark::State& state)
{
    const auto document = wxlunasvg::Document::loadFromData(scribbleDocument(int(state.range(0)), int(state.range(1))));
    if (!document) {
        state.SkipWithError("document not read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(document->renderToBitmap(512, 512));
}
BENCHMARK(BM_RenderHostileScribbles)
    ->Args({1, 20000})
    ->Args({1, 200000})
    ->Args({8, 50000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
