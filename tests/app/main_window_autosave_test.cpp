// The main window's recovery file, driven by its real 100 ms timer on a clock the test moves:
// unsaved work reaches the file within one interval and leaves it when the document is clean;
// a file a crashed run left is offered before the launch file and the new document, and comes
// back under its old path or a fresh name; a file the window did not write is never
// overwritten or deleted by its autosaves; the recovery file never reaches the recent files.
#include "main_window_support.h"

#include "MainCommandIds.h"
#include "RecoveryFile.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "UserFolders.h"
#include "file_size_limit.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/timer.h>

#include <clocale>
#include <optional>
#include <fstream>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The svg of the red-square fixture, as the program's writer would have left it.
const char* const kRecoveredSvg =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
    "viewBox=\"0 0 16 16\" id=\"caf\xC3\xA9\">\n"
    "<rect id=\"recovered\" x=\"2\" y=\"2\" width=\"12\" height=\"12\" fill=\"#00FF00\"/>\n"
    "</svg>\n";

long pidMax()
{
    long value = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> value;
    return value;
}

}  // namespace

class MainWindowAutoSaveTest : public MainWindowTest {
protected:
    void windowOpened() override
    {
        MainWindowProbe::recentFileWitness(*frame) = [this](const wxString& path) { witness(path); };
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        for (const wxString& path : remembered)
            EXPECT_FALSE(path.Contains("AutoSave_")) << "a recovery file reached the recent files: " << path;
    }

    fs::path dataFolder() const
    {
        const fs::path folder(qbUserDataFolder().utf8_string());
        fs::create_directories(folder);
        return folder;
    }
    // A recovery file left by process `pid` for the document at `header`; its path.
    std::string leaveOrphan(long pid, const wxString& header, const std::string& svg = kRecoveredSvg) const
    {
        const fs::path path = dataFolder() / ("AutoSave_" + std::to_string(pid) + ".svg");
        std::ofstream(path, std::ios::binary) << recoveryFileBytes(header, wxString::FromUTF8(svg));
        return path.string();
    }
    // Starts with the offer answered by `answer`; the boxes shown.
    std::vector<MessageBoxAnswers::Box> startAnswering(int answer, const std::string& launchFile = "",
                                                       const std::function<void()>& beforeWindow = {})
    {
        MessageBoxAnswers boxes(
            [answer](wxMessageDialog& box) { return box.GetCaption() == "Recover Unsaved Work" ? answer : wxID_OK; });
        start(launchFile, beforeWindow);
        settle(200);
        MainWindowProbe::setAutoSaveClock(*frame, [this] { return nowMs; });
        return boxes.boxes;
    }
    // Moves the autosave's clock on and lets the real timer tick.
    void passSeconds(int seconds)
    {
        nowMs += int64_t(seconds) * 1000;
        settle(350);
    }
    bool ownFileExists() const { return wxFileExists(MainWindowProbe::autoSaveFilePath(*frame)); }
    // One undoable change: everything selected and duplicated.
    void edit()
    {
        frame->processMenuCommand(kCmdSelectAll);
        frame->processMenuCommand(kCmdDuplicate);
        ASSERT_TRUE(frame->getDocument()->isModified());
    }
    bool offered(const std::vector<MessageBoxAnswers::Box>& boxes) const
    {
        return !boxes.empty() && boxes[0].caption == "Recover Unsaved Work";
    }

    int64_t nowMs = 0;
    std::vector<wxString> remembered;
    // Sees every path that reaches the recent-file list, from the window's start on.
    std::function<void(const wxString&)> witness = [this](const wxString& path) { remembered.push_back(path); };
};

TEST_F(MainWindowAutoSaveTest, UnsavedWorkReachesTheFileWithinOneIntervalAndLeavesItWhenSaved)
{
    const std::string icon = fixturePath("red-square.svg");
    startAnswering(wxID_NO, icon);
    ASSERT_FALSE(remembered.empty()) << "the witness saw no opened file";
    passSeconds(31);
    EXPECT_FALSE(ownFileExists()) << "an unchanged document was written";
    edit();
    passSeconds(29);
    EXPECT_FALSE(ownFileExists()) << "the interval did not start again at the last tick that was due";
    passSeconds(1);
    ASSERT_TRUE(ownFileExists());
    const std::string written = readFile(MainWindowProbe::autoSaveFilePath(*frame));
    EXPECT_EQ(written.rfind("<!--" + icon + "-->\n<?xml", 0), 0u) << written;
    const fs::path body = home_.path() / "body.svg";
    std::ofstream(body) << written.substr(written.find('\n') + 1);
    std::string output;
    EXPECT_EQ(runCommand("xmllint --noout " + shellQuoted(body.string()), output, true), 0) << output;

    frame->processMenuCommand(kCmdSave);
    ASSERT_FALSE(frame->getDocument()->isModified());
    EXPECT_TRUE(ownFileExists()) << "removed before the next interval";
    passSeconds(30);
    EXPECT_FALSE(ownFileExists());
    const wxString path = MainWindowProbe::autoSaveFilePath(*frame);
    edit();
    passSeconds(30);
    EXPECT_TRUE(ownFileExists());
    {
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        ASSERT_TRUE(stop());
    }
    EXPECT_FALSE(wxFileExists(path)) << "a normal end left the recovery file";
}

