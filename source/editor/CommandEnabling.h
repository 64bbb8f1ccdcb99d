#pragma once
// When the main window's commands are enabled and checked, from a snapshot of the state the
// update-UI handlers read: whether a document is loaded and modified, what is selected, the
// clipboard, the undo history and the canvas's view switches. Only reads; no window.
#include <cstdint>
#include <optional>
#include <vector>

#include "MainActions.h"
#include "document.h"

// What the path and element rules ask of the selection, worked out in one pass.
struct SelectionFacts {
    int count = 0;
    bool groups = false;
    bool paths = false;
    bool basicShapes = false;    // ellipse, circle, line, polygon, polyline, rect
    bool compoundPaths = false;  // a path with two or more sub-paths

    bool operator==(const SelectionFacts& other) const
    {
        return count == other.count && groups == other.groups && paths == other.paths &&
               basicShapes == other.basicShapes && compoundPaths == other.compoundPaths;
    }
};

// The facts of the current selection (Selection.h), computed now.
SelectionFacts currentSelectionFacts();

// The facts of the current selection, worked out again only when the selected elements or the
// document's history changed since the last answer. Telling whether a path is compound parses
// its data, and the update-UI handlers ask for every menu item and tool-bar button at idle.
class SelectionFactsCache {
public:
    // `historyGeneration` changes with every step run, undone or redone and with every new
    // document (UndoManager::generation).
    const SelectionFacts& facts(uint64_t historyGeneration);

private:
    bool m_valid = false;
    uint64_t m_generation = 0;
    std::vector<wxlunasvg::Element> m_elements;
    SelectionFacts m_facts;
};

struct CommandState {
    bool document = false;  // the canvas holds a loaded document
    bool modified = false;
    SelectionFacts selection;
    bool clipboardText = false;
    bool canUndo = false;
    bool canRedo = false;
    bool gridShown = false;
    bool snapOn = false;
    bool sourceCodeShown = false;
};

// Whether `rule` (MainActions.h) holds in `state`; unset for EnableRule::unasked.
std::optional<bool> ruleHolds(EnableRule rule, const CommandState& state);
// Whether the command is enabled by its row's rule, or unset for the commands that have no
// update-UI rule (they stay enabled).
std::optional<bool> commandEnabled(int id, const CommandState& state);
// The checked state of the check items by their row's rule (grid, snap to grid, source code);
// unset for every other command.
std::optional<bool> commandChecked(int id, const CommandState& state);
