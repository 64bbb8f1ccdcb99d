// The element list's decisions without a window: labels, pointer rows and boundaries, the
// drop of a dragged row, the rename guard and trim, the anchor marquee, and the thumbnails
// over the checkerboard.
#include <gtest/gtest.h>

#include "Checkerboard.h"
#include "ElementListPanelDrop.h"
#include "ElementListPanelMarquee.h"
#include "ElementListPanelPointer.h"
#include "ElementListPanelRename.h"
#include "ElementListPanelRows.h"
#include "ElementListPanelThumbnail.h"
#include "PathEditor.h"
#include "PathNodeNumbers.h"
#include "Selection.h"
#include "SvgSanitizer.h"
#include "document/icon_document.h"

#include "svgelement.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Writes each row as its label, a slash and its depth, with " hidden" added when the row is not
// visible. One comparison of string lists then checks text, nesting, visibility and order
// together, and a failure prints the whole tree rather than a single differing field.
std::vector<std::string> labels(const std::vector<ElementListRow>& rows)
{
    std::vector<std::string> texts;
    for (const ElementListRow& row : rows)
        texts.push_back(elementListLabel(row) + "/" + std::to_string(row.depth) + (row.visible ? "" : " hidden"));
    return texts;
}

TEST(ElementListLabels, RowsOfTheTreeWithNamesOrPlaceholders)
{
    // Rows run from the topmost element down, the reverse of the order in the markup: the circle
    // written last becomes row 1, and A, the first shape, comes at the end. The defs and their
    // gradient give no row. A path with two M commands counts as compound, one with a single M as
    // a plain path.
    auto doc = loadIcon(
        "<defs><linearGradient id=\"grad\"><stop offset=\"0\"/><stop offset=\"1\"/></linearGradient></defs>"
        "<rect id=\"A\" width=\"4\" height=\"4\"/>"
        "<g id=\"G\"><path id=\"P\" d=\"M0 0 L4 4\"/><ellipse id=\"E\" rx=\"2\" ry=\"2\"/></g>"
        "<path d=\"M0 0 L4 4 M8 8 L9 9\"/><path d=\"M0 0 L4 4\"/><g/><rect/><ellipse/><line/>"
        "<polyline points=\"0 0 1 1\"/><polygon points=\"0 0 1 1 1 0\"/><circle r=\"1\" visibility=\"hidden\"/>");
    // The object model reads a circle as an ellipse.
    EXPECT_EQ(labels(buildElementListRows(*doc)),
              (std::vector<std::string>{"<svg_icon>/0", "<ellipse>/1 hidden", "<polygon>/1", "<polyline>/1", "<line>/1",
                                        "<ellipse>/1", "<rectangle>/1", "<group>/1", "<path>/1", "<compound path>/1",
                                        "G/1", "E/2", "P/2", "A/1"}));

    // Named, the compound path shows its name.
    auto named = loadIcon("<path id=\"holes\" d=\"M0 0 L4 4 M8 8 L9 9\"/>");
    EXPECT_EQ(labels(buildElementListRows(*named)), (std::vector<std::string>{"<svg_icon>/0", "holes/1"}));
    // A null element still gets a placeholder, so asking for one does not require an element.
    EXPECT_EQ(elementListPlaceholder(wxlunasvg::Element()), "<untitled>");
}

