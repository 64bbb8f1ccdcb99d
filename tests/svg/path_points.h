// Comparing the points that two path-data texts put down, as the path-data reader resolves
// them to absolute positions: the minified data must place every written point where the
// original has it, up to the rounding of one number.
#pragma once

#include "svgpathdata.h"

#include <cmath>
#include <string>
#include <vector>

namespace svg_test {

struct PathPoint {
    double x;
    double y;
};

struct PathPoints {
    std::vector<char> commands;                  // the letter of each segment as written
    std::vector<std::vector<PathPoint>> points;  // the points of each segment that its text writes
    std::vector<bool> closes;                    // whether the segment before a close ends on its start
    bool complete = false;                       // read to the end without an error
};

// The written points of every segment: control and end points, not the control points that S
// and T reflect from the previous segment (the text does not hold them); the radii of an arc
// as a point (rx, ry). A close records whether the pen already stood on the sub-path's start.
inline PathPoints pathPointsOf(const std::string& data)
{
    PathPoints result;
    wxlunasvg::PathDataReader reader(data);
    wxlunasvg::PathSegment s;
    PathPoint last{0, 0};
    while (reader.next(s)) {
        std::vector<PathPoint> points;
        const bool reflected = s.command == 'S' || s.command == 's' || s.command == 'T' || s.command == 't';
        switch (s.kind) {
        case 'C':
            if (!reflected)
                points.push_back({s.x1, s.y1});
            points.push_back({s.x2, s.y2});
            break;
        case 'Q':
            if (!reflected)
                points.push_back({s.x1, s.y1});
            break;
        case 'A': points.push_back({s.rx, s.ry}); break;
        default: break;
        }
        points.push_back({s.x, s.y});
        result.commands.push_back(s.command);
        result.points.push_back(points);
        result.closes.push_back(s.kind == 'Z' && std::hypot(last.x - s.x, last.y - s.y) < 1e-6);
        last = {s.x, s.y};
    }
    result.complete = reader.error() == PLUTOVG_PATH_DATA_OK;
    return result;
}

// Empty when `minified` puts down the same segments as `original`, each written point within
// `tolerance` of its place, and closes every sub-path the original closes without a gap;
// otherwise what differs first.
inline std::string comparePathPoints(const std::string& original, const std::string& minified, double tolerance)
{
    const PathPoints a = pathPointsOf(original);
    const PathPoints b = pathPointsOf(minified);
    if (a.complete != b.complete)
        return "one of the texts does not read to its end";
    if (a.points.size() != b.points.size())
        return "segment count " + std::to_string(a.points.size()) + " became " + std::to_string(b.points.size());
    for (size_t i = 0; i < a.points.size(); ++i) {
        const std::string where = "segment " + std::to_string(i) + " (" + a.commands[i] + ")";
        if (a.points[i].size() != b.points[i].size())
            return "command of " + where + " changed";
        for (size_t k = 0; k < a.points[i].size(); ++k) {
            const double dx = std::fabs(a.points[i][k].x - b.points[i][k].x);
            const double dy = std::fabs(a.points[i][k].y - b.points[i][k].y);
            if (dx > tolerance || dy > tolerance)
                return "point " + std::to_string(k) + " of " + where + " moved by " + std::to_string(std::fmax(dx, dy));
        }
        if (a.closes[i] && !b.closes[i])
            return where + " no longer closes its sub-path";
    }
    return {};
}

}  // namespace svg_test
