// Cost of styling: matching a style sheet against a document of a few hundred elements (once
// per load), and building the computed style of every element (on every layout, that is after
// every edit).
#include "document.h"
#include "svgelement.h"
#include "svglayoutstate.h"
#include "svgstylesheet.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <string>

using namespace wxlunasvg;

namespace {

// 50 groups of 10 shapes each, with classes, ids and presentation attributes.
std::string documentText()
{
    // Attributes use single quotes so that the C++ literals need no escapes. The shapes have no
    // geometry, since styling is what gets measured.
    std::string text = "<svg viewBox='0 0 32 32' color='#333'>";
    for (int g = 0; g < 50; ++g) {
        // The classes l0 to l4 repeat over the groups, so a rule on .l2 concerns groups 2, 7, 12
        // up to 47, ten in all.
        text += "<g id='g" + std::to_string(g) + "' class='layer l" + std::to_string(g % 5) +
                "' stroke-width='0.5' font-size='10'>";
        for (int n = 0; n < 10; ++n) {
            // Numbers the shapes from 0 to 499 across groups: g = 4 and n = 2 give e42, the path
            // that the #e42 rule names.
            const std::string id = std::to_string(g * 10 + n);
            text += n % 2 ? "<rect" : "<path";
            text += " id='e" + id + "' class='shape s" + std::to_string(n) +
                    "' fill='currentColor'"
                    " stroke='url(#grad) red' stroke-dasharray='1, 2' opacity='50%'/>";
        }
        text += "</g>";
    }
    return text + "</svg>";
}

// Mixes selectors that hit with some that miss. The last-child rule reaches only e499, the rect
// that ends group 49, while rect:only-of-type matches nothing because a group holds five rects.
const char* const kSheet = "rect { fill: red } path { stroke: blue } .shape { opacity: .9 } .s3 { fill: green }\n"
                           "#e42 { fill: navy !important } g > rect:first-of-type { stroke-width: 2 }\n"
                           ".layer .s1 { fill-opacity: .5 } .l2 path + rect { stroke: none }\n"
                           "[class~=s7] { display: none } :not(.shape) { color: black }\n"
                           "g:last-child rect:last-child { fill: lime } @media print { rect { fill: black } }\n"
                           ".l4 ~ .layer .s9 { stroke-linecap: round } rect:only-of-type { fill: teal }\n";

// Parsing and sorting happen before the loop, so only matching and applying are timed. The tree is
// not rebuilt between passes, so later ones work on a tree the sheet has already been applied to.
void BM_ApplyStyleSheet(benchmark::State& state)
{
    auto document = Document::loadFromData(documentText());
    StyleSheet sheet;
    sheet.parseSheet(kSheet);
    sheet.sortRules();
    for (auto _ : state)
        benchmark::DoNotOptimize(applyStyleSheetToTree(sheet, document->rootElement()));
}
BENCHMARK(BM_ApplyStyleSheet)->Unit(benchmark::kMicrosecond);

void BM_ParseStyleSheet(benchmark::State& state)
{
    std::string text;
    // Repeats the sheet 100 times so that a pass has enough text for a steady bytes-per-second
    // figure.
    for (int n = 0; n < 100; ++n)
        text += kSheet;
    for (auto _ : state) {
        // A fresh sheet per pass keeps rules from earlier passes from piling up.
        StyleSheet sheet;
        benchmark::DoNotOptimize(sheet.parseSheet(text));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseStyleSheet)->Unit(benchmark::kMicrosecond);

// Walks the tree depth first. The state of an element is built from its parent's, which stays
// alive on the stack until the recursion below it returns.
void buildStates(const SVGLayoutState& parent, const SVGElement* element, float& sink)
{
    const SVGLayoutState state(parent, element);
    // Reading the fill and its opacity into the sum gives the states a visible use; the mask adds
    // just 0 or 1 from the colour.
    sink += state.fillOpacity() + float(state.fill().color().value() & 1);
    for (const auto& child : element->children()) {
        // The isElement check is what permits this cast, as children can also be other kinds of
        // node.
        if (child->isElement())
            buildStates(state, static_cast<const SVGElement*>(child.get()), sink);
    }
}

void BM_LayoutStatesOfDocument(benchmark::State& state)
{
    auto document = Document::loadFromData(documentText());
    for (auto _ : state) {
        float sink = 0;
        const SVGLayoutState root;
        buildStates(root, document->rootElement(), sink);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_LayoutStatesOfDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
