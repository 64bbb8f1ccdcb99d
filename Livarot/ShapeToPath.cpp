// A polygon back to a path, contour by contour. The plain form writes line segments; the form
// with source paths uses the edges' back data to write runs of edges that come from one line,
// arc or cubic of a source path as one command of that kind again.
#include "Path.h"
#include "Shape.h"

#include <cmath>
#include <cstdlib>

namespace {

// Curve parameters of two cut pieces closer than kParamGap join: one piece goes on where the
// other ended. A point where two pieces of the same command meet with parameters further
// apart than kParamJump (the contour came back to the command elsewhere) is kept as a corner.
constexpr double kParamGap = 0.0001;
constexpr double kParamJump = 0.05;

// A stretch of successive edges that can be written as one command. ts is greater than te when the
// edges run against the direction of the source command.
struct Run {
    int next;         // the edge after the run (-1 at the end of the contour)
    Geom::Point end;  // where the run ends
    double ts, te;    // parameter span on the source command
};

}  // namespace

namespace {
// Prepares the walk: rounded positions, edge order around points, cleared walk fields.
void prepareWalk(Shape& s)
{
    // finishWalk switches these arrays off again, so the labels and links written during a walk
    // must be used before it runs.
    s.MakePointData(true);
    s.MakeEdgeData(true);
    s.MakeSweepDestData(true);
    for (int i = 0; i < s.numberOfPoints(); ++i)
        s.pointData[i].rounded = RoundToSweepGrid(s.points[i].x);
    // The difference needs both end points rounded already, hence a separate pass over the points
    // first.
    for (int e = 0; e < s.numberOfEdges(); ++e) {
        s.edgeData[e].roundedDx = s.pointData[s.edges[e].en].rounded - s.pointData[s.edges[e].st].rounded;
        s.sweepDestData[e].visited = 0;
        // -1 ends a chain in either direction. Backing up stops at the edge whose prevInWalk is
        // still -1, which is the edge the walk started from.
        s.sweepDestData[e].nextInWalk = s.sweepDestData[e].prevInWalk = -1;
    }
    s.needEdgeSorting = true;
    s.SortEdges();
}

void finishWalk(Shape& s)
{
    s.MakePointData(false);
    s.MakeEdgeData(false);
    s.MakeSweepDestData(false);
}

// The next unvisited edge leaving p, turning from `cur` through p's incidence cycle.
int nextEdgeAround(Shape const& s, int p, int cur)
{
    int tried = cur;
    int guard = 0;
    while (true) {
        int cand = s.NextAt(p, tried);
        // The list around p has run out, so wrap to its first edge; otherwise the edges listed
        // before cur would never be tried.
        if (cand < 0)
            cand = s.points[p].firstEdge;
        // Reaching cur again means a full turn without a find; cand == tried means p has no other
        // edge to offer.
        if (cand < 0 || cand == tried || cand == cur)
            return -1;
        if (!s.sweepDestData[cand].visited && s.edges[cand].st == p)
            return cand;
        tried = cand;
        if (++guard > s.numberOfEdges())
            return -1;
    }
}

// The first point at or after `from` whose first edge is unvisited, and its first unvisited
// outgoing edge; returns the point or -1.
int nextStart(Shape const& s, int& from, int& startEdge)
{
    int np = s.numberOfPoints();
    while (from < np) {
        // The scan position moves past f before f is tested, so successive calls share one forward
        // scan and no point is offered twice.
        int f = from++;
        int fe = s.points[f].firstEdge;
        if (fe < 0 || s.sweepDestData[fe].visited)
            continue;
        // The first edge may be one that arrives at f, so search the list for one that leaves it.
        for (int e = fe; e >= 0; e = s.NextAt(f, e)) {
            if (s.edges[e].st == f && !s.sweepDestData[e].visited) {
                startEdge = e;
                return f;
            }
        }
    }
    return -1;
}

}  // namespace

