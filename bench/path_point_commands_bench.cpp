// The path point commands: ModifyPathCommand::execute on one path of 200 nodes, as every mouse
// move of a node drag runs it, and RemovePathPointsCommand deleting half the anchors of 500
// selected paths, execute and undo.
#include "CommandsModifyPath.h"
#include "CommandsRemovePathPoints.h"
#include "ElementAttributes.h"
#include "PathEditor.h"
#include "Selection.h"

#include "document.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The three vectors run in parallel: index p is the same path in each. The elements belong to the
// document, which is kept here beside them.
struct Paths {
    std::unique_ptr<wxlunasvg::Document> document;
    std::vector<wxlunasvg::Element> elements;
    std::vector<ElementAttributes> snapshots;
    std::vector<EditableSVGPath> models;
};

// `count` closed paths of `nodes` nodes each, lines and cubics in turn.
Paths makePaths(int count, int nodes)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\">";
    for (int p = 0; p < count; ++p) {
        text += "<path id=\"p" + std::to_string(p) + "\" d=\"M" + std::to_string(p % 20) + ".5," +
                std::to_string(p / 20) + ".25";
        // n counts the nodes written so far, the opening move being the first. A cubic adds three
        // (two handles and its end) and a line one, so n runs 1, 4, 5, 8, 9 and cubics and lines
        // alternate. With 40 or 200 nodes the loop ends exactly on the count; another value can
        // overshoot, as 2 gives 4 nodes.
        for (int n = 1; n < nodes;) {
            const std::string end = std::to_string(n * 3 % 97) + ".125," + std::to_string(n * 7 % 89) + ".5";
            if (n % 2) {
                text += "C" + std::to_string(n) + ",1," + std::to_string(n + 2) + ",3," + end;
                n += 3;
            } else {
                text += "L" + end;
                n += 1;
            }
        }
        text += "z\"/>";
    }
    text += "</svg>";
    Paths paths;
    paths.document = wxlunasvg::Document::loadFromData(text);
    paths.document->updateLayout();
    for (int p = 0; p < count; ++p) {
        const wxlunasvg::Element element = paths.document->getElementById("p" + std::to_string(p));
        ElementAttributes snapshot;
        snapshot.getAttributesFromElement(element.element());
        EditableSVGPath model;
        model.loadFromSVGElement(element);
        // The ordinal ties a model to its element; the selected points in the removal benchmark
        // name their path by it.
        model.ordinal = static_cast<int32_t>(element.getOrdinal());
        model.initializePoints(0);
        paths.elements.push_back(element);
        paths.snapshots.push_back(snapshot);
        paths.models.push_back(std::move(model));
    }
    return paths;
}

void BM_ModifyPathDragStep(benchmark::State& state)
{
    Paths paths = makePaths(1, 200);
    EditableSVGPath& model = paths.models.front();
    // Going by the path text, node 0 is the move and nodes 1 and 2 are the handles of the first
    // cubic, so node 3 is the anchor that ends it.
    const floatPoint start = model.nodes[3].point;
    model.moveNode(3, floatPoint{start.x + 1.5f, start.y - 0.75f});
    // The model has already moved here while the snapshot still holds the attributes from before
    // the move. The loop then executes this one command over and over without an undo.
    ModifyPathCommand command(paths.elements, paths.snapshots, paths.models);
    for (auto _ : state)
        (void)command.execute();
}
BENCHMARK(BM_ModifyPathDragStep)->Unit(benchmark::kMicrosecond);

void BM_RemoveHalfTheAnchorsExecuteUndo(benchmark::State& state)
{
    const Paths paths = makePaths(500, 40);
    std::vector<SelectedPoint> points;
    for (const EditableSVGPath& model : paths.models) {
        int anchor = 0;
        // The counter advances only on anchors, because the && skips it for handles. The first,
        // third, fifth and so on are picked, the opening move among them.
        for (const PathNode& node : model.nodes)
            if (node.isAnchor() && anchor++ % 2 == 0)
                points.push_back({model.ordinal, node.id});
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts from a full copy of the untouched models, made while the clock is
        // stopped. It is declared before the command and so outlives it.
        std::vector<EditableSVGPath> live = paths.models;
        state.ResumeTiming();
        RemovePathPointsCommand command(paths.elements, paths.snapshots, live, points);
        (void)command.execute();
        command.undo();
    }
}
BENCHMARK(BM_RemoveHalfTheAnchorsExecuteUndo)->Unit(benchmark::kMillisecond);

}  // namespace
