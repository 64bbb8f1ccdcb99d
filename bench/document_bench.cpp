// The open document: rebuilding its element and colour lists after a command (500 paths), and
// opening an icon the way the editor does (import sanitiser, then the document's own load:
// parse, transform flattening, lists, layout) for the largest installed Adwaita icon and for a
// generated icon of a few thousand elements.
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "test_svg_as_written.h"

#include <benchmark/benchmark.h>
#include <wx/log.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

// Joins `count` "x,y" pairs with single spaces and no leading space, so a caller can put a path
// command letter straight before the result. Each call advances the caller's generator, so
// successive calls give different points.
std::string coords(std::mt19937& rng, int count)
{
    std::uniform_real_distribution<double> coord(0.0, 32.0);
    std::string text;
    char buf[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(buf, sizeof buf, "%s%.2f,%.2f", i ? " " : "", coord(rng), coord(rng));
        text += buf;
    }
    return text;
}

// 500 single sub-path paths of about 20 nodes in 50 groups, several fill and stroke colours.
std::string fiveHundredPaths()
{
    // The fixed seed makes every run of the same build measure the same document.
    std::mt19937 rng(5);
    std::string text = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>";
    const char* const colours[] = {"#3584e4", "#33d17a", "#e01b24", "#f6d32d", "none", "currentColor"};
    for (int g = 0; g < 50; ++g) {
        text += "<g opacity='0.9'>";
        for (int n = 0; n < 10; ++n) {
            // C reads its points in threes, so 12 points make four cubic segments; a count that is
            // not a multiple of 3 would leave a segment incomplete. The colour indices shift with
            // the group: g=1, n=0 gives fill 1 (#33d17a) and stroke 3 (#f6d32d).
            text += "<path fill='" + std::string(colours[(g + n) % 6]) + "' stroke='" + colours[(g * 3 + n) % 6] +
                    "' d='M" + coords(rng, 1) + " C" + coords(rng, 12) + " L" + coords(rng, 8) + " z'/>";
        }
        text += "</g>";
    }
    return text + "</svg>";
}

// A large icon: nested transformed groups with every shape kind, about 4000 elements.
std::string generatedLargeIcon()
{
    std::mt19937 rng(7);
    std::string text = "<svg xmlns='http://www.w3.org/2000/svg' width='256' height='256' viewBox='0 0 256 256'>";
    for (int g = 0; g < 200; ++g) {
        // Groups fill a grid 16 columns wide with cells of 16 units: g=17 lands at 16,16 and g=199
        // at 112,192. Scaling by 0.5 brings coordinates of up to 32 down to the cell size.
        text += "<g transform='translate(" + std::to_string(g % 16 * 16) + " " + std::to_string(g / 16 * 16) +
                ") scale(0.5)' fill='#3584e4' stroke='#1c71d8'>";
        for (int n = 0; n < 4; ++n) {
            const std::string v = std::to_string(n * 4);
            text += "<rect x='" + v + "' y='2' width='6' height='4' rx='1'/>";
            text += "<circle cx='" + v + "' cy='12' r='3' fill='#33d17a'/>";
            // Nine points are three cubic segments and four are two quadratic ones.
            text += "<path d='M" + coords(rng, 1) + " C" + coords(rng, 9) + " Q" + coords(rng, 4) + " z'/>";
            text += "<polygon points='" + coords(rng, 6) + "'/>";
            text += "<line x1='0' y1='" + v + "' x2='30' y2='" + v + "' stroke-width='0.5'/>";
        }
        text += "</g>";
    }
    return text + "</svg>";
}

// Returns an empty string when the theme directory is absent or holds no .svg file, which
// `fullLoad` reports as a skipped benchmark.
std::string largestAdwaitaIcon()
{
    namespace fs = std::filesystem;
    const fs::path theme = "/usr/share/icons/Adwaita";
    std::error_code ec;
    if (!fs::is_directory(theme, ec))
        return std::string();
    fs::path largest;
    std::uintmax_t largestSize = 0;
    // `increment` resets `ec` before the condition reads it, so a failed query on one entry skips
    // only that entry, while a failed step ends the walk with the largest icon found so far.
    for (fs::recursive_directory_iterator it(theme, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".svg" || !it->is_regular_file(ec))
            continue;
        const std::uintmax_t size = it->file_size(ec);
        if (!ec && size > largestSize) {
            largestSize = size;
            largest = it->path();
        }
    }
    std::ifstream in(largest, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Loading stays outside the timed loop, so only the rebuild of the lists is measured.
void updateElements500Paths(benchmark::State& state)
{
    qbSvgDocument doc;
    if (!doc.LoadFromData(testSvgAsWritten(wxString::FromUTF8(fiveHundredPaths())), wxEmptyString)) {
        state.SkipWithError("document did not load");
        return;
    }
    for (auto _ : state) {
        doc.updateElements();
        benchmark::DoNotOptimize(doc.getElements().data());
    }
    state.counters["elements"] = double(doc.getElements().size());
}
BENCHMARK(updateElements500Paths)->Unit(benchmark::kMillisecond);

// The text is decoded once beforehand; each iteration sanitises it again and loads it into a new
// document, whose destruction is timed too.
void fullLoad(benchmark::State& state, const std::string& bytes)
{
    if (bytes.empty()) {
        state.SkipWithError("no icon");
        return;
    }
    // Silences wxWidgets log messages until the function returns.
    wxLogNull quiet;
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    for (auto _ : state) {
        const SanitizeResult clean = SanitizeSVGData(text);
        qbSvgDocument doc;
        if (!doc.LoadFromData(clean.svg(), wxEmptyString)) {
            state.SkipWithError("icon did not load");
            return;
        }
        benchmark::DoNotOptimize(doc.getElements().data());
    }
    state.counters["bytes"] = double(bytes.size());
}

void fullLoadLargestAdwaitaIcon(benchmark::State& state)
{
    // Static because the library may call this function several times while settling the iteration
    // count; the directory walk then runs only once.
    static const std::string bytes = largestAdwaitaIcon();
    fullLoad(state, bytes);
}
BENCHMARK(fullLoadLargestAdwaitaIcon)->Unit(benchmark::kMillisecond);

void fullLoadGeneratedLargeIcon(benchmark::State& state)
{
    static const std::string bytes = generatedLargeIcon();
    fullLoad(state, bytes);
}
BENCHMARK(fullLoadGeneratedLargeIcon)->Unit(benchmark::kMillisecond);

}  // namespace
