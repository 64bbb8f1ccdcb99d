// What is read from an SVG file without opening it: the comment on its first line (the header
// of a recovery file) and the size its root declares.
#include <gtest/gtest.h>

#include "temp_folder.h"

#include "UtilsSvgFiles.h"

#include <sys/stat.h>

namespace {

// Checks two readers that take a path and return one small fact about the file. The tests write
// their samples into a TempFolder of their own and convert the paths to wxString here, by way of
// UTF-8. Each reader has a fixed value for failure, empty text or wxSize(-1, -1), so a missing
// file gives the same result as one that lacks the wanted data.
wxString wx(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string());
}

TEST(ReadSvgFirstComment, TextOfTheCommentOnTheFirstLine)
{
    TempFolder folder("trellisform-files-");
    ASSERT_FALSE(folder.path().empty());
    struct Case {
        const char* name;
        const char* content;
        const char* expected;
    };
    // Blanks before the comment and around its text are dropped, and the text ends at the first
    // close, so "<!--a-->b-->" gives a. A file that starts with an XML declaration gives empty
    // text, even with a comment on its second line.
    const Case cases[] = {
        {"recovery header", "<!--/home/me/Icons/arrow left.svg-->\n<?xml version=\"1.0\"?>\n<svg/>",
         "/home/me/Icons/arrow left.svg"},
        {"unsaved document name", "<!--Icon 2-->\n<svg/>", "Icon 2"},
        {"non-ASCII path", "<!--/tmp/caf\xC3\xA9 \xE2\x9C\x93.svg-->\r\n<svg/>", "/tmp/caf\xC3\xA9 \xE2\x9C\x93.svg"},
        {"blanks around, element behind", " \t<!--   the note  --><svg/>\n", "the note"},
        {"cut at the first close", "<!--a-->b-->\n", "a"},
        {"empty comment", "<!---->\n", ""},
        {"writer's declaration first",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Created with: Trellisform -->\n<svg/>", ""},
        {"comment on the second line", "\n<!--x-->\n", ""},
        {"comment not closed on its line", "<!--x\n-->\n", ""},
        {"element first", "<svg/><!--x-->\n", ""},
        {"empty file", "", ""},
    };
    // The counter gives each case a file of its own, so no case can read what another wrote.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = wx(folder.write("file" + std::to_string(index++) + ".svg", c.content));
        EXPECT_EQ(ReadSvgFirstComment(path), wxString::FromUTF8(c.expected));
    }
}

TEST(ReadSvgFirstComment, MissingFileAndFifoGiveEmptyText)
{
    TempFolder folder("trellisform-files-");
    // With an empty path the names built below would be relative to the working directory, so the
    // test stops here.
    ASSERT_FALSE(folder.path().empty());
    EXPECT_EQ(ReadSvgFirstComment(wx(folder.path() / "missing.svg")), "");
    EXPECT_EQ(ReadSvgFirstComment(""), "");
    const wxString fifo = wx(folder.path() / "AutoSave_1.svg");
    // The owner may read and write the FIFO, so it is its kind and not its permissions that must
    // lead to empty text.
    ASSERT_EQ(::mkfifo(fifo.fn_str(), 0600), 0);
    // A FIFO without a writer would block an ordinary open for ever.
    EXPECT_EQ(ReadSvgFirstComment(fifo), "");
}

TEST(GetSvgDimensions, SizeAttributesThenViewBox)
{
    TempFolder folder("trellisform-files-");
    ASSERT_FALSE(folder.path().empty());
    struct Case {
        const char* name;
        const char* root;
        wxSize expected;
    };
    // Width and height are used when both are usable: 31.9 is cut to 31, and 50% is read as 50. A
    // zero side turns to the view box, whose last two of four blank-separated numbers are the
    // size, so "1 2 48.7 32" gives 48 by 32. One value out of range spoils the whole size:
    // 99999999999 exceeds the largest int, 2147483647, and converting such a float to int is
    // undefined in C++. The root's name is matched with its case.
    const Case cases[] = {
        {"pixels", "<svg width=\"24px\" height=\"24px\"/>", wxSize(24, 24)},
        {"fractions truncated, percent", "<svg width=\"31.9\" height=\"50%\"/>", wxSize(31, 50)},
        {"view box alone", "<svg viewBox=\"0 0 48 32\"/>", wxSize(48, 32)},
        {"view box with blanks around", "<svg viewBox=\"  1 2\t48.7  32 \"/>", wxSize(48, 32)},
        {"view box when a side is zero", "<svg width=\"0\" height=\"10\" viewBox=\"0 0 48 32\"/>", wxSize(48, 32)},
        {"view box with commas", "<svg viewBox=\"0,0,48,32\"/>", wxSize(-1, -1)},
        {"view box with a sign", "<svg viewBox=\"-1 0 48 32\"/>", wxSize(-1, -1)},
        {"view box of three numbers", "<svg viewBox=\"0 48 32\"/>", wxSize(-1, -1)},
        {"width alone, no view box", "<svg width=\"16\"/>", wxSize(-1, -1)},
        {"beyond float range", "<svg width=\"1e30px\" height=\"1e30px\"/>", wxSize(-1, -1)},
        {"beyond int range", "<svg width=\"99999999999px\" height=\"24\"/>", wxSize(-1, -1)},
        {"not finite", "<svg width=\"1e400\" height=\"24\"/>", wxSize(-1, -1)},
        {"view box beyond int range", "<svg viewBox=\"0 0 99999999999 32\"/>", wxSize(-1, -1)},
        {"no number", "<svg width=\"auto\" height=\"24\"/>", wxSize(-1, -1)},
        {"root of another name", "<SVG width=\"24\" height=\"24\"/>", wxSize(-1, -1)},
        {"not XML", "<svg width=\"24\" height=\"24\">", wxSize(-1, -1)},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = wx(folder.write("size" + std::to_string(index++) + ".svg", c.root));
        EXPECT_EQ(GetSvgDimensions(path), c.expected);
    }
    EXPECT_EQ(GetSvgDimensions(wx(folder.path() / "missing.svg")), wxSize(-1, -1));
}

}  // namespace
