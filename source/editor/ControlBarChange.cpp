#include "ControlBarChange.h"

#include "Command.h"
#include "CommandsGradientPaint.h"
#include "CommandsResize.h"
#include "CommandsStyle.h"
#include "ControlBarEvents.h"
#include "ElementAttributes.h"
#include "Globals.h"
#include "SelectionResizeBox.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "UndoManager.h"

#include "svgelement.h"

using wxlunasvg::Element;

std::optional<ControlBarChange> controlBarChangeOf(const wxCommandEvent& event)
{
    using Kind = ControlBarChange::Kind;
    const wxEventType type = event.GetEventType();
    ControlBarChange change;
    if (type == EVT_FILL_COLOR_CHANGED || type == EVT_STROKE_COLOR_CHANGED) {
        const wxColour* colour = payloadOf<wxColour>(event);
        if (!colour)
            return std::nullopt;
        change.kind = type == EVT_FILL_COLOR_CHANGED ? Kind::fillColor : Kind::strokeColor;
        change.colour = *colour;
    } else if (type == EVT_STROKE_WIDTH_CHANGED) {
        const double* width = payloadOf<double>(event);
        if (!width)
            return std::nullopt;
        change.kind = Kind::strokeWidth;
        change.number = *width;
    } else if (type == EVT_POS_AND_SIZE_CHANGED) {
        const floatBox* box = payloadOf<floatBox>(event);
        if (!box)
            return std::nullopt;
        change.kind = Kind::posAndSize;
        change.box = *box;
    } else if (type == EVT_OPACITY_CHANGED || type == EVT_LINE_CAP_CHANGED || type == EVT_LINE_JOIN_CHANGED) {
        const int* value = payloadOf<int>(event);
        if (!value)
            return std::nullopt;
        change.kind = type == EVT_OPACITY_CHANGED    ? Kind::opacity
                      : type == EVT_LINE_CAP_CHANGED ? Kind::lineCap
                                                     : Kind::lineJoin;
        change.number = *value;
    } else {
        return std::nullopt;
    }
    return change;
}

void storeNewShapeDefault(const ControlBarChange& change)
{
    using Kind = ControlBarChange::Kind;
    switch (change.kind) {
    case Kind::fillColor: gGlobalFillColor = change.colour; break;
    case Kind::strokeColor: gGlobalStrokeColor = change.colour; break;
    case Kind::strokeWidth:
        gGlobalStrokeWidth = change.number;
        // A shape without stroke width draws no stroke; raising the width later does not
        // bring the old colour back.
        if (change.number == 0)
            gGlobalStrokeColor = gColorMarkerNone;
        break;
    case Kind::opacity: gGlobalOpacityValue = int(change.number); break;
    case Kind::lineCap: gGlobalLineCap = int(change.number); break;
    case Kind::lineJoin: gGlobalLineJoin = int(change.number); break;
    case Kind::posAndSize: break;
    }
}

std::unique_ptr<Command> commandForControlBarChange(const ControlBarChange& change, wxlunasvg::Document& document,
                                                    const std::vector<Element>& elements)
{
    using Kind = ControlBarChange::Kind;
    if (elements.empty())
        return nullptr;
    std::vector<ElementAttributes> snapshots(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        snapshots[i].getAttributesFromElement(elements[i].element());
    switch (change.kind) {
    case Kind::fillColor:
        if (isGradientColorMarker(change.colour))
            return std::make_unique<SetFillGradientCommand>(document, elements, snapshots, gGlobalFillGradient);
        return std::make_unique<SetFillColorCommand>(document, elements, snapshots, change.colour);
    case Kind::strokeColor:
        if (isGradientColorMarker(change.colour))
            return std::make_unique<SetStrokeGradientCommand>(document, elements, snapshots, gGlobalStrokeGradient);
        return std::make_unique<SetStrokeColorCommand>(elements, snapshots, change.colour);
    case Kind::strokeWidth: return std::make_unique<SetStrokeWidthCommand>(elements, snapshots, float(change.number));
    case Kind::opacity: return std::make_unique<SetOpacityCommand>(elements, snapshots, int(change.number));
    case Kind::lineCap: return std::make_unique<SetLineCapCommand>(elements, snapshots, int(change.number));
    case Kind::lineJoin: return std::make_unique<SetLineJoinCommand>(elements, snapshots, int(change.number));
    case Kind::posAndSize:
        return std::make_unique<ResizeCommand>(elements, snapshots, exactBoxesOf(elements), getSelectedBoundingBox(),
                                               change.box, false);
    }
    return nullptr;
}

bool applyControlBarChange(const ControlBarChange& change, qbSvgDocument& document, UndoManager& history)
{
    storeNewShapeDefault(change);
    wxlunasvg::Document* tree = document.getLunaDocument();
    if (!tree || !hasSelectedElements())
        return false;
    // A style given to a group reaches every element inside it; the selection stays expanded.
    addChildrenToSelectedElements();
    std::unique_ptr<Command> command = commandForControlBarChange(change, *tree, *getSelectedElements());
    if (!command)
        return false;
    // The command's refresh lays the document out, rebuilds its lists and the rows, repaints
    // and refreshes the style bar and the status bar: all the handler's own refresh would do.
    history.executeCommand(std::move(command));
    return true;
}
