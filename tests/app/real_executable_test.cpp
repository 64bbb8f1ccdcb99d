// The program itself, started as a new user starts it: in a fresh home (with its own runtime
// folder and no session bus, so neither the user's configuration nor their secret store can be
// reached), on the tests' display, traced by strace. It opens the launch file in its window,
// closes when the display asks it to, exits with 0, touches no file outside the home, keeps
// its layout in the configuration file and its window where the user left it.
#include <gtest/gtest.h>

#include "config_test_support.h"
#include "document/bitmap_compare.h"
#include "local_web_server.h"
#include "package_builder.h"
#include "modal_run.h"
#include "temp_folder.h"
#include "window_picture.h"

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

namespace {

namespace fs = std::filesystem;

// What the test expects of one run of the program.
struct Window {
    unsigned long id = 0;
    wxRect rect;
};

class RealProgram {
public:
    explicit RealProgram(const fs::path& home) : m_home(home)
    {
        fs::create_directories(home / "run");
        ::chmod((home / "run").c_str(), 0700);
    }
    ~RealProgram() { stop(); }

    // Starts the program with `arguments` under strace, writing the trace to `trace`.
    bool start(const std::vector<std::string>& arguments, const fs::path& trace,
               const std::string& updateHost = "127.0.0.1:9")
    {
        std::vector<std::string> command = {"strace",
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
        for (const char* name : {"PATH", "DISPLAY", "XAUTHORITY", "LANG", "LC_ALL"})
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
        posix_spawn_file_actions_addchdir_np(&actions, m_home.c_str());
        const int failed = posix_spawnp(&m_pid, "strace", &actions, nullptr, argv.data(), envp.data());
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
    pid_t m_pid = 0;
};

std::string probe(const std::string& arguments)
{
    std::string output;
    runCommand(shellQuoted(TRELLISFORM_X_PROBE) + " " + arguments, output);
    return output;
}

// The program's window with exactly this title, once it is shown; a zero id when it did not
// appear within the limit.
Window findWindow(const std::string& title)
{
    std::istringstream found(probe("find " + shellQuoted(title) + " 20000"));
    Window window;
    found >> window.id >> window.rect.x >> window.rect.y >> window.rect.width >> window.rect.height;
    return window;
}

// The window's pixels as the display shows them, also left in the test pictures.
wxImage grabWindow(const Window& window, const std::string& name)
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
int countColour(const wxImage& image, const wxColour& colour, int fromX = 0)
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
std::vector<std::string> touchedOutside(const fs::path& trace, const fs::path& home)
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
fs::path iconInHome(const fs::path& home, const std::string& name)
{
    const fs::path icon = home / "icons" / name;
    fs::create_directories(icon.parent_path());
    fs::copy_file(fs::path(TRELLISFORM_FIXTURES "/app") / name, icon);
    return icon;
}

}  // namespace

TEST(RealProgram, OpensTheLaunchFileClosesCleanlyAndKeepsItsPlace)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");

    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, home / "trace-1"));
    const Window window = findWindow("Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u) << "no window with the launch file's title";
    probe("pointer " + std::to_string(window.id));
    settle(1500);
    const wxImage picture = grabWindow(window, "real_program_launch_file");
    ASSERT_TRUE(picture.IsOk());
    // The icon on the canvas, and its rows' thumbnails in the Layers pane at the right.
    EXPECT_GT(countColour(picture, wxColour(255, 0, 0)), 1000);
    EXPECT_GT(countColour(picture, wxColour(0, 0, 255)), 100);
    EXPECT_GT(countColour(picture, wxColour(255, 0, 0), picture.GetWidth() - 200), 10);

    const wxRect moved(60, 50, 1000, 700);
    probe("move " + std::to_string(window.id) + " " + std::to_string(moved.x) + " " + std::to_string(moved.y) + " " +
          std::to_string(moved.width) + " " + std::to_string(moved.height));
    settle(800);
    probe("close " + std::to_string(window.id));
    EXPECT_EQ(program.waitForExit(15000), 0);
    program.stop();

    const std::vector<std::string> outside = touchedOutside(home / "trace-1", home);
    EXPECT_TRUE(outside.empty()) << "touched outside the home: " << outside.front();
    const std::vector<IniEntry> ini = readIni((home / ".config" / "Trellisform.ini").string());
    for (const char* key : {"ScreenPPI", "perspective", "perspective_default"})
        EXPECT_NE(findEntry(ini, "UI", key), nullptr) << key;

    // A second start without a file: a new icon, where the first run's window was left.
    ASSERT_TRUE(program.start({}, home / "trace-2"));
    const Window second = findWindow("Quorbel Trellisform - Icon 1");
    ASSERT_NE(second.id, 0u) << "no new icon at the second start";
    EXPECT_EQ(second.rect, moved);
    probe("close " + std::to_string(second.id));
    EXPECT_EQ(program.waitForExit(15000), 0);
    const std::vector<std::string> outsideAgain = touchedOutside(home / "trace-2", home);
    EXPECT_TRUE(outsideAgain.empty()) << "touched outside the home: " << outsideAgain.front();
}

