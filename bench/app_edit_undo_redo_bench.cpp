// An undo and a redo of one change of 500 elements (Clear of all of them) through the main
// window's Edit handlers: the command, the layout, the element list's rebuild, the status bar
// and the canvas's repaint. The window lives in a temporary home. Needs a display: run it
// under tests/with-display.sh.
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "MainCommandIds.h"
#include "MainFrame.h"
#include "Selection.h"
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

void BM_UndoAndRedoOfAClearOf500Elements(benchmark::State& state)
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
    frame->processMenuCommand(kCmdSelectAll);
    frame->processMenuCommand(kCmdClear);
    SvgCanvas& canvas = *frame->getSvgCanvas();
    for (auto _ : state) {
        frame->processMenuCommand(kCmdUndo);
        canvas.Update();
        frame->processMenuCommand(kCmdRedo);
        canvas.Update();
    }
    state.counters["steps"] = double(frame->undoManager().undoDepth());
    frame->Destroy();
    wxTheApp->ProcessIdle();
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_UndoAndRedoOfAClearOf500Elements)->Arg(500)->ArgName("elements")->Unit(benchmark::kMillisecond);

}  // namespace
