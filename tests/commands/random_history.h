#pragma once
// Model-based random histories: commands from CommandGenerator are executed, undone and redone
// through an UndoManager on a loaded icon, against a model that is the stack of document texts.
// After every step the text equals the model's (the one tolerated difference of the harness
// aside), the change counter equals the model's depth, the tree passes treeIntegrityProblems,
// no text holds "nan" or "inf" and no exception escapes. At the end undo-all gives text0 and
// redo-all the last text. A failing history lists its seed and steps, and a test that
// replays it.
#include "command_generator.h"

#include <cstdint>
#include <string>
#include <vector>

struct HistoryPlan {
    std::string name;   // of the icon, for the replay listing
    std::string maker;  // the test function that makes this plan from name, seed and steps
    std::string text;   // the icon's SVG text
    uint32_t seed = 1;
    int steps = 40;           // executes, undos and redos together
    double undoShare = 0.25;  // of the steps, when there is something to undo
    double redoShare = 0.15;  // of the steps, when there is something to redo
    std::vector<std::string> pasteSources;
    std::vector<CommandKind> kinds;  // empty: all 39
};

struct HistoryOutcome {
    std::vector<std::string> steps;     // one line per step, in order
    std::vector<std::string> problems;  // empty when the history passed
    int executed = 0;                   // commands handed to the manager
    bool loaded = false;                // false when the icon did not load (nothing ran)

    // The seed, the steps and a replaying test, for a failure message.
    std::string replayListing(const HistoryPlan& plan) const;
};

HistoryOutcome runRandomHistory(const HistoryPlan& plan);
