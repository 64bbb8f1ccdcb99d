// The process-wide selection: element queries, adding descendants, anchor points, the
// selection box and lookup by ordinal.
#include <gtest/gtest.h>

#include "EditorHost.h"
#include "PathEditor.h"
#include "Selection.h"

#include "document.h"
#include "svgelement.h"

#include <memory>
#include <string>

namespace {

using wxlunasvg::Document;
using wxlunasvg::Element;

// Runs the process-wide selection functions against small SVG documents, with a recording host
// installed in place of the usual one. The selected elements, paths and anchor points outlive a
// single test, so the fixture clears them before and after each one and then puts the previous
// host back. A typical test loads a body, selects elements by id, calls the function under test
// and compares ids, flags, boxes or what the host was handed. Elements come from the loaded
// document, so load has to run before el or select.
class RecordingHost : public EditorHost {
public:
    bool isSnapToGridOn() const override { return false; }
    // Keeps a copy of the last list and counts the calls, so a test can tell being handed an empty
    // list from not being called at all.
    void selectFromElements(const std::vector<Element>& elements) override
    {
        ++calls;
        handed = elements;
    }
    int calls = 0;
    std::vector<Element> handed;
};

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The returned host is handed back in TearDown, because host_ is destroyed with the
        // fixture and must not stay installed after it.
        previous_ = setEditorHost(&host_);
        reset();
    }
    void TearDown() override
    {
        reset();
        setEditorHost(previous_);
    }
    // Both calls are needed: clearing the elements leaves the anchor points in place, and they
    // would reach the next test.
    static void reset()
    {
        clearSelectedElements();
        emptySelectedAnchorPoints();
    }
    void load(const std::string& body)
    {
        doc_ = Document::loadFromData("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">" + body +
                                      "</svg>");
        ASSERT_TRUE(doc_);
        doc_->updateLayout();
    }
    // A missing id is reported as a non-fatal failure that names it, and the null element is still
    // returned, so the test runs on.
    Element el(const char* id) const
    {
        Element e = doc_->getElementById(id);
        EXPECT_FALSE(e.isNull()) << id;
        return e;
    }
    // Replaces the selection instead of adding to it, so the cases of a table do not mix. The
    // order of the ids is kept, and the expected lists rely on it.
    void select(std::initializer_list<const char*> ids)
    {
        clearSelectedElements();
        for (const char* id : ids)
            getSelectedElements()->push_back(el(id));
    }
    // Reads the ids in selection order, so comparing the result checks the order as well as the
    // membership.
    std::vector<std::string> selectedIds() const
    {
        std::vector<std::string> ids;
        for (const Element& e : *getSelectedElements())
            ids.push_back(e.getAttribute("id"));
        return ids;
    }

    RecordingHost host_;
    EditorHost* previous_ = nullptr;
    std::unique_ptr<Document> doc_;
};

// Descendants are appended behind what is already selected, in document order, and an element
// already present is not added again. With d and a selected, the walk below a reaches b, c, d and
// e, and skips d, which gives d, a, b, c, e.
TEST_F(SelectionTest, AddingChildrenAddsEachDescendantOnce)
{
    load("<g id=\"a\"><g id=\"b\"><rect id=\"c\"/><rect id=\"d\"/></g><rect id=\"e\"/></g><rect id=\"f\"/>");
    const struct {
        std::initializer_list<const char*> selected;
        std::vector<std::string> expected;
    } cases[] = {
        {{"b"}, {"b", "c", "d"}},
        {{"a", "b", "d"}, {"a", "b", "d", "c", "e"}},  // nested groups and an already selected child
        {{"d", "a"}, {"d", "a", "b", "c", "e"}},
        {{"f"}, {"f"}},
    };
    for (const auto& c : cases) {
        select(c.selected);
        // Zeroed for each case, so that the check for exactly one call covers this case alone.
        host_.calls = 0;
        addChildrenToSelectedElements();
        EXPECT_EQ(selectedIds(), c.expected);
        EXPECT_EQ(host_.calls, 1);
        // The host receives the whole selection, not just the additions: for b it is handed three
        // elements.
        EXPECT_EQ(host_.handed.size(), c.expected.size());
    }

    clearSelectedElements();
    host_.calls = 0;
    addChildrenToSelectedElements();
    EXPECT_FALSE(hasSelectedElements());
    EXPECT_EQ(host_.calls, 0);  // nothing selected: the element list is left alone
}

