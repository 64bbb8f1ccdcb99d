/*
 * Edits the nodes and outlines of selected paths with the mouse. A press decides what the gesture
 * is: a node press, an element press or a marquee, recorded in flags that motion and release then
 * read. Motion measures its offset from the press point and previews the change by executing
 * commands directly, while the release hands one command to the undo history. Both start from
 * attributes and node positions saved at the press, so these must be saved before the first
 * motion.
 */
#include "DirectSelectionTool.h"

#include "AnchorNudge.h"
#include "CanvasMarquee.h"
#include "CommandsModifyPath.h"
#include "CommandsMove.h"
#include "DirectSelectionToolDrag.h"
#include "DirectSelectionToolKeys.h"
#include "EditorHost.h"
#include "ElementPick.h"
#include "Globals.h"
#include "PathEditorDrawing.h"
#include "PathHitTest.h"
#include "Resources.h"
#include "Selection.h"
#include "SelectionToolMessages.h"
#include "SvgDocument.h"
#include "ToolContext.h"
#include "SvgCanvasCursorMessage.h"
#include "UndoManager.h"
#include "UtilsCursors.h"
#include "UtilsInterface.h"

#include <wx/event.h>
#include <wx/graphics.h>
#include <wx/intl.h>

#include <array>
#include <memory>

namespace {

// The values index the names, drawings and hot spots below, so all three must keep this order. The
// last enumerator is the number of kinds.
enum CursorKind {
    kSelect,
    kPoint,
    kAdd,
    kRemove,
    kSmooth,
    kAngle,
    kCursorKinds
};

const char* const kCursorNames[kCursorKinds] = {"select",        "select-point",  "select-add",
                                                "select-remove", "select-smooth", "select-angle"};

// The six cursors, made on first use and kept (KeptCursor).
const wxCursor& cursorFor(int kind)
{
    // Shared by every instance of the tool, with one slot for each kind.
    static std::array<KeptCursor, kCursorKinds> cursors;
    return cursors[kind].get([kind] {
        const wxString* drawings[kCursorKinds] = {
            &resSvgCursorDirectSelectionTool,       &resSvgCursorDirectSelectionToolPoint,
            &resSvgCursorDirectSelectionToolAdd,    &resSvgCursorDirectSelectionToolRemove,
            &resSvgCursorDirectSelectionToolSmooth, &resSvgCursorDirectSelectionToolAngle};
        const wxPoint hotSpots[kCursorKinds] = {{4, 2}, {2, 2}, {2, 1}, {2, 2}, {2, 2}, {2, 2}};
        // Hot spots are scaled like the size, so that the active pixel stays on the same part of
        // the drawing.
        return CreateHiDpiCursorFromSvgResource(*drawings[kind], ScreenScale(cpValue(22, 18, 22)),
                                                wxPoint(ScreenScale(hotSpots[kind].x), ScreenScale(hotSpots[kind].y)));
    });
}

// Every node of the selected paths (and their sub-paths) keeps its current position as the
// one drags compute from.
void saveNodePositions()
{
    for (EditableSVGPath& path : *getSelectedPaths()) {
        for (PathNode& node : path.nodes)
            node.originalPoint = node.point;
        for (EditableSVGPath& subPath : path.subPaths)
            for (PathNode& node : subPath.nodes)
                node.originalPoint = node.point;
    }
}

// A modifier's state once the key event is done: this toolkit reports the state from before
// the key, so the press or release of the modifier key itself is not in it yet.
bool modifierAfter(const wxKeyEvent& event, int modifierKey, bool before)
{
    if (event.GetKeyCode() != modifierKey)
        return before;
    // With Alt as the modifier, its key-down event gives true and its key-up gives false, whatever
    // the reported state says.
    return event.GetEventType() == wxEVT_KEY_DOWN;
}

ClickKeys keysOf(const wxMouseEvent& event)
{
    // ControlDown is the Command key on macOS.
    return ClickKeys{event.AltDown(), event.ControlDown(), event.ShiftDown()};
}

CursorKind cursorKindOf(PathCursor cursor)
{
    switch (cursor) {
    case PathCursor::remove: return kRemove;
    case PathCursor::smooth: return kSmooth;
    case PathCursor::angle: return kAngle;
    case PathCursor::add: return kAdd;
    case PathCursor::point: break;
    }
    // Shared by the point cursor and any value outside the cases.
    return kPoint;
}

}  // namespace