// Walks the edges depth first: forward while an unvisited edge leaves the current point, then back
// along prevInWalk to pick up loops that were passed by. A null dest or a shape with at most one
// point or edge returns early and leaves dest as it was.
void Shape::ConvertToForme(Path* dest)
{
    if (dest == nullptr || numberOfPoints() <= 1 || numberOfEdges() <= 1)
        return;
    dest->Reset();
    prepareWalk(*this);
    int order = 0;
    int scan = 0;
    int e = -1;
    while (nextStart(*this, scan, e) >= 0) {
        // Starts at the far end of the first edge, because Close draws that edge. For a triangle
        // 0-1-2 started on edge 0-1 this gives MoveTo 1, LineTo 2, LineTo 0, and Close supplies 0
        // to 1.
        dest->MoveTo(points[edges[e].en].x);
        sweepDestData[e].visited = 1;
        int cur = e;
        bool backing = false;
        while (true) {
            int p = edges[cur].en;
            int nb = nextEdgeAround(*this, p, cur);
            if (nb >= 0) {
                // The previous contour is already closed, so an edge found while backing up opens
                // a new one at p.
                if (backing) {
                    dest->MoveTo(points[p].x);
                    backing = false;
                }
                sweepDestData[nb].visited = 1;
                sweepDestData[nb].walkIndex = order++;
                sweepDestData[nb].prevInWalk = cur;
                sweepDestData[cur].nextInWalk = nb;
                dest->LineTo(points[edges[nb].en].x);
                cur = nb;
            } else {
                // Only the first dead end closes the contour; the further steps back merely look
                // for edges left over and write nothing.
                if (!backing)
                    dest->Close();
                backing = true;
                cur = sweepDestData[cur].prevInWalk;
                if (cur < 0)
                    break;
            }
        }
    }
    finishWalk(*this);
}

namespace {
// Walks with source paths; `nest` (optional) receives the contour starts and parents.
struct NestOut {
    int* count;
    int** nesting;
    int** contStart;
};
}  // namespace

// Makes the same depth-first walk but writes nothing while moving. It links edges through
// nextInWalk and hands AddContour a finished chain, with h as its head edge and c as its start
// point. dest is reset before the sources are read, so it must not be one of them.
static void walkWithSources(Shape& s, Path* dest, int nbP, Path* const* orig, bool never_split, NestOut* nest)
{
    dest->Reset();
    prepareWalk(s);
    int order = 0;
    int scan = 0;
    int e = -1;
    int contours = 0;
    auto writeContour = [&](int head, int parent) {
        // The arrays grow by one entry per contour and belong to the caller, who releases them
        // with free. The command count is taken before AddContour runs, so contStart holds the
        // index at which this contour's commands begin.
        if (nest) {
            int n = *nest->count;
            *nest->nesting = static_cast<int*>(std::realloc(*nest->nesting, (n + 1) * sizeof(int)));
            *nest->contStart = static_cast<int*>(std::realloc(*nest->contStart, (n + 1) * sizeof(int)));
            (*nest->nesting)[n] = parent;
            (*nest->contStart)[n] = static_cast<int>(dest->commands.size());
            *nest->count = n + 1;
        }
        ++contours;
        s.AddContour(dest, nbP, orig, head, never_split);
    };
    while (true) {
        int f = nextStart(s, scan, e);
        if (f < 0)
            break;
        // Parent of this part: the contour holding the winding reference of its start point.
        int partParent = -1;
        if (nest && s.hasPointData) {
            int r = s.pointData[f].windingEdge;
            if (r >= 0 && r < s.numberOfEdges() && s.sweepDestData[r].visited > 0 && s.sweepDestData[r].prevInWalk >= 0)
                partParent = s.sweepDestData[r].visited - 1;
        }
        bool firstOfPart = true;
        // With nesting wanted, visited doubles as the contour number plus one: edges of contour 0
        // get 1, and nonzero still means visited. Looking up a parent therefore subtracts 1.
        auto label = [&](int edge) { s.sweepDestData[edge].visited = nest ? contours + 1 : 1; };
        int c = s.edges[e].st;
        int h = e;
        label(e);
        int cur = e;
        bool backing = false;
        while (true) {
            int p = s.edges[cur].en;
            int nb = nextEdgeAround(s, p, cur);
            if (nb >= 0) {
                if (backing) {
                    // c must move along with h here, since the new loop closes at the point where
                    // it branched off.
                    backing = false;
                    h = nb;
                    c = s.edges[nb].st;
                } else if (p == c) {
                    // The walk is back at the contour's start point although another edge leaves
                    // it, so the loop is cut here. The chain has to end in -1 before it is
                    // written, because AddContour and collectRun follow nextInWalk until then.
                    s.sweepDestData[cur].nextInWalk = -1;
                    writeContour(h, firstOfPart ? partParent : -1);
                    firstOfPart = false;
                    h = nb;
                }
                // Must come after writeContour, which raises the contour count, so that nb carries
                // the number of the new contour.
                label(nb);
                s.sweepDestData[nb].walkIndex = order++;
                s.sweepDestData[nb].prevInWalk = cur;
                // May link an edge of a contour already written to the next one. That does no
                // harm, as a written chain is not followed again, while prevInWalk has to stay
                // unbroken across contours for backing up.
                s.sweepDestData[cur].nextInWalk = nb;
                cur = nb;
            } else {
                // A chain of a single edge encloses nothing and is not written.
                if (!backing && cur != h) {
                    s.sweepDestData[cur].nextInWalk = -1;
                    writeContour(h, firstOfPart ? partParent : -1);
                    firstOfPart = false;
                }
                backing = true;
                cur = s.sweepDestData[cur].prevInWalk;
                if (cur < 0)
                    break;
            }
        }
    }
    finishWalk(s);
}

