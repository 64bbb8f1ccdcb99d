// Storage, points, edges, incidence lists and sorting of the shape graph.
#include "Shape.h"

#include "SweepEventQueue.h"
#include "SweepTreeList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Turns one optional per-edge array on (sized to the edge capacity, default records) or off.
template <class T>
void switchEdgeArray(bool on, bool& present, std::vector<T>& array, int capacity)
{
    // Asking for the state the array is already in changes nothing, so a repeated switch-on keeps
    // the records already stored.
    if (on && !present) {
        present = true;
        array.assign(capacity, T{});
    } else if (!on && present) {
        present = false;
        array.clear();
    }
}

// Three-way quicksort over [lo, hi]. `cmp(i, pivotIndex)` orders element i against the pivot
// (-1 before, 0 equal, 1 after) and `swap(i, j)` exchanges two elements. The pivot is tracked
// through the swaps, so elements may move only through `swap`. Always terminates, even with an
// inconsistent comparator; recursion goes into the smaller part only.
template <class Cmp, class Swap>
void threeWaySort(int lo, int hi, Cmp cmp, Swap swap)
{
    // Ranges that are already in order (the common case for shapes coming out of a sweep)
    // cost one pass and no swap.
    bool sorted = true;
    // Comparing neighbours is enough for a consistent order. An empty or one-element range also
    // leaves here, since the loop never runs.
    for (int i = lo; i < hi && sorted; ++i)
        sorted = cmp(i, i + 1) <= 0;
    if (sorted)
        return;
    while (lo < hi) {
        if (hi == lo + 1) {
            if (cmp(lo, hi) > 0)
                swap(lo, hi);
            return;
        }
        int pivot = (lo + hi) / 2;
        // Move the pivot to lo so that it has a stable home while partitioning.
        if (pivot != lo) {
            // For keys 2, 1, 3 the middle key 1 goes to the front, giving 1, 2, 3. Both others are
            // then moved behind it, leaving 1, 3, 2, and the pair 3, 2 is put right by the
            // two-element case above.
            swap(pivot, lo);
            pivot = lo;
        }
        int lt = lo;  // [lo, lt) before the pivot value, [lt, i) equal
        int i = lo + 1;
        int gt = hi;  // (gt, hi] after
        while (i <= gt) {
            int c = cmp(i, lt);  // lt always holds an element equal to the pivot
            if (c < 0) {
                // The element at lt equals the pivot, so exchanging it with the smaller one at i
                // keeps the equal run contiguous, and lt again points at a pivot value after the
                // step.
                swap(lt, i);
                ++lt;
                ++i;
            } else if (c > 0) {
                // i stays where it is, because the element just brought in from gt has not been
                // compared yet.
                swap(i, gt);
                --gt;
            } else {
                ++i;
            }
        }
        // [lo, lt-1] smaller, [lt, gt] equal, [gt+1, hi] greater
        if (lt - 1 - lo < hi - (gt + 1)) {
            // The smaller part holds at most half the range, so the recursion depth grows with the
            // logarithm of the length even for bad pivots; the larger part is handled by the loop.
            threeWaySort(lo, lt - 1, cmp, swap);
            lo = gt + 1;
        } else {
            threeWaySort(gt + 1, hi, cmp, swap);
            hi = lt - 1;
        }
    }
}

// Numbers directions clockwise as displayed, starting from straight up: even codes are the four
// axes, odd codes the open quadrants between them. Up is 0, right is 2, down is 4, left is 6. A
// zero vector gives -1.
int quadrantCode(Geom::Point const& v)
{
    double x = v[Geom::X], y = v[Geom::Y];
    if (x == 0 && y < 0)
        return 0;
    if (x > 0 && y < 0)
        return 1;
    if (x > 0 && y == 0)
        return 2;
    if (x > 0 && y > 0)
        return 3;
    if (x == 0 && y > 0)
        return 4;
    if (x < 0 && y > 0)
        return 5;
    if (x < 0 && y == 0)
        return 6;
    if (x < 0 && y < 0)
        return 7;
    return -1;
}

}  // namespace

Shape::Shape() = default;

// The sweep containers are owned here, so a shape dropped in the middle of an operation
// (an exception from an allocation) does not leak them.
Shape::~Shape() = default;

// ---------------------------------------------------------------------------------------------
// storage

void Shape::resizePerEdgeArrays(int capacity)
{
    // The optional arrays are sized to the edge capacity, not to the edge count, so a new edge's
    // record already exists when AddEdge writes it. Arrays that are switched off stay empty.
    if (hasEdgeData)
        edgeData.resize(capacity);
    if (hasSweepSrcData)
        sweepSrcData.resize(capacity);
    if (hasSweepDestData)
        sweepDestData.resize(capacity);
    if (hasRasterData)
        rasterData.resize(capacity);
    if (hasBackData)
        backData.resize(capacity);
}

