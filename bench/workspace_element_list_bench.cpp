// The element list's two costly steps: rebuilding every row with its thumbnail (after every
// command), for a 500-element icon; and rebuilding the selection lists from the selected rows,
// with 100 selected paths of 50 nodes each (every selected path is loaded into its editable
// model again). Needs a display: run it under tests/with-display.sh.
#include "bench_list_window.h"
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "ElementListPanel.h"
#include "PathEditor.h"
#include "Selection.h"
#include "UndoManager.h"

#include "document.h"

#include <wx/frame.h>

#include <memory>
#include <string>

namespace {

// 500 drawable elements: 25 groups of 19 shapes beside 25 shapes at the top level.
std::string fiveHundredElements()
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">";
    for (int g = 0; g < 25; ++g) {
        text += "<g id=\"g" + std::to_string(g) + "\">";
        for (int i = 0; i < 19; ++i) {
            const std::string x = std::to_string((g + i) % 28), y = std::to_string(i % 28);
            if (i % 3 == 0)
                text += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"4\" height=\"3\" fill=\"#c03030\"/>";
            else if (i % 3 == 1)
                text += "<ellipse cx=\"" + x + "\" cy=\"" + y + "\" rx=\"2\" ry=\"3\" fill=\"#3060c0\"/>";
            else
                text += "<path d=\"M" + x + " " + y + " C10 2 4 20 20 20 Z\" fill=\"#208020\" stroke=\"#000\"/>";
        }
        text += "</g><rect x=\"" + std::to_string(g) + "\" y=\"1\" width=\"2\" height=\"2\"/>";
    }
    return text + "</svg>";
}

// 100 paths of 50 nodes: each a closed polyline of 50 corners.
std::string hundredPaths()
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">";
    for (int p = 0; p < 100; ++p) {
        std::string d = "M0 0";
        for (int n = 1; n < 50; ++n)
            d += " L" + std::to_string(n % 32) + " " + std::to_string((n * 7 + p) % 32);
        text += "<path d=\"" + d + " Z\"/>";
    }
    return text + "</svg>";
}

// The document of `text` once the toolkit runs; null, with the benchmark skipped, otherwise.
std::unique_ptr<wxlunasvg::Document> prepare(benchmark::State& state, const std::string& text)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return nullptr;
    }
    auto document = wxlunasvg::Document::loadFromData(text);
    if (!document)
        state.SkipWithError("the icon did not load");
    return document;
}

void BM_UpdateElements(benchmark::State& state)
{
    const auto document = prepare(state, fiveHundredElements());
    if (!document)
        return;
    BenchListWindow window;
    for (auto _ : state)
        window.list->UpdateElements(*document);
    state.counters["rows"] = double(window.list->rows().size());
}
BENCHMARK(BM_UpdateElements)->Unit(benchmark::kMillisecond);

void BM_UpdateGlobalSelections(benchmark::State& state)
{
    const auto document = prepare(state, hundredPaths());
    if (!document)
        return;
    BenchListWindow window;
    window.list->UpdateElements(*document);
    window.list->SelectAllExceptOrdinals({document->documentElement().getOrdinal()});
    for (auto _ : state)
        window.list->updateGlobalSelections();
    state.counters["paths"] = double(getSelectedPaths()->size());
    clearSelectedElements();
}
BENCHMARK(BM_UpdateGlobalSelections)->Unit(benchmark::kMillisecond);

}  // namespace
