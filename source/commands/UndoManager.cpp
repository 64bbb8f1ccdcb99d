#include "UndoManager.h"

#include "EditorHost.h"
#include "SvgDocument.h"
#include "ViewRefresh.h"

#include <wx/defs.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

void destroyMostRecentFirst(std::vector<std::unique_ptr<Command>>& stack)
{
    while (!stack.empty())
        stack.pop_back();
}

int32_t saturate(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// What every step ends with, whatever its command: the title, the source code and the style
// bar. A command's own refresh names only what its execute changed; an undo or redo of it
// changes the selection's box or style all the same, so the bar reads them anew here rather
// than trusting each command to ask for it.
void refreshAfterStep()
{
    if (EditorHost* host = getEditorHost()) {
        host->UpdateTitle();
        host->updateSvgCodeInDialog();
        host->updateSelectedElementsInfo();
    }
}

// What a chain of steps ends with: each step's own refresh kept the selection and the rows in
// step with the tree; the picture of it all is made once, here.
void refreshAfterBatch()
{
    EditorHost* host = getEditorHost();
    if (!host)
        return;
    if (qbSvgDocument* document = getShownDocument())
        document->updateLayout();
    host->canvasRepaint();
    host->listRefresh();
    host->updateStatusBar();
    refreshAfterStep();
}

void tellUser(const Failure& failure)
{
    reportDocumentMessage(failure.reason, failure.caption,
                          wxOK | (failure.severity == Severity::warning ? wxICON_WARNING : wxICON_ERROR));
}

}  // namespace

UndoManager::~UndoManager()
{
    // Not clear(): the host may be half gone while its window is being destroyed.
    destroyMostRecentFirst(m_undoStack);
    destroyMostRecentFirst(m_redoStack);
}

void UndoManager::followDocument(qbSvgDocument* document)
{
    if (!document)
        return;
    const int32_t counter = document->getChangeCounter();
    if (document == m_counterDocument && counter == m_lastCounter)
        return;
    // Reset (or set) outside the history: the state shown now is the saved one, or, for a
    // counter that is not 0, one that lies that many steps away from it.
    m_savedLost = counter != 0;
    m_savedDepth = m_undoStack.size();
    m_forkDepth = m_undoStack.size();
    m_lostDistance = counter < 0 ? -int64_t(counter) : int64_t(counter);
    m_counterDocument = document;
    m_lastCounter = counter;
}

int32_t UndoManager::counterHere() const
{
    const int64_t depth = static_cast<int64_t>(m_undoStack.size());
    if (!m_savedLost)
        return saturate(depth - static_cast<int64_t>(m_savedDepth));
    const int64_t fork = static_cast<int64_t>(m_forkDepth);
    return saturate(m_lostDistance + (depth > fork ? depth - fork : fork - depth));
}

void UndoManager::finishStep(qbSvgDocument* document, const Result<Effect>& outcome)
{
    if (document) {
        m_lastCounter = counterHere();
        m_counterDocument = document;
        document->setChangeCounter(m_lastCounter);
    }
    if (m_batchDepth > 0) {
        if (!outcome && !m_batchFailure)
            m_batchFailure = outcome.failure();
        else if (outcome && outcome.notice() && !m_batchNotice)
            m_batchNotice = outcome.notice();
        return;
    }
    refreshAfterStep();
    if (!outcome)
        tellUser(outcome.failure());
    else if (outcome.notice())
        tellUser(*outcome.notice());
}

const Result<Effect>& UndoManager::executeCommand(std::unique_ptr<Command> command)
{
    m_lastOutcome = Effect::unchanged;
    if (!command)
        return m_lastOutcome;
    ++m_generation;
    qbSvgDocument* document = getShownDocument();
    followDocument(document);

    Result<Effect> outcome = command->execute();
    command->updateUI();
    m_lastOutcome = std::move(outcome);
    const bool changed = m_lastOutcome && m_lastOutcome.value() == Effect::changed;
    if (!changed && !kKeepUnchangedSteps)
        return m_lastOutcome;
    m_undoStack.push_back(std::move(command));

    // The new step replaces the undone ones; when the saved state was among them (or beyond
    // the state they branched from), it is gone for good.
    const std::size_t branchDepth = m_undoStack.size() - 1;
    if (!m_savedLost && branchDepth < m_savedDepth) {
        m_savedLost = true;
        m_lostDistance = static_cast<int64_t>(m_savedDepth - branchDepth);
        m_forkDepth = branchDepth;
    } else if (m_savedLost && branchDepth < m_forkDepth) {
        m_lostDistance += static_cast<int64_t>(m_forkDepth - branchDepth);
        m_forkDepth = branchDepth;
    }
    destroyMostRecentFirst(m_redoStack);
    finishStep(document, m_lastOutcome);
    return m_lastOutcome;
}

