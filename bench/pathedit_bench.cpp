// The editable path model as the document uses it after every command: each path element
// is loaded into a model and its data written straight back. A document of 500 paths of
// 50 nodes each (lines, cubics, smooth cubics, quadratics, arcs; relative and absolute).

#include "PathEditor.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// About 50 nodes: a move, then segments until the node budget is used.
std::string makePathData(std::mt19937& rng)
{
    std::uniform_real_distribution<double> coord(-20.0, 20.0);
    std::uniform_int_distribution<int> kind(0, 5);
    char buf[200];
    auto n = [&]() { return coord(rng); };
    std::snprintf(buf, sizeof buf, "M%.2f,%.2f", 16 + n() / 4, 16 + n() / 4);
    std::string d = buf;
    int nodes = 1;
    while (nodes < 50) {
        switch (kind(rng)) {
        case 0:
            std::snprintf(buf, sizeof buf, " l%.2f,%.2f", n(), n());
            nodes += 1;
            break;
        case 1:
            std::snprintf(buf, sizeof buf, " H%.2f V%.2f", n(), n());
            nodes += 2;
            break;
        case 2:
            std::snprintf(buf, sizeof buf, " c%.2f,%.2f %.2f,%.2f %.2f,%.2f", n(), n(), n(), n(), n(), n());
            nodes += 3;
            break;
        case 3:
            std::snprintf(buf, sizeof buf, " S%.2f,%.2f %.2f,%.2f", n(), n(), n(), n());
            nodes += 3;
            break;
        case 4:
            std::snprintf(buf, sizeof buf, " q%.2f,%.2f %.2f,%.2f", n(), n(), n(), n());
            nodes += 2;
            break;
        default:
            std::snprintf(buf, sizeof buf, " a4,3 20 0 1 %.2f,%.2f", n(), n());
            nodes += 6;
            break;
        }
        d += buf;
    }
    return d + " z";
}

std::string makeDocumentText(int paths)
{
    std::mt19937 rng(500);
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">";
    for (int i = 0; i < paths; ++i)
        text += "<path d=\"" + makePathData(rng) + "\"/>";
    return text + "</svg>";
}

void BM_LoadAndWriteBack500Paths(benchmark::State& state)
{
    const std::string text = makeDocumentText(500);
    std::unique_ptr<wxlunasvg::Document> document = wxlunasvg::Document::loadFromData(text);
    if (!document) {
        state.SkipWithError("document did not load");
        return;
    }
    std::vector<wxlunasvg::Element> paths;
    for (const wxlunasvg::Node& node : document->documentModifiableElement().children())
        if (node.isElement())
            paths.push_back(node.toElement());
    // The first normalisation changes the text; later ones write the same text again, as
    // after every command in the editor.
    for (auto _ : state) {
        for (const wxlunasvg::Element& element : paths) {
            EditableSVGPath model;
            model.loadFromSVGElement(element);
            model.updateToOriginalSVGElement();
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(paths.size()));
}
BENCHMARK(BM_LoadAndWriteBack500Paths)->Unit(benchmark::kMillisecond);

void BM_ParsePathData(benchmark::State& state)
{
    std::mt19937 rng(1);
    const wxString data = makePathData(rng);
    EditableSVGPath model;
    for (auto _ : state) {
        model.parseSVGPathData(data, floatPoint{0, 0});
        benchmark::DoNotOptimize(model.nodes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.length()));
}
BENCHMARK(BM_ParsePathData);

void BM_WritePathData(benchmark::State& state)
{
    std::mt19937 rng(1);
    EditableSVGPath model;
    model.parseSVGPathData(makePathData(rng), floatPoint{0, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(model.toSVGPathData());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(model.nodes.size()));
}
BENCHMARK(BM_WritePathData);

}  // namespace
