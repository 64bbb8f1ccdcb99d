// The clipboard text of Copy for 500 selected elements filled with gradients: the writer's text,
// read back to drop the unused gradients, written again and indented.
#include <benchmark/benchmark.h>

#include "ClipboardSvgText.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <string>
#include <vector>

namespace {

// `count` rectangles, each filled with one of ten gradients; ten more gradients nobody uses.
std::string iconOfGradientRectangles(int count)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><defs>";
    for (int g = 0; g < 20; ++g)
        text += "<linearGradient id=\"g" + std::to_string(g) +
                "\"><stop offset=\"0\" stop-color=\"#000000\"/><stop offset=\"1\" stop-color=\"#ff" +
                std::to_string(10 + g) + "00\"/></linearGradient>";
    text += "</defs>";
    for (int i = 0; i < count; ++i)
        text += "<rect x=\"" + std::to_string(i % 60) + "\" y=\"" + std::to_string(i / 60 * 2) +
                "\" width=\"3\" height=\"1.5\" fill=\"url(#g" + std::to_string(i % 10) + ")\"/>";
    return text + "</svg>";
}

void BM_ClipboardTextOfGradientElements(benchmark::State& state)
{
    qbSvgDocument document;
    if (!document.LoadFromData(testSvgAsWritten(iconOfGradientRectangles(int(state.range(0)))), wxString())) {
        state.SkipWithError("the icon did not load");
        return;
    }
    std::vector<unsigned int> ordinals;
    for (const wxlunasvg::Element& element : document.getElements())
        if (element.getAttribute("fill").rfind("url(", 0) == 0)
            ordinals.push_back(element.getOrdinal());
    ClipboardTextForm form;
    form.indent = true;
    for (auto _ : state) {
        const Result<wxString> text = clipboardSvgText(document, ordinals, form);
        benchmark::DoNotOptimize(text.ok());
    }
    state.counters["elements"] = double(ordinals.size());
}
BENCHMARK(BM_ClipboardTextOfGradientElements)->Arg(500)->ArgName("elements")->Unit(benchmark::kMillisecond);

}  // namespace
