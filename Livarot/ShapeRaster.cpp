// Raster sweep of a shape: a horizontal scan line moves down the points in point order,
// the edges it crosses are kept in the sweep tree, and every strip between two positions of
// the line can be turned into coverage on a FloatLigne.
//
// Coverage of a strip [y0, y1] at x is the height of the part of the strip that lies inside
// the shape left of x. Each edge piece inside the strip adds a linear ramp from 0 to its
// height over its x extent and a constant of its height from its right end on, positive for
// edges running down (the inside is on their right) and negative for edges running up; on a
// closed polygon the constants cancel out right of the last edge.
#include "Shape.h"

#include "FloatLigne.h"
#include "SweepEventQueue.h"
#include "SweepTreeList.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// x of the edge's line at height y (the upper point's x for near-horizontal edges).
double xAt(Shape::raster_data const& r, Geom::Point const& upper, double y)
{
    return upper[Geom::X] + r.dxdy * (y - upper[Geom::Y]);
}

}  // namespace

void Shape::BeginRaster(float& pos, int& curPt)
{
    if (numberOfPoints() <= 1 || numberOfEdges() <= 1) {
        curPt = 0;
        pos = 0;
        return;
    }
    MakeRasterData(true);
    MakePointData(true);
    MakeEdgeData(true);
    sweepTree = std::make_unique<SweepTreeList>(numberOfEdges());
    sweepEvents = std::make_unique<SweepEventQueue>(numberOfEdges());
    needPointSorting = true;
    SortPoints();
    CalcBBox();
    curPt = 0;
    pos = static_cast<float>(points[0].x[Geom::Y] - 1.0);
    for (int i = 0; i < numberOfPoints(); ++i)
        pointData[i].rounded = points[i].x;
    for (int e = 0; e < numberOfEdges(); ++e) {
        rasterData[e].node = nullptr;
        edges[e].dx = points[edges[e].en].x - points[edges[e].st].x;
        edgeData[e].roundedDx = edges[e].dx;
    }
}

void Shape::EndRaster()
{
    sweepTree.reset();
    sweepEvents.reset();
    MakeRasterData(false);
    MakeEdgeData(false);
    if (hasPointData) {
        hasPointData = false;
        pointData.clear();
        pointDataReady = false;
    }
}

void Shape::_countUpDown(int P, int* numberUp, int* numberDown, int* upEdge, int* downEdge) const
{
    *numberUp = *numberDown = 0;
    *upEdge = *downEdge = -1;
    int guard = 0;
    for (int e = points[P].firstEdge; e >= 0 && guard <= numberOfEdges(); e = NextAt(P, e), ++guard) {
        int const other = Other(P, e);
        if (std::max(P, other) == P) {
            *upEdge = e;
            ++*numberUp;
        } else {
            *downEdge = e;
            ++*numberDown;
        }
    }
}

void Shape::_countUpDownTotalDegree2(int P, int* numberUp, int* numberDown, int* upEdge, int* downEdge) const
{
    *numberUp = *numberDown = 0;
    *upEdge = *downEdge = -1;
    for (int e : {points[P].firstEdge, points[P].lastEdge}) {
        if (e < 0)
            continue;
        if (std::max(P, Other(P, e)) == P) {
            *upEdge = e;
            ++*numberUp;
        } else {
            *downEdge = e;
            ++*numberDown;
        }
    }
}

void Shape::_updateIntersection(int e, int p)
{
    raster_data& r = rasterData[e];
    r.lastX = r.curX;
    r.lastY = r.curY;
    r.curX = points[p].x[Geom::X];
    r.curY = points[p].x[Geom::Y];
    r.node = nullptr;
}

void Shape::CreateEdge(int no, float to, float step)
{
    raster_data& r = rasterData[no];
    dg_arete const& e = edges[no];
    r.downward = e.st < e.en;
    int const upper = r.downward ? e.st : e.en;
    Geom::Point const up = points[upper].x;
    Geom::Point const dir = r.downward ? e.dx : -e.dx;
    r.lastX = r.curX = up[Geom::X];
    r.lastY = r.curY = up[Geom::Y];
    if (std::fabs(dir[Geom::Y]) < kNumericZero) {
        r.dxdy = r.dydx = 0;
    } else {
        r.dxdy = dir[Geom::X] / dir[Geom::Y];
        r.dydx = std::fabs(dir[Geom::X]) < kNumericZero ? 0 : dir[Geom::Y] / dir[Geom::X];
    }
    r.calcX = r.dxdy * (to - step - up[Geom::Y]) + up[Geom::X];
    r.guess = -1;
}

void Shape::AvanceEdge(int no, float to, bool exact, float step)
{
    raster_data& r = rasterData[no];
    dg_arete const& e = edges[no];
    Geom::Point const up = points[r.downward ? e.st : e.en].x;
    if (exact)
        r.calcX = xAt(r, up, to);
    else
        r.calcX += step * r.dxdy;
    r.lastX = r.curX;
    r.lastY = r.curY;
    r.curX = r.calcX;
    r.curY = to;
}

