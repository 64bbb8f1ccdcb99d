// Sample-icon packages unpacked into a destination inside a temporary root, next to which
// stand a sibling "dest2" and an "outside" folder that no package may reach.
#include <gtest/gtest.h>

#include "UtilsPackage.h"
#include "UtilsPackageReader.h"
#include "package_builder.h"
#include "peak_memory.h"
#include "temp_folder.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace package_builder;

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(root_.path().empty());
        for (const char* folder : {"dest", "dest2", "outside"})
            fs::create_directory(root_.path() / folder);
        fs::create_directory(dest() / "sub");
    }
    fs::path dest() const { return root_.path() / "dest"; }
    static wxString wide(const fs::path& path) { return wxString::FromUTF8(path.string()); }

    int unpack(const std::string& bytes) const
    {
        const fs::path file = root_.path() / "package.qbp";
        writeFile(wide(file), bytes);
        return qbUnpack(wide(file), wide(dest()));
    }
    std::string contents(const fs::path& file) const { return readFile(wide(file)); }

    // Every entry under the root, links not followed, the package itself left out.
    std::set<std::string> tree() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root_.path()))
            if (entry.path().filename() != "package.qbp")
                names.insert(fs::relative(entry.path(), root_.path()).string());
        return names;
    }

    TempFolder root_{"trellisform-package-"};
};