// The groups carry no visibility attribute of their own here, so their hidden mark has to come
// from their children. One visible child is enough to keep a group shown, and an empty group
// counts as visible although it has no visible child.
TEST(ElementListLabels, AGroupWhoseChildrenAreAllHiddenShowsAsHidden)
{
    const std::string hidden = " visibility=\"hidden\"";
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> expected;
    };
    // In the nested case H is hidden because its only child is, and G then counts H as a hidden
    // child like b. The answer therefore has to be worked out from the innermost group outwards.
    const Case cases[] = {
        {"all hidden",
         "<g id=\"G\"><rect id=\"a\"" + hidden + "/><rect id=\"b\"" + hidden + "/></g>",
         {"<svg_icon>/0", "G/1 hidden", "b/2 hidden", "a/2 hidden"}},
        {"one shown",
         "<g id=\"G\"><rect id=\"a\"" + hidden + "/><rect id=\"b\"/></g>",
         {"<svg_icon>/0", "G/1", "b/2", "a/2 hidden"}},
        {"empty group", "<g id=\"G\"/>", {"<svg_icon>/0", "G/1"}},
        {"nested, all hidden",
         "<g id=\"G\"><g id=\"H\"><rect id=\"a\"" + hidden + "/></g><rect id=\"b\"" + hidden + "/></g>",
         {"<svg_icon>/0", "G/1 hidden", "b/2 hidden", "H/2 hidden", "a/3 hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = loadIcon(c.body);
        EXPECT_EQ(labels(buildElementListRows(*doc)), c.expected);
    }
}

// The row is the one the pointer is in, while the insertion index is the boundary nearest to it,
// where boundary n lies above row n. Both count from the first visible row, and both give -1 when
// there is no answer.
TEST(ElementListPointer, RowsAndBoundariesUnderThePointer)
{
    struct Case {
        const char* name;
        int y, firstVisible, rowHeight, count;
        int row, insertion;
    };
    // With rows 30 high, y 64 lies 4 below the top of row 2 and goes to boundary 2, while y 75 is
    // exactly in the middle and already goes to boundary 3. The last boundary, 5, is at y 150 and
    // still answers at 160 but not at 200. Boundary 0 is never offered, since nothing can be
    // dropped above the root. A row height or count of zero gives -1 for both.
    const Case cases[] = {
        {"top of the root row", 0, 0, 30, 5, 0, -1},
        {"lower half of the root row", 20, 0, 30, 5, 0, 1},
        {"middle of row 2", 75, 0, 30, 5, 2, 3},
        {"upper half of row 2", 64, 0, 30, 5, 2, 2},
        {"last pixel of the last row", 149, 0, 30, 5, 4, 5},
        {"below the rows", 160, 0, 30, 5, -1, 5},
        {"far below the rows", 200, 0, 30, 5, -1, -1},
        {"above the window", -5, 0, 30, 5, -1, -1},
        {"scrolled by three rows", 10, 3, 30, 10, 3, 3},
        {"scrolled, lower half", 20, 3, 30, 10, 3, 4},
        {"no rows", 10, 0, 30, 0, -1, -1},
        {"no row height", 10, 0, 0, 5, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(elementListRowAt(c.y, c.firstVisible, c.rowHeight, c.count), c.row);
        EXPECT_EQ(elementListInsertionAt(c.y, c.firstVisible, c.rowHeight, c.count), c.insertion);
    }
    // A boundary's y is its distance from the first visible row in row heights: (4 - 3) * 30 = 30.
    // One scrolled off the top comes out negative, (2 - 3) * 30 = -30, and is not clamped to the
    // window's edge.
    EXPECT_EQ(elementListBoundaryY(4, 3, 30), 30);
    EXPECT_EQ(elementListBoundaryY(2, 3, 30), -30);
}

// Holds one tree and its rows for the drop decisions. The rows' elements refer into the document,
// so the document has to stay alive as long as the rows are used.
class ElementListDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rows: 0 svg, 1 T, 2 G, 3 E, 4 P, 5 A; then 6 H holding 7 Q, the last row.
        doc = loadIcon("<g id=\"H\"><path id=\"Q\" d=\"M0 0 L1 1\"/></g><rect id=\"A\"/>"
                       "<g id=\"G\"><path id=\"P\" d=\"M0 0 L1 1\"/><ellipse id=\"E\"/></g><rect id=\"T\"/>");
        rows = buildElementListRows(*doc);
    }
    // Finds the row index for an id, with "svg" standing for the root at row 0. A missing id is
    // reported with ADD_FAILURE, because the fatal gtest assertions cannot be used in a function
    // that returns a value. Callers index the rows with the result directly, so the ids in a table
    // must exist in the tree.
    int row(const std::string& id) const
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].name == id || (id == "svg" && i == 0))
                return static_cast<int>(i);
        ADD_FAILURE() << "no row " << id;
        return -1;
    }
    // Keeps the order in which the ids are given, so a case can list its selection in an order
    // other than that of the rows.
    std::vector<wxlunasvg::Element> elements(std::initializer_list<const char*> ids) const
    {
        std::vector<wxlunasvg::Element> result;
        for (const char* id : ids)
            result.push_back(rows[row(id)].element);
        return result;
    }

    std::unique_ptr<wxlunasvg::Document> doc;
    std::vector<ElementListRow> rows;
};

