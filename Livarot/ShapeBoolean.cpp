// Boolean operations between two polygons: one sweep over both, duplicate merging, windings,
// and the edges that bound the selected region.
#include "Shape.h"

#include "SweepEventQueue.h"
#include "SweepTreeList.h"

#include <cstdlib>

namespace {
// Computes a boolean operation between two shapes into this one. Booleen first turns away bad
// arguments and answers empty operands directly, through copyPolygon or with an empty result.
// Otherwise one sweep over both operands fills this shape. Except for a slice, AssembleAretes then
// merges duplicate edges and GetWindings numbers their two sides, and tests on those numbers keep,
// turn or drop edges. Cut and slice find the cutting path's edges by back data. Each step reads
// what the one before left in the working arrays, so their order matters.
bool isEmptyOperand(Shape const* s)
{
    return s->numberOfPoints() <= 1 || s->numberOfEdges() <= 1;
}
}  // namespace

// Replaces this shape with the source's points and edges. Back data is copied only if the source
// has it, and rounded positions are refreshed only if this shape already keeps point data.
void Shape::copyPolygon(Shape const* source)
{
    Reset(source->numberOfPoints(), source->numberOfEdges());
    MakeBackData(source->hasBackData);
    points = source->points;
    edges = source->edges;
    if (source->hasBackData) {
        for (int e = 0; e < numberOfEdges(); ++e)
            backData[e] = source->backData[e];
    }
    if (hasPointData) {
        for (int i = 0; i < numberOfPoints(); ++i)
            pointData[i].rounded = RoundToSweepGrid(points[i].x);
    }
    needPointSorting = needEdgeSorting = true;
    kind = 1;
}

