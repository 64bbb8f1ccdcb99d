// What the multiple-bitmap export dialog decides without a window: which controls can be used,
// the folder and base name it accepts at OK, and where "New Folder" creates one.
#include <gtest/gtest.h>

#include "DialogExportToBitmapChecks.h"
#include "DialogExportToBitmapNewFolder.h"
#include "DialogExportToBitmapStates.h"

#include <set>
#include <string>

// Checks the export dialog's decisions as functions that take all they depend on as arguments:
// chosen formats, the base folder and home folder, and a test for whether a path exists. No real
// folder is therefore touched. Text checks hand back a Result that holds either the accepted value
// or the reason shown to the user. The cases run from the state of the controls through the typed
// folder and base name to the path of a new folder.
TEST(ExportDialogControlStates, SizesFollowTheFormatsAndCustomControlsFollowCustom)
{
    // -1 stands for no format chosen; 0 to 5 each switch on a single format. With both flags this
    // covers the custom list, which needs a format, and removal, which also needs an entry in the
    // list.
    for (int format = -1; format < 6; ++format)
        for (const bool custom : {false, true})
            for (const bool empty : {false, true}) {
                SCOPED_TRACE(testing::Message() << "format " << format << " custom " << custom << " empty " << empty);
                std::array<bool, 6> formats{};
                if (format >= 0)
                    formats[size_t(format)] = true;
                const ExportDialogControlStates states = exportDialogControlStates(formats, custom, empty);
                const bool chosen = format >= 0;
                EXPECT_EQ(states.sizes, chosen);
                EXPECT_EQ(states.customList, chosen && custom);
                EXPECT_EQ(states.remove, chosen && custom && !empty);
            }
}

// Relative text is joined to the selected folder, "~" alone or before a slash becomes the home
// folder, and "." and ".." are worked out in the text. "~other" is an ordinary name. ".." at the
// root stays at the root.
TEST(ExportDialogFolder, TypedFolderBecomesAbsolute)
{
    const struct {
        const char* typed;
        const char* folder;
    } cases[] = {
        {"/data/icons", "/data/icons"},
        {"/data/icons/", "/data/icons"},
        {"/data/icons  ", "/data/icons"},
        {"~", "/home/u"},
        {"~/icons", "/home/u/icons"},
        {"~/icons/../png", "/home/u/png"},
        {"icons", "/tree/sel/icons"},
        {"./a/./b", "/tree/sel/a/b"},
        {"../up", "/tree/up"},
        {"~other/x", "/tree/sel/~other/x"},
        {"/a/b/../c", "/a/c"},
        {"/", "/"},
        {"/..", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Result<wxString> folder = resolveExportFolder(c.typed, "/tree/sel", "/home/u");
        ASSERT_TRUE(folder) << folder.reason();
        EXPECT_EQ(folder.value(), c.folder);
    }
    // Blank text is refused and not taken as the selected folder, which joining an empty relative
    // path would give.
    for (const char* blank : {"", "   "}) {
        const Result<wxString> folder = resolveExportFolder(blank, "/tree/sel", "/home/u");
        ASSERT_FALSE(folder);
        EXPECT_EQ(folder.reason(), "Please enter the folder for the bitmap files.");
    }
}

TEST(ExportDialogBaseName, NamesThatWouldLeaveTheFolderAreRefused)
{
    // Dots are refused only as the whole name, so "..icon" and "a..b" pass, as does a backslash.
    // An empty name is allowed.
    for (const char* accepted : {"icon", "", "  icon", "icon  ", "my icon.v2", "..icon", "a..b", "~icon", "a\\b"})
        EXPECT_TRUE(checkExportBaseName(wxString::FromUTF8(accepted))) << accepted;
    const struct {
        // A std::string because the long names are built at run time.
        std::string name;
        const char* reasonStart;
    } refused[] = {
        {"a/b", "The base filename cannot contain \"/\""},
        {"../x", "The base filename cannot contain \"/\""},
        {"/etc/icon", "The base filename cannot contain \"/\""},
        {"icon/", "The base filename cannot contain \"/\""},
        {"..", "\"..\" cannot be used as the base filename."},
        {".", "\".\" cannot be used as the base filename."},
        {".. ", "\"..\" cannot be used as the base filename."},
        {std::string(239, 'a'), "The base filename is too long."},
        {[] {
             // 120 letters of two bytes each make 240 bytes. The name is refused although it has
             // far fewer than 238 characters, so the limit counts UTF-8 bytes.
             std::string e;
             for (int i = 0; i < 120; ++i)
                 e += "\xc3\xa9";
             return e;
         }(),
         "The base filename is too long."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const Result<> checked = checkExportBaseName(wxString::FromUTF8(c.name));
        ASSERT_FALSE(checked);
        EXPECT_TRUE(checked.reason().StartsWith(c.reasonStart)) << checked.reason();
    }
    // The longest accepted name still gives file names the file system takes.
    EXPECT_TRUE(checkExportBaseName(wxString(std::string(238, 'a'))));
}

// The series is the plain name, then the name with 0, 1 and so on; the first path not taken wins.
// A parent ending in a slash does not get a second one.
TEST(ExportDialogNewFolder, FirstFreeNameOfTheSeriesInsideTheChosenFolder)
{
    const struct {
        const char* parent;
        // Stands in for the file system: the lambda below reports these paths as existing.
        std::set<std::string> taken;
        const char* path;
    } cases[] = {
        {"/p", {}, "/p/NewName"},
        {"/p/", {}, "/p/NewName"},
        {"/p", {"/p/NewName"}, "/p/NewName0"},
        {"/p", {"/p/NewName", "/p/NewName0"}, "/p/NewName1"},
        {"/", {}, "/NewName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent);
        const Result<wxString> path = newExportFolderPath(
            c.parent, "NewName", [&](const wxString& p) { return c.taken.count(p.ToStdString()) > 0; });
        ASSERT_TRUE(path) << path.reason();
        EXPECT_EQ(path.value(), c.path);
    }
    const Result<wxString> section = newExportFolderPath("", "NewName", [](const wxString&) { return false; });
    ASSERT_FALSE(section);
    EXPECT_EQ(section.reason(), "You cannot add a new directory to this section.");
    // Every name is reported as taken, so the search has to give up with a reason instead of
    // running on.
    const Result<wxString> endless = newExportFolderPath("/p", "NewName", [](const wxString&) { return true; });
    ASSERT_FALSE(endless);
    EXPECT_EQ(endless.reason(), "Operation not permitted.");
}