// Empties the graph but keeps the optional arrays switched on. Capacities only grow here, so a
// shape reused for smaller work does not allocate again.
void Shape::Reset(int pointCount, int edgeCount)
{
    points.clear();
    edges.clear();
    // An empty graph trivially has as many edges in as out at each point, the same condition under
    // which eulerianOrEmpty sets this value.
    kind = 1;
    if (pointCount > pointCapacity) {
        pointCapacity = pointCount;
        if (hasPointData)
            pointData.resize(pointCapacity);
    }
    if (edgeCount > edgeCapacity) {
        edgeCapacity = edgeCount;
        resizePerEdgeArrays(edgeCapacity);
    }
    points.reserve(pointCapacity);
    edges.reserve(edgeCapacity);
    needPointSorting = false;
    needEdgeSorting = false;
    // Old point records survive the reset, so this flag has to make initialisePointData fill them
    // again for the new points.
    pointDataReady = false;
    bboxReady = false;
}

void Shape::MakePointData(bool on)
{
    // Passing false leaves the records in place, unlike the per-edge switches below.
    if (on && !hasPointData) {
        hasPointData = true;
        pointData.assign(pointCapacity, point_data{});
        pointDataReady = false;
        bboxReady = false;
    }
}

void Shape::MakeEdgeData(bool on)
{
    switchEdgeArray(on, hasEdgeData, edgeData, edgeCapacity);
}

void Shape::MakeSweepSrcData(bool on)
{
    switchEdgeArray(on, hasSweepSrcData, sweepSrcData, edgeCapacity);
}

void Shape::MakeSweepDestData(bool on)
{
    switchEdgeArray(on, hasSweepDestData, sweepDestData, edgeCapacity);
}

void Shape::MakeRasterData(bool on)
{
    switchEdgeArray(on, hasRasterData, rasterData, edgeCapacity);
}

void Shape::MakeBackData(bool on)
{
    switchEdgeArray(on, hasBackData, backData, edgeCapacity);
}

void Shape::Copy(Shape* source)
{
    if (source == nullptr) {
        Reset(0, 0);
        return;
    }
    // Without this test the Reset below would empty the source before it is copied.
    if (source == this)
        return;
    // Switching the edge arrays off first spares Reset from resizing records that are about to be
    // dropped. Only points, edges, kind and the sorting flags come over from the source; working
    // data has to be rebuilt.
    MakeSweepSrcData(false);
    MakeSweepDestData(false);
    MakeRasterData(false);
    MakeEdgeData(false);
    MakeBackData(false);
    sweepTree.reset();
    sweepEvents.reset();
    Reset(source->numberOfPoints(), source->numberOfEdges());
    kind = source->kind;
    needPointSorting = source->needPointSorting;
    needEdgeSorting = source->needEdgeSorting;
    hasPointData = pointDataReady = hasEdgeData = hasSweepSrcData = false;
    hasSweepDestData = hasRasterData = hasBackData = bboxReady = false;
    pointData.clear();
    points = source->points;
    edges = source->edges;
}

// ---------------------------------------------------------------------------------------------
// points

int Shape::AddPoint(Geom::Point const& p)
{
    int n = numberOfPoints();
    if (n >= pointCapacity) {
        // Growth from an empty shape gives capacities 1, 3, 7 and so on. The point records are
        // resized in the same step, so index n is valid below.
        pointCapacity = 2 * n + 1;
        if (hasPointData)
            pointData.resize(pointCapacity);
    }
    dg_point pt;
    pt.x = p;
    points.push_back(pt);
    if (hasPointData) {
        point_data& d = pointData[n];
        d.pending = 0;
        d.linkedPoint = -1;
        d.windingShape = nullptr;
        d.windingEdge = -1;
        // A point added after initialisePointData must carry its grid position already, because
        // that method does nothing once its data is marked ready.
        d.rounded = RoundToSweepGrid(p);
    }
    needPointSorting = true;
    return n;
}

// Removes a point but not its edges: they stay in the graph with -1 at the detached end. The last
// point takes over number i, so an index held for it becomes stale.
void Shape::SubPoint(int i)
{
    if (i < 0 || i >= numberOfPoints())
        return;
    needPointSorting = true;
    // Detach every edge end at i, keeping the other end.
    int e = points[i].firstEdge;
    while (e >= 0) {
        // The next link must be read first, since detaching the edge resets it to -1.
        int next = NextAt(i, e);
        if (edges[e].st == i) {
            edges[e].st = -1;
            edges[e].nextAtStart = edges[e].prevAtStart = -1;
        } else if (edges[e].en == i) {
            edges[e].en = -1;
            edges[e].nextAtEnd = edges[e].prevAtEnd = -1;
        }
        e = next;
    }
    points[i].firstEdge = points[i].lastEdge = -1;
    points[i].dI = points[i].dO = 0;
    int last = numberOfPoints() - 1;
    if (i < last)
        SwapPoints(i, last);
    points.pop_back();
}

