// What the first paint does not need is loaded when it is first needed: the real program maps
// its window without WebKitGTK (the web view) or libcurl (the web requests) in its process, and
// the What's New window that an update's marker brings up after the start still shows the
// release notes in the web view. A size the user gives the window the moment it shows is kept,
// and so is its first size under a window manager that tells its frame late or never. New Window
// opens the new instance's window beside the first one.
#include "real_program.h"

#include "temp_folder.h"
#include "window_on_screen.h"

#include <wx/display.h>

#include <csignal>
#include <cstring>

using namespace real_program;

namespace {

// Whether the running process `pid` has a library whose file name holds `name` mapped.
bool hasLibraryMapped(pid_t pid, const std::string& name)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

// The numbers xprop prints for the property `property` of the window `id` (the root window for
// 0), or none when it has none.
std::vector<long> numbersOf(unsigned long id, const std::string& property)
{
    std::string output;
    runCommand("xprop " + (id == 0 ? std::string("-root") : "-id " + std::to_string(id)) + " " + property, output);
    std::vector<long> numbers;
    const size_t equals = output.find(" = ");
    if (equals == std::string::npos)
        return numbers;
    std::istringstream list(output.substr(equals + 3));
    for (std::string word; std::getline(list, word, ',');)
        numbers.push_back(std::strtol(word.c_str(), nullptr, 10));
    return numbers;
}

// The window `id` with its window manager's frame, where it lies now on the display.
wxRect framedPlaceOf(unsigned long id, const wxRect& client)
{
    const std::vector<long> frame = numbersOf(id, "_NET_FRAME_EXTENTS");
    if (frame.size() != 4)
        return client;
    return wxRect(client.x - int(frame[0]), client.y - int(frame[2]), client.width + int(frame[0] + frame[1]),
                  client.height + int(frame[2] + frame[3]));
}

// The process that shows the window `id`; 0 when it does not say.
pid_t processOf(unsigned long id)
{
    const std::vector<long> pid = numbersOf(id, "_NET_WM_PID");
    return pid.size() == 1 ? pid_t(pid[0]) : 0;
}

constexpr const char* kNewIconTitle = "Quorbel Trellisform - Icon 1";

// The program started without a file and without an update server, as a new user starts it, and
// its window with a new icon once shown; a zero id when it did not show.
Window startWithNewIcon(RealProgram& program)
{
    if (!program.start({}, fs::path(), ""))
        return Window();
    return findWindow(kNewIconTitle);
}

}  // namespace

TEST(RealProgramStart, MapsItsWindowWithoutTheWebViewAndLoadsItForWhatsNew)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");

    RealProgram program(home);
    // No update server: no request at the start, which would load libcurl at once.
    ASSERT_TRUE(program.start({icon.string()}, fs::path(), ""));
    const Window window = findWindow("Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u) << "no window with the launch file's title";
    settle(1500);
    EXPECT_TRUE(hasLibraryMapped(program.pid(), "libwx_gtk3u_core"));
    EXPECT_FALSE(hasLibraryMapped(program.pid(), "libwebkit2gtk"));
    EXPECT_FALSE(hasLibraryMapped(program.pid(), "libwx_gtk3u_webview"));
    EXPECT_FALSE(hasLibraryMapped(program.pid(), "libcurl"));
    probe("close " + std::to_string(window.id));
    EXPECT_EQ(program.waitForExit(15000), 0);

    // An update left its marker: What's New shows after the start, with the notes in the view.
    const fs::path data = home / ".local/share/Quorbel/Trellisform";
    fs::create_directories(data);
    std::ofstream(data / "whatsnewupdate.html") << "<html></html>";
    ASSERT_TRUE(program.start({icon.string()}, fs::path()));
    const Window notes = findWindow("Quorbel Trellisform - What's New?");
    ASSERT_NE(notes.id, 0u) << "no What's New window after the update's marker";
    settle(2500);
    EXPECT_TRUE(hasLibraryMapped(program.pid(), "libwebkit2gtk"));
    EXPECT_TRUE(grabWindow(notes, "real_program_whats_new").IsOk());
    EXPECT_FALSE(fs::exists(data / "whatsnewupdate.html"));
    program.stop();
}

// On a first start (no size saved) the user sizes the window as soon as the display shows it,
// before the program has done anything more: it is held from the moment the window manager takes
// the window to show it until the manager has granted the user's size. The program, let go,
// keeps that size: it counted the frame the manager gives the window before showing it, and
// does not size the window once more when it learns the frame.
TEST(RealProgramStart, ASizeTheUserGivesAsTheWindowShowsIsKept)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");
    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, fs::path(), ""));
    std::istringstream found(probe("find " + shellQuoted("Quorbel Trellisform - red-square.svg") + " 20000 " +
                                   std::to_string(program.pid())));
    unsigned long id = 0;
    found >> id;
    ASSERT_NE(id, 0u) << "no window with the launch file's title";
    const wxSize wanted(700, 500);
    probe("move " + std::to_string(id) + " 40 40 700 500");
    const bool granted = pumpUntil([&] { return placeOf(id).GetSize() == wanted; }, 5000);
    ::kill(program.pid(), SIGCONT);
    ASSERT_TRUE(granted) << "the window manager did not size the window";
    const wxSize kept = settledPlace(id).GetSize();
    EXPECT_EQ(kept, wanted) << "sized again to " << kept.x << "x" << kept.y;
    program.stop();
}

