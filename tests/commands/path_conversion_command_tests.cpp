// Convert to path, make and release compound paths, duplicate to path: the same look, id and
// place; exact undo; redo with the very same nodes.
#include "CommandsConvertToPath.h"
#include "CommandsDuplicateToPath.h"
#include "CommandsMakeCompoundPath.h"
#include "CommandsReleaseCompoundPath.h"
#include "CommandsRotate.h"
#include "command_harness.h"
#include "definitions_rebuild.h"
#include "transform_test_support.h"

#include "Selection.h"
#include "UndoManager.h"

#include "svgelement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string conversion()
{
    return readFixture("commands/conversion.svg");
}
std::string compound()
{
    return readFixture("commands/compound.svg");
}

HarnessOptions noPreview()
{
    HarnessOptions options;
    options.previews = 0;  // no tool previews these commands
    return options;
}

template <typename CommandType>
std::unique_ptr<Command> onSelection(RecordingHost& host)
{
    return std::make_unique<CommandType>(host.tree(), *getSelectedElements());
}

std::vector<std::string> selectedIds()
{
    std::vector<std::string> ids;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        ids.push_back(element.getAttribute("id"));
    return ids;
}

// The ids of the element children of the element with this id, in document order.
std::vector<std::string> childIds(RecordingHost& host, const char* id)
{
    std::vector<std::string> ids;
    for (const wxlunasvg::Node& child : host.element(id).children())
        if (child.isElement())
            ids.push_back(child.toElement().getAttribute("id"));
    return ids;
}

// The kinds (tags) of the tree entries with this id, in pre-order.
std::vector<std::string> kindsOf(const std::vector<TreeEntry>& entries, const std::string& id)
{
    std::vector<std::string> kinds;
    for (const TreeEntry& entry : entries)
        if (entry.id == id)
            kinds.push_back(entry.kind);
    return kinds;
}

TEST(ConvertToPathCommand, RectKeepsIdStyleAndPlace)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, conversion(),
        [](RecordingHost& h) {
            h.selectIds({"rect"});
            return onSelection<ConvertToPathCommand>(h);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    const std::string line = lineOf(result.text1, "rect");
    EXPECT_EQ(line.rfind("<path id=\"rect\"", 0), 0u) << line;
    EXPECT_NE(line.find("fill=\"#FF0000\" stroke=\"#0000FF\" stroke-width=\"2\""), std::string::npos) << line;
    EXPECT_NE(line.find(" d=\"M2,2"), std::string::npos) << line;
    // Same place: the first element of the root, before and after.
    ASSERT_GE(result.list1.size(), 2u);
    EXPECT_EQ(result.list1[1].id, "rect");
    EXPECT_EQ(result.list1[1].kind, "path");
    EXPECT_EQ(result.list0[1].kind, "rect");
    // The harness ends redone: the path is selected.
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"rect"}));
    EXPECT_EQ(host.element("rect").element()->id(), wxlunasvg::ElementID::Path);
}

TEST(ConvertToPathCommand, OnlyShapesAreReplacedAndEverythingStaysSelected)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, conversion(),
        [](RecordingHost& h) {
            h.selectIds({"path", "group", "ellipse"});
            return onSelection<ConvertToPathCommand>(h);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(kindsOf(result.list1, "ellipse"), (std::vector<std::string>{"path"}));
    EXPECT_EQ(kindsOf(result.list1, "inner"), (std::vector<std::string>{"rect"}));  // inside the group
    EXPECT_EQ(kindsOf(result.list1, "path"), (std::vector<std::string>{"path"}));
    std::vector<std::string> ids = selectedIds();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"ellipse", "group", "path"}));
}

