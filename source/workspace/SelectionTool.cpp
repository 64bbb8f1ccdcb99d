/*
 * Runs the selection gestures from press to release. OnMouseDown resets the gesture flags, then
 * tries the handles and after them the elements; what was hit sets the flags that OnMouseMove and
 * OnMouseUp branch on, with moving as the case left over. Each motion previews a fresh command
 * built on m_savedAttributes, and the release records one from the same snapshot and the last
 * motion's values. The snapshot has to match the selection element by element, so steps that
 * change the selection take it again before a command uses it.
 */
#include "SelectionTool.h"

#include "CanvasMarquee.h"
#include "CommandsDuplicate.h"
#include "CommandsMove.h"
#include "CommandsResize.h"
#include "CommandsRotate.h"
#include "EditorHost.h"
#include "ElementPick.h"
#include "Globals.h"
#include "Selection.h"
#include "SelectionToolMessages.h"
#include "SvgDocument.h"
#include "ToolContext.h"
#include "UndoManager.h"
#include "svgelement.h"

#include <wx/event.h>
#include <wx/translation.h>

namespace {

// Outlines are picked within this many screen pixels at every zoom.
constexpr float kPickReachPixels = 8.0f;

}  // namespace

SelectionTool::SelectionTool(ToolContext* context) : Tool(context) {}

void SelectionTool::getAttributesFromElements(const std::vector<wxlunasvg::Element>& elements)
{
    m_savedAttributes.clear();
    m_savedAttributes.reserve(elements.size());
    for (const wxlunasvg::Element& element : elements) {
        ElementAttributes snapshot;
        snapshot.getAttributesFromElement(element.element());
        m_savedAttributes.push_back(std::move(snapshot));
    }
}

void SelectionTool::OnMouseDown(wxMouseEvent& event)
{
    m_angle = 0.0;
    // A release leaves m_resizing and m_rotating as they were, and a click without a drag leaves
    // m_pressed or m_marquee set, so each press starts by clearing them.
    m_dragging = m_pressed = m_resizing = m_rotating = m_strokeScaling = m_marquee = false;
    m_shift = event.ShiftDown();
    m_alt = event.AltDown();
    m_firstMove = true;
    m_start = context.deviceToDocumentLogicalPosition(event.GetPosition());

    // m_start must be set by now, as pressOnHandle reads it. Handles go before elements, so a
    // handle lying over a shape wins the press.
    if (hasSelectedElements() && pressOnHandle())
        return;
    if (context.document().getElements().empty())
        return;
    pressOnElements(m_shift);
    context.repaint();
}

void SelectionTool::pressOnElements(bool shift)
{
    EditorHost* host = getEditorHost();
    context.selectionChanged();
    // Dividing by the zoom turns pixels into document units: 8 pixels are 4 units at zoom 2 and 16
    // at zoom 0.5.
    const wxlunasvg::Element hit = pickTopmostElement(context.document().getElements(), m_start,
                                                      kPickReachPixels / context.zoom(), PickHidden::skip);
    if (hit.isNull()) {
        if (!shift) {
            clearSelectedElements();
            if (host) {
                host->listDeselectCurrent();
                host->updateSelectedElementsInfo();
            }
        }
        m_marquee = true;
        context.setHelpMessage(_("Press SHIFT to add/remove from selection"));
        return;
    }

    const uint32_t ordinal = uint32_t(hit.getOrdinal());
    // A plain press on a selected element keeps the whole selection, so that a drag which follows
    // moves all of it.
    if (isInSelectedElements(hit)) {
        if (shift && host) {
            host->listUnselectFromOrdinal(ordinal);
            context.selectionChanged();
        }
        // Taken after a Shift removal, so that a drag in the same gesture moves what stays
        // selected: a snapshot of the selection before the removal would not match it, and the
        // move would change nothing yet still be recorded.
        getAttributesFromElements(*getSelectedElements());
    } else {
        if (!shift) {
            clearSelectedElements();
            if (host)
                host->listDeselectCurrent();
        }
        if (host)
            host->listSelectFromOrdinal(ordinal);
        context.selectionChanged();
        getAttributesFromElements(*getSelectedElements());
    }
    m_pressed = true;
    m_fromBox = getSelectedBoundingBox();
    if (host) {
        host->listUpdateGlobalSelections();
        host->listRefresh();
    }
}

void SelectionTool::OnMouseMove(wxMouseEvent& event)
{
    if (!m_dragging)
        UpdateCursor(event.GetPosition());
    if (!m_pressed && !m_marquee)
        return;
    m_alt = event.AltDown();
    if (!event.Dragging() || !event.LeftIsDown())
        return;
    m_dragging = true;

    const floatPoint p = context.deviceToDocumentLogicalPosition(event.GetPosition());
    // Offsets count from the press, not from the previous motion, as each preview starts from the
    // saved snapshot: motions to 10 and then 15 ask for a move of 15, not 25.
    m_dx = p.x - m_start.x;
    m_dy = p.y - m_start.y;
    // A Shift press may have removed the last selected element; the drag then has nothing to move.
    if (!m_marquee && !hasSelectedElements())
        return;

    if (m_resizing)
        resizeStep(event, p);
    else if (m_rotating)
        rotationStep(event, p);
    else if (m_marquee) {
        m_marqueeRect = marqueeBox(m_start, floatPoint{m_start.x + m_dx, m_start.y + m_dy});
        runPreview(nullptr);
    } else
        moveStep(p);
    context.repaint();
}