namespace {

// Coverage of one edge piece from (x0, y0) down to (x1, y1): ramp and step. Returns the
// boundary index to start the next search from.
int addPiece(FloatLigne* line, double x0, double y0, double x1, double y1, bool downward, double farRight, int guess)
{
    double const h = (downward ? 1.0 : -1.0) * (y1 - y0);
    if (!(h != 0) || !std::isfinite(h))
        return guess;
    double const xl = std::min(x0, x1);
    double const xr = std::max(x0, x1);
    int g = guess;
    if (xr > xl) {
        float const slope = static_cast<float>(h / (xr - xl));
        if (x1 >= x0)
            g = line->AddBord(static_cast<float>(xl), 0, static_cast<float>(xr), static_cast<float>(h), slope, g);
        else
            g = line->AddBordR(static_cast<float>(xl), 0, static_cast<float>(xr), static_cast<float>(h), slope, g);
    }
    int const s = line->AddBord(static_cast<float>(xr), static_cast<float>(h), static_cast<float>(farRight),
                                static_cast<float>(h), 0.0f, g);
    return s >= 0 ? s : g;
}

}  // namespace

void Shape::AvanceEdge(int no, float to, FloatLigne* line, bool exact, float step)
{
    AvanceEdge(no, to, exact, step);
    if (line == nullptr)
        return;
    raster_data& r = rasterData[no];
    if (r.curY == r.lastY)
        return;
    r.guess = addPiece(line, r.lastX, r.lastY, r.curX, r.curY, r.downward, bboxRight + 1, r.guess);
}

void Shape::DestroyEdge(int no, float /*to*/, FloatLigne* line)
{
    raster_data& r = rasterData[no];
    dg_arete const& e = edges[no];
    Geom::Point const low = points[r.downward ? e.en : e.st].x;
    r.lastX = r.curX;
    r.lastY = r.curY;
    r.curX = low[Geom::X];
    r.curY = low[Geom::Y];
    if (line != nullptr && r.curY != r.lastY)
        r.guess = addPiece(line, r.lastX, r.lastY, r.curX, r.curY, r.downward, bboxRight + 1, r.guess);
}

namespace {

// Takes edge `e` off the scan line.
void removeFromTree(Shape& s, int e)
{
    SweepTree* node = s.rasterData[e].node;
    if (node == nullptr)
        return;
    s.rasterData[e].node = nullptr;
    node->Remove(*s.sweepTree, *s.sweepEvents, true);
}

// Puts edge `e`, starting at point p, on the scan line.
void insertInTree(Shape& s, int e, int p, bool downward)
{
    SweepTree* node = s.sweepTree->add(&s, e, 1, p, &s);
    if (node == nullptr)
        return;
    s.rasterData[e].node = node;
    node->Insert(*s.sweepTree, *s.sweepEvents, &s, p, true, downward);
}

// Moves the scan line down past point P: the edges ending at P leave it, the edges starting
// at P join it. With `collect`, the leaving edges' last pieces go to `line` as coverage.
void passDownThrough(Shape& s, int P, float to, float step, bool collect, FloatLigne* line)
{
    int nbUp, nbDn, upNo, dnNo;
    s._countUpDown(P, &nbUp, &nbDn, &upNo, &dnNo);
    if (nbUp == 1 && nbDn == 1 && s.rasterData[upNo].node != nullptr) {
        // The edge below continues the one above: it takes over its place.
        if (collect)
            s.DestroyEdge(upNo, to, line);
        SweepTree* node = s.rasterData[upNo].node;
        s.rasterData[upNo].node = nullptr;
        node->ConvertTo(&s, dnNo, 1, P);
        s.rasterData[dnNo].node = node;
        s.CreateEdge(dnNo, to, step);
        return;
    }
    for (int e = s.getPoint(P).firstEdge; e >= 0; e = s.NextAt(P, e)) {
        if (std::max(P, s.Other(P, e)) == P && s.rasterData[e].node != nullptr) {
            if (collect)
                s.DestroyEdge(e, to, line);
            removeFromTree(s, e);
        }
    }
    for (int e = s.getPoint(P).firstEdge; e >= 0; e = s.NextAt(P, e)) {
        if (std::max(P, s.Other(P, e)) != P) {
            s.CreateEdge(e, to, step);
            insertInTree(s, e, P, true);
        }
    }
}

}  // namespace

void Shape::Scan(float& pos, int& curPt, float to, float step)
{
    if (numberOfEdges() <= 1 || to == pos || !hasRasterData || !sweepTree)
        return;
    int const n = numberOfPoints();
    if (to > pos) {
        while (curPt < n && points[curPt].x[Geom::Y] <= to) {
            passDownThrough(*this, curPt, to, step, false, nullptr);
            ++curPt;
        }
    } else {
        while (curPt > 0 && points[curPt - 1].x[Geom::Y] > to) {
            int const P = --curPt;
            for (int e = points[P].firstEdge; e >= 0; e = NextAt(P, e)) {
                if (std::max(P, Other(P, e)) != P)
                    removeFromTree(*this, e);
            }
            for (int e = points[P].firstEdge; e >= 0; e = NextAt(P, e)) {
                if (std::max(P, Other(P, e)) == P) {
                    CreateEdge(e, to, step);
                    insertInTree(*this, e, P, false);
                }
            }
        }
    }
    for (int e = 0; e < numberOfEdges(); ++e) {
        if (rasterData[e].node != nullptr)
            AvanceEdge(e, to, true, step);
    }
    pos = to;
}

void Shape::Scan(float& pos, int& curPt, float to, FloatLigne* line, bool exact, float step)
{
    if (numberOfEdges() <= 1 || !(to > pos) || !hasRasterData || !sweepTree)
        return;
    int const n = numberOfPoints();
    while (curPt < n && points[curPt].x[Geom::Y] <= to) {
        passDownThrough(*this, curPt, to, step, true, line);
        ++curPt;
    }
    for (int e = 0; e < numberOfEdges(); ++e) {
        if (rasterData[e].node != nullptr)
            AvanceEdge(e, to, line, exact, step);
    }
    pos = to;
}