DirectSelectionTool::DirectSelectionTool(ToolContext* context) : Tool(context) {}

float DirectSelectionTool::tolerance() const
{
    // A fixed reach of 8 on screen, turned into document units: at zoom 2 it is 4, at zoom 4 it is
    // 2.
    return 8 / context.zoom();
}

floatPoint DirectSelectionTool::documentPoint(const wxPoint& position) const
{
    return context.deviceToDocumentLogicalPosition(position);
}

void DirectSelectionTool::setCursorKind(int kind)
{
    context.setToolCursor(cursorFor(kind), kCursorNames[kind]);
}

void DirectSelectionTool::getAttributesFromElements(const std::vector<wxlunasvg::Element>* elements)
{
    // Ends with one entry per element, in the same order, since the commands receive this list
    // alongside the selected elements. A null list leaves it empty. Call it again whenever the
    // selection changes.
    savedAttributes.clear();
    if (elements == nullptr)
        return;
    for (const wxlunasvg::Element& element : *elements) {
        savedAttributes.emplace_back();
        savedAttributes.back().getAttributesFromElement(element.element());
    }
}

// ---- Press ----

void DirectSelectionTool::OnMouseDown(wxMouseEvent& event)
{
    // Everything is cleared here because a plain click's release leaves elementPressed and
    // selectionChanged set, and they must not leak into the next gesture.
    dragging = elementPressed = nodePressed = marquee = selectionChanged = nodeOperation = false;
    pressedPath = nullptr;
    pressedNode = nullptr;
    dx = dy = 0;
    startPoint = roundToOneDecimal(documentPoint(event.GetPosition()));
    if (hasSelectedElements()) {
        getAttributesFromElements(getSelectedElements());
        // Nodes are tried before anything else, so a node wins over an element lying under the
        // same point.
        PathNode* node = testMouseOverPathPoints(*getSelectedPaths(), startPoint, tolerance());
        if (node != nullptr) {
            if (node->path == nullptr)
                return;
            // The held keys and the kind of node choose between pressing, removing and turning the
            // node. Only a real press can lead to a node drag.
            const NodePress press = nodePressFor(keysOf(event), node->isAnchor());
            if (press == NodePress::press)
                pressNode(node, event.ShiftDown());
            else
                removeOrTurnNode(node, press == NodePress::remove);
            return;
        }
    }
    // Shift+Ctrl on a selected outline keeps the element selected for the segment's removal
    // at the release.
    const bool onSelectedOutline = hasSelectedElements() && pressWaitsForSegmentRemoval(keysOf(event)) &&
                                   testMouseOverPath(*getSelectedPaths(), startPoint, tolerance()) != nullptr;
    // Passing Shift on would unselect the element at once. With it held back, a press on that
    // selected element sets elementPressed but not selectionChanged, which lets the release reach
    // clickOnOutline.
    pressOutsideNodes(event.ShiftDown() && !onSelectedOutline);
    context.repaint();
}

// Selects the node and prepares a drag. Both pointers refer into the selected paths, so they hold
// only until the selection is rebuilt.
void DirectSelectionTool::pressNode(PathNode* node, bool shift)
{
    pressedPath = node->path;
    pressedNode = node;
    const SelectedPoint point{node->ordinal, node->id};
    // Shift toggles the point. Without it, a point not yet selected replaces the others, while one
    // already selected keeps them, so that a drag can move the whole group.
    if (shift) {
        if (isSelectedAnchorPoint(point))
            removeSelectedAnchorPoint(point);
        else
            addSelectedAnchorPoint(point);
    } else if (!isSelectedAnchorPoint(point)) {
        emptySelectedAnchorPoints();
        addSelectedAnchorPoint(point);
    }
    saveNodePositions();
    nodePressed = true;
    selectionChanged = true;
    context.repaint();
    context.setHelpMessage(
        node->isControlPoint()
            ? _("Press SHIFT to lock moves - ALT to move control points symmetrically - CTRL to unlink control points")
            : _("Press SHIFT to lock moves"));
}

