#pragma once
// One undoable change of the open document. Every change a tool, panel or menu makes is a
// Command handed to UndoManager::executeCommand; redo runs execute again.
//
// The contract each command keeps:
// - The constructor captures what execute and undo need (copies of the element handles and
//   snapshots, the parameters) and changes nothing in the document.
// - A command that reads or writes the document beyond the elements it is given (the tree,
//   the root, the definitions) takes that document as its first constructor argument, a
//   `wxlunasvg::Document&`, and keeps the reference: a command is never made without a
//   document, and never looks for one through the host or the window. Commands that act only
//   on their elements take none.
// - execute derives the new state from what the constructor captured and from the nodes it
//   holds, never from values an earlier run of itself wrote: a tool may run it several times
//   as a live preview before handing an equal command to the manager, and redo runs it again.
// - undo restores the state before execute exactly (ElementAttributes::restoreToElement for
//   snapshots), and runs on the document as execute left it.
// - execute and undo never lay the document out: updateUI names what changed
//   (`refreshViews(Change::geometry)`, ViewRefresh.h), and that one refresh lays the document
//   out once and refreshes the views that show it. It changes no attribute.
// - execute returns what it came to: Effect::changed, Effect::unchanged, or a failure with its
//   reason in words for the user, the caption of the message and its severity. A failure may
//   follow part of the work (some paths outlined, others refused); the step is the same either
//   way. The undo manager hands that result to the caller of executeCommand, and a chain of
//   steps stops at a failure and takes back every step it ran (UndoManager::Chain). Whoever
//   runs execute outside the history (a live preview) may ignore it.
// - Work that stands although part of it could not be done (some paths offset, others left as
//   they were) is no failure: execute returns Effect::changed with a notice
//   (`Result<Effect>(Effect::changed, fail(...))`). The step stays in the history and in its
//   chain, and the undo manager tells the notice as it would tell a failure. Either is told
//   once, when the step first runs: a redo repeats it from the same capture and tells nothing.
// - A command whose inputs do not fit (element and snapshot lists of different lengths, an
//   empty list, a node no longer in the tree) does nothing, silently, and fails in nothing; it
//   is still a step, and the undo manager decides what the step is
//   (UndoManager::executeCommand). Its execute returns Effect::unchanged when the command can
//   tell that nothing changed, and Effect::changed otherwise.
// - No exception leaves execute, undo or updateUI. A failure the command detects (an operation
//   refused, paths left as they were) is no message of its own: execute returns its reason, and
//   the undo manager tells the user once the step has ended.
#include "Result.h"

// Whether an execute changed the document.
enum class Effect {
    changed,
    unchanged,
};

class Command {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    // Releases what the command owns, such as the nodes it took out of the tree.
    virtual ~Command() = default;

    // Whether the document changed (Effect::changed for a command that cannot tell), or why
    // the work failed.
    virtual Result<Effect> execute() = 0;
    virtual void undo() = 0;
    virtual void updateUI() = 0;
};
