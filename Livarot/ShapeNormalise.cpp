// Normalisation of a raw shape into a polygon: sweep, duplicate merging, winding numbers and
// the fill rule.
#include "Shape.h"

#include "SweepEventQueue.h"
#include "SweepTreeList.h"

#include <cmath>
#include <cstdlib>

// Cleans a raw shape into edges that bound a filled region. ConvertToShape sweeps the source into
// this shape, has AssembleAretes merge edges joining the same two points into one weighted edge,
// and lets GetWindings spread winding numbers from edge to edge. The fill rule compares the two
// sides of each edge, and applyRule records the verdict; removal waits until the loop is over.
// Reoriente takes a shorter way, without sweep or merging, and decides by parity alone. Weights
// must be final before the windings are computed, since an edge's two sides differ by exactly its
// weight.
bool Shape::hasUsableCoordinates() const
{
    for (auto const& p : points) {
        for (int c = 0; c < 2; ++c) {
            double v = p.x[c];
            // NaN compares false with the limit, so it needs the separate finiteness test.
            if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
                return false;
        }
    }
    return true;
}

// Dropped edges are only marked, so the indices stay valid for the caller's loop. A surviving edge
// gets weight 1 whatever it had gathered from merging, and keep wins if both flags are set.
void Shape::applyRule(int e, bool keep, bool reverse, std::vector<char>& removed)
{
    if (keep) {
        edgeData[e].weight = 1;
    } else if (reverse) {
        Inverse(e);
        edgeData[e].weight = 1;
    } else {
        removed[e] = 1;
    }
}

// This shape is emptied even when the input is refused. A source with at most one point or edge
// gives an empty result and 0. Only FillKeepAll accepts a source that fails directedEulerian, and
// invert matters only to FillPositive.
int Shape::ConvertToShape(Shape* a, FillRule directed, bool invert)
{
    Reset(0, 0);
    if (a == nullptr || a == this)
        return ShapeInputError;
    Reset(a->numberOfPoints(), a->numberOfEdges());
    if (a->numberOfPoints() <= 1 || a->numberOfEdges() <= 1)
        return 0;
    if (directed != FillKeepAll && !directedEulerian(a))
        return ShapeInputError;
    if (!a->hasUsableCoordinates())
        return ShapeInputError;

    a->ResetSweep();
    if (!sweepTree)
        sweepTree = std::make_unique<SweepTreeList>(a->numberOfEdges());
    if (!sweepEvents)
        sweepEvents = std::make_unique<SweepEventQueue>(a->numberOfEdges());
    MakePointData(true);
    MakeEdgeData(true);
    MakeSweepSrcData(true);
    MakeSweepDestData(true);
    MakeBackData(a->hasBackData);

    a->initialisePointData();
    a->initialiseEdgeData();
    a->SortPointsRounded();

    SweepPass(a, nullptr, false, BooleanUnion);
    clearIncidenceData();
    markStaleWindingSeeds(a, nullptr);

    AssembleAretes(directed);
    for (auto& p : points)
        p.savedDegree = p.dI + p.dO;
    needEdgeSorting = true;

    std::vector<char> removed;  // the edges the fill rule drops
    // Keeping everything needs no windings: only edges missing an end go. The index stays put
    // after SubEdge because another edge may now occupy that slot.
    if (directed == FillKeepAll) {
        SortEdges();
        for (int e = 0; e < numberOfEdges();) {
            if (edges[e].st < 0 || edges[e].en < 0) {
                SubEdge(e);
                continue;
            }
            edgeData[e].weight = 0;
            ++e;
        }
    } else {
        GetWindings(false);
        removed.assign(numberOfEdges(), 0);
        for (int e = 0; e < numberOfEdges(); ++e) {
            sweep_dest_data& w = sweepDestData[e];
            bool keep = false, reverse = false;
            switch (directed) {
            // The filled side must end up on the left. Left 1 and right 0 keep the edge, 0 and 1
            // turn it, 2 and 1 drop it as interior. With invert, negative windings are the filled
            // ones, so -1 and 0 keep it.
            case FillPositive:
                if (invert) {
                    keep = w.leftWinding < 0 && w.rightWinding >= 0;
                    reverse = w.leftWinding >= 0 && w.rightWinding < 0;
                } else {
                    keep = w.leftWinding > 0 && w.rightWinding <= 0;
                    reverse = w.leftWinding <= 0 && w.rightWinding > 0;
                }
                break;
            case FillNonZero:
                keep = w.leftWinding != 0 && w.rightWinding == 0;
                reverse = w.leftWinding == 0 && w.rightWinding != 0;
                break;
            // The remainder keeps the sign, hence the absolute value: -3 % 2 is -1 and becomes 1.
            // Sides 3 and 1 both give 1, so that edge is dropped.
            case FillOddEven:
                w.leftWinding = std::abs(w.leftWinding % 2);
                w.rightWinding = std::abs(w.rightWinding % 2);
                keep = w.leftWinding == 1 && w.rightWinding == 0;
                reverse = w.leftWinding == 0 && w.rightWinding == 1;
                break;
            default:
                keep = true;  // unknown rule: leave the edge as it is
                break;
            }
            if (directed != FillOddEven && directed != FillNonZero && directed != FillPositive)
                continue;
            applyRule(e, keep, reverse, removed);
        }
    }

    sweepTree.reset();
    sweepEvents.reset();
    MakePointData(false);
    MakeEdgeData(false);
    MakeSweepSrcData(false);
    MakeSweepDestData(false);
    // Taken out once the working arrays are gone, which then need no reordering.
    if (!removed.empty())
        removeEdges(removed);
    a->CleanupSweep();
    kind = 1;
    return 0;
}

