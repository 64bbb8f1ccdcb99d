// RemovePathPointsCommand: deleting selected anchors, removing emptied paths, exact undo.
#include "CommandsRemovePathPoints.h"
#include "command_harness.h"
#include "definitions_rebuild.h"

#include "PathEditorNodeOps.h"
#include "Selection.h"
#include "UndoManager.h"

#include "svgelement.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::string fixture()
{
    return readFixture("commands/paths.svg");
}

int32_t ordinalOf(RecordingHost& host, const char* id)
{
    return static_cast<int32_t>(host.element(id).getOrdinal());
}

// The selection number of every anchor of the selected models of the element.
std::vector<SelectedPoint> anchorsOf(RecordingHost& host, const char* id)
{
    std::vector<SelectedPoint> points;
    const int32_t ordinal = ordinalOf(host, id);
    for (const EditableSVGPath& path : *getSelectedPaths())
        if (path.ordinal == ordinal)
            for (const PathNode& node : path.nodes)
                if (node.isAnchor())
                    points.push_back({ordinal, node.id});
    return points;
}

std::unique_ptr<Command> removeFromSelection(std::vector<SelectedPoint> points)
{
    return std::make_unique<RemovePathPointsCommand>(*getSelectedElements(), snapshotsOf(*getSelectedElements()),
                                                     *getSelectedPaths(), std::move(points));
}

HarnessOptions noPreview()
{
    HarnessOptions options;
    options.previews = 0;  // no tool previews a deletion
    return options;
}

std::vector<std::string> selectedIds()
{
    std::vector<std::string> ids;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        ids.push_back(element.getAttribute("id"));
    return ids;
}

TEST(RemovePathPointsCommand, OneAnchorOfAnOpenPath)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, fixture(),
        [](RecordingHost& h) {
            h.selectIds({"open"});
            return removeFromSelection({{ordinalOf(h, "open"), 1}});
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_NE(result.text1.find("d=\"M2,2L10,10\""), std::string::npos) << result.text1;
}

// Every anchor of a path: the element leaves the tree and the one before it is selected; undo
// puts the same node back in its place (the harness compares places and ordinals) and selects it.
TEST(RemovePathPointsCommand, EmptiedPathLeavesAndComesBack)
{
    RecordingHost host;
    std::vector<std::string> afterExecute;
    const HarnessResult result = runCommandHarness(
        host, fixture(),
        [&](RecordingHost& h) {
            h.selectIds({"closed"});
            return removeFromSelection(anchorsOf(h, "closed"));
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(result.text1.find("id=\"closed\""), std::string::npos) << result.text1;
    EXPECT_EQ(result.list1.size() + 1, result.list0.size());
    // The harness leaves the document after its preview-free run redone.
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"open"}));
    UndoManager manager;
    ASSERT_TRUE(host.loadSanitised(fixture()));
    host.selectIds({"closed"});
    const uint32_t ordinal = host.element("closed").getOrdinal();
    manager.executeCommand(removeFromSelection(anchorsOf(host, "closed")));
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"open"}));
    manager.undo();
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"closed"}));
    EXPECT_EQ(host.element("closed").getOrdinal(), ordinal);
}

// The first child of a group: nothing is selected for it, and undo puts it first again.
TEST(RemovePathPointsCommand, FirstChildOfAGroup)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(fixture()));
    UndoManager manager;
    host.selectIds({"first"});
    manager.executeCommand(removeFromSelection(anchorsOf(host, "first")));
    EXPECT_TRUE(host.element("group").element()->firstChild() != nullptr);
    EXPECT_EQ(wxlunasvg::Element(static_cast<wxlunasvg::SVGElement*>(host.element("group").element()->firstChild()))
                  .getAttribute("id"),
              "second");
    EXPECT_TRUE(selectedIds().empty());
    manager.undo();
    EXPECT_EQ(wxlunasvg::Element(static_cast<wxlunasvg::SVGElement*>(host.element("group").element()->firstChild()))
                  .getAttribute("id"),
              "first");
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"first"}));
}