// Handles a press that met no node: it presses, selects or unselects the topmost visible element
// there, or else starts a marquee. In an empty document it does nothing, not even a marquee.
void DirectSelectionTool::pressOutsideNodes(bool shift)
{
    const std::vector<wxlunasvg::Element>& elements = context.document().getElements();
    if (elements.empty())
        return;
    EditorHost* host = getEditorHost();
    context.selectionChanged();
    const wxlunasvg::Element hit = pickTopmostElement(elements, startPoint, tolerance(), PickHidden::skip);
    if (!hit.isNull() && host != nullptr) {
        const uint32_t ordinal = hit.getOrdinal();
        // A selected element is either taken out with Shift or made ready to move. An unselected
        // one is added with Shift or replaces the selection without it, and is ready to move in
        // both cases. The attributes are saved again after it joins, so that they match the new
        // selection.
        if (isInSelectedElements(hit)) {
            getAttributesFromElements(getSelectedElements());
            if (shift) {
                host->listUnselectFromOrdinal(ordinal);
                removeSelectedAnchorPointsWithOrdinal(int32_t(ordinal));
                context.selectionChanged();
                host->updateSelectedElementsInfo();
                selectionChanged = true;
            } else {
                elementPressed = true;
                host->updateSelectedElementsInfo();
            }
        } else {
            elementPressed = true;
            selectionChanged = true;
            if (!shift) {
                clearSelectedElements();
                emptySelectedAnchorPoints();
                host->listDeselectCurrent();
            }
            host->listSelectFromOrdinal(ordinal);
            context.selectionChanged();
            host->updateSelectedElementsInfo();
            getAttributesFromElements(getSelectedElements());
        }
        // The box before any movement, from which the live box is offset during the drag.
        fromBox = getSelectedBoundingBox();
    }
    if (elementPressed) {
        if (host != nullptr) {
            host->listUpdateGlobalSelections();
            host->listRefresh();
        }
        return;
    }
    // Without Shift the marquee starts from an empty element selection; with it, the present one
    // stays.
    if (!shift) {
        clearSelectedElements();
        if (host != nullptr) {
            host->listDeselectCurrent();
            host->updateSelectedElementsInfo();
        }
    }
    marquee = true;
    // Both corners are the press point, so the box is empty until the first motion.
    marqueeRect = marqueeBox(startPoint, startPoint);
    context.setHelpMessage(_("Press SHIFT to add/remove from selection"));
}

// ---- Motion ----

