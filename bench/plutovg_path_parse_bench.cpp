// Parsing the path data of a realistic icon (gears with arcs, organic outlines of relative
// curves; about 2500 commands) into plutovg paths.
#include "plutovg.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Keeps the lines as text, so that reading the file stays outside the timed loop and only the
// parsing is measured.
std::vector<std::string> loadIconPathData()
{
    std::ifstream in(TRELLISFORM_FIXTURES "/plutovg/icon-path-data.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

void BM_ParseIconPathData(benchmark::State& state)
{
    const auto lines = loadIconPathData();
    if (lines.empty()) {
        state.SkipWithError("fixture icon-path-data.txt missing");
        return;
    }
    // The size of one pass, without line ends; multiplied by the iterations further down, it gives
    // the bytes per second.
    size_t bytes = 0;
    for (const auto& l : lines)
        bytes += l.size();
    plutovg_path_t* path = plutovg_path_create();
    for (auto _ : state) {
        // All lines are appended to this one path, so without the reset it would grow by a whole
        // icon with every iteration.
        plutovg_path_reset(path);
        for (const auto& l : lines)
            plutovg_path_parse(path, l.data(), (int)l.size());
        benchmark::DoNotOptimize(plutovg_path_get_elements(path, nullptr));
    }
    state.SetBytesProcessed((int64_t)(bytes * state.iterations()));
    state.SetItemsProcessed(state.iterations());
    plutovg_path_destroy(path);
}
BENCHMARK(BM_ParseIconPathData);

void BM_ParseTransformList(benchmark::State& state)
{
    // Five transform functions in one list, with commas and spaces as separators and numbers
    // without a leading zero.
    const char* text = "translate(12.5,-3) rotate(30 16 16) scale(1.5,0.75) skewX(10) matrix(1 0 0 1 .5 .5)";
    for (auto _ : state) {
        plutovg_matrix_t m;
        // The length of -1 tells the parser that the text ends at its null character.
        benchmark::DoNotOptimize(plutovg_matrix_parse(&m, text, -1));
    }
}
BENCHMARK(BM_ParseTransformList);

}  // namespace
