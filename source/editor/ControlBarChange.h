#pragma once
// What a change made in the style bar does: it becomes the default for new shapes and, with a
// selection, one undoable command on every selected element (the descendants of selected
// groups included). The bar sends its changes as events (ControlBarEvents.h); the main window
// hands each one to applyControlBarChange.
#include <wx/colour.h>

#include "Utils.h"
#include "document.h"

#include <memory>
#include <optional>
#include <vector>

class Command;
class UndoManager;
class qbSvgDocument;
class wxCommandEvent;

struct ControlBarChange {
    enum class Kind {
        fillColor,
        strokeColor,
        strokeWidth,
        opacity,
        lineCap,
        lineJoin,
        posAndSize
    };
    Kind kind = Kind::fillColor;
    wxColour colour;    // fill and stroke colour (markers included)
    double number = 0;  // stroke width; opacity percent; cap or join index
    floatBox box;       // position and size: x, y, x + width, y + height
};

// The change one of the bar's events carries; unset for any other event or one without its
// payload.
std::optional<ControlBarChange> controlBarChangeOf(const wxCommandEvent& event);

// The change as the default for new shapes: the colour, width, opacity, cap or join becomes
// gGlobal…; a stroke width of exactly 0 also makes the default stroke "none". A position or
// size change stores nothing.
void storeNewShapeDefault(const ControlBarChange& change);

// The command that gives `elements` (in selection order) the change, or null when there is
// nothing to change. A colour equal to the gradient marker paints with a copy of the current
// gradient of its target; a position and size change resizes the selection's box onto the
// change's box without scaling stroke widths.
std::unique_ptr<Command> commandForControlBarChange(const ControlBarChange& change, wxlunasvg::Document& document,
                                                    const std::vector<wxlunasvg::Element>& elements);

// All of it, on the editor's selection: the default is stored; with nothing selected that is
// all. Otherwise the selection takes in the descendants of its groups (and keeps them), the
// command runs through `history` as one undo step, and the document, the element list, the
// canvas and the status bar are refreshed through the editor host. Whether a command ran.
bool applyControlBarChange(const ControlBarChange& change, qbSvgDocument& document, UndoManager& history);