TEST_F(MainWindowAutoSaveTest, ATickEnteredWhileATickRunsDoesNothing)
{
    start(fixturePath("red-square.svg"));
    int autoSaveReads = 0;
    MainWindowProbe::setAutoSaveClock(*frame, [&] {
        ++autoSaveReads;
        return nowMs;
    });
    int infoReads = 0;
    int readsInside = -1;
    int infoReadsInside = -1;
    wxTimer stand(frame, kMainTimerId);
    MainWindowProbe::canvas(*frame).setInfoMessageClock([&]() -> int64_t {
        ++infoReads;
        if (readsInside < 0) {
            // Within a tick: a second tick now must serve nothing.
            const int before = autoSaveReads;
            const int infoBefore = infoReads;
            wxTimerEvent again(stand);
            frame->ProcessWindowEvent(again);
            readsInside = autoSaveReads - before;
            infoReadsInside = infoReads - infoBefore;
        }
        return 0;
    });
    ASSERT_TRUE(pumpUntil([&] { return readsInside >= 0; }));
    EXPECT_EQ(readsInside, 0);
    EXPECT_EQ(infoReadsInside, 0);
    EXPECT_TRUE(stop());
}

TEST_F(MainWindowAutoSaveTest, LeftBehindFilesAreOfferedOnlyWhenTheirProcessIsGone)
{
    // A process of the test's own runs meanwhile.
    pid_t sleeper = 0;
    const char* sleepArgs[] = {"sleep", "60", nullptr};
    ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, const_cast<char**>(sleepArgs), environ), 0);
    const struct {
        std::string name;
        bool offered;
    } cases[] = {
        {"AutoSave_abc.svg", false},
        {"AutoSave_0.svg", false},
        {"AutoSave_-5.svg", false},
        {"AutoSave_" + std::to_string(sleeper) + ".svg", false},
        {"AutoSave_" + std::to_string(pidMax() + 1) + ".svg", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dataFolder() / c.name;
        std::ofstream(file) << recoveryFileBytes("/icons/a.svg", kRecoveredSvg);
        const std::vector<MessageBoxAnswers::Box> boxes = startAnswering(wxID_NO);
        EXPECT_EQ(offered(boxes), c.offered);
        EXPECT_EQ(fs::exists(file), !c.offered) << "only a declined offer deletes a file";
        EXPECT_EQ(frame->GetTitle(), "Quorbel Trellisform - Icon 1");
        ASSERT_TRUE(stop());
        fs::remove(file);
    }
    ::kill(sleeper, SIGKILL);
    ::waitpid(sleeper, nullptr, 0);
}

TEST_F(MainWindowAutoSaveTest, TheStartRemovesWhatAWriteKilledPartWayLeftAndNothingElse)
{
    const fs::path abandoned = dataFolder() / ("AutoSave_" + std::to_string(pidMax() + 1) + ".svgk3Xq9Z");
    const fs::path ownRun = dataFolder() / ("AutoSave_" + std::to_string(::getpid()) + ".svgk3Xq9Z");
    const fs::path lookalike = dataFolder() / ("AutoSave_" + std::to_string(pidMax() + 1) + ".svg.bak");
    for (const fs::path& file : {abandoned, ownRun, lookalike})
        std::ofstream(file) << "<svg";
    EXPECT_FALSE(offered(startAnswering(wxID_NO)));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(ownRun));
    EXPECT_TRUE(fs::exists(lookalike));
}

TEST_F(MainWindowAutoSaveTest, TheOfferComesFirstAndNoOpensTheLaunchFileOrANewDocument)
{
    const long gone = pidMax() + 1;
    const std::string icon = fixturePath("red-square.svg");
    std::string orphan = leaveOrphan(gone, "/icons/a.svg");
    // The launch file opens only after the declined file went.
    std::vector<bool> orphanStoodAtOpen;
    witness = [&](const wxString& path) {
        remembered.push_back(path);
        orphanStoodAtOpen.push_back(fs::exists(orphan));
    };
    std::vector<MessageBoxAnswers::Box> boxes = startAnswering(wxID_NO, icon);
    EXPECT_EQ(orphanStoodAtOpen, std::vector<bool>{false});
    witness = [this](const wxString& path) { remembered.push_back(path); };
    ASSERT_TRUE(offered(boxes));
    EXPECT_EQ(boxes[0].message, "Quorbel Trellisform quit unexpectedly. Would you like to recover your unsaved work?");
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), kCmdRestoreAutosave);
    EXPECT_FALSE(fs::exists(orphan));
    EXPECT_EQ(frame->GetTitle(), "Quorbel Trellisform - red-square.svg");
    ASSERT_TRUE(stop());

    orphan = leaveOrphan(gone, "/icons/a.svg");
    boxes = startAnswering(wxID_NO);
    EXPECT_TRUE(offered(boxes));
    EXPECT_FALSE(fs::exists(orphan));
    EXPECT_EQ(frame->GetTitle(), "Quorbel Trellisform - Icon 1");
}

