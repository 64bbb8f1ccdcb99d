// The recovery file: its names, its header (any path survives the comment it stands in), its
// UTF-8 text whatever the C library's locale, a write that fails leaving the previous file, and
// a run that never touches a file it did not write.
#include <gtest/gtest.h>

#include "RecoveryFile.h"
#include "SafeFileWriter.h"
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "UtilsProcess.h"
#include "UtilsSvgFiles.h"
#include "file_size_limit.h"
#include "temp_folder.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <fstream>
#include <filesystem>
#include <string>

// These tests drive the recovery file code against real files in a temporary folder and, for the
// clean-up, against real processes. The fixture supplies the folder and modified documents; a test
// sets a document's change counter, calls follow() and then reads the bytes on disk. The change
// counter decides what follow() does: non-zero writes the file, zero leaves none behind.
// Process-wide state such as the locale is changed around the calls under test, so the order of
// steps inside a test matters.
extern char** environ;

namespace {

// A process that runs `args` and is not yet reaped; 0 when none could be started.
pid_t spawned(const char* const* args)
{
    pid_t pid = 0;
    // posix_spawnp searches PATH, so bare names like "true" work, and it returns an error number
    // instead of setting errno. The caller owns the child and has to wait for it.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, const_cast<char**>(args), environ) != 0)
        return 0;
    return pid;
}

std::string fileBytes(const wxString& path)
{
    // A file that can't be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RecoveryFileTest : public ::testing::Test {
protected:
    // The trailing slash lets tests append a file name directly.
    wxString folder() const { return wxString::FromUTF8(temp_.path().string()) + "/"; }
    // A modified document whose root id is `name`.
    void makeModified(qbSvgDocument& document, const wxString& name) const
    {
        // ASSERT_TRUE returns from this helper only; the calling test carries on after a failure
        // here.
        ASSERT_TRUE(document.New(name, 16, 16));
        document.setChangeCounter(1);
    }

    // GoogleTest builds a new fixture for each test, so the fixed id 4711 can be reused without
    // one test seeing another's files.
    TempFolder temp_{"trellisform-recovery-"};
};

}  // namespace

TEST(RecoveryFileName, OnlyAPositiveIdWithAnOptionalCountIsRecognised)
{
    // The long run of nines doesn't fit in a 64-bit long, and must be refused instead of being cut
    // down to some valid id.
    const struct {
        const char* name;
        long pid;  // 0: not a recovery file
    } cases[] = {
        {"AutoSave_4711.svg", 4711}, {"AutoSave_4711_2.svg", 4711}, {"AutoSave_abc.svg", 0},
        {"AutoSave_0.svg", 0},       {"AutoSave_-5.svg", 0},        {"AutoSave_.svg", 0},
        {"AutoSave_12_.svg", 0},     {"AutoSave_12_x.svg", 0},      {"AutoSave_+12.svg", 0},
        {"AutoSave_12.svg.bak", 0},  {"autosave_12.svg", 0},        {"AutoSave_99999999999999999999999.svg", 0},
        {"MyAutoSave_12.svg", 0},
    };
    for (const auto& c : cases) {
        const std::optional<long> pid = recoveryFileProcessId(c.name);
        EXPECT_EQ(pid.value_or(0), c.pid) << c.name;
    }
    EXPECT_EQ(recoveryFileName(4711), "AutoSave_4711.svg");
    EXPECT_EQ(recoveryFileProcessId(recoveryFileName(4711, 3)).value_or(0), 4711);
}

TEST_F(RecoveryFileTest, AnyPathComesBackFromTheHeaderAndPlainPathsStayAsTheyAre)
{
    // Single hyphens are harmless inside a comment, even beside a slash, so these paths stay
    // readable as they are.
    const wxString plain[] = {"/home/ann/icons/a-b c.svg", "Icon 2", "/tmp/-x-/y.svg"};
    for (const wxString& path : plain)
        EXPECT_EQ(encodeRecoveryHeader(path), path);
    // Each path would break a plain copy in its own way: "--" may not occur in an XML comment, a
    // final "-" would run into the closing "-->", and "%41" would come back as "A" if the percent
    // sign itself were not escaped.
    const wxString awkward[] = {
        wxString::FromUTF8("a--b-->c.svg"),
        "/tmp/line\nfeed.svg",
        "/tmp/cr\rx.svg",
        "/tmp/100%41.svg",
        "/tmp/ends-",
        " /tmp/blank ",
        wxString::FromUTF8("/tmp/caf\xC3\xA9---.svg"),
    };
    const wxString file = folder() + "header.svg";
    for (const wxString& path : awkward) {
        SCOPED_TRACE(path.utf8_string());
        const wxString header = encodeRecoveryHeader(path);
        EXPECT_EQ(header.Find("--"), wxNOT_FOUND);
        EXPECT_EQ(header.find_first_of("\r\n"), wxString::npos);
        EXPECT_FALSE(header.EndsWith("-"));
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the next line reads them.
        std::ofstream(file.fn_str(), std::ios::binary) << recoveryFileBytes(path, "<svg/>");
        EXPECT_EQ(decodeRecoveryHeader(ReadSvgFirstComment(file)), path);
    }
    // A percent sign without two hex digits after it is no escape and is kept literally.
    EXPECT_EQ(decodeRecoveryHeader("50%"), "50%");
    EXPECT_EQ(decodeRecoveryHeader("%zz"), "%zz");
}

