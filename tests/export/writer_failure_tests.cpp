// Writers that fail leave no file under the target name, an older file byte for byte as it
// was, and no temporary file: a folder path through a regular file, a full disk and an image
// that cannot be written. Each failure says why, and a full disk reads differently from a bad
// image, so the user knows whether to free space or to look at the icon.
#include "export_test_support.h"

#include "ExportSingleBitmap.h"
#include "UtilsBmp.h"
#include "UtilsIcns.h"
#include "UtilsIco.h"
#include "UtilsPng.h"

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

using namespace exporttest;

namespace {

using Writer = std::function<Result<>(const wxString& target)>;

struct Case {
    const char* name;
    Writer write;
    Writer writeBadImage;
};

// Pixels that do not compress, so that a PNG is as large as the image.
wxImage noiseImage(int side)
{
    uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<unsigned char>(state >> 16);
    };
    return makeImage(side, side, [&](int, int) { return Rgba{next(), next(), next(), next()}; });
}

std::vector<Case> writers()
{
    return {
        {"BMP", [](const wxString& target) { return WriteBmp(patternImage(64), target, 0, false, nullptr, false); },
         [](const wxString& target) { return WriteBmp(wxImage(), target, 0, false, nullptr, false); }},
        {"PNG", [](const wxString& target) { return WritePng(noiseImage(64), target, nullptr, nullptr); },
         [](const wxString& target) { return WritePng(wxImage(), target, nullptr, nullptr); }},
        {"ICO with a PNG entry",
         [](const wxString& target) {
             // Noise, so that the PNG entry is larger than the small disk however well it packs.
             return WriteIco({patternImage(16), noiseImage(256)}, target);
         },
         [](const wxString& target) {
             return WriteIco({patternImage(16), wxImage()}, target);
         }},
        {"ICNS",
         [](const wxString& target) {
             return WriteIcns({patternImage(16), patternImage(32), patternImage(128)}, target);
         },
         [](const wxString& target) {
             return WriteIcns({patternImage(16), wxImage()}, target);
         }},
        // The single export's formats the toolkit encodes, and its own PNM.
        {"single export TIFF", [](const wxString& target) { return WriteBitmapExportFile(noiseImage(64), 8, target); },
         [](const wxString& target) { return WriteBitmapExportFile(wxImage(), 8, target); }},
        {"single export PNM", [](const wxString& target) { return WriteBitmapExportFile(noiseImage(64), 6, target); },
         [](const wxString& target) { return WriteBitmapExportFile(wxImage(), 6, target); }},
    };
}

struct ChildOutcome {
    bool ran = false;  // false when the child died
    bool written = false;
    std::string reason;
};

// Runs the writer in a child whose files may not grow past `limit` bytes, as on a full disk:
// writes past it fail with EFBIG (the signal that would kill the child is ignored). The
// child's result and reason come back through a pipe.
ChildOutcome writeOnFullDisk(const Writer& write, const wxString& target, rlim_t limit)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small = {limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
            ::_exit(2);
        const Result<> result = write(target);
        const std::string reason(result.reason().utf8_str());
        if (::write(channel[1], reason.data(), reason.size()) != ssize_t(reason.size()))
            ::_exit(2);
        ::_exit(result ? 0 : 1);
    }
    ::close(channel[1]);
    ChildOutcome outcome;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        outcome.reason.append(buffer, size_t(got));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return {};
    outcome.ran = true;
    outcome.written = WEXITSTATUS(status) == 0;
    return outcome;
}

bool writeWhole(const char* file, const std::string& text)
{
    const int fd = ::open(file, O_WRONLY);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    if (fd >= 0)
        ::close(fd);
    return written;
}