void UndoManager::moveStep(std::vector<std::unique_ptr<Command>>& from, std::vector<std::unique_ptr<Command>>& to,
                           bool redo)
{
    if (from.empty())
        return;
    ++m_generation;
    qbSvgDocument* document = getShownDocument();
    followDocument(document);

    std::unique_ptr<Command> command = std::move(from.back());
    from.pop_back();
    // Neither is told. Undo restores what was. A redo repeats a step whose failure or notice the
    // user was told when it first ran, and its execute comes to the same from what the command
    // captured: telling it again would only put the same modal box in the way of the next keys.
    if (redo)
        (void)command->execute();
    else
        command->undo();
    command->updateUI();
    to.push_back(std::move(command));
    finishStep(document, Effect::changed);
}

void UndoManager::undo()
{
    moveStep(m_undoStack, m_redoStack, false);
}

void UndoManager::redo()
{
    // The rest of the redo stack stays for further redos.
    moveStep(m_redoStack, m_undoStack, true);
}

void UndoManager::clear()
{
    ++m_generation;
    followDocument(getShownDocument());
    const int32_t counter = counterHere();
    destroyMostRecentFirst(m_undoStack);
    destroyMostRecentFirst(m_redoStack);
    // Only the state shown now is left in the history: it is the saved one when the counter
    // says so, otherwise the saved one can no longer be reached.
    m_savedDepth = 0;
    m_forkDepth = 0;
    m_savedLost = counter != 0;
    m_lostDistance = counter < 0 ? -int64_t(counter) : int64_t(counter);
}

UndoManager::Batch::Batch(UndoManager& history) : m_history(history)
{
    ++m_history.m_batchDepth;
}

UndoManager::Batch::~Batch()
{
    m_history.endBatch();
}

void UndoManager::endBatch()
{
    if (--m_batchDepth > 0)
        return;
    refreshAfterBatch();
    // A failure outweighs a notice: in a chain it has taken back the step that gave the notice.
    std::optional<Failure> told = m_batchFailure ? std::move(m_batchFailure) : std::move(m_batchNotice);
    // Both emptied first: the message box may run events that start another batch.
    m_batchFailure.reset();
    m_batchNotice.reset();
    if (told)
        tellUser(*told);
}

UndoManager::Chain::Chain(UndoManager& history) : m_batch(history), m_history(history)
{
    // A save since the last step is taken in first, so that what is kept is the state now.
    m_history.followDocument(getShownDocument());
    m_depth = m_history.m_undoStack.size();
    m_redoAside = std::move(m_history.m_redoStack);
    m_history.m_redoStack.clear();
    m_savedDepth = m_history.m_savedDepth;
    m_savedLost = m_history.m_savedLost;
    m_forkDepth = m_history.m_forkDepth;
    m_lostDistance = m_history.m_lostDistance;
    m_counterDocument = m_history.m_counterDocument;
    m_lastCounter = m_history.m_lastCounter;
}

UndoManager::Chain::~Chain()
{
    if (failed() || m_history.m_undoStack.size() == m_depth)
        m_history.m_redoStack = std::move(m_redoAside);
    else
        destroyMostRecentFirst(m_redoAside);
}

const Result<Effect>& UndoManager::Chain::run(std::unique_ptr<Command> command)
{
    if (failed())
        return m_outcome;
    m_outcome = m_history.executeCommand(std::move(command));
    if (failed())
        takeBack();
    return m_outcome;
}

void UndoManager::Chain::takeBack()
{
    ++m_history.m_generation;
    // The last first: each undo runs on the document as its own execute left it.
    while (m_history.m_undoStack.size() > m_depth) {
        std::unique_ptr<Command> step = std::move(m_history.m_undoStack.back());
        m_history.m_undoStack.pop_back();
        step->undo();
        step->updateUI();
    }
    m_history.m_savedDepth = m_savedDepth;
    m_history.m_savedLost = m_savedLost;
    m_history.m_forkDepth = m_forkDepth;
    m_history.m_lostDistance = m_lostDistance;
    m_history.m_counterDocument = m_counterDocument;
    m_history.m_lastCounter = m_lastCounter;
    if (qbSvgDocument* document = getShownDocument(); document && document == m_counterDocument)
        document->setChangeCounter(m_lastCounter);
}
