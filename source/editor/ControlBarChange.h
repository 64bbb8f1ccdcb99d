#pragma once
// What a change made in the style bar does: it becomes the default for new shapes and, with a
// selection, one undoable command on every selected element (the descendants of selected
// groups included). The bar hands each change, typed, to its sink (ControlBar::setChangeSink);
// the main window's sink passes it to applyControlBarChange.
#include <wx/colour.h>

#include "Utils.h"
#include "document.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

class Command;
class UndoManager;
class qbSvgDocument;

// The changes the bar makes, one type each. The colours may be markers (none, currentColor,
// the gradient).
struct FillColorChange {
    wxColour colour;
};
struct StrokeColorChange {
    wxColour colour;
};
struct StrokeWidthChange {
    double width = 0;
};
struct OpacityChange {
    int percent = 100;
};
struct LineCapChange {
    LineCap cap = LineCap::butt;
};
struct LineJoinChange {
    LineJoin join = LineJoin::miter;
};
// The selection's new box: x, y, x + width, y + height.
struct PosAndSizeChange {
    floatBox box;
};
using ControlBarChange = std::variant<FillColorChange, StrokeColorChange, StrokeWidthChange, OpacityChange,
                                      LineCapChange, LineJoinChange, PosAndSizeChange>;

// Where the bar hands its changes; called while the bar's own handler runs.
using ControlBarChangeSink = std::function<void(const ControlBarChange&)>;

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