// Runs the writer in a child that mounts a tmpfs of 8 KiB over `folder` in a user and mount
// namespace of its own, so that the disk really fills up (ENOSPC). The old file is written
// there first and checked there afterwards, since the mount goes with the child. Nothing when
// the system allows no such namespace; otherwise the child's verdict: the writer's reason,
// or what went wrong with the old file.
std::optional<std::string> writeOnRealFullDisk(const Writer& write, const wxString& folder, const std::string& old)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string mountPoint(folder.fn_str());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeWhole("/proc/self/setgroups", "deny") ||
            !writeWhole("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeWhole("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") ||
            ::mount("none", mountPoint.c_str(), "tmpfs", 0, "size=8k") != 0)
            ::_exit(3);
        const wxString target = folder + "/icon.out";
        writeFile(target, old);
        const Result<> result = write(target);
        std::string verdict = result ? "written" : std::string(result.reason().utf8_str());
        if (readFile(target) != old)
            verdict += " | the old file changed";
        for (const auto& entry : std::filesystem::directory_iterator(mountPoint))
            if (entry.path().filename() != "icon.out")
                verdict += " | left behind: " + entry.path().filename().string();
        if (::write(channel[1], verdict.data(), verdict.size()) != ssize_t(verdict.size()))
            ::_exit(2);
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string verdict;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        verdict.append(buffer, size_t(got));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return verdict;
}

class WriterFailureTest : public ExportFolderTest {};

TEST_F(WriterFailureTest, AFullDiskKeepsTheOldFileAndSaysSo)
{
    for (const Case& c : writers()) {
        SCOPED_TRACE(c.name);
        const wxString target = path("icon.out");
        const std::string old = "the older file, which must survive";
        writeFile(target, old);
        const ChildOutcome full = writeOnFullDisk(c.write, target, 2048);
        ASSERT_TRUE(full.ran);
        EXPECT_FALSE(full.written);
        EXPECT_NE(full.reason.find("not enough space on the disk"), std::string::npos) << full.reason;
        EXPECT_NE(full.reason.find("icon.out"), std::string::npos) << full.reason;
        EXPECT_EQ(readFile(target), old);
        EXPECT_EQ(entries(), std::vector<wxString>{"icon.out"});  // no temporary left

        // A bad image fails before any file is touched, with a reason of its own.
        const Result<> bad = c.writeBadImage(target);
        ASSERT_FALSE(bad);
        EXPECT_NE(bad.reason(), wxString::FromUTF8(full.reason));
        EXPECT_EQ(bad.reason().find("disk"), wxString::npos) << bad.reason();
        EXPECT_EQ(readFile(target), old);
        EXPECT_EQ(entries(), std::vector<wxString>{"icon.out"});

        // Without the limit the same write goes through.
        const ChildOutcome roomy = writeOnFullDisk(c.write, target, RLIM_INFINITY);
        ASSERT_TRUE(roomy.ran);
        EXPECT_TRUE(roomy.written);
        EXPECT_TRUE(roomy.reason.empty());
        EXPECT_GT(readFile(target).size(), 2048u);  // so the limit did cut the write short
        EXPECT_EQ(entries(), std::vector<wxString>{"icon.out"});
        wxRemoveFile(target);
    }
}

TEST_F(WriterFailureTest, ARealFullDiskSaysSo)
{
    for (const Case& c : writers()) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> verdict = writeOnRealFullDisk(c.write, dir_, "the older file");
        if (!verdict)
            GTEST_SKIP() << "no user namespace for a small disk here; the size limit above stands in for it";
        // The single export puts what it was doing before the writer's reason.
        const std::string reason =
            "There is not enough space on the disk to write " + std::string(dir_.utf8_str()) + "/icon.out.";
        EXPECT_EQ(verdict->substr(verdict->size() - std::min(verdict->size(), reason.size())), reason) << *verdict;
    }
}

TEST_F(WriterFailureTest, AFolderPathThroughAFileWritesNothing)
{
    // Mode bits stop nothing for root; a path through a regular file fails for everyone.
    writeFile(path("plain"), "x");
    for (const Case& c : writers()) {
        SCOPED_TRACE(c.name);
        const Result<> result = c.write(path("plain/icon.out"));
        EXPECT_FALSE(result);
        EXPECT_NE(result.reason().find("plain/icon.out"), wxString::npos) << result.reason();
        EXPECT_EQ(readFile(path("plain")), "x");
        EXPECT_EQ(entries(), std::vector<wxString>{"plain"});
    }
}

}  // namespace
