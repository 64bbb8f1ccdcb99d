// Opening and saving a large icon, as File > Open and Save do: a 512-unit icon of 5,000 shapes
// read through the import door, loaded as the document and listed row by row in the element
// list; then the whole document written to a file. Needs a display for the list: run it under
// tests/with-display.sh.
#include "bench_list_window.h"
#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "ElementListPanel.h"
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"

#include <wx/filename.h>
#include <wx/frame.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// 5,000 shapes on a 512-unit canvas: 100 groups of 49 shapes, and 100 at the top level.
std::string fiveThousandShapes()
{
    std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">";
    for (int g = 0; g < 100; ++g) {
        text += "<g id=\"g" + std::to_string(g) + "\">";
        for (int i = 0; i < 49; ++i) {
            const std::string x = std::to_string((g * 5 + i * 3) % 500), y = std::to_string((i * 11 + g) % 500);
            if (i % 3 == 0)
                text += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"9\" height=\"7\" fill=\"#c03030\"/>";
            else if (i % 3 == 1)
                text += "<ellipse cx=\"" + x + "\" cy=\"" + y + "\" rx=\"4\" ry=\"6\" fill=\"#3060c0\"/>";
            else
                text += "<path d=\"M" + x + " " + y + " C10 2 4 20 20 20 Z\" fill=\"#208020\" stroke=\"#000\"/>";
        }
        text += "</g><rect x=\"" + std::to_string(g * 5) + "\" y=\"1\" width=\"4\" height=\"4\"/>";
    }
    return text + "</svg>";
}

// The icon written to a temporary file, removed with the object.
class IconFile {
public:
    IconFile() : path(wxFileName::CreateTempFileName("trellisform-bench-") + ".svg")
    {
        std::ofstream(std::string(path.utf8_str())) << fiveThousandShapes();
    }
    ~IconFile() { std::remove(path.utf8_str()); }
    wxString path;
};

void BM_OpenLargeIcon(benchmark::State& state)
{
    if (!toolkitReady()) {
        state.SkipWithError("the toolkit needs a display");
        return;
    }
    IconFile file;
    BenchListWindow window;
    qbSvgDocument document;
    for (auto _ : state) {
        const SanitizeResult clean = LoadAndSanitizeSVG(file.path);
        if (!clean.ok() || !document.LoadFromData(clean.svg(), file.path)) {
            state.SkipWithError("the icon did not open");
            return;
        }
        window.list->UpdateElements(*document.getLunaDocument());
    }
    state.counters["elements"] = double(document.getElements().size());
}
BENCHMARK(BM_OpenLargeIcon)->Unit(benchmark::kMillisecond);

void BM_SaveLargeIcon(benchmark::State& state)
{
    IconFile file;
    qbSvgDocument document;
    const SanitizeResult clean = LoadAndSanitizeSVG(file.path);
    if (!clean.ok() || !document.LoadFromData(clean.svg(), file.path)) {
        state.SkipWithError("the icon did not open");
        return;
    }
    for (auto _ : state) {
        document.addChanges(1);
        if (!document.Save()) {
            state.SkipWithError("the icon could not be saved");
            return;
        }
    }
    state.counters["elements"] = double(document.getElements().size());
}
BENCHMARK(BM_SaveLargeIcon)->Unit(benchmark::kMillisecond);

}  // namespace
