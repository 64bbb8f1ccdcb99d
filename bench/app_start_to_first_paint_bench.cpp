// From starting the real program to the first paint of its canvas, in a fresh home each time
// (no configuration, no stored layout: a first run): without a file (a new icon) and on a
// 24-unit icon given on the command line. The program reports the paint on standard
// error when TRELLISFORM_REPORT_FIRST_PAINT is set. Needs a display: run it under
// tests/with-display.sh, which runs openbox. The start must not wait on a window manager that says
// it tells a window's frame but never answers: BM_StartToFirstPaintUnderSilentManager runs only
// on a display whose manager is the tests' silent stand-in,
//   TRELLISFORM_TEST_MANAGER="build/tests/silent_window_manager never"
//       tests/with-display.sh build/bench/app_start_to_first_paint_bench
// and should take no longer than under openbox (well under half a second).
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Starts the program in a fresh home and returns the seconds until it reported its first
// canvas paint; a negative value when it never did.
double secondsToFirstPaint(const char* file)
{
    std::string home = (std::filesystem::temp_directory_path() / "trellisform-bench-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr)
        return -1;
    std::vector<std::string> environment = {"HOME=" + home,
                                            "XDG_CONFIG_HOME=" + home + "/.config",
                                            "XDG_DATA_HOME=" + home + "/.local/share",
                                            "XDG_CACHE_HOME=" + home + "/.cache",
                                            "XDG_RUNTIME_DIR=" + home,
                                            "TRELLISFORM_REPORT_FIRST_PAINT=1",
                                            "NO_AT_BRIDGE=1"};
    for (const char* name : {"PATH", "DISPLAY", "XAUTHORITY"})
        if (const char* value = std::getenv(name))
            environment.push_back(std::string(name) + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char program[] = TRELLISFORM_EXECUTABLE;
    std::string argument = file != nullptr ? file : "";
    char* argv[] = {program, file != nullptr ? argument.data() : nullptr, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    double seconds = -1;
    if (started) {
        FILE* errors = ::fdopen(pipeEnds[0], "r");
        char line[512];
        while (errors != nullptr && std::fgets(line, sizeof(line), errors) != nullptr)
            if (std::string(line).find("first canvas paint") != std::string::npos) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        if (errors != nullptr)
            std::fclose(errors);
    } else {
        ::close(pipeEnds[0]);
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return seconds;
}

// What xprop prints of `property` of the window `window` ("-root" or "-id ID").
std::string propertyText(const std::string& window, const std::string& property)
{
    std::string text;
    if (FILE* output = ::popen(("xprop " + window + " " + property + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof(buffer), output) != nullptr)
            text += buffer;
        ::pclose(output);
    }
    return text;
}

// The name the display's window manager gives itself; empty without one.
std::string managerName()
{
    const std::string check = propertyText("-root", "_NET_SUPPORTING_WM_CHECK");
    const size_t id = check.find("0x");
    if (id == std::string::npos)
        return "";
    const std::string name =
        propertyText("-id " + check.substr(id, check.find_first_of(" \n", id) - id), "_NET_WM_NAME");
    const size_t open = name.find('"');
    return open == std::string::npos ? "" : name.substr(open + 1, name.rfind('"') - open - 1);
}

void measureStarts(benchmark::State& state)
{
    const char* file = state.range(0) == 0 ? nullptr : TRELLISFORM_FIXTURES "/app/Overlay-Star.svg";
    state.SetLabel("window manager: " + managerName());
    for (auto _ : state) {
        const double seconds = secondsToFirstPaint(file);
        if (seconds < 0) {
            state.SkipWithError("the program did not report a first paint");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
void BM_StartToFirstPaint(benchmark::State& state)
{
    measureStarts(state);
}
// 0: no file; 1: a 24-unit icon.
BENCHMARK(BM_StartToFirstPaint)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartToFirstPaintUnderSilentManager(benchmark::State& state)
{
    if (managerName() != "silent stand-in") {
        state.SkipWithError("the display's window manager is not the silent stand-in");
        return;
    }
    measureStarts(state);
}
BENCHMARK(BM_StartToFirstPaintUnderSilentManager)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