// Exchanges two point numbers and renames them in the edges that touch either point. The incidence
// lists hold edge numbers, so they move along with the point records unchanged.
void Shape::SwapPoints(int a, int b)
{
    if (a == b)
        return;
    // Reused scratch: swaps run inside sorts and must not allocate each time.
    static thread_local std::vector<int> touched;
    touched.clear();
    // All edges are gathered before any is renamed, because NextAt chooses the link to follow by
    // comparing the edge's ends with the point number.
    for (int p : {a, b}) {
        for (int e = points[p].firstEdge; e >= 0; e = NextAt(p, e))
            touched.push_back(e);
    }
    if (touched.size() > 16) {
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    } else {
        // an edge joining a and b is listed twice: keep one
        size_t w = 0;
        for (size_t i = 0; i < touched.size(); ++i) {
            bool seen = false;
            for (size_t k = 0; k < w && !seen; ++k)
                seen = touched[k] == touched[i];
            if (!seen)
                touched[w++] = touched[i];
        }
        touched.resize(w);
    }
    // Each edge must be visited exactly once. An edge from a to b becomes one from b to a; a
    // second visit would turn it back.
    for (int e : touched) {
        dg_arete& ed = edges[e];
        if (ed.st == a)
            ed.st = b;
        else if (ed.st == b)
            ed.st = a;
        if (ed.en == a)
            ed.en = b;
        else if (ed.en == b)
            ed.en = a;
    }
    std::swap(points[a], points[b]);
    if (hasPointData && a < static_cast<int>(pointData.size()) && b < static_cast<int>(pointData.size()))
        std::swap(pointData[a], pointData[b]);
}

void Shape::SwapPoints(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    // Rotates three points: the contents of b end up at a, those of c at b, and those of a at c.
    SwapPoints(a, b);
    SwapPoints(b, c);
}

void Shape::SortPoints()
{
    if (needPointSorting && hasPoints())
        SortPoints(0, numberOfPoints() - 1);
    needPointSorting = false;
}

// Sorts points [lo, hi] by a strict weak order on their indices, moving them only through
// SwapPoints (so edges follow), with at most one swap per point.
template <class Less>
void sortPointsBy(Shape& s, int lo, int hi, Less less)
{
    if (hi <= lo)
        return;
    bool sorted = true;
    for (int i = lo; i < hi && sorted; ++i)
        sorted = !less(i + 1, i);
    if (sorted)
        return;
    int n = hi - lo + 1;
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = lo + i;
    // The comparison reads the shape through the original indices, so the whole order is settled
    // before the first swap moves a point. Stability keeps equal points in their index order.
    std::stable_sort(order.begin(), order.end(), less);
    // at[j]: original index now at position lo + j; where[o]: position of original o.
    std::vector<int> at(n), where(n);
    for (int i = 0; i < n; ++i)
        at[i] = where[i] = lo + i;
    // Each round puts the right point at position j and records where the displaced one went. With
    // keys 3, 1, 2 the order is 1, 2, 0: the first swap gives 1, 3, 2, the second 1, 2, 3, and the
    // last round finds its point in place.
    for (int j = 0; j < n; ++j) {
        int o = order[j];
        int p = where[o - lo];
        int dst = lo + j;
        if (p == dst)
            continue;
        s.SwapPoints(dst, p);
        int moved = at[dst - lo];
        at[p - lo] = moved;
        where[moved - lo] = p;
        at[dst - lo] = o;
        where[o - lo] = dst;
    }
}

// Orders points from top to bottom as displayed, and from left to right on the same height.
void Shape::SortPoints(int lo, int hi)
{
    sortPointsBy(*this, lo, hi, [this](int i, int j) {
        Geom::Point const& a = points[i].x;
        Geom::Point const& b = points[j].x;
        return a[Geom::Y] < b[Geom::Y] || (a[Geom::Y] == b[Geom::Y] && a[Geom::X] < b[Geom::X]);
    });
}

void Shape::SortPointsRounded()
{
    // Works on the grid positions, so the point data must be switched on and filled. It sorts
    // whatever needPointSorting says and leaves that flag alone.
    if (hasPoints())
        SortPointsRounded(0, numberOfPoints() - 1);
}

void Shape::SortPointsRounded(int lo, int hi)
{
    sortPointsBy(*this, lo, hi, [this](int i, int j) {
        Geom::Point const& a = pointData[i].rounded;
        Geom::Point const& b = pointData[j].rounded;
        return a[Geom::Y] < b[Geom::Y] || (a[Geom::Y] == b[Geom::Y] && a[Geom::X] < b[Geom::X]);
    });
}

void Shape::SortPointsByOldInd(int lo, int hi)
{
    sortPointsBy(*this, lo, hi, [this](int i, int j) {
        Geom::Point const& a = points[i].x;
        Geom::Point const& b = points[j].x;
        if (a[Geom::Y] != b[Geom::Y])
            return a[Geom::Y] < b[Geom::Y];
        if (a[Geom::X] != b[Geom::X])
            return a[Geom::X] < b[Geom::X];
        // Points at exactly the same position are told apart by their old index, which makes the
        // order of coincident points definite.
        return pointData[i].oldIndex < pointData[j].oldIndex;
    });
}

