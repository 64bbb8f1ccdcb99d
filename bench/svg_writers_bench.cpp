// The three writers on a 500-element icon: they run after every command while the
// source-code window is open, so they must stay far below a frame.
#include "document.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace wxlunasvg;

namespace {

// 500 elements: gradients with stops, groups, and every shape kind with the usual
// presentation attributes and path data of a few dozen commands.
std::string fiveHundredElements()
{
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\"><defs>";
    // Starts at 2 for the svg and defs elements. A gradient with its two stops adds 3, so the
    // count is 32 when the shapes begin.
    int elements = 2;
    for (int i = 0; i < 10; ++i, elements += 3) {
        svg +=
            "<linearGradient id=\"g" + std::to_string(i) +
            "\" x2=\"0%\" y2=\"100%\">"
            "<stop offset=\"0\" stop-color=\"#FFAA00\"/><stop offset=\"1\" stop-color=\"#AA22CC\" stop-opacity=\"0.5\"/>"
            "</linearGradient>";
    }
    svg += "</defs>";
    int shape = 0;
    // The group counts as an element too, so a full round adds 10. From 32, 46 full rounds reach
    // 492; the last group brings 493 and the inner limit stops it after seven shapes, at exactly
    // 500.
    while (elements < 500) {
        svg += "<g id=\"layer" + std::to_string(elements) + "\" opacity=\"0.9\">";
        ++elements;
        for (int k = 0; k < 9 && elements < 500; ++k, ++elements, ++shape) {
            // Joins two remainders into a decimal that varies from shape to shape: shape 45 gives
            // 15.3.
            const std::string n = std::to_string(shape % 30) + "." + std::to_string(shape % 7);
            // Every fifth shape asks for a gradient. Multiples of 5 leave 0 or 5 modulo 10, so
            // only g0 and g5 are ever referenced; the line, polygon and ellipse cases ignore this
            // value.
            const std::string paint = shape % 5 == 0 ? "url(#g" + std::to_string(shape % 10) + ")" : "#336699";
            switch (shape % 6) {
            case 0:
                svg += "<path id=\"p" + std::to_string(shape) + "\" fill=\"" + paint +
                       "\" stroke=\"#000000\" stroke-width=\"1.5\" d=\"M " + n +
                       ",2.25 C 4.5,6.75 9.125,3.5 12.0625,8 L 14.27,20.74 A 1.98 1.98 0 0 0 15,3 l 12.5,-0.5 "
                       "c 0.552,0 1,0.448 1,1 v 6.25 h -3.375 q 1,2 3,4 s 2,2 4,4 t 2,2 z\"/>";
                break;
            case 1:
                svg +=
                    "<rect x=\"" + n + "\" y=\"3.25\" width=\"8\" height=\"6.5\" rx=\"1.5\" fill=\"" + paint + "\"/>";
                break;
            case 2:
                svg += "<circle cx=\"" + n + "\" cy=\"16\" r=\"4.04\" fill=\"" + paint + "\" fill-opacity=\"0.75\"/>";
                break;
            case 3:
                svg +=
                    "<line x1=\"" + n +
                    "\" y1=\"28\" x2=\"28.96\" y2=\"28\" stroke=\"#808080\" stroke-linecap=\"round\" stroke-dasharray=\"2,1\"/>";
                break;
            case 4: svg += "<polygon points=\"1,1 3,1 2," + n + "\" fill=\"#AABBCCDD\"/>"; break;
            default:
                svg += "<ellipse cx=\"8\" cy=\"" + n + "\" rx=\"2.5\" ry=\"1.25\" stroke=\"red\" fill=\"none\"/>";
                break;
            }
        }
        svg += "</g>";
    }
    return svg + "</svg>";
}

// Parses the text on the first call and hands the same tree to the three benchmarks. Being const,
// it gives them equal input in whatever order they run. The dereference relies on the generated
// text having loaded.
const Document& document()
{
    static const std::unique_ptr<Document> instance = Document::loadFromData(fiveHundredElements());
    return *instance;
}

// Passing the result to DoNotOptimize keeps the compiler from dropping the call. With no unit set
// on the registration, times are reported in nanoseconds.
void BM_PlainSvg(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(document().toSVG(nullptr, false, 2));
}
BENCHMARK(BM_PlainSvg);

// Runs on the same tree as BM_PlainSvg and differs only in the last two arguments, so the two
// timings can be compared directly.
void BM_MinifiedSvg(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(document().toSVG(nullptr, true, 1));
}
BENCHMARK(BM_MinifiedSvg);

// Takes the same tree through the XAML writer, so its time can be set beside the two SVG ones.
void BM_Xaml(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(document().toXAML(nullptr, false, 1));
}
BENCHMARK(BM_Xaml);

}  // namespace