// One matching element is enough for a kind query: single and compound together count as having
// compound paths. The sibling query needs the same parent for all, which rect and inner do not
// have. An empty selection answers false to all five, the sibling query included.
TEST_F(SelectionTest, KindAndSiblingQueries)
{
    load("<g id=\"g\"><rect id=\"inner\"/></g><rect id=\"rect\"/><circle id=\"circle\" r=\"2\"/>"
         "<path id=\"single\" d=\"M0,0L1,1\"/><path id=\"compound\" d=\"M0,0L1,1M5,5L6,6\"/>");
    const struct {
        std::initializer_list<const char*> ids;
        bool groups, paths, basics, compounds, siblings;
    } cases[] = {
        {{}, false, false, false, false, false},
        {{"g"}, true, false, false, false, true},
        {{"rect", "circle"}, false, false, true, false, true},
        {{"circle"}, false, false, true, false, true},
        {{"single"}, false, true, false, false, true},
        {{"single", "compound"}, false, true, false, true, true},
        {{"rect", "inner"}, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        select(c.ids);
        EXPECT_EQ(hasGroupsInSelectedElements(), c.groups);
        EXPECT_EQ(hasPathsInSelectedElements(), c.paths);
        EXPECT_EQ(hasBasicElementsInSelectedElements(), c.basics);
        EXPECT_EQ(hasCompoundPathsInSelectedElements(), c.compounds);
        EXPECT_EQ(onlySiblingsInSelectedElements(), c.siblings);
        EXPECT_EQ(countSelectedElements(), static_cast<int>(c.ids.size()));
    }

    // The root has no parent: alone it is its own sibling group, with a child it is not.
    clearSelectedElements();
    getSelectedElements()->push_back(doc_->documentElement());
    EXPECT_TRUE(onlySiblingsInSelectedElements());
    getSelectedElements()->push_back(el("rect"));
    EXPECT_FALSE(onlySiblingsInSelectedElements());

    select({"rect"});
    // The element is looked up afresh, so membership has to recognise the same node through a
    // separate handle.
    EXPECT_TRUE(isInSelectedElements(doc_->getElementById("rect")));
    EXPECT_FALSE(isInSelectedElements(el("circle")));
    EXPECT_FALSE(isInSelectedElements(Element()));
}

// The anchor points form a list that accepts duplicates, so four additions give four entries
// although two are equal. Removing a point drops each equal entry, removing by ordinal drops all
// the points of that element, and both return whether anything was removed.
TEST_F(SelectionTest, AnchorPoints)
{
    addSelectedAnchorPoint({7, 1});
    addSelectedAnchorPoint({7, 2});
    addSelectedAnchorPoint({7, 1});
    addSelectedAnchorPoint({8, 1001});
    EXPECT_TRUE(isSelectedAnchorPoint({8, 1001}));
    // Ordinal and node id must both match: ordinal 8 is present, but only with node 1001.
    EXPECT_FALSE(isSelectedAnchorPoint({8, 1}));

    clearSelectedElements();  // leaves anchor points
    ASSERT_EQ(getSelectedAnchorPoints()->size(), 4u);

    // The argument is an entry of the very list being changed, so the removal must still compare
    // with the right value while entries shift. What remains is {7, 2} and {8, 1001}.
    EXPECT_TRUE(removeSelectedAnchorPoint((*getSelectedAnchorPoints())[0]));  // both copies of {7,1}
    EXPECT_FALSE(removeSelectedAnchorPoint({7, 1}));
    ASSERT_EQ(getSelectedAnchorPoints()->size(), 2u);
    EXPECT_EQ((*getSelectedAnchorPoints())[0], (SelectedPoint{7, 2}));

    EXPECT_TRUE(removeSelectedAnchorPointsWithOrdinal(8));
    EXPECT_FALSE(removeSelectedAnchorPointsWithOrdinal(8));
    emptySelectedAnchorPoints();
    EXPECT_TRUE(getSelectedAnchorPoints()->empty());
}

// Two entries share ordinal 40, so the search may not stop at the first one with the right
// ordinal. For {40, 1000} it has to pass the first entry, whose node is 0, and the second, whose
// ordinal is 41, and reach the third, where x is 1.
TEST_F(SelectionTest, FindsNodeAcrossSubPathsOfOneElement)
{
    // Copies of an editable path renumber its nodes, so the entries are set up in place.
    std::vector<EditableSVGPath>& paths = *getSelectedPaths();
    // Room for all three keeps emplace_back from reallocating, which could copy the earlier paths
    // and so renumber the ids set below.
    paths.reserve(3);
    const struct {
        int32_t ordinal;
        int32_t nodeId;
        float x;
    } entries[] = {{40, 0, 0}, {41, 1000, 2}, {40, 1000, 1}};
    for (const auto& e : entries) {
        paths.emplace_back();
        paths.back().ordinal = e.ordinal;
        paths.back().nodes.emplace_back(floatPoint{e.x, e.x}, PathNodeType::Anchor);
        paths.back().nodes.back().id = e.nodeId;
    }

    PathNode* node = findPathNodeInSelectedPaths({40, 1000});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->point.x, 1);
    EXPECT_EQ(findPathNodeInSelectedPaths({40, 1}), nullptr);
    EXPECT_EQ(findPathNodeInSelectedPaths({42, 0}), nullptr);
    // Clearing the elements empties the selected paths too, which the fixture's reset depends on.
    clearSelectedElements();
    EXPECT_TRUE(getSelectedPaths()->empty());
}

