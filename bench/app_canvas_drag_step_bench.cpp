// One drag step of the selection tool in the main window: a pointer motion with the left button
// held reaches the canvas's handler (the tool moves the selection, the style bar shows the box,
// the cursor message follows), then the canvas paints into an 800 x 600 bitmap. Icons of 50 and
// 500 elements at zoom 1, 8 and the largest zoom, with one element or all of them dragged, in
// icons of shapes alone and in icons that also hold a group of a text and a picture (dragged
// with all the rest) and a use of the first rectangle. The window lives in a temporary home. Needs a display: run it under tests/with-display.sh.
#include "bench_canvas_icon.h"
#include "bench_main_window.h"

#include <benchmark/benchmark.h>

#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"

#include <wx/dcmemory.h>

#include <algorithm>

namespace {

wxMouseEvent pointerEvent(SvgCanvas& canvas, wxEventType type, wxPoint at)
{
    wxMouseEvent event(type);
    event.SetEventObject(&canvas);
    event.SetPosition(at);
    event.m_leftDown = type != wxEVT_LEFT_UP;
    return event;
}

void BM_CanvasDragStep(benchmark::State& state)
{
    BenchMainWindow window(state, benchCanvasIcon(int(state.range(0)), state.range(3) != 0));
    MainFrame* frame = window.frame;
    if (!frame)
        return;
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    frame->SetClientSize(1200, 900);
    canvas.SetClientSize(800, 600);
    const float zoom = state.range(1) < 0 ? zoomLevels.back() : float(state.range(1));
    canvas.SetZoom(zoom);
    canvas.centerViewOnPoint(floatPoint{1, 2});
    wxTheApp->ProcessIdle();
    if (state.range(2) != 0)
        canvas.SelectAll();
    // The press on the left edge of the first rectangle, at document point (1, 2), takes up the
    // selection (or makes the rectangle the selection: the tool picks by outline); the steps move the pointer to one and two reaches away in
    // turn, a reach being 0.2 units (moves are rounded to a tenth) and at least 3 pixels.
    const wxPoint press = canvas.documentToClientPosition(floatPoint{1, 2});
    wxMouseEvent down = pointerEvent(canvas, wxEVT_LEFT_DOWN, press);
    canvas.GetEventHandler()->ProcessEvent(down);
    wxBitmap bitmap(canvas.GetClientSize());
    wxMemoryDC dc(bitmap);
    const int reach = std::max(3, int(0.2f * zoom));
    int step = 0;
    for (auto _ : state) {
        ++step;
        wxMouseEvent motion = pointerEvent(canvas, wxEVT_MOTION, press + wxPoint(reach * (1 + step % 2), step % 3));
        canvas.GetEventHandler()->ProcessEvent(motion);
        canvas.paint(dc);
    }
    dc.SelectObject(wxNullBitmap);
    wxMouseEvent up = pointerEvent(canvas, wxEVT_LEFT_UP, press);
    canvas.GetEventHandler()->ProcessEvent(up);
    // A drag that moved nothing would record no step: the count shows the steps were drags.
    state.counters["recorded"] = double(MainWindowProbe::history(*frame).undoDepth());
    state.counters["renderings"] = benchmark::Counter(double(canvas.documentRenderings()));
    // Of those, the renderings of only the places the dragged elements left and reached.
    state.counters["areas"] = benchmark::Counter(double(canvas.documentAreaRenderings()));
}
BENCHMARK(BM_CanvasDragStep)
    ->ArgsProduct({{50, 500}, {1, 8, -1}, {0, 1}, {0, 1}})
    ->ArgNames({"elements", "zoom", "all", "references"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