// Every stored attribute but the geometry comes along: a hidden rect stays hidden.
TEST(ConvertToPathCommand, AttributesBeyondTheStyleSurvive)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, conversion(),
        [](RecordingHost& h) {
            h.selectIds({"hidden"});
            return onSelection<ConvertToPathCommand>(h);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    const wxlunasvg::Element path = host.element("hidden");
    ASSERT_FALSE(path.isNull());
    EXPECT_EQ(path.element()->id(), wxlunasvg::ElementID::Path);
    const struct {
        const char* name;
        const char* value;
    } kept[] = {{"visibility", "hidden"}, {"stroke-miterlimit", "7"}, {"stroke-dashoffset", "1"},
                {"class", "spare"},       {"fill", "#00FF00"},        {"stroke", "#000000"}};
    for (const auto& attribute : kept) {
        SCOPED_TRACE(attribute.name);
        EXPECT_EQ(path.getAttribute(attribute.name), attribute.value);
    }
    for (const char* geometry : {"x", "y", "width", "height"})
        EXPECT_FALSE(path.hasAttribute(geometry)) << geometry;
}

// A polygon of one number has no path form: it stays where it is, the others convert, and
// undo and redo stay exact.
TEST(ConvertToPathCommand, ShapeWithoutPathFormStaysInPlace)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, conversion(),
        [](RecordingHost& h) {
            h.selectIds({"rect", "single", "line"});
            return onSelection<ConvertToPathCommand>(h);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(kindsOf(result.list1, "single"), (std::vector<std::string>{"polygon"}));
    EXPECT_EQ(kindsOf(result.list1, "line"), (std::vector<std::string>{"path"}));
    EXPECT_EQ(kindsOf(result.list1, "rect"), (std::vector<std::string>{"path"}));
    EXPECT_EQ(result.list1.size(), result.list0.size());
}

// The main window runs a conversion as its own step before a rotation (or a join). Undoing
// both and redoing both must bring back the same path nodes, which the later step changes.
TEST(ConvertToPathCommand, LaterStepsWorkAcrossUndoAllAndRedoAll)
{
    const struct {
        const char* name;
        bool makeCompound;
    } cases[] = {{"then rotate", false}, {"then make compound", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(conversion()));
        UndoManager manager;
        const std::vector<TreeEntry> before = treeEntries(host.tree());
        const std::string textBefore = documentText(host.document());
        host.selectIds({"rect", "ellipse", "path"});
        manager.executeCommand(onSelection<ConvertToPathCommand>(host));
        const std::vector<TreeEntry> converted = treeEntries(host.tree());
        if (c.makeCompound) {
            manager.executeCommand(onSelection<MakeCompoundPathCommand>(host));
        } else {
            const std::vector<wxlunasvg::Element> elements = *getSelectedElements();
            manager.executeCommand(
                std::make_unique<RotateCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), 30.0));
        }
        const std::vector<TreeEntry> after = treeEntries(host.tree());
        const std::string textAfter = documentText(host.document());
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            manager.undo();
            EXPECT_EQ(treeEntries(host.tree()), converted);
            manager.undo();
            EXPECT_EQ(treeEntries(host.tree()), before);
            EXPECT_EQ(documentText(host.document()), textBefore);
            manager.redo();
            EXPECT_EQ(treeEntries(host.tree()), converted);
            manager.redo();
            EXPECT_EQ(treeEntries(host.tree()), after);
            EXPECT_EQ(documentText(host.document()), textAfter);
        }
    }
}

TEST(MakeCompoundPathCommand, BaseDataFirstThenTheOthersInListOrder)
{
    RecordingHost host;
    std::string a, b, c;
    const HarnessResult result = runCommandHarness(
        host, compound(),
        [&](RecordingHost& h) {
            h.selectIds({"a", "b", "c"});
            a = h.element("a").getAttribute("d");
            b = h.element("b").getAttribute("d");
            c = h.element("c").getAttribute("d");
            // Row order is the selection's order (topmost first); the command takes the list as given.
            std::vector<wxlunasvg::Element> list{h.element("a"), h.element("b"), h.element("c")};
            return std::make_unique<MakeCompoundPathCommand>(h.tree(), list);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(host.element("c").getAttribute("d"), c + " " + a + " " + withAbsoluteFirstMove(b));
    EXPECT_EQ(host.element("c").getAttribute("fill-rule"), "evenodd");
    EXPECT_EQ(kindsOf(result.list1, "a"), std::vector<std::string>{});
    EXPECT_EQ(kindsOf(result.list1, "b"), std::vector<std::string>{});
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"c"}));
}