// Rebuilds the source with its edges directed by the odd-even rule. No crossings are computed and
// no duplicates merged; points are only rounded to the sweep grid. With no sweep to record a
// nearby edge for each point, GetWindings is told to find its starting windings by position.
int Shape::Reoriente(Shape* a)
{
    Reset(0, 0);
    if (a == nullptr || a == this)
        return ShapeInputError;
    if (a->numberOfPoints() <= 1 || a->numberOfEdges() <= 1)
        return 0;
    if (!directedEulerian(a))
        return ShapeInputError;
    if (!a->hasUsableCoordinates())
        return ShapeInputError;
    Reset(a->numberOfPoints(), a->numberOfEdges());
    points = a->points;
    edges = a->edges;
    MakePointData(true);
    MakeEdgeData(true);
    MakeSweepDestData(true);
    resizePerEdgeArrays(edgeCapacity);
    for (int i = 0; i < numberOfPoints(); ++i) {
        points[i].x = RoundToSweepGrid(points[i].x);
        pointData[i].rounded = points[i].x;
        pointData[i].windingEdge = -1;
        pointData[i].windingShape = nullptr;
        points[i].savedDegree = points[i].dI + points[i].dO;
    }
    for (int e = 0; e < numberOfEdges(); ++e) {
        // The ends have just been rounded, so the vectors must follow them before the edges are
        // sorted.
        edges[e].dx = points[edges[e].en].x - points[edges[e].st].x;
        edgeData[e].roundedDx = edges[e].dx;
        edgeData[e].weight = 1;
    }
    SortPointsRounded();
    needEdgeSorting = true;
    GetWindings(true);
    std::vector<char> removed(numberOfEdges(), 0);
    for (int e = 0; e < numberOfEdges(); ++e) {
        sweep_dest_data& w = sweepDestData[e];
        w.leftWinding = std::abs(w.leftWinding % 2);
        w.rightWinding = std::abs(w.rightWinding % 2);
        applyRule(e, w.leftWinding == 1 && w.rightWinding == 0, w.leftWinding == 0 && w.rightWinding == 1, removed);
    }
    removeEdges(removed);
    MakePointData(false);
    MakeEdgeData(false);
    MakeSweepDestData(false);
    return eulerianOrEmpty();
}

// ---------------------------------------------------------------------------------------------
// duplicate edges

bool Shape::backDataGreater(int x, int y) const
{
    back_data const& a = backData[x];
    back_data const& b = backData[y];
    // Strict order by path, then command, then start parameter; equal entries are not greater
    // either way round.
    if (a.pathId != b.pathId)
        return a.pathId > b.pathId;
    if (a.commandIndex != b.commandIndex)
        return a.commandIndex > b.commandIndex;
    return a.paramStart > b.paramStart;
}