void Shape::initialisePointData()
{
    // Runs once per filling. Points added afterwards are covered because AddPoint fills their
    // records itself. The point data must have been switched on before.
    if (pointDataReady)
        return;
    for (int i = 0; i < numberOfPoints(); ++i) {
        pointData[i].pending = 0;
        pointData[i].linkedPoint = -1;
        pointData[i].rounded = RoundToSweepGrid(points[i].x);
    }
    pointDataReady = true;
}

// ---------------------------------------------------------------------------------------------
// edges

int Shape::NextAt(int p, int e) const
{
    // Each edge sits in two lists, one at each end, and the end that equals p decides which link
    // applies. This is unambiguous because AddEdge refuses edges that join a point to itself. An
    // edge not at p gives -1, which ends a walk.
    if (edges[e].st == p)
        return edges[e].nextAtStart;
    if (edges[e].en == p)
        return edges[e].nextAtEnd;
    return -1;
}

int Shape::PrevAt(int p, int e) const
{
    if (edges[e].st == p)
        return edges[e].prevAtStart;
    if (edges[e].en == p)
        return edges[e].prevAtEnd;
    return -1;
}

int Shape::AddEdge(int st, int en)
{
    // A rejected edge leaves the shape untouched and returns -1, so callers may pass on the -1 of
    // a failed step.
    if (st == en || st < 0 || en < 0 || st >= numberOfPoints() || en >= numberOfPoints())
        return -1;
    kind = 0;
    int n = numberOfEdges();
    if (n >= edgeCapacity) {
        edgeCapacity = 2 * n + 1;
        resizePerEdgeArrays(edgeCapacity);
    }
    dg_arete a;
    a.dx = points[en].x - points[st].x;
    edges.push_back(a);
    // Both calls append, so until the edges are sorted a point's list keeps the order in which its
    // edges were connected.
    ConnectStart(st, n);
    ConnectEnd(en, n);
    if (hasEdgeData) {
        edgeData[n].weight = 1;
        // This is the exact difference; initialiseEdgeData replaces it with the difference of the
        // grid positions.
        edgeData[n].roundedDx = a.dx;
    }
    if (hasSweepSrcData) {
        sweepSrcData[n].treeNode = nullptr;
        sweepSrcData[n].linkedPoint = -1;
    }
    if (hasBackData)
        backData[n] = back_data{};
    needEdgeSorting = true;
    return n;
}

int Shape::AddEdge(int st, int en, int /*leftFace*/, int /*rightFace*/)
{
    if (st == en || st < 0 || en < 0 || st >= numberOfPoints() || en >= numberOfPoints())
        return -1;
    // Refuses a second edge between the same two points, in either direction, by walking the list
    // at st, which holds incoming as well as outgoing edges. The cost therefore grows with the
    // number of edges at that point.
    for (int e = points[st].firstEdge; e >= 0; e = NextAt(st, e)) {
        if (Other(st, e) == en)
            return -1;
    }
    return AddEdge(st, en);
}

namespace {
// Sets edge n's next (or previous) link at point p to `to`.
void relink(std::vector<Shape::dg_arete>& edges, int n, int p, bool next, int to)
{
    // A negative index means the end of a list, so there is no neighbour to update. This lets the
    // callers below skip their own tests for first and last.
    if (n < 0)
        return;
    Shape::dg_arete& a = edges[n];
    if (a.st == p)
        (next ? a.nextAtStart : a.prevAtStart) = to;
    else if (a.en == p)
        (next ? a.nextAtEnd : a.prevAtEnd) = to;
}

// Puts edge e last in point p's list of edges; e's own links at p are already set.
void appendAt(std::vector<Shape::dg_point>& points, std::vector<Shape::dg_arete>& edges, int p, int e)
{
    // The old tail has to be linked to e before lastEdge is overwritten.
    relink(edges, points[p].lastEdge, p, true, e);
    points[p].lastEdge = e;
    if (points[p].firstEdge < 0)
        points[p].firstEdge = e;
}

// Takes edge e, whose neighbours at point p are prev and next, out of p's list of edges.
void unlinkAt(std::vector<Shape::dg_point>& points, std::vector<Shape::dg_arete>& edges, int p, int e, int prev,
              int next)
{
    // In a list 4, 7, 9, removing 7 links 4 and 9 to each other. Removing 4 instead leaves 7
    // without a predecessor and makes it the first edge.
    relink(edges, prev, p, true, next);
    relink(edges, next, p, false, prev);
    if (points[p].firstEdge == e)
        points[p].firstEdge = next;
    if (points[p].lastEdge == e)
        points[p].lastEdge = prev;
}
}  // namespace

void Shape::ConnectStart(int p, int e)
{
    // An edge that already has a start is moved: it leaves the old point's list first, so that the
    // list and its count stay right. dx is not recomputed here.
    if (edges[e].st >= 0)
        DisconnectStart(e);
    dg_arete& a = edges[e];
    a.st = p;
    points[p].dO++;
    a.nextAtStart = -1;
    // The current tail becomes the predecessor, so it must be read before appendAt replaces it.
    a.prevAtStart = points[p].lastEdge;
    appendAt(points, edges, p, e);
}

