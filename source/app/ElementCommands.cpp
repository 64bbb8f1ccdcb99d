// The Element menu: Move, Scale, Rotate, Reflect and Matrix with their dialogs, the two Center
// commands, the four stacking commands, Group and Ungroup. Each makes one step of the window's
// history; Rotate and Matrix first turn the selected basic shapes into paths, a step of its
// own, and the two stand or fall as one chain. Transformations given to a group reach the elements inside it.
#include "ElementCommands.h"

#include "ActionHandlers.h"
#include "MainCommandIds.h"

#include "CommandsArrange.h"
#include "CommandsConvertToPath.h"
#include "CommandsGroup.h"
#include "CommandsMatrix.h"
#include "CommandsMove.h"
#include "CommandsReflect.h"
#include "CommandsResize.h"
#include "CommandsRotate.h"
#include "DialogsMatrix.h"
#include "DialogsMove.h"
#include "DialogsReflect.h"
#include "DialogsRotate.h"
#include "DialogsScale.h"
#include "ElementListPanel.h"
#include "ElementMenuChoices.h"
#include "Globals.h"
#include "QbMessageBox.h"
#include "Selection.h"
#include "UndoManager.h"
#include "SelectionResizeBox.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"

#include <memory>

void ElementCommands::move()
{
    const std::optional<MoveOffsets> offsets = runMoveDialog(&m_canvas);
    if (!offsets)
        return;
    UndoManager::Batch batch(m_history);
    widenSelectionToGroupContents();
    const std::vector<wxlunasvg::Element> elements = *getSelectedElements();
    m_history.executeCommand(
        std::make_unique<MoveCommand>(elements, elementSnapshots(elements), offsets->dx, offsets->dy));
}

void ElementCommands::scale()
{
    const std::optional<ScaleArguments> scale =
        runScaleDialog(&m_canvas, gScaleRemembered, getSelectedBoundingBoxLunaSVG());
    if (!scale)
        return;
    UndoManager::Batch batch(m_history);
    widenSelectionToGroupContents();
    const std::vector<wxlunasvg::Element> elements = *getSelectedElements();
    m_history.executeCommand(std::make_unique<ResizeCommand>(
        elements, elementSnapshots(elements), exactBoxesOf(elements), scale->from, scale->to, scale->scaleStrokes));
}

namespace {

// Basic shapes among the selection become paths first, as a step of their own: rotating or
// shearing a rect or an ellipse has no form of the same kind. False when that step failed
// (the chain has then taken it back): the transformation would meet shapes it cannot keep in
// their kind.
bool convertSelectedShapes(UndoManager::Chain& chain, qbSvgDocument& document)
{
    if (!document.isLoaded() || !hasBasicElementsInSelectedElements())
        return true;
    return bool(chain.run(std::make_unique<ConvertToPathCommand>(*document.getLunaDocument(), *getSelectedElements())));
}

}  // namespace

void ElementCommands::rotate()
{
    const std::optional<double> angle = runRotateDialog(&m_canvas, gRotateRemembered);
    if (!angle)
        return;
    // The conversion and the turn are two steps, and one refresh of the window; a failure of
    // either takes both back.
    UndoManager::Chain chain(m_history);
    // The whole content of a group turns about the common centre.
    addChildrenToSelectedElements();
    m_list.Refresh();
    m_list.Update();
    if (!convertSelectedShapes(chain, m_canvas.document()))
        return;
    const std::vector<wxlunasvg::Element> elements = *getSelectedElements();
    chain.run(std::make_unique<RotateCommand>(elements, elementSnapshots(elements), exactBoxesOf(elements), *angle));
}

void ElementCommands::reflect()
{
    const std::optional<int> mode = runReflectDialog(&m_canvas, gReflectRemembered);
    if (!mode)
        return;
    UndoManager::Batch batch(m_history);
    widenSelectionToGroupContents();
    const std::vector<wxlunasvg::Element> elements = *getSelectedElements();
    m_history.executeCommand(
        std::make_unique<ReflectCommand>(elements, elementSnapshots(elements), exactBoxesOf(elements), *mode));
}

void ElementCommands::matrix()
{
    const std::optional<qbMatrix> matrix = runMatrixDialog(&m_canvas, gMatrixRemembered);
    if (!matrix)
        return;
    // The conversion and the transformation are two steps, and one refresh of the window; a
    // failure of either takes both back.
    UndoManager::Chain chain(m_history);
    widenSelectionToGroupContents();
    if (!convertSelectedShapes(chain, m_canvas.document()))
        return;
    const std::vector<wxlunasvg::Element> elements = *getSelectedElements();
    chain.run(std::make_unique<MatrixTransformCommand>(elements, elementSnapshots(elements), exactBoxesOf(elements),
                                                       matrix->a, matrix->b, matrix->c, matrix->d, matrix->e,
                                                       matrix->f));
}

void ElementCommands::center(bool horizontally)
{
    // Moved or not, the window shows the selection as it stands at the batch's end.
    UndoManager::Batch batch(m_history);
    widenSelectionToGroupContents();
    const qbSvgDocument& document = m_canvas.document();
    const floatBox box = getSelectedBoundingBox();
    const float shift = horizontally ? centringShift(box.x1, box.x2, document.getIntrinsicWidth(), gDecimalPrecision)
                                     : centringShift(box.y1, box.y2, document.getIntrinsicHeight(), gDecimalPrecision);
    if (shift != 0.0f) {
        const std::vector<wxlunasvg::Element> elements = *getSelectedElements();
        m_history.executeCommand(std::make_unique<MoveCommand>(
            elements, elementSnapshots(elements), horizontally ? shift : 0.0f, horizontally ? 0.0f : shift));
    }
}

void ElementCommands::arrange(int mode)
{
    // The command's refresh selects the moved elements and redraws every view.
    m_history.executeCommand(std::make_unique<ArrangeCommand>(*m_canvas.document().getLunaDocument(),
                                                              *getSelectedElements(), mode, 0, false));
}

void ElementCommands::group()
{
    if (!onlySiblingsInSelectedElements()) {
        qbMessageBox(_("Can't group elements that are from different groups."), wxOK | wxICON_WARNING,
                     _("Grouping Elements"));
        return;
    }
    m_history.executeCommand(
        std::make_unique<GroupCommand>(*m_canvas.document().getLunaDocument(), *getSelectedElements()));
}

void ElementCommands::ungroup()
{
    m_history.executeCommand(
        std::make_unique<UngroupCommand>(*m_canvas.document().getLunaDocument(), *getSelectedElements()));
}

void ElementCommands::bind(ActionHandlers& handlers)
{
    handlers.on(kCmdElementMove, [this] { move(); });
    handlers.on(kCmdElementScale, [this] { scale(); });
    handlers.on(kCmdElementRotate, [this] { rotate(); });
    handlers.on(kCmdElementReflect, [this] { reflect(); });
    handlers.on(kCmdElementMatrix, [this] { matrix(); });
    handlers.on({kCmdCenterHorizontally, kCmdCenterVertically},
                [this](const Action& action, wxCommandEvent&) { center(action.parameter != 0); });
    handlers.on({kCmdBringToTop, kCmdBringUp, kCmdSendDown, kCmdSendToBottom},
                [this](const Action& action, wxCommandEvent&) { arrange(action.parameter); });
    handlers.on(kCmdGroup, [this] { group(); });
    handlers.on(kCmdUngroup, [this] { ungroup(); });
}
