#pragma once
// The main window's history: an undo stack and a redo stack of owned commands, without a
// depth limit and without merging. It keeps the change counter of the document the canvas
// shows (getShownDocument), the window title, the source-code window and the style bar in
// step with the history.
//
// The change counter counts the steps between the shown state and the saved one: executing
// or redoing adds one, undoing subtracts one, so undoing past the save gives -1 and redoing
// back gives 0 again. The manager also remembers where in the history the save happened:
// once a new step throws away the undone steps that led to the saved state, that state can
// never come back, and the counter stays away from 0 (the document counts as modified) for
// as long as the history lasts. A save, new document or load is noticed by the document's
// counter having been reset behind the manager's back.
//
// Without a host or a loaded document the steps still run; only the counter is left alone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Command.h"

class qbSvgDocument;

class UndoManager {
public:
    UndoManager() = default;
    // Destroys the undo stack, then the redo stack, each most recent first.
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    // Runs the command as a new step: execute, updateUI, push, destroy the redo stack (most
    // recent first), counter + 1, title, source-code window, style bar. A null command is
    // ignored. A command that changed nothing (Command::changedNothing) is a step all the same,
    // unless kKeepUnchangedSteps says otherwise. True when the command changed the document.
    bool executeCommand(std::unique_ptr<Command> command);
    // Reverts the most recent step (undo, updateUI, counter - 1, title, source-code window,
    // style bar); nothing at all on an empty undo stack.
    void undo();
    // Repeats the most recently undone step (execute, updateUI, counter + 1, title, source-code
    // window, style bar); nothing at all on an empty redo stack.
    void redo();
    // Destroys the undo stack, then the redo stack, each most recent first. The counter, the
    // title and the views stay as they are.
    void clear();

    bool canUndo() const { return !m_undoStack.empty(); }
    bool canRedo() const { return !m_redoStack.empty(); }
    std::size_t undoDepth() const { return m_undoStack.size(); }
    std::size_t redoDepth() const { return m_redoStack.size(); }
    // The step an undo would revert, or null; for telling whether it is a given command.
    // Changes with every step run, undone or redone and with every clearing, so that what was
    // worked out from the document can tell that it may be out of date.
    uint64_t generation() const { return m_generation; }
    const Command* lastStep() const { return m_undoStack.empty() ? nullptr : m_undoStack.back().get(); }

    // Whether a step that changed nothing (inputs that did not fit, a refused union) stays in
    // the history and counts as a change of the file. It does: every command's contract makes
    // it a step, so undo walks back exactly what the user did, and a refused operation has
    // already told the user why.
    static constexpr bool kKeepUnchangedSteps = true;

private:
    // Takes a counter reset by the document (save, new, load) as the new saved state.
    void followDocument(qbSvgDocument* document);
    // The counter for the current place in the history.
    int32_t counterHere() const;
    void finishStep(qbSvgDocument* document);
    // Takes the most recent command off `from`, runs `action` and updateUI, pushes it on `to`.
    void moveStep(std::vector<std::unique_ptr<Command>>& from, std::vector<std::unique_ptr<Command>>& to,
                  void (Command::*action)());

    std::vector<std::unique_ptr<Command>> m_undoStack;  // most recent last
    std::vector<std::unique_ptr<Command>> m_redoStack;  // most recently undone last

    // Where the saved state lies. While it is on the current line of the history (done, or
    // ahead on the redo stack) it is the state at undo depth m_savedDepth. Once lost, it lies
    // m_lostDistance steps from the state at depth m_forkDepth, the last one both lines share.
    std::size_t m_savedDepth = 0;
    bool m_savedLost = false;
    std::size_t m_forkDepth = 0;
    int64_t m_lostDistance = 0;

    // The counter as the manager last wrote it, and into which document.
    const qbSvgDocument* m_counterDocument = nullptr;
    int32_t m_lastCounter = 0;
    uint64_t m_generation = 0;
};
