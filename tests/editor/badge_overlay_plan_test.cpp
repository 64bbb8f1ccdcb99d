// The badge overlay commands' bookkeeping: which merging steps run on a selection, the badge
// shape the shadow goes under, and what a run that stopped part-way takes out again.
#include "BadgeOverlayPlan.h"
#include "PathMenuPlan.h"

#include <gtest/gtest.h>

TEST(BadgeOverlayPlan, MergingStepsFollowTheSelection)
{
    SelectionFacts one;
    one.count = 1;
    one.paths = true;
    SelectionFacts shapes;
    shapes.count = 3;
    shapes.basicShapes = true;
    shapes.compoundPaths = true;
    const struct {
        PathStep step;
        bool onOnePath, onShapes;
    } cases[] = {
        {PathStep::convertToPath, false, true}, {PathStep::releaseCompoundPath, false, true},
        {PathStep::outlineStroke, true, true},  {PathStep::pathUnion, false, true},
        {PathStep::offset, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mergeStepRuns(c.step, one), c.onOnePath) << int(c.step);
        EXPECT_EQ(mergeStepRuns(c.step, shapes), c.onShapes) << int(c.step);
    }
    EXPECT_EQ(badgeMergeSteps().size(), 4u);
    EXPECT_TRUE(cutoutPreparationRuns(PathStep::convertToPath, shapes));
    EXPECT_FALSE(cutoutPreparationRuns(PathStep::convertToPath, one));
    EXPECT_TRUE(cutoutPreparationRuns(PathStep::outlineStroke, one));
    EXPECT_FALSE(cutoutPreparationRuns(PathStep::releaseCompoundPath, shapes));
}

TEST(BadgeOverlayPlan, TheShadowGoesUnderTheBadgeShapeListedLowest)
{
    BadgeOverlayRun run;
    EXPECT_FALSE(run.lowestBadgeShape().has_value());
    run.badge = {30, 20, 10};
    run.root = 1;
    run.others = {5, 6};
    run.merged = 42;
    EXPECT_EQ(run.lowestBadgeShape(), 10u);
}
