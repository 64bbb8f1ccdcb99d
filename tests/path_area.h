#pragma once
// Area enclosed by path data: the shoelace sum of every sub-path flattened by the geometry
// engine. Contours of a normalised shape turn one way for outlines and the other for holes,
// so the sum is the area.
#include "Path.h"
#include "VectorHelpersLivarot.h"

#include <cmath>
#include <cstddef>
#include <string>

inline double pathDataArea(const std::string& data)
{
    Path path;
    parsePathData_Livarot(&path, data.c_str());
    path.Convert(0.01);
    double sum = 0.0;
    std::size_t start = 0;
    auto closeRun = [&](std::size_t end) {
        for (std::size_t i = start; i + 1 < end; ++i) {
            const Geom::Point a = path.points[i].position;
            const Geom::Point b = path.points[i + 1 < end ? i + 1 : start].position;
            sum += a[Geom::X] * b[Geom::Y] - b[Geom::X] * a[Geom::Y];
        }
        if (end > start + 1) {
            const Geom::Point a = path.points[end - 1].position;
            const Geom::Point b = path.points[start].position;
            sum += a[Geom::X] * b[Geom::Y] - b[Geom::X] * a[Geom::Y];
        }
    };
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        if (path.points[i].kind == polyline_moveto && i > start) {
            closeRun(i);
            start = i;
        }
    }
    closeRun(path.points.size());
    return std::fabs(sum) * 0.5;
}