TEST_F(ElementListDropTest, DecisionTable)
{
    // The insertion numbers in the table are tied to this exact order of rows. Should the tree
    // change, the test stops here instead of failing in case after case.
    ASSERT_EQ(labels(rows),
              (std::vector<std::string>{"<svg_icon>/0", "T/1", "G/1", "E/2", "P/2", "A/1", "H/1", "Q/2"}));
    // The pressed row is where the drag began, and the selection is what would move. Boundary n
    // lies above row n, so with eight rows boundary 8 is the one below Q. The mode and target
    // matter only for accepted drops.
    struct Case {
        const char* name;
        const char* pressed;
        std::initializer_list<const char*> selected;
        int insertion;
        bool alt;
        bool accepted;
        int mode;
        const char* target;
    };
    // A is row 5, so boundaries 5 and 6 are its own edges and a drop there would change nothing. G
    // covers rows 2 to 4: boundary 4 is inside it and 5 is its lower edge, both refused. An
    // accepted drop names the row below the boundary with mode 5; at boundary 8 there is no such
    // row, so it names the last row with mode 6. One selected element that may not go there
    // refuses the whole drop, even when another was pressed.
    const Case cases[] = {
        {"own top edge", "A", {"A"}, 5, false, false, 0, ""},
        {"own bottom edge", "A", {"A"}, 6, false, false, 0, ""},
        {"above the root", "A", {"A"}, 0, false, false, 0, ""},
        {"no insertion index", "A", {"A"}, -1, false, false, 0, ""},
        {"past the last boundary", "A", {"A"}, 9, false, false, 0, ""},
        {"on the boundary above T", "A", {"A"}, 1, false, true, 5, "T"},
        {"with Alt: a copy", "A", {"A"}, 1, true, true, 5, "T"},
        {"into the group above E", "A", {"A"}, 3, false, true, 5, "E"},
        {"below the last row", "T", {"T"}, 8, false, true, 6, "Q"},
        {"group into its own subtree", "G", {"G"}, 4, false, false, 0, ""},
        {"group just below its own subtree", "G", {"G"}, 5, false, false, 0, ""},
        {"group on the boundary above its last row", "H", {"H"}, 7, false, false, 0, ""},
        {"group below the last row, its own", "H", {"H"}, 8, false, false, 0, ""},
        {"group below the last row of another", "G", {"G"}, 8, false, true, 6, "Q"},
        {"pressed sibling, selected group, inside the group", "A", {"G", "A"}, 4, false, false, 0, ""},
        {"pressed sibling, selected group, on the group", "T", {"T", "G"}, 2, false, false, 0, ""},
        {"pressed sibling, selected group, elsewhere", "A", {"G", "A"}, 1, false, true, 5, "T"},
        {"root selected", "A", {"svg", "A"}, 1, false, false, 0, ""},
        {"root pressed", "svg", {"svg"}, 3, false, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ElementListDrop drop =
            decideElementListDrop(rows, row(c.pressed), c.insertion, elements(c.selected), c.alt);
        EXPECT_EQ(drop.accepted, c.accepted);
        // Rejected cases name no target, so they must leave the loop before the target is looked
        // up. A drop wrongly rejected has already failed above and need not fail again on its
        // mode.
        if (!c.accepted || !drop.accepted)
            continue;
        EXPECT_EQ(drop.mode, c.mode);
        // The target is handed over as the element's ordinal, not as its row index, so the
        // expected row is translated first.
        EXPECT_EQ(drop.targetOrdinal, rows[row(c.target)].element.getOrdinal());
        EXPECT_EQ(drop.copy, c.alt);
    }
    // With no rows even index 0 is out of range, and 42 lies past the eight rows. Both have to be
    // refused before the pressed row is read.
    EXPECT_FALSE(decideElementListDrop({}, 0, 1, {}, false).accepted);
    EXPECT_FALSE(decideElementListDrop(rows, 42, 1, {}, false).accepted);
}

TEST(ElementListRename, TrailingWhiteSpaceGoesLeadingStays)
{
    // Leading blanks are kept while blanks, tabs and line ends at the end go, so a name of blanks
    // alone becomes empty. Characters that have a meaning in markup pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {{"  ab  ", "  ab"}, {"ab\t\n", "ab"}, {"   ", ""},
                                                         {"", ""},           {"a b", "a b"},   {"<&\"'>", "<&\"'>"}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(elementListNewName(wxString::FromUTF8(typed)), wxString::FromUTF8(stored));
    }
    // A saved name must open again: it is cut to the longest id the door lets in, in characters.
    const wxString longest(wxUniChar(0x00E9), kSanitizerMaxNameLength);
    // The letter used takes two bytes in UTF-8, so a limit counted in bytes would already shorten
    // this name. Counted in characters it is exactly at the limit and stays whole, and the next
    // line loses just its three extra letters.
    EXPECT_EQ(elementListNewName(longest), longest);
    EXPECT_EQ(elementListNewName(longest + "xyz"), longest);
}

