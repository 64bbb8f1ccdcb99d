// Fields, pieces, path names, label links and the SVG-text test.
#include <gtest/gtest.h>

#include "UtilsStrings.h"

#include <vector>

namespace {

// Checks the helpers that cut text at a separator, which differ in their rules at the edges.
// GetStringAtColumn and QbSplitString cut at every separator, SplitString at the first, and the
// path and label helpers at the last. Where the separator is missing, some outputs are emptied and
// others left alone, so output arguments start with old text. The last test covers the recognition
// of SVG text by its tags.
TEST(GetStringAtColumn, FieldsCutAtEverySeparator)
{
    const struct {
        const char* text;
        int column;
        // A column below zero or past the last field gives empty text, just as an empty field
        // does, so a caller cannot tell them apart by the result.
        const char* expected;
    } cases[] = {
        {"a;b;c", 0, "a"}, {"a;b;c", 1, "b"}, {"a;b;c", 2, "c"},   {"a;b;c", 3, ""},
        {"a;b;c", -1, ""}, {";x", 0, ""},     {";x", 1, "x"},      {"a;;c", 1, ""},
        {"a;;c", 2, "c"},  {"", 0, ""},       {"solo", 0, "solo"}, {"user;pass word;", 1, "pass word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << c.column);
        EXPECT_EQ(GetStringAtColumn(c.text, c.column, ';'), c.expected);
    }
}

TEST(SplitString, AtTheFirstSeparator)
{
    const struct {
        const char* text;
        const char* left;
        const char* right;
    } cases[] = {
        {"user:secret", "user", "secret"},
        {"user:se:cret", "user", "se:cret"},
        {":secret", "", "secret"},
        {"user:", "user", ""},
        {"user", "user", ""},  // no separator: right is emptied
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both start filled, because without a separator the left side takes the whole text and
        // the right side must be cleared.
        wxString left = "old left";
        wxString right = "old right";
        SplitString(c.text, ':', left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

TEST(QbSplitString, PiecesBetweenSeparators)
{
    const struct {
        const char* text;
        std::vector<wxString> pieces;
    } cases[] = {
        {"16;24;32", {"16", "24", "32"}},
        {"a;;b", {"a", "", "b"}},
        {";a", {"", "a"}},
        {"a;", {"a"}},  // a separator at the end adds no piece
        {"a;;", {"a", ""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QbSplitString(c.text, ';'), c.pieces);
    }
}

TEST(PathNames, SplitAtTheLastSlash)
{
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* dir;
    } cases[] = {
        {"/home/me/icon.svg", "/home/me", "icon.svg", "/home/me"},
        {"/icon.svg", "", "icon.svg", ""},
        {"folder/", "folder", "", "folder"},
        // A bare name leaves the folder argument as it was.
        {"icon.svg", "kept", "icon.svg", ""},
        {"", "kept", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A path without a slash keeps this value, while "/icon.svg" replaces it with empty text.
        // QbGetDir returns empty text for both, so it does not tell the root folder from no
        // folder.
        wxString folder = "kept";
        wxString name = "old";
        QbSplitPathName(c.path, folder, name);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(QbGetDir(c.path), c.dir);
    }
}

TEST(PathNames, RedirectAndLabelLinks)
{
    // What follows the old base, here "/icons/a.svg", is put behind the new one.
    EXPECT_EQ(QbRedirectRelativePathname("/old/base/icons/a.svg", "/old/base", "/new/place"), "/new/place/icons/a.svg");
    // The old base is longer than the path, so nothing is left to append and the new base comes
    // back alone.
    EXPECT_EQ(QbRedirectRelativePathname("/x/a.svg", "/longer/than/the/path", "/new"), "/new");

    wxString label = "kept";
    wxString link = "old";
    // The cut is at the last bar, so a label may contain bars but a link may not.
    QbSplitLabelLink("Help|https://example.org/a|b", label, link);
    EXPECT_EQ(label, "Help|https://example.org/a");
    EXPECT_EQ(link, "b");
    label = "kept";
    // Without a bar the whole text is the link and the label stays untouched.
    QbSplitLabelLink("no bar", label, link);
    EXPECT_EQ(label, "kept");
    EXPECT_EQ(link, "no bar");
}

TEST(ContainsSVGTags, OpeningAndClosingTagInAnyCase)
{
    // Both tags must occur, but nothing is parsed: their order does not matter, and a self-closed
    // root fails for want of a closing tag.
    const struct {
        const char* text;
        bool svg;
    } cases[] = {
        {"<SVG width=\"16\"><rect/></svg>", true},
        {"<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"></SVG>", true},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>", false},  // a lone self-closed root
        {"just some copied words", false},
        {"</svg> before <svg", true},  // both are searched from the start
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(containsSVGTags(c.text), c.svg);
    }
}

}  // namespace
