// The fill colour command with its gradient purge on 500 elements over 100 gradient
// definitions, and the recolouring of a 500-element icon, each as execute plus undo.
#include "CommandsColorize.h"
#include "CommandsStyle.h"
#include "ColorAdjustment.h"
#include "EditorHost.h"
#include "ElementAttributes.h"
#include "SvgDocument.h"

#include "document.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kElements = 500;
constexpr int kGradients = 100;

// Shows one document, as the canvas would; no window.
class BenchHost : public EditorHost {
public:
    bool isSnapToGridOn() const override { return false; }
    void selectFromElements(const std::vector<wxlunasvg::Element>&) override {}
    qbSvgDocument* getDocument() override { return &document; }
    qbSvgDocument document;
};

std::string hex(int value) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string{digits[(value >> 4) & 15], digits[value & 15]};
}

std::string iconText() {
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\"><defs>";
    for (int g = 0; g < kGradients; ++g)
        text += "<linearGradient id=\"g" + std::to_string(g) +
                "\" x1=\"0%\" y1=\"50%\" x2=\"100%\" y2=\"50%\"><stop offset=\"0%\" stop-color=\"#" + hex(g) +
                "3366\"/><stop offset=\"100%\" stop-color=\"#FF" + hex(g) + "00\"/></linearGradient>";
    text += "</defs>";
    for (int e = 0; e < kElements; ++e) {
        const std::string fill = e % 2 ? "url(#g" + std::to_string(e % kGradients) + ")" : "#" + hex(e) + hex(e * 3) + "80";
        text += "<rect id=\"r" + std::to_string(e) + "\" x=\"" + std::to_string(e % 25) + "\" y=\"" +
                std::to_string(e / 25) + "\" width=\"1\" height=\"1\" fill=\"" + fill + "\" stroke=\"#" + hex(e) +
                "0000\"/>";
    }
    return text + "</svg>";
}

void BM_FillColourWithGradientPurge(benchmark::State& state) {
    BenchHost host;
    EditorHost* previous = setEditorHost(&host);
    host.document.LoadFromData(iconText(), wxString());
    wxlunasvg::Document& tree = *host.document.getLunaDocument();
    std::vector<wxlunasvg::Element> elements;
    std::vector<ElementAttributes> snapshots;
    for (int e = 0; e < kElements; ++e) {
        elements.push_back(tree.getElementById("r" + std::to_string(e)));
        snapshots.emplace_back();
        snapshots.back().getAttributesFromElement(elements.back().element());
    }
    SetFillColorCommand command(elements, snapshots, wxColour(255, 0, 0));
    for (auto _ : state) {
        command.execute();
        command.undo();
    }
    setEditorHost(previous);
}
BENCHMARK(BM_FillColourWithGradientPurge)->Unit(benchmark::kMillisecond);

void BM_ColorizeExecuteAndUndo(benchmark::State& state) {
    BenchHost host;
    EditorHost* previous = setEditorHost(&host);
    host.document.LoadFromData(iconText(), wxString());
    ColorizeIconCommand command(host.document.getLunaDocument(), kColorAdjustHueSaturation, 40, -20);
    for (auto _ : state) {
        command.execute();
        command.undo();
    }
    setEditorHost(previous);
}
BENCHMARK(BM_ColorizeExecuteAndUndo)->Unit(benchmark::kMillisecond);

}  // namespace