void Shape::ConnectEnd(int p, int e)
{
    if (edges[e].en >= 0)
        DisconnectEnd(e);
    dg_arete& a = edges[e];
    a.en = p;
    points[p].dI++;
    a.nextAtEnd = -1;
    a.prevAtEnd = points[p].lastEdge;
    appendAt(points, edges, p, e);
}

// Takes the edge out of its start point's list and outgoing count. The edge keeps its old links,
// which ConnectStart overwrites; a second call does nothing because st is then -1.
void Shape::DisconnectStart(int e)
{
    int p = edges[e].st;
    if (p < 0)
        return;
    points[p].dO--;
    int prev = edges[e].prevAtStart, next = edges[e].nextAtStart;
    unlinkAt(points, edges, p, e, prev, next);
    edges[e].st = -1;
}

void Shape::DisconnectEnd(int e)
{
    int p = edges[e].en;
    if (p < 0)
        return;
    points[p].dI--;
    int prev = edges[e].prevAtEnd, next = edges[e].nextAtEnd;
    unlinkAt(points, edges, p, e, prev, next);
    edges[e].en = -1;
}

// Removes an edge by moving the last one into its place, so the last edge becomes number e. A loop
// that deletes while counting up has to look at e again.
void Shape::SubEdge(int e)
{
    if (e < 0 || e >= numberOfEdges())
        return;
    kind = 0;
    DisconnectStart(e);
    DisconnectEnd(e);
    int last = numberOfEdges() - 1;
    if (e < last)
        SwapEdges(e, last);
    edges.pop_back();
    needEdgeSorting = true;
}

// Removes many edges in one pass with the same final numbering as repeated SubEdge calls, without
// renaming links after each one. The vector must hold a flag for every edge.
void Shape::removeEdges(std::vector<char> const& removed)
{
    int const n = numberOfEdges();
    // at[k]: the edge that ends at position k, the removal one at a time replayed on indices.
    std::vector<int> at(n);
    std::iota(at.begin(), at.end(), 0);
    int size = n;
    // k does not advance after a removal, because the edge swapped in must be tested too. With
    // edges 0 to 3 and 1 and 2 flagged, 3 moves into slot 1, then 2 is cut off the end, which
    // leaves 0 and 3 as the new edges 0 and 1.
    for (int k = 0; k < size;) {
        if (removed[at[k]]) {
            std::swap(at[k], at[size - 1]);
            --size;
        } else {
            ++k;
        }
    }
    if (size == n)
        return;
    kind = 0;
    needEdgeSorting = true;
    // The lists still use the old numbers here, so unlinking has to come before the renaming.
    for (int e = 0; e < n; ++e)
        if (removed[e]) {
            DisconnectStart(e);
            DisconnectEnd(e);
        }
    std::vector<int> newIndex(n);
    for (int k = 0; k < n; ++k)
        newIndex[at[k]] = k;
    auto rename = [&newIndex](int& v) {
        if (v >= 0)
            v = newIndex[v];
    };
    for (dg_point& p : points) {
        rename(p.firstEdge);
        rename(p.lastEdge);
    }
    for (dg_arete& e : edges) {
        rename(e.nextAtStart);
        rename(e.prevAtStart);
        rename(e.nextAtEnd);
        rename(e.prevAtEnd);
    }
    auto permute = [&at, n](auto& array) {
        // The optional arrays are sized to the capacity, so just the first n records are copied
        // and rearranged. Reading from a copy keeps a record from being overwritten before it is
        // moved.
        auto const before = std::vector(array.begin(), array.begin() + n);
        for (int k = 0; k < n; ++k)
            array[k] = before[at[k]];
    };
    permute(edges);
    if (hasEdgeData)
        permute(edgeData);
    if (hasSweepSrcData)
        permute(sweepSrcData);
    if (hasSweepDestData)
        permute(sweepDestData);
    if (hasRasterData)
        permute(rasterData);
    if (hasBackData)
        permute(backData);
    // Flagged edges now lie behind the survivors, so cutting the vector drops exactly those. The
    // optional arrays keep their capacity size.
    edges.resize(size);
}

