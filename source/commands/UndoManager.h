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
// Every step ends with the window's end-of-step refresh, and a new step that failed, or that
// stood with a notice, tells the user why (what Command::execute returned) once that refresh is
// done; an undo or a redo of it tells nothing.
// A chain of steps (a menu command made of several commands) runs inside a Batch: its steps
// refresh nothing of the window, and the batch's end refreshes it once and tells the first
// failure among them, or else the first notice. A Chain also takes every step it ran back once
// one fails; a step with a notice is no failure and stays.
//
// Without a host or a loaded document the steps still run; only the counter is left alone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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
    // recent first), counter + 1, title, source-code window, style bar, and the failure or the
    // notice (if any) to the user. A null command is ignored (unchanged). A command that changed
    // nothing is a step all the same, unless kKeepUnchangedSteps says otherwise. What the
    // execute came to (its return), kept until the next step runs: a chain stops at a failure.
    const Result<Effect>& executeCommand(std::unique_ptr<Command> command);
    // Reverts the most recent step (undo, updateUI, counter - 1, title, source-code window,
    // style bar); nothing at all on an empty undo stack.
    void undo();
    // Repeats the most recently undone step (execute, updateUI, counter + 1, title, source-code
    // window, style bar); nothing at all on an empty redo stack. What the execute returns is not
    // told again: the user was told it when the step first ran.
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

    // While one lives, the steps run on this manager (each still its own step of the history,
    // with its command's own updateUI: the selection follows each step, for the next one to
    // work on) leave the window's end-of-step refresh and their failures to the batch. When the
    // outermost batch goes, one refresh runs, whether steps ran or not, failed or not: the
    // shown document's layout, the canvas, the element list, the status bar, the title, the
    // source-code window and the style bar; then the first failure, or else the first notice,
    // is told, once.
    class Batch {
    public:
        explicit Batch(UndoManager& history);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        UndoManager& m_history;
    };

    // A menu command made of several commands (a path operation with the conversion and the
    // outlining before it, the badge cutout and shadow, Rotate and Matrix with their
    // conversion) stands or falls as one. Its steps run through run(), each a step of the
    // history of its own, inside a batch of the chain. Once a step fails, the chain takes back
    // every step it ran, the failed one included, the last first, and destroys them: the
    // document, both stacks of the history and the change counter are as the chain found
    // them, and the failure is told once, when the batch ends. Later run() calls run nothing
    // and give that failure again. A chain that ends without a failure leaves its steps in the
    // history, and the redo stack it found is gone once a step ran.
    class Chain {
    public:
        explicit Chain(UndoManager& history);
        ~Chain();
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;

        // What the step came to: a failure once it or an earlier step of the chain failed.
        const Result<Effect>& run(std::unique_ptr<Command> command);
        bool failed() const { return !m_outcome; }

    private:
        void takeBack();

        Batch m_batch;  // first made, last gone: its refresh follows the taking back
        UndoManager& m_history;
        std::size_t m_depth;                                // of the undo stack when the chain began
        std::vector<std::unique_ptr<Command>> m_redoAside;  // the redo stack the chain found
        // The history's record of the saved state and the counter when the chain began.
        std::size_t m_savedDepth;
        bool m_savedLost;
        std::size_t m_forkDepth;
        int64_t m_lostDistance;
        const qbSvgDocument* m_counterDocument;
        int32_t m_lastCounter;
        Result<Effect> m_outcome = Effect::unchanged;
    };

private:
    // Takes a counter reset by the document (save, new, load) as the new saved state.
    void followDocument(qbSvgDocument* document);
    // The counter for the current place in the history.
    int32_t counterHere() const;
    // The counter, then the end-of-step refresh and the step's failure (or, inside a batch,
    // nothing, the failure kept for the batch's end).
    void finishStep(qbSvgDocument* document, const Result<Effect>& outcome);
    void endBatch();
    // Takes the most recent command off `from`, runs execute (`redo`) or undo and then updateUI,
    // pushes it on `to`.
    void moveStep(std::vector<std::unique_ptr<Command>>& from, std::vector<std::unique_ptr<Command>>& to, bool redo);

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

    Result<Effect> m_lastOutcome = Effect::unchanged;  // of the last executeCommand
    int m_batchDepth = 0;                              // batches alive
    std::optional<Failure> m_batchFailure;             // the first failure inside them
    std::optional<Failure> m_batchNotice;              // the first notice of a step that stood
};
