// Simplification of a 20,000-point polyline (a wavy spiral flattened into even segments),
// at the thresholds of the boolean operations and of a coarse user simplification.
#include "Path.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

Path spiralPolyline()
{
    Path path;
    int const n = 20000;
    for (int i = 0; i < n; ++i) {
        double const a = 0.002 * i;
        double const r = 5 + 0.01 * i + 0.5 * std::sin(40 * a);
        path.AddPoint(Geom::Point(r * std::cos(a), r * std::sin(a)), i == 0);
    }
    return path;
}

void BM_Simplify(benchmark::State& state)
{
    Path const source = spiralPolyline();
    double const threshold = state.range(0) / 100.0;
    std::size_t commands = 0;
    for (auto _ : state) {
        Path path(source);
        path.Simplify(threshold);
        commands = path.commands.size();
        benchmark::DoNotOptimize(commands);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_Simplify)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
