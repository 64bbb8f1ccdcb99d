// Fidelity of what the editor writes, judged by an independent renderer: every installed
// Adwaita icon goes through the import sanitiser and the open document (load, write SVG or
// minified SVG), and rsvg-convert draws both the original file and the written text. The
// figures are compared with a committed baseline: a test fails when fewer icons come out
// identical or nearly identical, or when more come out broken, than its baseline records.
#include <gtest/gtest.h>

#include "Globals.h"
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "temp_folder.h"

#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Per premultiplied channel, on 0..255: a pixel "differs" above kNearLevel, "differs badly"
// above kBrokenLevel.
constexpr int kNearLevel = 16;
constexpr int kBrokenLevel = 64;
// Nearly identical: at most this share of the pixels differ. Broken: more than this share of
// the pixels differ badly.
constexpr double kNearShare = 0.01;
constexpr double kBrokenShare = 0.05;
constexpr int kRenderers = 4;
constexpr auto kRenderTimeout = std::chrono::seconds(30);

const fs::path kTheme = "/usr/share/icons/Adwaita";

enum class Verdict {
    Unrendered,
    Identical,
    Nearly,
    Differing,
    Broken
};

struct Icon {
    fs::path original;
    fs::path written;  // empty when the editor could not load or write it
    fs::path originalPng;
    fs::path writtenPng;
    bool originalRendered = false;
    bool writtenRendered = false;
    Verdict verdict = Verdict::Unrendered;
};

std::string findInPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty())
            continue;
        const std::string candidate = dir + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

// Runs the renderer with a fixed argument vector (no shell), its output streams silenced,
// and kills it when it takes too long. True when it exited with status 0.
bool render(const std::string& renderer, int sidePixels, const fs::path& input, const fs::path& output)
{
    const std::string side = std::to_string(sidePixels);
    const std::string in = input.string();
    const std::string out = output.string();
    std::vector<const char*> args = {renderer.c_str(), "-w", side.c_str(), "-h",   side.c_str(), "-f", "png", "-o",
                                     out.c_str(),      "--", in.c_str(),   nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, renderer.c_str(), &actions, nullptr, const_cast<char* const*>(args.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + kRenderTimeout;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0)
            return false;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Premultiplied RGBA of a rendered PNG; empty when it cannot be read at the expected size.
std::vector<int> pixels(const fs::path& png, int side)
{
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(png.string(), wxBITMAP_TYPE_PNG) || image.GetWidth() != side || image.GetHeight() != side)
        return {};
    std::vector<int> data;
    data.reserve(size_t(side) * side * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (int i = 0; i < side * side; ++i) {
        const int a = alpha ? alpha[i] : 255;
        for (int k = 0; k < 3; ++k)
            data.push_back((rgb[i * 3 + k] * a + 127) / 255);
        data.push_back(a);
    }
    return data;
}

Verdict compare(const Icon& icon, int side)
{
    if (!icon.originalRendered)
        return Verdict::Unrendered;
    if (icon.written.empty() || !icon.writtenRendered)
        return Verdict::Broken;
    const std::vector<int> a = pixels(icon.originalPng, side);
    const std::vector<int> b = pixels(icon.writtenPng, side);
    if (a.empty())
        return Verdict::Unrendered;
    if (b.empty())
        return Verdict::Broken;
    int differing = 0, bad = 0, worstAll = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        int worst = 0;
        for (size_t k = 0; k < 4; ++k)
            worst = std::max(worst, std::abs(a[i + k] - b[i + k]));
        worstAll = std::max(worstAll, worst);
        differing += worst > kNearLevel;
        bad += worst > kBrokenLevel;
    }
    const double count = double(side) * side;
    if (worstAll == 0)
        return Verdict::Identical;
    if (bad > kBrokenShare * count)
        return Verdict::Broken;
    if (differing <= kNearShare * count)
        return Verdict::Nearly;
    return Verdict::Differing;
}

using Figures = std::map<std::string, int>;

// A baseline: the figures ("key count" lines) and the icons known not to draw as their
// originals ("listed name reason" lines, the name relative to the theme folder).
struct Baseline {
    Figures figures;
    std::set<std::string> listed;
};

Baseline readBaseline(const fs::path& file)
{
    Baseline baseline;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        if (line.empty() || line[0] == '#' || !(words >> key))
            continue;
        if (key == "listed") {
            std::string name;
            if (words >> name)
                baseline.listed.insert(name);
            continue;
        }
        int value = 0;
        if (words >> value)
            baseline.figures[key] = value;
    }
    return baseline;
}