TEST(ElementListRename, CommitsOnlyWhileTheRowHoldsTheSameElement)
{
    auto doc = loadIcon("<rect id=\"A\"/><rect id=\"B\"/>");
    std::vector<ElementListRow> rows = buildElementListRows(*doc);
    // The renaming remembers the row together with the element it held at the start. That pair is
    // what the guard compares with the current rows before a typed name may be stored.
    const ElementListRenaming renaming = startElementListRenaming(rows, 2);  // svg, B, A
    ASSERT_TRUE(renaming.isOpen());
    ASSERT_EQ(rows[2].name, "A");
    EXPECT_TRUE(mayCommitElementListRenaming(rows, renaming));
    // Rebuilding gives a new list of rows, so the guard has to recognise the element itself and
    // cannot rely on the old row objects.
    rows = buildElementListRows(*doc);  // rebuilt, unchanged: still A
    EXPECT_TRUE(mayCommitElementListRenaming(rows, renaming));

    // An element placed on top while the field is open: row 2 holds B now.
    wxlunasvg::SVGElement* root = doc->documentModifiableElement().element();
    // Added as the last child, the clone is drawn on top and becomes row 1. That moves the first B
    // to row 2 and A to row 3, so a commit by row number alone would now rename B.
    root->addChild(doc->getElementById("B").element()->clone(true));
    rows = buildElementListRows(*doc);
    ASSERT_EQ(rows[2].name, "B");
    EXPECT_FALSE(mayCommitElementListRenaming(rows, renaming));
    // Only rows 0 and 1 remain, so the remembered index 2 is past the end. The guard has to check
    // the range before it compares elements.
    rows.resize(2);  // the row is gone altogether
    EXPECT_FALSE(mayCommitElementListRenaming(rows, renaming));

    // An index outside the rows opens nothing, and a renaming that is not open can never be
    // committed, as the last check shows.
    EXPECT_FALSE(startElementListRenaming(rows, -1).isOpen());
    EXPECT_FALSE(startElementListRenaming(rows, 7).isOpen());
    EXPECT_FALSE(mayCommitElementListRenaming(rows, ElementListRenaming{}));
}

// The selected anchor points are shared state outside the fixture, so they are emptied after each
// test. Otherwise points left by one test would show up in the next.
class ElementListMarqueeTest : public ::testing::Test {
protected:
    void TearDown() override { emptySelectedAnchorPoints(); }
    // Gives the node numbers in the order in which the points are stored, so comparing the result
    // checks their order too. The ordinals are left out and compared separately.
    static std::vector<std::string> selected()
    {
        std::vector<std::string> texts;
        for (const SelectedPoint& point : *getSelectedAnchorPoints())
            texts.push_back(std::to_string(point.nodeId));
        return texts;
    }
};

