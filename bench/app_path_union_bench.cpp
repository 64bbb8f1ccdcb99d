// Path > Union of 200 selected rectangles through the main window's handler: the conversion to
// paths and the union as two steps, the layout, the element list and the canvas's repaint.
// Each round starts from the icon opened again, outside the timing. Needs a display: run it
// under tests/with-display.sh.
#include "bench_main_window.h"

#include <benchmark/benchmark.h>

#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"

namespace {

void BM_UnionOfSelectedRectangles(benchmark::State& state)
{
    BenchMainWindow window(state, int(state.range(0)));
    MainFrame* frame = window.frame;
    if (!frame)
        return;
    const wxString icon = frame->getDocument()->getFilePath();
    // The start-up action the window queued (a new icon) goes first; each round opens the icon.
    wxTheApp->ProcessPendingEvents();
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    double steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MainWindowProbe::openFile(*frame, icon);
        frame->processMenuCommand(kCmdToolSelect);
        frame->processMenuCommand(kCmdSelectAll);
        state.ResumeTiming();
        frame->processMenuCommand(kCmdUnion);
        canvas.Update();
        state.PauseTiming();
        steps = double(MainWindowProbe::history(*frame).undoDepth());
        // The path-edition tool the union queued.
        wxTheApp->ProcessPendingEvents();
        state.ResumeTiming();
    }
    // Two: the conversion and the union.
    state.counters["steps"] = steps;
}
BENCHMARK(BM_UnionOfSelectedRectangles)->Arg(200)->ArgName("paths")->Unit(benchmark::kMillisecond);

}  // namespace
