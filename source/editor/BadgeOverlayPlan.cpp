/*
 * Decides which path steps the badge overlay runs, judging only by facts about the current
 * selection, and finds the shape its shadow goes under.
 */
#include "BadgeOverlayPlan.h"

#include "PathMenuPlan.h"

std::optional<uint32_t> BadgeOverlayRun::lowestBadgeShape() const
{
    if (badge.empty())
        return std::nullopt;
    // Rows are kept topmost first, so the last entry is the lowest.
    return badge.back();
}

const std::vector<PathStep>& badgeMergeSteps()
{
    static const std::vector<PathStep> steps = {PathStep::convertToPath, PathStep::releaseCompoundPath,
                                                PathStep::outlineStroke, PathStep::pathUnion};
    return steps;
}

bool mergeStepRuns(PathStep step, const SelectionFacts& selection)
{
    switch (step) {
    case PathStep::convertToPath: return selection.basicShapes;
    case PathStep::releaseCompoundPath: return selection.compoundPaths;
    case PathStep::outlineStroke: return true;
    // A union needs two shapes; a single one is left as it is.
    case PathStep::pathUnion: return selection.count >= 2;
    default: return false;
    }
}

bool cutoutPreparationRuns(PathStep step, const SelectionFacts& selection)
{
    switch (step) {
    case PathStep::convertToPath: return selection.basicShapes;
    case PathStep::outlineStroke: return true;
    default: return false;
    }
}