void Shape::ConvertToForme(Path* dest, int nbP, Path* const* orig, bool never_split)
{
    if (dest == nullptr || numberOfPoints() <= 1 || numberOfEdges() <= 1)
        return;
    // Without back data no edge can be traced to a source command, so the result is line segments
    // only.
    if (!hasBackData) {
        ConvertToForme(dest);
        return;
    }
    walkWithSources(*this, dest, nbP, orig, never_split, nullptr);
}

void Shape::ConvertToFormeNested(Path* dest, int nbP, Path* const* orig, int& nbNest, int*& nesting, int*& contStart,
                                 bool never_split)
{
    nbNest = 0;
    nesting = nullptr;
    contStart = nullptr;
    if (dest == nullptr || numberOfPoints() <= 1 || numberOfEdges() <= 1)
        return;
    // In this case dest still receives its contours, but nbNest stays 0 and both arrays stay null.
    if (!hasBackData) {
        ConvertToForme(dest);
        return;
    }
    NestOut out{&nbNest, &nesting, &contStart};
    walkWithSources(*this, dest, nbP, orig, never_split, &out);
}

// Writes the chain starting at edge b as one closed contour. Each ReForme method consumes a run of
// edges and returns the edge after it, or -1 at the end of the chain.
int Shape::AddContour(Path* dest, int nbP, Path* const* orig, int b, bool never_split)
{
    dest->MoveTo(points[edges[b].st].x);
    while (b >= 0) {
        int pid = backData[b].pathId;
        int k = backData[b].commandIndex;
        Path* src = (pid >= 0 && pid < nbP && orig) ? orig[pid] : nullptr;
        int type = -1;
        if (src && k >= 0 && k < static_cast<int>(src->commands.size()))
            type = src->commands[k]->type;
        // Arcs and cubics need the end point of the command before them as their start, hence k >=
        // 1. Edges without a usable source command fall through to one LineTo each.
        if (type == descr_arcto && k >= 1) {
            b = ReFormeArcTo(b, dest, src, never_split);
        } else if (type == descr_cubicto && k >= 1) {
            b = ReFormeCubicTo(b, dest, src, never_split);
        } else if (type == descr_lineto) {
            b = ReFormeLineTo(b, dest, never_split);
        } else {
            dest->LineTo(points[edges[b].en].x);
            b = sweepDestData[b].nextInWalk;
            continue;
        }
        if (b < 0 || never_split)
            continue;
        // Keep a corner between two runs where the polygon had a junction.
        int q = edges[b].st;
        int degree = points[q].dI + points[q].dO;
        if (degree >= 3) {
            dest->ForcePoint();
        } else if (points[q].savedDegree >= 3 && degree == 2) {
            // A former junction now has just one edge in and one out. It stays smooth only if both
            // come from the same command with nearly matching parameters: 0.40 followed by 0.42
            // passes, 0.40 followed by 0.60 forces a point.
            int in = -1;
            for (int e = points[q].firstEdge; e >= 0; e = NextAt(q, e)) {
                if (edges[e].en == q) {
                    in = e;
                    break;
                }
            }
            bool continuous = in >= 0 && backData[in].pathId == backData[b].pathId &&
                              backData[in].commandIndex == backData[b].commandIndex &&
                              std::fabs(backData[in].paramEnd - backData[b].paramStart) < kParamJump;
            if (!continuous)
                dest->ForcePoint();
        }
    }
    dest->Close();
    return 0;
}