// Two emptied paths in different parents and one shortened path: every undo puts the same
// nodes back in their places, every redo takes them out again, any number of times.
TEST(RemovePathPointsCommand, RepeatedUndoAndRedoKeepNodesAndPlaces)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(fixture()));
    host.selectIds({"open", "closed", "first"});
    std::vector<SelectedPoint> points = anchorsOf(host, "closed");
    for (const SelectedPoint& point : anchorsOf(host, "first"))
        points.push_back(point);
    points.push_back({ordinalOf(host, "open"), 0});
    const std::vector<TreeEntry> before = treeEntries(host.tree());
    const std::string textBefore = documentText(host.document());
    UndoManager manager;
    manager.executeCommand(removeFromSelection(points));
    const std::vector<TreeEntry> after = treeEntries(host.tree());
    const std::string textAfter = documentText(host.document());
    EXPECT_EQ(after.size() + 2, before.size());
    EXPECT_NE(textAfter.find("d=\"M10,2L10,10\""), std::string::npos) << textAfter;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        manager.undo();
        EXPECT_EQ(treeEntries(host.tree()), before);
        EXPECT_EQ(documentText(host.document()), textBefore);
        EXPECT_EQ(selectedIds(), (std::vector<std::string>{"first", "closed", "open"}));
        manager.redo();
        EXPECT_EQ(treeEntries(host.tree()), after);
        EXPECT_EQ(documentText(host.document()), textAfter);
    }
}

// The numbers of a later sub-path designate its own nodes, not those of the first sub-path.
TEST(RemovePathPointsCommand, AnchorOfALaterSubPath)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, fixture(),
        [](RecordingHost& h) {
            h.selectIds({"compound"});
            return removeFromSelection({{ordinalOf(h, "compound"), 1001}});
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_NE(result.text1.find("d=\"M2,12L10,12L10,20zM4,22L12,30L4,30z\""), std::string::npos) << result.text1;
}

int drawnPixels(RecordingHost& host)
{
    host.tree().updateLayout();
    const wxlunasvg::Bitmap bitmap = host.tree().renderToBitmap(32, 32, 0);
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.data()[y * bitmap.stride() + x * 4 + 3] != 0)
                ++count;
    return count;
}

// Emptying the first, closed sub-path keeps the data valid: the second still draws. Emptying
// both keeps the element with an empty "d".
TEST(RemovePathPointsCommand, SubPathsOfACompoundPath)
{
    RecordingHost host;
    const HarnessResult first = runCommandHarness(
        host, fixture(),
        [](RecordingHost& h) {
            h.selectIds({"compound"});
            std::vector<SelectedPoint> points;
            for (const SelectedPoint& point : anchorsOf(h, "compound"))
                if (point.nodeId < 1000)
                    points.push_back(point);
            return removeFromSelection(points);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(first));
    EXPECT_NE(first.text1.find("d=\"M4,22L12,22L12,30L4,30z\""), std::string::npos) << first.text1;
    ASSERT_TRUE(host.loadSanitised(first.text1));
    host.element("back").setAttribute("display", "none");
    EXPECT_GT(drawnPixels(host), 40);

    const HarnessResult all = runCommandHarness(
        host, fixture(),
        [](RecordingHost& h) {
            h.selectIds({"compound"});
            return removeFromSelection(anchorsOf(h, "compound"));
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(all));
    EXPECT_NE(all.text1.find("id=\"compound\""), std::string::npos) << all.text1;
    EXPECT_EQ(host.element("compound").getAttribute("d"), "");
}

// A closed path whose last anchor repeats the flagged one with an incoming handle loses its
// first anchor by the closed-path removal; every other flagged anchor by removePathNode.
TEST(RemovePathPointsCommand, ClosingCurveTakesTheFirstAnchorRemoval)
{
    const struct {
        const char* data;
        int anchorIndex;  // which anchor is deleted
        bool firstAnchorRemoval;
    } cases[] = {
        {"M12,2L20,2L20,10C16,12,12,8,12,2z", 0, true},
        {"M12,2L20,2L20,10C16,12,12,8,12,2z", 1, false},
        {"M12,2L20,2L20,10L12,10z", 0, false},
        {"M12,2L20,2L20,10L12,10", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.data) + " anchor " + std::to_string(c.anchorIndex));
        RecordingHost host;
        ASSERT_TRUE(host.loadUnsanitised(std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                                                     "<path id=\"p\" d=\"") +
                                         c.data + "\"/></svg>"));
        host.selectIds({"p"});
        ASSERT_EQ(getSelectedPaths()->size(), 1u);
        EditableSVGPath expected = getSelectedPaths()->front();
        int anchor = -1, seen = 0;
        for (std::size_t i = 0; i < expected.nodes.size() && anchor < 0; ++i)
            if (expected.nodes[i].isAnchor() && seen++ == c.anchorIndex)
                anchor = static_cast<int>(i);
        ASSERT_GE(anchor, 0);
        const SelectedPoint point{ordinalOf(host, "p"), expected.nodes[anchor].id};
        if (c.firstAnchorRemoval)
            ASSERT_TRUE(removeFirstAnchorFromClosedPath(expected));
        else
            ASSERT_TRUE(removePathNode(expected, &expected.nodes[anchor]));
        expected.initializePoints(0);
        RemovePathPointsCommand command(*getSelectedElements(), snapshotsOf(*getSelectedElements()),
                                        *getSelectedPaths(), {point});
        (void)command.execute();
        EXPECT_EQ(host.element("p").getAttribute("d"), std::string(expected.toSVGPathData().utf8_str()));
        command.undo();
        EXPECT_EQ(host.element("p").getAttribute("d"), c.data);
    }
}

