// What an open source-code window adds to every command on a 200 KB document, end to end: the
// refresh the main window makes after the change (the text of the page shown made again and
// put into its coloured control, the byte count set) and the control's repaint. The commands
// alternate between the document and its moved form, so every refresh has a change to show.
// Each page is measured shown in turn. Needs a display: run it under tests/with-display.sh.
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

void BM_RefreshAfterCommand(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    const qbSvgDocument* documents[] = {&sourceCodeBenchDocument(false), &sourceCodeBenchDocument(true)};
    if (documents[0]->getMinifiedSVG(nullptr).length() < 200 * 1024) {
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
        owner.toggle(frame, documents[0]);
        owner.window()->notebook->SetSelection(size_t(page));
        wxStyledTextCtrl* shown = owner.window()->page(page);
        pumpFor(300);
        if (!shown->IsShownOnScreen())
            state.SkipWithError("the window did not show");
        size_t command = 0;
        for (auto _ : state) {
            owner.refresh(documents[++command % 2]);
            shown->Update();
        }
        owner.close();
    }
    frame->Destroy();
}
BENCHMARK(BM_RefreshAfterCommand)->DenseRange(0, kSourceCodePageCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace
