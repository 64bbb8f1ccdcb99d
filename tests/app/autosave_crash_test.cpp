// A real crash, as a new user would meet it: the program draws a rectangle into the launch
// file, its recovery file appears within the one-second interval of the configuration, and the
// process is killed. The next start offers the work back; after Yes the window shows it as
// unsaved, Ctrl+S writes it to the launch file, and a normal close leaves no recovery file.
// Alt+N, the No button's mnemonic, refuses the offer.
#include <gtest/gtest.h>

#include "config_test_support.h"
#include "modal_run.h"
#include "real_program.h"
#include "RecoveryFile.h"
#include "temp_folder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace real_program;

namespace {

// The recovery files below `home` (not the temporary a write in progress stands in).
std::vector<fs::path> recoveryFiles(const fs::path& home)
{
    std::vector<fs::path> found;
    const fs::path data = home / ".local" / "share";
    if (!fs::exists(data))
        return found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data))
        if (entry.path().filename().string().rfind("AutoSave_", 0) == 0 && entry.path().extension() == ".svg")
            found.push_back(entry.path());
    return found;
}

}  // namespace

TEST(RealProgramCrash, TheNextStartGivesTheUnsavedWorkBack)
{
    TempFolder folder("trellisform-crash-");
    const fs::path home = folder.path();
    const fs::path icon = iconInHome(home, "red-square.svg");
    const int shapesBefore = drawnShapes(readFile(wxString::FromUTF8(icon.string())));
    fs::create_directories(home / ".config");
    // The shortest recovery interval the options allow.
    std::ofstream(home / ".config" / "Trellisform.ini") << "[Options]\nAutoSaveIntervalSec=10\n";

    RealProgram program(home);
    const Window window = startPlaced(program, {icon.string()}, fs::path(), "Quorbel Trellisform - red-square.svg");
    ASSERT_NE(window.id, 0u);
    drawRectangle(window);
    settle(500);
    ASSERT_NE(findWindow("Quorbel Trellisform - red-square.svg*").id, 0u) << "the drag drew nothing";
    ASSERT_TRUE(pumpUntil([&] { return !recoveryFiles(home).empty(); }, 20000)) << "no recovery file was written";
    // The crash: no destructor, no exit handler. stop() also reaps the process, which would
    // otherwise still count as running.
    program.stop();
    ASSERT_EQ(recoveryFiles(home).size(), 1u);
    // What the crash left: the launch file's path in the header, then well-formed SVG text.
    std::string output;
    const std::string left = readFile(wxString::FromUTF8(recoveryFiles(home).front().string()));
    EXPECT_EQ(left.rfind("<!--" + icon.string() + "-->\n", 0), 0u) << left;
    const fs::path body = home / "left-body.svg";
    std::ofstream(body) << left.substr(left.find('\n') + 1);
    EXPECT_EQ(runCommand("xmllint --noout " + shellQuoted(body.string()), output, true), 0) << output;
    EXPECT_EQ(drawnShapes(left), shapesBefore + 1) << left;

    ASSERT_TRUE(program.start({icon.string()}, fs::path()));
    const Window offer = findWindow("Recover Unsaved Work");
    ASSERT_NE(offer.id, 0u) << "the work was not offered back";
    settle(500);
    probe("key " + std::to_string(offer.id) + " Return");
    const Window restored = findWindow("Quorbel Trellisform - red-square.svg*");
    ASSERT_NE(restored.id, 0u) << "the restored work is not shown as unsaved";
    grabWindow(placeWindow(restored.id, wxRect(0, 0, 1000, 700)), "real_program_work_recovered");
    ASSERT_EQ(runCommand("xdotool key ctrl+s", output, true), 0) << output;
    EXPECT_NE(findWindow("Quorbel Trellisform - red-square.svg").id, 0u) << "the title kept its \"*\"";
    probe("close " + std::to_string(restored.id));
    EXPECT_EQ(program.waitForExit(15000), 0) << "the program did not end: a dialog or question is open";
    program.stop();

    const std::string saved = readFile(wxString::FromUTF8(icon.string()));
    EXPECT_EQ(drawnShapes(saved), shapesBefore + 1) << saved;
    EXPECT_EQ(runCommand("xmllint --noout " + shellQuoted(icon.string()), output, true), 0) << output;
    EXPECT_TRUE(recoveryFiles(home).empty()) << recoveryFiles(home).front();
}

TEST(RealProgramCrash, AltNRefusesTheLeftWorkAtTheStart)
{
    TempFolder folder("trellisform-refuse-");
    const fs::path home = folder.path();
    const fs::path data = home / ".local" / "share" / "Quorbel" / "Trellisform";
    fs::create_directories(data);
    long pidMax = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
    // No process can have this id: the run that left the file is gone.
    const fs::path left = data / ("AutoSave_" + std::to_string(pidMax + 1) + ".svg");
    std::ofstream(left, std::ios::binary)
        << recoveryFileBytes("/icons/lost.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                                                "<rect x=\"2\" y=\"2\" width=\"12\" height=\"12\"/></svg>\n");

    RealProgram program(home);
    ASSERT_TRUE(program.start({}, fs::path()));
    const Window offer = findWindow("Recover Unsaved Work");
    ASSERT_NE(offer.id, 0u) << "the work was not offered back";
    settle(800);
    grabWindow(offer, "real_program_recovery_offer");
    probe("key " + std::to_string(offer.id) + " n alt");
    EXPECT_TRUE(pumpUntil([&] { return !fs::exists(left); }, 10000)) << "Alt+N did not refuse the offer";
    program.stop();
}