// The menus of the real program: View > Zoom In, opened with its mnemonic and chosen with the
// item's, shows the icon larger.
TEST(RealProgram, ZoomInFromTheViewMenuShowsTheIconLarger)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");

    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, home / "trace"));
    const Window window = findWindow("Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u) << "no window with the launch file's title";
    probe("pointer " + std::to_string(window.id));
    settle(1500);
    const int before = countColour(grabWindow(window, "real_program_before_zoom"), wxColour(255, 0, 0));
    std::string output;
    ASSERT_EQ(runCommand("xdotool key --delay 300 alt+v i", output, true), 0) << output;
    settle(1000);
    const int after = countColour(grabWindow(window, "real_program_zoomed_in"), wxColour(255, 0, 0));
    EXPECT_GT(after, before + before / 10) << "before " << before << ", after " << after;
    probe("close " + std::to_string(window.id));
    EXPECT_EQ(program.waitForExit(15000), 0);
}

TEST(RealProgram, AStrokeWidthTypedInTheStyleBarChangesTheSelectedElement)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "style-bar.svg");

    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, home / "trace"));
    const Window window = findWindow("Quorbel Trellisform - style-bar.svg");
    ASSERT_NE(window.id, 0u);
    const std::string id = std::to_string(window.id);
    // A known size: the Layers pane's rows and the bar's fields sit where a user sees them.
    probe("move " + id + " 0 0 1000 700");
    settle(1500);
    const Window placed{window.id, wxRect(0, 0, 1000, 700)};
    // The canvas shows the red rectangle's black stroke.
    const auto blackOnCanvas = [&](const std::string& name) {
        const wxImage picture = grabWindow(placed, name);
        return picture.IsOk() ? countColour(picture.GetSubImage(wxRect(80, 80, 600, 560)), wxColour(0, 0, 0)) : -1;
    };
    EXPECT_GT(blackOnCanvas("real_program_style_bar_before"), 1000);

    // Below the menu bar: the row "red" (below twin, pair, inner2 and inner1), then the stroke
    // width field: 0 and Enter.
    probe("click " + id + " 880 270");
    settle(700);
    probe("click " + id + " 285 47");
    settle(300);
    probe("key " + id + " a ctrl");
    probe("key " + id + " 0");
    probe("key " + id + " Return");
    settle(1000);
    EXPECT_LT(blackOnCanvas("real_program_style_bar_after"), 50) << "the stroke is still drawn";
    EXPECT_NE(findWindow("Quorbel Trellisform - style-bar.svg*").id, 0u) << "no unsaved change in the title";
    program.stop();
}

namespace {

// How many elements of these kinds the text holds.
int drawnShapes(const std::string& text)
{
    int count = 0;
    for (const char* tag : {"<rect", "<path"})
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1))
            ++count;
    return count;
}

}  // namespace

