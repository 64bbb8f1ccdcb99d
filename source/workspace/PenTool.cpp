/*
 * Draws a path click by click: a press takes up an open end of a selected path or starts a new
 * path, and while drawing it appends an anchor or closes the path. New paths, anchors and closings
 * go through the undo history as commands, and committedPath is the model they are built from.
 * Motion only stores a hover point; OnPaintBegin writes it into the element's path data as a
 * preview and OnPaintEnd puts the saved data back, so the two have to be called as a pair around
 * each paint.
 */
#include "PenTool.h"

#include "CommandsAddElement.h"
#include "CommandsModifyPath.h"
#include "EditorHost.h"
#include "ElementAttributes.h"
#include "PathHitTest.h"
#include "Resources.h"
#include "Selection.h"
#include "SvgCanvasCursorMessage.h"
#include "SvgDocument.h"
#include "ToolContext.h"
#include "UndoManager.h"
#include "UtilsCursors.h"
#include "UtilsInterface.h"

#include "svgelement.h"

#include <wx/event.h>
#include <wx/intl.h>

#include <memory>

namespace {

// The pen's two cursors, made on first use and kept (KeptCursor).
const wxCursor& penCursor(bool point)
{
    static KeptCursor pen;
    static KeptCursor penPoint;
    return (point ? penPoint : pen).get([point] {
        const int size = ScreenScale(cpValue(24, 20, 24));
        return point ? CreateHiDpiCursorFromSvgResource(resSvgCursorPenPoint, size,
                                                        wxPoint(ScreenScale(3), ScreenScale(0)))
                     : CreateHiDpiCursorFromSvgResource(resSvgCursorPen, size, wxPoint(ScreenScale(5), ScreenScale(1)));
    });
}

bool isPathElement(const wxlunasvg::Element& element)
{
    return !element.isNull() && element.element()->id() == wxlunasvg::ElementID::Path;
}

}  // namespace

PenTool::PenTool(ToolContext* context) : Tool(context) {}

floatPoint PenTool::eventPoint(const wxMouseEvent& event) const
{
    // Converted first and snapped after, so the snapping works on document coordinates.
    return SnapTo(context.deviceToDocumentLogicalPosition(event.GetPosition()));
}

float PenTool::tolerance() const
{
    // Dividing by the zoom keeps the reach the same on screen: 4 document units at zoom 2, 16 at
    // zoom 0.5.
    return 8 / context.zoom();
}

void PenTool::setCursor(bool point)
{
    context.setToolCursor(penCursor(point), point ? "pen-point" : "pen");
}

void PenTool::forgetReplacedDocument()
{
    // The generation tells a replaced document apart. Both stored addresses go with the drawing,
    // because a later object could happen to lie at the same address and pass the comparison.
    if (drawing && context.document().generation() != m_generation) {
        drawing = false;
        m_hover.reset();
        m_addStep = nullptr;
        m_drawnNode = nullptr;
    }
}

wxlunasvg::Element PenTool::drawnElement() const
{
    const std::vector<wxlunasvg::Element>& elements = *getSelectedElements();
    // Null as soon as the selection is anything but the drawn element alone. Callers then skip
    // their work, so a changed selection never gets the pen's anchors.
    if (elements.size() != 1 || getSelectedPaths()->size() != 1 || elements.front().element() != m_drawnNode)
        return wxlunasvg::Element();
    return elements.front();
}

PathNode* PenTool::endAnchorAt(floatPoint p, PenPathEnd& end) const
{
    end = PenPathEnd::none;
    if (!hasSelectedElements())
        return nullptr;
    PathNode* node = testMouseOverPathPoints(*getSelectedPaths(), p, tolerance());
    end = openPathEnd(node);
    // A hit that is not an open end comes back as null, so callers need to test the pointer only.
    return end == PenPathEnd::none ? nullptr : node;
}

PathNode* PenTool::closingTargetAt(floatPoint p) const
{
    std::vector<EditableSVGPath>& paths = *getSelectedPaths();
    // The target is the end opposite the growing one: when anchors are added before the first, the
    // path closes at its last.
    return extendAtStart ? testMouseOverLastAnchor(paths, p, tolerance())
                         : testMouseOverFirstAnchor(paths, p, tolerance());
}

