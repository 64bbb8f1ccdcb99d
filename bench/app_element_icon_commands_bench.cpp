// Scale and Make Dark of a 500-element icon through the main window's handlers, each followed
// by its undo: the command, the views' refresh and the history. Scale's dialog is answered
// with OK at once by a modal hook (it starts from the remembered 110 %). Needs a display: run
// it under tests/with-display.sh.
#include "bench_main_window.h"

#include <benchmark/benchmark.h>

#include "DialogsRemembered.h"
#include "MainCommandIds.h"
#include "SvgCanvas.h"

#include <wx/modalhook.h>

namespace {

// Every dialog ends with OK before it shows.
class ConfirmAtOnce : public wxModalDialogHook {
public:
    ConfirmAtOnce() { Register(); }
    ~ConfirmAtOnce() override { Unregister(); }

protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

void runWithUndo(benchmark::State& state, int command)
{
    BenchMainWindow window(state, int(state.range(0)));
    MainFrame* frame = window.frame;
    if (!frame)
        return;
    ConfirmAtOnce confirm;
    gScaleRemembered = ScaleRemembered{110.0, 110.0, true, false};
    frame->processMenuCommand(kCmdSelectAll);
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    for (auto _ : state) {
        frame->processMenuCommand(command);
        canvas.Update();
        frame->processMenuCommand(kCmdUndo);
        canvas.Update();
    }
    state.counters["redo steps"] = double(MainWindowProbe::history(*frame).redoDepth());
}

void BM_ScaleAndUndoOf500Elements(benchmark::State& state)
{
    runWithUndo(state, kCmdElementScale);
}
BENCHMARK(BM_ScaleAndUndoOf500Elements)->Arg(500)->ArgName("elements")->Unit(benchmark::kMillisecond);

void BM_MakeDarkAndUndoOf500Elements(benchmark::State& state)
{
    runWithUndo(state, kCmdMakeDark);
}
BENCHMARK(BM_MakeDarkAndUndoOf500Elements)->Arg(500)->ArgName("elements")->Unit(benchmark::kMillisecond);

}  // namespace
