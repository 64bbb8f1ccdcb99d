// What an open source-code window adds to every command on a 200 KB document: the refresh the
// main window makes after the change, with each page shown in turn, the text made and put into
// its coloured control and the byte count set. Needs a display: run it under
// tests/with-display.sh.
#include "bench_source_code_document.h"
#include "bench_toolkit.h"

#include "DialogSourceCode.h"
#include "DialogSourceCodeOwner.h"
#include "Globals.h"

#include <benchmark/benchmark.h>

#include <wx/aui/auibook.h>
#include <wx/frame.h>

namespace {

void BM_RefreshAfterCommand(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    const qbSvgDocument& document = sourceCodeBenchDocument();
    if (document.getMinifiedSVG(nullptr).length() < 200 * 1024) {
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
        owner.toggle(frame, &document);
        owner.window()->notebook->SetSelection(size_t(page));
        for (auto _ : state)
            owner.refresh(&document);
        owner.close();
    }
    frame->Destroy();
}
BENCHMARK(BM_RefreshAfterCommand)->DenseRange(0, kSourceCodePageCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace
