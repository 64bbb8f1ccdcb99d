// Parse and build of a large editor-style SVG (about 800 KB): the cost of opening a file and of
// every document the editor re-parses (clipboard, place, undo of structural changes).
#include "document.h"
#include "svgelement.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace wxlunasvg;

namespace {

// Writes a fixed three decimals, so 0.5 becomes 0.500 and a negative zero becomes -0.000. snprintf
// cuts off a longer result instead of writing past the buffer.
std::string number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.3f", value);
    return buffer;
}

// Shaped like the output of a drawing program: declaration, metadata, namespaced attributes
// the object model drops, gradients, nested groups with transforms, long curve data and
// style attributes full of declarations.
std::string largeDocument()
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<!-- Created with a drawing program -->\n"
        "<svg xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\" "
        "version=\"1.1\" id=\"svg8\">\n"
        "<metadata id=\"metadata5\"><rdf:RDF><cc:Work rdf:about=\"\"><dc:format>image/svg+xml</dc:format>"
        "<dc:title>large</dc:title></cc:Work></rdf:RDF></metadata>\n<defs id=\"defs2\">\n";
    // Makes grad0 to grad39, the range that the id % 40 references of the rects below must stay
    // within.
    for (int g = 0; g < 40; ++g) {
        text += "<linearGradient id=\"grad" + std::to_string(g) +
                "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" "
                "gradientUnits=\"objectBoundingBox\">\n";
        // Gives offsets 0%, 50% and 100%, with the middle stop in the other colour.
        for (int s = 0; s < 3; ++s) {
            text += "  <stop offset=\"" + std::to_string(s * 50) + "%\" style=\"stop-color:#" +
                    (s % 2 ? std::string("3465a4") : std::string("73d216")) + ";stop-opacity:1\"/>\n";
        }
        text += "</linearGradient>\n";
    }
    text += "</defs>\n";

    // Runs on across layers while n restarts, which keeps shape ids unique: 30 layers of 40 shapes
    // use 0 to 1199.
    int id = 0;
    for (int layer = 0; layer < 30; ++layer) {
        // The minus sign is part of the text and the number after it is not negative: layer 2
        // gives translate(1.000,-0.500).
        text += "<g inkscape:label=\"Layer " + std::to_string(layer) +
                "\" inkscape:groupmode=\"layer\" "
                "id=\"layer" +
                std::to_string(layer) + "\" transform=\"translate(" + number(layer * 0.5) + ",-" +
                number(layer * 0.25) + ")\">\n";
        // Both counters advance in the loop header, so the continue in the rect branch cannot skip
        // an id.
        for (int n = 0; n < 40; ++n, ++id) {
            // One shape in four is a rect, ten per layer, which makes 300 rects and 900 paths. As
            // a layer has 40 shapes, id % 40 equals n, so the rects refer to grad3, grad7 and so
            // on up to grad39.
            if (n % 4 == 3) {
                text += "  <rect id=\"rect" + std::to_string(id) + "\" x=\"" + number(n * 3.1) + "\" y=\"" +
                        number(layer * 7.3) +
                        "\" width=\"12.5\" height=\"8.25\" rx=\"1.5\" "
                        "style=\"fill:url(#grad" +
                        std::to_string(id % 40) +
                        ");fill-opacity:1;stroke:#2e3436;"
                        "stroke-width:0.99999994;stroke-linecap:round;stroke-linejoin:round;"
                        "stroke-miterlimit:4;stroke-dasharray:none;stroke-opacity:1\"/>\n";
                continue;
            }
            text += "  <path style=\"color:#000000;fill:#" + std::string(n % 2 ? "babdb6" : "eeeeec") +
                    ";fill-opacity:1;fill-rule:evenodd;stroke:#888a85;stroke-width:1px;stroke-linecap:butt;"
                    "stroke-linejoin:miter;stroke-opacity:1;marker:none;enable-background:accumulate\" "
                    "d=\"m " +
                    number(n * 2.5) + "," + number(layer * 3.5);
            for (int c = 0; c < 12; ++c) {
                // Varies the curve with both path and segment. For n = 2 and c = 3, t is 3.11 and
                // the segment reads c 3.421,-2.100 2.300,5.700 0.700,1.244. From c = 4 on, the end
                // point steps to the left.
                const double t = c * 0.37 + n;
                text += " c " + number(1.1 * t) + "," + number(-0.7 * c) + " " + number(2.3) + "," + number(1.9 * c) +
                        " " + number(3.7 - c) + "," + number(0.4 * t);
            }
            text += " z\" id=\"path" + std::to_string(id) +
                    "\" inkscape:connector-curvature=\"0\" "
                    "sodipodi:nodetypes=\"ccccccccccccc\"/>\n";
        }
        text += "</g>\n";
    }
    return text + "</svg>\n";
}

// The text is generated once, before timing. The document is owned inside the loop body, so a pass
// includes destroying the tree as well as building it.
void BM_ParseLargeDocument(benchmark::State& state)
{
    const std::string text = largeDocument();
    for (auto _ : state) {
        auto document = Document::loadFromData(text);
        // SkipWithError does not leave the loop by itself, so the break is needed to keep a null
        // document from being dereferenced.
        if (!document) {
            state.SkipWithError("the generated document did not load");
            break;
        }
        benchmark::DoNotOptimize(document->rootElement());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_ParseLargeDocument)->Unit(benchmark::kMillisecond);

// Loads the document once and times only the deep copy of its root, including the release of that
// copy when the loop body ends.
void BM_DeepCloneLargeDocument(benchmark::State& state)
{
    auto document = Document::loadFromData(largeDocument());
    // Checked before the loop because the clone call goes through the root element.
    if (!document) {
        state.SkipWithError("the generated document did not load");
        return;
    }
    for (auto _ : state) {
        auto copy = document->rootElement()->clone(true);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_DeepCloneLargeDocument)->Unit(benchmark::kMillisecond);

}  // namespace
