// Filling a path's polyline into the raw directed graph of a shape: one point per polyline
// point, one edge per non-degenerate segment, open sub-paths closed on request.
#include "Path.h"
#include "Shape.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a path's polyline into points and directed edges of a shape. Fill adds every polyline
// point first, then walks the segments, joining each point to the last connected one unless
// farApart finds them too close. SubpathState carries the current sub-path along, and
// closeSubpath, when closing is asked for, reads it at each move and after the last point.
bool farApart(Geom::Point const& a, Geom::Point const& b)
{
    Geom::Point d = a - b;
    return std::max(std::fabs(d[Geom::X]), std::fabs(d[Geom::Y])) >= kSamePointTolerance;
}

struct SubpathState {
    int start = 0;        // sub-path start (polyline index)
    int lastPoint = 0;    // last connected point
    bool closed = false;  // the last point lies on the start
    int lastEdge = -1;
};

}  // namespace

void Path::Fill(Shape* dest, int pathID, bool justAdd, bool closeIfNeeded, bool invert)
{
    if (dest == nullptr)
        return;
    int n = static_cast<int>(points.size());
    if (!justAdd)
        dest->Reset(n, n);
    if (n < 2)
        return;
    // Polyline point i becomes shape point first + i, which holds because every point is added,
    // even one that gets no edge: with 4 points already there, point 2 becomes 6.
    int first = dest->numberOfPoints();
    bool back = hasBackData;
    if (back)
        dest->MakeBackData(true);

    for (auto const& pt : points)
        dest->AddPoint(pt.position);

    SubpathState sp;
    auto addEdge = [&](int from, int to) {
        return invert ? dest->AddEdge(first + to, first + from) : dest->AddEdge(first + from, first + to);
    };
    auto closeSubpath = [&]() {
        if (sp.closed && sp.lastEdge >= 0) {
            // End the sub-path exactly on its start; the duplicate end point stays isolated.
            if (invert) {
                dest->DisconnectStart(sp.lastEdge);
                dest->ConnectStart(first + sp.start, sp.lastEdge);
            } else {
                dest->DisconnectEnd(sp.lastEdge);
                dest->ConnectEnd(first + sp.start, sp.lastEdge);
            }
            auto& ed = dest->edges[sp.lastEdge];
            // The edge has just been given another end, so its stored vector is worked out again.
            ed.dx = dest->points[ed.en].x - dest->points[ed.st].x;
            return;
        }
        // Nothing was connected, so there is nothing to close.
        if (sp.lastPoint == sp.start)
            return;
        int e = addEdge(sp.lastPoint, sp.start);
        if (e >= 0 && back) {
            auto& bd = dest->backData[e];
            bd.pathId = pathID;
            bd.commandIndex = points[sp.start].commandIndex;
            bd.paramStart = invert ? 1.0 : 0.0;
            bd.paramEnd = invert ? 0.0 : 1.0;
        }
    };

    for (int i = 1; i < n; ++i) {
        path_lineto const& pt = points[i];
        if (pt.kind == polyline_moveto) {
            if (closeIfNeeded)
                closeSubpath();
            sp = SubpathState{};
            sp.start = sp.lastPoint = i;
            continue;
        }
        // The distance is taken from the last connected point, so small steps add up: three of 0.4
        // tolerances in one direction give 0.4, 0.8, then 1.2, and the third gets an edge.
        if (!farApart(pt.position, points[sp.lastPoint].position))
            continue;
        int e = addEdge(sp.lastPoint, i);
        if (e >= 0 && back) {
            auto& bd = dest->backData[e];
            path_lineto const& from = points[sp.lastPoint];
            // Across a change of command the segment starts at 0, not at the previous command's
            // own parameter.
            double fromParam = from.commandIndex == pt.commandIndex ? from.param : 0.0;
            bd.pathId = pathID;
            bd.commandIndex = pt.commandIndex;
            bd.paramStart = invert ? pt.param : fromParam;
            bd.paramEnd = invert ? fromParam : pt.param;
        }
        sp.lastEdge = e;
        sp.lastPoint = i;
        sp.closed = !farApart(pt.position, points[sp.start].position);
    }
    if (closeIfNeeded)
        closeSubpath();
}
