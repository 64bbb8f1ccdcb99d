// Icon > Make a Badge Overlay Cutout through the main window's handler on an icon of many
// rectangles under a badge of three squares: about three steps per shape, each rebuilding the
// element list's rows (its thumbnails are made once, at the end), then the layout and the
// canvas's repaint. Each round starts from the icon opened again, outside the timing; the
// dialog is answered by the test hook. Needs a display: run it under tests/with-display.sh.
#include "bench_main_window.h"

#include <benchmark/benchmark.h>

#include "DialogsBadgeAction.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"

#include <wx/modalhook.h>

namespace {

// The badge dialog confirmed at once, unshown.
class ConfirmBadgeDialog : public wxModalDialogHook {
public:
    ConfirmBadgeDialog() { Register(); }
    ~ConfirmBadgeDialog() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override { return dynamic_cast<BadgeActionDialog*>(dialog) ? wxID_OK : wxID_NONE; }
    void Exit(wxDialog*) override {}
};

std::string iconUnderABadge(int shapes)
{
    // Without strokes: each rectangle is one shape to cut (an outlined stroke would be another).
    std::string text = benchIconOfRectangles(shapes);
    for (std::size_t at = text.find(" stroke="); at != std::string::npos; at = text.find(" stroke="))
        text.erase(at, std::string(" stroke=\"#000000\"").size());
    text.insert(text.rfind("</svg>"), "<g id=\"badge\"><rect x=\"44\" y=\"44\" width=\"16\" height=\"16\"/>"
                                      "<rect x=\"46\" y=\"46\" width=\"6\" height=\"6\" fill=\"#ffffff\"/>"
                                      "<rect x=\"52\" y=\"52\" width=\"6\" height=\"6\" fill=\"#ffff00\"/></g>");
    return text;
}

void BM_BadgeCutout(benchmark::State& state)
{
    BenchMainWindow window(state, iconUnderABadge(int(state.range(0))));
    MainFrame* frame = window.frame;
    if (!frame)
        return;
    const wxString icon = frame->getDocument()->getFilePath();
    wxTheApp->ProcessPendingEvents();
    ConfirmBadgeDialog confirm;
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    double steps = 0;
    double thumbnails = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MainWindowProbe::openFile(*frame, icon);
        const wxlunasvg::Element badge = frame->getDocument()->getLunaDocument()->getElementById("badge");
        frame->selectFromElements({badge});
        MainWindowProbe::elementList(*frame).updateGlobalSelections();
        const long madeBefore = MainWindowProbe::elementList(*frame).thumbnailRenderings();
        state.ResumeTiming();
        frame->processMenuCommand(kCmdBadgeOverlayCutout);
        canvas.Update();
        state.PauseTiming();
        steps = double(MainWindowProbe::history(*frame).undoDepth());
        thumbnails = double(MainWindowProbe::elementList(*frame).thumbnailRenderings() - madeBefore);
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
    state.counters["thumbnails"] = thumbnails;
}
BENCHMARK(BM_BadgeCutout)->Arg(50)->Arg(200)->ArgName("shapes")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
