#pragma once
// The built program, started as a new user starts it: in a fresh home (with its own runtime
// folder and no session bus, so neither the user's configuration nor their secret store can be
// reached), on the tests' display, traced by strace when asked; and its windows, found, driven
// and photographed through a small X client of the tests' own.
#include <gtest/gtest.h>

#include "config_test_support.h"
#include "modal_run.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace real_program {

namespace fs = std::filesystem;

// What the test expects of one run of the program.
struct Window {
    unsigned long id = 0;
    wxRect rect;
};

class RealProgram {
public:
    explicit RealProgram(const fs::path& home) : m_home(home), m_workingFolder(home)
    {
        fs::create_directories(home / "run");
        ::chmod((home / "run").c_str(), 0700);
    }
    ~RealProgram() { stop(); }
    // The folder the program starts in (the home unless set), as a shell's current folder.
    void setWorkingFolder(const fs::path& folder) { m_workingFolder = folder; }

    // Starts the program with `arguments` under strace, writing the trace to `trace`; without
    // a trace, the program alone (its process is then the one stop() ends).
    bool start(const std::vector<std::string>& arguments, const fs::path& trace,
               const std::string& updateHost = "127.0.0.1:9")
    {
        std::vector<std::string> command = {TRELLISFORM_EXECUTABLE};
        if (!trace.empty())
            command = {"strace",
                       "-f",
                       "-qq",
                       "-o",
                       trace.string(),
                       "-e",
                       "trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,"
                       "unlink,unlinkat,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat",
                       TRELLISFORM_EXECUTABLE};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment = {
            "HOME=" + m_home.string(),
            "XDG_CONFIG_HOME=" + (m_home / ".config").string(),
            "XDG_DATA_HOME=" + (m_home / ".local/share").string(),
            "XDG_CACHE_HOME=" + (m_home / ".cache").string(),
            "XDG_CONFIG_DIRS=" + (m_home / "etc-xdg").string(),
            "XDG_RUNTIME_DIR=" + (m_home / "run").string(),
            "GTK_OVERLAY_SCROLLING=0",
            "NO_AT_BRIDGE=1",
            // The update check at start-up never leaves the machine.
            "TRELLISFORM_UPDATE_HOST=" + updateHost,
        };
        // The sanitizers' settings reach the program too: it runs under strace, where the leak
        // check cannot work and must stay off as the run asked. The display scale the tests'
        // run was given reaches it as a desktop's would.
        for (const char* name : {"PATH", "DISPLAY", "XAUTHORITY", "LANG", "LC_ALL", "ASAN_OPTIONS", "UBSAN_OPTIONS",
                                 "LSAN_OPTIONS", "GDK_SCALE"})
            if (const char* value = std::getenv(name))
                environment.push_back(std::string(name) + "=" + value);
        std::vector<char*> argv, envp;
        for (std::string& word : command)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, m_workingFolder.c_str());
        const int failed = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return failed == 0;
    }
    // Waits up to `ms` for the program to exit; its exit status, or -1 when it did not exit
    // normally or in time.
    int waitForExit(int ms)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (m_pid > 0 && std::chrono::steady_clock::now() < limit) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    // The process started last (strace's when traced); 0 once it ended.
    pid_t pid() const { return m_pid; }
    // Ends a program still running and reaps it.
    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    fs::path m_home;
    fs::path m_workingFolder;
    pid_t m_pid = 0;
};

inline std::string probe(const std::string& arguments)
{
    std::string output;
    runCommand(shellQuoted(TRELLISFORM_X_PROBE) + " " + arguments, output);
    return output;
}

// The program's window with exactly this title, once it is shown; a zero id when it did not
// appear within the limit.
inline Window findWindow(const std::string& title)
{
    std::istringstream found(probe("find " + shellQuoted(title) + " 20000"));
    Window window;
    found >> window.id >> window.rect.x >> window.rect.y >> window.rect.width >> window.rect.height;
    return window;
}

// Where the window `id` is on the display now: its own area, without a window manager's frame.
inline wxRect placeOf(unsigned long id)
{
    std::istringstream found(probe("where " + std::to_string(id)));
    wxRect rect;
    found >> rect.x >> rect.y >> rect.width >> rect.height;
    return rect;
}

