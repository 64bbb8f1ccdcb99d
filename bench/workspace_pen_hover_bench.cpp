// One pointer motion of the pen while it draws a path of 500 anchors: the hit tests and the
// cursor message of the motion, then the paint that shows the segment to the pointer (the
// path copied with one more anchor, written into the element, rendered, and taken back).
// Needs a display: run it under tests/with-display.sh.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "EditorHost.h"
#include "PathEditor.h"
#include "PenTool.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "UndoManager.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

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
    for(int i = 0; i < 500; ++i)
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
    qbSvgDocument* getDocument() override { return m_canvas.m_document.get(); }
    void listSelectFromOrdinal(uint32_t ordinal) override
    {
        clearSelectedElements();
        for(const wxlunasvg::Element& element : m_canvas.m_document->getElements())
            if(element.getOrdinal() == ordinal) {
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

wxMouseEvent motionAt(SvgCanvas& canvas, floatPoint point, wxEventType type)
{
    wxMouseEvent event(type);
    event.SetPosition(canvas.documentToClientPosition(point));
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    return event;
}

void BM_PenHoverWhileDrawing(benchmark::State& state)
{
    if(!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* canvas = new SvgCanvas(frame);
    frame->SetClientSize(800, 600);
    canvas->SetSize(frame->GetClientSize());
    UndoManager history;
    canvas->setUndoManager(&history);
    BenchHost host(*canvas);
    EditorHost* previous = setEditorHost(&host);
    if(!canvas->LoadSVGFromData(zigzagIcon(), wxString())) {
        state.SkipWithError("the icon did not load");
    } else {
        canvas->m_document->getLunaDocument()->updateLayout();
        // The icon's centre in the middle of the view (the window is never shown, so the
        // canvas's own centring would wait for it).
        int unitX = 1, unitY = 1;
        canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
        const double centre = (canvas->m_margin + 256.0) * canvas->m_zoom;
        canvas->Scroll(int((centre - 400) / std::max(unitX, 1)), int((centre - 300) / std::max(unitY, 1)));
        canvas->m_document->updateElements();
        const uint32_t ordinal = canvas->m_document->getElements().back().getOrdinal();
        host.listSelectFromOrdinal(ordinal);
        auto pen = std::make_unique<PenTool>(canvas);
        PenTool* tool = pen.get();
        canvas->setTool(std::move(pen));
        // Taken up at its last anchor.
        wxMouseEvent press = motionAt(*canvas, anchor(499), wxEVT_LEFT_DOWN);
        tool->OnMouseDown(press);
        if(!tool->isDrawing())
            state.SkipWithError("the pen did not take the path up");
        wxBitmap bitmap(800, 600);
        wxMemoryDC dc(bitmap);
        wxMouseEvent move = motionAt(*canvas, floatPoint{300, 250}, wxEVT_MOTION);
        for(auto _ : state) {
            tool->OnMouseMove(move);
            canvas->paint(dc);
        }
        const wxSize largest = canvas->largestPaintBitmap();
        state.counters["rendered_px"] = double(largest.x) * largest.y;
        state.counters["steps"] = double(history.undoDepth());
        dc.SelectObject(wxNullBitmap);
    }
    clearSelectedElements();
    setEditorHost(previous);
    canvas->setUndoManager(nullptr);
    frame->Destroy();
}
BENCHMARK(BM_PenHoverWhileDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
