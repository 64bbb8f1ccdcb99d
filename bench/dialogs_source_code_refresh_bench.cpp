// What an open source-code window adds to every command on a 200 KB document, end to end: the
// refresh the main window makes after the change and the control's repaint. A page of short
// lines is refilled then (its text made again and put into its coloured control, the byte count
// set); a page of one long line only restarts the pause after which it is refilled. The
// commands alternate between the document and its moved form, so every refresh has a change to
// show. Beside it, the refill a page of long lines makes once commands pause: once per burst of
// commands, at the user's pause. Each page is measured shown in turn. Needs a display: run it
// under tests/with-display.sh.
#include "bench_source_code_document.h"
#include "bench_toolkit.h"

#include "DialogSourceCode.h"
#include "DialogSourceCodeOwner.h"
#include "Globals.h"

#include <benchmark/benchmark.h>

#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/stc/stc.h>
#include <wx/utils.h>

#include <chrono>

namespace {

// Runs the toolkit's pending events (the window's mapping and first paint) for `ms`.
void pumpFor(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

// The window open over a frame on the 200 KB document, page `page` shown and painted; the
// benchmark runs `command` once per iteration with the shown page's control.
template <typename Command>
void runWithPageShown(benchmark::State& state, Command command)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    if (sourceCodeBenchDocument(false).getMinifiedSVG(nullptr).length() < 200 * 1024) {
        state.SkipWithError("the document did not load into a 200 KB minified text");
        return;
    }
    gSvgCodeIndentSpaces = 2;
    bIdent = true;
    const int page = int(state.range(0));
    state.SetLabel(sourceCodePageCaption(page).Strip().utf8_string());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    {
        SourceCodeWindowOwner owner;
        owner.toggle(frame, &sourceCodeBenchDocument(false));
        owner.window()->notebook->SetSelection(size_t(page));
        wxStyledTextCtrl* shown = owner.window()->page(page);
        pumpFor(300);
        if (!shown->IsShownOnScreen())
            state.SkipWithError("the window did not show");
        size_t count = 0;
        for (auto _ : state)
            command(owner, shown, &sourceCodeBenchDocument(++count % 2 == 1));
        owner.close();
    }
    frame->Destroy();
}

void BM_RefreshAfterCommand(benchmark::State& state)
{
    runWithPageShown(state, [](SourceCodeWindowOwner& owner, wxStyledTextCtrl* shown, const qbSvgDocument* now) {
        owner.refresh(now);
        shown->Update();
    });
}
BENCHMARK(BM_RefreshAfterCommand)->DenseRange(0, kSourceCodePageCount - 1)->Unit(benchmark::kMillisecond);

// The refill the pause makes, as its timer does; on a page of short lines the same as the
// command's own.
void BM_RefillAfterThePause(benchmark::State& state)
{
    runWithPageShown(state, [](SourceCodeWindowOwner& owner, wxStyledTextCtrl* shown, const qbSvgDocument* now) {
        owner.refresh(now);
        owner.window()->UpdateCurrentPageText();
        shown->Update();
    });
}
BENCHMARK(BM_RefillAfterThePause)->DenseRange(0, kSourceCodePageCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace
