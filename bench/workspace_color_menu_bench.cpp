// The style bar's colour menu: the first build, which makes one swatch item per palette entry
// (20 palettes of 100 entries, the most the menu lists), and a later opening, which rebuilds
// only the recent colours (10 listed), the icon's colours (50) and the recent gradients.
// Needs a display: run it under tests/with-display.sh.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "ControlBar.h"
#include "Globals.h"
#include "GradientData.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "UndoManager.h"
#include "UtilsPalettes.h"
#include "test_svg_as_written.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <string>

namespace {

void fillPalettes()
{
    LoadPalettes();
    acoPalettes.clear();
    for (int k = 0; k < 20; ++k) {
        qbAcoPalette palette(wxString::Format("Palette %d", k));
        for (int j = 0; j < 100; ++j) {
            palette.colours.emplace_back(k * 12, j * 2, 128);
            palette.names.push_back(wxString::Format("Swatch %d", j));
        }
        acoPalettes.push_back(palette);
    }
}

void BM_ColorMenuFirstBuild(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    fillPalettes();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    for (auto _ : state) {
        // A fresh bar builds its menu afresh.
        auto* bar = new ControlBar(frame, wxID_ANY, nullptr);
        benchmark::DoNotOptimize(bar->prepareColorMenu(ColorTarget::fill).GetMenuItemCount());
        state.PauseTiming();
        bar->Destroy();
        state.ResumeTiming();
    }
    frame->Destroy();
    acoPalettes.clear();
}
BENCHMARK(BM_ColorMenuFirstBuild)->Unit(benchmark::kMillisecond);

void BM_ColorMenuRefresh(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    fillPalettes();
    gRecentColors.clear();
    for (int i = 0; i < 44; ++i)
        gRecentColors.emplace_back(i, 255 - i, 40);
    gRecentGradients.assign(20, GradientData());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    // Nothing here changes the document; the canvas needs a history all the same.
    static UndoManager history;
    auto* canvas = new SvgCanvas(frame, history);
    // An icon with 50 colours in use, each fill its own.
    std::string icon = "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='50'>";
    for (int i = 0; i < 50; ++i)
        icon += "<rect x='" + std::to_string(i) + "' y='0' width='1' height='1' fill='#" +
                std::string(wxString::Format("%02X20%02X", i * 5, 250 - i * 5).utf8_str()) + "'/>";
    icon += "</svg>";
    canvas->document().LoadFromData(testSvgAsWritten(icon), "");
    auto* bar = new ControlBar(frame, wxID_ANY, canvas);
    bar->prepareColorMenu(ColorTarget::fill);
    state.counters["in_use"] = double(canvas->document().getUniqueColors().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(bar->prepareColorMenu(ColorTarget::stroke).GetMenuItemCount());
    frame->Destroy();
    acoPalettes.clear();
}
BENCHMARK(BM_ColorMenuRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
