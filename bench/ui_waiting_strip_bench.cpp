// The waiting animation of the download and update windows, made whenever such a window
// opens: the strip sliced at 84 × 84 (one 3024 × 252 render and five resamplings), and the
// whole picture control with its twelve frame bundles. The second needs a display (run it
// under tests/with-display.sh).
#include "bench_toolkit.h"

#include "QbControlsAnimatedBitmap.h"
#include "Resources.h"
#include "UtilsAnimationStrip.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>

namespace {

void BM_SliceWaitingStrip(benchmark::State& state)
{
    for (auto _ : state) {
        const AnimationStrip strip = sliceAnimationStrip(resSvgAnimWaitingCircle, 84);
        if (strip.frameCount != 12) {
            state.SkipWithError("the waiting strip gave no twelve frames");
            return;
        }
        benchmark::DoNotOptimize(strip.strips.data());
    }
}
BENCHMARK(BM_SliceWaitingStrip)->Unit(benchmark::kMillisecond);

void BM_WaitingPictureControl(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    for (auto _ : state) {
        wxAnimatedBitmapCtrl* picture =
            new wxAnimatedBitmapCtrl(frame, wxID_ANY, resSvgAnimWaitingCircle, wxDefaultPosition, wxSize(84, 84));
        benchmark::DoNotOptimize(picture->GetFrameCount());
        picture->Destroy();
    }
    frame->Destroy();
}
BENCHMARK(BM_WaitingPictureControl)->Unit(benchmark::kMillisecond);

}  // namespace
