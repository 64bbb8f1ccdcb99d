#pragma once
// The pen: draws a path anchor by anchor, one undo step per click. The first click makes a new
// path element of one anchor, each further click adds a straight segment, a click on the
// path's other end closes it, and Escape (or leaving the tool) ends an open path. A press on
// an end anchor of a selected open path takes that path up and extends it from there.
//
// While drawing, the segment from the last anchor to the pointer is shown, but only while the
// canvas paints: the document always holds the path as of the last click, so saving, copying
// or exporting meanwhile never carries the pointer's anchor.
#include "PathEditor.h"
#include "PenToolPath.h"
#include "Tool.h"
#include "Utils.h"

#include <cstdint>
#include <optional>
#include <string>

class Command;

namespace wxlunasvg {
class Element;
class SVGElement;
}

class PenTool : public Tool {
public:
    explicit PenTool(ToolContext* context);

    void OnMouseDown(wxMouseEvent& event) override;
    void OnMouseMove(wxMouseEvent& event) override;
    void OnMouseUp(wxMouseEvent&) override {}
    void OnDraw(wxGraphicsContext*) override {}
    void OnKeyDown(wxKeyEvent* event) override;
    void OnPaintBegin() override;
    void OnPaintEnd() override;

    // Ends the current path. An open path of two or more anchors stays as drawn; the lone
    // anchor of a path just begun goes again, its step moving to the redo history, when that
    // step is still the last one done (otherwise the history is left alone).
    void StopDrawing();
    // The history stepped back while the pen is current: a path without nodes (the new path's
    // element was taken out) ends the drawing; the restored path of the element being drawn
    // becomes the committed path. A path of any other element is ignored.
    void UndoDrawing(const EditableSVGPath& path);

    bool isDrawing() const { return drawing; }
    const EditableSVGPath& committed() const { return committedPath; }

private:
    floatPoint eventPoint(const wxMouseEvent& event) const;
    float tolerance() const;
    // Ends a drawing whose document was replaced (New, Open, Close), touching nothing of it.
    void forgetReplacedDocument();
    // The one selected element when it is the one being drawn and the only selected path.
    wxlunasvg::Element drawnElement() const;
    // An end anchor of a selected open path under `p`, with its end; none when there is none.
    PathNode* endAnchorAt(floatPoint p, PenPathEnd& end) const;
    bool takeUp(floatPoint p);
    void startNewPath(floatPoint p);
    void addAnchorOrClose(floatPoint p);
    PathNode* closingTargetAt(floatPoint p) const;
    void endDrawing();
    void setCursor(bool point);

    bool drawing = false;
    bool extendAtStart = false;
    bool closeEnabled = false;
    EditableSVGPath committedPath;
    floatPoint pressPoint{0, 0};

    // The pointer while drawing, shown as the path's newest anchor at the next paint.
    std::optional<floatPoint> m_hover;
    // The element being drawn (compared, never dereferenced) and its document's generation.
    const wxlunasvg::SVGElement* m_drawnNode = nullptr;
    uint64_t m_generation = 0;
    // The step that added the new path, while the path has its single anchor.
    const Command* m_addStep = nullptr;
    // The element's own path data while a paint shows the preview in it.
    const wxlunasvg::SVGElement* m_previewNode = nullptr;
    std::string m_savedData;
};
