#include "BadgeOverlayPlan.h"

#include "PathMenuPlan.h"

#include <algorithm>

void BadgeOverlayRun::noteBuilt(const std::vector<uint32_t>& ordinals)
{
    for (const uint32_t ordinal : ordinals)
        if (std::find(built.begin(), built.end(), ordinal) == built.end())
            built.push_back(ordinal);
}

std::optional<uint32_t> BadgeOverlayRun::lowestBadgeShape() const
{
    if (badge.empty())
        return std::nullopt;
    return badge.back();
}

std::vector<uint32_t> BadgeOverlayRun::leftovers() const
{
    std::vector<uint32_t> result;
    auto keeps = [&](uint32_t ordinal) {
        return ordinal == root || std::find(badge.begin(), badge.end(), ordinal) != badge.end() ||
               std::find(others.begin(), others.end(), ordinal) != others.end();
    };
    auto add = [&](uint32_t ordinal) {
        if (!keeps(ordinal) && std::find(result.begin(), result.end(), ordinal) == result.end())
            result.push_back(ordinal);
    };
    if (merged)
        add(*merged);
    for (const uint32_t ordinal : built)
        add(ordinal);
    return result;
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
