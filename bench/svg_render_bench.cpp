// Cost of drawing: a 32 by 32 icon rendered at the export master size (2048) and at a canvas
// size (64), a set of real icons read and rendered at 64, and laying out a document of 500
// elements (done after every edit).
#include "bench_icons.h"
#include "document.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace wxlunasvg;

namespace {

// A typical icon: curved outlines, strokes with joins and caps, a faded group, round shapes.
const char* const kIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <path d="M6 3h14l6 6v20a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2z" fill="#f6f5f4" stroke="#9a9996"
        stroke-width="1" stroke-linejoin="round"/>
  <path d="M20 3v6h6" fill="#deddda" stroke="#9a9996" stroke-linejoin="round"/>
  <g opacity="0.6">
    <rect x="8" y="12" width="14" height="2" rx="1" fill="#3584e4"/>
    <rect x="8" y="16" width="10" height="2" rx="1" fill="#3584e4"/>
    <rect x="8" y="20" width="12" height="2" rx="1" fill="#3584e4"/>
  </g>
  <circle cx="22" cy="24" r="6" fill="#33d17a" stroke="#26a269" stroke-width="1.5"/>
  <path d="M19 24l2 2 4-4" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round"
        stroke-linejoin="round"/>
  <ellipse cx="10" cy="27" rx="3" ry="1.5" fill="#e01b24" fill-opacity="0.8"/>
  <polyline points="5,8 8,6 11,8 14,6" fill="none" stroke="#c01c28" stroke-dasharray="1 1"/>
</svg>)";

std::string fiveHundredElements()
{
    std::string text = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32'>";
    for (int g = 0; g < 50; ++g) {
        text += "<g transform='translate(" + std::to_string(g % 8) + " " + std::to_string(g / 8) + ")' opacity='0.9'>";
        for (int n = 0; n < 9; ++n) {
            const std::string v = std::to_string(n);
            switch (n % 4) {
            case 0:
                text += "<rect x='" + v + "' y='1' width='3' height='2' rx='0.5' fill='#3584e4' stroke='#000'/>";
                break;
            case 1: text += "<circle cx='" + v + "' cy='4' r='1.5' fill='#33d17a'/>"; break;
            case 2:
                text +=
                    "<path d='M" + v + " 2c1 -1 2 1 3 0s1 2 0 3z' fill='#e01b24' stroke='#000' stroke-width='0.5'/>";
                break;
            default: text += "<polyline points='0,0 " + v + ",2 4,4' fill='none' stroke='#000'/>"; break;
            }
        }
        text += "</g>";
    }
    return text + "</svg>";
}

void renderIcon(benchmark::State& state)
{
    auto document = Document::loadFromData(kIcon);
    const int size = int(state.range(0));
    for (auto _ : state) {
        Bitmap bitmap = document->renderToBitmap(size, size);
        benchmark::DoNotOptimize(bitmap.data());
    }
}
BENCHMARK(renderIcon)->Arg(64)->Arg(2048)->Unit(benchmark::kMicrosecond);

void readAndRenderIcons64(benchmark::State& state)
{
    // Reading is part of what an icon costs: the editor reads it again after every edit.
    std::vector<std::string> texts;
    for (const auto& file : benchIconFiles())
        texts.push_back(benchReadFile(file));
    for (auto _ : state) {
        for (const std::string& text : texts) {
            auto document = Document::loadFromData(text);
            if (!document)
                continue;
            Bitmap bitmap = document->renderToBitmap(64, 64);
            benchmark::DoNotOptimize(bitmap.data());
        }
    }
    state.counters["icons"] = double(texts.size());
}
BENCHMARK(readAndRenderIcons64)->Unit(benchmark::kMillisecond);

void updateLayout500(benchmark::State& state)
{
    auto document = Document::loadFromData(fiveHundredElements());
    for (auto _ : state) {
        document->updateLayout();
        benchmark::DoNotOptimize(document->width());
    }
}
BENCHMARK(updateLayout500)->Unit(benchmark::kMicrosecond);

void updateLayoutAndBox500(benchmark::State& state)
{
    // A layout followed by what the canvas asks right after: the box of the whole drawing.
    auto document = Document::loadFromData(fiveHundredElements());
    for (auto _ : state) {
        document->updateLayout();
        benchmark::DoNotOptimize(document->boundingBox());
    }
}
BENCHMARK(updateLayoutAndBox500)->Unit(benchmark::kMicrosecond);

}  // namespace