// Gives two edges each other's number and keeps the incidence lists in the same geometric order.
// The links are renamed first and the records exchanged afterwards.
void Shape::SwapEdges(int a, int b)
{
    if (a == b)
        return;
    // Rename a <-> b in every link that can hold either value: the two records and their
    // neighbours, and the list ends of their points.
    int cand[10];
    int nc = 0;
    for (int e : {a, b}) {
        dg_arete const& r = edges[e];
        cand[nc++] = e;
        cand[nc++] = r.nextAtStart;
        cand[nc++] = r.prevAtStart;
        cand[nc++] = r.nextAtEnd;
        cand[nc++] = r.prevAtEnd;
    }
    // Neighbours can appear several times, and renaming a record twice would undo the change, so
    // duplicates are removed first.
    std::sort(cand, cand + nc);
    int* endc = std::unique(cand, cand + nc);
    auto swapVal = [a, b](int& v) {
        if (v == a)
            v = b;
        else if (v == b)
            v = a;
    };
    for (int* c = cand; c != endc; ++c) {
        if (*c < 0)
            continue;
        dg_arete& r = edges[*c];
        swapVal(r.nextAtStart);
        swapVal(r.prevAtStart);
        swapVal(r.nextAtEnd);
        swapVal(r.prevAtEnd);
    }
    int pts[4] = {edges[a].st, edges[a].en, edges[b].st, edges[b].en};
    std::sort(pts, pts + 4);
    int* endp = std::unique(pts, pts + 4);
    for (int* p = pts; p != endp; ++p) {
        if (*p < 0)
            continue;
        swapVal(points[*p].firstEdge);
        swapVal(points[*p].lastEdge);
    }
    // If a list runs 2, 5 and these two are swapped, the renaming makes edge 2 point to itself for
    // a moment; exchanging the records then yields the list 5, 2.
    std::swap(edges[a], edges[b]);
    if (hasEdgeData)
        std::swap(edgeData[a], edgeData[b]);
    if (hasSweepSrcData)
        std::swap(sweepSrcData[a], sweepSrcData[b]);
    if (hasSweepDestData)
        std::swap(sweepDestData[a], sweepDestData[b]);
    if (hasRasterData)
        std::swap(rasterData[a], rasterData[b]);
    if (hasBackData)
        std::swap(backData[a], backData[b]);
}

void Shape::SwapEdges(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    // The same rotation as for three points: b goes to a, c to b, and a to c.
    SwapEdges(a, b);
    SwapEdges(b, c);
}

// Reverses an edge in place. The links travel with their ends, so the lists of both points stay
// valid without being rebuilt.
void Shape::Inverse(int e)
{
    dg_arete& a = edges[e];
    std::swap(a.st, a.en);
    std::swap(a.nextAtStart, a.nextAtEnd);
    std::swap(a.prevAtStart, a.prevAtEnd);
    a.dx = -a.dx;
    // The new start was the end until now, so its edge changes from incoming to outgoing, and the
    // other point's the opposite way.
    if (a.st >= 0) {
        points[a.st].dO++;
        points[a.st].dI--;
    }
    if (a.en >= 0) {
        points[a.en].dO--;
        points[a.en].dI++;
    }
    if (hasEdgeData) {
        // Reversing the direction and negating the weight cancel out, so the edge adds the same
        // amount to a winding number as before.
        edgeData[e].weight = -edgeData[e].weight;
        edgeData[e].roundedDx = -edgeData[e].roundedDx;
    }
    if (hasSweepDestData)
        std::swap(sweepDestData[e].leftWinding, sweepDestData[e].rightWinding);
    if (hasBackData)
        std::swap(backData[e].paramStart, backData[e].paramEnd);
}

// Returns 1 when a comes before b, going clockwise as displayed from straight up, and -1 when it
// comes after. Up against right has codes 0 and 2 and gives 1.
int Shape::CmpToVert(Geom::Point const& a, Geom::Point const& b, bool aOutgoing, bool bOutgoing)
{
    int qa = quadrantCode(a), qb = quadrantCode(b);
    if (qa < qb)
        return 1;
    if (qa > qb)
        return -1;
    // Within one quadrant a positive cross product means that b lies clockwise of a, which agrees
    // with the order of the codes. The tolerance applies to the product itself, so it depends on
    // the lengths as well as on the angle.
    double s = a[Geom::X] * b[Geom::Y] - a[Geom::Y] * b[Geom::X];
    if (s > kNumericZero)
        return 1;
    if (s < -kNumericZero)
        return -1;
    // For parallel directions an incoming edge comes before an outgoing one.
    if (!aOutgoing && bOutgoing)
        return 1;
    if (aOutgoing && !bOutgoing)
        return -1;
    return 0;
}

void Shape::SortEdges()
{
    if (!needEdgeSorting)
        return;
    needEdgeSorting = false;
    struct Entry {
        int edge;
        bool outgoing;
        Geom::Point dir;
    };
    std::vector<Entry> list;
    list.reserve(edges.size());
    for (int p = 0; p < numberOfPoints(); ++p) {
        // A single edge has no order to establish.
        if (points[p].dI + points[p].dO <= 1)
            continue;
        list.clear();
        for (int e = points[p].firstEdge; e >= 0; e = NextAt(p, e)) {
            bool out = edges[e].st == p;
            // Directions are taken as seen from p, so an incoming edge is turned round.
            list.push_back({e, out, out ? edges[e].dx : -edges[e].dx});
            if (list.size() > edges.size())
                break;  // a corrupt list must not run forever
        }
        int n = static_cast<int>(list.size());
        // CmpToVert returns 1 for the earlier direction while the sort expects -1, hence the
        // negation.
        threeWaySort(
            0, n - 1,
            [&list](int i, int j) { return -CmpToVert(list[i].dir, list[j].dir, list[i].outgoing, list[j].outgoing); },
            [&list](int i, int j) { std::swap(list[i], list[j]); });
        points[p].firstEdge = list[0].edge;
        points[p].lastEdge = list[n - 1].edge;
        for (int i = 0; i < n; ++i) {
            int prev = i > 0 ? list[i - 1].edge : -1;
            int next = i + 1 < n ? list[i + 1].edge : -1;
            dg_arete& a = edges[list[i].edge];
            // The links to rewrite are those of the end at p; the other end belongs to a different
            // point's list.
            if (list[i].outgoing) {
                a.prevAtStart = prev;
                a.nextAtStart = next;
            } else {
                a.prevAtEnd = prev;
                a.nextAtEnd = next;
            }
        }
    }
}

