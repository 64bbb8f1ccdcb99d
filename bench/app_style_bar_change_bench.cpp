// One change made in the style bar of the main window with 500 selected rectangles, from the
// bar through the window's change sink: the command on every element, the layout, the document's element
// lists, the element list's rebuild and the canvas's repaint. The fill alternates between two
// colours so that every change is a real one. The window lives in a temporary home (its user
// folders are made there). Needs a display: run it under tests/with-display.sh.
#include "bench_main_window.h"

#include <benchmark/benchmark.h>

#include "ControlBar.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"

namespace {

void BM_StyleBarFillOnSelection(benchmark::State& state)
{
    BenchMainWindow window(state, int(state.range(0)));
    MainFrame* frame = window.frame;
    if (!frame)
        return;
    frame->selectFromElements(frame->getDocument()->getElements());
    ControlBar& bar = MainWindowProbe::styleBar(*frame);
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    bool red = false;
    for (auto _ : state) {
        red = !red;
        bar.notifyColorChanged(ColorTarget::fill, red ? wxColour(200, 0, 0) : wxColour(0, 0, 200));
        canvas.Update();
    }
    state.counters["steps"] = double(MainWindowProbe::history(*frame).undoDepth());
}
BENCHMARK(BM_StyleBarFillOnSelection)->Arg(500)->ArgName("selected")->Unit(benchmark::kMillisecond);

}  // namespace
