// Group and Ungroup: members and children keep their places and stacking, undo puts every
// element back at its own place, redo reuses the same nodes; an ungrouped semi-transparent
// group keeps its look.
#include "CommandsGroup.h"
#include "arrange_test_support.h"
#include "command_harness.h"
#include "definitions_rebuild.h"
#include "structure_test_support.h"

#include "Selection.h"

#include "svgelement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string fixture()
{
    return readFixture("commands/group.svg");
}

const char* const kStart = "svg(x,a,m,b,n,c,abc(p,q,r),y,semi(left,right,inner(deep)),lone)";

template <typename CommandType>
CommandMaker onIds(std::vector<const char*> ids)
{
    return [ids](RecordingHost& h) -> std::unique_ptr<Command> {
        std::vector<wxlunasvg::Element> elements;
        for (const char* id : ids)
            elements.push_back(std::string(id) == "svg" ? h.tree().documentElement() : h.element(id));
        return std::make_unique<CommandType>(&h.tree(), elements);
    };
}

std::vector<std::string> selectedIds()
{
    std::vector<std::string> ids;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        ids.push_back(element.getAttribute("id"));
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The group has no id: it shows in the shape as an empty name.
TEST(GroupCommand, MembersKeepTheirStackingAndComeBackToTheirPlaces)
{
    const struct {
        const char* name;
        std::vector<const char*> members;  // topmost first, as the element list gives them
        const char* shape;
    } cases[] = {
        {"three non-adjacent siblings",
         {"c", "b", "a"},
         "svg(x,m,n,(a,b,c),abc(p,q,r),y,semi(left,right,inner(deep)),lone)"},
        {"inside a group", {"r", "p"}, "svg(x,a,m,b,n,c,abc(q,(p,r)),y,semi(left,right,inner(deep)),lone)"},
        {"one element", {"lone"}, "svg(x,a,m,b,n,c,abc(p,q,r),y,semi(left,right,inner(deep)),(lone))"},
        {"siblings of different parents", {"p", "x"}, kStart},
        {"a member listed twice", {"a", "a"}, kStart},
        {"the root", {"svg"}, kStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, fixture(), onIds<GroupCommand>(c.members), noPreview());
        // Undo gives every member its place back; redo gives the group its first ordinal
        // (the harness compares the ordinals of every element).
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(treeShape(host.tree()), c.shape);
        EXPECT_EQ(treeConsistencyProblem(host.tree()), "");
        if (std::string(c.shape) != kStart) {
            std::vector<std::string> members(c.members.begin(), c.members.end());
            std::sort(members.begin(), members.end());
            EXPECT_EQ(selectedIds(), members);
        }
    }
}

TEST(UngroupCommand, ChildrenTakeTheGroupsPlace)
{
    const struct {
        const char* name;
        std::vector<const char*> list;
        const char* shape;
        std::vector<std::string> selected;
    } cases[] = {
        {"x, g[a, b, c], y", {"abc"}, "svg(x,a,m,b,n,c,p,q,r,y,semi(left,right,inner(deep)),lone)", {"p", "q", "r"}},
        {"a group and a path: only the group",
         {"lone", "abc"},
         "svg(x,a,m,b,n,c,p,q,r,y,semi(left,right,inner(deep)),lone)",
         {"p", "q", "r"}},
        {"a group and a group inside it",
         {"semi", "inner"},
         "svg(x,a,m,b,n,c,abc(p,q,r),y,left,right,deep,lone)",
         {"deep", "left", "right"}},
        {"the root", {"svg"}, kStart, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, fixture(), onIds<UngroupCommand>(c.list), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(treeShape(host.tree()), c.shape);
        EXPECT_EQ(treeConsistencyProblem(host.tree()), "");
        std::vector<std::string> selected = c.selected;
        std::sort(selected.begin(), selected.end());
        if (!selected.empty()) {
            EXPECT_EQ(selectedIds(), selected);
        }
    }
}

// The document keeps a group's opacity on a group of several children (they are drawn as
// one picture). Ungrouping multiplies it into each child, so the look stays.
TEST(UngroupCommand, ASemiTransparentGroupKeepsItsLook)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(fixture()));
    ASSERT_EQ(host.element("semi").getAttribute("opacity"), ".5");
    host.tree().updateLayout();
    const wxlunasvg::Bitmap before = host.tree().renderToBitmap(64, 64, 0);
    const std::string textBefore = documentText(host.document());

    UngroupCommand command(&host.tree(), {host.element("semi"), host.element("inner")});
    command.execute();
    host.tree().updateLayout();
    const wxlunasvg::Bitmap after = host.tree().renderToBitmap(64, 64, 0);
    EXPECT_EQ(host.element("left").getAttribute("opacity"), ".5");
    EXPECT_EQ(host.element("right").getAttribute("opacity"), ".25");
    EXPECT_EQ(host.element("deep").getAttribute("opacity"), ".25");
    ASSERT_EQ(before.width(), after.width());
    ASSERT_EQ(before.height(), after.height());
    int worst = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width() * 4; ++x)
            worst = std::max(worst,
                             std::abs(before.data()[y * before.stride() + x] - after.data()[y * after.stride() + x]));
    EXPECT_LE(worst, 1);

    command.undo();
    EXPECT_EQ(documentText(host.document()), textBefore);
}

// The members, or the group, stood right after the defs element, which a later fill change
// destroys and makes anew; undo puts them back after the new one.
TEST(GroupCommand, UndoFindsThePlaceAfterRebuiltDefinitions)
{
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(kTwoSquares, [](RecordingHost& h) {
        return std::make_unique<GroupCommand>(&h.tree(),
                                              std::vector<wxlunasvg::Element>{h.element("b"), h.element("a")});
    }));
    const std::string grouped = std::string("<g id=\"grp\">") + kTwoSquares + "</g>";
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(grouped, [](RecordingHost& h) {
        return std::make_unique<UngroupCommand>(&h.tree(), std::vector<wxlunasvg::Element>{h.element("grp")});
    }));
}

// Grouping both children leaves "semi" with one child, the new group, into which the
// document's rebuilding of its lists then multiplies the group's opacity; undo must give "semi"
// and its children their own back, and redo must not multiply it in twice.
TEST(GroupCommand, AGroupLeftWithOneChildGetsItsOpacityBack)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, readFixture("commands/lone_child.svg"),
        [](RecordingHost& h) {
            return std::make_unique<GroupCommand>(
                &h.tree(), std::vector<wxlunasvg::Element>{h.element("right"), h.element("left")});
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
}

}  // namespace
