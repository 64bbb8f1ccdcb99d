// The element list's rows without the window: order, kinds, depth, visibility, and the
// selection lists rebuilt from selected rows.
#include <gtest/gtest.h>

#include "ElementListPanelRename.h"
#include "ElementListPanelRows.h"
#include "ElementListRows.h"
#include "PathEditor.h"
#include "document/icon_document.h"

#include "document.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Uses the plain name rather than the label and writes "root" for any row without one. Each
// drawable element in these tests therefore needs an id, or it would read as a second root.
std::vector<std::string> describe(const std::vector<ElementListRow>& rows)
{
    std::vector<std::string> texts;
    for (const ElementListRow& row : rows)
        texts.push_back((row.name.empty() ? "root" : row.name) + "/" + std::to_string(row.depth) +
                        (row.visible ? "" : " hidden"));
    return texts;
}

TEST(ElementListRows, ChildrenTopmostFirstAndOnlyDrawableKinds)
{
    // Shapes inside defs and clipPath are not drawn themselves, so neither they nor their
    // containers get rows. An element hidden by display or by visibility keeps its row and is only
    // marked, so it can still be found in the list.
    auto doc =
        loadIcon("<defs><linearGradient id=\"grad\"><stop offset=\"0\"/></linearGradient><rect id=\"inDefs\"/></defs>"
                 "<rect id=\"A\"/>"
                 "<g id=\"G\"><path id=\"P\" d=\"M0 0\"/><ellipse id=\"E\"/></g>"
                 "<circle id=\"C\" r=\"1\" visibility=\"hidden\"/><line id=\"L\" display=\"none\"/>"
                 "<clipPath id=\"clip\"><rect id=\"inClip\"/></clipPath>");
    EXPECT_EQ(describe(buildElementListRows(*doc)),
              (std::vector<std::string>{"root/0", "L/1 hidden", "C/1 hidden", "G/1", "E/2", "P/2", "A/1"}));
}

TEST(ElementListRows, SelectedRowsBecomeTheSelectionLists)
{
    auto doc = loadIcon("<rect id=\"A\"/><path id=\"single\" d=\"M0 0 L4 4\"/>"
                        "<path id=\"compound\" d=\"M0 0 L1 1 M2 2 L3 3 M5 5 L6 6\"/>");
    const std::vector<ElementListRow> rows = buildElementListRows(*doc);
    // The row numbers passed below depend on this order, so a different one stops the test.
    ASSERT_EQ(describe(rows), (std::vector<std::string>{"root/0", "compound/1", "single/1", "A/1"}));

    // The leftover 42 shows that the lists are emptied before they are filled. Entries kept from
    // an earlier selection would mix with the new ones.
    std::vector<int32_t> indexes{42};
    std::vector<wxlunasvg::Element> elements;
    std::vector<EditableSVGPath> paths;
    // Row 7 does not exist among the four rows and is dropped without making the call fail. The
    // result is true because other rows were usable.
    EXPECT_TRUE(fillSelectionsFromRows(rows, {1, 2, 3, 7}, indexes, elements, paths));
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].getAttribute("id"), "compound");
    const int32_t compound = static_cast<int32_t>(rows[1].element.getOrdinal());
    const int32_t single = static_cast<int32_t>(rows[2].element.getOrdinal());
    // The compound path gives one entry per sub-path and the single path one, 3 + 1 = 4. The
    // rectangle is in the element list but adds no path, so the indexes of the two lists do not
    // match.
    ASSERT_EQ(paths.size(), 4u);  // three sub-paths, then the single path
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(paths[i].isSubPath);
        EXPECT_EQ(paths[i].ordinal, compound);
        EXPECT_EQ(paths[i].countAnchors(), 2);
        // Numbered as sub-path i, as the selected points of that sub-path are.
        ASSERT_FALSE(paths[i].nodes.empty());
        // Each sub-path has two nodes, so its last node has index 1. For the third sub-path that
        // makes 2 * stride + 1, and the minimum stride is enough for paths this short.
        EXPECT_EQ(paths[i].nodes.back().id, i * kNodeNumberMinimumStride + 1);
        // The nodes point back at their path inside this very vector. The pointers hold only while
        // the vector does not move its entries, so they have to be set once it has its final size.
        EXPECT_EQ(paths[i].nodes.back().path, &paths[i]);
    }
    EXPECT_FALSE(paths[3].isSubPath);
    EXPECT_EQ(paths[3].ordinal, single);
    ASSERT_FALSE(paths[3].nodes.empty());
    EXPECT_EQ(paths[3].nodes.front().ordinal, single);

    // An empty selection returns false and still clears all three lists, so nothing of the earlier
    // selection survives.
    EXPECT_FALSE(fillSelectionsFromRows(rows, {}, indexes, elements, paths));
    EXPECT_TRUE(indexes.empty() && elements.empty() && paths.empty());
}

