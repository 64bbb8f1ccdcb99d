// The bound on rasterising work: hostile self-crossing paths are drawn thinned, a spent run
// draws nothing more (and clips to nothing), and ordinary paths are never touched.
#include "RasterTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

// Installs a fresh run bound for the test's lifetime.
struct BudgetScope {
    plutovg_work_budget_t budget;
    plutovg_work_budget_t* previous;
    BudgetScope()
    {
        plutovg_work_budget_init(&budget);
        previous = plutovg_work_budget_swap(&budget);
    }
    ~BudgetScope() { plutovg_work_budget_swap(previous); }
};

// Long segments between random points of the surface: every pair of them may cross.
void addScribble(plutovg_canvas_t* canvas, int segments, int size)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(0.f, float(size));
    plutovg_canvas_move_to(canvas, coordinate(random), coordinate(random));
    for (int i = 0; i < segments; ++i)
        plutovg_canvas_line_to(canvas, coordinate(random), coordinate(random));
}

// A circle of many short segments: dense, but no edge crosses another.
void addFineCircle(plutovg_canvas_t* canvas, int segments, float centre, float radius)
{
    plutovg_canvas_move_to(canvas, centre + radius, centre);
    for (int i = 1; i < segments; ++i) {
        const double angle = 2.0 * M_PI * i / segments;
        plutovg_canvas_line_to(canvas, centre + radius * float(std::cos(angle)),
                               centre + radius * float(std::sin(angle)));
    }
    plutovg_canvas_close_path(canvas);
}

bool samePixels(const plutovg_surface_t* a, const plutovg_surface_t* b)
{
    const size_t bytes = size_t(plutovg_surface_get_stride(a)) * plutovg_surface_get_height(a);
    return std::memcmp(plutovg_surface_get_data(a), plutovg_surface_get_data(b), bytes) == 0;
}

TEST(WorkBudget, HostilePathsAreDrawnThinnedWithinTheRunBound)
{
    for (bool stroke : {false, true}) {
        SCOPED_TRACE(stroke ? "stroke" : "fill");
        BudgetScope scope;
        Drawing drawing(256, 256);
        plutovg_canvas_set_rgb(drawing.c(), 0, 0, 0);
        plutovg_canvas_set_line_width(drawing.c(), 1.f);
        addScribble(drawing.c(), 60000, 256);
        if (stroke)
            plutovg_canvas_stroke(drawing.c());
        else
            plutovg_canvas_fill(drawing.c());
        EXPECT_TRUE(scope.budget.thinned);
        EXPECT_GE(scope.budget.left, 0.0);
        // Thinned is still drawn: the scribble covers much of the picture.
        EXPECT_GT(countAlphaAbove(drawing.s(), 0), 256 * 256 / 4);
    }
}

TEST(WorkBudget, OrdinaryPathsAreDrawnExactlyAsWithoutABound)
{
    auto draw = [](plutovg_surface_t* surface) {
        CanvasPtr canvas(plutovg_canvas_create(surface));
        plutovg_canvas_set_rgb(canvas.get(), 0.2f, 0.4f, 0.6f);
        addFineCircle(canvas.get(), 20000, 512.f, 500.f);
        plutovg_canvas_fill_preserve(canvas.get());
        plutovg_canvas_set_line_width(canvas.get(), 24.f);
        plutovg_canvas_set_rgb(canvas.get(), 0, 0, 0);
        plutovg_canvas_stroke(canvas.get());
        // Some hundred separate shapes in one path, as a detailed icon has.
        for (int i = 0; i < 300; ++i)
            plutovg_canvas_rect(canvas.get(), float(i * 3 % 1000), float(i * 7 % 1000), 20.f, 20.f);
        plutovg_canvas_fill(canvas.get());
    };
    SurfacePtr unbounded(plutovg_surface_create(1024, 1024));
    draw(unbounded.get());
    BudgetScope scope;
    SurfacePtr bounded(plutovg_surface_create(1024, 1024));
    draw(bounded.get());
    EXPECT_FALSE(scope.budget.thinned);
    EXPECT_TRUE(samePixels(unbounded.get(), bounded.get()));
}

TEST(WorkBudget, ASpentRunDrawsNothingAndClipsToNothing)
{
    BudgetScope scope;
    scope.budget.left = 0.0;
    Drawing drawing(64, 64);
    plutovg_canvas_set_rgb(drawing.c(), 0, 0, 0);
    plutovg_canvas_fill_rect(drawing.c(), 0, 0, 64, 64);
    EXPECT_EQ(countAlphaAbove(drawing.s(), 0), 0);
    EXPECT_TRUE(scope.budget.thinned);

    // The clip set while the run was spent stays: it must not let later drawing through.
    plutovg_canvas_rect(drawing.c(), 0, 0, 32, 32);
    plutovg_canvas_clip(drawing.c());
    plutovg_work_budget_init(&scope.budget);
    plutovg_canvas_fill_rect(drawing.c(), 0, 0, 64, 64);
    EXPECT_EQ(countAlphaAbove(drawing.s(), 0), 0);
}

}  // namespace
