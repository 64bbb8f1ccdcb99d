#pragma once
// What the badge overlay cutout and shadow keep track of while they run, and the choices they
// make between their steps, without a window. Both are chains of ordinary commands, each its
// own step of the history, steered by the element list's selection; the ordinals below are
// what lets a step find again the elements an earlier step made.
#include "CommandEnabling.h"

#include <cstdint>
#include <optional>
#include <vector>

// The Path menu's steps (PathMenuPlan.h), named here without what they need to run.
enum class PathStep;

struct BadgeOverlayRun {
    // The badge's shapes, without their groups, in row order (topmost first).
    std::vector<uint32_t> badge;
    // The root svg element.
    uint32_t root = 0;
    // The merged and grown copy of the badge: the cutout's mask, or the shadow.
    std::optional<uint32_t> merged;
    // The cutout: the icon's other shapes, in row order, each cut by a copy of the mask.
    std::vector<uint32_t> others;
    // The badge shape listed lowest in the element list: the shadow goes right under it.
    std::optional<uint32_t> lowestBadgeShape() const;
};

// The steps that merge the badge's copies into one path, in order. Each is run only when
// `mergeStepRuns` says so for the selection the previous one left.
const std::vector<PathStep>& badgeMergeSteps();
bool mergeStepRuns(PathStep step, const SelectionFacts& selection);

// The cutout turns the icon's other shapes into filled paths before cutting them: converted
// when a basic shape is among them, and their strokes always outlined.
bool cutoutPreparationRuns(PathStep step, const SelectionFacts& selection);