// Folds one edge into another that joins the same two points. Weights add when both start at the
// same point and subtract otherwise: 1 and 1 give 2, or 0 when opposed. The last edge then moves
// into the freed slot, so a caller holding its index must switch to the removed one.
void Shape::mergeDuplicate(int kept, int removed)
{
    if (edges[kept].st == edges[removed].st)
        edgeData[kept].weight += edgeData[removed].weight;
    else
        edgeData[kept].weight -= edgeData[removed].weight;
    edgeData[removed].weight = 0;

    // The removed edge's waiting points now refer to the kept edge, at the end of its list.
    int head = sweepSrcData[removed].linkedPoint;
    if (head >= 0) {
        int tail = -1;
        for (int k = head; k >= 0; k = pointData[k].linkedPoint) {
            pointData[k].windingEdge = kept;
            tail = k;
        }
        int& keptHead = sweepSrcData[kept].linkedPoint;
        if (keptHead < 0) {
            keptHead = head;
        } else {
            int k = keptHead;
            while (pointData[k].linkedPoint >= 0)
                k = pointData[k].linkedPoint;
            pointData[k].linkedPoint = head;
        }
        (void)tail;
        sweepSrcData[removed].linkedPoint = -1;
    }
    DisconnectStart(removed);
    DisconnectEnd(removed);
    int last = numberOfEdges() - 1;
    // Points waiting on the last edge are redirected before the swap, while their list is still
    // found under its old index.
    if (numberOfEdges() >= 2 && last != removed) {
        for (int k = sweepSrcData[last].linkedPoint; k >= 0; k = pointData[k].linkedPoint)
            pointData[k].windingEdge = removed;
    }
    SwapEdges(removed, last);
    edges.pop_back();
    needEdgeSorting = true;
}

void Shape::AssembleAretes(FillRule directed)
{
    // Without back data there is nothing to rank duplicates by, so they are merged by weight
    // instead.
    if (directed == FillKeepAll && !hasBackData)
        directed = FillNonZero;
    for (int i = 0; i < numberOfPoints(); ++i) {
        if (points[i].dI + points[i].dO == 2) {
            int cb = points[i].firstEdge, cc = points[i].lastEdge;
            if (cb < 0 || cc < 0 || cb == cc)
                continue;
            dg_arete const& B = edges[cb];
            dg_arete const& C = edges[cc];
            bool dup = (B.st == C.st && B.en == C.en) || (B.st == C.en && B.en == C.st);
            if (!dup)
                continue;
            int kept = cb, removed = cc;
            if (directed == FillKeepAll) {
                if (backDataGreater(cb, cc))
                    std::swap(kept, removed);
                edgeData[removed].weight = 0;
            }
            mergeDuplicate(kept, removed);
        } else if (points[i].firstEdge >= 0) {
            int cb = points[i].firstEdge;
            while (cb >= 0 && cb < numberOfEdges()) {
                int other = Other(i, cb);
                int cc = points[i].firstEdge;
                while (cc >= 0 && cc < numberOfEdges()) {
                    // The successor is read first, because merging disconnects cc from this point.
                    int ncc = NextAt(i, cc);
                    if (cc != cb && Other(i, cc) == other) {
                        // When keeping all, the edge with the lower back data survives. If cb is
                        // the greater one the pair is passed over here and merged when the outer
                        // loop reaches the other edge. Zeroing the weight first leaves the
                        // survivor's own unchanged.
                        bool isDup = !(directed == FillKeepAll && backDataGreater(cb, cc));
                        if (isDup) {
                            if (directed == FillKeepAll)
                                edgeData[cc].weight = 0;
                            int last = numberOfEdges() - 1;
                            mergeDuplicate(cb, cc);
                            // Merging moved the last edge into slot cc: with ten edges and cc at
                            // 4, a held index of 9 must become 4.
                            if (ncc == last)
                                ncc = cc;
                            if (cb == last)
                                cb = cc;
                        }
                    }
                    cc = ncc;
                }
                cb = NextAt(i, cb);
            }
        }
    }
    for (int e = 0; e < numberOfEdges(); ++e) {
        // A negative weight means the net direction is opposite: 1 merged with an opposed 2 gives
        // -1.
        if (edgeData[e].weight < 0)
            Inverse(e);
    }
}

// ---------------------------------------------------------------------------------------------
// windings

int Shape::Winding(int nPt) const
{
    int r = pointData[nPt].windingEdge;
    if (r < 0 || r >= numberOfEdges())
        return 0;
    // The side is chosen by point order, not by the edge's own direction: left when it runs from
    // the lower index to the higher, right otherwise.
    return edges[r].st < edges[r].en ? sweepDestData[r].leftWinding : sweepDestData[r].rightWinding;
}