void SelectionTool::moveStep(floatPoint pointer)
{
    // Alt makes copies at the first motion only; pressed later in the drag it makes none. The
    // copies are made at offset zero, and the preview below moves them.
    if (m_firstMove && m_alt) {
        record(std::make_unique<DuplicateCommand>(*getSelectedElements(), 0.0f, 0.0f));
        // The copies are the selection now; they carry the originals' geometry.
        getAttributesFromElements(*getSelectedElements());
    }
    m_firstMove = false;
    const float sx = SnapTo(m_dx), sy = SnapTo(m_dy);
    MoveCommand preview(*getSelectedElements(), m_savedAttributes, sx, sy);
    runPreview(&preview);
    context.showLiveBox(floatBox{m_fromBox.x1 + sx, m_fromBox.y1 + sy, m_fromBox.x2 + sx, m_fromBox.y2 + sy});
    context.setCursorMessage(moveOffsetMessage(sx, sy), pointer);
    context.setHelpMessage(_("Press ALT to duplicate elements."));
}

void SelectionTool::OnMouseUp(wxMouseEvent& event)
{
    context.setHelpMessage(wxString());
    // A click without a drag ends here and records no step.
    if (!(m_pressed || m_marquee) || !m_dragging || !(m_marquee || hasSelectedElements()))
        return;
    m_dragging = false;
    m_pressed = false;
    // Gone before the command's refresh: the style bar's update may paint the canvas at once,
    // and a read-out painted then would stay until something else repaints.
    context.clearCursorMessage();

    if (m_resizing) {
        // m_toBox and m_strokeScaling come from the last resizeStep, so the keys held at the
        // release itself make no difference.
        record(std::make_unique<ResizeCommand>(*getSelectedElements(), m_savedAttributes, m_elementBoxes, m_fromBox,
                                               m_toBox, m_strokeScaling));
    } else if (m_rotating) {
        record(std::make_unique<RotateCommand>(*getSelectedElements(), m_savedAttributes, m_elementBoxes, m_angle));
        m_angle = 0.0;
    } else if (m_marquee) {
        finishMarquee(event.ShiftDown());
    } else {
        // Snapped as in moveStep, so the recorded offset equals the last previewed one.
        record(std::make_unique<MoveCommand>(*getSelectedElements(), m_savedAttributes, SnapTo(m_dx), SnapTo(m_dy)));
    }

    context.showSelectionFrame(true);
    context.repaint();
    if (EditorHost* host = getEditorHost())
        host->updateStatusBar();
    context.gestureEnded();
}

void SelectionTool::finishMarquee(bool shift)
{
    const std::vector<wxlunasvg::Element>& elements = context.document().getElements();
    if (!elements.empty()) {
        context.selectionChanged();
        EditorHost* host = getEditorHost();
        for (const wxlunasvg::Element& element : elementsTouchedByRect(elements, m_marqueeRect, PickHidden::skip)) {
            if (!host)
                break;
            // Shift as held at the release chooses between toggling and adding; Shift at the press
            // decided whether the old selection was cleared.
            if (shift)
                host->listToggleSelectFromOrdinal(uint32_t(element.getOrdinal()));
            else
                host->listSelectFromOrdinal(uint32_t(element.getOrdinal()));
        }
        context.selectionChanged();
        getAttributesFromElements(*getSelectedElements());
    }
    m_marquee = false;
    m_marqueeRect = floatBox{};
    context.repaint();
}

void SelectionTool::OnDraw(wxGraphicsContext* gc)
{
    if (m_marquee)
        drawMarquee(gc, m_marqueeRect, context.zoom(), gDrawingHelperSelectColor);
}

void SelectionTool::record(std::unique_ptr<Command> command)
{
    context.history().executeCommand(std::move(command));
}

void SelectionTool::runPreview(Command* preview)
{
    static const std::vector<wxlunasvg::Element> none;
    const std::vector<wxlunasvg::Element>& changed = preview ? *getSelectedElements() : none;
    // Begun before the command runs, while the elements are still in their old places, and ended
    // after the layout, when their new places are known. Both areas need rendering, so this order
    // has to stay.
    context.elementsChangeBegins(changed);
    // A preview is no step: the command handed to the history at release tells what it came to.
    if (preview)
        (void)preview->execute();
    context.document().updateLayout();
    context.elementsChangeEnded(changed);
}