int Shape::Booleen(Shape* a, Shape* b, BooleanOp mod, int cutPathID)
{
    // A refusal here leaves this shape as it was; the later ones come after Reset. The operands
    // must be distinct objects, since each is prepared with its own sweep data.
    if (a == nullptr || b == nullptr || a == b || a == this || b == this)
        return ShapeInputError;
    if (mod < BooleanUnion || mod > BooleanSlice)
        mod = BooleanUnion;
    // Room for the operands' points and edges at once instead of growing step by step.
    int np = a->numberOfPoints() + b->numberOfPoints(), ne = a->numberOfEdges() + b->numberOfEdges();
    Reset(np + np / 4 + 16, ne + ne / 4 + 16);

    bool aEmpty = isEmptyOperand(a), bEmpty = isEmptyOperand(b);
    if (aEmpty || bEmpty) {
        // An empty operand leaves the other one (union, exclusion), the first (difference)
        // or nothing (intersection); the result is empty when it has no edges.
        if (mod == BooleanCut || mod == BooleanSlice)
            return 0;
        Shape const* keep = nullptr;
        if (mod == BooleanUnion || mod == BooleanExclusion)
            keep = aEmpty ? (bEmpty ? nullptr : b) : a;
        else if (mod == BooleanDifference)
            keep = aEmpty ? nullptr : a;
        if (keep == nullptr)
            return 0;
        if (keep->kind != 1)
            return ShapeInputError;
        copyPolygon(keep);
        return 0;
    }
    // Cut and slice skip the test on kind, so they also accept operands that are not marked as
    // polygons.
    if (mod != BooleanCut && mod != BooleanSlice && (a->kind != 1 || b->kind != 1))
        return ShapeInputError;
    if (!a->hasUsableCoordinates() || !b->hasUsableCoordinates())
        return ShapeInputError;

    a->ResetSweep();
    b->ResetSweep();
    int cap = a->numberOfEdges() + b->numberOfEdges();
    if (!sweepTree)
        sweepTree = std::make_unique<SweepTreeList>(cap);
    if (!sweepEvents)
        sweepEvents = std::make_unique<SweepEventQueue>(cap);
    MakePointData(true);
    MakeEdgeData(true);
    MakeSweepSrcData(true);
    MakeSweepDestData(true);
    // Back data goes on only if both operands have it; without it isCutPath matches no edge.
    MakeBackData(a->hasBackData && b->hasBackData);

    a->initialisePointData();
    a->initialiseEdgeData();
    a->SortPointsRounded();
    b->initialisePointData();
    b->initialiseEdgeData();
    b->SortPointsRounded();

    changes.clear();
    clearIncidenceData();
    SweepPass(a, b, true, mod);
    changes.clear();
    clearIncidenceData();
    markStaleWindingSeeds(a, b);

    auto isCutPath = [&](int e) { return hasBackData && backData[e].pathId == cutPathID; };

    if (mod == BooleanCut) {
        AssembleAretes(FillKeepAll);
        // Double the cutting path so that both sides of it get an edge.
        for (int i = numberOfEdges() - 1; i >= 0; --i) {
            if (!isCutPath(i) || edges[i].st < 0 || edges[i].en < 0)
                continue;
            int ne = AddEdge(edges[i].en, edges[i].st);
            if (ne < 0)
                continue;
            // The twin runs the other way, so its parameters are swapped: 0.2 to 0.6 becomes 0.6
            // to 0.2.
            backData[ne] = back_data{cutPathID, backData[i].commandIndex, backData[i].paramEnd, backData[i].paramStart};
            edgeData[ne].weight = edgeData[i].weight;
            // The twin of a rising edge has its start above its end, so Winding(int) will read its
            // right side for the points handed over here.
            if (edges[i].en >= edges[i].st) {
                for (int k = sweepSrcData[i].linkedPoint; k >= 0; k = pointData[k].linkedPoint)
                    pointData[k].windingEdge = ne;
                sweepSrcData[ne].linkedPoint = sweepSrcData[i].linkedPoint;
                sweepSrcData[i].linkedPoint = -1;
            }
        }
    } else if (mod != BooleanSlice) {
        AssembleAretes(FillNonZero);
    }

    for (auto& p : points)
        p.savedDegree = p.dI + p.dO;
    needEdgeSorting = true;

    std::vector<char> removed;  // the edges the operation drops
    if (mod == BooleanSlice) {
        for (int e = numberOfEdges() - 1; e >= 0; --e) {
            if (isCutPath(e) || edges[e].st < 0 || edges[e].en < 0)
                SubEdge(e);
        }
    } else if (mod == BooleanCut) {
        GetWindings(false);
        for (int e = 0; e < numberOfEdges();) {
            if (edges[e].st < 0 || edges[e].en < 0) {
                // The last edge takes the freed slot, so the points waiting on it must refer to e
                // first, and e is then examined again without advancing.
                int last = numberOfEdges() - 1;
                if (e != last) {
                    for (int k = sweepSrcData[last].linkedPoint; k >= 0; k = pointData[k].linkedPoint)
                        pointData[k].windingEdge = e;
                }
                SubEdge(e);
                continue;
            }
            if (isCutPath(e)) {
                sweep_dest_data& w = sweepDestData[e];
                // Only parity counts for the cutting path: 2 and 3 become 0 and 1, and the edge is
                // turned because its left is lower.
                w.leftWinding %= 2;
                w.rightWinding %= 2;
                if (w.leftWinding < w.rightWinding)
                    Inverse(e);
            }
            ++e;
        }
    } else {
        GetWindings(false);
        removed.assign(numberOfEdges(), 0);
        for (int e = 0; e < numberOfEdges(); ++e) {
            sweep_dest_data& w = sweepDestData[e];
            // A side of winding -1 counts as covered too: sides -1 and 0 become 1 and 0, and the
            // edge is kept.
            if (mod == BooleanExclusion) {
                w.leftWinding = std::abs(w.leftWinding);
                w.rightWinding = std::abs(w.rightWinding);
            }
            int L = w.leftWinding, R = w.rightWinding;
            bool keep, reverse;
            // The selected side needs a winding above 1: left 2 and right 1 keep the edge, 1 and 2
            // turn it, 1 and 0 drop it.
            if (mod == BooleanIntersection) {
                keep = L > 1 && R <= 1;
                reverse = L <= 1 && R > 1;
            } else {
                keep = L > 0 && R <= 0;
                reverse = L <= 0 && R > 0;
            }
            applyRule(e, keep, reverse, removed);
        }
    }

    sweepTree.reset();
    sweepEvents.reset();
    MakeEdgeData(false);
    MakeSweepSrcData(false);
    MakeSweepDestData(false);
    // Taken out once the working arrays are gone, which then need no reordering.
    if (!removed.empty())
        removeEdges(removed);
    if (mod != BooleanCut)
        MakePointData(false);
    a->CleanupSweep();
    b->CleanupSweep();

    return eulerianOrEmpty();
}
