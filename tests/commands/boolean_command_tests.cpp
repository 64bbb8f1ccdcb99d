// Union, intersection, difference and exclusion of path elements: areas of the combined
// outline, which elements leave the tree and come back, and the cases that must change nothing.
#include "command_harness.h"
#include "definitions_rebuild.h"
#include "message_capture.h"
#include "path_area.h"

#include "CommandsBoolean.h"
#include "MainCommandIds.h"
#include "PathMenuPlan.h"
#include "Selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Maker = std::function<std::unique_ptr<Command>(wxlunasvg::Document&, std::vector<wxlunasvg::Element>)>;

template <typename T>
Maker maker()
{
    return [](wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements) {
        return std::make_unique<T>(document, std::move(elements));
    };
}

std::vector<wxlunasvg::Element> elementsOf(RecordingHost& host, const std::vector<const char*>& ids)
{
    std::vector<wxlunasvg::Element> elements;
    for (const char* id : ids)
        elements.push_back(host.element(id));
    return elements;
}

bool holdsId(const std::string& text, const std::string& id)
{
    return text.find("id=\"" + id + "\"") != std::string::npos;
}

HarnessResult runBoolean(RecordingHost& host, const Maker& make, const std::vector<const char*>& ids)
{
    HarnessOptions options;
    options.previews = 0;  // no tool previews a boolean operation
    return runCommandHarness(
        host, readFixture("commands/booleans.svg"),
        [&](RecordingHost& h) { return make(h.tree(), elementsOf(h, ids)); }, options);
}