// The box is the union of the selected boxes, held as two corners. Path r starts at (2, 3) and is
// 4 by 5, so it ends at (6, 8); s spans (10, 1) to (11, 2), and together they give (2, 1, 11, 8).
// With nothing to unite, all four values are 0.
TEST_F(SelectionTest, SelectionBoxLeavesOutEmptyBoxes)
{
    load("<path id=\"r\" d=\"M2,3h4v5h-4z\"/><path id=\"s\" d=\"M10,1h1v1h-1z\"/>"
         "<g id=\"empty\"/><path id=\"flat\" d=\"M3,20H5\"/>");
    const struct {
        std::initializer_list<const char*> ids;
        floatBox expected;
    } cases[] = {
        {{}, {0, 0, 0, 0}},
        {{"r"}, {2, 3, 6, 8}},
        {{"r", "s"}, {2, 1, 11, 8}},
        {{"empty", "r"}, {2, 3, 6, 8}},  // an empty group does not stretch the frame to the origin
        {{"empty"}, {0, 0, 0, 0}},
        {{"r", "flat"}, {2, 3, 6, 20}},  // a box of zero height still counts
    };
    for (const auto& c : cases) {
        select(c.ids);
        const floatBox box = getSelectedBoundingBox();
        EXPECT_FLOAT_EQ(box.x1, c.expected.x1);
        EXPECT_FLOAT_EQ(box.y1, c.expected.y1);
        EXPECT_FLOAT_EQ(box.x2, c.expected.x2);
        EXPECT_FLOAT_EQ(box.y2, c.expected.y2);
    }
    select({"r"});
    // This form holds a position and a size, so the corner (6, 8) turns into width 4 and height 5.
    const wxlunasvg::Box box = getSelectedBoundingBoxLunaSVG();
    EXPECT_FLOAT_EQ(box.x, 2);
    EXPECT_FLOAT_EQ(box.y, 3);
    EXPECT_FLOAT_EQ(box.w, 4);
    EXPECT_FLOAT_EQ(box.h, 5);
}

// An element's own ordinal must lead back to that element at each depth, the root included. An
// ordinal that no element of the document has, be it 0, negative or far above the last, gives the
// null element.
TEST_F(SelectionTest, LookupByOrdinal)
{
    load("<g id=\"g\"><g id=\"h\"><rect id=\"deep\"/></g></g><rect id=\"last\"/>");
    const Element root = doc_->documentElement();
    EXPECT_EQ(getElementByOrdinal(*doc_, root.getOrdinal()), root);
    for (const char* id : {"g", "h", "deep", "last"})
        EXPECT_EQ(getElementByOrdinal(*doc_, el(id).getOrdinal()), el(id)) << id;
    EXPECT_TRUE(getElementByOrdinal(*doc_, 0).isNull());
    EXPECT_TRUE(getElementByOrdinal(*doc_, -1).isNull());
    EXPECT_TRUE(getElementByOrdinal(*doc_, static_cast<int32_t>(el("last").getOrdinal()) + 100000).isNull());

    // The result comes back through found, which stays null when nothing matches, so the same
    // variable can serve the second search. The element last is a sibling of g and therefore out
    // of reach.
    Element g = el("g"), found;
    getElementByOrdinalRecursive(g, found, el("last").getOrdinal());
    EXPECT_TRUE(found.isNull());  // only below the parent
    getElementByOrdinalRecursive(g, found, el("deep").getOrdinal());
    EXPECT_EQ(found, el("deep"));
}

}  // namespace