// Fills the edge and sweep source records from the grid positions. Both arrays must be switched
// on, the rounded positions ready, and every edge attached at both ends, since the ends are used
// as indices unchecked.
void Shape::initialiseEdgeData()
{
    for (int e = 0; e < numberOfEdges(); ++e) {
        edge_data& d = edgeData[e];
        d.roundedDx = pointData[edges[e].en].rounded - pointData[edges[e].st].rounded;
        d.sqLength = Geom::dot(d.roundedDx, d.roundedDx);
        d.length = std::sqrt(d.sqLength);
        if (d.sqLength > 0) {
            d.invSqLength = 1.0 / d.sqLength;
            d.invLength = 1.0 / d.length;
        } else {
            // A piece whose ends share a grid point has no direction; zeros keep NaN out.
            d.invSqLength = d.invLength = 0.0;
        }
        d.sinAngle = d.roundedDx[Geom::Y] * d.invLength;
        d.cosAngle = d.roundedDx[Geom::X] * d.invLength;
        // Sine and cosine describe the line without its direction, so the sine is never negative.
        // A difference of (3, -4) has length 5 and gives 0.8 and -0.6 instead of -0.8 and 0.6;
        // roundedDx keeps the real direction.
        if (d.sinAngle < 0) {
            d.sinAngle = -d.sinAngle;
            d.cosAngle = -d.cosAngle;
        }
        sweep_src_data& s = sweepSrcData[e];
        s.treeNode = nullptr;
        s.nextShape = nullptr;
        s.linkedPoint = s.startPoint = s.endPoint = -1;
        s.leftRounded = s.rightRounded = -1;
        s.nextEdge = s.currentPoint = s.doneUpTo = -1;
    }
}

void Shape::clearIncidenceData()
{
    incidences.clear();
    // clear alone would keep the memory allocated.
    incidences.shrink_to_fit();
    incidenceCount = incidenceCapacity = 0;
}

// ---------------------------------------------------------------------------------------------
// queries

bool directedEulerian(Shape const* s)
{
    // Equal numbers of incoming and outgoing edges at each point mean that the edges can be split
    // into closed loops. A shape without points passes.
    for (int i = 0; i < s->numberOfPoints(); ++i) {
        if (s->getPoint(i).dI != s->getPoint(i).dO)
            return false;
    }
    return true;
}

// Final check of a result: a balanced graph is marked with kind 1 and kept, otherwise the shape is
// emptied and an error returned, so that no open outline gets out.
int Shape::eulerianOrEmpty()
{
    if (directedEulerian(this)) {
        kind = 1;
        return 0;
    }
    points.clear();
    edges.clear();
    return ShapeEulerError;
}

void Shape::CalcBBox(bool strict)
{
    if (bboxReady)
        return;
    if (!hasPoints()) {
        bboxLeft = bboxTop = bboxRight = bboxBottom = 0;
        bboxReady = true;
        return;
    }
    bool first = true;
    for (int i = 0; i < numberOfPoints(); ++i) {
        // With strict set, points that no edge touches do not widen the box.
        if (strict && points[i].dI + points[i].dO <= 0)
            continue;
        Geom::Point const& p = points[i].x;
        if (first) {
            bboxLeft = bboxRight = p[Geom::X];
            bboxTop = bboxBottom = p[Geom::Y];
            first = false;
        } else {
            bboxLeft = std::min(bboxLeft, p[Geom::X]);
            bboxRight = std::max(bboxRight, p[Geom::X]);
            bboxTop = std::min(bboxTop, p[Geom::Y]);
            bboxBottom = std::max(bboxBottom, p[Geom::Y]);
        }
    }
    // Reached when strict skipped every point; the box then shrinks to the first point.
    if (first) {
        bboxLeft = bboxRight = points[0].x[Geom::X];
        bboxTop = bboxBottom = points[0].x[Geom::Y];
    }
    bboxReady = true;
}

int Shape::PtWinding(Geom::Point const& px) const
{
    return windingAt(px, false);
}