// A new user's road: the program started on a file, a rectangle drawn with the mouse, Ctrl+S,
// and the close box. The file is saved where it was, with no dialog and no question, and reads
// and draws the same under independent tools.
TEST(RealProgram, CtrlSSavesTheLaunchFileInPlace)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");
    const int shapesBefore = drawnShapes(readFile(wxString::FromUTF8(icon.string())));

    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, home / "trace"));
    const Window window = findWindow("Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u);
    const std::string id = std::to_string(window.id);
    probe("move " + id + " 0 0 1000 700");
    settle(1500);
    std::string output;
    // A click on a row of the Layers pane (which takes the keyboard), one on an empty place of
    // the canvas (which the keys then follow), the rectangle tool's key, and a drag across the
    // icon's lower left.
    probe("click " + id + " 880 180");
    settle(500);
    probe("click " + id + " 100 120");
    settle(500);
    probe("key " + id + " m");
    settle(500);
    ASSERT_EQ(runCommand("xdotool mousemove 300 560 sleep 0.3 mousedown 1 sleep 0.2 mousemove 340 600 sleep 0.2 "
                         "mousemove 380 640 sleep 0.2 mouseup 1",
                         output, true),
              0)
        << output;
    settle(500);
    grabWindow(Window{window.id, wxRect(0, 0, 1000, 700)}, "real_program_rectangle_drawn");
    ASSERT_NE(findWindow("Quorbel Trellisform - red-square.svg*").id, 0u) << "the drag drew nothing";
    ASSERT_EQ(runCommand("xdotool key ctrl+s", output, true), 0) << output;
    EXPECT_NE(findWindow("Quorbel Trellisform - red-square.svg").id, 0u) << "the title kept its \"*\"";
    grabWindow(Window{window.id, wxRect(0, 0, 1000, 700)}, "real_program_saved_with_ctrl_s");
    probe("close " + id);
    EXPECT_EQ(program.waitForExit(15000), 0) << "the program did not end: a dialog or question is open";
    program.stop();

    const std::string saved = readFile(wxString::FromUTF8(icon.string()));
    EXPECT_EQ(saved.rfind("<?xml", 0), 0u) << saved;
    EXPECT_NE(saved.find("<!-- Created with"), std::string::npos) << saved;
    EXPECT_EQ(drawnShapes(saved), shapesBefore + 1) << saved;
    EXPECT_EQ(runCommand("xmllint --noout " + shellQuoted(icon.string()), output, true), 0) << output;

    // Independent drawing: rsvg-convert against our own renderer, 64 pixels square.
    constexpr int kSide = 64;
    const std::string png = (home / "saved.png").string();
    ASSERT_EQ(
        runCommand("rsvg-convert -w 64 -h 64 -o " + shellQuoted(png) + " " + shellQuoted(icon.string()), output, true),
        0)
        << output;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxImage theirs(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(theirs.IsOk() && theirs.HasAlpha());
    wxlunasvg::Bitmap ours = bitmap_compare::renderSvgText(saved, kSide);
    ASSERT_FALSE(ours.isNull());
    ours.convertToRGBA();
    int differing = 0;
    for (int y = 0; y < kSide; ++y) {
        const uint8_t* row = ours.data() + y * ours.stride();
        for (int x = 0; x < kSide; ++x) {
            const int channels[4][2] = {{row[4 * x], theirs.GetRed(x, y)},
                                        {row[4 * x + 1], theirs.GetGreen(x, y)},
                                        {row[4 * x + 2], theirs.GetBlue(x, y)},
                                        {row[4 * x + 3], theirs.GetAlpha(x, y)}};
            const bool bothClear = channels[3][0] == 0 && channels[3][1] == 0;
            bool differs = false;
            for (const auto& pair : channels)
                differs = differs || std::abs(pair[0] - pair[1]) > 48;
            differing += !bothClear && differs;
        }
    }
    // Edges may be smoothed differently; the shapes must be the same.
    EXPECT_LE(differing, kSide * kSide / 50) << differing << " pixels differ";
}

// The Edit keys of the real program, typed through the display: Select All and Duplicate mark
// the title as changed, Undo takes the mark away again, Select All and Delete empty the canvas.
TEST(RealProgram, EditKeysSelectDuplicateUndoAndDelete)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");

    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, home / "trace"));
    const std::string title = "Quorbel Trellisform - red-square.svg";
    const Window window = findWindow(title);
    ASSERT_NE(window.id, 0u);
    const std::string id = std::to_string(window.id);
    probe("move " + id + " 0 0 1000 700");
    settle(1500);
    const Window placed{window.id, wxRect(0, 0, 1000, 700)};
    const auto redOnCanvas = [&](const std::string& name) {
        const wxImage picture = grabWindow(placed, name);
        return picture.IsOk() ? countColour(picture.GetSubImage(wxRect(80, 80, 600, 560)), wxColour(255, 0, 0)) : -1;
    };
    EXPECT_GT(redOnCanvas("real_program_edit_before"), 1000);

    // The canvas takes the keys: a click beside the icon, below the menu and style bars.
    probe("click " + id + " 100 660");
    settle(500);
    probe("key " + id + " a ctrl");
    probe("key " + id + " d ctrl");
    settle(800);
    EXPECT_NE(findWindow(title + "*").id, 0u) << "no unsaved change in the title after Duplicate";
    probe("key " + id + " z ctrl");
    settle(800);
    EXPECT_NE(findWindow(title).id, 0u) << "Undo left the title marked";
    // Undoing the copies leaves nothing selected.
    probe("key " + id + " a ctrl");
    probe("key " + id + " Delete");
    settle(800);
    EXPECT_NE(findWindow(title + "*").id, 0u) << "no unsaved change in the title after Delete";
    EXPECT_LT(redOnCanvas("real_program_edit_deleted"), 50) << "the square is still drawn";
    program.stop();
}

