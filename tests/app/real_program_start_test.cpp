// What the first paint does not need is loaded when it is first needed: the real program maps
// its window without WebKitGTK (the web view) or libcurl (the web requests) in its process, and
// the What's New window that an update's marker brings up after the start still shows the
// release notes in the web view.
#include "real_program.h"

#include "temp_folder.h"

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
