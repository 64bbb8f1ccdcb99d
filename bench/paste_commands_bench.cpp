// Paste of 500 elements using 50 gradients into a document with 50 gradients of its own (half
// of them equal to pasted ones, half under clashing ids): execute and undo, each followed by
// updateUI as the undo manager runs it, with a host that holds the document (no windows).
#include "CommandsPaste.h"
#include "command_bench_icon.h"

#include "document.h"
#include "test_svg_as_written.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kElements = 500;
constexpr int kGradients = 50;

// Gradient i runs from one colour to another; `shift` changes the end colour, so a shifted
// set has the same ids but paints differently.
std::string gradients(int shift)
{
    std::string text = "<defs>";
    for (int i = 0; i < kGradients; ++i)
        text += "<linearGradient id=\"g" + std::to_string(i) +
                "\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">"
                "<stop offset=\"0\" stop-color=\"#" +
                bench_icon::hex(i * 5) + "0000\"/><stop offset=\"1\" stop-color=\"#0000" +
                bench_icon::hex(i * 5 + (i % 2 ? shift : 0)) + "\"/></linearGradient>";
    return text + "</defs>";
}

std::string svg(const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">" + body +
           "</svg>";
}

std::string pastedText()
{
    std::string body = gradients(1);
    for (int i = 0; i < kElements; ++i)
        body += "<rect id=\"p" + std::to_string(i) + "\" x=\"" + std::to_string(i % 25) + "\" y=\"" +
                std::to_string(i / 25) + "\" width=\"4\" height=\"4\" fill=\"url(#g" + std::to_string(i % kGradients) +
                ")\"/>";
    return svg(body);
}

std::string documentText()
{
    std::string body = gradients(0);
    for (int i = 0; i < kGradients; ++i)
        body += "<rect id=\"d" + std::to_string(i) + "\" x=\"1\" y=\"1\" width=\"2\" height=\"2\" fill=\"url(#g" +
                std::to_string(i) + ")\"/>";
    return svg(body);
}

void BM_PasteWithGradientsExecuteUndo(benchmark::State& state)
{
    bench_icon::BenchHost host;
    EditorHost* previous = setEditorHost(&host);
    if (!host.document.LoadFromData(testSvgAsWritten(wxString::FromUTF8(documentText())), wxString())) {
        state.SkipWithError("the document did not load");
        setEditorHost(previous);
        return;
    }
    const SanitizedSvg text = testSvgAsWritten(pastedText());
    for (auto _ : state) {
        PasteCommand command(*host.document.getLunaDocument(), text, wxlunasvg::Element());
        (void)command.execute();
        command.updateUI();
        command.undo();
        command.updateUI();
    }
    setEditorHost(previous);
}
BENCHMARK(BM_PasteWithGradientsExecuteUndo)->Unit(benchmark::kMillisecond);

}  // namespace
