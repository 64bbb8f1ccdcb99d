// A tool-bar icon's bundle from its SVG text: one render at three times the size and five
// resamplings, as every tool-bar and style-bar button is made; and the whole start-up set of
// the main window's buttons. Needs a display (run it under tests/with-display.sh).
#include "bench_toolkit.h"

#include "Resources.h"
#include "SvgTextUtils.h"
#include "UtilsBitmapBundles.h"
#include "UtilsDarkIcons.h"
#include "UtilsDropDownBitmaps.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <cstdint>
#include <iterator>

namespace {

// A 24 × 24 tool icon in the manner of the tool-bar drawings: strokes, a tinted fill, opacity.
const char* const kToolIcon =
    "\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
    "<path opacity=\"1\" fill=\"#FCD0F9\" d=\"M4 4h10v10H4z\"/>"
    "<path opacity=\"1\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\" d=\"M4 4h10v10H4zM10 10h10v10H10z\"/>"
    "<circle opacity=\"1\" cx=\"17\" cy=\"7\" r=\"3\" fill=\"#000000\"/></svg>";

void BM_BitmapBundleFromSvg(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    const int side = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(BitmapBundleFromSvg(kToolIcon, side, side));
}
BENCHMARK(BM_BitmapBundleFromSvg)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_DropDownBundle(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CreateBitmapBundleFromSvgResourceDropDown(kToolIcon, 32, 18));
}
BENCHMARK(BM_DropDownBundle)->Unit(benchmark::kMicrosecond);

// What the main window makes at start-up: the 14 tool-bar and 7 style-bar icons as 20 × 20
// bundles, each normal and greyed.
const wxString* const kStartUpIcons[] = {&resSvgIconSelectTool,
                                         &resSvgIconPathSelectTool,
                                         &resSvgIconPenTool,
                                         &resSvgIconRectangleTool,
                                         &resSvgIconEllipseTool,
                                         &resSvgIconLineTool,
                                         &resSvgIconUndo,
                                         &resSvgIconRedo,
                                         &resSvgIconMakeCompoundPathTool,
                                         &resSvgIconReleaseCompoundPathTool,
                                         &resSvgIconUnionPathTool,
                                         &resSvgIconDifferencePathTool,
                                         &resSvgIconIntersectionPathTool,
                                         &resSvgIconExclusionPathTool,
                                         &resSvgIconCode,
                                         &resSvgIconGrid,
                                         &resSvgIconSnap,
                                         &resSvgIconSuggest,
                                         &resSvgIconZoominTool,
                                         &resSvgIconZoomoutTool,
                                         &resSvgIconCenterCanvasTool};

void BM_StartUpIconSet(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    for (auto _ : state) {
        for (const wxString* icon : kStartUpIcons) {
            wxString normal = *icon;
            colorizeSvgIconsDarkMode(normal);
            wxString greyed = normal;
            disableSvgIcons(greyed);
            benchmark::DoNotOptimize(BitmapBundleFromSvg(normal, 20, 20));
            benchmark::DoNotOptimize(BitmapBundleFromSvg(greyed, 20, 20));
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * int64_t(std::size(kStartUpIcons)));
}
BENCHMARK(BM_StartUpIconSet)->Unit(benchmark::kMillisecond);

}  // namespace