TEST(PathBooleanCommands, SquaresCombineIntoTheBase)
{
    const struct {
        const char* name;
        Maker make;
        const char* base;
        const char* other;
        double area;
    } cases[] = {
        {"union", maker<PathUnionCommand>(), "a", "b", 175.0},
        {"intersection", maker<PathIntersectionCommand>(), "a", "b", 25.0},
        {"difference", maker<PathDifferenceCommand>(), "b", "a", 75.0},
        {"exclusion", maker<PathExclusionCommand>(), "a", "b", 150.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runBoolean(host, c.make, {"a", "b"});
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_NEAR(pathDataArea(host.element(c.base).getAttribute("d")), c.area, 0.5);
        EXPECT_FALSE(holdsId(result.text1, c.other));
        EXPECT_TRUE(holdsId(result.textAfterUndo, c.other));
        // Only the base is selected after the operation.
        ASSERT_EQ(getSelectedElements()->size(), 1u);
        EXPECT_EQ(getSelectedElements()->front().getAttribute("id"), c.base);
    }
}

TEST(PathBooleanCommands, WhichElementsTakePart)
{
    const struct {
        const char* name;
        Maker make;
        std::vector<const char*> ids;
        const char* base;
        double area;
        std::vector<const char*> gone, kept;
    } cases[] = {
        // The last minus the others in list order.
        {"difference of three", maker<PathDifferenceCommand>(), {"a", "b", "c"}, "c", 225.0, {"a", "b"}, {"c"}},
        // The hole of an even-odd ring stays a hole.
        {"ring and square", maker<PathUnionCommand>(), {"ring", "aside"}, "ring", 875.0, {"aside"}, {"grp"}},
        // A rect takes no part and stays where it is.
        {"rect among paths", maker<PathUnionCommand>(), {"a", "r", "b"}, "a", 175.0, {"b"}, {"r"}},
        // An element listed twice takes part once.
        {"exclusion with a repeat", maker<PathExclusionCommand>(), {"a", "b", "b"}, "a", 150.0, {"b"}, {}},
        // With no other path the base's data is only rewritten, and undo puts it back.
        {"base alone", maker<PathUnionCommand>(), {"a", "r"}, "a", 100.0, {}, {"r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runBoolean(host, c.make, c.ids);
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_NEAR(pathDataArea(host.element(c.base).getAttribute("d")), c.area, 0.5);
        for (const char* id : c.gone)
            EXPECT_FALSE(holdsId(result.text1, id)) << id;
        for (const char* id : c.kept)
            EXPECT_TRUE(holdsId(result.text1, id)) << id;
    }
}

// Whatever cannot be combined leaves the document as it was, every element in its place with
// its ordinal, and says so once.
TEST(PathBooleanCommands, EmptyAndFailingOperationsChangeNothing)
{
    const struct {
        const char* name;
        Maker make;
        std::vector<const char*> ids;
        const char* farData;  // replaces the data of "far" when given
    } cases[] = {
        {"disjoint intersection", maker<PathIntersectionCommand>(), {"a", "far"}, nullptr},
        // Empty after the first step: the third shape meets nothing.
        {"empty step then overlap", maker<PathIntersectionCommand>(), {"a", "far", "b"}, nullptr},
        {"difference covering the base", maker<PathDifferenceCommand>(), {"c", "a"}, nullptr},
        {"exclusion of equal shapes", maker<PathExclusionCommand>(), {"a", "far"}, "M0,0L10,0L10,10L0,10z"},
        {"number beyond range mid-list", maker<PathUnionCommand>(), {"a", "b", "far", "c"}, "M1e999,0"},
        {"bare move mid-list", maker<PathUnionCommand>(), {"a", "b", "far", "c"}, "M"},
        {"unreadable base", maker<PathDifferenceCommand>(), {"a", "b", "far"}, "M"},
        {"rect as the base", maker<PathUnionCommand>(), {"r", "a"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(readFixture("commands/booleans.svg")));
        if (c.farData) {
            host.element("far").setAttribute("d", c.farData);
            host.document().updateElements();
        }
        const std::string text0 = documentText(host.document());
        const std::vector<TreeEntry> list0 = treeEntries(host.tree());

        MessageCapture capture;
        UndoManager manager;
        manager.executeCommand(c.make(host.tree(), elementsOf(host, c.ids)));
        EXPECT_EQ(describeTextDifference(text0, documentText(host.document())), "");
        EXPECT_EQ(treeEntries(host.tree()), list0);
        EXPECT_EQ(capture.messages.size(), 1u);
        // The selection stays on the elements the user chose.
        EXPECT_EQ(getSelectedElements()->size(), c.ids.size());
        manager.undo();
        EXPECT_EQ(describeTextDifference(text0, documentText(host.document())), "");
        EXPECT_EQ(treeEntries(host.tree()), list0);
    }
}

// One command, one name: what the operation reports is captioned as the menu command's refusal
// of elements from different groups is, with the verb of the menu item.
TEST(PathBooleanCommands, EachOperationNamesItselfAsItsRefusalDoes)
{
    const struct {
        int id;
        Maker make;
        const char* caption;
    } cases[] = {
        {kCmdUnion, maker<PathUnionCommand>(), "Union Paths"},
        {kCmdDifference, maker<PathDifferenceCommand>(), "Substract Paths"},
        {kCmdIntersection, maker<PathIntersectionCommand>(), "Intersect Paths"},
        {kCmdExclusion, maker<PathExclusionCommand>(), "Exclude Paths"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(readFixture("commands/booleans.svg")));
        host.element("far").setAttribute("d", "M");
        host.document().updateElements();
        MessageCapture capture;
        UndoManager manager;
        manager.executeCommand(c.make(host.tree(), elementsOf(host, {"a", "far"})));
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].caption, c.caption);
        const std::optional<PathMenuPlan> refusal = planPathCommand(c.id, {2, false, true, false, false}, false, false);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->refusalCaption, c.caption);
    }
}

TEST(PathBooleanCommands, FewerThanTwoElementsChangeNothing)
{
    RecordingHost host;
    const HarnessResult result = runBoolean(host, maker<PathUnionCommand>(), {"a"});
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(result.text1, result.text0);
}

// The path taken out stood right after the defs element, which a later fill change destroys
// and makes anew; undo puts it back after the new one.
TEST(PathBooleanCommands, UndoFindsThePlaceAfterRebuiltDefinitions)
{
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(kTwoSquares, [](RecordingHost& h) {
        return std::make_unique<PathUnionCommand>(h.tree(),
                                                  std::vector<wxlunasvg::Element>{h.element("a"), h.element("b")});
    }));
}

// Combining "left" into "right" leaves "semi" with one child, into which the document's rebuilding of
// its lists then multiplies the group's opacity; undo must give both their own back, or
// "right" would come back without the group's opacity.
TEST(PathBooleanCommands, AGroupLeftWithOneChildGetsItsOpacityBack)
{
    RecordingHost host;
    HarnessOptions options;
    options.previews = 0;
    const HarnessResult result = runCommandHarness(
        host, readFixture("commands/lone_child.svg"),
        [](RecordingHost& h) {
            return std::make_unique<PathUnionCommand>(
                h.tree(), std::vector<wxlunasvg::Element>{h.element("right"), h.element("left")});
        },
        options);
    EXPECT_TRUE(harnessPassed(result));
}

}  // namespace
