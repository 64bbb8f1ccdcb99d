// Files and folders in a temporary folder. Failures are made with a file standing in the
// way, never with permissions: the tests may run as root.
#include <gtest/gtest.h>

#include "UtilsFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exercises the file and folder helpers on real files below a fresh temporary folder that each
// test gets for itself and that is deleted afterwards. A test builds its tree with std::filesystem
// and the fixture's own writer, calls the helper with a wxString path, and then looks at the disk
// through std::filesystem, so that the helpers do not vouch for themselves. Two rules recur: a
// refusal leaves the file in the way as it was, and symbolic links are handled as links, not
// followed.
class FolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "utils-files-XXXXXX").string();
        // mkdtemp replaces the six X characters in the string itself with a unique ending, so
        // root_ can be set only after it.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override
    {
        // With an error code, remove_all reports a file system failure there instead of throwing
        // out of the teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    wxString at(const std::string& relative) const { return wxString::FromUTF8((root_ / relative).string()); }
    fs::path path(const std::string& relative) const { return root_ / relative; }

    void write(const std::string& relative, const std::string& content) const
    {
        fs::create_directories(path(relative).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the content is
        // written out before the helper under test runs.
        std::ofstream(path(relative), std::ios::binary) << content;
    }
    std::string read(const std::string& relative) const
    {
        // A file that cannot be opened reads as empty text, so a match with non-empty content also
        // proves that the file exists.
        std::ifstream in(path(relative), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root_;
};

TEST_F(FolderTest, ExistenceOfFilesAndFolders)
{
    write("a.txt", "x");
    fs::create_directory(path("dir"));
    const struct {
        const char* name;
        wxString path;
        bool file;
        bool folder;
    } cases[] = {
        {"empty path", wxString(), false, false},       {"a file", at("a.txt"), true, false},
        {"a folder", at("dir"), false, true},           {"a folder with a separator", at("dir/"), false, true},
        {"nothing there", at("missing"), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QbFileExists(c.path), c.file);
        EXPECT_EQ(QbFolderExists(c.path), c.folder);
    }
}

TEST_F(FolderTest, EnsureFolderExistsCreatesNestedFoldersUnlessAFileIsInTheWay)
{
    EXPECT_FALSE(QbEnsureFolderExists(wxString()));

    EXPECT_TRUE(QbEnsureFolderExists(at("one/two/three")));
    EXPECT_TRUE(fs::is_directory(path("one/two/three")));
    EXPECT_TRUE(QbEnsureFolderExists(at("one/two/three/")));  // already there

    write("one/file", "keep");
    const struct {
        const char* name;
        const char* relative;
    } blocked[] = {
        {"a file at the path", "one/file"},
        {"a file on the way", "one/file/below/deeper"},
    };
    // The file in the way must be neither replaced nor emptied, whether it is the last part of the
    // path or one in the middle.
    for (const auto& c : blocked) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(QbEnsureFolderExists(at(c.relative)));
        EXPECT_TRUE(fs::is_regular_file(path("one/file")));
        EXPECT_EQ(read("one/file"), "keep");
    }
    // A missing folder in front of the file's level is not created either.
    EXPECT_FALSE(QbEnsureFolderExists(at("one/file/x")));
    EXPECT_FALSE(fs::exists(path("one/file/x")));
}

TEST_F(FolderTest, CopyFolderCopiesTheTreeAndLinksAsLinks)
{
    write("outside/secret.txt", "outside");
    write("from/a.txt", "new a");
    write("from/.hidden", "hidden");
    write("from/sub/b.txt", "new b");
    fs::create_symlink(path("outside"), path("from/link-to-folder"));
    // The link target is relative. Copied as it stands, the new link points at the a.txt beside it
    // in the copy, not back into the source.
    fs::create_symlink("a.txt", path("from/link-to-file"));
    write("to/a.txt", "old a");

    ASSERT_TRUE(qbCopyFolder(at("from"), at("to"), false));
    EXPECT_EQ(read("to/a.txt"), "old a");  // kept without overwrite
    EXPECT_EQ(read("to/.hidden"), "hidden");
    EXPECT_EQ(read("to/sub/b.txt"), "new b");
    ASSERT_TRUE(fs::is_symlink(path("to/link-to-folder")));
    EXPECT_EQ(fs::read_symlink(path("to/link-to-folder")), path("outside"));
    ASSERT_TRUE(fs::is_symlink(path("to/link-to-file")));
    EXPECT_EQ(fs::read_symlink(path("to/link-to-file")), "a.txt");

    write("from/sub/b.txt", "newer b");
    // The links already exist in the target by now, so a repeated copy has to cope with them as
    // well as with the trailing separators.
    ASSERT_TRUE(qbCopyFolder(at("from/"), at("to/"), true));
    EXPECT_EQ(read("to/a.txt"), "new a");
    EXPECT_EQ(read("to/sub/b.txt"), "newer b");
    EXPECT_TRUE(fs::is_symlink(path("to/link-to-folder")));
    EXPECT_EQ(read("outside/secret.txt"), "outside");

    // A created target gets its missing parents.
    ASSERT_TRUE(qbCopyFolder(at("from"), at("fresh/deep/to"), false));
    EXPECT_EQ(read("fresh/deep/to/sub/b.txt"), "newer b");
}

TEST_F(FolderTest, CopyFolderRefusals)
{
    write("from/sub/b.txt", "b");
    write("from/a.txt", "a");
    write("blocked/sub", "a file where the sub-folder goes");
    write("a-file", "x");
    const struct {
        const char* name;
        const char* from;
        const char* to;
    } cases[] = {
        {"source is no folder", "a-file", "copy"},
        {"source missing", "missing", "copy"},
        {"target is a file", "from", "a-file"},
        {"a sub-folder cannot be made", "from", "blocked"},
        {"target inside the source", "from", "from/inner"},
        {"target is the source", "from", "from/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwriting is on, and the refusals hold even then: a file is not replaced by a folder
        // of the same name. A copy into from/inner would add to the very tree it is reading.
        EXPECT_FALSE(qbCopyFolder(at(c.from), at(c.to), true));
    }
    EXPECT_FALSE(fs::exists(path("from/inner")));
    EXPECT_EQ(read("blocked/sub"), "a file where the sub-folder goes");
    EXPECT_FALSE(qbCopyFolder(wxString(), at("copy"), true));
}

TEST_F(FolderTest, RemoveFolderRemovesLinksNotWhatTheyPointAt)
{
    write("outside/keep.txt", "keep");
    write("tree/a.txt", "a");
    write("tree/.hidden", "h");
    write("tree/sub/deeper/b.txt", "b");
    fs::create_symlink(path("outside"), path("tree/sub/link-to-folder"));
    fs::create_symlink(path("outside/keep.txt"), path("tree/link-to-file"));

    EXPECT_TRUE(qbRemoveFolder(at("tree/")));
    // symlink_status looks at the entry itself; plain exists on the path would follow a link and
    // miss a dangling one.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("tree"))));
    EXPECT_EQ(read("outside/keep.txt"), "keep");
}

TEST_F(FolderTest, RemoveFolderRefusals)
{
    write("a-file.txt", "x");
    write("real/keep.txt", "keep");
    fs::create_symlink(path("real"), path("link"));
    // Short paths are refused before anything is looked at; "abc" is made relative to a
    // working folder inside the test folder so that even a mistake could only touch that.
    fs::create_directory(path("abc"));
    const fs::path previous = fs::current_path();
    // The working folder belongs to the whole process. The checks up to the restore are EXPECT,
    // which carry on after a failure, so the old folder is back in place before the teardown
    // deletes this one.
    fs::current_path(root_);
    EXPECT_FALSE(qbRemoveFolder("abc"));
    EXPECT_FALSE(qbRemoveFolder("/"));
    EXPECT_FALSE(qbRemoveFolder(wxString()));
    fs::current_path(previous);
    EXPECT_TRUE(fs::is_directory(path("abc")));

    EXPECT_FALSE(qbRemoveFolder(at("a-file.txt")));
    EXPECT_FALSE(qbRemoveFolder(at("missing")));
    EXPECT_FALSE(qbRemoveFolder(at("link")));  // a link to a folder is not the folder
    // A trailing separator makes the system resolve the link to its folder, so the link has to be
    // recognised despite it.
    EXPECT_FALSE(qbRemoveFolder(at("link/")));
    EXPECT_EQ(read("real/keep.txt"), "keep");
    EXPECT_TRUE(fs::is_symlink(path("link")));
}

}  // namespace
