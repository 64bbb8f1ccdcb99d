#pragma once
// Putting elements through an affine matrix in document coordinates (the Matrix dialog).
// Callers turn basic shapes into paths first; the other kinds still have a result.
#include "CommandsGeometryCommand.h"
#include "Result.h"

#include <string>

class MatrixTransformCommand : public GeometryCommand {
public:
    // A point (x, y) goes to (a·x + c·y + e, b·x + d·y + f). `boxes` plays no part.
    MatrixTransformCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                           std::vector<floatBox> boxes, double a, double b, double c, double d, double e, double f);

    floatPoint transformPoint(floatPoint point) const;
    // Every pair of the points list through the matrix; read and written as the VectorHelpers
    // rewriters do (an odd count fails with kUnmatchedPointsFailure).
    Result<std::string> transformPolylinePoints(const std::string& points) const;

    // Writes each element through the matrix from its snapshot: circle centre and the mapped
    // length of its radius, ellipse centre and the mapped lengths of both radii, line end
    // points, path data, points, a rect as the upright box of its mapped corners. A matrix
    // with a value that is not finite changes nothing.
    Result<Effect> execute() override;

protected:
    bool changesBox() const override { return true; }

private:
    double m_a, m_b, m_c, m_d, m_e, m_f;
};
