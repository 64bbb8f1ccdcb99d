// The window-free decisions of the recent-file list, Place Files and dropping files.
#include <gtest/gtest.h>

#include "RecentFiles.h"

TEST(RecentFiles, EveryPathIsRememberedAbsoluteInOneSpelling)
{
    // Relative paths are joined to the given folder, then "." and ".." parts and doubled slashes
    // are folded, so "x/../a.svg" and "a.svg" become one entry. A tilde is an ordinary folder name
    // here, and an empty path stays empty instead of turning into the folder.
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"a.svg", "/home/user/icons/a.svg"},
        {"./a.svg", "/home/user/icons/a.svg"},
        {"x/../a.svg", "/home/user/icons/a.svg"},
        {"./x/./../a.svg", "/home/user/icons/a.svg"},
        {"x//a.svg", "/home/user/icons/x/a.svg"},
        {"../other/b.svg", "/home/user/other/b.svg"},
        {"icons/x.svg", "/home/user/icons/icons/x.svg"},
        {"/tmp/a.svg", "/tmp/a.svg"},
        {"/tmp/./y/../a.svg", "/tmp/a.svg"},
        {"/tmp//a.svg", "/tmp/a.svg"},
        {"~/a.svg", "/home/user/icons/~/a.svg"},
        {"with space/\xc3\xa9.svg", "/home/user/icons/with space/\xc3\xa9.svg"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(absoluteFilePath(wxString::FromUTF8(c.path), "/home/user/icons"), wxString::FromUTF8(c.expected));
    }
}

TEST(RecentFiles, CommandIdsNameListedEntriesOnly)
{
    // The index is the id less 5051, valid only below the listed count: 5053 gives 2, but 5054
    // with three entries would give 3 and is refused. 5050 lies just before the range.
    const struct {
        int id;
        size_t listed;
        std::optional<size_t> index;
    } cases[] = {
        {5051, 3, 0},
        {5053, 3, 2},
        {5054, 3, std::nullopt},
        {5070, 20, 19},
        {5071, 20, std::nullopt},
        {5050, 20, std::nullopt},
        {5051, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(recentFileIndex(c.id, c.listed), c.index);
    }
}

TEST(RecentFiles, PopupIsCentredOnTheCanvasWithDivisionsTruncatedTowardZero)
{
    // The widest label sets the width and the label heights add up. In the second row, (201 + 40)
    // / 2 gives 120 and (35 + 20) / 2 gives 27. Halving canvas and menu separately matters: the
    // first row needs 300 - 13 = 287, while (600 - 27) / 2 would give 286.
    const struct {
        wxSize canvas;
        std::vector<wxSize> labels;
        wxPoint at;
    } cases[] = {
        // (lw + 40) / 2 and (lh + 10 n) / 2, each truncated, from half the canvas.
        {{800, 600}, {{200, 17}}, {400 - 120, 300 - 13}},
        {{801, 601}, {{201, 17}, {150, 18}}, {400 - 120, 300 - 27}},
        {{800, 600}, {}, {400 - 20, 300}},
        // A menu larger than the canvas: negative results truncate toward zero, not down.
        {{100, 50}, {{301, 20}, {90, 21}, {10, 20}}, {50 - 170, 25 - 45}},
        {{3, 1}, {{0, 1}}, {1 - 20, 0 - 5}},
        {{0, 0}, {{1, 1}}, {0 - 20, 0 - 5}},
        // Odd negative halves: -7 / 2 is -3, not -4.
        {{-7, -3}, {{0, 0}}, {-3 - 20, -1 - 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canvas.x << "x" << c.canvas.y << ", " << c.labels.size() << " items");
        EXPECT_EQ(recentFilesPopupPosition(c.canvas, c.labels, 40, 10), c.at);
    }
}

TEST(RecentFiles, GroupNameIsTheFileNameWithoutFolderAndExtension)
{
    // Only the last extension goes, in either case of letters, and dots in folder names don't
    // count. Quotes and ampersands stay unescaped in the name.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/me/icons/cat.svg", "cat"},
        {"/home/me/a & b \"quoted\".svg", "a & b \"quoted\""},
        {"/home/me/archive.tar.svg", "archive.tar"},
        {"/home/me/no-extension", "no-extension"},
        {"/home/me/dir.with.dots/plain.SVG", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placedGroupName(wxString::FromUTF8(c.path)), wxString::FromUTF8(c.name));
}

TEST(RecentFiles, DropOpensTheFirstFileOrInsertsThemAll)
{
    const std::vector<wxString> two = {"/a/one.svg", "/a/two.svg"};
    // An empty drop neither opens nor inserts anything, so callers need not test for it first.
    const DroppedFiles none = droppedFilesAction({}, false);
    EXPECT_FALSE(none.open);
    EXPECT_TRUE(none.insert.empty());
    EXPECT_TRUE(droppedFilesAction({}, true).insert.empty());

    // With the flag false only the first path is used; the second appears in neither field.
    const DroppedFiles opened = droppedFilesAction(two, false);
    EXPECT_EQ(opened.open, wxString("/a/one.svg"));
    EXPECT_TRUE(opened.insert.empty());

    // With the flag true the paths keep their dropped order and nothing is opened.
    const DroppedFiles inserted = droppedFilesAction(two, true);
    EXPECT_FALSE(inserted.open);
    EXPECT_EQ(inserted.insert, two);
}
