// The per-user folders of the program, computed from HOME and the XDG variables at each call.
#include <gtest/gtest.h>

#include "private_home.h"
#include "UserFolders.h"

#include <wx/filename.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Compares the program's per-user folders with paths built from a private home folder, and its
// resources folder with the place of the running executable. The tests change the environment or
// user-dirs.dirs and ask again within one process, so they depend on the folder functions reading
// their sources at each call; a remembered value would carry one case into the next. This helper
// gives paths as byte strings, so they can be compared with those of std::filesystem.
std::string text(const wxString& path)
{
    return std::string(path.fn_str());
}

// A variable counts only when it holds an absolute path; otherwise .config and .local/share below
// home are used. The settings file lies directly in the config folder, while the data folder gets
// two further levels of its own.
TEST(UserFolders, FollowHomeAndTheXdgVariables)
{
    PrivateHome home;
    const std::string h = home.path().string();
    struct Case {
        const char* name;
        std::optional<std::string> configHome;  // nullopt: unset
        std::optional<std::string> dataHome;
        std::string config, data;
    };
    const Case cases[] = {
        {"variables set", h + "/cfg", h + "/dat", h + "/cfg", h + "/dat/Quorbel/Trellisform"},
        {"variables unset", std::nullopt, std::nullopt, h + "/.config", h + "/.local/share/Quorbel/Trellisform"},
        {"variables empty", "", "", h + "/.config", h + "/.local/share/Quorbel/Trellisform"},
        {"relative values are ignored", "cfg", "dat", h + "/.config", h + "/.local/share/Quorbel/Trellisform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unset and empty are different environments: setenv with an empty string leaves the
        // variable defined. Both have to lead to the default folder.
        if (c.configHome)
            ::setenv("XDG_CONFIG_HOME", c.configHome->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        if (c.dataHome)
            ::setenv("XDG_DATA_HOME", c.dataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(text(qbUserConfigFolder()), c.config);
        EXPECT_EQ(text(qbConfigFilePath()), c.config + "/Trellisform.ini");
        EXPECT_EQ(text(qbUserDataFolder()), c.data);
        ExpectUserFoldersUnder(home.path());
    }
}

// The inner home ends with its block, and the path must then be the first one again, so private
// homes nest and have to end in reverse order.
TEST(UserFolders, MoveWithHomeAtEachCall)
{
    PrivateHome first;
    const wxString before = qbConfigFilePath();
    {
        PrivateHome second;
        EXPECT_NE(qbConfigFilePath(), before);
        ExpectUserFoldersUnder(second.path());
    }
    EXPECT_EQ(qbConfigFilePath(), before);
    ExpectUserFoldersUnder(first.path());
}

// The entry is used only if its value is quoted and lies strictly inside home, where a closing
// slash is dropped: h/Papers/ gives h/Papers. Home itself, a folder elsewhere, a path leaving
// through two dots and an unquoted value all fall back to h/Documents.
TEST(UserFolders, DocumentsAndIconsFoldersComeFromUserDirsInsideHome)
{
    PrivateHome home;
    const std::string h = home.path().string();
    TempFolder outside("trellisform-outside-");
    struct Case {
        const char* name;
        std::string line;  // empty: no user-dirs.dirs
        std::string documents;
    };
    const Case cases[] = {
        {"no user-dirs.dirs", "", h + "/Documents"},
        {"relative to $HOME", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"", h + "/Dokumente"},
        {"absolute inside home", "XDG_DOCUMENTS_DIR=\"" + h + "/Papers/\"", h + "/Papers"},
        {"outside home", "XDG_DOCUMENTS_DIR=\"" + outside.path().string() + "\"", h + "/Documents"},
        {"home itself", "XDG_DOCUMENTS_DIR=\"$HOME\"", h + "/Documents"},
        {"climbing out", "XDG_DOCUMENTS_DIR=\"$HOME/../elsewhere\"", h + "/Documents"},
        {"unquoted", "XDG_DOCUMENTS_DIR=$HOME/Dokumente", h + "/Documents"},
    };
    std::filesystem::create_directories(home.path() / ".config");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path dirs = home.path() / ".config" / "user-dirs.dirs";
        // Removed for each case, so that the one without a line runs with no file at all instead
        // of the file of an earlier case. Removing a file that does not exist is no error.
        std::filesystem::remove(dirs);
        if (!c.line.empty())
            writeFile(wxString(dirs.c_str()),
                      "# written by a test\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" + c.line + "\n");
        EXPECT_EQ(text(qbDocumentsFolder()), c.documents);
        // The icons folder is the program's own inside it, written with its closing slash.
        EXPECT_EQ(text(qbIconsFolder()), c.documents + "/Trellisform Icons/");
        ExpectUserFoldersUnder(home.path());
    }
}

TEST(UserFolders, ResourcesAreBesideTheExecutable)
{
    const wxString folder = qbResourcesFolder();
    ASSERT_FALSE(folder.empty());
    char buffer[4096];
    // readlink does not terminate the string, so one byte is held back for the zero written below.
    // A failure returns -1, which the assertion stops before it can serve as an index.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    ASSERT_GT(length, 0);
    buffer[length] = '\0';
    EXPECT_EQ(text(folder), std::filesystem::path(buffer).parent_path().string());
}

}  // namespace
