#pragma once
// What one Path menu command does with the current selection, decided without a window: run
// nothing (its rule does not hold), refuse with a warning (elements from different groups),
// or run a chain of commands, each its own step of the history, in the order given.
#include "Command.h"
#include "CommandEnabling.h"

#include "document.h"

#include <wx/string.h>

#include <memory>
#include <optional>
#include <vector>

enum class PathStep {
    convertToPath,
    releaseCompoundPath,
    outlineStroke,
    makeCompoundPath,
    simplify,
    offset,
    pathUnion,
    pathDifference,
    pathIntersection,
    pathExclusion,
};

struct PathMenuPlan {
    // When not empty: the warning to show (OK, warning icon) instead of running anything.
    wxString refusal;
    wxString refusalCaption;
    std::vector<PathStep> steps;
    // A pen path being drawn is finished before the first step.
    bool stopsPen = false;
    // The path-edition tool follows the steps.
    bool switchesToPathEdition = false;
    // Simplify and Offset ask for their number before the steps run.
    bool asksNumber = false;
};

// The plan of the Path menu command `id` (Convert To Path … Exclusion); none when the command
// is not a Path menu command or its rule does not hold for `selection` (it then does nothing,
// silently). `siblings` tells whether every selected element has the same parent;
// `commandKeyDown` whether Ctrl is held as the command arrives: the four operations then
// outline strokes first, so that they take part as filled areas. Since the operations' own
// keys are Ctrl keys, pressing them always outlines.
std::optional<PathMenuPlan> planPathCommand(int id, const SelectionFacts& selection, bool siblings,
                                            bool commandKeyDown);

// The command of one step, on the selection as it is now (so that each step works on the
// selection the step before left); `number` is Simplify's threshold or Offset's distance.
std::unique_ptr<Command> makePathStepCommand(PathStep step, wxlunasvg::Document& document, float number);