void DirectSelectionTool::OnMouseMove(wxMouseEvent& event)
{
    floatPoint p = roundToOneDecimal(documentPoint(event.GetPosition()));
    // The offset is the total since the press, not since the last motion: from 10, a pointer at 14
    // and then at 17 gives 4 and then 7. Each preview therefore replaces the one before instead of
    // adding to it.
    dx = p.x - startPoint.x;
    dy = p.y - startPoint.y;
    // Once a drag is under way the cursor keeps the shape it had at its start.
    if (!dragging)
        UpdateCursor(event.GetPosition(), keysOf(event));
    if (nodeOperation)
        return;
    if (marquee) {
        marqueeRect = marqueeBox(startPoint, p);
        context.repaint();
        return;
    }
    if (!dragging && !nodePressed && hasSelectedElements()) {
        if (testMouseOverPathPoints(*getSelectedPaths(), p, tolerance()) != nullptr)
            context.setHelpMessage(_(
                "Press SHIFT to add/remove from selection - ALT+Click or SHIFT+CTRL+Click to remove point - CTRL+Click to "
                "smooth/angle point"));
        else if (testMouseOverPath(*getSelectedPaths(), p, tolerance()) != nullptr)
            context.setHelpMessage(
                _("Click to add point - ALT+Click or SHIFT+CTRL+Click to remove curve/segment - Click+Drag to move "
                  "selection"));
        else
            context.setHelpMessage(wxString());
    }
    // Motion with the left button up ends here, having changed only the cursor and the help text.
    if (!(event.Dragging() && event.LeftIsDown()))
        return;
    // Any motion with the button held counts as a drag; there is no minimum distance.
    dragging = true;
    if (!hasSelectedElements())
        return;
    if (event.ShiftDown()) {
        // A handle is constrained around its own anchor, so the line between them takes the locked
        // direction. Other drags are constrained around the press point.
        const floatPoint reference = nodePressed && pressedNode->isControlPoint() && pressedNode->anchor != nullptr
                                         ? pressedNode->anchor->point
                                         : startPoint;
        p = constrainTo45Degrees(p, reference);
        // Still measured from the press, whatever the reference was. With the anchor at x 10, a
        // handle pressed at 20 and a constrained x of 25, dx is 5, not 15.
        dx = p.x - startPoint.x;
        dy = p.y - startPoint.y;
    }
    // Live previews, no steps: the command handed to the history at release tells what it came to.
    if (nodePressed) {
        dragPressedNode(event.AltDown(), event.ControlDown());
        context.setCursorMessage(wxString::FromUTF8(pointText(pressedNode->point)), p);
        (void)ModifyPathCommand(*getSelectedElements(), savedAttributes, *getSelectedPaths()).execute();
    } else if (elementPressed) {
        (void)MoveCommand(*getSelectedElements(), savedAttributes, SnapTo(dx), SnapTo(dy)).execute();
        // A box from x 10 to 30 dragged by 5 is shown from 15 to 35.
        context.showLiveBox(floatBox{fromBox.x1 + dx, fromBox.y1 + dy, fromBox.x2 + dx, fromBox.y2 + dy});
        context.setCursorMessage(wxString::FromUTF8(moveOffsetMessage(SnapTo(dx), SnapTo(dy))), p);
    } else {
        return;
    }
    context.document().updateLayout();
    context.repaint();
}

// Moves the pressed node by the current offset: a handle through its twin rule, an anchor by
// nudging. Needs pressedNode set, and changes only the editable paths; the caller runs the command
// that writes them to the elements.
void DirectSelectionTool::dragPressedNode(bool alt, bool command)
{
    const floatPoint offset{dx, dy};
    if (pressedNode->isControlPoint()) {
        dragHandle(*pressedNode, offset, twinRuleFor(alt, command));
        return;
    }
    // Several selected anchors move together; otherwise only the pressed one.
    std::vector<SelectedPoint> points{SelectedPoint{pressedNode->ordinal, pressedNode->id}};
    // The selected list then replaces the pressed point. With fewer than two points selected, the
    // pressed anchor moves alone.
    if (getSelectedAnchorPoints()->size() >= 2)
        points = *getSelectedAnchorPoints();
    nudgeSelectedAnchors(*getSelectedPaths(), points, offset);
}

// ---- Release ----

