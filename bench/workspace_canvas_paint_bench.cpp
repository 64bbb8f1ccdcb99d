// One full paint of the canvas (background, grid, document, border, outlines and selection
// frame) into an 800 x 600 bitmap, for a 32-unit and a 512-unit icon at zooms 1, 15, 100 and
// 1000, with nothing and with 20 elements selected. Reports the largest bitmap a paint
// rendered and the process's peak memory. Needs a display: run it under xvfb-run when there
// is none.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "Selection.h"
#include "SvgCanvas.h"
#include "UndoManager.h"
#include "test_svg_as_written.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <sys/resource.h>

#include <algorithm>
#include <string>

namespace {

// An icon of `size` units holding 24 shapes: rectangles, circles and curved paths.
std::string icon(int size)
{
    const double u = size / 32.0;
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size) + "\" height=\"" +
                       std::to_string(size) + "\" viewBox=\"0 0 " + std::to_string(size) + " " + std::to_string(size) +
                       "\">";
    for (int i = 0; i < 24; ++i) {
        const double x = (i % 6) * 5 * u + u, y = (i / 6) * 7 * u + u;
        if (i % 3 == 0)
            text += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                    std::to_string(4 * u) + "\" height=\"" + std::to_string(5 * u) + "\" fill=\"#c03030\"/>";
        else if (i % 3 == 1)
            text += "<circle cx=\"" + std::to_string(x + 2 * u) + "\" cy=\"" + std::to_string(y + 2 * u) + "\" r=\"" +
                    std::to_string(2 * u) + "\" fill=\"#3060c0\" stroke=\"#000\"/>";
        else
            text += "<path d=\"M" + std::to_string(x) + " " + std::to_string(y) + " C" + std::to_string(x + 4 * u) +
                    " " + std::to_string(y) + " " + std::to_string(x) + " " + std::to_string(y + 5 * u) + " " +
                    std::to_string(x + 4 * u) + " " + std::to_string(y + 5 * u) +
                    "\" fill=\"none\" stroke=\"#208020\"/>";
    }
    return text + "</svg>";
}

void BM_CanvasPaint(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    const int size = int(state.range(0));
    const float zoom = float(state.range(1));
    const int selected = int(state.range(2));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    // Nothing here changes the document; the canvas needs a history all the same.
    static UndoManager history;
    auto* canvas = new SvgCanvas(frame, history);
    frame->SetClientSize(800, 600);
    canvas->SetSize(frame->GetClientSize());
    if (!canvas->LoadSVGFromData(testSvgAsWritten(icon(size)), wxString())) {
        state.SkipWithError("the icon did not load");
        frame->Destroy();
        return;
    }
    canvas->SetZoom(zoom);
    // The icon's centre in the middle of the view (the window is never shown, so the canvas's
    // own centring would wait for it).
    int unitX = 1, unitY = 1;
    canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
    const double centre = (canvas->margin() + size / 2.0) * zoom;
    canvas->Scroll(int((centre - 400) / std::max(unitX, 1)), int((centre - 300) / std::max(unitY, 1)));
    clearSelectedElements();
    const wxlunasvg::NodeList children = canvas->document().getLunaDocument()->documentElement().children();
    for (const wxlunasvg::Node& node : children)
        if (node.isElement() && int(getSelectedElements()->size()) < selected)
            getSelectedElements()->push_back(node.toElement());
    wxBitmap bitmap(800, 600);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
        canvas->paint(dc);
    const wxSize largest = canvas->largestPaintBitmap();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["largest_bitmap_px"] = double(largest.x) * largest.y;
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    dc.SelectObject(wxNullBitmap);
    clearSelectedElements();
    frame->Destroy();
}
BENCHMARK(BM_CanvasPaint)
    ->ArgsProduct({{32, 512}, {1, 15, 100, 1000}, {0, 20}})
    ->ArgNames({"size", "zoom", "selected"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
