// Offset, outline stroke and stroke polygon of a 1000-segment path, each through the chain
// the editor's path operations run.
#include "Path.h"
#include "Shape.h"
#include "../tests/livarot/ops_chains.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A closed wavy ring of 1000 segments around a 32-unit icon: lines alternating with cubics.
Path ringPath(bool curves)
{
    Path p;
    int const n = 1000;
    // The radius waves between 10.5 and 13.5, 17 times round the ring. The angle 2π at i = n lands
    // on the start again, up to rounding, so the last segment closes the outline.
    auto at = [](int i) {
        double const a = 2 * M_PI * i / n;
        double const r = 12 + 1.5 * std::sin(17 * a);
        return Geom::Point(16 + r * std::cos(a), 16 + r * std::sin(a));
    };
    p.MoveTo(at(0));
    for (int i = 1; i <= n; ++i) {
        Geom::Point const a = at(i - 1), b = at(i);
        if (curves && i % 2 == 0)
            p.CubicTo(b, 0.8 * (b - a) + Geom::Point(0.05, 0), 0.8 * (b - a) - Geom::Point(0.05, 0));
        else
            p.LineTo(b);
    }
    p.Close();
    return p;
}

void BM_Offset(benchmark::State& state)
{
    Path const src = ringPath(false);
    for (auto _ : state) {
        // A fresh copy each time keeps whatever one run does to the path out of the next.
        Path p = src;
        Shape clean;
        // Benchmark arguments are integers, so the distance is given in tenths: 5 becomes 0.5 and
        // -5 becomes -0.5.
        offsetShape(p, clean, state.range(0) / 10.0, JoinMiter, 4.0);
        Path out;
        clean.ConvertToForme(&out);
        out.ConvertEvenLines(0.1);
        out.Simplify(0.1);
        benchmark::DoNotOptimize(out.commands.size());
    }
}
BENCHMARK(BM_Offset)->Arg(5)->Arg(-5)->Unit(benchmark::kMillisecond);

void BM_Outline(benchmark::State& state)
{
    Path src = ringPath(true);
    for (auto _ : state) {
        Path const out = outlineStroke(src, 0.5, static_cast<JoinType>(state.range(0)), ButtRound, 4.0);
        benchmark::DoNotOptimize(out.commands.size());
    }
}
BENCHMARK(BM_Outline)->Arg(JoinMiter)->Arg(JoinRound)->Unit(benchmark::kMillisecond);

// Takes the same stroke arguments as the JoinRound row of BM_Outline but calls Outline directly.
// This row prints in microseconds and that one in milliseconds, so convert before comparing.
void BM_OutlineOnly(benchmark::State& state)
{
    Path src = ringPath(true);
    for (auto _ : state) {
        Path outline;
        src.Outline(&outline, 0.5, JoinRound, ButtRound, 4.0);
        benchmark::DoNotOptimize(outline.commands.size());
    }
}
BENCHMARK(BM_OutlineOnly)->Unit(benchmark::kMicrosecond);

void BM_StrokePolygon(benchmark::State& state)
{
    Path src = ringPath(true);
    // Stroke works from the polyline, not the commands, so Convert must run first; done once out
    // here, it isn't timed.
    src.Convert(0.05);
    for (auto _ : state) {
        Shape raw, clean;
        src.Stroke(&raw, true, 0.5, JoinRound, ButtRound, 4.0);
        clean.ConvertToShape(&raw, FillNonZero);
        benchmark::DoNotOptimize(clean.numberOfEdges());
    }
}
BENCHMARK(BM_StrokePolygon)->Unit(benchmark::kMillisecond);

}  // namespace
