// One change made in the style bar of the main window with 500 selected rectangles, through
// the window's own handler: the command on every element, the layout, the document's element
// lists, the element list's rebuild and the canvas's repaint. The fill alternates between two
// colours so that every change is a real one. The window lives in a temporary home (its user
// folders are made there). Needs a display: run it under tests/with-display.sh.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "ControlBar.h"
#include "ControlBarEvents.h"
#include "MainFrame.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string iconOfRectangles(int count)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">";
    for (int i = 0; i < count; ++i)
        text += "<rect x=\"" + std::to_string(i % 60) + "\" y=\"" + std::to_string(i / 60 * 2) +
                "\" width=\"3\" height=\"1.5\" fill=\"#336699\" stroke=\"#000000\"/>";
    return text + "</svg>";
}

void BM_StyleBarFillOnSelection(benchmark::State& state)
{
    char pattern[] = "/tmp/trellisform-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        state.SkipWithError("no temporary home");
        return;
    }
    const std::filesystem::path home = pattern;
    ::setenv("HOME", home.c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        ::setenv(name, (home / name).c_str(), 1);
    // The toolkit reads the home once, when it starts.
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        std::filesystem::remove_all(home);
        return;
    }
    const std::filesystem::path icon = home / "rectangles.svg";
    std::ofstream(icon) << iconOfRectangles(int(state.range(0)));

    auto* frame = new MainFrame("bench");
    frame->Show();
    if (!frame->DoFileOpen(icon.string())) {
        state.SkipWithError("the icon did not open");
        frame->Destroy();
        std::filesystem::remove_all(home);
        return;
    }
    frame->selectFromElements(frame->getDocument()->getElements());
    ControlBar& bar = *frame->getControlBar();
    SvgCanvas& canvas = *frame->getSvgCanvas();
    bool red = false;
    for (auto _ : state) {
        red = !red;
        sendPayloadEvent(*bar.GetEventHandler(), EVT_FILL_COLOR_CHANGED, bar.GetId(),
                         red ? wxColour(200, 0, 0) : wxColour(0, 0, 200));
        canvas.Update();
    }
    state.counters["steps"] = double(frame->undoManager().undoDepth());
    frame->Destroy();
    wxTheApp->ProcessIdle();
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_StyleBarFillOnSelection)->Arg(500)->ArgName("selected")->Unit(benchmark::kMillisecond);

}  // namespace
