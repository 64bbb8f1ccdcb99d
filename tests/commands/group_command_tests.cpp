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
#include "selected_ids.h"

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
        return std::make_unique<CommandType>(h.tree(), elements);
    };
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

    UngroupCommand command(host.tree(), {host.element("semi"), host.element("inner")});
    (void)command.execute();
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

const char* const kClippedGroups =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\"><defs>"
    "<clipPath id=\"userClip\"><rect x=\"0\" y=\"0\" width=\"16\" height=\"32\"/></clipPath>"
    "<clipPath id=\"boxClip\" clipPathUnits=\"objectBoundingBox\"><rect width=\"0.5\" height=\"1\"/></clipPath>"
    "<mask id=\"fade\"><rect width=\"32\" height=\"32\" fill=\"#808080\"/></mask></defs>"
    "<g id=\"clipped\" clip-path=\"url(#userClip)\"><rect id=\"c1\" x=\"2\" y=\"2\" width=\"28\" height=\"4\" "
    "fill=\"#FF0000\"/><rect id=\"c2\" x=\"8\" y=\"4\" width=\"20\" height=\"4\" fill=\"#0000FF\"/></g>"
    "<g id=\"boxed\" clip-path=\"url(#boxClip)\"><rect id=\"b1\" x=\"2\" y=\"10\" width=\"28\" height=\"4\"/>"
    "<rect id=\"b2\" x=\"20\" y=\"12\" width=\"10\" height=\"4\"/></g>"
    "<g id=\"masked\" mask=\"url(#fade)\"><rect id=\"m1\" x=\"2\" y=\"18\" width=\"28\" height=\"4\"/>"
    "<rect id=\"m2\" x=\"8\" y=\"20\" width=\"10\" height=\"4\" fill=\"#00FF00\"/></g>"
    "<g id=\"missing\" clip-path=\"url(#nowhere)\"><rect id=\"n1\" x=\"2\" y=\"26\" width=\"12\" height=\"4\"/>"
    "<rect id=\"n2\" x=\"16\" y=\"26\" width=\"12\" height=\"4\"/></g>"
    "<g id=\"ownClip\" clip-path=\"url(#userClip)\"><rect id=\"o1\" x=\"20\" y=\"26\" width=\"10\" height=\"4\" "
    "clip-path=\"url(#nowhere)\"/><rect id=\"o2\" x=\"2\" y=\"28\" width=\"10\" height=\"4\"/></g></svg>";

// A group's clip-path or mask is never dropped: it goes to each child where it draws the same
// there, and otherwise the group stays, with a message.
TEST(UngroupCommand, ClippingAndMasksKeepTheirLook)
{
    const struct {
        const char* group;
        const char* child;
        const char* childClip;  // after execute; empty when the group stays
        const char* childMask;
    } cases[] = {
        {"clipped", "c2", "url(#userClip)", ""},
        {"missing", "n1", "url(#nowhere)", ""},
        {"boxed", "b1", "", ""},
        {"masked", "m1", "", ""},
        {"ownClip", "o2", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        RecordingHost host;
        ASSERT_TRUE(host.loadUnsanitised(kClippedGroups));
        host.tree().updateLayout();
        const wxlunasvg::Bitmap before = host.tree().renderToBitmap(64, 64, 0);
        const std::string textBefore = documentText(host.document());
        const bool dissolves = *c.childClip != '\0' || *c.childMask != '\0';

        UngroupCommand command(host.tree(), {host.element(c.group)});
        const Result<Effect> outcome = command.execute();
        host.tree().updateLayout();
        EXPECT_EQ(host.element(c.child).element()->parentElement()->getAttribute("id") != c.group, dissolves);
        EXPECT_EQ(host.element(c.child).getAttribute("clip-path"), c.childClip);
        EXPECT_EQ(host.element(c.child).getAttribute("mask"), c.childMask);
        ASSERT_EQ(bool(outcome), dissolves);
        if (!dissolves) {
            EXPECT_EQ(outcome.failure().caption, "Ungroup");
            EXPECT_EQ(outcome.failure().severity, Severity::warning);
        }
        const wxlunasvg::Bitmap after = host.tree().renderToBitmap(64, 64, 0);
        ASSERT_EQ(before.height(), after.height());
        int worst = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width() * 4; ++x)
                worst = std::max(
                    worst, std::abs(before.data()[y * before.stride() + x] - after.data()[y * after.stride() + x]));
        EXPECT_LE(worst, 1);

        command.undo();
        EXPECT_EQ(documentText(host.document()), textBefore);
        EXPECT_FALSE(host.element(c.child).hasAttribute("clip-path"));
        EXPECT_FALSE(host.element(c.child).hasAttribute("mask"));
    }
}

// A dissolved group is found by its id no more, as after reopening: the id names nothing, or the
// next element that carries it; undo makes the group found by it again.
TEST(UngroupCommand, TheGroupLeavesTheIdLookup)
{
    const struct {
        const char* body;
        bool namesRect;  // after execute: the rect that carries the id too, or nothing
    } cases[] = {
        {"<g id=\"grp\"><rect id=\"r1\" width=\"4\" height=\"4\"/></g>", false},
        {"<g id=\"grp\"><rect id=\"r1\" width=\"4\" height=\"4\"/></g><rect id=\"grp\" x=\"8\" width=\"2\" "
         "height=\"2\"/>",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string text =
            std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">") + c.body + "</svg>";
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, text, onIds<UngroupCommand>({"grp"}), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(idLookupProblems(host.tree()), "");

        RecordingHost direct;
        ASSERT_TRUE(direct.loadUnsanitised(text));
        const wxlunasvg::SVGElement* group = direct.tree().getElementById("grp").element();
        UngroupCommand command(direct.tree(), {direct.tree().getElementById("grp")});
        (void)command.execute();
        const wxlunasvg::Element found = direct.tree().getElementById("grp");
        EXPECT_EQ(found.isNull(), !c.namesRect);
        EXPECT_TRUE(found.isNull() || found.element()->id() == wxlunasvg::ElementID::Rect);
        EXPECT_EQ(idLookupProblems(direct.tree()), "");
        command.undo();
        EXPECT_EQ(direct.tree().getElementById("grp").element(), group);
    }
}

// The members, or the group, stood right after the defs element, which a later fill change
// destroys and makes anew; undo puts them back after the new one.
TEST(GroupCommand, UndoFindsThePlaceAfterRebuiltDefinitions)
{
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(kTwoSquares, [](RecordingHost& h) {
        return std::make_unique<GroupCommand>(h.tree(),
                                              std::vector<wxlunasvg::Element>{h.element("b"), h.element("a")});
    }));
    const std::string grouped = std::string("<g id=\"grp\">") + kTwoSquares + "</g>";
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(grouped, [](RecordingHost& h) {
        return std::make_unique<UngroupCommand>(h.tree(), std::vector<wxlunasvg::Element>{h.element("grp")});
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
                h.tree(), std::vector<wxlunasvg::Element>{h.element("right"), h.element("left")});
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
}

}  // namespace