// A piece whose data starts with a relative move draws where it drew before once appended.
TEST(MakeCompoundPathCommand, AppendedRelativeMoveDrawsInPlace)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(compound()));
    ASSERT_EQ(host.element("b").getAttribute("d").substr(0, 1), "m");
    host.tree().updateLayout();
    const wxlunasvg::Bitmap before = host.tree().renderToBitmap(64, 64, 0);
    MakeCompoundPathCommand command(host.tree(), {host.element("b"), host.element("a"), host.element("c")});
    (void)command.execute();
    host.tree().updateLayout();
    const wxlunasvg::Bitmap after = host.tree().renderToBitmap(64, 64, 0);
    ASSERT_EQ(before.height(), after.height());
    int differing = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width() * 4; ++x)
            differing += before.data()[y * before.stride() + x] != after.data()[y * after.stride() + x];
    EXPECT_EQ(differing, 0);
}

// A group (or a shape) at the end of the list is not the base: it keeps its content and the
// paths join the last path. With fewer than two paths nothing changes.
TEST(MakeCompoundPathCommand, OnlyPathsJoin)
{
    const struct {
        const char* name;
        std::vector<const char*> ids;
        const char* base;  // null: nothing changes
    } cases[] = {
        {"group last", {"a", "c", "group"}, "c"},
        {"one path and a group", {"a", "group"}, nullptr},
        {"one path", {"c"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(
            host, compound(),
            [&](RecordingHost& h) {
                std::vector<wxlunasvg::Element> list;
                for (const char* id : c.ids)
                    list.push_back(h.element(id));
                return std::make_unique<MakeCompoundPathCommand>(h.tree(), list);
            },
            noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(childIds(host, "group"), (std::vector<std::string>{"inner"}));
        if (!c.base) {
            EXPECT_EQ(result.text1, result.text0);
            continue;
        }
        EXPECT_EQ(result.list1.size() + 1, result.list0.size());
        EXPECT_EQ(host.element(c.base).getAttribute("fill-rule"), "evenodd");
    }
}

TEST(MakeCompoundPathCommand, FirstMoveOfAnAppendedPiece)
{
    const struct {
        const char* data;
        const char* expected;
    } cases[] = {
        {"M1,2L3,4", "M1,2L3,4"},
        {"m1,2L3,4", "M1,2L3,4"},
        {"m1,2 3,4z", "M1,2l 3,4z"},
        {"  m1.5-2-3,4", "  M1.5-2l-3,4"},
        {"m1e1,.5z m2,2 1,1", "M1e1,.5z m2,2 1,1"},
        {"m1", "m1"},
        {"", ""},
        {"z", "z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(withAbsoluteFirstMove(c.data), c.expected);
    }
}

// P1 P2 P3 gives element(P1), copy(P3), copy(P2); redo puts the same copies back.
TEST(ReleaseCompoundPathCommand, CopiesFollowTheElementInReverseOrder)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, compound(),
        [](RecordingHost& h) {
            h.selectIds({"p1"});
            return onSelection<ReleaseCompoundPathCommand>(h);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    std::vector<std::string> data;
    for (const wxlunasvg::Node& child : host.element("left").children())
        if (child.isElement())
            data.push_back(child.toElement().getAttribute("d"));
    EXPECT_EQ(data, (std::vector<std::string>{"M2,24L6,24L6,28z", "M14,24L18,24L18,28z", "M8,24L12,24L12,28z"}));
    // Each piece is an element of its own id: the second sub-path's is p1-2.
    EXPECT_EQ(childIds(host, "left"), (std::vector<std::string>{"p1", "p1-3", "p1-2"}));
    EXPECT_EQ(getSelectedElements()->size(), 3u);
}

// Compound paths in two groups, released together: each copy stands in its own element's
// group after execute and redo, and none is left over after undo.
TEST(ReleaseCompoundPathCommand, CopiesStayInTheirOwnGroups)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(compound()));
    host.selectIds({"p1", "q1"});
    UndoManager manager;
    const std::vector<TreeEntry> before = treeEntries(host.tree());
    manager.executeCommand(onSelection<ReleaseCompoundPathCommand>(host));
    const std::vector<TreeEntry> after = treeEntries(host.tree());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(childIds(host, "left"), (std::vector<std::string>{"p1", "p1-3", "p1-2"}));
        EXPECT_EQ(childIds(host, "right"), (std::vector<std::string>{"q1", "q1-2"}));
        manager.undo();
        EXPECT_EQ(treeEntries(host.tree()), before);
        EXPECT_EQ(childIds(host, "left"), (std::vector<std::string>{"p1"}));
        EXPECT_EQ(childIds(host, "right"), (std::vector<std::string>{"q1"}));
        manager.redo();
        EXPECT_EQ(treeEntries(host.tree()), after);
    }
}

TEST(ReleaseCompoundPathCommand, PathsOfOneSubPathAreLeftAlone)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, compound(),
        [](RecordingHost& h) {
            h.selectIds({"a", "c"});
            return onSelection<ReleaseCompoundPathCommand>(h);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(result.text1, result.text0);
}

// Path copies of the shapes after the first element of the list, without the shapes' ids;
// the shapes stay; redo puts the same copies back.
TEST(DuplicateToPathCommand, PathCopiesBesideTheShapes)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, conversion(),
        [](RecordingHost& h) {
            h.selectIds({"rect", "path", "ellipse"});
            std::vector<wxlunasvg::Element> list{h.element("rect"), h.element("path"), h.element("ellipse")};
            return std::make_unique<DuplicateToPathCommand>(h.tree(), list);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
    ASSERT_EQ(result.list1.size(), result.list0.size() + 2);
    // root, rect, then the copies in reverse list order: the ellipse's, the rect's.
    EXPECT_EQ(result.list1[1].id, "rect");
    EXPECT_EQ(result.list1[1].kind, "rect");
    EXPECT_EQ(result.list1[2].kind, "path");
    EXPECT_EQ(result.list1[2].id, "");
    EXPECT_EQ(result.list1[3].kind, "path");
    EXPECT_EQ(result.list1[3].id, "");
    EXPECT_EQ(kindsOf(result.list1, "ellipse"), (std::vector<std::string>{"ellipse"}));
    EXPECT_NE(result.text1.find("<path fill=\"#FF00FF\" d=\"M16,20"), std::string::npos) << result.text1;
}

// The elements taken out or replaced stood right after the defs element, which a later fill
// change destroys and makes anew; undo puts them back after the new one.
TEST(PathConversionCommands, UndoFindsThePlaceAfterRebuiltDefinitions)
{
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(kTwoSquares, [](RecordingHost& h) {
        return std::make_unique<MakeCompoundPathCommand>(
            h.tree(), std::vector<wxlunasvg::Element>{h.element("a"), h.element("b")});
    }));
    const char* const rect = "<rect id=\"r\" x=\"2\" y=\"2\" width=\"6\" height=\"6\"/>";
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(rect, [](RecordingHost& h) {
        return std::make_unique<ConvertToPathCommand>(h.tree(), std::vector<wxlunasvg::Element>{h.element("r")});
    }));
}

// Making "left" and "right" one compound path leaves "semi" with one child, into which the document's rebuilding of
// its lists then multiplies the group's opacity; undo must give both their own back, or
// "right" would come back without the group's opacity.
TEST(MakeCompoundPathCommand, AGroupLeftWithOneChildGetsItsOpacityBack)
{
    RecordingHost host;
    HarnessOptions options;
    options.previews = 0;
    const HarnessResult result = runCommandHarness(
        host, readFixture("commands/lone_child.svg"),
        [](RecordingHost& h) {
            return std::make_unique<MakeCompoundPathCommand>(
                h.tree(), std::vector<wxlunasvg::Element>{h.element("right"), h.element("left")});
        },
        options);
    EXPECT_TRUE(harnessPassed(result));
}

}  // namespace