// A new user's first start with a sample package waiting and the update check due, the update
// server being a local TLS server whose certificate the program does not trust: the package
// is unpacked, the server sees TLS handshakes only, no message opens (a modal box would keep
// the window from closing), and the configuration keeps the time of the check.
TEST(RealProgram, AFirstStartInstallsTheSamplesAndChecksQuietly)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path data = home / ".local/share/Quorbel/Trellisform";
    fs::create_directories(data);
    std::ofstream(data / "Sample-Set-One.qbp", std::ios::binary)
        << package_builder::package({{"one.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"}});
    TestCertificate certificate;
    ASSERT_TRUE(makeTestCertificate(home.string(), "untrusted", certificate));
    ScriptedReply newer;
    newer.body = "9;9";
    LocalWebServer server({newer}, &certificate);
    ASSERT_TRUE(server.listening());

    RealProgram program(home);
    ASSERT_TRUE(program.start({}, home / "trace", server.host()));
    const Window window = findWindow("Quorbel Trellisform - Icon 1");
    ASSERT_NE(window.id, 0u);
    for (int waited = 0; waited < 15000 && server.requests().size() < 2; waited += 100)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    settle(1000);
    EXPECT_TRUE(fs::exists(home / "Documents/Trellisform Icons/Quorbel Sample Set One/one.svg"));
    EXPECT_FALSE(fs::exists(data / "Sample-Set-One.qbp"));
    const std::vector<RecordedRequest> requests = server.requests();
    EXPECT_EQ(requests.size(), 2u);
    for (const RecordedRequest& request : requests) {
        EXPECT_TRUE(request.tls);
        EXPECT_EQ(request.head, "");
    }
    probe("close " + std::to_string(window.id));
    EXPECT_EQ(program.waitForExit(15000), 0);
    const std::vector<IniEntry> ini = readIni((home / ".config" / "Trellisform.ini").string());
    EXPECT_NE(findEntry(ini, "Persistent_Options", "LastUpdateCheck"), nullptr);
    const std::vector<std::string> outside = touchedOutside(home / "trace", home);
    EXPECT_TRUE(outside.empty()) << "touched outside the home: " << outside.front();
}