void DirectSelectionTool::OnMouseUp(wxMouseEvent& event)
{
    context.setHelpMessage(wxString());
    EditorHost* host = getEditorHost();
    if (marquee) {
        if (host != nullptr) {
            // Points come first and elements follow from them: the current list selection is
            // dropped, then the element of each selected point is selected. An element with
            // several such points is asked for once per point.
            host->listSelectAnchorPointsFromRect(marqueeRect, event.ShiftDown());
            host->listDeselectCurrent();
            for (const SelectedPoint& point : *getSelectedAnchorPoints())
                host->listSelectFromOrdinal(uint32_t(point.ordinal));
            context.selectionChanged();
            host->updateSelectedElementsInfo();
        }
        // The marquee may have changed the selection, so the saved attributes are taken again to
        // match it.
        getAttributesFromElements(getSelectedElements());
        marquee = false;
        marqueeRect = floatBox{0, 0, 0, 0};
        context.repaint();
        return;
    }
    if (dragging && (elementPressed || nodePressed) && hasSelectedElements()) {
        if (nodePressed) {
            // Repeats the drag with the keys held at the release, using dx and dy from the last
            // motion. Letting go of Alt just before the button therefore still changes the result.
            dragPressedNode(event.AltDown(), event.ControlDown());
            runModifyPath();
        } else {
            // The saved attributes date from the press, before the previews altered the elements.
            context.history().executeCommand(
                std::make_unique<MoveCommand>(*getSelectedElements(), savedAttributes, dx, dy));
        }
        dragging = elementPressed = nodePressed = false;
        pressedNode = nullptr;
        pressedPath = nullptr;
        context.clearCursorMessage();
        context.gestureEnded();
        context.repaint();
        return;
    }
    // Only a click that changed nothing acts on the outline. The first click on an unselected
    // element sets selectionChanged and so just selects it; a second click there can add a point
    // or remove a segment.
    if (!dragging && !selectionChanged && !nodeOperation && !nodePressed)
        clickOnOutline(removesNodeOrSegment(keysOf(event)));
    dragging = false;
    nodeOperation = false;
    nodePressed = false;
    pressedNode = nullptr;
    pressedPath = nullptr;
}

// Turns the edited paths into one undoable step. The pointers are cleared before the command runs,
// but nodePressed is not, so the caller must reset it before anything uses pressedNode again.
void DirectSelectionTool::runModifyPath()
{
    // The pointers into the selected paths die when the command rebuilds the selection.
    pressedNode = nullptr;
    pressedPath = nullptr;
    context.history().executeCommand(
        std::make_unique<ModifyPathCommand>(*getSelectedElements(), savedAttributes, *getSelectedPaths()));
    context.repaint();
}

// ---- Overlay, keys and cursor ----

void DirectSelectionTool::OnDraw(wxGraphicsContext* gc)
{
    // The helper decides whether the box is worth drawing, as it starts out empty.
    if (marquee && isMarqueeDrawn(marqueeRect))
        drawMarquee(gc, marqueeRect, context.zoom(), gDrawingHelperDirectSelectColor);
}

void DirectSelectionTool::OnKeyDown(wxKeyEvent* event)
{
    // A key event carries no pointer position here, so (0, 0) asks for the last known one. During
    // a node press the cursor is left alone.
    if (event != nullptr && !nodePressed)
        UpdateCursor(wxPoint(0, 0), ClickKeys{modifierAfter(*event, WXK_ALT, event->AltDown()),
                                              modifierAfter(*event, WXK_CONTROL, event->ControlDown()),
                                              modifierAfter(*event, WXK_SHIFT, event->ShiftDown())});
}

void DirectSelectionTool::UpdateCursor(const wxPoint& position, ClickKeys keys)
{
    if (!hasSelectedElements()) {
        setCursorKind(kSelect);
        return;
    }
    // Remembering the point lets a modifier key change the cursor while the mouse rests.
    if (position != wxPoint(0, 0))
        logicalPos = documentPoint(position);
    std::vector<EditableSVGPath>& paths = *getSelectedPaths();
    // Same order as in a press, nodes before outlines, so the cursor announces what a click would
    // do.
    if (const PathNode* node = testMouseOverPathPoints(paths, logicalPos, tolerance())) {
        setCursorKind(cursorKindOf(cursorOverNode(keys, node->isAnchor(), node->isAngle())));
    } else if (testMouseOverPath(paths, logicalPos, tolerance()) != nullptr) {
        setCursorKind(cursorKindOf(cursorOverOutline(keys)));
    } else {
        setCursorKind(kSelect);
    }
}
