// Gradient previews as the style bar builds them each time a colour menu opens: one for each of
// the 20 recently used gradients, at swatch size (33 x 33) and at menu-item size (25 x 14).
// Needs a display: run it under xvfb-run when there is none.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "GradientData.h"

#include <wx/app.h>
#include <wx/bitmap.h>

#include <vector>

namespace {

// Twenty gradients like a user's recent list: linear at several angles and radial ones, two to
// five stops each.
std::vector<GradientData> recentGradients()
{
    std::vector<GradientData> gradients;
    for (int i = 0; i < 20; ++i) {
        GradientData g;
        g.type = i % 3 == 0 ? GradientData::Radial : GradientData::Linear;
        g.angle = i * 37.0;
        g.cx = 30.0 + i;
        g.cy = 60.0 - i;
        g.r = 20.0 + 2.0 * i;
        g.stops.clear();
        const int count = 2 + i % 4;
        for (int s = 0; s < count; ++s)
            g.stops.push_back({double(s) / (count - 1), 1.0,
                               wxColour((i * 40 + s * 90) % 256, (i * 70 + s * 30) % 256, (s * 120) % 256)});
        gradients.push_back(g);
    }
    return gradients;
}

void BM_RecentGradientPreviews(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    const std::vector<GradientData> gradients = recentGradients();
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state) {
        for (const GradientData& g : gradients) {
            wxBitmap bitmap = g.MakePreviewBitmap(w, h);
            benchmark::DoNotOptimize(bitmap);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(gradients.size()));
}
BENCHMARK(BM_RecentGradientPreviews)->Args({33, 33})->Args({25, 14})->Unit(benchmark::kMicrosecond);

}  // namespace
