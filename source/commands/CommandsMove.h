#pragma once
// Moving elements by an offset: the selection tool's drag (run as a live preview, then once
// through the undo manager), the arrow keys, and the Move and Center commands.
#include "CommandsGeometryCommand.h"

namespace wxlunasvg {
class SVGElement;
}

// Writes the element's geometry moved by (dx, dy) from the snapshot's values: circle and
// ellipse centres, line end points, path data, points lists, rect position; other kinds
// (groups, the root) are left alone. A geometry stored with a unit or percent moves from its
// laid-out value. An offset that is not finite, and a geometry that cannot be read or would not
// stay finite, leave the element as it is. DuplicateCommand uses it for its copies.
void moveElement(wxlunasvg::SVGElement* element, ElementAttributes snapshot, float dx, float dy);

class MoveCommand : public GeometryCommand {
public:
    MoveCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots, float dx, float dy);

    // Moves every element from its snapshot; repeated runs do not add up.
    Result<Effect> execute() override;
    // Puts each element's geometry back as its snapshot stored it, byte for byte, and empties
    // the selection.
    void undo() override;

private:
    float m_dx;
    float m_dy;
};
