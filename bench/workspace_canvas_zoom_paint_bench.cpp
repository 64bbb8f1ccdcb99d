// One canvas paint of an icon of 50 and of 500 elements at zoom 1, 8 and the largest zoom,
// into an 800 x 600 bitmap, with the view on the icon's top left corner. Needs a display: run
// it under tests/with-display.sh.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"
#include "UndoManager.h"
#include "test_svg_as_written.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <algorithm>
#include <string>

namespace {

// `count` shapes on a 32-unit grid: rectangles, circles, curved paths and strokes.
std::string icon(int count)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">";
    for (int i = 0; i < count; ++i) {
        const std::string x = std::to_string(1 + (i * 7) % 27), y = std::to_string(1 + (i * 3) % 27);
        switch (i % 4) {
        case 0: text += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"4\" height=\"3\" fill=\"#c03030\"/>"; break;
        case 1: text += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"1.5\" fill=\"#3060c0\" stroke=\"#000\"/>"; break;
        case 2:
            text += "<path d=\"M" + x + " " + y + "c1 -1 2 1 3 0s1 2 0 3z\" fill=\"#e01b24\" stroke=\"#000\" " +
                    "stroke-width=\"0.5\"/>";
            break;
        default: text += "<polyline points=\"" + x + "," + y + " 3,2 4,4\" fill=\"none\" stroke=\"#208020\"/>"; break;
        }
    }
    return text + "</svg>";
}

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
        if (!canvas->LoadSVGFromData(testSvgAsWritten(icon(count)), wxString()))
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

void BM_CanvasPaintOnly(benchmark::State& state)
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
    for (auto _ : state)
        scene.canvas->paint(dc);
    dc.SelectObject(wxNullBitmap);
}
BENCHMARK(BM_CanvasPaintOnly)
    ->ArgsProduct({{50, 500}, {1, 8, -1}})
    ->ArgNames({"elements", "zoom"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