void PenTool::OnMouseDown(wxMouseEvent& event)
{
    if (!context.isDocumentLoaded())
        return;
    forgetReplacedDocument();
    const floatPoint p = eventPoint(event);
    pressPoint = p;
    if (drawing) {
        addAnchorOrClose(p);
        return;
    }
    // A true result means the press was used up, even if no path could be taken up; only a press
    // that misses every end anchor starts a new path.
    if (!takeUp(p))
        startNewPath(p);
}

bool PenTool::takeUp(floatPoint p)
{
    PenPathEnd end = PenPathEnd::none;
    PathNode* node = endAnchorAt(p, end);
    if (node == nullptr)
        return false;
    // The path that was hit, copied before the selection is rebuilt under it.
    EditableSVGPath hit(*node->path);
    const int32_t ordinal = node->path->ordinal;
    extendAtStart = end == PenPathEnd::first;
    context.selectionChanged();
    EditorHost* host = getEditorHost();
    // Still true on this and the next early return: the press did hit an end anchor, and false
    // would make OnMouseDown start a new path on top of it.
    if (context.document().getElements().empty() || host == nullptr)
        return true;
    host->listSelectFromOrdinal(uint32_t(ordinal));
    wxlunasvg::Element element;
    // The selection was rebuilt by the call above, so the element is looked up again by its
    // ordinal.
    for (const wxlunasvg::Element& selected : *getSelectedElements())
        if (!selected.isNull() && int32_t(selected.getOrdinal()) == ordinal)
            element = selected;
    if (element.isNull())
        return true;
    committedPath = hit;
    committedPath.ordinal = ordinal;
    context.document().updateLayout();
    drawing = true;
    // A path taken up may be closed by the very next click. With m_addStep null below, StopDrawing
    // has no adding step to undo and leaves the path alone.
    closeEnabled = true;
    m_drawnNode = element.element();
    m_generation = context.document().generation();
    m_addStep = nullptr;
    m_hover.reset();
    context.selectionChanged();
    return true;
}

void PenTool::startNewPath(floatPoint p)
{
    wxlunasvg::Document* document = context.document().getLunaDocument();
    UndoManager& history = context.history();
    if (document == nullptr || document->documentElement().isNull())
        return;
    committedPath = newPenPath(p);
    // Off until the second anchor is added; StopDrawing also reads it to recognise a lone anchor.
    closeEnabled = false;
    ElementAttributes snapshot;
    snapshot.getGlobalStyleAttributes();
    snapshot.d = committedPath.toSVGPathData().utf8_str().data();
    const wxlunasvg::Element target = hasSelectedElements() ? getSelectedElements()->front() : wxlunasvg::Element();
    auto command = std::make_unique<AddElementCommand>(*document, wxlunasvg::ElementID::Path, snapshot, target);
    // The address is kept before ownership moves to the history, and serves only for comparison
    // with the last step.
    const Command* step = command.get();
    history.executeCommand(std::move(command));
    context.repaint();
    // The command selects the element it made; anything else means nothing was made.
    const std::vector<wxlunasvg::Element>& selected = *getSelectedElements();
    if (selected.size() != 1 || !isPathElement(selected.front()) || history.lastStep() != step)
        return;
    committedPath.ordinal = int32_t(selected.front().getOrdinal());
    drawing = true;
    extendAtStart = false;
    m_drawnNode = selected.front().element();
    m_generation = context.document().generation();
    m_addStep = step;
    m_hover.reset();
}

void PenTool::addAnchorOrClose(floatPoint p)
{
    wxlunasvg::Element element = drawnElement();
    if (element.isNull())
        return;
    // Undo returns to the path as of the last click.
    ElementAttributes before;
    before.getAttributesFromElement(element.element());
    before.d = committedPath.toSVGPathData().utf8_str().data();

    // The second click of a new path may land on its only anchor. closeEnabled is still false
    // then, so the click adds an anchor instead of closing a path of one point.
    if (closingTargetAt(p) != nullptr && closeEnabled) {
        closePenPath(committedPath);
        // Ends the drawing state only; committedPath survives and goes into the command below.
        endDrawing();
    } else {
        closeEnabled = true;
        committedPath = penPathWithAnchor(committedPath, p, extendAtStart);
        // With a second anchor the path is no longer a stub, so ending the drawing must not undo
        // the step that created it.
        m_addStep = nullptr;
    }
    // Read from the element as it stands now, since the model's own number dates from an earlier
    // click.
    committedPath.ordinal = int32_t(element.getOrdinal());
    context.history().executeCommand(std::make_unique<ModifyPathCommand>(std::vector<wxlunasvg::Element>{element},
                                                                         std::vector<ElementAttributes>{before},
                                                                         std::vector<EditableSVGPath>{committedPath}));
    context.repaint();
}

