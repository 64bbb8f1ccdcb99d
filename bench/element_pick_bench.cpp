// The topmost pick that every click on the canvas runs, over the 500 rects of the command
// benchmarks' icon: a point in the crowded corner where many outlines pass, and
// one that nothing is near (the whole list).
#include "ElementPick.h"
#include "command_bench_icon.h"

#include <benchmark/benchmark.h>

namespace {

void pick(benchmark::State& state, floatPoint point)
{
    qbSvgDocument document;
    if(!document.LoadFromData(bench_icon::iconText(), "")) {
        state.SkipWithError("the icon does not load");
        return;
    }
    document.getLunaDocument()->updateLayout();
    for(auto _ : state)
        benchmark::DoNotOptimize(pickTopmostElement(document.getElements(), point, 8.0f / 4, PickHidden::skip));
}

void BM_PickInACrowd(benchmark::State& state) { pick(state, floatPoint{0.1f, 0.5f}); }
void BM_PickNothing(benchmark::State& state) { pick(state, floatPoint{400, 400}); }

}  // namespace

BENCHMARK(BM_PickInACrowd);
BENCHMARK(BM_PickNothing);