// Where the window `id` is once it has kept its place and size for `quietMs` (at most
// `limitMs` of waiting): a program that has just shown its window sizes it once more when it
// learns its window manager's frame, as soon as it has the time.
inline wxRect settledPlace(unsigned long id, int quietMs = 1500, int limitMs = 15000)
{
    const auto start = std::chrono::steady_clock::now();
    wxRect last = placeOf(id);
    auto since = start;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(limitMs) &&
           std::chrono::steady_clock::now() - since < std::chrono::milliseconds(quietMs)) {
        settle(100);
        const wxRect now = placeOf(id);
        if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
        }
    }
    return last;
}

// Moves and sizes the window `id` as a user does by its frame, once it has settled after
// showing, and gives back where it then is. Under a window manager the corner asked for is the
// frame's: the window's own area begins inside the border and below the title bar, so every
// place in it is measured from there. Should the program's own late sizing still win, the user
// sizes the window again.
inline Window placeWindow(unsigned long id, const wxRect& wanted)
{
    wxRect place = settledPlace(id);
    for (int attempt = 0; attempt < 4 && (attempt == 0 || place.GetSize() != wanted.GetSize()); ++attempt) {
        probe("move " + std::to_string(id) + " " + std::to_string(wanted.x) + " " + std::to_string(wanted.y) + " " +
              std::to_string(wanted.width) + " " + std::to_string(wanted.height));
        place = settledPlace(id);
    }
    EXPECT_EQ(place.GetSize(), wanted.GetSize()) << "the window did not take the size asked for";
    // A busy program handles its new size late: once it answers a message sent after it, it
    // has taken the size in, and a moment later shows its window laid out for it.
    EXPECT_NE(probe("ping " + std::to_string(id) + " 20000").find("answered"), std::string::npos)
        << "the program did not answer";
    settle(500);
    return Window{id, place};
}

// The display's point at `x`, `y` of the window, as "X Y" for xdotool.
inline std::string screenAt(const Window& window, int x, int y)
{
    return std::to_string(window.rect.x + x) + " " + std::to_string(window.rect.y + y);
}

// The window's pixels as the display shows them, also left in the test pictures.
inline wxImage grabWindow(const Window& window, const std::string& name)
{
    const wxString folder = TRELLISFORM_TEST_PICTURES;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string path = std::string(folder.utf8_str()) + "/" + name + ".png";
    const std::string crop = std::to_string(window.rect.width) + "x" + std::to_string(window.rect.height) + "+" +
                             std::to_string(window.rect.x) + "+" + std::to_string(window.rect.y);
    std::string output;
    if (runCommand("import -window root -crop " + crop + " +repage " + shellQuoted("png:" + path), output, true) != 0)
        return wxImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    return image.LoadFile(path, wxBITMAP_TYPE_PNG) ? image : wxImage();
}

// How many pixels of `image` in the columns from `fromX` have exactly this colour.
inline int countColour(const wxImage& image, const wxColour& colour, int fromX = 0)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = fromX; x < image.GetWidth(); ++x)
            count += image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                     image.GetBlue(x, y) == colour.Blue();
    return count;
}

// Every path the traced processes wrote, created, renamed, removed or changed, that lies
// outside `home` (relative paths are inside it: the program runs there). Devices, the kernel's
// own files and failed calls are not counted.
inline std::vector<std::string> touchedOutside(const fs::path& trace, const fs::path& home)
{
    static const std::regex call(R"(^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+))");
    static const std::regex quoted(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> outside;
    std::ifstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, call) || match[3].str().front() == '-')
            continue;
        const std::string name = match[1], arguments = match[2];
        const bool opening = name == "open" || name == "openat";
        if (opening && arguments.find("O_WRONLY") == std::string::npos &&
            arguments.find("O_RDWR") == std::string::npos && arguments.find("O_CREAT") == std::string::npos)
            continue;
        for (std::sregex_iterator it(arguments.begin(), arguments.end(), quoted), end; it != end; ++it) {
            const std::string path = (*it)[1];
            if (path.empty() || path.front() != '/' || path.rfind(home.string() + "/", 0) == 0 ||
                path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0 || path.rfind("/sys/", 0) == 0)
                continue;
            outside.push_back(name + " " + path);
        }
    }
    return outside;
}