int Shape::Winding(Geom::Point const& px) const
{
    return windingAt(px, true);
}

// Gives each edge it reaches a left and a right winding, with right equal to left minus weight.
// Each unvisited group of connected edges gets a starting winding, then a depth-first walk carries
// it round every point reached, using prevInWalk to go back. With brutal, starting windings come
// from position instead of the edge recorded by the sweep.
void Shape::GetWindings(bool brutal)
{
    int ne = numberOfEdges();
    for (int e = 0; e < ne; ++e) {
        sweepDestData[e].visited = 0;
        sweepDestData[e].nextInWalk = sweepDestData[e].prevInWalk = -1;
    }
    // The turns around a point below rely on its edges being in sorted order.
    SortEdges();
    auto prevAround = [&](int p, int nb) {
        if (edges[nb].st != p && edges[nb].en != p)
            return -1;
        int c = PrevAt(p, nb);
        return c >= 0 ? c : points[p].lastEdge;
    };
    int order = 0;
    int scan = 0;
    int np = numberOfPoints();
    while (scan < np) {
        int f = -1;
        for (int k = scan; k < np; ++k) {
            int fe = points[k].firstEdge;
            if (fe >= 0 && !sweepDestData[fe].visited) {
                f = k;
                break;
            }
        }
        if (f < 0)
            break;
        scan = f + 1;
        int e = points[f].firstEdge;
        int w = 0;
        // Point 0 starts from winding 0; a later start has to look up the region it lies in.
        if (f != 0) {
            if (brutal || pointData[f].windingEdge == kWindingFromPosition)
                w = Winding(pointData[f].rounded);
            else
                w = Winding(f);
        }
        if (points[f].dI + points[f].dO == 1 && edges[e].en == f) {
            if (edgeData[e].weight == 0)
                Inverse(e);
            else
                pointData[edges[e].st].windingEdge = pointData[f].windingEdge;
        }
        // The looked-up winding is the left of an edge leaving f but the right of one arriving.
        // With w 0 and weight 1, leaving gives left 0 and right -1, arriving gives left 1 and
        // right 0.
        if (edges[e].en == f)
            w += edgeData[e].weight;
        sweepDestData[e].visited = 1;
        sweepDestData[e].leftWinding = w;
        sweepDestData[e].rightWinding = w - edgeData[e].weight;

        int cur = e;
        bool forward = true;
        while (true) {
            int p = forward ? edges[cur].en : edges[cur].st;
            int nb = cur;
            if (p < 0) {
                nb = -1;
            } else {
                int guard = 0;
                do {
                    // Turning past an edge already visited picks up the winding on its far side,
                    // so w is right for the gap before the next candidate.
                    w = (p == edges[nb].en) ? sweepDestData[nb].rightWinding : sweepDestData[nb].leftWinding;
                    int cand = prevAround(p, nb);
                    if (cand == nb || cand < 0) {
                        nb = -1;
                        break;
                    }
                    nb = cand;
                    // Bounds the turn by the edge count in case the ring never comes back to cur.
                    if (++guard > ne) {
                        nb = -1;
                        break;
                    }
                } while (nb != cur && sweepDestData[nb].visited);
            }
            if (nb < 0 || nb == cur) {
                // Nothing new is left at p, so the walk steps back to the previous edge, set to
                // face the point q they share, and resumes the turn there.
                int q = forward ? edges[cur].st : edges[cur].en;
                cur = sweepDestData[cur].prevInWalk;
                if (cur < 0)
                    break;
                forward = (q == edges[cur].en);
                continue;
            }
            sweepDestData[nb].visited = 1;
            sweepDestData[nb].walkIndex = order++;
            // The gap just crossed lies to the right of an edge leaving p and to the left of one
            // arriving. With w 1 and weight 1, leaving gives right 1 and left 2, arriving gives
            // left 1 and right 0.
            if (p == edges[nb].st) {
                sweepDestData[nb].rightWinding = w;
                sweepDestData[nb].leftWinding = w + edgeData[nb].weight;
            } else {
                sweepDestData[nb].leftWinding = w;
                sweepDestData[nb].rightWinding = w - edgeData[nb].weight;
            }
            sweepDestData[nb].prevInWalk = cur;
            sweepDestData[cur].nextInWalk = nb;
            cur = nb;
            forward = (p == edges[nb].st);
        }
    }
}