TEST_F(PackageTest, FormatEdgeCases)
{
    EXPECT_EQ(unpack(package({})), 1);
    EXPECT_EQ(unpack("QBPK"), 0);
    EXPECT_EQ(unpack("QBPX" + std::string(1, '\0')), 0);
    EXPECT_EQ(unpack(""), 0);
    EXPECT_EQ(tree(), (std::set<std::string>{"dest", "dest/sub", "dest2", "outside"}));

    // Bytes after the end byte are not read.
    EXPECT_EQ(unpack(package({{"a.svg", "<svg/>"}}) + "garbage"), 1);
    EXPECT_EQ(contents(dest() / "a.svg"), "<svg/>");

    // A backslash separates a sub-folder, which must exist; a second record replaces the first.
    EXPECT_EQ(unpack(package({{"sub\\b.svg", "one"}, {"sub/b.svg", "two"}})), 1);
    EXPECT_EQ(contents(dest() / "sub" / "b.svg"), "two");
    EXPECT_EQ(unpack(package({{"c.svg", "kept"}, {"missing/d.svg", "x"}})), 0);
    EXPECT_EQ(contents(dest() / "c.svg"), "kept");

    // A data length of 0 stops the package; what came before stays.
    EXPECT_EQ(unpack(package({{"e.svg", "e"}, {"f.svg", ""}})), 0);
    EXPECT_TRUE(fs::exists(dest() / "e.svg"));
    EXPECT_FALSE(fs::exists(dest() / "f.svg"));

    // Cut inside a record: the file being written does not stay.
    const std::string whole = package({{"g.svg", std::string(1000, 'g')}});
    EXPECT_EQ(unpack(whole.substr(0, whole.size() - 10)), 0);
    EXPECT_EQ(tree(), (std::set<std::string>{"dest", "dest/sub", "dest/sub/b.svg", "dest/a.svg", "dest/c.svg",
                                             "dest/e.svg", "dest2", "outside"}));

    // New files get 0666 less the file-creation mask.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat((dest() / "a.svg").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(PackageTest, PackageMustBeARegularFile)
{
    EXPECT_EQ(qbUnpack(wide(root_.path() / "none.qbp"), wide(dest())), 0);
    EXPECT_EQ(qbUnpack(wide(root_.path() / "outside"), wide(dest())), 0);
    writeFile(wide(root_.path() / "p.qbp"), package({}));
    EXPECT_EQ(qbUnpack(wide(root_.path() / "p.qbp"), wide(root_.path() / "no-such-folder")), 0);
}

// Names that would climb out of the destination, or that are no clean relative path, refuse
// the whole package, and nothing appears anywhere.
TEST_F(PackageTest, NamesThatLeaveTheDestinationAreRefused)
{
    const std::set<std::string> before = tree();
    const char* names[] = {"../x", "..\\x", "/abs",    "\\abs", "C:x", "c:\\x",      "a/./b",
                           "./a",  "a//b",  "dir/",    "..",    ".",   "../dest2/x", "sub/../../outside/x",
                           "a\tb", "a\x7f", "\xff\xfe"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(unpack(package({{name, "payload"}})), 0);
        EXPECT_EQ(tree(), before);
    }
    EXPECT_EQ(unpack(package({{std::string("a\0b", 3), "payload"}})), 0);
    EXPECT_EQ(tree(), before);
}

TEST_F(PackageTest, NameComponents)
{
    const struct {
        std::string name;
        std::vector<std::string> components;
    } cases[] = {
        {"icon.svg", {"icon.svg"}},
        {"sub\\icon.svg", {"sub", "icon.svg"}},
        {"a/b/c", {"a", "b", "c"}},
        {"..a/b..", {"..a", "b.."}},
        {"C", {"C"}},
        {"1:x", {"1:x"}},
        {"\xc3\xa9t\xc3\xa9.svg", {"\xc3\xa9t\xc3\xa9.svg"}},
        {"", {}},
        {"a/../b", {}},
        {"\xc3", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> components{"stale"};
        EXPECT_EQ(SplitPackageName(c.name, components), !c.components.empty());
        EXPECT_EQ(components, c.components);
    }
}

// Links inside the destination are never followed: one on the way refuses the file, one at
// the file's own place is replaced by the file.
TEST_F(PackageTest, SymbolicLinksAreNotFollowed)
{
    fs::create_directory_symlink(root_.path() / "outside", dest() / "out");
    writeFile(wide(root_.path() / "outside" / "target.txt"), "untouched");
    fs::create_symlink(root_.path() / "outside" / "target.txt", dest() / "file-link");

    EXPECT_EQ(unpack(package({{"out/x.svg", "payload"}})), 0);
    EXPECT_FALSE(fs::exists(root_.path() / "outside" / "x.svg"));

    EXPECT_EQ(unpack(package({{"file-link", "payload"}})), 1);
    EXPECT_EQ(contents(root_.path() / "outside" / "target.txt"), "untouched");
    EXPECT_FALSE(fs::is_symlink(dest() / "file-link"));
    EXPECT_EQ(contents(dest() / "file-link"), "payload");
    EXPECT_TRUE(fs::is_empty(root_.path() / "dest2"));
}

// A data length of 4 GiB in a file of twenty bytes is refused before anything is allocated or
// created.
TEST_F(PackageTest, DataLengthBeyondTheFileIsRefused)
{
    const std::string bytes = "QBPK" + std::string(1, 5) + "a.svg" + littleEndian32(0xFFFFFFFFu) + "012345";
    ASSERT_EQ(bytes.size(), 20u);
    const long before = peakResidentKilobytes();
    EXPECT_EQ(unpack(bytes), 0);
    EXPECT_LT(peakResidentKilobytes() - before, 64 * 1024);
    EXPECT_FALSE(fs::exists(dest() / "a.svg"));
}

// When the file cannot be put in place, or its writing fails, nothing of it stays.
TEST_F(PackageTest, FailedFileLeavesNothingBehind)
{
    fs::create_directory(dest() / "icon.svg");
    EXPECT_EQ(unpack(package({{"icon.svg", "payload"}})), 0);
    EXPECT_TRUE(fs::is_directory(dest() / "icon.svg"));
    EXPECT_EQ(tree(), (std::set<std::string>{"dest", "dest/sub", "dest/icon.svg", "dest2", "outside"}));

    // A size limit makes the write itself fail part-way; an older file of that name stays.
    writeFile(wide(dest() / "big.svg"), "old");
    const std::string bytes = package({{"big.svg", std::string(200000, 'b')}});
    const fs::path file = root_.path() / "package.qbp";
    writeFile(wide(file), bytes);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 100000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = qbUnpack(wide(file), wide(dest()));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(contents(dest() / "big.svg"), "old");
    EXPECT_EQ(tree(), (std::set<std::string>{"dest", "dest/sub", "dest/icon.svg", "dest/big.svg", "dest2", "outside"}));
}

}  // namespace
