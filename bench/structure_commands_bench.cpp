// Adding a drawn shape that paints with a gradient (run on every drawn shape), and deleting half
// of the elements, each as execute plus undo on a 500-element icon with 100 gradient definitions.
#include "CommandsAddElement.h"
#include "CommandsDelete.h"
#include "EditorHost.h"
#include "ElementAttributes.h"
#include "Globals.h"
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

// Setup stays outside the timed loop, but the command is built inside it, so a pass covers
// constructing the command, executing it and undoing it. The undo ends the pass so that rectangles
// do not pile up and later passes meet a growing tree.
void BM_AddShapeWithGradientFill(benchmark::State& state)
{
    BenchHost host;
    // The installed host lives on this stack frame, so the earlier pointer is kept and put back at
    // the end; otherwise the global host would dangle after the return.
    EditorHost* previous = setEditorHost(&host);
    host.document.LoadFromData(testSvgAsWritten(iconText()), wxString());
    // The global fill is swapped for the gradient marker before the snapshot takes the global
    // style, and restored later so that other benchmarks in the process do not inherit it.
    const wxColour fill = gGlobalFillColor;
    gGlobalFillColor = gColorMarkerGradient;
    ElementAttributes snapshot;
    snapshot.x = 4, snapshot.y = 4, snapshot.width = 20, snapshot.height = 10;
    snapshot.getGlobalStyleAttributes();
    for (auto _ : state) {
        AddElementCommand command(*host.document.getLunaDocument(), wxlunasvg::ElementID::Rect, snapshot,
                                  wxlunasvg::Element());
        (void)command.execute();
        command.undo();
    }
    gGlobalFillColor = fill;
    setEditorHost(previous);
}
BENCHMARK(BM_AddShapeWithGradientFill)->Unit(benchmark::kMillisecond);

void BM_DeleteHalfOfTheElements(benchmark::State& state)
{
    BenchHost host;
    EditorHost* previous = setEditorHost(&host);
    host.document.LoadFromData(testSvgAsWritten(iconText()), wxString());
    wxlunasvg::Document& tree = *host.document.getLunaDocument();
    std::vector<wxlunasvg::Element> elements;
    // The step of two picks r0, r2, r4 and so on.
    for (int e = 0; e < kElements; e += 2)
        elements.push_back(tree.getElementById("r" + std::to_string(e)));
    // The element handles were looked up once and serve all passes, so the loop depends on undo
    // bringing those same elements back before the next command is built from them.
    for (auto _ : state) {
        DeleteCommand command(tree, elements);
        (void)command.execute();
        command.undo();
    }
    setEditorHost(previous);
}
BENCHMARK(BM_DeleteHalfOfTheElements)->Unit(benchmark::kMillisecond);

}  // namespace
