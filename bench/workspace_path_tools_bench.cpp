// The tools that work on a selected path of 500 anchors. The pen: one pointer motion while it
// draws (the hit tests and the cursor message), then the paint that shows the segment to the
// pointer (the path copied with one more anchor, written into the element, rendered, and
// taken back). The path-edition tool: one hover motion and one anchor-drag preview.
// Needs a display: run it under tests/with-display.sh.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "EditorHost.h"
#include "PathEditor.h"
#include "DirectSelectionTool.h"
#include "PenTool.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "UndoManager.h"
#include "test_svg_as_written.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/log.h>

#include <algorithm>
#include <string>

namespace {

// The anchors of an open path of 500 anchors, 20 units apart, snaking across a 512-unit icon in rows of 25.
floatPoint anchor(int i)
{
    const int row = i / 25, column = row % 2 ? 24 - i % 25 : i % 25;
    return floatPoint{float(8 + column * 20), float(8 + row * 24)};
}

std::string zigzagIcon()
{
    std::string d;
    for (int i = 0; i < 500; ++i)
        d += (i ? "L" : "M") + std::to_string(int(anchor(i).x)) + "," + std::to_string(int(anchor(i).y));
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\"><path d=\"" + d +
           "\" fill=\"none\" stroke=\"#000\"/></svg>";
}

// Selects the element with the ordinal as the element list would.
class BenchHost : public EditorHost {
public:
    explicit BenchHost(SvgCanvas& canvas) : m_canvas(canvas) {}
    bool isSnapToGridOn() const override { return false; }
    void selectFromElements(const std::vector<wxlunasvg::Element>&) override {}
    qbSvgDocument* getDocument() override { return &m_canvas.document(); }
    void listSelectFromOrdinal(uint32_t ordinal) override
    {
        clearSelectedElements();
        for (const wxlunasvg::Element& element : m_canvas.document().getElements())
            if (element.getOrdinal() == ordinal) {
                getSelectedElements()->push_back(element);
                EditableSVGPath path;
                path.loadFromSVGElement(element);
                path.ordinal = int32_t(ordinal);
                path.initializePoints(0);
                getSelectedPaths()->push_back(path);
            }
    }

private:
    SvgCanvas& m_canvas;
};

floatPoint plusOffset(floatPoint p, float by)
{
    return floatPoint{p.x + by, p.y + by};
}

wxMouseEvent motionAt(SvgCanvas& canvas, floatPoint point, wxEventType type)
{
    wxMouseEvent event(type);
    event.SetPosition(canvas.documentToClientPosition(point));
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    return event;
}

// A hidden canvas holding the path, selected, with the icon's centre in view.
class PathToolBench {
public:
    PathToolBench()
    {
        if (!toolkitReady())
            return;
        m_frame = new wxFrame(nullptr, wxID_ANY, "bench");
        canvas = new SvgCanvas(m_frame, history);
        m_frame->SetClientSize(800, 600);
        canvas->SetSize(m_frame->GetClientSize());
        m_host = std::make_unique<BenchHost>(*canvas);
        m_previous = setEditorHost(m_host.get());
        if (!canvas->LoadSVGFromData(testSvgAsWritten(zigzagIcon()), wxString()))
            return;
        canvas->document().getLunaDocument()->updateLayout();
        // The window is never shown, so the canvas's own centring would wait for it.
        int unitX = 1, unitY = 1;
        canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
        const double centre = (canvas->margin() + 256.0) * canvas->zoom();
        canvas->Scroll(int((centre - 400) / std::max(unitX, 1)), int((centre - 300) / std::max(unitY, 1)));
        canvas->document().updateElements();
        m_host->listSelectFromOrdinal(canvas->document().getElements().back().getOrdinal());
        loaded = true;
    }
    ~PathToolBench()
    {
        if (m_frame == nullptr)
            return;
        clearSelectedElements();
        setEditorHost(m_previous);
        m_frame->Destroy();
    }

    // Whether the path is there and selected; the benchmark is skipped, saying why, otherwise.
    bool ready(benchmark::State& state) const
    {
        if (!loaded)
            state.SkipWithError(m_frame == nullptr ? "the toolkit needs a display" : "the icon did not load");
        return loaded;
    }

    SvgCanvas* canvas = nullptr;  // child of the frame
    UndoManager history;
    bool loaded = false;

private:
    // The hidden frame's popups cannot be placed; the toolkit would say so at every motion.
    wxLogNull m_quiet;
    wxFrame* m_frame = nullptr;
    std::unique_ptr<BenchHost> m_host;
    EditorHost* m_previous = nullptr;
};

void BM_PenHoverWhileDrawing(benchmark::State& state)
{
    PathToolBench bench;
    if (!bench.ready(state))
        return;
    SvgCanvas* canvas = bench.canvas;
    auto pen = std::make_unique<PenTool>(canvas);
    PenTool* tool = pen.get();
    canvas->setTool(std::move(pen));
    // Taken up at its last anchor.
    wxMouseEvent press = motionAt(*canvas, anchor(499), wxEVT_LEFT_DOWN);
    tool->OnMouseDown(press);
    if (!tool->isDrawing()) {
        state.SkipWithError("the pen did not take the path up");
        return;
    }
    wxBitmap bitmap(800, 600);
    wxMemoryDC dc(bitmap);
    wxMouseEvent move = motionAt(*canvas, floatPoint{300, 250}, wxEVT_MOTION);
    for (auto _ : state) {
        tool->OnMouseMove(move);
        canvas->paint(dc);
    }
    const wxSize largest = canvas->largestPaintBitmap();
    state.counters["rendered_px"] = double(largest.x) * largest.y;
    state.counters["steps"] = double(bench.history.undoDepth());
    dc.SelectObject(wxNullBitmap);
}
BENCHMARK(BM_PenHoverWhileDrawing)->Unit(benchmark::kMillisecond);

// The path-edition tool over the selected path: a hover that misses every node and the
// outline (every node and segment is measured, nothing is cached), and one drag motion of an
// anchor (the preview written into the element and laid out).
void BM_PathEditionHover(benchmark::State& state)
{
    PathToolBench bench;
    if (!bench.ready(state))
        return;
    DirectSelectionTool tool(bench.canvas);
    wxMouseEvent move = motionAt(*bench.canvas, floatPoint{18, 20}, wxEVT_MOTION);
    for (auto _ : state)
        tool.OnMouseMove(move);
    state.counters["cursor_select"] = bench.canvas->toolCursorKind() == "select" ? 1 : 0;
}
BENCHMARK(BM_PathEditionHover)->Unit(benchmark::kMicrosecond);

void BM_PathEditionAnchorDragPreview(benchmark::State& state)
{
    PathToolBench bench;
    if (!bench.ready(state))
        return;
    DirectSelectionTool tool(bench.canvas);
    wxMouseEvent press = motionAt(*bench.canvas, anchor(250), wxEVT_LEFT_DOWN);
    tool.OnMouseDown(press);
    wxMouseEvent drags[2] = {motionAt(*bench.canvas, plusOffset(anchor(250), 3), wxEVT_MOTION),
                             motionAt(*bench.canvas, plusOffset(anchor(250), 6), wxEVT_MOTION)};
    for (wxMouseEvent& drag : drags)
        drag.m_leftDown = true;
    int i = 0;
    for (auto _ : state)
        tool.OnMouseMove(drags[i++ % 2]);
    state.counters["steps"] = double(bench.history.undoDepth());
}
BENCHMARK(BM_PathEditionAnchorDragPreview)->Unit(benchmark::kMillisecond);

}  // namespace