// Copies the test icon `name` into the home's icons folder, where a user keeps files; returns
// its path there.
inline fs::path iconInHome(const fs::path& home, const std::string& name)
{
    const fs::path icon = home / "icons" / name;
    fs::create_directories(icon.parent_path());
    fs::copy_file(fs::path(TRELLISFORM_FIXTURES "/app") / name, icon);
    return icon;
}

// How many elements of these kinds the text holds.
inline int drawnShapes(const std::string& text)
{
    int count = 0;
    for (const char* tag : {"<rect", "<path"})
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1))
            ++count;
    return count;
}

// Starts `program` and waits for its window titled `title`, which it then places at 0, 0 with
// 1000 by 700; a zero id when the program did not start or no such window appeared.
inline Window startPlaced(RealProgram& program, const std::vector<std::string>& arguments, const fs::path& trace,
                          const std::string& title)
{
    if (!program.start(arguments, trace))
        return Window();
    const Window window = findWindow(title);
    if (window.id == 0)
        return window;
    return placeWindow(window.id, wxRect(0, 0, 1000, 700));
}

// In the window (placed by startPlaced): a click on a row of the Layers pane (which takes the
// keyboard), one on an empty place of the canvas (which the keys then follow), the rectangle
// tool's key, and a drag across the red-square icon's lower left.
inline void drawRectangle(const Window& window)
{
    const std::string id = std::to_string(window.id);
    probe("click " + id + " 880 180");
    settle(500);
    probe("click " + id + " 100 120");
    settle(500);
    probe("key " + id + " m");
    settle(500);
    std::string output;
    ASSERT_EQ(runCommand("xdotool mousemove " + screenAt(window, 300, 560) + " sleep 0.3 mousedown 1 sleep 0.2 " +
                             "mousemove " + screenAt(window, 340, 600) + " sleep 0.2 mousemove " +
                             screenAt(window, 380, 640) + " sleep 0.2 mouseup 1",
                         output, true),
              0)
        << output;
}

// Keys typed through XTest into the window that has the keyboard; whether xdotool ran.
inline bool typeKeys(const std::string& keys)
{
    std::string output;
    const bool ran = runCommand("xdotool key --delay 300 " + keys, output, true) == 0;
    settle(400);
    return ran;
}

// The "d" of every path element of the text.
inline std::vector<std::string> pathData(const std::string& text)
{
    static const std::regex path(R"re(<path\b[^>]*\sd="([^"]*)")re");
    std::vector<std::string> data;
    for (std::sregex_iterator it(text.begin(), text.end(), path), end; it != end; ++it)
        data.push_back((*it)[1]);
    return data;
}

// The program on a copy of `icon` in a fresh home, its window placed at 0, 0, 1000 by 700 and
// the canvas holding the keyboard (clicked beside the icon).
struct Session {
    Session(const fs::path& home, const std::string& icon) : program(home), file(iconInHome(home, icon))
    {
        title = "Quorbel Trellisform - " + icon;
        if (!program.start({file.string()}, home / "trace"))
            return;
        window = findWindow(title);
        if (window.id == 0)
            return;
        id = std::to_string(window.id);
        window = placeWindow(window.id, wxRect(0, 0, 1000, 700));
        probe("click " + id + " 100 660");
        settle(500);
    }
    // The close box (WM_DELETE_WINDOW); the exit status, -1 when the program did not end.
    int close()
    {
        probe("close " + id);
        return program.waitForExit(15000);
    }

    // Ctrl+S, the close box and the program's end, as a user saves and quits; the launch file's
    // text afterwards, which must also satisfy an independent XML reader.
    std::string saveAndClose()
    {
        EXPECT_TRUE(typeKeys("ctrl+s"));
        EXPECT_NE(findWindow(title).id, 0u) << "the title kept its \"*\"";
        EXPECT_EQ(close(), 0) << "the program did not end: a dialog or question is open";
        program.stop();
        std::string output;
        EXPECT_EQ(runCommand("xmllint --noout " + shellQuoted(file.string()), output, true), 0) << output;
        return readFile(wxString::FromUTF8(file.string()));
    }

    RealProgram program;
    fs::path file;
    std::string title;
    Window window;
    std::string id;
};

}  // namespace real_program
