// What each Path menu command runs for a selection: nothing, a refusal, or its chain of steps.
#include <gtest/gtest.h>

#include "MainCommandIds.h"
#include "PathMenuPlan.h"

#include <set>

namespace {

using S = PathStep;

struct Case {
    const char* name;
    int id;
    SelectionFacts selection;  // count, groups, paths, basic shapes, compound paths
    bool siblings;
    bool ctrl;
    std::vector<PathStep> steps;
    bool switches;
};

const SelectionFacts kRectAndEllipse{2, false, false, true, false};
const SelectionFacts kTwoPaths{2, false, true, false, false};
const SelectionFacts kCompound{1, false, true, false, true};

}  // namespace

TEST(PathMenuPlan, EachCommandRunsItsStepsInOrder)
{
    const Case cases[] = {
        {"convert", kCmdConvertToPath, kRectAndEllipse, true, false, {S::convertToPath}, true},
        {"compound of a rect",
         kCmdMakeCompoundPath,
         {2, false, true, true, false},
         true,
         false,
         {S::convertToPath, S::makeCompoundPath},
         true},
        {"release", kCmdReleaseCompoundPath, kCompound, true, false, {S::releaseCompoundPath}, false},
        {"outline of a compound path", kCmdOutlineStroke, kCompound, true, false, {S::outlineStroke}, false},
        {"outline of a rect",
         kCmdOutlineStroke,
         {1, false, false, true, false},
         true,
         false,
         {S::convertToPath, S::outlineStroke},
         false},
        {"simplify", kCmdSimplifyPath, {2, false, true, true, false}, true, false, {S::simplify}, false},
        {"offset", kCmdOffsetPath, kTwoPaths, true, false, {S::offset}, false},
        {"union from the menu", kCmdUnion, kRectAndEllipse, true, false, {S::convertToPath, S::pathUnion}, true},
        {"union with Ctrl",
         kCmdUnion,
         kRectAndEllipse,
         true,
         true,
         {S::convertToPath, S::outlineStroke, S::pathUnion},
         true},
        {"difference", kCmdDifference, kTwoPaths, true, false, {S::pathDifference}, true},
        {"intersection with Ctrl",
         kCmdIntersection,
         kTwoPaths,
         true,
         true,
         {S::outlineStroke, S::pathIntersection},
         true},
        {"exclusion", kCmdExclusion, kTwoPaths, true, false, {S::pathExclusion}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PathMenuPlan> plan = planPathCommand(c.id, c.selection, c.siblings, c.ctrl);
        ASSERT_TRUE(plan.has_value());
        EXPECT_TRUE(plan->refusal.empty());
        EXPECT_EQ(plan->steps, c.steps);
        EXPECT_EQ(plan->switchesToPathEdition, c.switches);
        const bool asks = c.id == kCmdSimplifyPath || c.id == kCmdOffsetPath;
        EXPECT_EQ(plan->asksNumber, asks);
        EXPECT_EQ(plan->stopsPen, asks || c.id == kCmdOutlineStroke);
    }
}

// Elements from different groups: the compound path and the four operations refuse with a
// warning of their own (its words are checked where the window shows it); a group in the
// selection, too few elements or no path: nothing at all.
TEST(PathMenuPlan, RefusalsAndSilentRefusals)
{
    std::set<wxString> captions;
    for (const int id :
         {int(kCmdUnion), int(kCmdDifference), int(kCmdIntersection), int(kCmdExclusion), int(kCmdMakeCompoundPath)}) {
        SCOPED_TRACE(id);
        const std::optional<PathMenuPlan> plan = planPathCommand(id, kTwoPaths, false, true);
        ASSERT_TRUE(plan.has_value());
        EXPECT_FALSE(plan->refusal.empty());
        captions.insert(plan->refusalCaption);
        EXPECT_TRUE(plan->steps.empty());
        // With a group also selected the rule does not hold: not even the message.
        EXPECT_FALSE(planPathCommand(id, {3, true, true, false, false}, false, false).has_value());
    }
    EXPECT_EQ(captions.size(), 5u);
    const struct {
        int id;
        SelectionFacts selection;
    } silent[] = {
        {kCmdConvertToPath, kTwoPaths},
        {kCmdReleaseCompoundPath, kTwoPaths},
        {kCmdUnion, {1, false, true, false, false}},
        {kCmdOutlineStroke, {}},
        {kCmdOutlineStroke, {1, true, false, false, false}},
        {kCmdSimplifyPath, {1, false, false, true, false}},
        {kCmdOffsetPath, {2, true, true, false, false}},
        {kCmdUndo, kTwoPaths},
    };
    for (const auto& s : silent)
        EXPECT_FALSE(planPathCommand(s.id, s.selection, true, false).has_value()) << s.id;
}
