// One idle update-UI pass over the main window's menu bar and tool bar with 1,000 selected
// paths (the last one compound, so that the search for one reads them all): every item's
// enabled and checked state. "Uncached" works out the selection's facts for each item, as the
// handlers did before; "Cached" asks the cache, which works them out again only after the
// selection or the history changed.
#include <benchmark/benchmark.h>

#include "CommandEnabling.h"
#include "MainMenuTable.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "svgelement.h"
#include "test_svg_as_written.h"

#include <string>
#include <vector>

namespace {

std::string thousandPaths()
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\">";
    for (int i = 0; i < 1000; ++i) {
        const std::string x = std::to_string(i % 50 * 10), y = std::to_string(i / 50 * 20);
        std::string d = "M" + x + "," + y + "h8v8h-8z";
        if (i == 999)
            d += "M" + x + "," + y + "m2,2h4v4h-4z";
        svg += "<path d=\"" + d + "\"/>";
    }
    return svg + "</svg>";
}

std::vector<int> passIds()
{
    std::vector<int> ids;
    for (const MenuDescription& menu : mainMenuBarRows("App"))
        for (const MenuRow& row : menu.rows)
            if (row.id != 0)
                ids.push_back(row.id);
    for (const ToolBarRow& row : mainToolBarRows())
        if (row.id != 0)
            ids.push_back(row.id);
    return ids;
}

template <typename Facts>
void runPass(benchmark::State& state, Facts facts)
{
    qbSvgDocument document;
    document.LoadFromData(testSvgAsWritten(thousandPaths()), wxString());
    clearSelectedElements();
    for (const wxlunasvg::Element& element : document.getElements())
        if (!element.isNull() && element.element()->id() == wxlunasvg::ElementID::Path)
            getSelectedElements()->push_back(element);
    const std::vector<int> ids = passIds();
    for (auto _ : state) {
        int enabled = 0;
        for (int id : ids) {
            CommandState command;
            command.document = true;
            command.selection = facts();
            enabled += commandEnabled(id, command).value_or(true) + commandChecked(id, command).value_or(false);
        }
        benchmark::DoNotOptimize(enabled);
    }
    clearSelectedElements();
}

void BM_UpdateUiPassUncached(benchmark::State& state)
{
    runPass(state, [] { return currentSelectionFacts(); });
}

void BM_UpdateUiPassCached(benchmark::State& state)
{
    SelectionFactsCache cache;
    runPass(state, [&cache] { return cache.facts(1); });
}

}  // namespace

BENCHMARK(BM_UpdateUiPassUncached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateUiPassCached)->Unit(benchmark::kMicrosecond);
