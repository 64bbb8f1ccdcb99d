#include "UndoManager.h"

#include "EditorHost.h"
#include "SvgDocument.h"
#include "ViewRefresh.h"

#include <algorithm>
#include <limits>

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

void UndoManager::finishStep(qbSvgDocument* document)
{
    if (document) {
        m_lastCounter = counterHere();
        m_counterDocument = document;
        document->setChangeCounter(m_lastCounter);
    }
    refreshAfterStep();
}

bool UndoManager::executeCommand(std::unique_ptr<Command> command)
{
    if (!command)
        return false;
    ++m_generation;
    qbSvgDocument* document = getShownDocument();
    followDocument(document);

    command->execute();
    command->updateUI();
    const bool changed = !command->changedNothing();
    if (!changed && !kKeepUnchangedSteps)
        return false;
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
    finishStep(document);
    return changed;
}

void UndoManager::moveStep(std::vector<std::unique_ptr<Command>>& from, std::vector<std::unique_ptr<Command>>& to,
                           void (Command::*action)())
{
    if (from.empty())
        return;
    ++m_generation;
    qbSvgDocument* document = getShownDocument();
    followDocument(document);

    std::unique_ptr<Command> command = std::move(from.back());
    from.pop_back();
    ((*command).*action)();
    command->updateUI();
    to.push_back(std::move(command));
    finishStep(document);
}

void UndoManager::undo()
{
    moveStep(m_undoStack, m_redoStack, &Command::undo);
}

void UndoManager::redo()
{
    // The rest of the redo stack stays for further redos.
    moveStep(m_redoStack, m_undoStack, &Command::execute);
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