// New Window starts another instance. Both would restore the same place and size (here the first
// start's), and the new window would hide the first one exactly: it opens one title bar right of
// and below it instead, whole on the work area, as desktops place a second window of a program.
TEST(RealProgramStart, NewWindowOpensBesideTheFirstWindowWholeOnTheWorkArea)
{
    TempFolder folder("trellisform-real-");
    RealProgram program(folder.path());
    const Window first = startWithNewIcon(program);
    ASSERT_NE(first.id, 0u) << "no window with a new icon";
    const wxRect firstPlace = settledPlace(first.id);
    probe("click " + std::to_string(first.id) + " " + std::to_string(firstPlace.width / 2) + " " +
          std::to_string(firstPlace.height / 2));
    settle(300);
    ASSERT_TRUE(typeKeys("shift+ctrl+n"));
    std::istringstream found(probe("another " + shellQuoted(kNewIconTitle) + " 30000 " + std::to_string(first.id)));
    Window second;
    found >> second.id;
    ASSERT_NE(second.id, 0u) << "New Window opened no second window";
    // The new instance is not the test's child: it ends with the test.
    const pid_t secondProcess = processOf(second.id);
    EXPECT_NE(secondProcess, 0);
    EXPECT_NE(secondProcess, program.pid());
    const wxRect secondPlace = settledPlace(second.id);
    const wxRect firstFramed = framedPlaceOf(first.id, firstPlace);
    const wxRect secondFramed = framedPlaceOf(second.id, secondPlace);
    grabWindow(Window{0, wxDisplay(0u).GetGeometry()}, "real_program_new_window_beside_the_first");
    const std::vector<long> workArea = numbersOf(0, "_NET_WORKAREA");
    ASSERT_GE(workArea.size(), 4u);
    const wxRect area{int(workArea[0]), int(workArea[1]), int(workArea[2]), int(workArea[3])};
    EXPECT_TRUE(area.Contains(secondFramed)) << rectText(secondFramed) << " in " << rectText(area);
    // The first window's title bar and left edge show above and beside the new one.
    EXPECT_GT(secondFramed.x, firstFramed.x) << rectText(secondFramed) << " over " << rectText(firstFramed);
    EXPECT_GE(secondFramed.y - firstFramed.y, firstPlace.y - firstFramed.y)
        << rectText(secondFramed) << " over " << rectText(firstFramed);
    if (secondProcess > 0 && secondProcess != program.pid())
        ::kill(secondProcess, SIGKILL);
    program.stop();
}

// Under a window manager that says it tells a window's frame but never does, or does only once
// the window is shown, or once the user has sized it (a stand-in of the tests, run in the
// display's entries of their own), the window shows at once at its first size: the first start's
// rectangle, frame included, once the frame is told. A size the user gives it is kept, also when
// the frame comes after it.
TEST(RealProgramStartSilentManager, TheWindowShowsAtItsFirstSizeAndKeepsTheUsersSize)
{
    const char* manager = std::getenv("TRELLISFORM_TEST_MANAGER");
    ASSERT_TRUE(manager != nullptr && std::strstr(manager, "silent_window_manager") != nullptr)
        << "runs on a display whose window manager is the silent stand-in";
    const std::string answer = std::strrchr(manager, ' ') != nullptr ? std::strrchr(manager, ' ') + 1 : "";
    TempFolder folder("trellisform-real-");
    RealProgram program(folder.path());
    const Window window = startWithNewIcon(program);
    ASSERT_NE(window.id, 0u) << "no window with a new icon";
    const std::string id = std::to_string(window.id);
    if (answer == "shown")
        EXPECT_TRUE(pumpUntil([&] { return numbersOf(window.id, "_NET_FRAME_EXTENTS").size() == 4; }, 20000))
            << "the stand-in did not tell the frame";
    // Once the program has handled what came before this message, the frame included.
    EXPECT_NE(probe("ping " + id + " 20000").find("answered"), std::string::npos) << "the program did not answer";
    // The first start's rectangle: at (30, 20), the screen less 60 pixels across and 80 down,
    // frame included. The stand-in draws no frame: the window's own area lies at the same corner.
    const wxSize screen = wxDisplay(0u).GetGeometry().GetSize();
    const std::vector<long> frame =
        answer == "shown" ? numbersOf(window.id, "_NET_FRAME_EXTENTS") : std::vector<long>();
    const wxSize frameSize = frame.size() == 4 ? wxSize(int(frame[0] + frame[1]), int(frame[2] + frame[3])) : wxSize();
    const wxRect first = settledPlace(window.id);
    EXPECT_EQ(first.GetSize(), wxSize(screen.x - 60, screen.y - 80) - frameSize) << rectText(first);
    if (answer != "shown")
        EXPECT_TRUE(numbersOf(window.id, "_NET_FRAME_EXTENTS").empty()) << "the frame came before the user's size";

    const wxRect wanted(40, 40, 700, 500);
    probe("move " + id + " 40 40 700 500");
    if (answer == "late")
        EXPECT_TRUE(pumpUntil([&] { return numbersOf(window.id, "_NET_FRAME_EXTENTS").size() == 4; }, 20000))
            << "the stand-in did not tell the frame";
    EXPECT_NE(probe("ping " + id + " 20000").find("answered"), std::string::npos) << "the program did not answer";
    const wxRect kept = settledPlace(window.id);
    EXPECT_EQ(kept.GetSize(), wanted.GetSize()) << "sized again to " << rectText(kept);
    grabWindow(Window{window.id, kept}, "real_program_start_silent_manager_" + answer);
    program.stop();
}
