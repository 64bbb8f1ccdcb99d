// The whole-or-nothing file writer: positions, the commit, and what an abandoned or failed
// write leaves behind.
#include "process_umask.h"
#include "temp_folder.h"

#include "SafeFileWriter.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <atomic>
#include <thread>

namespace {

using SafeFileWriterTest = TempFolderTest;

TEST_F(SafeFileWriterTest, WritesSeeksAndCommits)
{
    const wxString target = path("out.bin");
    const mode_t mask = ::umask(022);
    {
        SafeFileWriter file;
        ASSERT_TRUE(file.open(target));
        EXPECT_FALSE(wxFileExists(target));  // nothing under the name before the commit
        ASSERT_TRUE(file.write("abcdef", 6));
        EXPECT_EQ(file.tell(), 6);
        ASSERT_TRUE(file.seek(2));
        ASSERT_TRUE(file.write("XY", 2));
        EXPECT_EQ(file.tell(), 4);
        EXPECT_FALSE(file.seek(7));  // past the end: refused, and the write is spoilt
        EXPECT_FALSE(file.write("z", 1));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(entries().size(), 0u);
    {
        SafeFileWriter file;
        ASSERT_TRUE(file.open(target));
        ASSERT_TRUE(file.write("abcdef", 6));
        ASSERT_TRUE(file.seek(2));
        ASSERT_TRUE(file.write("XY", 2));
        ASSERT_TRUE(file.commit());
        EXPECT_FALSE(file.write("more", 4));  // closed after the commit
    }
    ::umask(mask);
    EXPECT_EQ(readFile(target), "abXYef");
    struct stat info;
    ASSERT_EQ(::stat(target.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);  // 0666 less the umask, as a plain create gives
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(SafeFileWriterTest, AnUncommittedWriterLeavesTheOldFile)
{
    const wxString target = path("old.txt");
    writeFile(target, "old");
    ASSERT_EQ(::chmod(target.fn_str(), 0600), 0);
    {
        SafeFileWriter file;
        ASSERT_TRUE(file.open(target));
        ASSERT_TRUE(file.write("new", 3));
    }
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(entries().size(), 1u);
    SafeFileWriter file;
    ASSERT_TRUE(file.open(target));
    ASSERT_TRUE(file.write("new", 3));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readFile(target), "new");
    struct stat info;
    ASSERT_EQ(::stat(target.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);  // an existing file keeps its mode
}

TEST_F(SafeFileWriterTest, RefusesTargetsItCannotReplaceAndSaysWhy)
{
    writeFile(path("plain"), "x");
    writeFile(path("locked"), "y");
    ASSERT_EQ(::chmod(path("locked").fn_str(), 0444), 0);
    const struct {
        wxString target;
        const char* reason;
    } cases[] = {
        {wxString(), "No file name"},
        {path("missing/out.bin"), "does not exist"},
        {path("plain/out.bin"), "does not exist"},
        {dir_, "is not a file that can be replaced"},
        {path("locked"), "is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target.utf8_str()));
        SafeFileWriter file;
        const Result<> opened = file.open(c.target);
        EXPECT_FALSE(opened);
        EXPECT_NE(opened.reason().find(c.reason), wxString::npos) << opened.reason();
        EXPECT_FALSE(file.write("x", 1));
        const Result<> committed = file.commit();
        EXPECT_FALSE(committed);
        EXPECT_EQ(committed.reason(), opened.reason());  // the first failure is the one reported
    }
    EXPECT_EQ(entries().size(), 2u);
    EXPECT_EQ(readFile(path("locked")), "y");
}

// Files finished (written, synced and closed) side by side take their names only at their
// commits, in the caller's order, with one sync of the folder after them; a finished file that
// is not committed leaves nothing behind.
TEST_F(SafeFileWriterTest, FinishedFilesWaitForTheirCommit)
{
    SafeFileWriter kept, dropped;
    ASSERT_TRUE(kept.open(path("kept.bin")));
    ASSERT_TRUE(kept.write("abc", 3));
    ASSERT_TRUE(kept.finish());
    EXPECT_TRUE(kept.status());
    EXPECT_FALSE(kept.write("d", 1));  // closed once finished
    ASSERT_TRUE(dropped.open(path("dropped.bin")));
    ASSERT_TRUE(dropped.write("xyz", 3));
    ASSERT_TRUE(dropped.finish());
    EXPECT_FALSE(wxFileExists(path("kept.bin")));
    EXPECT_EQ(entries().size(), 2u);  // the two temporaries

    ASSERT_TRUE(kept.commit());
    dropped.abort();
    EXPECT_TRUE(SafeFileWriter::syncFolder(dir_));
    EXPECT_EQ(readFile(path("kept.bin")), "abc");
    EXPECT_EQ(entries(), std::vector<wxString>{"kept.bin"});

    // A folder that is not there cannot be synced, and says which.
    const Result<> missing = SafeFileWriter::syncFolder(path("missing"));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.reason().find(path("missing")), wxString::npos) << missing.reason();
}

// Writers on many threads at once, as the exports run them, leave the umask as it was and give
// each new file 0666 less it, and each old file its own mode: reading the umask must not set it.
TEST_F(SafeFileWriterTest, ManyThreadsKeepTheUmaskAndEachFileItsMode)
{
    constexpr int kThreads = 16;
    constexpr int kFilesEach = 20;
    const struct {
        mode_t umask;
        mode_t newFile;
    } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.umask));
        const wxString folder = path("umask" + std::to_string(c.umask));
        ASSERT_TRUE(wxMkdir(folder));
        // Old files of a mode the umask would not give keep it.
        for (int t = 0; t < kThreads; ++t) {
            const wxString old = folder + wxString::Format("/old%d", t);
            writeFile(old, "old");
            ASSERT_EQ(::chmod(old.fn_str(), 0646), 0);
        }
        const ScopedUmask mask(c.umask);
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kFilesEach; ++i) {
                    const wxString target =
                        i == 0 ? folder + wxString::Format("/old%d", t) : folder + wxString::Format("/new%d-%d", t, i);
                    SafeFileWriter file;
                    if (!file.open(target) || !file.write("data", 4) || !file.commit())
                        ++failures;
                }
            });
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(currentUmask(), std::optional<mode_t>(c.umask));
        wxArrayString names;
        wxDir::GetAllFiles(folder, &names);
        EXPECT_EQ(names.size(), size_t(kThreads * kFilesEach));  // no temporary left
        for (const wxString& name : names) {
            struct stat info;
            ASSERT_EQ(::stat(name.fn_str(), &info), 0);
            const bool old = wxFileName(name).GetName().StartsWith("old");
            EXPECT_EQ(info.st_mode & 07777, old ? 0646u : c.newFile) << name;
        }
    }
}

}  // namespace
