// Hover hit tests, which the path-edition and pen tools run on every mouse move: the nodes and
// the outline of one edited path of 500 nodes (an irregular star of cubic curves), and the
// same outline tested as a document element. The pointer misses, so every segment is measured.

#include "PathEditor.h"
#include "PathHitTest.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// 1 move + 166 cubics (3 nodes each) + 1 line = 500 nodes, around the centre (256, 256).
std::string starPathData()
{
    char buf[160];
    std::string d = "M256,56";
    double angle = -M_PI / 2;
    const double step = 2 * M_PI / 167;
    for (int i = 0; i < 166; ++i) {
        const double a1 = angle + step / 3, a2 = angle + 2 * step / 3, a3 = angle + step;
        const double r1 = 230, r2 = 150, r3 = (i % 2) ? 200 : 170;
        std::snprintf(buf, sizeof buf, " C%.2f,%.2f %.2f,%.2f %.2f,%.2f", 256 + r1 * std::cos(a1),
                      256 + r1 * std::sin(a1), 256 + r2 * std::cos(a2), 256 + r2 * std::sin(a2),
                      256 + r3 * std::cos(a3), 256 + r3 * std::sin(a3));
        d += buf;
        angle = a3;
    }
    return d + " L256,56 z";
}

// The star as the one editable path.
std::vector<EditableSVGPath> starPaths()
{
    std::vector<EditableSVGPath> paths(1);
    paths[0].parseSVGPathData(wxString(starPathData()), floatPoint{0, 0});
    return paths;
}

// A 512 by 512 document, laid out, whose one path "p" is the star with `attributes`.
std::unique_ptr<wxlunasvg::Document> starDocument(const std::string& attributes)
{
    auto document = wxlunasvg::Document::loadFromData(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\"><path id=\"p\" d=\"" + starPathData() +
        "\"" + attributes + "/></svg>");
    document->updateLayout();
    return document;
}

void BM_HoverNodes(benchmark::State& state)
{
    std::vector<EditableSVGPath> paths = starPaths();
    for (auto _ : state)
        benchmark::DoNotOptimize(testMouseOverPathPoints(paths, floatPoint{256, 256}, 8.0f));
    state.counters["nodes"] = double(paths[0].nodes.size());
}
BENCHMARK(BM_HoverNodes);

void BM_HoverEditedOutline(benchmark::State& state)
{
    std::vector<EditableSVGPath> paths = starPaths();
    for (auto _ : state)
        benchmark::DoNotOptimize(testMouseOverPath(paths, floatPoint{256, 256}, 8.0f));
}
BENCHMARK(BM_HoverEditedOutline);

void BM_HoverElementOutline(benchmark::State& state)
{
    auto document = starDocument(" stroke=\"#000\"");
    const wxlunasvg::Element element = document->getElementById("p");
    for (auto _ : state)
        benchmark::DoNotOptimize(IsPointNearWireframe(floatPoint{256, 256}, element, 8.0f));
}
BENCHMARK(BM_HoverElementOutline);

void BM_MarqueeElement(benchmark::State& state)
{
    auto document = starDocument("");
    const wxlunasvg::Element element = document->getElementById("p");
    for (auto _ : state)
        benchmark::DoNotOptimize(DoesRectIntersectElement(floatBox{250, 250, 262, 262}, element));
}
BENCHMARK(BM_MarqueeElement);

}  // namespace
