// Offset Path at the far ends of the distances its dialog offers: every case must come back
// within a second, however far its raw offset folds over itself. The cases are a path of 46
// sub-paths grown and shrunk by 20 in a 32-unit icon, a cubic with a cusp grown by 20, a circle
// drawn as a polygon of 8,000 vertices shrunk by 3, a circle traced as a polygon of 15,000
// vertices written with 3 decimals shrunk by 2, and every filled path of the installed theme's
// filled icons grown and shrunk by a fifth of the icon's side. Each row shows the number
// of segments of its path, the time to read against.
#include "Path.h"
#include "VectorHelpersLivarot.h"

#include "bench_icons.h"
#include "filled_icons.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string name, d, fillRule;
    double side, distance;
};

std::string fixturePath(const char* file)
{
    const std::string text = benchReadFile(std::string(TRELLISFORM_FIXTURES) + "/commands/" + file);
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(" d=\"([^\"]*)\"")))
        return std::string();
    return match[1];
}

// A circle of `radius` about (centre, centre) as a polygon of `vertices` points written with
// `decimals` decimals. Rounded that finely, a traced outline's tiny sides zigzag about the
// circle, turning either way from one vertex to the next.
std::string densePolygon(int vertices, double radius, double centre, int decimals)
{
    std::string d;
    char point[64];
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2.0 * M_PI * i / vertices;
        std::snprintf(point, sizeof point, "%s%.*f,%.*f", i == 0 ? "M" : "L", decimals,
                      centre + radius * std::cos(angle), decimals, centre + radius * std::sin(angle));
        d += point;
    }
    return d + "Z";
}

// The lines, curves and arcs of path data, as the engine reads them.
int segmentsOf(const std::string& d)
{
    Path path;
    parsePathData_Livarot(&path, d.c_str());
    return int(std::count_if(path.commands.begin(), path.commands.end(), [](const auto& command) {
        return command->type == descr_lineto || command->type == descr_cubicto || command->type == descr_arcto;
    }));
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    const std::string many = fixturePath("offset-many-subpaths.svg");
    if (!many.empty()) {
        all.push_back({"46 sub-paths +20", many, "evenodd", 32, 20});
        all.push_back({"46 sub-paths -20", many, "evenodd", 32, -20});
    }
    all.push_back({"cusp +20", fixturePath("offset-cusp.svg"), "", 24, 20});
    all.push_back({"8000-vertex circle -3", densePolygon(8000, 10, 12, 2), "", 24, -3});
    all.push_back({"15000-vertex traced circle -2", densePolygon(15000, 14, 16, 3), "", 32, -2});
    for (const auto& [file, icon] : filled_icons::filledAdwaitaIcons(1)) {
        double x = 0, y = 0, width = 0, height = 0;
        std::istringstream(std::regex_replace(icon.viewBox, std::regex(","), " ")) >> x >> y >> width >> height;
        const double side = std::max(width, height);
        if (!(side > 0.0))
            continue;
        for (std::size_t k = 0; k < icon.operands.size(); ++k)
            for (double share : {0.2, -0.2})
                all.push_back({file + "#" + std::to_string(k) + (share > 0 ? " +" : " -") + "20%", icon.operands[k].d,
                               icon.operands[k].fillRule, side, share * side});
    }
    return all;
}

void BM_OffsetAtLargeDistance(benchmark::State& state, const Case& c)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(offsetPath(c.d, float(c.distance), false, c.fillRule, c.side));
    state.counters["segments"] = segmentsOf(c.d);
}

const bool registered = [] {
    for (const Case& c : cases())
        benchmark::RegisterBenchmark(("BM_OffsetAtLargeDistance/" + c.name).c_str(), BM_OffsetAtLargeDistance, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace
