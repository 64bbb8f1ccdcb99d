#pragma once
// Mirroring elements left to right or top to bottom within the box that encloses them all
// (the Reflect dialog).
#include "CommandsGeometryCommand.h"

class ReflectCommand : public GeometryCommand {
public:
    // Mode 0 mirrors left and right, any other mode top and bottom. `boxes` are the caller's;
    // the first execute measures the elements instead.
    ReflectCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                   std::vector<floatBox> boxes, int mode);

    // The first run measures each element's exact bounding box (the document then holds the
    // snapshots' geometry) and keeps the boxes, so redo and repeated runs mirror the same way.
    // Each element is written from its snapshot into its box mirrored within the union box; a
    // union without extent in the mirrored direction leaves that coordinate as it is.
    Result<Effect> execute() override;

protected:
    bool changesBox() const override { return true; }

private:
    bool m_measured = false;
    bool m_vertical;
};