TEST_F(ElementListMarqueeTest, AnchorsOfEverySubPathHiddenRowsAndTheClosingAnchorSkipped)
{
    // A compound path of two closed triangles, the second closing with a curve onto its start;
    // a hidden path over the same place.
    auto doc = loadIcon("<path id=\"hidden\" visibility=\"hidden\" d=\"M1 1 L2 2\"/>"
                        "<path id=\"c\" d=\"M0 0 L10 0 L10 10 Z M20 20 L30 20 C30 25 25 30 20 20 Z\"/>");
    // The compound path is written last and so becomes row 1; the hidden path under it is row 2.
    const std::vector<ElementListRow> rows = buildElementListRows(*doc);
    ASSERT_EQ(rows.size(), 3u);
    const int32_t ordinal = static_cast<int32_t>(rows[1].element.getOrdinal());
    std::vector<int32_t> indexes;
    std::vector<wxlunasvg::Element> elements;
    std::vector<EditableSVGPath> paths;
    // Splits the compound path into its sub-paths, the same split whose numbering the marquee has
    // to follow.
    fillSelectionsFromRows(rows, {1}, indexes, elements, paths);
    ASSERT_EQ(paths.size(), 2u);
    const int32_t stride = paths[1].nodeNumberStride;
    // A node's number is its sub-path's index times the stride plus its index within that
    // sub-path. With two sub-paths, node 1 of the second is stride + 1, so it cannot be mistaken
    // for node 1 of the first.
    auto number = [&](int subPath, int node) { return std::to_string(subPath * stride + node); };
    // Which node indexes are the anchors of the second sub-path.
    std::vector<int> anchors;
    // The curve's control points sit in the same node list, so the anchors' indexes are picked out
    // instead of being counted up from 0.
    for (std::size_t i = 0; i < paths[1].nodes.size(); ++i)
        if (paths[1].nodes[i].isAnchor())
            anchors.push_back(int(i));
    // The last anchor lies on the start only if the sub-path is closed and ends with a curve.
    // Without both, leaving out the closing anchor below would drop a real corner.
    ASSERT_TRUE(paths[1].closed && paths[1].endsWithCurve);

    // A point no node has is selected beforehand, so the next call shows that a marquee without
    // toggle replaces the selection and does not add to it.
    addSelectedAnchorPoint({ordinal, 999});
    // The box covers both triangles and the hidden path's points 1,1 and 2,2. A point of the
    // hidden path would appear as an extra entry in the selection.
    selectAnchorPointsInBox(rows, {-1, -1, 31, 31}, false);
    std::vector<std::string> expected{number(0, 0), number(0, 1), number(0, 2)};
    for (std::size_t k = 0; k + 1 < anchors.size(); ++k)  // the closing anchor left out
        expected.push_back(number(1, anchors[k]));
    EXPECT_EQ(selected(), expected);
    for (const SelectedPoint& point : *getSelectedAnchorPoints())
        EXPECT_EQ(point.ordinal, ordinal);

    // Toggling over the first triangle takes its anchors out again; a second toggle adds them
    // back; the border counts as inside.
    selectAnchorPointsInBox(rows, {0, 0, 10, 10}, true);
    // The box's edges run exactly through 0,0, 10,0 and 10,10, so these three go only if the
    // border counts. They were the first three entries, which leaves the second triangle's
    // anchors.
    EXPECT_EQ(selected(), std::vector<std::string>(expected.begin() + 3, expected.end()));
    selectAnchorPointsInBox(rows, {0, 0, 10, 10}, true);
    // Only the number is compared, since anchors that are added back need not return to their old
    // places in the list.
    EXPECT_EQ(selected().size(), expected.size());

    // Without toggle, a box over nothing empties the selection.
    selectAnchorPointsInBox(rows, {100, 100, 200, 200}, false);
    EXPECT_TRUE(getSelectedAnchorPoints()->empty());
}

}  // namespace

