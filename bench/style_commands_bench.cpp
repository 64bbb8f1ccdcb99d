// The fill colour command with its gradient purge on 500 elements over 100 gradient
// definitions, and the recolouring of a 500-element icon, each as execute plus undo.
#include "CommandsColorize.h"
#include "CommandsStyle.h"
#include "ColorAdjustment.h"
#include "EditorHost.h"
#include "ElementAttributes.h"
#include "SvgDocument.h"

#include "command_bench_icon.h"
#include "document.h"
#include "test_svg_as_written.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using bench_icon::BenchHost;
using bench_icon::iconText;
using bench_icon::kElements;

// Unlike a benchmark that builds its command per pass, this one constructs a single command up
// front, so the loop times execute and undo alone. Executing the same object again is meaningful
// only because undo has run in between.
void BM_FillColourWithGradientPurge(benchmark::State& state)
{
    BenchHost host;
    // Keeps the earlier host for the restore at the end, since the new one is a local that dies
    // with this function.
    EditorHost* previous = setEditorHost(&host);
    host.document.LoadFromData(testSvgAsWritten(iconText()), wxString());
    wxlunasvg::Document& tree = *host.document.getLunaDocument();
    std::vector<wxlunasvg::Element> elements;
    // Runs parallel to elements: snapshot i describes element i, which is why both vectors grow
    // together in the loop.
    std::vector<ElementAttributes> snapshots;
    for (int e = 0; e < kElements; ++e) {
        elements.push_back(tree.getElementById("r" + std::to_string(e)));
        // Adds an empty snapshot first and fills it in place, which avoids copying a finished one
        // into the vector.
        snapshots.emplace_back();
        snapshots.back().getAttributesFromElement(elements.back().element());
    }
    SetFillColorCommand command(tree, elements, snapshots, wxColour(255, 0, 0));
    for (auto _ : state) {
        (void)command.execute();
        command.undo();
    }
    setEditorHost(previous);
}
BENCHMARK(BM_FillColourWithGradientPurge)->Unit(benchmark::kMillisecond);

void BM_ColorizeExecuteAndUndo(benchmark::State& state)
{
    BenchHost host;
    EditorHost* previous = setEditorHost(&host);
    host.document.LoadFromData(testSvgAsWritten(iconText()), wxString());
    // Made once, before timing starts, so reading the tree at construction would not count towards
    // the result.
    ColorizeIconCommand command(*host.document.getLunaDocument(), kColorAdjustHueSaturation, 40, -20);
    for (auto _ : state) {
        (void)command.execute();
        command.undo();
    }
    setEditorHost(previous);
}
BENCHMARK(BM_ColorizeExecuteAndUndo)->Unit(benchmark::kMillisecond);

}  // namespace
