// The style bar's UpdateControls, which the main window runs after every command and every
// change of the selection: it renders both colour faces afresh and writes every field. Timed
// for plain colours, for the none and currentColor markers, and for the gradient marker (whose
// faces preview the current gradients), with the position fields staying shown or switching
// between shown and hidden each time. Needs a display: run it under xvfb-run when there is none.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "ControlBar.h"
#include "Globals.h"

#include <wx/frame.h>

namespace {

void BM_UpdateControls(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    const int colours = int(state.range(0));
    const bool toggleFields = state.range(1) != 0;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* bar = new ControlBar(frame, wxID_ANY, nullptr);
    frame->SetClientSize(1270, bar->GetBestSize().y);
    const wxColour fills[] = {wxColour(200, 40, 40), gColorMarkerNone, gColorMarkerGradient};
    const wxColour strokes[] = {wxColour(20, 20, 20), gColorMarkerCurrentColor, gColorMarkerGradient};
    bar->setFillColor(fills[colours]);
    bar->setStrokeColor(strokes[colours]);
    bool shown = false;
    for (auto _ : state) {
        shown = toggleFields ? !shown : true;
        bar->setPosAndSize(shown ? 10.0f : 0.0f, shown ? 20.0f : 0.0f, shown ? 30.0f : 0.0f, 0);
        bar->UpdateControls();
    }
    frame->Destroy();
}
BENCHMARK(BM_UpdateControls)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"colours", "toggle_fields"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