namespace {

// The board's squares start with `square` at the corner; a picture with alpha is laid over it.
TEST(ElementListThumbnail, CheckerboardAndPicturesOverIt)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const CheckerboardColours colours = checkerboardColours(dark);
        // The squares are 2 wide, so a pixel has the square colour when x / 2 + y / 2, in whole
        // numbers, is even. At 7,3 that is 3 + 1 = 4, a square; at 4,3 it is 2 + 1 = 3, the base
        // colour.
        const wxImage board = checkerboardImage(8, 4, 2, dark);
        ASSERT_TRUE(board.IsOk());
        EXPECT_FALSE(board.HasAlpha());
        for (const auto& [x, y, square] : std::vector<std::tuple<int, int, bool>>{
                 {0, 0, true}, {1, 1, true}, {2, 0, false}, {0, 2, false}, {2, 2, true}, {7, 3, true}, {4, 3, false}})
            EXPECT_EQ(wxColour(board.GetRed(x, y), board.GetGreen(x, y), board.GetBlue(x, y)),
                      square ? colours.square : colours.base)
                << x << "," << y;

        // Both pixels are white, the left one opaque and the right one fully transparent. Only the
        // alpha can make them differ afterwards. The alpha channel has to be created before single
        // alpha values are set.
        wxImage picture(2, 1);
        picture.SetAlpha();
        picture.SetRGB(0, 0, 255, 255, 255);
        picture.SetAlpha(0, 0, 255);
        picture.SetRGB(1, 0, 255, 255, 255);
        picture.SetAlpha(1, 0, 0);
        // With squares 1 wide, pixel 1,0 falls on the base colour, which must show through the
        // transparent pixel unmixed. The result has no alpha channel left, because the board fills
        // whatever the picture leaves open.
        const wxImage laid = overCheckerboard(picture, 1, dark);
        ASSERT_TRUE(laid.IsOk());
        EXPECT_FALSE(laid.HasAlpha());
        EXPECT_EQ(wxColour(laid.GetRed(0, 0), laid.GetGreen(0, 0), laid.GetBlue(0, 0)), *wxWHITE);
        EXPECT_EQ(wxColour(laid.GetRed(1, 0), laid.GetGreen(1, 0), laid.GetBlue(1, 0)), colours.base);
    }
    // A width of zero, a square of zero and an invalid picture each give an invalid image, which
    // callers can test with IsOk.
    EXPECT_FALSE(checkerboardImage(0, 4, 2, false).IsOk());
    EXPECT_FALSE(checkerboardImage(4, 4, 0, false).IsOk());
    EXPECT_FALSE(overCheckerboard(wxImage(), 2, false).IsOk());
}

// A white disc on the light interface's board, stretched over the whole square as every
// element is: white in the middle, the board's squares in the corners; nothing for an element
// that draws nothing or a bad size.
TEST(ElementListThumbnail, AnElementOfTheListsColourShowsOverTheBoard)
{
    auto doc = loadIcon("<circle id=\"white\" cx=\"16\" cy=\"16\" r=\"8\" fill=\"#fff\"/><g id=\"empty\"/>");
    const wxlunasvg::Element white = doc->getElementById("white");
    // The arguments are the element, the side in pixels, the dark flag and the width of the
    // board's squares. The disc spans only 8 to 24 in the icon and is scaled up to the 22 pixel
    // side, so just the corners stay uncovered.
    const wxImage image = renderElementListThumbnail(white, 22, false, 4);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(22, 22));
    EXPECT_FALSE(image.HasAlpha());
    const CheckerboardColours colours = checkerboardColours(false);
    const auto colourAt = [&](int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    EXPECT_EQ(colourAt(11, 11), *wxWHITE);
    EXPECT_EQ(colourAt(0, 0), colours.square);
    // Pixel 21 lies in square 21 / 4 = 5, an odd number. One such coordinate gives the base
    // colour, and two, 5 + 5 = 10, give the square colour again at 21,21.
    EXPECT_EQ(colourAt(21, 0), colours.base);
    EXPECT_EQ(colourAt(0, 21), colours.base);
    EXPECT_EQ(colourAt(21, 21), colours.square);
    EXPECT_FALSE(renderElementListThumbnail(doc->getElementById("empty"), 22, false, 4).IsOk());
    EXPECT_FALSE(renderElementListThumbnail(white, 0, false, 4).IsOk());
    EXPECT_FALSE(renderElementListThumbnail(white, 22, false, 0).IsOk());
    EXPECT_FALSE(renderElementListThumbnail(wxlunasvg::Element(), 22, false, 4).IsOk());
}

}  // namespace
