#include "PathEditorDrawing.h"

#include "PathEditor.h"

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "Globals.h"
#include "Selection.h"

// Helper colour of the path-edition and pen tools; the application sets it from the
// configuration at start-up.
wxColour gDrawingHelperDirectSelectColor(70, 255, 50);

namespace {

constexpr float kPointRadius = 3.0f;

// Interface sizes grow with the interface scale factor only when it exceeds 1, the rule every
// interface size of the window side follows.
double interfaceSize(double logicalPixels)
{
    return gDisplayScale > 1 ? logicalPixels * gDisplayScale : logicalPixels;
}
constexpr float kSelectedAnchorRadius = 5.0f;

void drawCircle(wxGraphicsContext* gc, const wxPoint2DDouble& centre, double radius)
{
    gc->DrawEllipse(centre.m_x - radius, centre.m_y - radius, 2 * radius, 2 * radius);
}

}  // namespace

void drawControlPoints(wxGraphicsContext* gc, const EditableSVGPath& path, float scale, bool showHandles,
                       int subPathIndex)
{
    const std::vector<PathNode>& nodes = path.nodes;
    if (!gc || nodes.empty())
        return;
    auto at = [scale](const floatPoint& p) { return wxPoint2DDouble(double(p.x) * scale, double(p.y) * scale); };
    const size_t n = nodes.size();

    if (showHandles) {
        // Each handle line joins a control point to an anchor next to it in the list, drawn
        // with the pen the caller has set.
        wxGraphicsPath lines = gc->CreatePath();
        bool any = false;
        for (size_t k = 0; k < n; ++k) {
            if (!nodes[k].isControlPoint())
                continue;
            const wxPoint2DDouble control = at(nodes[k].point);
            if (k > 0 && nodes[k - 1].isAnchor()) {
                lines.MoveToPoint(control);
                lines.AddLineToPoint(at(nodes[k - 1].point));
                any = true;
            }
            if (k + 1 < n && nodes[k + 1].isAnchor()) {
                lines.MoveToPoint(control);
                lines.AddLineToPoint(at(nodes[k + 1].point));
                any = true;
            }
        }
        if (any)
            gc->StrokePath(lines);
    }

    const wxColour colour = gDrawingHelperDirectSelectColor;
    const wxPen anchorPen(colour, 2, wxPENSTYLE_SOLID);
    const wxBrush white(*wxWHITE);
    const wxBrush filled(colour);
    // Last to first, so that earlier nodes lie on top.
    for (size_t k = n; k-- > 0;) {
        const PathNode& node = nodes[k];
        const wxPoint2DDouble centre = at(node.point);
        if (node.isAnchor()) {
            // The sub-paths a loaded path holds are numbered as sub-path 0; the index given
            // here moves the number to the sub-path under which the selection knows it.
            const NodeNumberParts own = splitNodeNumber(node.id, path.nodeNumberStride);
            const int32_t number =
                formNodeNumber(int64_t(own.subPathIndex) + subPathIndex, own.nodeIndex, path.nodeNumberStride);
            const bool selected = number >= 0 && isSelectedAnchorPoint(SelectedPoint{node.ordinal, number});
            gc->SetPen(anchorPen);
            gc->SetBrush(selected ? filled : white);
            drawCircle(gc, centre, interfaceSize(selected ? kSelectedAnchorRadius : kPointRadius));
        } else if (showHandles) {
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(filled);
            drawCircle(gc, centre, interfaceSize(kPointRadius));
        }
    }
}
