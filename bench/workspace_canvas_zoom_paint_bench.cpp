// One canvas paint of an icon of 50 and of 500 elements at zoom 1, 8 and the largest zoom,
// into an 800 x 600 bitmap, with the view on the icon's top left corner: a paint that renders
// the document (after a change) and one that draws the rendering kept from the last paint
// (only the selection, an overlay or a message changed). Needs a display: run it under
// tests/with-display.sh.
#include "bench_canvas_icon.h"
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"
#include "UndoManager.h"
#include "test_svg_as_written.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <algorithm>

namespace {

struct CanvasScene {
    // The frame goes when the toolkit next idles, so the history outlives every scene.
    static inline UndoManager history;
    wxFrame* frame = nullptr;
    SvgCanvas* canvas = nullptr;
    wxBitmap bitmap{800, 600};

    bool open(int count, float zoom)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        canvas = new SvgCanvas(frame, history);
        frame->SetClientSize(800, 600);
        canvas->SetSize(frame->GetClientSize());
        if (!canvas->LoadSVGFromData(testSvgAsWritten(benchCanvasIcon(count)), wxString()))
            return false;
        canvas->SetZoom(zoom);
        // Document point 2,2 in the middle of the view.
        int unitX = 1, unitY = 1;
        canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
        const double target = (canvas->margin() + 2.0) * zoom;
        canvas->Scroll(int((target - 400) / std::max(unitX, 1)), int((target - 300) / std::max(unitY, 1)));
        return true;
    }
    ~CanvasScene()
    {
        if (frame)
            frame->Destroy();
    }
};

float zoomOf(int index)
{
    return index < 0 ? zoomLevels.back() : float(index);
}

void paints(benchmark::State& state, bool render)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    CanvasScene scene;
    if (!scene.open(int(state.range(0)), zoomOf(int(state.range(1))))) {
        state.SkipWithError("the icon did not load");
        return;
    }
    wxMemoryDC dc(scene.bitmap);
    for (auto _ : state) {
        if (render)
            scene.canvas->forgetDocumentRendering();
        scene.canvas->paint(dc);
    }
    dc.SelectObject(wxNullBitmap);
}

void BM_CanvasPaintRendering(benchmark::State& state)
{
    paints(state, true);
}
BENCHMARK(BM_CanvasPaintRendering)
    ->ArgsProduct({{50, 500}, {1, 8, -1}})
    ->ArgNames({"elements", "zoom"})
    ->Unit(benchmark::kMillisecond);

void BM_CanvasPaintKept(benchmark::State& state)
{
    paints(state, false);
}
BENCHMARK(BM_CanvasPaintKept)
    ->ArgsProduct({{50, 500}, {1, 8, -1}})
    ->ArgNames({"elements", "zoom"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