// Every character 7 pixels wide, the ellipsis too.
int sevenPixelsEach(const wxString& text)
{
    // The length counts characters, not bytes, so the ellipsis is 7 wide although it takes three
    // bytes in UTF-8.
    return int(text.length()) * 7;
}

// The pointer leads into the given rows and is valid only while they live unchanged. A name that
// is not found gives null, which the table's loop checks before using a row.
const ElementListRow* rowNamed(const std::vector<ElementListRow>& rows, const std::string& name)
{
    for (const ElementListRow& row : rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

TEST(ElementListRowText, ADeepRowKeepsTwelveCharactersOfItsNameAndEndsWithAnEllipsis)
{
    auto doc = loadIcon("<g id=\"g1\"><g id=\"g2\"><g id=\"g3\"><g id=\"g4\">"
                        "<path id=\"background-highlight-shape\" d=\"M0 0 L4 4\"/><path d=\"M0 0 L4 4\"/>"
                        "</g></g></g></g>");
    const std::vector<ElementListRow> rows = buildElementListRows(*doc);
    ASSERT_EQ(rows.size(), 7u);
    // The unnamed path is written after the named one, so it lies above it and comes first: the
    // root, four groups, then this row at index 5.
    const ElementListRow& unnamed = rows[5];
    ASSERT_TRUE(unnamed.name.empty());
    struct Case {
        const char* what;
        const ElementListRow* row;
        int rowWidth;
        int box;           // the thumbnail frame's left edge
        const char* text;  // the name as the row shows it
    };
    // Each step of depth moves the frame 24 to the right: 28 + 5 * 24 = 148. The name starts 32
    // after the frame and ends 4 before the row's edge. In a row 250 wide that would leave 66 for
    // a long name, so the frame moves back to 123 and leaves 246 - 155 = 91, twelve characters and
    // the ellipsis. The placeholder needs only 42 and keeps all its steps. At 120 the frame cannot
    // go below 28, and 116 - 60 = 56 holds seven characters and the ellipsis.
    const Case cases[] = {
        {"five deep, the pane's first width: the indentation stops short", rowNamed(rows, "background-highlight-shape"),
         250, 123, "background-h\xE2\x80\xA6"},
        {"five deep in a wide pane: all five steps and the whole name", rowNamed(rows, "background-highlight-shape"),
         400, 148, "background-highlight-shape"},
        {"five deep with a short placeholder: all five steps", &unnamed, 250, 148, "<path>"},
        {"one deep", rowNamed(rows, "g1"), 250, 52, "g1"},
        {"a pane too narrow for any indentation", rowNamed(rows, "background-highlight-shape"), 120, 28,
         "backgro\xE2\x80\xA6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.row, nullptr);
        const ElementListRowPlace place = elementListRowPlace(*c.row, c.rowWidth, sevenPixelsEach);
        EXPECT_EQ(place.box, c.box);
        const wxString shown = elementListShownName(*c.row, place.nameWidth, sevenPixelsEach);
        EXPECT_EQ(shown.utf8_string(), c.text);
        // The ellipsis is shown even where not one character fits, so its 7 pixels are the least a
        // shown name can take.
        EXPECT_LE(sevenPixelsEach(shown), std::max(place.nameWidth, 7));
        // The name's space ends 4 before the row's right edge. Where the name would start beyond
        // that point, the width is zero and not negative.
        EXPECT_EQ(place.name + place.nameWidth, std::max(c.rowWidth - 4, place.name));
    }
    // The tooltip gives the whole name, also where a narrow row cuts it.
    EXPECT_EQ(elementListToolTip(*rowNamed(rows, "background-highlight-shape")).utf8_string(),
              "background-highlight-shape");
}

TEST(ElementListRowText, AHugeNameIsCutBeforeItIsMeasuredAndInTheTooltip)
{
    struct Case {
        const char* what;
        std::string name;
        wxString character;
    };
    // The second name is 5000 characters in 10000 bytes, so a cut made in bytes could split a
    // character or keep the wrong number of them.
    const Case cases[] = {
        {"ten million letters", std::string(10'000'000, 'a'), "a"},
        {"two-byte characters",
         [] {
             std::string name;
             for (int i = 0; i < 5000; ++i)
                 name += "\xC3\xA9";
             return name;
         }(),
         wxString::FromUTF8("\xC3\xA9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ElementListRow row;
        row.name = c.name;
        row.depth = 5;
        std::size_t longestMeasured = 0;
        // Wraps the measuring and notes the longest text it is given. The width would come out
        // right even if the whole name were measured, so only this record shows that it was cut
        // first.
        const ElementListMeasure measure = [&](const wxString& text) {
            longestMeasured = std::max(longestMeasured, text.length());
            return sevenPixelsEach(text);
        };
        const ElementListRowPlace place = elementListRowPlace(row, 250, measure);
        const wxString shown = elementListShownName(row, place.nameWidth, measure);
        EXPECT_LE(longestMeasured, 1000u);
        EXPECT_TRUE(shown.EndsWith(wxString::FromUTF8("\xE2\x80\xA6")));
        // The twelve characters a deep row keeps, plus the ellipsis.
        EXPECT_GE(shown.length(), 13u);
        EXPECT_EQ(shown.Left(12), wxString(c.character[0], 12));
        const wxString tip = elementListToolTip(row);
        // The tooltip holds 1000 characters of the name and one more in place of the rest.
        EXPECT_EQ(tip.length(), 1001u);
        EXPECT_EQ(tip.Left(1000), wxString(c.character[0], 1000));
    }
}

}  // namespace

// The name field across a row: over the name while the row leaves room to type, reaching left
// over the indentation of a deep row in a narrow list, never left of the root's name.
TEST(ElementListRowText, TheRenameFieldReachesOverTheIndentationOfADeepRow)
{
    // Where the root's name starts, which is the furthest left the field may reach.
    const int root = 60;
    // A place lists the frame, the name's start and the name's width. The field keeps the right
    // end of the name: 180 + 66 = 246, and 246 - 160 = 86 is the new start. With 180 + 20 = 200
    // the start would be 40, left of the root's name, so it stops at 60 and only 140 remain.
    const struct {
        const char* what;
        ElementListRowPlace place;
        int x, width;
    } cases[] = {
        {"a top-level row: over its name", {52, 84, 162}, 84, 162},
        {"five deep in a wide list: over its name", {148, 180, 216}, 180, 216},
        {"five deep in a narrow list: reaching left until 160 wide", {148, 180, 66}, 86, 160},
        {"in a list too narrow for 160: from the root's name on", {148, 180, 20}, 60, 140},
        {"a row with no room for its name at all", {148, 180, 0}, 60, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ElementListFieldSpan span = elementListRenameSpan(c.place, root, 160);
        EXPECT_EQ(span.x, c.x);
        EXPECT_EQ(span.width, c.width);
    }
}
