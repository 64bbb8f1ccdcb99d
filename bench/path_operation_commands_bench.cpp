// The path operations of the Path menu on paths of 1000 segments, each one execute and one
// undo: a union of two paths, an offset, a stroke outline and a simplification.
#include "CommandsBoolean.h"
#include "CommandsOffsetSimplify.h"
#include "CommandsOutlineStroke.h"
#include "ElementAttributes.h"

#include "document.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSegments = 1000;

// A closed wavy ring of line segments around (cx, cy), or its open half as a curve of cubics.
std::string wavyPath(double cx, double cy, bool closedLines)
{
    std::string data;
    const double step = 2.0 * M_PI / kSegments;
    auto point = [&](int i) {
        const double angle = i * step, radius = 100.0 + 4.0 * std::sin(angle * 37.0);
        return std::to_string(cx + radius * std::cos(angle)) + "," + std::to_string(cy + radius * std::sin(angle));
    };
    data = "M" + point(0);
    for (int i = 1; i <= kSegments; ++i)
        data += closedLines ? "L" + point(i) : "C" + point(i - 1) + " " + point(i) + " " + point(i);
    if (closedLines)
        data += "z";
    return data;
}

struct Icon {
    std::unique_ptr<wxlunasvg::Document> document;
    std::vector<wxlunasvg::Element> elements;
};

Icon makeIcon()
{
    const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\">"
                             "<path id=\"first\" d=\"" +
                             wavyPath(200, 200, true) +
                             "\"/>"
                             "<path id=\"second\" d=\"" +
                             wavyPath(280, 260, true) +
                             "\"/>"
                             "<path id=\"curve\" fill=\"none\" stroke=\"#000000\" stroke-width=\"6\" d=\"" +
                             wavyPath(250, 250, false) + "\"/></svg>";
    Icon icon;
    icon.document = wxlunasvg::Document::loadFromData(text);
    icon.document->updateLayout();
    for (const char* id : {"first", "second", "curve"})
        icon.elements.push_back(icon.document->getElementById(id));
    return icon;
}

std::vector<ElementAttributes> snapshotOf(const wxlunasvg::Element& element)
{
    std::vector<ElementAttributes> snapshots(1);
    snapshots[0].getAttributesFromElement(element.element());
    return snapshots;
}

void BM_UnionOfTwoPaths(benchmark::State& state)
{
    Icon icon = makeIcon();
    PathUnionCommand command(*icon.document, {icon.elements[0], icon.elements[1]});
    for (auto _ : state) {
        command.execute();
        command.undo();
    }
}
BENCHMARK(BM_UnionOfTwoPaths)->Unit(benchmark::kMillisecond);

void BM_OffsetPath(benchmark::State& state)
{
    Icon icon = makeIcon();
    OffsetPathCommand command({icon.elements[0]}, snapshotOf(icon.elements[0]), 2.5f);
    for (auto _ : state) {
        command.execute();
        command.undo();
    }
}
BENCHMARK(BM_OffsetPath)->Unit(benchmark::kMillisecond);

void BM_OutlineStroke(benchmark::State& state)
{
    Icon icon = makeIcon();
    for (auto _ : state) {
        // A fresh command each time: a redo puts back the outline the first run made.
        OutlineStrokeCommand command(*icon.document, {icon.elements[2]});
        command.execute();
        command.undo();
    }
}
BENCHMARK(BM_OutlineStroke)->Unit(benchmark::kMillisecond);

void BM_SimplifyPath(benchmark::State& state)
{
    Icon icon = makeIcon();
    SimplifyPathCommand command({icon.elements[2]}, snapshotOf(icon.elements[2]), 0.5f);
    for (auto _ : state) {
        command.execute();
        command.undo();
    }
}
BENCHMARK(BM_SimplifyPath)->Unit(benchmark::kMillisecond);

}  // namespace
