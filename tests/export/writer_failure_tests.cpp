// Writers that fail leave no file under the target name, an older file byte for byte as it
// was, and no temporary file: a folder path through a regular file, and a full disk.
#include "export_test_support.h"

#include "UtilsBmp.h"
#include "UtilsIcns.h"
#include "UtilsIco.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace exporttest;

namespace {

using Writer = std::function<bool(const wxString& target)>;

struct Case {
    const char* name;
    Writer write;
};

std::vector<Case> writers()
{
    return {
        {"BMP", [](const wxString& target) { return SaveAsBmp(patternImage(64), target, 0, false, nullptr, false); }},
        {"ICO with a PNG entry",
         [](const wxString& target) {
             return SaveICO({patternImage(16), patternImage(256)}, target);
         }},
        {"ICNS",
         [](const wxString& target) {
             return SaveICNS({patternImage(16), patternImage(32), patternImage(128)}, target);
         }},
    };
}

// Runs the writer in a child whose files may not grow past `limit` bytes, as on a full disk:
// writes past it fail with EFBIG (the signal that would kill the child is ignored).
// 0 when the writer reported success, 1 when it reported failure, -1 when the child died.
int writeOnFullDisk(const Writer& write, const wxString& target, rlim_t limit)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small = {limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
            ::_exit(2);
        ::_exit(write(target) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

class WriterFailureTest : public ExportFolderTest {};

TEST_F(WriterFailureTest, AFullDiskKeepsTheOldFile)
{
    for (const Case& c : writers()) {
        SCOPED_TRACE(c.name);
        const wxString target = path("icon.out");
        const std::string old = "the older file, which must survive";
        writeFile(target, old);
        EXPECT_EQ(writeOnFullDisk(c.write, target, 2048), 1);
        EXPECT_EQ(readFile(target), old);
        EXPECT_EQ(entries(), std::vector<wxString>{"icon.out"});  // no temporary left
        // Without the limit the same write goes through.
        EXPECT_EQ(writeOnFullDisk(c.write, target, RLIM_INFINITY), 0);
        EXPECT_GT(readFile(target).size(), 2048u);  // so the limit did cut the write short
        EXPECT_EQ(entries(), std::vector<wxString>{"icon.out"});
        wxRemoveFile(target);
    }
}

TEST_F(WriterFailureTest, AFolderPathThroughAFileWritesNothing)
{
    // Mode bits stop nothing for root; a path through a regular file fails for everyone.
    writeFile(path("plain"), "x");
    for (const Case& c : writers()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.write(path("plain/icon.out")));
        EXPECT_EQ(readFile(path("plain")), "x");
        EXPECT_EQ(entries(), std::vector<wxString>{"plain"});
    }
}

}  // namespace