namespace {
// Extends the run from b while the edges share path and command and their parameters connect:
// spans 0 to 0.25 and 0.25 to 0.5 merge into 0 to 0.5, and an edge starting at 0.6 ends the run.
// Unless never_split is set, present and former junctions end it too.
Run collectRun(Shape const& s, int b, bool never_split)
{
    Run r{s.sweepDestData[b].nextInWalk, s.points[s.edges[b].en].x, s.backData[b].paramStart, s.backData[b].paramEnd};
    int pid = s.backData[b].pathId, k = s.backData[b].commandIndex;
    int guard = 0;
    while (r.next >= 0) {
        int nb = r.next;
        int q = s.edges[nb].st;
        if (!never_split && (s.points[q].dI + s.points[q].dO > 2 || s.points[q].savedDegree > 2))
            break;
        if (s.backData[nb].pathId != pid || s.backData[nb].commandIndex != k)
            break;
        if (std::fabs(r.te - s.backData[nb].paramStart) > kParamGap)
            break;
        r.end = s.points[s.edges[nb].en].x;
        r.te = s.backData[nb].paramEnd;
        r.next = s.sweepDestData[nb].nextInWalk;
        if (++guard > s.numberOfEdges())
            break;
    }
    return r;
}
}  // namespace

// Points inside the run lie on the same source line, so a single segment to the last one replaces
// them.
int Shape::ReFormeLineTo(int bord, Path* dest, bool never_split)
{
    Run r = collectRun(*this, bord, never_split);
    dest->LineTo(r.end);
    return r.next;
}

// The caller must have checked that the command is an arc with k >= 1, since the cast and
// PrevPoint rely on it.
int Shape::ReFormeArcTo(int bord, Path* dest, Path* orig, bool never_split)
{
    Run r = collectRun(*this, bord, never_split);
    int k = backData[bord].commandIndex;
    auto const* arc = static_cast<PathDescrArcTo const*>(orig->commands[k].get());
    Geom::Point start = orig->PrevPoint(k - 1);
    double sang = 0, eang = 0;
    Path::ArcAngles(start, arc->position, arc->rx, arc->ry, arc->angle * M_PI / 180.0, arc->largeArc, arc->clockwise,
                    sang, eang);
    // Unwraps the angles so that a clockwise arc runs downwards and the other kind upwards.
    // Clockwise from 0.5 to 2 becomes 6.78 to 2, a sweep of -4.78.
    if (arc->clockwise && sang < eang)
        sang += 2 * M_PI;
    if (!arc->clockwise && sang > eang)
        sang -= 2 * M_PI;
    // The large-arc flag is decided anew from the part kept: half of a 4.78 sweep is 2.39, below
    // pi, so a large source arc can yield a small one. A run with falling parameters also reverses
    // the direction.
    double swept = (eang - sang) * (r.te - r.ts);
    bool clockwise = r.ts <= r.te ? arc->clockwise : !arc->clockwise;
    dest->ArcTo(r.end, arc->rx, arc->ry, arc->angle, std::fabs(swept) > M_PI, clockwise);
    return r.next;
}

int Shape::ReFormeCubicTo(int bord, Path* dest, Path* orig, bool never_split)
{
    Run r = collectRun(*this, bord, never_split);
    int k = backData[bord].commandIndex;
    auto const* cub = static_cast<PathDescrCubicTo const*>(orig->commands[k].get());
    Geom::Point start = orig->PrevPoint(k - 1);
    Geom::Point st, en;
    Path::CubicTangent(r.ts, st, start, cub->startTangent, cub->position, cub->endTangent);
    Path::CubicTangent(r.te, en, start, cub->startTangent, cub->position, cub->endTangent);
    // The new cubic has its own parameter from 0 to 1, so the tangents scale by the span covered:
    // 0.25 to 0.75 halves them. A reversed run has a negative span, which also turns them around.
    double span = r.te - r.ts;
    dest->CubicTo(r.end, st * span, en * span);
    return r.next;
}
