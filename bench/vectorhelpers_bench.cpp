// Points rewriting, group propagation and the code optimiser on icon-sized and large inputs:
// a points list of 10,000 pairs moved and mapped between boxes, a tree of 200 groups of five
// shapes pushed down, and a document of 500 paths optimised.

#include "SvgOptimizer.h"
#include "VectorHelpers.h"

#include "document.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds a points list of `pairs` entries, each "x,y" followed by a space, the last one included.
// The three remainders run through different cycles, so neighbouring pairs differ: i = 123 gives
// 26, 3 and 30, hence "26.3,30.25 ".
std::string makePoints(int pairs)
{
    std::string text;
    for (int i = 0; i < pairs; ++i)
        text += std::to_string(i % 97) + "." + std::to_string(i % 10) + "," + std::to_string(i % 31) + ".25 ";
    return text;
}

void BM_MovePolylinePoints(benchmark::State& state)
{
    // Built before the loop, so only the rewriting is timed.
    const std::string points = makePoints(10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(movePolylinePointsV2(points, 1.5f, -2.0f));
}
BENCHMARK(BM_MovePolylinePoints);

void BM_TransformPolylinePoints(benchmark::State& state)
{
    // These points have x below 97 and y below 31, inside the 100 by 40 extent of the first box.
    const std::string points = makePoints(10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(transformPolylinePoints(points, {0, 0, 100, 40}, {10, 10, 30, 90}));
}
BENCHMARK(BM_TransformPolylinePoints);

void BM_PropagateGroupAttributes(benchmark::State& state)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">";
    for (int g = 0; g < 200; ++g) {
        // Opacity stands on the group and on each shape, while fill, stroke and transform stand on
        // the group alone, so the pass meets both cases in all 1,000 shapes.
        text += "<g fill=\"red\" stroke=\"blue\" stroke-width=\"2\" opacity=\".5\" transform=\"translate(1,1)\">";
        for (int s = 0; s < 5; ++s)
            text += "<rect width=\"4\" height=\"4\" opacity=\".5\"/>";
        text += "</g>";
    }
    text += "</svg>";
    for (auto _ : state) {
        // Propagation changes the tree it is given, so each pass needs a newly parsed document;
        // parsing happens with the clock stopped.
        state.PauseTiming();
        auto document = wxlunasvg::Document::loadFromData(text);
        state.ResumeTiming();
        propagateGroupAttributes(document->rootElement());
    }
}
BENCHMARK(BM_PropagateGroupAttributes);

void BM_OptimizeSvgCode(benchmark::State& state)
{
    // Gives the optimiser varied input: an editor namespace and its attributes, comments, loosely
    // spaced path data, and two gradients of which only "a" is referenced.
    std::string text = "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                       "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" viewBox=\"0 0 32 32\">"
                       "<defs><linearGradient id=\"a\"/><linearGradient id=\"b\"/></defs>";
    for (int i = 0; i < 500; ++i)
        text += "<!-- shape --><path inkscape:label=\"p\" fill=\"url(#a)\" stroke-width=\"1\" "
                "d=\"M 10.125, 20.456 L 0.5,3 C 1.25,2.75 3.125,4.5 6.0625,7.75 Z\"/>";
    text += "</svg>";
    // Converted once, outside the timed loop; the input is const, so every pass starts from the
    // same text.
    const wxString input = wxString::FromUTF8(text.data(), text.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(optimizeSvgCode(input, true));
}
BENCHMARK(BM_OptimizeSvgCode);

}  // namespace