// What one run over the theme found: the figures and the names of the icons that came out
// differing or broken, relative to the theme folder.
struct Outcome {
    Figures figures = {{"icons", 0},  {"unrendered", 0}, {"identical", 0},
                       {"nearly", 0}, {"differing", 0},  {"broken", 0}};
    std::vector<std::string> broken, differing;
};

// Every icon of the theme sanitised, loaded and written by `write`, then drawn by the renderer
// at side by side pixels beside its original. Only the renderer runs in parallel.
Outcome drawThemeIcons(const std::string& renderer, const std::vector<fs::path>& files, const fs::path& temp, int side,
                       const std::function<wxString(const qbSvgDocument&)>& write)
{
    std::vector<Icon> icons(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        Icon& icon = icons[i];
        icon.original = files[i];
        const std::string stem = std::to_string(i);
        icon.originalPng = temp / (stem + "-original.png");
        icon.writtenPng = temp / (stem + "-written.png");
        wxLogNull quiet;
        const SanitizeResult clean = LoadAndSanitizeSVG(files[i].string());
        qbSvgDocument doc;
        if (!clean.ok() || !doc.LoadFromData(clean.svg(), wxEmptyString))
            continue;
        const wxString svg = write(doc);
        const wxScopedCharBuffer text = svg.utf8_str();  // may point into svg
        const fs::path written = temp / (stem + ".svg");
        std::ofstream out(written, std::ios::binary);
        out.write(text.data(), std::streamsize(text.length()));
        if (out.flush())
            icon.written = written;
    }

    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kRenderers; ++w) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < icons.size(); i = next++) {
                Icon& icon = icons[i];
                icon.originalRendered = render(renderer, side, icon.original, icon.originalPng);
                if (icon.originalRendered && !icon.written.empty())
                    icon.writtenRendered = render(renderer, side, icon.written, icon.writtenPng);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();

    Outcome outcome;
    for (Icon& icon : icons) {
        icon.verdict = compare(icon, side);
        ++outcome.figures["icons"];
        const std::string name = icon.original.lexically_relative(kTheme).string();
        switch (icon.verdict) {
        case Verdict::Unrendered: ++outcome.figures["unrendered"]; break;
        case Verdict::Identical: ++outcome.figures["identical"]; break;
        case Verdict::Nearly: ++outcome.figures["nearly"]; break;
        case Verdict::Differing:
            ++outcome.figures["differing"];
            outcome.differing.push_back(name);
            break;
        case Verdict::Broken:
            ++outcome.figures["broken"];
            outcome.broken.push_back(name);
            break;
        }
    }
    return outcome;
}

void report(const char* what, int side, const Outcome& outcome)
{
    std::cout << "[ Adwaita icons " << what << " and drawn by rsvg-convert at " << side << " px:";
    for (const char* key : {"icons", "identical", "nearly", "differing", "broken", "unrendered"})
        std::cout << ' ' << key << ' ' << outcome.figures.at(key);
    std::cout << " ]\n";
    for (const std::string& name : outcome.broken)
        std::cout << "  broken: " << name << '\n';
    for (const std::string& name : outcome.differing)
        std::cout << "  differing: " << name << '\n';
}

int good(const Figures& figures)
{
    return figures.at("identical") + figures.at("nearly");
}

