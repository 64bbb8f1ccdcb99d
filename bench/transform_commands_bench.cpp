// The live-preview hot path of the selection tool: one execute of MoveCommand, ResizeCommand
// and RotateCommand over 200 selected paths of 50 nodes, as each mouse move runs it.
#include "CommandsMove.h"
#include "CommandsResize.h"
#include "CommandsRotate.h"
#include "ElementAttributes.h"

#include "document.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPaths = 200;
constexpr int kNodes = 50;

// The three vectors run parallel: index i means the same path in all of them. The elements refer
// into the document, so it must live as long as they do; declared first, it is destroyed last.
// Moving a Selection leaves the document at its heap address, so the elements stay valid.
struct Selection {
    std::unique_ptr<wxlunasvg::Document> document;
    std::vector<wxlunasvg::Element> elements;
    std::vector<ElementAttributes> snapshots;
    std::vector<floatBox> boxes;
    floatBox all{0, 0, 0, 0};
};

Selection makeSelection()
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\">";
    for (int p = 0; p < kPaths; ++p) {
        // Spreads the start points over a grid of 20 columns and 10 rows: path 47 starts at
        // 7.5,2.25.
        text += "<path id=\"p" + std::to_string(p) + "\" d=\"M" + std::to_string(p % 20) + ".5," +
                std::to_string(p / 20) + ".25";
        // Starts at 1 because the M point is the first node. Odd steps write curves and even ones
        // lines: n = 2 gives L6.125,14.5 and n = 3 gives C9.125,21.5,3,1,5,3.
        for (int n = 1; n < kNodes; ++n)
            text += (n % 2 ? "C" : "L") + std::to_string(n * 3 % 97) + ".125," + std::to_string(n * 7 % 89) + ".5" +
                    (n % 2 ? "," + std::to_string(n) + ",1," + std::to_string(n + 2) + ",3" : "");
        text += "z\"/>";
    }
    text += "</svg>";
    Selection s;
    s.document = wxlunasvg::Document::loadFromData(text);
    s.document->updateLayout();
    for (int p = 0; p < kPaths; ++p) {
        const wxlunasvg::Element element = s.document->getElementById("p" + std::to_string(p));
        ElementAttributes snapshot;
        snapshot.getAttributesFromElement(element.element());
        s.elements.push_back(element);
        s.snapshots.push_back(snapshot);
        const wxlunasvg::Box box = element.exactBoundingBox();
        // Turns position and size into edges: x 10 with width 30 becomes left 10 and right 40.
        s.boxes.push_back({box.x, box.y, box.x + box.w, box.y + box.h});
    }
    // A fixed box in place of the union of the boxes; the coordinates generated above all lie
    // between 0 and 100.
    s.all = {0, 0, 100, 100};
    return s;
}

// Selection and command are made before timing, and execute repeats with no undo in between, as it
// does while a drag goes on.
void BM_MovePreview(benchmark::State& state)
{
    Selection s = makeSelection();
    MoveCommand command(s.elements, s.snapshots, 3.5f, -2.25f);
    for (auto _ : state)
        (void)command.execute();
}
BENCHMARK(BM_MovePreview)->Unit(benchmark::kMillisecond);

void BM_ResizePreview(benchmark::State& state)
{
    Selection s = makeSelection();
    // The target is given as edges too: from 100 by 100 to 150 wide and 115 high, so the two axes
    // scale differently, by 1.5 and 1.15.
    ResizeCommand command(s.elements, s.snapshots, s.boxes, s.all, {10, 5, 160, 120}, true);
    for (auto _ : state)
        (void)command.execute();
}
BENCHMARK(BM_ResizePreview)->Unit(benchmark::kMillisecond);

// Needs the box of each path but, unlike the resize, not the one around the whole selection.
void BM_RotatePreview(benchmark::State& state)
{
    Selection s = makeSelection();
    RotateCommand command(s.elements, s.snapshots, s.boxes, 33.0);
    for (auto _ : state)
        (void)command.execute();
}
BENCHMARK(BM_RotatePreview)->Unit(benchmark::kMillisecond);

}  // namespace
