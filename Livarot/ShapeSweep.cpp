// The sweep-line pass shared by normalisation and the boolean operations: a horizontal line
// moves down one or two source shapes, cuts every edge at every crossing, snaps points to the
// sweep grid, merges coincident points row by row and emits the cut pieces as destination
// edges, remembering for each new point the edge on its left (its winding reference).
#include "Shape.h"

#include "SweepEventQueue.h"
#include "SweepTree.h"
#include "SweepTreeList.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace {

// Avance compares rounded positions with this step by exact equality, which works because rounded
// positions are multiples of it.
constexpr double kGridStep = 1.0 / kSweepGridSteps;

// Squared length (under two grid steps) below which a source edge is too short to place its
// cut pieces along the curve parameter: they all take its start parameter.
constexpr double kParamlessSqLength = 0.00001;

// A zero on either side gives false, so an end lying exactly on a line is not counted as crossed
// and the callers have to treat touching as a case of its own.
bool strictlyOpposite(double a, double b)
{
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

using Int128 = __int128;

// Grid steps of a position on the sweep grid (exact: positions are multiples of kGridStep and
// bounded by Shape::kMaxCoordinate).
std::int64_t gridSteps(double v)
{
    // The product is already a whole number for a grid position; llround only turns it into an
    // integer without truncating.
    return static_cast<std::int64_t>(std::llround(v * kSweepGridSteps));
}

// num / den rounded to the nearest integer, ties to even: the grid rounding, done exactly.
std::int64_t roundQuotient(Int128 num, Int128 den)
{
    // The remainder tests below assume a positive divisor, so the sign is moved to the numerator
    // first. A zero divisor is not handled here; the caller has to exclude it.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Int128 q = num / den;
    Int128 r = num % den;
    // Integer division truncates toward zero, and this turns it into a floor so that the remainder
    // lies in [0, den). For -5 / 2 the quotient -2 with remainder -1 becomes -3 with remainder 1,
    // a tie, and since -3 is odd the result is -2.
    if (r < 0) {
        q -= 1;
        r += den;
    }
    // Comparing twice the remainder with the divisor finds the half-way point without leaving
    // integers.
    Int128 twice = 2 * r;
    if (twice > den || (twice == den && (q % 2 != 0)))
        q += 1;
    return static_cast<std::int64_t>(q);
}

// The crossing of the lines through (as, ae) and (bs, be), snapped to the sweep grid exactly,
// so that a crossing lands in the grid cell that really contains it.
Geom::Point exactCrossing(Geom::Point const& as, Geom::Point const& ae, Geom::Point const& bs, Geom::Point const& be)
{
    // All values are whole grid steps. For A from (0,0) to (4,4) and B from (4,0) to (0,4), sR is
    // 16, eR is -16 and den is 32, so x is 4 * 16 / 32 = 2, and y is 2 likewise.
    std::int64_t ax = gridSteps(as[Geom::X]), ay = gridSteps(as[Geom::Y]);
    std::int64_t lx = gridSteps(ae[Geom::X]) - ax, ly = gridSteps(ae[Geom::Y]) - ay;
    std::int64_t bx = gridSteps(bs[Geom::X]), by = gridSteps(bs[Geom::Y]);
    std::int64_t rx = gridSteps(be[Geom::X]) - bx, ry = gridSteps(be[Geom::Y]) - by;
    // sR = cross(dR, As - Bs), eR = cross(dR, Ae - Bs); As + dL * sR / (sR - eR)
    Int128 sR = Int128(rx) * (ay - by) - Int128(ry) * (ax - bx);
    Int128 eR = Int128(rx) * (ay + ly - by) - Int128(ry) * (ax + lx - bx);
    // The one caller gets here only after finding sR and eR strictly opposite, which is what keeps
    // this divisor from being zero.
    Int128 den = sR - eR;
    // The start point is brought onto the common divisor before dividing, so there is a single
    // rounding, at the very end, instead of one for the offset and another for the sum.
    std::int64_t x = roundQuotient(Int128(ax) * den + Int128(lx) * sR, den);
    std::int64_t y = roundQuotient(Int128(ay) * den + Int128(ly) * sR, den);
    return Geom::Point(x / kSweepGridSteps, y / kSweepGridSteps);
}

// Points are numbered in sweep order, from top to bottom and within a row from left to right, so
// the smaller index is the end the scan line reaches first. This also gives horizontal edges a
// definite top end.
int topEnd(Shape const* s, int e)
{
    return std::min(s->edges[e].st, s->edges[e].en);
}
int bottomEnd(Shape const* s, int e)
{
    return std::max(s->edges[e].st, s->edges[e].en);
}

// A point's winding is read later from the edge just left of the newly inserted `node`
// (none: the point lies outside everything).
void seedWinding(Shape::point_data& pd, SweepTree const* node)
{
    // What is stored is a source edge, not a destination edge. flushRow later hangs the point on
    // that edge, and DoEdgeTo replaces the number with that of the next piece the edge emits.
    SweepTree const* l = node->leftNode();
    pd.windingShape = l ? l->shape : nullptr;
    pd.windingEdge = l ? l->edge : -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// crossing tests

bool Shape::TesteIntersection(SweepTree* iL, SweepTree* iR, Geom::Point& atx, double& atL, double& atR, bool onlyDiff)
{
    // Tests two edges of which iL is known to lie left of iR on the scan line. On success atL and
    // atR are fractions from each edge's start to its end, whichever way it runs, while atx is
    // where the pair has to be swapped.
    Shape* ls = iL->shape;
    Shape* rs = iR->shape;
    int lb = iL->edge, rb = iR->edge;
    dg_arete const& le = ls->edges[lb];
    dg_arete const& re = rs->edges[rb];
    Geom::Point As = ls->pointData[le.st].rounded, Ae = ls->pointData[le.en].rounded;
    Geom::Point Bs = rs->pointData[re.st].rounded, Be = rs->pointData[re.en].rounded;
    bool asTop = le.st < le.en;  // As is L's top end
    bool bsTop = re.st < re.en;
    Geom::Point dL = ls->edgeData[lb].roundedDx;
    // The directions are turned to run from top to bottom so that the signs below mean left and
    // right. The end points keep their start and end roles, hence the asTop and bsTop checks
    // further down.
    Geom::Point dR = rs->edgeData[rb].roundedDx;
    if (!asTop)
        dL = -dL;
    if (!bsTop)
        dR = -dR;

    if (std::min(As[Geom::X], Ae[Geom::X]) > std::max(Bs[Geom::X], Be[Geom::X]))
        return false;
    if (std::min(Bs[Geom::X], Be[Geom::X]) > std::max(As[Geom::X], Ae[Geom::X]))
        return false;

    // With y growing downward, a positive product means that L heads toward R: dL = (1,1) and dR =
    // (-1,1) give 2. Parallel and diverging pairs give zero or less and cannot meet further down.
    if (!(Geom::cross(dL, dR) > 0))
        return false;

    if (ls == rs) {
        int lt = topEnd(ls, lb), rt = topEnd(rs, rb);
        // Both edges start at the same point and yet converge, so they stand in the wrong order
        // from the start. The crossing is reported at the shared point, with -1 in both parameters
        // because it is not a position inside either edge.
        if (lt == rt) {
            if (bottomEnd(ls, lb) == bottomEnd(rs, rb))
                return false;
            atx = ls->pointData[lt].rounded;
            atL = atR = -1;
            return true;
        }
        // Edges that meet at a common bottom end are joined by that point's own event, so no
        // crossing is needed.
        if (bottomEnd(ls, lb) == bottomEnd(rs, rb))
            return false;
        // With onlyDiff, pairs from one shape are of interest only for the ordering at a common
        // top end, which has been dealt with above.
        if (onlyDiff)
            return false;
    }

    // sR and eR place L's two ends relative to R's line, and sL and eL place R's ends relative to
    // L's line. Zero means the end is on the line, and the magnitudes are proportional to the
    // distance from it.
    double sR = Geom::cross(dR, As - Bs);
    double eR = Geom::cross(dR, Ae - Bs);
    double sL = Geom::cross(dL, Bs - As);
    double eL = Geom::cross(dL, Be - As);

    // Left of a top-to-bottom direction is the positive side here. L lies left of R on the
    // sweep line; when L's ends are not on both sides of R's line, they cross only where L
    // starts on R's line, or where the tree order has gone wrong (L wholly right of R), in
    // which case the pair is swapped at L's top end.
    if (!strictlyOpposite(sR, eR)) {
        bool found = false;
        // Touching counts only at L's top end. If L merely reaches R's line with its bottom end,
        // the order above that point is right and nothing has to be swapped.
        if (sR == 0) {
            if (asTop) {
                atx = As;
                atL = 0;
                found = true;
            }
        } else if (eR == 0) {
            if (!asTop) {
                atx = Ae;
                atL = 1;
                found = true;
            }
        } else if (sR < 0 && eR < 0) {
            // Both ends are right of R's line. As the edges converge, the value falls on the way
            // down, so the larger of the two belongs to the top end, where the swap is placed.
            if (sR > eR) {
                if (asTop) {
                    atx = As;
                    atL = 0;
                    found = true;
                }
            } else if (!asTop) {
                atx = Ae;
                atL = 1;
                found = true;
            }
        }
        if (!found)
            return false;
        // The difference sL - eL is cross(dL, dR) up to its sign, and that product was required to
        // be positive above, so the division is defined.
        atR = sL / (sL - eL);
        return true;
    }
    // The same case with the roles exchanged: L's ends are on both sides of R's line, but R's ends
    // are not on both sides of L's. The signs are mirrored, since R belongs on the negative side
    // of L.
    if (!strictlyOpposite(sL, eL)) {
        bool found = false;
        if (sL == 0) {
            if (bsTop) {
                atx = Bs;
                atR = 0;
                found = true;
            }
        } else if (eL == 0) {
            if (!bsTop) {
                atx = Be;
                atR = 1;
                found = true;
            }
        } else if (sL > 0 && eL > 0) {
            // Both of R's ends are left of L's line. The smaller value marks the end nearer to
            // that line, which for converging edges is R's top end.
            if (sL < eL) {
                if (bsTop) {
                    atx = Bs;
                    atR = 0;
                    found = true;
                }
            } else if (!bsTop) {
                atx = Be;
                atR = 1;
                found = true;
            }
        }
        if (!found)
            return false;
        atL = sR / (sR - eR);
        return true;
    }
    // A crossing inside both edges. Each parameter is the share of the signed distance used up
    // from the start: sR = 16 and eR = -16 give 16 / 32 = 0.5.
    atL = sR / (sR - eR);
    atR = sL / (sL - eL);
    atx = exactCrossing(As, Ae, Bs, Be);
    return true;
}

// Tests t against its neighbour on the given side and queues the crossing if there is one. It has
// to be called again whenever a node gets a new neighbour; true means that an event was added.
bool Shape::TesteIntersection(SweepTree* t, Side s, bool onlyDiff)
{
    SweepTree* other = s == Side::left ? t->leftNode() : t->rightNode();
    if (other == nullptr)
        return false;
    // The pairwise test depends on which edge is on the left, so the two nodes are put in
    // scan-line order whichever side was asked for.
    SweepTree* L = s == Side::left ? other : t;
    SweepTree* R = s == Side::left ? t : other;
    Geom::Point atx;
    double atL = 0, atR = 0;
    if (!TesteIntersection(L, R, atx, atL, atR, onlyDiff))
        return false;
    // A position that is not finite could not be ordered against the other events, so the pair is
    // treated as not crossing.
    if (!std::isfinite(atx[Geom::X]) || !std::isfinite(atx[Geom::Y]))
        return false;
    // A pair holds at most one crossing: drop a stale one before queueing the new one.
    if (L->events[1])
        sweepEvents->remove(L->events[1]);
    // A crossing sits in the right slot of its left node and in the left slot of its right node,
    // so both slots have to be free before a new event connects the two.
    if (R->events[0])
        sweepEvents->remove(R->events[0]);
    // Events only ever join current neighbours, so there are fewer than nodes, and the queue
    // is as large as the pool: it cannot be full here.
    SweepEvent* added = sweepEvents->add(L, R, atx, atL, atR);
    assert(added != nullptr);
    // Where assertions are compiled out, a refused event is reported as no crossing.
    return added != nullptr;
}

// Tests two edges without any knowledge of their scan-line order. It accepts only crossings
// strictly inside both edges, and unlike the ordered test it does not snap the position to the
// grid.
bool Shape::TesteIntersection(Shape* ils, Shape* irs, int ilb, int irb, Geom::Point& atx, double& atL, double& atR,
                              bool /*onlyDiff*/)
{
    dg_arete const& le = ils->edges[ilb];
    dg_arete const& re = irs->edges[irb];
    // Within one shape a common end shows in the point indices. Two shapes number their points
    // separately, so for them the positions are compared further down.
    if (ils == irs && (le.st == re.st || le.st == re.en || le.en == re.st || le.en == re.en))
        return false;
    Geom::Point As = ils->pointData[le.st].rounded, Ae = ils->pointData[le.en].rounded;
    Geom::Point Bs = irs->pointData[re.st].rounded, Be = irs->pointData[re.en].rounded;
    if (ils != irs && (As == Bs || As == Be || Ae == Bs || Ae == Be))
        return false;
    // The bounding boxes are compared on both axes, because here nothing guarantees that the two
    // edges share a scan line.
    for (int c = 0; c < 2; ++c) {
        if (std::min(As[c], Ae[c]) > std::max(Bs[c], Be[c]))
            return false;
        if (std::min(Bs[c], Be[c]) > std::max(As[c], Ae[c]))
            return false;
    }
    Geom::Point dL = Ae - As, dR = Be - Bs;
    double sR = Geom::cross(dR, As - Bs), eR = Geom::cross(dR, Ae - Bs);
    double sL = Geom::cross(dL, Bs - As), eL = Geom::cross(dL, Be - As);
    if (!strictlyOpposite(sR, eR) || !strictlyOpposite(sL, eL))
        return false;
    atL = sR / (sR - eR);
    atR = sL / (sL - eL);
    // The position is interpolated along the edge whose signed distances differ more, as the
    // larger divisor loses less precision. With sL = 3 and eL = -1 it is (3 * Be + Bs) / 4, three
    // quarters of the way along R.
    if (std::fabs(sL - eL) > std::fabs(sR - eR))
        atx = (sL * Be - eL * Bs) / (sL - eL);
    else
        atx = (sR * Ae - eR * As) / (sR - eR);
    return true;
}

// ---------------------------------------------------------------------------------------------
// row bookkeeping

void Shape::AddChgt(int lastPointNo, int lastChgtPt, Shape*& shapeHead, int& edgeHead, sTreeChangeType type, Shape* lS,
                    int lB, Shape* rS, int rB)
{
    // Records one change of the scan line together with the neighbours it had at that moment. The
    // call must therefore come before a removal or a swap and after an insertion, while treeNode
    // still leads to the edge's place.
    sTreeChange c;
    c.type = type;
    c.point = lastPointNo;
    c.shape = lS;
    c.edge = lB;
    c.otherShape = rS;
    c.otherEdge = rS ? rB : -1;
    SweepTree* node = lS->sweepSrcData[lB].treeNode;
    if (node && node->leftNode()) {
        c.leftShape = node->leftNode()->shape;
        c.leftEdge = node->leftNode()->edge;
    }
    double px = points[lastPointNo].x[Geom::X];
    auto touch = [&](Shape* s, int e) {
        sweep_src_data& d = s->sweepSrcData[e];
        // An index before the row's first point means that the edge has not been touched in this
        // row. It then joins the list threaded through nextShape and nextEdge, once only, so that
        // flushRow can renumber it once.
        if (d.leftRounded < lastChgtPt) {
            d.leftRounded = lastPointNo;
            d.nextShape = shapeHead;
            d.nextEdge = edgeHead;
            shapeHead = s;
            edgeHead = e;
        } else if (points[d.leftRounded].x[Geom::X] > px) {
            d.leftRounded = lastPointNo;
        }
        // Left and right are extremes in x, not in index, as the row is not sorted yet. In a row
        // starting at 10, touches at point 11 (x = 5) and then point 13 (x = 3) leave leftRounded
        // at 13 and rightRounded at 11.
        if (d.rightRounded < lastChgtPt || points[d.rightRounded].x[Geom::X] < px)
            d.rightRounded = lastPointNo;
    };
    touch(lS, lB);
    SweepTree* rightOf = node;
    if (rS) {
        touch(rS, rB);
        // For a crossing pair the neighbour on the right is the one beyond the second edge; the
        // first edge's right neighbour is its own partner.
        rightOf = rS->sweepSrcData[rB].treeNode;
    }
    if (rightOf && rightOf->rightNode()) {
        c.rightShape = rightOf->rightNode()->shape;
        c.rightEdge = rightOf->rightNode()->edge;
    }
    changes.push_back(c);
}

// Sorts the points of [st, en), merges equal positions and returns the end of the kept range.
// Afterwards newIndex, read at a point's old index, gives its merged index. With x = 2, 1, 2 at
// indices 5, 6, 7 the kept points are 5 (x = 1) and 6 (x = 2), the map is 5 to 6, 6 to 5, 7 to 6,
// and the result is 7.
int Shape::AssemblePoints(int st, int en)
{
    if (en <= st)
        return en;
    // The old index travels with the record through the sort, which makes it possible to invert
    // the permutation afterwards.
    for (int i = st; i < en; ++i)
        pointData[i].oldIndex = i;
    SortPointsByOldInd(st, en - 1);
    // newIndex serves as a map indexed by the original position.
    for (int j = st; j < en; ++j)
        pointData[pointData[j].oldIndex].newIndex = j;
    int w = st;
    for (int i = st; i < en; ++i) {
        // Sorting has made equal positions adjacent, so a comparison with the previous point finds
        // each duplicate. In these loops pending holds the merged index of the point at a sorted
        // position.
        if (i > st && points[i].x == points[i - 1].x) {
            int t = pointData[i - 1].pending;
            pointData[i].pending = t;
            // The merged point keeps the first winding seed found among its duplicates and takes a
            // later one only if it has none so far.
            if (pointData[t].windingShape == nullptr) {
                pointData[t].windingShape = pointData[i].windingShape;
                pointData[t].windingEdge = pointData[i].windingEdge;
            }
        } else {
            pointData[i].pending = w;
            // Only these fields are moved down. Copying the whole record would overwrite newIndex
            // and pending, which the last loop still needs at their present positions.
            if (w < i) {
                points[w].x = points[i].x;
                pointData[w].rounded = pointData[i].rounded;
                pointData[w].windingShape = pointData[i].windingShape;
                pointData[w].windingEdge = pointData[i].windingEdge;
            }
            ++w;
        }
    }
    // Joins the two steps, old index to sorted position and sorted position to merged index. It
    // must wait until pending is filled for the whole range.
    for (int i = st; i < en; ++i)
        pointData[i].newIndex = pointData[pointData[i].newIndex].pending;
    return w;
}

// Merges all points of the shape at once, then carries the new numbers over to the end points
// noted on a's edges and to the recorded incidences. Indices outside the old point range, such as
// -1, are left alone.
int Shape::AssemblePoints(Shape* a)
{
    int np = numberOfPoints();
    if (np <= 0)
        return 0;
    int n = AssemblePoints(0, np);
    if (a && a->hasSweepSrcData) {
        for (int e = 0; e < a->numberOfEdges(); ++e) {
            sweep_src_data& d = a->sweepSrcData[e];
            if (d.startPoint >= 0 && d.startPoint < np)
                d.startPoint = pointData[d.startPoint].newIndex;
            if (d.endPoint >= 0 && d.endPoint < np)
                d.endPoint = pointData[d.endPoint].newIndex;
        }
    }
    for (int i = 0; i < incidenceCount; ++i) {
        int p = incidences[i].point;
        if (p >= 0 && p < np)
            incidences[i].point = pointData[p].newIndex;
    }
    points.resize(n);
    return n;
}

// Decides whether edge no of a passes through the grid cell of point nPt strictly between its own
// ends, in which case it has to be routed through that point. With push the hit is also recorded
// as an incidence.
bool Shape::TesteAdjacency(Shape* a, int no, Geom::Point const& atx, int nPt, bool push)
{
    sweep_src_data const& sd = a->sweepSrcData[no];
    // The edge already ends in this point, so it needs no detour through it.
    if (nPt == sd.startPoint || nPt == sd.endPoint)
        return false;
    // Work in grid steps, where every position is an integer and the products below exact.
    Geom::Point adir = a->edgeData[no].roundedDx * kSweepGridSteps;
    Geom::Point diff = (atx - a->pointData[a->edges[no].st].rounded) * kSweepGridSteps;
    double e = Geom::cross(adir, diff) * a->edgeData[no].invLength / kSweepGridSteps;  // distance in steps
    // A cheap rejection before the corner tests. A cell corner is only about 0.71 steps from its
    // centre, so the bound leaves ample margin for rounding.
    if (!(e > -3 && e < 3))
        return false;
    // Does the edge's line meet the grid cell of the point? Cells are the sets of positions
    // that round to the point (nearest, ties to even), so that an edge is routed through
    // exactly the cells it passes, in order, and two routed edges cannot cross. Each cell
    // is closed on the sides of an even coordinate and open on those of an odd one.
    const double h = 0.5;
    // The corners are taken in order around the cell, so c1 and c3 face each other, as do c2 and
    // c4. The line enters the interior exactly when it separates one of these pairs.
    double c1 = Geom::cross(adir, diff + Geom::Point(-h, -h));
    double c2 = Geom::cross(adir, diff + Geom::Point(h, -h));
    double c3 = Geom::cross(adir, diff + Geom::Point(h, h));
    double c4 = Geom::cross(adir, diff + Geom::Point(-h, h));
    bool meets = strictlyOpposite(c1, c3) || strictlyOpposite(c2, c4);
    if (!meets) {
        int zeros = (c1 == 0) + (c2 == 0) + (c3 == 0) + (c4 == 0);
        // Without a separated pair, one zero means that the line touches a corner and two zeros
        // that it runs along a side. Four zeros come from an edge without direction, which meets
        // no cell.
        if (zeros == 1 || zeros == 2) {
            // An even number of grid steps: half of it is whole (halving is exact).
            auto even = [](double v) {
                // Ownership of the border follows the rounding of ties: 2.5 steps rounds to 2, so
                // that border belongs to cell 2 and not to cell 3. If both cells claimed it, an
                // edge along the border would be routed through both.
                double const half = v * kSweepGridSteps * 0.5;
                return half == std::floor(half);
            };
            bool evenX = even(atx[Geom::X]);
            bool evenY = even(atx[Geom::Y]);
            if (zeros == 1) {
                meets = evenX && evenY;  // touches one corner
            } else {
                // runs along a side: horizontal sides when the zero corners share their y
                bool horizontal = (c1 == 0 && c2 == 0) || (c3 == 0 && c4 == 0);
                meets = horizontal ? evenY : evenX;
            }
        }
    }
    if (!meets)
        return false;
    // The projection onto the edge must fall strictly between its ends, since the line test alone
    // would also accept points on the edge's extension.
    double t = Geom::dot(diff, adir);
    if (!(t > 0 && t < Geom::dot(adir, adir)))
        return false;
    if (push) {
        double r = t / Geom::dot(adir, adir);
        if (r >= 0 && r <= 1)
            PushIncidence(a, no, nPt, r);
    }
    return true;
}

// Widens each touched edge's range of row points to the cells it passes, then follows the
// neighbours outward. It relies on the row being sorted by x and merged, so that the points of one
// edge are next to each other and a search can stop at the first miss.
void Shape::CheckAdjacencies(int lastPointNo, int lastChgtPt, Shape* /*shapeHead*/, int /*edgeHead*/)
{
    auto test = [&](Shape* s, int e, int k) { return TesteAdjacency(s, e, points[k].x, k, false); };
    auto mark = [&](sweep_src_data& d, int k) {
        // The first hit in a row replaces the stale range of an earlier row, and later hits only
        // widen it. Equal x is settled by index.
        if (d.leftRounded < lastChgtPt) {
            d.leftRounded = d.rightRounded = k;
        } else {
            if (points[k].x[Geom::X] < points[d.leftRounded].x[Geom::X] ||
                (points[k].x[Geom::X] == points[d.leftRounded].x[Geom::X] && k < d.leftRounded))
                d.leftRounded = k;
            if (points[k].x[Geom::X] > points[d.rightRounded].x[Geom::X] ||
                (points[k].x[Geom::X] == points[d.rightRounded].x[Geom::X] && k > d.rightRounded))
                d.rightRounded = k;
        }
    };
    for (auto const& c : changes) {
        int lo = c.point, hi = c.point;
        for (int which = 0; which < 2; ++which) {
            Shape* s = which == 0 ? c.shape : c.otherShape;
            int e = which == 0 ? c.edge : c.otherEdge;
            if (s == nullptr || e < 0)
                continue;
            sweep_src_data& d = s->sweepSrcData[e];
            lo = std::min(lo, d.leftRounded);
            hi = std::max(hi, d.rightRounded);
            // The search goes left from the touched range to the row's first point; the loop after
            // it does the same to the right, up to the row's end.
            for (int k = d.leftRounded - 1; k >= lastChgtPt; --k) {
                if (!test(s, e, k))
                    break;
                d.leftRounded = k;
            }
            for (int k = d.rightRounded + 1; k < lastPointNo; ++k) {
                if (!test(s, e, k))
                    break;
                d.rightRounded = k;
            }
        }
        for (int dir = 0; dir < 2; ++dir) {
            Shape* s = dir == 0 ? c.leftShape : c.rightShape;
            int e = dir == 0 ? c.leftEdge : c.rightEdge;
            while (s && e >= 0) {
                sweep_src_data& d = s->sweepSrcData[e];
                if (d.leftRounded >= lastChgtPt)
                    break;  // already touched in this row
                bool any = false;
                if (dir == 0) {
                    // The neighbour is tried against every point between lo and hi, since it may
                    // pass some of them and miss others. Outside that range the search ends at the
                    // first miss.
                    for (int k = hi; k >= lo; --k)
                        if (test(s, e, k)) {
                            mark(d, k);
                            any = true;
                        }
                    for (int k = lo - 1; k >= lastChgtPt; --k) {
                        if (!test(s, e, k))
                            break;
                        mark(d, k);
                        any = true;
                    }
                } else {
                    for (int k = lo; k <= hi; ++k)
                        if (test(s, e, k)) {
                            mark(d, k);
                            any = true;
                        }
                    for (int k = hi + 1; k < lastPointNo; ++k) {
                        if (!test(s, e, k))
                            break;
                        mark(d, k);
                        any = true;
                    }
                }
                // Edges stand in order across the scan line, so once one meets none of these cells
                // the walk does not go on to those behind it.
                if (!any)
                    break;
                SweepTree* node = d.treeNode;
                SweepTree* next = node ? (dir == 0 ? node->leftNode() : node->rightNode()) : nullptr;
                if (next == nullptr)
                    break;
                s = next->shape;
                e = next->edge;
            }
        }
    }
}

// Emits the pieces that end in the finished row, for the changed edges and for the neighbours that
// CheckAdjacencies has given a range. The ranges must therefore be complete before this runs.
void Shape::CheckEdges(int lastPointNo, int lastChgtPt, Shape* a, Shape* b, BooleanOp mod)
{
    // The start noted during the sweep is an index from before merging. It is replaced by the
    // renumbered point for all inserted edges first, because a neighbour walk below may advance an
    // edge before its own change comes up.
    for (auto const& c : changes) {
        if (c.type == EdgeInserted)
            c.shape->sweepSrcData[c.edge].currentPoint = c.point;
    }
    for (auto const& c : changes) {
        Avance(lastPointNo, lastChgtPt, c.shape, c.edge, a, b, mod);
        if (c.otherShape && c.otherEdge >= 0)
            Avance(lastPointNo, lastChgtPt, c.otherShape, c.otherEdge, a, b, mod);
        for (int dir = 0; dir < 2; ++dir) {
            Shape* s = dir == 0 ? c.leftShape : c.rightShape;
            int e = dir == 0 ? c.leftEdge : c.rightEdge;
            while (s && e >= 0) {
                sweep_src_data& d = s->sweepSrcData[e];
                bool touched = dir == 0 ? d.leftRounded >= lastChgtPt : d.rightRounded >= lastChgtPt;
                // An edge without a range in this row has nothing to emit, and the walk ends there
                // just as it did when the ranges were marked.
                if (!touched)
                    break;
                Avance(lastPointNo, lastChgtPt, s, e, a, b, mod);
                SweepTree* node = d.treeNode;
                SweepTree* next = node ? (dir == 0 ? node->leftNode() : node->rightNode()) : nullptr;
                if (next == nullptr)
                    break;
                s = next->shape;
                e = next->edge;
            }
        }
    }
}

// Carries one source edge through its points of the current row, one destination piece per step,
// in the order in which the edge meets them on its way down.
void Shape::Avance(int lastPointNo, int lastChgtPt, Shape* iS, int iB, Shape* /*a*/, Shape* b, BooleanOp mod)
{
    sweep_src_data& sd = iS->sweepSrcData[iB];
    // Several changes can lead to the same edge, so only the first call in a row emits. In a row
    // of points 10 to 12 that call leaves doneUpTo at 12; a second one sees 12 >= 10 and returns,
    // while the next row, starting at 13, is processed.
    if (sd.doneUpTo >= lastChgtPt) {
        sd.doneUpTo = lastPointNo - 1;
        return;
    }
    int lp = sd.currentPoint;
    // True when the row lies exactly one grid step below the point the edge has reached, the only
    // case in which the next piece can be a one-step diagonal.
    bool avoidDiag = lp >= 0 && lastChgtPt < numberOfPoints() &&
                     pointData[lastChgtPt].rounded[Geom::Y] == pointData[lp].rounded[Geom::Y] + kGridStep;
    int lo = sd.leftRounded, hi = sd.rightRounded;
    // Pieces of b are emitted backwards for difference and exclusion, which reverses the
    // orientation of its outline in the result.
    bool direct = !(iS == b && (mod == BooleanDifference || mod == BooleanExclusion));
    Geom::Point d = iS->edgeData[iB].roundedDx;
    if (lo >= lastChgtPt && hi >= lo) {
        bool ascending, sens;
        // ascending tells whether the row is visited from left to right, and sens whether the
        // source edge runs in the direction of travel. An upward edge is followed against its
        // direction, so a negative x difference means moving right. A horizontal edge is visited
        // from left to right either way, and only sens differs.
        if (d[Geom::Y] == 0) {
            ascending = true;
            sens = d[Geom::X] >= 0;
        } else if (d[Geom::Y] > 0) {
            ascending = d[Geom::X] >= 0;
            sens = true;
        } else {
            ascending = d[Geom::X] < 0;
            sens = false;
        }
        auto xOf = [&](int k) { return pointData[k].rounded[Geom::X]; };
        if (ascending) {
            // Replaces a diagonal step by a vertical and a horizontal one if the point straight
            // below exists. From (4,7), in grid steps, to lo at (5,8) with lo - 1 at (4,8), the
            // edge goes through (4,8) first.
            if (avoidDiag && xOf(lo) == xOf(lp) + kGridStep && lo - 1 >= lastChgtPt && xOf(lo - 1) == xOf(lp))
                DoEdgeTo(iS, iB, lo - 1, direct, sens);
            for (int k = lo; k <= hi; ++k)
                DoEdgeTo(iS, iB, k, direct, sens);
        } else {
            // The mirrored case: the edge moves left, and the point straight below is the one
            // after hi.
            if (avoidDiag && xOf(hi) == xOf(lp) - kGridStep && hi + 1 < lastPointNo && xOf(hi + 1) == xOf(lp))
                DoEdgeTo(iS, iB, hi + 1, direct, sens);
            for (int k = hi; k >= lo; --k)
                DoEdgeTo(iS, iB, k, direct, sens);
        }
    }
    sd.doneUpTo = lastPointNo - 1;
}

// Adds the piece from the edge's current point to iTo, passes on the source data and hands the
// waiting points over to the new piece. Calls for one edge must follow its way down, as each piece
// starts where the last one stopped.
void Shape::DoEdgeTo(Shape* iS, int iB, int iTo, bool direct, bool sens)
{
    sweep_src_data& sd = iS->sweepSrcData[iB];
    int from = sd.currentPoint;
    int ne = -1;
    if (from >= 0)
        ne = (sens == direct) ? AddEdge(from, iTo) : AddEdge(iTo, from);
    // Without a new edge the position still moves on, but the waiting points stay on the source
    // edge until a later piece takes them.
    if (ne < 0) {
        sd.currentPoint = iTo;
        return;
    }
    if (hasBackData && iS->hasBackData) {
        back_data const& src = iS->backData[iB];
        back_data& bd = backData[ne];
        bd.pathId = src.pathId;
        bd.commandIndex = src.commandIndex;
        edge_data const& ed = iS->edgeData[iB];
        if (ed.sqLength < kParamlessSqLength) {
            bd.paramStart = bd.paramEnd = src.paramStart;
        } else {
            Geom::Point A = iS->pointData[iS->edges[iB].st].rounded;
            auto paramAt = [&](int p) {
                // The end's projection gives its fraction along the source edge, and the parameter
                // is interpolated linearly: with a range of 0.2 to 0.6, a quarter of the way gives
                // 0.3. Since it is computed from the new edge's own ends, a reversed piece gets a
                // reversed range.
                double s = Geom::dot(pointData[p].rounded - A, ed.roundedDx) * ed.invSqLength;
                return src.paramStart * (1 - s) + src.paramEnd * s;
            };
            bd.paramStart = paramAt(edges[ne].st);
            bd.paramEnd = paramAt(edges[ne].en);
        }
    }
    sd.currentPoint = iTo;
    // The points waiting on the source edge now refer to this piece.
    for (int k = sd.linkedPoint; k >= 0; k = pointData[k].linkedPoint)
        pointData[k].windingEdge = ne;
    // The list moves to the new piece and leaves the source edge, so that the next piece cannot
    // claim the same points again.
    sweepSrcData[ne].linkedPoint = sd.linkedPoint;
    sd.linkedPoint = -1;
}

// Records that edge cb of a passes through pt at fraction theta and returns the record's index, or
// -1 if theta is outside [0, 1]. Here linkedPoint heads a list of incidences, whereas flushRow and
// DoEdgeTo keep point indices in it, so an edge cannot carry both lists at once.
int Shape::PushIncidence(Shape* a, int cb, int pt, double theta)
{
    if (theta < 0 || theta > 1)
        return -1;
    if (incidenceCount >= incidenceCapacity) {
        // The capacity grows as 1, 3, 7 and so on; the added one gets it started from zero.
        incidenceCapacity = 2 * incidenceCount + 1;
        incidences.resize(incidenceCapacity);
    }
    int n = incidenceCount++;
    incidences[n].nextInc = a->sweepSrcData[cb].linkedPoint;
    incidences[n].point = pt;
    incidences[n].theta = theta;
    a->sweepSrcData[cb].linkedPoint = n;
    return n;
}

// The fraction is the point's projection onto the rounded edge. A point that projects beyond
// either end is refused by PushIncidence.
int Shape::CreateIncidence(Shape* a, int cb, int pt)
{
    Geom::Point adir = a->edgeData[cb].roundedDx;
    Geom::Point diff = points[pt].x - a->pointData[a->edges[cb].st].rounded;
    double t = Geom::dot(diff, adir) * a->edgeData[cb].invSqLength;
    return PushIncidence(a, cb, pt, t);
}

// ---------------------------------------------------------------------------------------------
// the pass

int Shape::flushRow(int rowStart, int rowEnd, Shape*& shapeHead, int& edgeHead, Shape* a, Shape* b, BooleanOp mode)
{
    // Closes a row: merge its points, renumber whatever refers to them, find the cells each edge
    // passes, emit the pieces and only then attach the winding seeds. Each step uses the numbers
    // left by the one before. The result is the end of the merged row.
    int n = AssemblePoints(rowStart, rowEnd);
    // The list holds each touched edge once, which matters because applying the map a second time
    // would renumber an index that is already new.
    for (Shape* s = shapeHead; s != nullptr;) {
        sweep_src_data& d = s->sweepSrcData[edgeHead];
        if (d.leftRounded >= 0)
            d.leftRounded = pointData[d.leftRounded].newIndex;
        if (d.rightRounded >= 0)
            d.rightRounded = pointData[d.rightRounded].newIndex;
        Shape* ns = d.nextShape;
        edgeHead = d.nextEdge;
        s = ns;
    }
    for (auto& c : changes) {
        c.point = pointData[c.point].newIndex;
        dg_arete const& e = c.shape->edges[c.edge];
        sweep_src_data& d = c.shape->sweepSrcData[c.edge];
        // An insertion happens at an edge's top end and a removal at its bottom end. Comparing the
        // point indices tells whether that is the source edge's start or its end.
        if (c.type == EdgeInserted) {
            (e.st < e.en ? d.startPoint : d.endPoint) = c.point;
        } else if (c.type == EdgeRemoved) {
            (e.st > e.en ? d.startPoint : d.endPoint) = c.point;
        }
    }
    CheckAdjacencies(n, rowStart, shapeHead, edgeHead);
    CheckEdges(n, rowStart, a, b, mode);
    // The seeds are attached after this row's pieces are out, so a point gets the piece its left
    // edge emits below the row and not the one that ends in it.
    for (int i = rowStart; i < n; ++i) {
        point_data& pd = pointData[i];
        if (pd.windingShape == nullptr || pd.windingEdge < 0)
            continue;
        sweep_src_data& d = pd.windingShape->sweepSrcData[pd.windingEdge];
        pd.linkedPoint = d.linkedPoint;
        d.linkedPoint = i;
    }
    shapeHead = nullptr;
    edgeHead = -1;
    changes.clear();
    return n;
}

// Takes source points and crossings in sweep order, keeps the scan line up to date and gathers
// changes until the row is complete. Both shapes must have their rounded positions ready and their
// points sorted; b may be null.
void Shape::SweepPass(Shape* a, Shape* b, bool onlyDiff, BooleanOp mode)
{
    int curA = 0, curB = 0;
    int nA = a->numberOfPoints();
    int nB = b ? b->numberOfPoints() : 0;
    double firstY = nA > 0 ? a->pointData[0].rounded[Geom::Y] : 0;
    if (nB > 0 && (nA == 0 || b->pointData[0].rounded[Geom::Y] < firstY))
        firstY = b->pointData[0].rounded[Geom::Y];
    // Starting one unit above the first point makes the first event open a row. The flush this
    // causes works on an empty range and emits nothing.
    double lastChange = firstY - 1;
    int rowStart = 0;
    Shape* shapeHead = nullptr;
    int edgeHead = -1;
    changes.clear();

    while (curA < nA || curB < nB || sweepEvents->count > 0) {
        Shape* ptSh = nullptr;
        int ptNo = -1;
        if (curA < nA && curB < nB) {
            Geom::Point pa = a->pointData[curA].rounded, pb = b->pointData[curB].rounded;
            // The two sorted point lists are merged by y and then by x. At equal positions b's
            // point comes first.
            if (pa[Geom::Y] < pb[Geom::Y] || (pa[Geom::Y] == pb[Geom::Y] && pa[Geom::X] < pb[Geom::X])) {
                ptSh = a;
                ptNo = curA;
            } else {
                ptSh = b;
                ptNo = curB;
            }
        } else if (curA < nA) {
            ptSh = a;
            ptNo = curA;
        } else if (curB < nB) {
            ptSh = b;
            ptNo = curB;
        }

        SweepTree* iLeft = nullptr;
        SweepTree* iRight = nullptr;
        Geom::Point ptX;
        bool isCrossing = false;
        Geom::Point crossAt;
        double tl, tr;
        if (sweepEvents->peek(iLeft, iRight, crossAt, tl, tr)) {
            // A crossing goes first if it comes before the point in sweep order, if no points are
            // left, or if the point has a positive pending count. At exactly the same position the
            // point otherwise wins.
            bool take = ptSh == nullptr || ptSh->pointData[ptNo].pending > 0;
            if (!take) {
                Geom::Point c = ptSh->pointData[ptNo].rounded;
                take =
                    c[Geom::Y] > crossAt[Geom::Y] || (c[Geom::Y] == crossAt[Geom::Y] && c[Geom::X] > crossAt[Geom::X]);
            }
            if (take) {
                sweepEvents->extract(iLeft, iRight, crossAt, tl, tr);
                isCrossing = true;
                // The order was decided with the queued position; from here on the grid position
                // is used, as rows are recognised by their y.
                ptX = RoundToSweepGrid(crossAt);
            }
        }
        if (!isCrossing) {
            if (ptSh == a)
                ++curA;
            else
                ++curB;
            // A point without edges changes nothing on the scan line. Its cursor has already moved
            // on, so skipping it cannot stall the loop.
            if (ptSh->points[ptNo].dI + ptSh->points[ptNo].dO <= 0)
                continue;
            ptX = ptSh->pointData[ptNo].rounded;
        }

        int lastPointNo = AddPoint(ptX);
        pointData[lastPointNo].rounded = ptX;

        if (ptX[Geom::Y] > lastChange) {
            // The new point has been appended already but belongs to the next row, so it is left
            // out of the range. If row 10 to 13 merges down to 10 and 11, the new point moves from
            // 14 to 12 and the next row starts there.
            int n = flushRow(rowStart, lastPointNo, shapeHead, edgeHead, a, b, mode);
            if (n < lastPointNo) {
                points[n] = points[lastPointNo];
                pointData[n] = pointData[lastPointNo];
            }
            points.resize(n + 1);
            lastPointNo = n;
            rowStart = n;
            lastChange = ptX[Geom::Y];
        }

        if (isCrossing) {
            // The swap gives both edges new outer neighbours, so the crossings queued with the old
            // ones no longer hold. The event between the two was taken out by extract.
            iLeft->RemoveEvent(*sweepEvents, Side::left);
            iRight->RemoveEvent(*sweepEvents, Side::right);
            AddChgt(lastPointNo, rowStart, shapeHead, edgeHead, EdgesCrossed, iLeft->shape, iLeft->edge, iRight->shape,
                    iRight->edge);
            // The change was recorded first, while the old order could still be read. Afterwards
            // only the outer pairs are tested, since two straight edges that have just crossed do
            // not cross again.
            iLeft->SwapWithRight(*sweepTree, *sweepEvents);
            TesteIntersection(iLeft, Side::left, onlyDiff);
            TesteIntersection(iRight, Side::right, onlyDiff);
            continue;
        }

        // Point event.
        Shape* S = ptSh;
        int p = ptNo;
        int nbUp = 0, nbDn = 0, upNo = -1, dnNo = -1;
        for (int cb = S->points[p].firstEdge; cb >= 0; cb = S->NextAt(p, cb)) {
            // Counts the edges that end here and those that start here, and remembers the last of
            // each kind. upNo and dnNo are the pair for which the scan-line place can be handed
            // on.
            if (bottomEnd(S, cb) == p) {
                ++nbUp;
                upNo = cb;
            }
            if (topEnd(S, cb) == p) {
                ++nbDn;
                dnNo = cb;
            }
        }
        // If no edge starts here there is nothing to take over the place, so clearing upNo lets
        // the loop below remove all the ending edges.
        if (nbDn <= 0)
            upNo = -1;
        if (upNo >= 0 && S->sweepSrcData[upNo].treeNode == nullptr)
            upNo = -1;
        bool windingPending = true;

        if (nbUp > 0) {
            for (int cb = S->points[p].firstEdge; cb >= 0; cb = S->NextAt(p, cb)) {
                if (bottomEnd(S, cb) != p || cb == upNo)
                    continue;
                SweepTree* node = S->sweepSrcData[cb].treeNode;
                if (node == nullptr)
                    continue;
                // Must come before treeNode is cleared, because the neighbours are looked up
                // through it.
                AddChgt(lastPointNo, rowStart, shapeHead, edgeHead, EdgeRemoved, S, cb, nullptr, -1);
                S->sweepSrcData[cb].treeNode = nullptr;
                SweepTree* onLeft = node->leftNode();
                SweepTree* onRight = node->rightNode();
                Shape* lS = onLeft ? onLeft->shape : nullptr;
                int lE = onLeft ? onLeft->edge : -1;
                Shape* rS = onRight ? onRight->shape : nullptr;
                int rE = onRight ? onRight->edge : -1;
                node->Remove(*sweepTree, *sweepEvents, true);
                // The removal has made these two neighbours of each other, so they may now cross.
                // The test is skipped if one of them touches this point too, because the rest of
                // this event still removes, replaces or tests such edges.
                if (lS && rS) {
                    // Pool records move on removal: find the neighbours again by their edges.
                    onLeft = lS->sweepSrcData[lE].treeNode;
                    onRight = rS->sweepSrcData[rE].treeNode;
                    auto endsAtP = [&](Shape* s, int e) {
                        return s == S && (s->edges[e].st == p || s->edges[e].en == p);
                    };
                    if (onLeft && onRight && !endsAtP(lS, lE) && !endsAtP(rS, rE))
                        TesteIntersection(onLeft, Side::right, onlyDiff);
                }
            }
        }

        if (nbDn > 0) {
            SweepTree* insNode = nullptr;
            if (upNo >= 0) {
                // One ending edge passes its place to a starting one, which saves a removal and a
                // search. Its change is recorded and its events dropped first, as both belong to
                // the old edge.
                AddChgt(lastPointNo, rowStart, shapeHead, edgeHead, EdgeRemoved, S, upNo, nullptr, -1);
                SweepTree* node = S->sweepSrcData[upNo].treeNode;
                S->sweepSrcData[upNo].treeNode = nullptr;
                node->RemoveEvents(*sweepEvents);
                node->ConvertTo(S, dnNo, 1, lastPointNo);
                S->sweepSrcData[dnNo].treeNode = node;
                TesteIntersection(node, Side::right, onlyDiff);
                TesteIntersection(node, Side::left, onlyDiff);
                insNode = node;
            } else {
                // Nothing can be taken over, so the place is searched for in the tree. The edge
                // left of it also tells what the new point lies in, and is kept as its winding
                // seed.
                SweepTree* node = sweepTree->add(S, dnNo, 1, lastPointNo, this);
                assert(node != nullptr);
                S->sweepSrcData[dnNo].treeNode = node;
                node->Insert(*sweepTree, *sweepEvents, this, lastPointNo, true);
                seedWinding(pointData[lastPointNo], node);
                windingPending = false;
                TesteIntersection(node, Side::right, onlyDiff);
                TesteIntersection(node, Side::left, onlyDiff);
                insNode = node;
            }
            S->sweepSrcData[dnNo].currentPoint = lastPointNo;
            // Recorded once the edge is in the tree, so that the change holds the neighbours it
            // has there.
            AddChgt(lastPointNo, rowStart, shapeHead, edgeHead, EdgeInserted, S, dnNo, nullptr, -1);

            if (nbDn > 1) {
                for (int cb = S->points[p].firstEdge; cb >= 0; cb = S->NextAt(p, cb)) {
                    if (topEnd(S, cb) != p || cb == dnNo)
                        continue;
                    SweepTree* node = sweepTree->add(S, cb, 1, lastPointNo, this);
                    assert(node != nullptr);
                    S->sweepSrcData[cb].treeNode = node;
                    // The remaining edges start at the same point, so they are placed from the
                    // node already inserted there instead of being searched for through the whole
                    // tree.
                    node->InsertAt(*sweepTree, *sweepEvents, this, insNode, p, true);
                    // Still pending only if the first edge took over an existing place; the first
                    // additional edge then supplies the seed.
                    if (windingPending) {
                        seedWinding(pointData[lastPointNo], node);
                        windingPending = false;
                    }
                    TesteIntersection(node, Side::right, onlyDiff);
                    TesteIntersection(node, Side::left, onlyDiff);
                    S->sweepSrcData[cb].currentPoint = lastPointNo;
                    AddChgt(lastPointNo, rowStart, shapeHead, edgeHead, EdgeInserted, S, cb, nullptr, -1);
                }
            }
        }
    }

    // No later point closes the last row, so it is flushed here. The point list is then cut to the
    // merged count.
    int n = flushRow(rowStart, numberOfPoints(), shapeHead, edgeHead, a, b, mode);
    points.resize(n);
    clearIncidenceData();
}

void Shape::markStaleWindingSeeds(Shape* a, Shape* b)
{
    // A point still waiting on a source edge after the pass names a source edge, not one of
    // ours: such an edge emitted no piece after the point's row (a horizontal edge ending in
    // the same row). Those seeds are resolved from the position when windings are computed.
    for (Shape* s : {a, b}) {
        if (s == nullptr)
            continue;
        for (int e = 0; e < s->numberOfEdges(); ++e) {
            int k = s->sweepSrcData[e].linkedPoint;
            while (k >= 0) {
                // The next index is read before the link is cleared, otherwise the walk would end
                // after one point.
                int next = pointData[k].linkedPoint;
                pointData[k].windingEdge = kWindingFromPosition;
                pointData[k].linkedPoint = -1;
                k = next;
            }
            s->sweepSrcData[e].linkedPoint = -1;
        }
    }
}
