// The colour picker's saturation-value square: its picture is rebuilt whenever the hue
// changes, so a drag along the hue strip pays for one rebuild per pointer motion. Sizes are
// the square's 285 logical pixels at display scales 1, 2 and 3.
#include "ColorPickerModel.h"
#include "ColorPickerPanelMaps.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SquarePicture(benchmark::State& state)
{
    const int side = int(state.range(0));
    int hue = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(detail::satValPicture(hue, side, side));
        hue = (hue + 7) % 360;
    }
}
BENCHMARK(BM_SquarePicture)->Arg(285)->Arg(570)->Arg(855)->Unit(benchmark::kMillisecond);

// What one refresh of the picker computes besides drawing: the model's change and every
// value the fields show.
void BM_ModelChangeAndFieldValues(benchmark::State& state)
{
    ColorPickerModel model(wxColour(64, 106, 128));
    int hue = 0;
    for (auto _ : state) {
        model.applyHSV({hue, 50, 50});
        benchmark::DoNotOptimize(model.cmyk());
        benchmark::DoNotOptimize(model.html());
        benchmark::DoNotOptimize(model.barHue());
        hue = (hue + 1) % 360;
    }
}
BENCHMARK(BM_ModelChangeAndFieldValues);

}  // namespace
