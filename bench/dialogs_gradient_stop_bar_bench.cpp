// One drag step of the gradient editor's stop bar with 20 stops: the dragged stop's new offset,
// the sort that keeps hold of it, and the repaint of the whole bar, which the bar does on every
// pointer motion. The step without the repaint is measured on its own as well. The repaint
// needs a display: run it under tests/with-display.sh.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "DialogGradientPanels.h"
#include "GradientStopBar.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace {

constexpr int kBarWidth = 350;
constexpr int kBarHeight = 48;

GradientData twentyStops()
{
    GradientData gradient;
    gradient.stops.clear();
    for (int i = 0; i < 20; ++i)
        gradient.stops.push_back({i / 19.0, 1.0, wxColour((i * 53) % 256, (i * 97) % 256, (i * 31) % 256)});
    return gradient;
}

// The pointer sweeps across the whole bar, so the dragged stop passes every other one.
int sweepX(int step)
{
    const int span = 2 * kBarWidth;
    const int at = step % span;
    return at < kBarWidth ? at : span - at;
}

void BM_DragStepWithoutPaint(benchmark::State& state)
{
    GradientData gradient = twentyStops();
    StopDrag drag = pressStop(gradient, stopCentreX(0.5, kBarWidth), kBarWidth);
    drag.dragging = true;
    int step = 0;
    for (auto _ : state) {
        dragStopTo(gradient, drag, sweepX(step++), kBarHeight / 2, {kBarWidth, kBarHeight});
        benchmark::DoNotOptimize(drag.index);
    }
}
BENCHMARK(BM_DragStepWithoutPaint);

void BM_DragStepWithPaint(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    GradientData gradient = twentyStops();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* bar = new GradientStopBarPanel(frame, &gradient);
    bar->SetClientSize(kBarWidth, kBarHeight);
    const wxSize size = bar->GetClientSize();
    wxBitmap bitmap(size.x, size.y);
    wxMemoryDC dc(bitmap);
    StopDrag drag = pressStop(gradient, stopCentreX(0.5, size.x), size.x);
    drag.dragging = true;
    int step = 0;
    for (auto _ : state) {
        dragStopTo(gradient, drag, sweepX(step++), size.y / 2, {size.x, size.y});
        bar->paint(dc);
    }
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
}
BENCHMARK(BM_DragStepWithPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
