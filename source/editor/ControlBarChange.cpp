/*
 * Turns a style bar change into a default for new shapes and, when something is selected, into an
 * undoable command. applyControlBarChange runs the steps in a fixed order: store the default,
 * widen the selection, build the command from it, execute it through the history. Both the default
 * and the command are chosen by std::visit with one handler per change type, so a type added to
 * the variant does not compile until each visit handles it.
 */
#include "ControlBarChange.h"

#include "Command.h"
#include "CommandsGradientPaint.h"
#include "CommandsResize.h"
#include "CommandsStyle.h"
#include "ElementAttributes.h"
#include "Globals.h"
#include "SelectionResizeBox.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "UndoManager.h"

#include "svgelement.h"

using wxlunasvg::Element;

namespace {

// Calls the one of `handlers` that takes the change's type.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Lets Overloaded{...} deduce its base classes from the lambdas passed in; C++17 does not deduce
// them for an aggregate without this guide.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

void storeNewShapeDefault(const ControlBarChange& change)
{
    std::visit(Overloaded{
                   [](const FillColorChange& c) { gGlobalFillColor = c.colour; },
                   [](const StrokeColorChange& c) { gGlobalStrokeColor = c.colour; },
                   [](const StrokeWidthChange& c) {
                       // The width is stored first, then the colour follows from it: width 0
                       // leaves width 0 and stroke none, while 0.5 leaves the stroke colour alone.
                       gGlobalStrokeWidth = c.width;
                       // A shape without stroke width draws no stroke; raising the width later
                       // does not bring the old colour back.
                       if (c.width == 0)
                           gGlobalStrokeColor = gColorMarkerNone;
                   },
                   [](const OpacityChange& c) { gGlobalOpacityValue = c.percent; },
                   [](const LineCapChange& c) { gGlobalLineCap = c.cap; },
                   [](const LineJoinChange& c) { gGlobalLineJoin = c.join; },
                   [](const PosAndSizeChange&) {},
               },
               change);
}

std::unique_ptr<Command> commandForControlBarChange(const ControlBarChange& change, wxlunasvg::Document& document,
                                                    const std::vector<Element>& elements)
{
    // Returning here also keeps the box functions below from being asked about no elements.
    if (elements.empty())
        return nullptr;
    // snapshots[i] belongs to elements[i], and the commands receive both lists, so their order and
    // length must stay the same. The attributes are read before any command runs and therefore
    // hold the state before the change.
    std::vector<ElementAttributes> snapshots(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        snapshots[i].getAttributesFromElement(elements[i].element());
    using Made = std::unique_ptr<Command>;
    // Each handler names Made as its return type because std::visit requires one common type,
    // while the make_unique calls yield a different pointer type for each command.
    return std::visit(Overloaded{
                          [&](const FillColorChange& c) -> Made {
                              // The marker is only a sign that a gradient is wanted, not a colour
                              // to paint with, so it must be caught before the plain colour
                              // command is made.
                              if (isGradientColorMarker(c.colour))
                                  return std::make_unique<SetFillGradientCommand>(document, elements, snapshots,
                                                                                  gGlobalFillGradient);
                              return std::make_unique<SetFillColorCommand>(document, elements, snapshots, c.colour);
                          },
                          [&](const StrokeColorChange& c) -> Made {
                              // The stroke takes its own current gradient, separate from the
                              // fill's.
                              if (isGradientColorMarker(c.colour))
                                  return std::make_unique<SetStrokeGradientCommand>(document, elements, snapshots,
                                                                                    gGlobalStrokeGradient);
                              return std::make_unique<SetStrokeColorCommand>(elements, snapshots, c.colour);
                          },
                          [&](const StrokeWidthChange& c) -> Made {
                              return std::make_unique<SetStrokeWidthCommand>(elements, snapshots, float(c.width));
                          },
                          [&](const OpacityChange& c) -> Made {
                              return std::make_unique<SetOpacityCommand>(elements, snapshots, c.percent);
                          },
                          [&](const LineCapChange& c) -> Made {
                              return std::make_unique<SetLineCapCommand>(elements, snapshots, c.cap);
                          },
                          [&](const LineJoinChange& c) -> Made {
                              return std::make_unique<SetLineJoinCommand>(elements, snapshots, c.join);
                          },
                          [&](const PosAndSizeChange& c) -> Made {
                              // The old box comes from getSelectedBoundingBox, which is not given
                              // the elements; the caller must therefore pass the current
                              // selection, as applyControlBarChange does, or the old box and the
                              // element boxes would describe different sets.
                              return std::make_unique<ResizeCommand>(elements, snapshots, exactBoxesOf(elements),
                                                                     getSelectedBoundingBox(), c.box, false);
                          },
                      },
                      change);
}

bool applyControlBarChange(const ControlBarChange& change, qbSvgDocument& document, UndoManager& history)
{
    // This comes before the early return so that a change made with nothing selected still sets
    // the default for the next shape.
    storeNewShapeDefault(change);
    wxlunasvg::Document* tree = document.getLunaDocument();
    if (!tree || !hasSelectedElements())
        return false;
    // A style given to a group reaches every element inside it; the selection stays expanded.
    addChildrenToSelectedElements();
    // Built only after the selection was widened, so that the snapshots include the descendants.
    // For a selected group holding two paths, the command covers the paths as well as the group.
    std::unique_ptr<Command> command = commandForControlBarChange(change, *tree, *getSelectedElements());
    if (!command)
        return false;
    // The command's refresh lays the document out, rebuilds its lists and the rows, repaints
    // and refreshes the style bar and the status bar: all the handler's own refresh would do.
    history.executeCommand(std::move(command));
    // True tells the caller that a command was run; the false returns above can still have changed
    // the new-shape default.
    return true;
}