TEST_F(RecoveryFileTest, AnUnchangedDocumentWritesNothingAndAChangedOneIsWrittenInUtf8UnderTheCLocale)
{
    // The string copies the locale name at once, because a later setlocale call may overwrite the
    // buffer it points to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    RecoveryFile recovery(folder(), 4711);
    EXPECT_EQ(recovery.path(), folder() + "AutoSave_4711.svg");
    qbSvgDocument document;
    ASSERT_TRUE(document.New(wxString::FromUTF8("caf\xC3\xA9"), 16, 16));
    ASSERT_TRUE(recovery.follow(document));
    EXPECT_FALSE(wxFileExists(recovery.path()));

    document.setChangeCounter(1);
    ASSERT_TRUE(recovery.follow(document));
    const std::string bytes = fileBytes(recovery.path());
    std::setlocale(LC_ALL, previous.c_str());
    // rfind with position 0 tests only the start of the text, so this demands the header comment
    // come before the XML declaration.
    EXPECT_EQ(bytes.rfind(std::string("<!--caf\xC3\xA9-->\n<?xml"), 0), 0u) << bytes;
    EXPECT_NE(bytes.find("id=\"caf\xC3\xA9\""), std::string::npos) << bytes;

    // Going back to an unchanged document deletes the file written above.
    document.setChangeCounter(0);
    ASSERT_TRUE(recovery.follow(document));
    EXPECT_FALSE(wxFileExists(recovery.path()));
}

TEST_F(RecoveryFileTest, AFailedWriteKeepsThePreviousFileWhole)
{
    RecoveryFile recovery(folder(), 4711);
    qbSvgDocument document;
    makeModified(document, "first");
    ASSERT_TRUE(recovery.follow(document));
    const std::string before = fileBytes(recovery.path());
    // The 20000-character id alone makes the document larger than the 4096 bytes allowed below, so
    // this write can't complete.
    makeModified(document, wxString('x', 20000));
    {
        FileSizeLimit full(4096);
        const Result<> written = recovery.follow(document);
        EXPECT_FALSE(written);
        EXPECT_FALSE(written.reason().empty());
    }
    EXPECT_EQ(fileBytes(recovery.path()), before);
    EXPECT_TRUE(recovery.written());
}

TEST_F(RecoveryFileTest, ARunTakesAFreeNameAndRemovesOnlyWhatItWrote)
{
    // Both the plain name and count 2 are taken, so the run must move on to count 3.
    const wxString left = folder() + "AutoSave_4711.svg";
    std::ofstream(left.fn_str()) << "<!--/a.svg-->\n<svg/>";
    std::ofstream((folder() + "AutoSave_4711_2.svg").fn_str()) << "<!--/b.svg-->\n<svg/>";
    RecoveryFile recovery(folder(), 4711);
    EXPECT_EQ(recovery.path(), folder() + "AutoSave_4711_3.svg");

    // The run's own id counts as left behind before it wrote anything; a running one does not.
    EXPECT_EQ(findOrphanRecoveryFile(folder(), 4711, [](long) { return true; }), left);
    // Here 4711 is another process's id and is reported as running, so its files are not orphans.
    EXPECT_EQ(findOrphanRecoveryFile(folder(), 1, [](long) { return true; }), wxString());
    EXPECT_EQ(findOrphanRecoveryFile(folder() + "missing", 1, [](long) { return false; }), wxString());

    qbSvgDocument document;
    makeModified(document, "mine");
    ASSERT_TRUE(recovery.follow(document));
    recovery.remove();
    EXPECT_FALSE(wxFileExists(recovery.path()));
    EXPECT_EQ(fileBytes(left), "<!--/a.svg-->\n<svg/>");
    // This object never calls follow(), so its remove() has nothing of its own to delete.
    RecoveryFile never(folder(), 4711);
    never.remove();
    EXPECT_TRUE(wxFileExists(left));
}

TEST_F(RecoveryFileTest, SameExistingFileFollowsLinksAndDots)
{
    const wxString file = folder() + "a.svg";
    std::ofstream(file.fn_str()) << "x";
    ASSERT_EQ(::symlink(file.fn_str(), (folder() + "link.svg").fn_str()), 0);
    // The two names differ as text, by a "./" and by a symbolic link, yet lead to one file.
    EXPECT_TRUE(isSameExistingFile(file, folder() + "./link.svg"));
    EXPECT_FALSE(isSameExistingFile(file, folder() + "b.svg"));
    EXPECT_FALSE(isSameExistingFile(file, wxString()));
}

