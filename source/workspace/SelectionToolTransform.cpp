// The selection tool's handles: the pointer over them, and the resize and rotation gestures
// they start.
#include "SelectionTool.h"

#include "CommandsConvertToPath.h"
#include "CommandsResize.h"
#include "CommandsRotate.h"
#include "EditorHost.h"
#include "Resources.h"
#include "Selection.h"
#include "SelectionHandles.h"
#include "SelectionResizeBox.h"
#include "SelectionRotationAngle.h"
#include "SvgDocument.h"
#include "ToolContext.h"
#include "UtilsCursors.h"
#include "UtilsInterface.h"

#include <wx/event.h>
#include <wx/translation.h>

namespace {

int toolCursorSize()
{
    return ScreenScale(cpValue(22, 18, 22));
}

// The tool's two drawn pointers, made on first use and kept (KeptCursor).
const wxCursor& selectCursor()
{
    static KeptCursor cursor;
    return cursor.get([] {
        return CreateHiDpiCursorFromSvgResource(resSvgCursorSelectionTool, toolCursorSize(),
                                                wxPoint(ScreenScale(4), ScreenScale(2)));
    });
}

const wxCursor& rotationCursor()
{
    static KeptCursor cursor;
    return cursor.get([] {
        return CreateHiDpiCursorFromSvgResource(resSvgCursorRotation, toolCursorSize(),
                                                wxPoint(ScreenScale(11), ScreenScale(11)));
    });
}

wxCursor cursorOfKind(const std::string& kind)
{
    if (kind == SelectionCursor::rotation)
        return rotationCursor();
    if (kind == SelectionCursor::sizeNwse)
        return wxCursor(wxCURSOR_SIZENWSE);
    if (kind == SelectionCursor::sizeNs)
        return wxCursor(wxCURSOR_SIZENS);
    if (kind == SelectionCursor::sizeNesw)
        return wxCursor(wxCURSOR_SIZENESW);
    if (kind == SelectionCursor::sizeWe)
        return wxCursor(wxCURSOR_SIZEWE);
    // Kinds not listed above, unknown ones included, get the tool's own pointer.
    return selectCursor();
}

}  // namespace

void SelectionTool::UpdateCursor(const wxPoint& position)
{
    const bool selection = hasSelectedElements();
    const floatPoint p = roundToOneDecimal(context.deviceToDocumentLogicalPosition(position));
    const std::string& kind =
        selectionCursorKind(selection, selection ? getSelectedBoundingBox() : floatBox{}, p, context.zoom());
    // The kind is kept beside the pointer, so motions within one zone set nothing, while a kind
    // left by another tool, such as the "cross" of the drawing tools, differs and is replaced.
    if (kind != context.toolCursorKind())
        context.setToolCursor(cursorOfKind(kind), kind);
}

bool SelectionTool::pressOnHandle()
{
    // Needs a selection and a current m_start. The box is measured before any children join the
    // selection, so the gesture starts from the same box that the handles were tested against.
    const floatBox box = getSelectedBoundingBox();
    const HandleHit hit = handleHitAt(box, m_start, context.zoom());
    if (hit.kind == HandleHit::Kind::none)
        return false;
    if (hit.kind == HandleHit::Kind::resize) {
        m_resizing = true;
        m_anchor = hit.handle;
    } else {
        m_rotating = true;
    }
    // Groups are resized and turned through their shapes, which join the selection for good.
    addChildrenToSelectedElements();
    if (EditorHost* host = getEditorHost()) {
        host->listRefresh();
    }
    // Snapshots and m_elementBoxes are both taken after the children have joined, so that they
    // follow the order of the enlarged selection; taken earlier, they could lack entries for the
    // new shapes.
    getAttributesFromElements(*getSelectedElements());
    m_pressed = true;
    m_fromBox = box;
    m_toBox = box;
    m_elementBoxes = exactBoxesOf(*getSelectedElements());
    return true;
}

void SelectionTool::resizeStep(const wxMouseEvent& event, floatPoint pointer)
{
    // Read on every motion, so pressing or letting go of a key during the drag shows in the next
    // preview; OnMouseMove has already refreshed m_alt.
    m_shift = event.ShiftDown();
    m_strokeScaling = event.ControlDown();
    // Worked out from the press box and the whole offset, not from the last m_toBox: offsets of 20
    // and then 30 ask for 30, not 50.
    const floatBox to = resizeTargetBox(m_fromBox, ResizeDrag{m_anchor, m_dx, m_dy, m_shift, m_alt});
    ResizeCommand preview(*getSelectedElements(), m_savedAttributes, m_elementBoxes, m_fromBox, to, m_strokeScaling);
    runPreview(&preview);
    // Kept for OnMouseUp, which records the resize with this box.
    m_toBox = to;
    context.setCursorMessage(resizeHandleMessage(to, m_anchor), pointer);
    context.showLiveBox(to);
    context.setHelpMessage(
        _("Press SHIFT to lock aspect ratio - ALT to resize symmetrically - CTRL to resize stroke width."));
}

void SelectionTool::rotationStep(const wxMouseEvent& event, floatPoint pointer)
{
    // Waiting for the first motion means that a mere click on a rotation handle converts nothing.
    if (m_firstMove) {
        // Basic shapes turn as paths; the conversion is an undo step of its own. Their boxes
        // stay those measured at the press, as the outlines did not change.
        if (hasBasicElementsInSelectedElements()) {
            record(
                std::make_unique<ConvertToPathCommand>(*context.document().getLunaDocument(), *getSelectedElements()));
            // The conversion replaces what the press snapshot described, so the snapshot is taken
            // again before the preview uses it.
            getAttributesFromElements(*getSelectedElements());
        }
        m_firstMove = false;
    }
    const double angle = rotationAngle(m_fromBox, m_start, pointer, event.ShiftDown());
    RotateCommand preview(*getSelectedElements(), m_savedAttributes, m_elementBoxes, angle);
    runPreview(&preview);
    // The preview takes the angle as computed, while the read-out and the recorded command take
    // the folded one. Both mean the same turn, as 270 and -90 degrees do.
    m_angle = foldRotationAngle(angle);
    context.setCursorMessage(wxString::FromUTF8(rotationMessage(m_angle)), pointer);
    // Hidden while the shapes turn; OnMouseUp shows it again.
    context.showSelectionFrame(false);
    context.setHelpMessage(_(L"Press SHIFT to snap angle to 15\u00b0 steps."));
}
