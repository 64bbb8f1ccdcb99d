// An undo and a redo of one change of 500 elements (Clear of all of them) through the main
// window's Edit handlers: the command, the layout, the element list's rebuild, the status bar
// and the canvas's repaint. The window lives in a temporary home. Needs a display: run it
// under tests/with-display.sh.
#include "bench_main_window.h"

#include <benchmark/benchmark.h>

#include "MainCommandIds.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"

namespace {

void BM_UndoAndRedoOfAClearOf500Elements(benchmark::State& state)
{
    BenchMainWindow window(state, int(state.range(0)));
    MainFrame* frame = window.frame;
    if (!frame)
        return;
    frame->processMenuCommand(kCmdSelectAll);
    frame->processMenuCommand(kCmdClear);
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    for (auto _ : state) {
        frame->processMenuCommand(kCmdUndo);
        canvas.Update();
        frame->processMenuCommand(kCmdRedo);
        canvas.Update();
    }
    state.counters["steps"] = double(MainWindowProbe::history(*frame).undoDepth());
}
BENCHMARK(BM_UndoAndRedoOfAClearOf500Elements)->Arg(500)->ArgName("elements")->Unit(benchmark::kMillisecond);

}  // namespace