void PenTool::OnMouseMove(wxMouseEvent& event)
{
    if (!context.isDocumentLoaded())
        return;
    forgetReplacedDocument();
    const floatPoint p = eventPoint(event);
    // The hover point is left as it was while the button is held.
    if (event.Dragging() && event.LeftIsDown()) {
        setCursor(false);
        return;
    }
    if (!drawing) {
        PenPathEnd end = PenPathEnd::none;
        setCursor(endAnchorAt(p, end) != nullptr);
        return;
    }
    const bool onTarget = closingTargetAt(p) != nullptr;
    // Over the lone anchor of a new path neither branch runs, so cursor and message stay as they
    // were.
    if (onTarget && closeEnabled) {
        setCursor(true);
        context.setCursorMessage(_("Close path"), p);
    } else if (!onTarget) {
        setCursor(false);
        context.setCursorMessage(wxString::FromUTF8(pointText(p)), p);
    }
    // No preview point is kept while the drawn element is not the sole selection.
    if (drawnElement().isNull())
        m_hover.reset();
    else
        m_hover = p;
    context.repaint();
}

void PenTool::OnKeyDown(wxKeyEvent* event)
{
    if (event != nullptr && event->GetKeyCode() == WXK_ESCAPE)
        StopDrawing();
}

void PenTool::endDrawing()
{
    drawing = false;
    m_hover.reset();
    m_addStep = nullptr;
    context.clearCursorMessage();
}

void PenTool::StopDrawing()
{
    forgetReplacedDocument();
    if (!drawing)
        return;
    // Copied first, because endDrawing clears m_addStep.
    const Command* addStep = m_addStep;
    const bool loneAnchor = !closeEnabled;
    endDrawing();
    if (loneAnchor) {
        // Undone at once: the caller may run a command of its own right after, which a
        // queued undo would take back instead of the stub.
        UndoManager& history = context.history();
        // If another step was done since, an undo would take back that one, so the history stays
        // untouched.
        if (addStep != nullptr && history.lastStep() == addStep)
            history.undo();
    }
    context.repaint();
}

void PenTool::UndoDrawing(const EditableSVGPath& path)
{
    // Handled whatever element the path names, as an empty path has no drawing left to continue.
    if (path.nodes.empty() && path.subPaths.empty()) {
        endDrawing();
    } else if (drawing && path.element.element() == m_drawnNode) {
        committedPath = path;
    }
    context.clearCursorMessage();
    context.repaint();
}

void PenTool::OnPaintBegin()
{
    if (!drawing || !m_hover || context.document().generation() != m_generation)
        return;
    wxlunasvg::Element element = drawnElement();
    if (element.isNull())
        return;
    EditableSVGPath preview = penPathWithAnchor(committedPath, *m_hover, extendAtStart);
    preview.ordinal = int32_t(element.getOrdinal());
    // Saved before the write below replaces it; OnPaintEnd restores exactly this text.
    m_savedData = element.getAttribute("d");
    if (!writePathModelsToElement(element, {preview}))
        return;
    // Set only after a successful write, so OnPaintEnd restores nothing unless a preview is really
    // in the element.
    m_previewNode = element.element();
    context.document().updateLayout();
}

void PenTool::OnPaintEnd()
{
    if (m_previewNode == nullptr)
        return;
    // The stored pointer is const, while the handle needed for writing takes a mutable element.
    wxlunasvg::Element element(const_cast<wxlunasvg::SVGElement*>(m_previewNode));
    element.setAttribute("d", m_savedData);
    m_previewNode = nullptr;
    // The layout was computed for the preview and has to follow the restored data, or later hit
    // tests and drawing could use the hover anchor's shape.
    context.document().updateLayout();
}