// What a write killed part-way leaves is removed at the next start, and nothing else is.
TEST_F(RecoveryFileTest, OnlyTheWritersTemporariesOfEndedProcessesAreRemoved)
{
    const char* const trueArgs[] = {"true", nullptr};
    const pid_t ended = spawned(trueArgs);
    ASSERT_GT(ended, 0);
    // Until it is reaped, an ended child remains a zombie that still holds its id; waiting here
    // makes the id truly free.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const char* const sleepArgs[] = {"sleep", "60", nullptr};
    const pid_t live = spawned(sleepArgs);
    ASSERT_GT(live, 0);
    long pidMax = 0;
    // Ids stay below this limit, so pidMax + 1 below can't belong to a running process.
    std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
    ASSERT_GT(pidMax, 0);

    // The writer's own temporary for a recovery file has the form the start looks for; a
    // killed run leaves it under that name (this writer removes it as it goes).
    const wxString target = recoveryFileName(ended);
    wxString writersTemporary;
    {
        SafeFileWriter writer;
        ASSERT_TRUE(writer.open(folder() + target));
        // The folder holds nothing else yet, so the one entry found is the writer's temporary.
        for (const auto& entry : std::filesystem::directory_iterator(temp_.path()))
            writersTemporary = wxString::FromUTF8(entry.path().filename().string());
        EXPECT_EQ(SafeFileWriter::targetOfTemporaryName(writersTemporary).value_or(""), target) << writersTemporary;
    }

    const std::string e = std::to_string(ended);
    // A removable name is a recovery file name followed directly by exactly six letters or digits,
    // with an id that isn't running. "Ab3xY" is one short, "Ab3xYz7" one too long, and "Ab-xYz"
    // has a hyphen.
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {writersTemporary.utf8_string(), true},
        {"AutoSave_" + e + "_2.svgQx7kP0", true},
        {"AutoSave_" + std::to_string(pidMax + 1) + ".svga1B2c3", true},
        {"AutoSave_" + std::to_string(live) + ".svga1B2c3", false},
        {"AutoSave_" + std::to_string(::getpid()) + ".svga1B2c3", false},  // this run's own
        {"AutoSave_" + e + ".svg", false},                                 // the recovery file itself
        {"AutoSave_" + e + ".svgAb3xY", false},
        {"AutoSave_" + e + ".svg.Ab3xYz", false},
        {"AutoSave_" + e + ".svgAb3xYz7", false},
        {"AutoSave_" + e + ".svgAb-xYz", false},
        {"AutoSave_" + e + ".svg.bak", false},
        {"AutoSave_" + e + ".svgAb3xYz.svg", false},
        {"AutoSave_" + e + ".SVGAb3xYz", false},
        {"AutoSave_" + e + ".pngAb3xYz", false},
        {"AutoSave_abc.svgAb3xYz", false},
        {"AutoSave_0.svgAb3xYz", false},
        {"AutoSave_-5.svgAb3xYz", false},
        {"MyAutoSave_" + e + ".svgAb3xYz", false},
        {"icon.svgAb3xYz", false},
    };
    // The writer is gone by now, so the first row puts its temporary back under the same name.
    for (const auto& c : cases)
        std::ofstream(temp_.path() / c.name) << "<svg";
    // Neither a folder nor a link is a temporary, whatever its name; a link's file stays.
    const std::filesystem::path folderLike = temp_.path() / ("AutoSave_" + e + ".svgFolder");
    // "Folder" and "LinkAb" are six letters each, so these names fit the pattern and only the kind
    // of entry can spare them.
    std::filesystem::create_directory(folderLike);
    const std::filesystem::path kept = temp_.path() / "kept.svg";
    std::ofstream(kept) << "<svg/>";
    const std::filesystem::path link = temp_.path() / ("AutoSave_" + e + ".svgLinkAb");
    std::filesystem::create_symlink(kept, link);

    // The sleeping child must still be alive during this call, which is why it is killed only
    // afterwards.
    const std::vector<wxString> removed = removeAbandonedRecoveryTemporaries(folder(), IsProcessRunning);
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
    size_t expectedRemoved = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(temp_.path() / c.name), !c.removed) << c.name;
        expectedRemoved += c.removed ? 1 : 0;
    }
    // Comparing the count also catches a reported removal that is not in the table.
    EXPECT_EQ(removed.size(), expectedRemoved);
    EXPECT_TRUE(std::filesystem::is_directory(folderLike));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(removeAbandonedRecoveryTemporaries(folder() + "missing", IsProcessRunning).empty());
}
