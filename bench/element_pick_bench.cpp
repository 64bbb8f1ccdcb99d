// The topmost pick that every click on the canvas runs, over the 500 rects of the command
// benchmarks' icon: a point in the crowded corner where many outlines pass, and
// one that nothing is near (the whole list); and a marquee release over the same icon,
// across half of it and over all of it.
#include "ElementPick.h"
#include "command_bench_icon.h"
#include "test_svg_as_written.h"

#include <benchmark/benchmark.h>

namespace {

bool load(benchmark::State& state, qbSvgDocument& document)
{
    if (!document.LoadFromData(testSvgAsWritten(bench_icon::iconText()), "")) {
        state.SkipWithError("the icon does not load");
        return false;
    }
    document.getLunaDocument()->updateLayout();
    return true;
}

void pick(benchmark::State& state, floatPoint point)
{
    qbSvgDocument document;
    if (!load(state, document))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(pickTopmostElement(document.getElements(), point, 8.0f / 4, PickHidden::skip));
}

void BM_PickInACrowd(benchmark::State& state)
{
    pick(state, floatPoint{0.1f, 0.5f});
}
void BM_PickNothing(benchmark::State& state)
{
    pick(state, floatPoint{400, 400});
}

void marquee(benchmark::State& state, floatBox rect)
{
    qbSvgDocument document;
    if (!load(state, document))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(elementsTouchedByRect(document.getElements(), rect, PickHidden::skip));
}

// The rects fill 25 columns and 20 rows from the top-left corner.
void BM_MarqueeOverHalf(benchmark::State& state)
{
    marquee(state, floatBox{0, 0, 12.5f, 20});
}
void BM_MarqueeOverAll(benchmark::State& state)
{
    marquee(state, floatBox{-1, -1, 30, 30});
}

}  // namespace

BENCHMARK(BM_PickInACrowd);
BENCHMARK(BM_PickNothing);
BENCHMARK(BM_MarqueeOverHalf);
BENCHMARK(BM_MarqueeOverAll);
