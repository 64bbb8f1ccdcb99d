// Polyline conversion of a realistic icon outline (a rounded badge with a gear-like rim,
// curves and arcs) at the tolerances the editor's path operations use.
#include "Path.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

Path iconPath()
{
    Path path;
    // Outer rim: 12 teeth made of lines and cubic shoulders around a 32-unit icon.
    Geom::Point const c(16, 16);
    int const teeth = 12;
    for (int i = 0; i < teeth; ++i) {
        double const a0 = 2 * M_PI * i / teeth;
        double const a1 = a0 + M_PI / teeth;
        Geom::Point const outer0 = c + 15 * Geom::Point(std::cos(a0), std::sin(a0));
        Geom::Point const outer1 = c + 15 * Geom::Point(std::cos(a0 + 0.15), std::sin(a0 + 0.15));
        Geom::Point const inner = c + 12 * Geom::Point(std::cos(a1), std::sin(a1));
        if (i == 0)
            path.MoveTo(outer0);
        else
            path.LineTo(outer0);
        path.LineTo(outer1);
        path.CubicTo(inner, 6 * Geom::Point(-std::sin(a0), std::cos(a0)), 6 * Geom::Point(-std::sin(a1), std::cos(a1)));
    }
    path.Close();
    // Inner hole: a circle of two arcs, and a rounded square made of arcs and lines.
    path.MoveTo(Geom::Point(11, 16));
    path.ArcTo(Geom::Point(21, 16), 5, 5, 0, false, true);
    path.ArcTo(Geom::Point(11, 16), 5, 5, 0, false, true);
    path.Close();
    path.MoveTo(Geom::Point(13, 2));
    path.LineTo(Geom::Point(19, 2));
    path.ArcTo(Geom::Point(20, 3), 1, 1, 0, false, false);
    path.LineTo(Geom::Point(20, 5));
    path.ArcTo(Geom::Point(19, 6), 1, 1, 0, false, false);
    path.LineTo(Geom::Point(13, 6));
    path.ArcTo(Geom::Point(12, 5), 1, 1, 0, false, false);
    path.LineTo(Geom::Point(12, 3));
    path.ArcTo(Geom::Point(13, 2), 1, 1, 0, false, false);
    path.Close();
    return path;
}

// Times one conversion of the icon outline, run again and again on the same path.
template <class Conversion>
void timeConversion(benchmark::State& state, Conversion convert)
{
    Path path = iconPath();
    for (auto _ : state) {
        convert(path);
        benchmark::DoNotOptimize(path.points.data());
    }
    state.counters["points"] = static_cast<double>(path.points.size());
}

void BM_Convert(benchmark::State& state)
{
    timeConversion(state, [](Path& path) { path.Convert(0.05); });
}
BENCHMARK(BM_Convert);

void BM_ConvertEvenLines(benchmark::State& state)
{
    timeConversion(state, [](Path& path) { path.ConvertEvenLines(0.05); });
}
BENCHMARK(BM_ConvertEvenLines);

void BM_ConvertWithBackData(benchmark::State& state)
{
    timeConversion(state, [](Path& path) { path.ConvertWithBackData(0.03, false); });
}
BENCHMARK(BM_ConvertWithBackData);

void BM_PathText(benchmark::State& state)
{
    Path const path = iconPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(path.svg_dump_path());
}
BENCHMARK(BM_PathText);

}  // namespace
