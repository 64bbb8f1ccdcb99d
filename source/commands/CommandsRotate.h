#pragma once
// Turning elements about the centre of the box that encloses them all: the Rotate dialog and
// the selection tool's rotation handles (run as a live preview, then once through the undo
// manager). Callers turn basic shapes into paths first; the other kinds still have a result.
#include "CommandsGeometryCommand.h"
#include "Result.h"

#include <string>

class RotateCommand : public GeometryCommand {
public:
    // `boxes`: each element's exact bounding box before the rotation; their union's centre is
    // the centre of rotation. A positive angle (degrees) turns clockwise on the canvas.
    RotateCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                  std::vector<floatBox> boxes, double angle);

    // The point turned about (cx, cy) by `angle` degrees, in double precision.
    static floatPoint rotatePoint(floatPoint point, float cx, float cy, double angle);
    // Every pair of the points list turned; read and written as the VectorHelpers rewriters
    // do (an odd count fails with kUnmatchedPointsFailure).
    static Result<std::string> transformPolylinePoints(const std::string& points, float cx, float cy, double angle);

    // Writes each element turned from its snapshot: circle and ellipse centres (radii kept),
    // line end points, path data, points, a rect as the upright box of its turned corners. An
    // angle or box that is not finite changes nothing.
    Result<Effect> execute() override;

protected:
    bool changesBox() const override { return true; }

private:
    double m_angle;
    floatBox m_union;
};