// The outcome held against its baseline: no fewer good icons and no more broken ones.
void expectNoWorseThan(const Outcome& outcome, const Baseline& baseline, const fs::path& file)
{
    const Figures& base = baseline.figures;
    ASSERT_TRUE(base.count("icons") && base.count("identical") && base.count("nearly") && base.count("broken"))
        << "missing or incomplete baseline " << file;
    const Figures& figures = outcome.figures;
    if (figures.at("icons") == base.at("icons")) {
        EXPECT_GE(good(figures), good(base)) << "fewer icons identical or nearly identical than the baseline";
        EXPECT_LE(figures.at("broken"), base.at("broken")) << "more broken icons than the baseline";
    } else {
        // Another version of the theme: compare shares instead of counts.
        const double total = figures.at("icons"), baseTotal = base.at("icons");
        EXPECT_GE(good(figures) / total, good(base) / baseTotal - 0.005);
        EXPECT_LE(figures.at("broken") / total, base.at("broken") / baseTotal + 0.005);
    }
}

class DocumentFidelity : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderer_ = findInPath("rsvg-convert");
        if (renderer_.empty())
            GTEST_SKIP() << "rsvg-convert (librsvg2-bin) not installed";
        std::error_code ec;
        for (fs::recursive_directory_iterator it(kTheme, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() == ".svg" && it->is_regular_file(ec))
                files_.push_back(it->path());
        }
        if (files_.empty())
            GTEST_SKIP() << "Adwaita icon theme not installed";
        std::sort(files_.begin(), files_.end());
        ASSERT_FALSE(temp_.path().empty());
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }

    std::string renderer_;
    std::vector<fs::path> files_;
    TempFolder temp_{"fidelity-"};
};

TEST_F(DocumentFidelity, AdwaitaIconsWrittenDrawAsTheOriginalsUnderAnIndependentRenderer)
{
    constexpr int kSide = 48;
    const fs::path file = TRELLISFORM_FIXTURES "/fidelity/adwaita_rsvg_48.txt";
    const Outcome outcome = drawThemeIcons(renderer_, files_, temp_.path(), kSide,
                                           [](const qbSvgDocument& doc) { return doc.getSVG(nullptr, true); });
    report("written", kSide, outcome);
    expectNoWorseThan(outcome, readBaseline(file), file);
}

// The minified text at `decimals` decimals, as the editor writes it with that setting.
wxString minifiedAt(const qbSvgDocument& doc, int decimals)
{
    const int saved = gDecimalPrecisionMinify;
    gDecimalPrecisionMinify = decimals;
    const wxString text = doc.getMinifiedSVG(nullptr);
    gDecimalPrecisionMinify = saved;
    return text;
}

// The minified text that users copy, export and paste must still draw the icon at the sizes
// icons are used. The Adwaita icons are 16 units wide, so at 64 px one unit is 4 px: at two
// decimals every icon matches its original but those listed in the baseline, each with the
// reason. At one decimal (the editor's default) rounding alone moves an edge by up to 0.2 px
// at this size, more than the nearly-identical threshold lets through along a long edge; that
// every written point stays within the rounding of its place is shown on every path of the
// set in the object model's writer tests.
TEST_F(DocumentFidelity, AdwaitaIconsMinifiedAtTwoDecimalsDrawAsTheOriginalsAt64Pixels)
{
    constexpr int kSide = 64;
    constexpr double kRequiredGoodShare = 0.98;
    const fs::path file = TRELLISFORM_FIXTURES "/fidelity/adwaita_rsvg_minified2_64.txt";
    const Outcome outcome = drawThemeIcons(renderer_, files_, temp_.path(), kSide,
                                           [](const qbSvgDocument& doc) { return minifiedAt(doc, 2); });
    report("minified at two decimals", kSide, outcome);
    const Baseline baseline = readBaseline(file);
    expectNoWorseThan(outcome, baseline, file);
    const int rendered = outcome.figures.at("icons") - outcome.figures.at("unrendered");
    ASSERT_GT(rendered, 0);
    EXPECT_GE(double(good(outcome.figures)) / rendered, kRequiredGoodShare);
    if (baseline.figures.count("icons") && outcome.figures.at("icons") == baseline.figures.at("icons")) {
        for (const auto* names : {&outcome.broken, &outcome.differing}) {
            for (const std::string& name : *names)
                EXPECT_TRUE(baseline.listed.count(name)) << name << " draws differently and is not listed in " << file;
        }
    }
}

}  // namespace
