// What one motion of the selection tool costs over the 500-rect icon of the command benchmarks
// with 200 of its rects selected: the move preview and the resize preview as the tool runs
// them, a fresh command built from the press's snapshots, executed, and the document laid out
// again. No window is made.
#include "CommandsMove.h"
#include "CommandsResize.h"
#include "ElementAttributes.h"
#include "SelectionResizeBox.h"
#include "command_bench_icon.h"
#include "test_svg_as_written.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSelected = 200;

struct Press {
    qbSvgDocument document;
    std::vector<wxlunasvg::Element> elements;
    std::vector<ElementAttributes> snapshots;
    std::vector<floatBox> boxes;
    floatBox from{0, 0, 0, 0};
};

// The first 200 rects selected, their snapshots and boxes taken as a press on a handle does.
bool press(Press& p)
{
    if (!p.document.LoadFromData(testSvgAsWritten(bench_icon::iconText()), ""))
        return false;
    p.document.updateLayout();
    for (const wxlunasvg::Element& element : p.document.getElements()) {
        if (element.getAttribute("id").rfind("r", 0) != 0 || int(p.elements.size()) == kSelected)
            continue;
        ElementAttributes snapshot;
        snapshot.getAttributesFromElement(element.element());
        const wxlunasvg::Box box = element.exactBoundingBox();
        const floatBox corners{box.x, box.y, box.x + box.w, box.y + box.h};
        p.from = p.elements.empty() ? corners
                                    : floatBox{std::min(p.from.x1, corners.x1), std::min(p.from.y1, corners.y1),
                                               std::max(p.from.x2, corners.x2), std::max(p.from.y2, corners.y2)};
        p.elements.push_back(element);
        p.snapshots.push_back(snapshot);
        p.boxes.push_back(corners);
    }
    return int(p.elements.size()) == kSelected;
}

// Runs one motion per iteration: the preview `makePreview` builds for the motion's offset,
// executed, then the layout.
template <class MakePreview>
void motions(benchmark::State& state, MakePreview makePreview)
{
    Press p;
    if (!press(p)) {
        state.SkipWithError("the icon does not load");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const float offset = 0.37f * float(++step % 40);
        (void)makePreview(p, offset)->execute();
        p.document.updateLayout();
    }
}

void BM_MoveMotion(benchmark::State& state)
{
    motions(state, [](const Press& p, float offset) {
        return std::make_unique<MoveCommand>(p.elements, p.snapshots, SnapTo(offset), SnapTo(-offset));
    });
}
BENCHMARK(BM_MoveMotion)->Unit(benchmark::kMillisecond);

void BM_ResizeMotion(benchmark::State& state)
{
    motions(state, [](const Press& p, float offset) {
        const floatBox to =
            resizeTargetBox(p.from, ResizeDrag{ResizeHandle::bottomRight, offset, offset * 0.5f, true, false});
        return std::make_unique<ResizeCommand>(p.elements, p.snapshots, p.boxes, p.from, to, false);
    });
}
BENCHMARK(BM_ResizeMotion)->Unit(benchmark::kMillisecond);

}  // namespace