TEST_F(MainWindowAutoSaveTest, RestoredWorkComesBackUnderItsOldPathOrAFreshName)
{
    const long gone = pidMax() + 1;
    const fs::path icons = home_.path() / "icons";
    fs::create_directories(icons);
    const std::string awkward[] = {(icons / "a--b-->c.svg").string(), (icons / "line\nfeed.svg").string()};
    const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
    for (const std::string& path : awkward) {
        SCOPED_TRACE(path);
        std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"/>";
        const std::string orphan = leaveOrphan(gone, wxString::FromUTF8(path));
        // The restore, this run's copy and the save all run under the C library's plainest
        // locale, in which "caf\xC3\xA9" has no multibyte form.
        ASSERT_TRUE(
            offered(startAnswering(wxID_YES, fixturePath("red-square.svg"), [] { std::setlocale(LC_ALL, "C"); })));
        qbSvgDocument& document = *frame->getDocument();
        EXPECT_EQ(document.getFilePath(), wxString::FromUTF8(path));
        EXPECT_TRUE(frame->GetTitle().EndsWith("*")) << frame->GetTitle();
        EXPECT_NE(document.getSVG(nullptr, false).Find("#00FF00"), wxNOT_FOUND);
        EXPECT_TRUE(ownFileExists()) << "the work has no copy of this run";
        EXPECT_NE(readFile(MainWindowProbe::autoSaveFilePath(*frame)).find("id=\"caf\xC3\xA9\""), std::string::npos);
        EXPECT_FALSE(fs::exists(orphan)) << "the restored file stayed after this run's copy was written";
        EXPECT_TRUE(MainWindowProbe::orphanBackupFile(*frame).empty());

        frame->processMenuCommand(kCmdSave);
        const std::string saved = readFile(wxString::FromUTF8(path));
        EXPECT_NE(saved.find("#00FF00"), std::string::npos) << saved;
        EXPECT_NE(saved.find("caf\xC3\xA9"), std::string::npos) << saved;
        std::setlocale(LC_ALL, previousLocale.c_str());
        ASSERT_TRUE(stop());
    }

    // Never saved: a fresh default name, not the one in the header.
    leaveOrphan(gone, "Icon 7");
    ASSERT_TRUE(offered(startAnswering(wxID_YES)));
    EXPECT_EQ(frame->GetTitle(), "Quorbel Trellisform - Icon 1*");
    EXPECT_TRUE(frame->getDocument()->getFilePath().empty());
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    ASSERT_TRUE(stop());
}

TEST_F(MainWindowAutoSaveTest, TheRestoredFileStaysUntilThisRunsCopyIsWritten)
{
    const std::string orphan = leaveOrphan(pidMax() + 1, "Icon 3");
    // The disk is full from the window's start on: this run cannot write its copy.
    std::optional<FileSizeLimit> full;
    ASSERT_TRUE(offered(startAnswering(wxID_YES, "", [&full] { full.emplace(64); })));
    EXPECT_TRUE(frame->getDocument()->isModified());
    EXPECT_TRUE(fs::exists(orphan));
    EXPECT_FALSE(ownFileExists());
    passSeconds(30);
    EXPECT_TRUE(fs::exists(orphan));
    full.reset();
    passSeconds(30);
    EXPECT_TRUE(ownFileExists());
    EXPECT_FALSE(fs::exists(orphan));
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    ASSERT_TRUE(stop());
}

// A crashed run whose process id this run got again: its file is offered, and when it cannot
// be opened it stays as it was, whatever this run's autosaves write, to be offered again.
TEST_F(MainWindowAutoSaveTest, AFileUnderThisRunsOwnIdIsOfferedAndNeverTouched)
{
    const std::string orphan = leaveOrphan(::getpid(), "Icon 3", "this is no SVG at all");
    const std::string before = readFile(wxString::FromUTF8(orphan));
    std::vector<MessageBoxAnswers::Box> boxes = startAnswering(wxID_YES);
    ASSERT_TRUE(offered(boxes));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].caption, "Error Opening File");
    EXPECT_FALSE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
    EXPECT_NE(MainWindowProbe::autoSaveFilePath(*frame), wxString::FromUTF8(orphan));

    MainWindowProbe::fileToOpenNext(*frame) = wxString::FromUTF8(fixturePath("red-square.svg"));
    frame->processMenuCommand(kCmdOpen);
    edit();
    passSeconds(30);
    passSeconds(30);
    EXPECT_TRUE(ownFileExists());
    EXPECT_EQ(readFile(wxString::FromUTF8(orphan)), before);
    {
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        ASSERT_TRUE(stop());
    }
    EXPECT_EQ(readFile(wxString::FromUTF8(orphan)), before);

    boxes = startAnswering(wxID_NO);
    EXPECT_TRUE(offered(boxes)) << "the damaged file was not offered again";
    EXPECT_FALSE(fs::exists(orphan));
}
