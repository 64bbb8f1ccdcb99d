// Filling and stroking a realistic icon's paths (the gears and outlines of the parse benchmark's
// fixture, drawn in a 32-unit icon space) into a 2048 x 2048 surface, as the bitmap export does.
#include "plutovg.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Parses each non-empty line into a path of its own. The caller owns the paths and must destroy
// each one. A file that cannot be opened gives an empty vector, which drawIcon reports as an
// error.
std::vector<plutovg_path_t*> loadIconPaths()
{
    std::ifstream in(TRELLISFORM_FIXTURES "/plutovg/icon-path-data.txt");
    std::vector<plutovg_path_t*> paths;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        plutovg_path_t* path = plutovg_path_create();
        plutovg_path_parse(path, line.data(), (int)line.size());
        paths.push_back(path);
    }
    return paths;
}

// Draws the whole icon once per iteration on one surface and canvas, which are made before the
// timing starts. Whatever state a pass leaves on the canvas is therefore still there for the next.
void drawIcon(benchmark::State& state, bool stroke, bool gradient)
{
    auto paths = loadIconPaths();
    if (paths.empty()) {
        state.SkipWithError("fixture icon-path-data.txt missing");
        return;
    }
    plutovg_surface_t* surface = plutovg_surface_create(2048, 2048);
    plutovg_canvas_t* canvas = plutovg_canvas_create(surface);
    const plutovg_gradient_stop_t stops[] = {{0, {0.9f, 0.3f, 0.1f, 1}}, {1, {0.1f, 0.3f, 0.9f, 0.8f}}};
    const float dashes[] = {0.5f, 0.25f};
    for (auto _ : state) {
        plutovg_color_t clear = {1, 1, 1, 0};
        plutovg_surface_clear(surface, &clear);
        // Scaling multiplies into the current matrix, so without the reset the second pass would
        // draw at 64 times 64 instead of 64 pixels per unit.
        plutovg_canvas_reset_matrix(canvas);
        plutovg_canvas_scale(canvas, 2048.0f / 32, 2048.0f / 32);
        for (size_t i = 0; i < paths.size(); ++i) {
            // The paint is set again for every path because the stroke below leaves opaque black
            // on the canvas, which the next fill would otherwise use.
            if (gradient)
                plutovg_canvas_set_linear_gradient(canvas, 0, 0, 32, 32, PLUTOVG_SPREAD_METHOD_PAD, stops, 2, nullptr);
            else
                plutovg_canvas_set_rgba(canvas, 0.2f, 0.4f, 0.8f, 0.9f);
            plutovg_canvas_set_fill_rule(canvas, i % 2 ? PLUTOVG_FILL_RULE_EVEN_ODD : PLUTOVG_FILL_RULE_NON_ZERO);
            plutovg_canvas_fill_path(canvas, paths[i]);
            if (stroke) {
                plutovg_canvas_set_rgba(canvas, 0, 0, 0, 1);
                // A quarter of a unit is 16 pixels wide at this scale.
                plutovg_canvas_set_line_width(canvas, 0.25f);
                plutovg_canvas_set_line_join(canvas, PLUTOVG_LINE_JOIN_ROUND);
                // Every third path is dashed, 32 pixels on and 16 off. The others pass a null
                // array and a count of 0 to clear the dashes left by an earlier path.
                plutovg_canvas_set_dash(canvas, 0, i % 3 == 0 ? dashes : nullptr, i % 3 == 0 ? 2 : 0);
                plutovg_canvas_stroke_path(canvas, paths[i]);
            }
        }
        benchmark::DoNotOptimize(plutovg_surface_get_data(surface));
    }
    // One item is a full drawing of the icon, not a single path.
    state.SetItemsProcessed(state.iterations());
    plutovg_canvas_destroy(canvas);
    plutovg_surface_destroy(surface);
    for (auto* p : paths)
        plutovg_path_destroy(p);
}

void BM_FillIcon2048(benchmark::State& state)
{
    drawIcon(state, false, false);
}
void BM_FillAndStrokeIcon2048(benchmark::State& state)
{
    drawIcon(state, true, false);
}
void BM_GradientFillAndStrokeIcon2048(benchmark::State& state)
{
    drawIcon(state, true, true);
}
BENCHMARK(BM_FillIcon2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndStrokeIcon2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GradientFillAndStrokeIcon2048)->Unit(benchmark::kMillisecond);

}  // namespace