// Every link of the model points into its own node list, and handles and anchors agree.
::testing::AssertionResult linksConsistent(const EditableSVGPath& path)
{
    const PathNode* begin = path.nodes.data();
    const PathNode* end = begin + path.nodes.size();
    auto inside = [&](const PathNode* node) { return node == nullptr || (node >= begin && node < end); };
    for (const PathNode& node : path.nodes) {
        const std::string where = "node " + std::to_string(&node - begin);
        if (node.path != &path)
            return ::testing::AssertionFailure() << where << ": owner is another model";
        if (!inside(node.controlBefore) || !inside(node.controlAfter) || !inside(node.anchor) || !inside(node.twin))
            return ::testing::AssertionFailure() << where << ": a link points outside the model";
        for (const PathNode* handle : {node.controlBefore, node.controlAfter})
            if (handle && handle->anchor != &node)
                return ::testing::AssertionFailure() << where << ": its handle belongs to another anchor";
        if (node.twin && node.twin->twin != &node)
            return ::testing::AssertionFailure() << where << ": twin is not symmetric";
    }
    return ::testing::AssertionSuccess();
}

// Random anchor subsets of open, closed and compound paths, with fixed seeds: links stay
// consistent, the data reads back to itself, undo restores it exactly, and redo equals execute
// also after the selection changed in between.
TEST(RemovePathPointsCommand, RandomAnchorSubsets)
{
    const char* const ids[] = {"open", "closed", "compound", "first"};
    for (const char* id : ids) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(id) + " seed " + std::to_string(seed));
            RecordingHost host;
            ASSERT_TRUE(host.loadSanitised(fixture()));
            host.selectIds({id});
            const std::string before = host.element(id).getAttribute("d");
            std::mt19937 random(seed);
            std::vector<SelectedPoint> points;
            for (const SelectedPoint& point : anchorsOf(host, id))
                if (random() % 2)
                    points.push_back(point);
            UndoManager manager;
            manager.executeCommand(removeFromSelection(points));
            for (const EditableSVGPath& path : *getSelectedPaths()) {
                EXPECT_TRUE(linksConsistent(path));
                for (const PathNode& node : path.nodes)
                    EXPECT_FALSE(node.marked);
            }
            const std::string text1 = documentText(host.document());
            const wxlunasvg::Element element = host.element(id);
            if (!element.isNull()) {
                const std::string after = element.getAttribute("d");
                EditableSVGPath reread;
                reread.loadFromSVGElement(element);
                std::string rewritten;
                if (reread.subPaths.empty())
                    rewritten = reread.toSVGPathData().utf8_str().data();
                for (const EditableSVGPath& sub : reread.subPaths)
                    rewritten += sub.toSVGPathData().utf8_str().data();
                EXPECT_EQ(rewritten, after);
            }
            manager.undo();
            EXPECT_EQ(host.element(id).getAttribute("d"), before);
            host.selectIds({"back"});
            getSelectedAnchorPoints()->clear();
            manager.redo();
            EXPECT_EQ(documentText(host.document()), text1);
            manager.undo();
            EXPECT_EQ(host.element(id).getAttribute("d"), before);
        }
    }
}

// The emptied path stood right after the defs element, which a later fill change destroys and
// makes anew; undo puts it back after the new one.
TEST(RemovePathPointsCommand, UndoFindsThePlaceAfterRebuiltDefinitions)
{
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(kTwoSquares, [](RecordingHost& h) {
        h.selectIds({"a"});
        return removeFromSelection(anchorsOf(h, "a"));
    }));
}

// Deleting every anchor of "right" leaves "semi" with one child, into which the document's rebuilding of
// its lists then multiplies the group's opacity; undo must give both their own back, or
// "right" would come back without the group's opacity.
TEST(RemovePathPointsCommand, AGroupLeftWithOneChildGetsItsOpacityBack)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, readFixture("commands/lone_child.svg"),
        [](RecordingHost& h) {
            h.selectIds({"right"});
            return removeFromSelection(anchorsOf(h, "right"));
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
}

}  // namespace
