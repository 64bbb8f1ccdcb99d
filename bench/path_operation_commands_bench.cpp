// The path operations of the Path menu on paths of 1000 segments, each one execute and one
// undo: a union of two paths, an offset, a stroke outline and a simplification; and the same
// operations on a 16-unit icon of arcs (a paper plane and a round badge with a check cut out),
// where the flattening is finest for its size.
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
        (void)command.execute();
        command.undo();
    }
}
BENCHMARK(BM_UnionOfTwoPaths)->Unit(benchmark::kMillisecond);

// Grown and shrunk.
void BM_OffsetPath(benchmark::State& state)
{
    Icon icon = makeIcon();
    for (auto _ : state) {
        // A fresh command each time: a run again takes the result the first run kept.
        OffsetPathCommand command({icon.elements[0]}, snapshotOf(icon.elements[0]), state.range(0) / 10.0f);
        (void)command.execute();
        command.undo();
    }
}
BENCHMARK(BM_OffsetPath)->Arg(25)->Arg(-25)->Unit(benchmark::kMillisecond);

void BM_OutlineStroke(benchmark::State& state)
{
    Icon icon = makeIcon();
    for (auto _ : state) {
        // A fresh command each time: a redo puts back the outline the first run made.
        OutlineStrokeCommand command(*icon.document, {icon.elements[2]});
        (void)command.execute();
        command.undo();
    }
}
BENCHMARK(BM_OutlineStroke)->Unit(benchmark::kMillisecond);

void BM_SimplifyPath(benchmark::State& state)
{
    Icon icon = makeIcon();
    for (auto _ : state) {
        // A fresh command each time: a run again takes the result the first run kept.
        SimplifyPathCommand command({icon.elements[2]}, snapshotOf(icon.elements[2]), 0.5f);
        (void)command.execute();
        command.undo();
    }
}
BENCHMARK(BM_SimplifyPath)->Unit(benchmark::kMillisecond);

// A 16-unit icon: a paper plane, a round badge with a check mark cut out, and a stroked ring.
Icon makeSmallIcon()
{
    const std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">"
        "<path id=\"plane\" d=\"M15.964.686a.5.5 0 0 0-.65-.65L.767 5.855H.766l-.452.18a.5.5 0 0 0-.082.887l.41.26"
        ".001.002 4.995 3.178 1.59 2.498C8 14 8 13 8 12.5a4.5 4.5 0 0 1 5.026-4.47zm-1.833 1.89L6.637 10.07l-.215-.338"
        "a.5.5 0 0 0-.154-.154l-.338-.215 7.494-7.494 1.178-.471z\"/>"
        "<path id=\"badge\" d=\"M16 12.5a3.5 3.5 0 1 1-7 0 3.5 3.5 0 0 1 7 0m-1.993-1.679a.5.5 0 0 0-.686.172l-1.17"
        " 1.95-.547-.547a.5.5 0 0 0-.708.708l.774.773a.75.75 0 0 0 1.174-.144l1.335-2.226a.5.5 0 0 0-.172-.686\"/>"
        "<path id=\"ring\" fill=\"none\" stroke=\"#000000\" stroke-width=\".5\" d=\"M1 8a7 7 0 1 0 14 0A7 7 0 0 0 1 "
        "8\"/></svg>";
    Icon icon;
    icon.document = wxlunasvg::Document::loadFromData(text);
    icon.document->updateLayout();
    for (const char* id : {"plane", "badge", "ring"})
        icon.elements.push_back(icon.document->getElementById(id));
    return icon;
}

template <class Operation>
void BM_SmallIconBoolean(benchmark::State& state)
{
    Icon icon = makeSmallIcon();
    // The plane and the disc inside the ring overlap.
    Operation command(*icon.document, {icon.elements[2], icon.elements[0]});
    for (auto _ : state) {
        (void)command.execute();
        command.undo();
    }
}
BENCHMARK_TEMPLATE(BM_SmallIconBoolean, PathUnionCommand)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SmallIconBoolean, PathDifferenceCommand)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SmallIconBoolean, PathIntersectionCommand)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SmallIconBoolean, PathExclusionCommand)->Unit(benchmark::kMillisecond);

// The badge grown by half a unit, and the plane grown by one and shrunk by a tenth.
void BM_SmallIconOffset(benchmark::State& state)
{
    Icon icon = makeSmallIcon();
    const std::size_t element = state.range(0) == 0 ? 1 : 0;
    const float offsets[] = {0.5f, 1.0f, -0.1f};
    for (auto _ : state) {
        // A fresh command each time: a run again takes the result the first run kept.
        OffsetPathCommand command({icon.elements[element]}, snapshotOf(icon.elements[element]),
                                  offsets[state.range(0)]);
        (void)command.execute();
        command.undo();
    }
}
BENCHMARK(BM_SmallIconOffset)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SmallIconOutlineStroke(benchmark::State& state)
{
    Icon icon = makeSmallIcon();
    for (auto _ : state) {
        OutlineStrokeCommand command(*icon.document, {icon.elements[2]});
        (void)command.execute();
        command.undo();
    }
}
BENCHMARK(BM_SmallIconOutlineStroke)->Unit(benchmark::kMillisecond);

}  // namespace