// Follows a ray from px upwards as displayed and adds up the edges it crosses: plus for those
// going right to left, minus for left to right. A square from (0,0) over (2,0), (2,2) and (0,2)
// gives -1 at (1,1), because only its top edge is counted.
int Shape::windingAt(Geom::Point const& px, bool rounded) const
{
    // An edge ending exactly on the ray counts half, kept apart by the side it comes from. A path
    // crossing through such a point gives two halves of the same sign, so one; a path that merely
    // touches the ray gives halves that cancel.
    int full = 0, half1 = 0, half2 = 0;
    double x = px[Geom::X], y = px[Geom::Y];
    for (int i = 0; i < numberOfEdges(); ++i) {
        dg_arete const& e = edges[i];
        if (e.st < 0 || e.en < 0)
            continue;
        // The rounded form needs filled point and edge data and counts each edge by its weight;
        // the plain form counts each edge once.
        Geom::Point const& A = rounded ? pointData[e.st].rounded : points[e.st].x;
        Geom::Point const& B = rounded ? pointData[e.en].rounded : points[e.en].x;
        int w = rounded ? edgeData[i].weight : 1;
        double ax = A[Geom::X], bx = B[Geom::X];
        if ((ax < x && bx < x) || (ax > x && bx > x))
            continue;
        if (ax == x) {
            // An edge lying along the ray adds nothing, since its other end is on x too.
            if (y > A[Geom::Y] && bx != x) {
                if (bx < x)
                    half1 += w;
                else
                    half2 -= w;
            }
        } else if (bx == x) {
            if (y > B[Geom::Y]) {
                if (ax < x)
                    half1 -= w;
                else
                    half2 += w;
            }
        } else if (y > std::min(A[Geom::Y], B[Geom::Y])) {
            // The sign of the cross product tells whether the edge passes above px; the bound
            // tested before only excludes edges that lie wholly below. A point exactly on the edge
            // gives 0 and counts nothing.
            double k = Geom::cross(B - A, px - A);
            if (k < 0 && ax > x)
                full += w;
            else if (k > 0 && ax < x)
                full -= w;
        }
    }
    return full + (half1 + half2) / 2;
}

double distance(Shape const* s, Geom::Point const& p)
{
    if (!s->hasPoints())
        return 0.0;
    // Squared distances are compared throughout, so one square root at the end is enough.
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < s->numberOfPoints(); ++i)
        best = std::min(best, Geom::L2sq(p - s->getPoint(i).x));
    for (int i = 0; i < s->numberOfEdges(); ++i) {
        auto const& e = s->getEdge(i);
        if (e.st < 0 || e.en < 0)
            continue;
        Geom::Point const& a = s->getPoint(e.st).x;
        Geom::Point d = s->getPoint(e.en).x - a;
        double l2 = Geom::dot(d, d);
        // Both ends have been measured as points already, so a very short edge can be skipped
        // without much loss, and the division below stays away from zero.
        if (l2 <= kShortSquaredLength)
            continue;
        double t = Geom::dot(p - a, d);
        // Outside this range the foot of the perpendicular lies beyond an end, and the nearest
        // place is an end point.
        if (t <= 0 || t >= l2)
            continue;
        double c = Geom::cross(d, p - a);
        // From (0,0) to (4,0) with p at (1,3), t is 4 out of 16 and c is 12, so 144 / 16 = 9, a
        // distance of 3.
        best = std::min(best, c * c / l2);
    }
    return std::sqrt(best);
}

bool distanceLessThanOrEqual(Shape const* s, Geom::Point const& p, double d)
{
    // An empty shape is near nothing here, although distance returns 0 for it.
    if (!s->hasPoints())
        return false;
    for (int i = 0; i < s->numberOfPoints(); ++i) {
        Geom::Point v = p - s->getPoint(i).x;
        // The sum of the coordinate differences is at least the true distance and at most √2 times
        // it, so it settles most cases without squares. For (3, 4) and d = 5 the sum 7 lies
        // between 5 and 7.07, and the exact test 25 <= 25 decides.
        double l1 = std::fabs(v[Geom::X]) + std::fabs(v[Geom::Y]);
        if (l1 <= d)
            return true;
        if (l1 <= M_SQRT2 * d && Geom::L2sq(v) <= d * d)
            return true;
    }
    for (int i = 0; i < s->numberOfEdges(); ++i) {
        auto const& e = s->getEdge(i);
        if (e.st < 0 || e.en < 0)
            continue;
        Geom::Point const& a = s->getPoint(e.st).x;
        Geom::Point dd = s->getPoint(e.en).x - a;
        double l2 = Geom::dot(dd, dd);
        if (l2 <= kShortSquaredLength)
            continue;
        double t = Geom::dot(p - a, dd);
        if (t <= 0 || t >= l2)
            continue;
        double c = Geom::cross(dd, p - a);
        // The same perpendicular distance as in distance, with both sides multiplied by l2 to
        // avoid a division.
        if (c * c <= d * d * l2)
            return true;
    }
    return false;
}

// Only provides the arrays the sweep works on; initialisePointData and initialiseEdgeData fill
// them, in that order.
void Shape::ResetSweep()
{
    MakePointData(true);
    MakeEdgeData(true);
    MakeSweepSrcData(true);
}

void Shape::CleanupSweep()
{
    // The point records remain after this call, while the two edge arrays are emptied and start
    // from default records at the next ResetSweep.
    MakePointData(false);
    MakeEdgeData(false);
    MakeSweepSrcData(false);
}
