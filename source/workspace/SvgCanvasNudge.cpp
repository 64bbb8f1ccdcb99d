// The arrow keys on a selection: one undo step per press that moves the selected elements,
// adds copies beside them, or moves the selected anchors of the path-edition tool.
#include "SvgCanvas.h"

#include "AnchorNudge.h"
#include "CommandsDuplicate.h"
#include "CommandsModifyPath.h"
#include "CommandsMove.h"
#include "EditorHost.h"
#include "ElementAttributes.h"
#include "ElementMenuChoices.h"
#include "Selection.h"
#include "UndoManager.h"
#include "MainCommandIds.h"

#include <memory>

void SvgCanvas::nudgeSelection(floatPoint step, bool duplicate)
{
    EditorHost* host = getEditorHost();
    if (!hasSelectedElements())
        return;
    if (host && host->currentToolId() == kCmdToolSelectDirect && !getSelectedAnchorPoints()->empty()) {
        nudgeSelectedAnchorPoints(step);
        return;
    }
    const std::vector<wxlunasvg::Element> elements = *getSelectedElements();
    if (duplicate)
        m_undoManager.executeCommand(std::make_unique<DuplicateCommand>(elements, step.x, step.y));
    else
        m_undoManager.executeCommand(
            std::make_unique<MoveCommand>(elements, elementSnapshots(elements), step.x, step.y));
    Refresh();
    if (host)
        host->updateSelectedElementsInfo();
}

void SvgCanvas::nudgeSelectedAnchorPoints(floatPoint step)
{
    const std::vector<wxlunasvg::Element> elements = *getSelectedElements();
    // Taken before the models move: the command restores these on undo.
    std::vector<ElementAttributes> snapshots = elementSnapshots(elements);
    std::vector<EditableSVGPath>& paths = *getSelectedPaths();
    // No step when none of the points names a node: an undo that changes nothing would only
    // confuse.
    if (!nudgeSelectedAnchors(paths, *getSelectedAnchorPoints(), step))
        return;
    m_undoManager.executeCommand(std::make_unique<ModifyPathCommand>(elements, std::move(snapshots), paths));
    Refresh();
    if (EditorHost* host = getEditorHost())
        host->listUpdateGlobalSelections();
}
