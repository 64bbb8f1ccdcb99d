#pragma once

// The main window the window-side benchmarks measure, destroyed with its object. Needs a
// display: run the benchmark under tests/with-display.sh.

#include "bench_toolkit.h"

#include <benchmark/benchmark.h>

#include "MainFrame.h"
#include "app/main_window_probe.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// `count` small stroked rectangles in rows on a 64-unit icon.
inline std::string benchIconOfRectangles(int count)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">";
    for (int i = 0; i < count; ++i)
        text += "<rect x=\"" + std::to_string(i % 60) + "\" y=\"" + std::to_string(i / 60 * 2) +
                "\" width=\"3\" height=\"1.5\" fill=\"#336699\" stroke=\"#000000\"/>";
    return text + "</svg>";
}

// The main window, shown, with an icon of `rectangles` rectangles (or of the given text) opened from a temporary home
// (the window makes its user folders there). `frame` is null, and the benchmark skipped with
// the reason, when the toolkit has no display or the icon does not open.
class BenchMainWindow {
public:
    BenchMainWindow(benchmark::State& state, int rectangles) : BenchMainWindow(state, benchIconOfRectangles(rectangles))
    {}
    // The same with an icon of the given text.
    BenchMainWindow(benchmark::State& state, const std::string& iconText)
    {
        char pattern[] = "/tmp/trellisform-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            state.SkipWithError("no temporary home");
            return;
        }
        m_home = pattern;
        ::setenv("HOME", m_home.c_str(), 1);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
            ::setenv(name, (m_home / name).c_str(), 1);
        // The toolkit reads the home once, when it starts.
        if (!toolkitReady()) {
            state.SkipWithError("the toolkit needs a display");
            return;
        }
        const std::filesystem::path icon = m_home / "rectangles.svg";
        std::ofstream(icon) << iconText;
        frame = new MainFrame("bench");
        frame->Show();
        if (!MainWindowProbe::openFile(*frame, icon.string())) {
            state.SkipWithError("the icon did not open");
            frame->Destroy();
            frame = nullptr;
        }
    }
    ~BenchMainWindow()
    {
        if (frame) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
        if (!m_home.empty())
            std::filesystem::remove_all(m_home);
    }
    BenchMainWindow(const BenchMainWindow&) = delete;
    BenchMainWindow& operator=(const BenchMainWindow&) = delete;

    MainFrame* frame = nullptr;

private:
    std::filesystem::path m_home;
};
