// Fidelity of what the editor writes, judged by an independent renderer: every installed
// Adwaita icon goes through the import sanitiser and the open document (load, write SVG), and
// rsvg-convert draws both the original file and the written text at 48 x 48. The figures are
// compared with the committed baseline: the test fails when fewer icons come out identical or
// nearly identical, or when more come out broken, than the baseline records.
#include <gtest/gtest.h>

#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "temp_folder.h"

#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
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

constexpr int kSide = 48;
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

const char* const kBaseline = TRELLISFORM_FIXTURES "/fidelity/adwaita_rsvg_48.txt";

enum class Verdict { Unrendered, Identical, Nearly, Differing, Broken };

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
    while(std::getline(dirs, dir, ':')) {
        if(dir.empty())
            continue;
        const std::string candidate = dir + "/" + program;
        if(::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

// Runs the renderer with a fixed argument vector (no shell), its output streams silenced,
// and kills it when it takes too long. True when it exited with status 0.
bool render(const std::string& renderer, const fs::path& input, const fs::path& output)
{
    const std::string side = std::to_string(kSide);
    const std::string in = input.string();
    const std::string out = output.string();
    std::vector<const char*> args = {renderer.c_str(), "-w", side.c_str(), "-h", side.c_str(), "-f", "png",
                                     "-o", out.c_str(), "--", in.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, renderer.c_str(), &actions, nullptr, const_cast<char* const*>(args.data()),
                                    environ);
    posix_spawn_file_actions_destroy(&actions);
    if(spawned != 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + kRenderTimeout;
    int status = 0;
    for(;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if(done == pid)
            break;
        if(done < 0)
            return false;
        if(std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Premultiplied RGBA of a rendered PNG; empty when it cannot be read at the expected size.
std::vector<int> pixels(const fs::path& png)
{
    wxLogNull quiet;
    wxImage image;
    if(!image.LoadFile(png.string(), wxBITMAP_TYPE_PNG) || image.GetWidth() != kSide || image.GetHeight() != kSide)
        return {};
    std::vector<int> data;
    data.reserve(kSide * kSide * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for(int i = 0; i < kSide * kSide; ++i) {
        const int a = alpha ? alpha[i] : 255;
        for(int k = 0; k < 3; ++k)
            data.push_back((rgb[i * 3 + k] * a + 127) / 255);
        data.push_back(a);
    }
    return data;
}

Verdict compare(const Icon& icon)
{
    if(!icon.originalRendered)
        return Verdict::Unrendered;
    if(icon.written.empty() || !icon.writtenRendered)
        return Verdict::Broken;
    const std::vector<int> a = pixels(icon.originalPng);
    const std::vector<int> b = pixels(icon.writtenPng);
    if(a.empty())
        return Verdict::Unrendered;
    if(b.empty())
        return Verdict::Broken;
    int differing = 0, bad = 0, worstAll = 0;
    for(size_t i = 0; i < a.size(); i += 4) {
        int worst = 0;
        for(size_t k = 0; k < 4; ++k)
            worst = std::max(worst, std::abs(a[i + k] - b[i + k]));
        worstAll = std::max(worstAll, worst);
        differing += worst > kNearLevel;
        bad += worst > kBrokenLevel;
    }
    const double count = kSide * kSide;
    if(worstAll == 0)
        return Verdict::Identical;
    if(bad > kBrokenShare * count)
        return Verdict::Broken;
    if(differing <= kNearShare * count)
        return Verdict::Nearly;
    return Verdict::Differing;
}

using Figures = std::map<std::string, int>;

Figures readBaseline()
{
    Figures figures;
    std::ifstream in(kBaseline);
    std::string line;
    while(std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        int value = 0;
        if(line.empty() || line[0] == '#' || !(words >> key >> value))
            continue;
        figures[key] = value;
    }
    return figures;
}

TEST(DocumentFidelity, AdwaitaIconsWrittenDrawAsTheOriginalsUnderAnIndependentRenderer)
{
    const std::string renderer = findInPath("rsvg-convert");
    if(renderer.empty())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) not installed";
    const fs::path theme = "/usr/share/icons/Adwaita";
    std::vector<fs::path> files;
    std::error_code ec;
    for(fs::recursive_directory_iterator it(theme, ec), end; !ec && it != end; it.increment(ec)) {
        if(it->path().extension() == ".svg" && it->is_regular_file(ec))
            files.push_back(it->path());
    }
    if(files.empty())
        GTEST_SKIP() << "Adwaita icon theme not installed";
    std::sort(files.begin(), files.end());
    TempFolder temp("fidelity-");
    ASSERT_FALSE(temp.path().empty());
    if(!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    // The editor's side runs here, one icon after the other; only the renderer runs in parallel.
    std::vector<Icon> icons(files.size());
    for(size_t i = 0; i < files.size(); ++i) {
        Icon& icon = icons[i];
        icon.original = files[i];
        const std::string stem = std::to_string(i);
        icon.originalPng = temp.path() / (stem + "-original.png");
        icon.writtenPng = temp.path() / (stem + "-written.png");
        wxLogNull quiet;
        wxSize size;
        const wxString clean = LoadAndSanitizeSVG(files[i].string(), size);
        qbSvgDocument doc;
        if(clean.empty() || !doc.LoadFromData(clean, wxEmptyString))
            continue;
        const wxString svg = doc.getSVG(nullptr, true);
        const wxScopedCharBuffer text = svg.utf8_str();
        const fs::path written = temp.path() / (stem + ".svg");
        std::ofstream out(written, std::ios::binary);
        out.write(text.data(), std::streamsize(text.length()));
        if(out.flush())
            icon.written = written;
    }

    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for(int w = 0; w < kRenderers; ++w) {
        workers.emplace_back([&] {
            for(size_t i = next++; i < icons.size(); i = next++) {
                Icon& icon = icons[i];
                icon.originalRendered = render(renderer, icon.original, icon.originalPng);
                if(icon.originalRendered && !icon.written.empty())
                    icon.writtenRendered = render(renderer, icon.written, icon.writtenPng);
            }
        });
    }
    for(std::thread& worker : workers)
        worker.join();

    Figures figures = {{"icons", 0}, {"unrendered", 0}, {"identical", 0}, {"nearly", 0}, {"differing", 0},
                       {"broken", 0}};
    std::vector<std::string> broken, differing;
    for(Icon& icon : icons) {
        icon.verdict = compare(icon);
        ++figures["icons"];
        const std::string name = icon.original.lexically_relative(theme).string();
        switch(icon.verdict) {
        case Verdict::Unrendered: ++figures["unrendered"]; break;
        case Verdict::Identical: ++figures["identical"]; break;
        case Verdict::Nearly: ++figures["nearly"]; break;
        case Verdict::Differing: ++figures["differing"]; differing.push_back(name); break;
        case Verdict::Broken: ++figures["broken"]; broken.push_back(name); break;
        }
    }

    std::cout << "[ Adwaita icons written and drawn by rsvg-convert at " << kSide << " px:";
    for(const char* key : {"icons", "identical", "nearly", "differing", "broken", "unrendered"})
        std::cout << ' ' << key << ' ' << figures[key];
    std::cout << " ]\n";
    for(const std::string& name : broken)
        std::cout << "  broken: " << name << '\n';
    for(const std::string& name : differing)
        std::cout << "  differing: " << name << '\n';

    const Figures baseline = readBaseline();
    ASSERT_TRUE(baseline.count("icons") && baseline.count("identical") && baseline.count("nearly")
                && baseline.count("broken"))
        << "missing or incomplete baseline " << kBaseline;
    const int good = figures["identical"] + figures["nearly"];
    const int baseGood = baseline.at("identical") + baseline.at("nearly");
    if(figures["icons"] == baseline.at("icons")) {
        EXPECT_GE(good, baseGood) << "fewer icons identical or nearly identical than the baseline";
        EXPECT_LE(figures["broken"], baseline.at("broken")) << "more broken icons than the baseline";
    } else {
        // Another version of the theme: compare shares instead of counts.
        const double total = figures["icons"], baseTotal = baseline.at("icons");
        EXPECT_GE(good / total, baseGood / baseTotal - 0.005);
        EXPECT_LE(figures["broken"] / total, baseline.at("broken") / baseTotal + 0.005);
    }
}

} // namespace
