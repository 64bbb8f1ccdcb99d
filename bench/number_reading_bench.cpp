// Reading numbers: a megabyte of coordinates as path data, as a points list and as a number
// list, written the way drawing programs and minifiers write them (signs and points as
// separators, commas, runs of white space). The icon-shaped path data is measured in
// plutovg_path_parse_bench.
#include "plutovg.h"
#include "svgelement.h"
#include "svgproperty.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

using namespace wxlunasvg;

namespace {

// Coordinates of an icon drawn on a 32 pixel grid: one to three decimals, some negative, some
// whole, some with an exponent, separated by a comma or spaces; path data also leaves the
// separator out before a sign.
std::string coordinates(std::size_t bytes, bool pathCommands)
{
    std::string text;
    text.reserve(bytes + 64);
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    char buffer[32];
    int count = 0;
    while (text.size() < bytes) {
        if (pathCommands && count % 6 == 0)
            text += count % 24 == 0 ? "M" : "c";
        const std::uint32_t r = next();
        const double value = double(r % 64000) / 1000.0 - (r & 1u ? 16.0 : 0.0);
        switch (r % 7) {
        case 0: std::snprintf(buffer, sizeof buffer, "%d", int(value)); break;
        case 1: std::snprintf(buffer, sizeof buffer, "%.1f", value); break;
        case 2: std::snprintf(buffer, sizeof buffer, "%.2e", value); break;
        default: std::snprintf(buffer, sizeof buffer, "%.3f", value); break;
        }
        if (count > 0 && (buffer[0] != '-' || !pathCommands))
            text += (r >> 4) % 3 == 0 ? "," : (r >> 4) % 3 == 1 ? " " : ", ";
        text += buffer;
        ++count;
    }
    if (pathCommands)
        while (count++ % 6 != 0)
            text += " 1";
    return text;
}

constexpr std::size_t kMegabyte = 1 << 20;

void BM_PathDataMegabyte(benchmark::State& state)
{
    const std::string text = coordinates(kMegabyte, true);
    plutovg_path_t* path = plutovg_path_create();
    for (auto _ : state) {
        plutovg_path_reset(path);
        benchmark::DoNotOptimize(plutovg_path_parse(path, text.data(), int(text.size())));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    plutovg_path_destroy(path);
}
BENCHMARK(BM_PathDataMegabyte)->Unit(benchmark::kMillisecond);

// A list property read from a megabyte of coordinates.
template <class List>
void listMegabyte(benchmark::State& state, PropertyID id)
{
    const std::string text = coordinates(kMegabyte, false);
    for (auto _ : state) {
        List list(id);
        benchmark::DoNotOptimize(list.parse(text));
        benchmark::DoNotOptimize(list.values().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_PointListMegabyte(benchmark::State& state)
{
    listMegabyte<SVGPointList>(state, PropertyID::Points);
}
BENCHMARK(BM_PointListMegabyte)->Unit(benchmark::kMillisecond);

void BM_NumberListMegabyte(benchmark::State& state)
{
    listMegabyte<SVGNumberList>(state, PropertyID::Stroke_Dasharray);
}
BENCHMARK(BM_NumberListMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
