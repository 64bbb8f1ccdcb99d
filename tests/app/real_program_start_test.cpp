// What the first paint does not need is loaded when it is first needed: the real program maps
// its window without WebKitGTK (the web view) or libcurl (the web requests) in its process, and
// the What's New window that an update's marker brings up after the start still shows the
// release notes in the web view. A size the user gives the window the moment it shows is kept.
#include "real_program.h"

#include "temp_folder.h"

#include <csignal>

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
