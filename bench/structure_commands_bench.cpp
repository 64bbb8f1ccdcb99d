// Adding a drawn shape that paints with a gradient (run on every drawn shape), and deleting half
// of the elements, each as execute plus undo on a 500-element icon with 100 gradient definitions.
#include "CommandsAddElement.h"
#include "CommandsDelete.h"
#include "EditorHost.h"
#include "ElementAttributes.h"
#include "Globals.h"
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
        const std::string fill = e % 2 ? "url(#g" + std::to_string(e % kGradients) + ")" : "#" + hex(e) + "8080";
        text += "<rect id=\"r" + std::to_string(e) + "\" x=\"" + std::to_string(e % 25) + "\" y=\"" +
                std::to_string(e / 25) + "\" width=\"1\" height=\"1\" fill=\"" + fill + "\"/>";
    }
    return text + "</svg>";
}

void BM_AddShapeWithGradientFill(benchmark::State& state) {
    BenchHost host;
    EditorHost* previous = setEditorHost(&host);
    host.document.LoadFromData(iconText(), wxString());
    const wxColour fill = gGlobalFillColor;
    gGlobalFillColor = gColorMarkerGradient;
    ElementAttributes snapshot;
    snapshot.x = 4, snapshot.y = 4, snapshot.width = 20, snapshot.height = 10;
    snapshot.getGlobalStyleAttributes();
    for (auto _ : state) {
        AddElementCommand command(wxlunasvg::ElementID::Rect, snapshot, host.document.getLunaDocument(),
                                  wxlunasvg::Element());
        command.execute();
        command.undo();
    }
    gGlobalFillColor = fill;
    setEditorHost(previous);
}
BENCHMARK(BM_AddShapeWithGradientFill)->Unit(benchmark::kMillisecond);

void BM_DeleteHalfOfTheElements(benchmark::State& state) {
    BenchHost host;
    EditorHost* previous = setEditorHost(&host);
    host.document.LoadFromData(iconText(), wxString());
    wxlunasvg::Document& tree = *host.document.getLunaDocument();
    std::vector<wxlunasvg::Element> elements;
    for (int e = 0; e < kElements; e += 2)
        elements.push_back(tree.getElementById("r" + std::to_string(e)));
    for (auto _ : state) {
        DeleteCommand command(elements);
        command.execute();
        command.undo();
    }
    setEditorHost(previous);
}
BENCHMARK(BM_DeleteHalfOfTheElements)->Unit(benchmark::kMillisecond);

}  // namespace
