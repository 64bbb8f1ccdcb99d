// The renderer's premultiplied bitmap turned into a toolkit image at 2048 × 2048: every canvas
// repaint and the export master go through the fast converter; the exact one is its measure.
#include "SvgTextUtils.h"
#include "UtilsBitmapConversion.h"
#include "document.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Every alpha and channel value appears, premultiplied (channels within their alpha).
wxlunasvg::Bitmap premultipliedPattern(int side)
{
    wxlunasvg::Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bitmap.data() + size_t(y) * size_t(bitmap.stride()));
        for (int x = 0; x < side; ++x) {
            const uint32_t a = uint32_t(x + y) & 0xFF;
            const uint32_t c = a == 0 ? 0 : uint32_t(x * 7 + y) % (a + 1);
            row[x] = (a << 24) | (c << 16) | ((a - c) << 8) | (c / 2);
        }
    }
    return bitmap;
}

using Converter = wxImage (*)(const wxlunasvg::Bitmap&);

void BM_Convert(benchmark::State& state, Converter convert)
{
    const wxlunasvg::Bitmap bitmap = premultipliedPattern(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(convert(bitmap));
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK_CAPTURE(BM_Convert, fast, &ConvertLunaSVGARGBBitmapToWxImage)->Arg(2048)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, exact, &ConvertLunaSVGARGBBitmapToWxImage_slow)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
