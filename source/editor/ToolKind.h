#pragma once
// The six canvas tools, named, and which one a tool command chooses.
#include <optional>

enum class ToolKind {
    selection,    // selects, moves, resizes and rotates elements
    pathEdition,  // selects and drags anchor points and handles ("direct selection")
    pen,
    rectangle,
    ellipse,
    line,
};

// The tool of a tool command id (6001 to 6006, MainCommandIds.h); unset for other ids.
std::optional<ToolKind> toolKindOf(int commandId);
// The command id of a tool.
int toolCommandIdOf(ToolKind kind);

// The tool a tool command switches the canvas to: none while no document is loaded (the
// command does nothing then) or for an id that names no tool. A command for the tool already
// chosen still gives a fresh tool, so that a half-made gesture is dropped.
std::optional<ToolKind> toolToChoose(int commandId, bool documentLoaded);
