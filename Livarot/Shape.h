// The engine's polygon: a directed graph of points and straight edges.
//
// Every point keeps a doubly linked list of the edges that start or end at it, so that
// edges can be walked around a point. Optional per-point and per-edge arrays carry the
// working data of the sweep (rounded positions, tree nodes, windings) and the back data
// that ties an edge to the path command it came from.
//
// A shape is a raw graph after AddPoint/AddEdge (kind 0) and a clean polygon after a sweep
// (kind 1): no crossing edges, points on the sweep grid, the filled region on the left of
// every edge (left of a direction (dx, dy) is the side of (dy, -dx), y growing downwards).
//
// Terms (the engine keeps its first, partly French, names):
//   dg_point, dg_arete   a point and an edge ("arête") of the directed graph. An edge runs
//                        from its start point `st` to its end point `en` (-1 once detached);
//                        `dx` is en minus st.
//   dI, dO               in- and out-degree of a point: the edges ending and starting there.
//                        A graph is Eulerian when every point has dI == dO, which is what a
//                        set of closed outlines gives.
//   incidence list       per point, the doubly linked list of the edges touching it
//                        (firstEdge/lastEdge, next/prevAtStart, next/prevAtEnd), so that the
//                        edges round a point are walked without a search.
//   incidences           (incidenceData) during a sweep, per source edge, the list of result
//                        points found on it, each with its parameter `theta` along the edge.
//   sweep                a horizontal line moved down the shape (ShapeSweep.cpp). The sweep
//                        tree keeps the edges it crosses in left-to-right order, the event
//                        queue the crossings ahead of it; every crossing becomes a point.
//   grid, rounded        the sweep rounds every position to the grid (RoundToSweepGrid,
//                        kSweepGridSteps); point_data::rounded holds the rounded position.
//   winding              the windings of the regions on an edge's two sides
//                        (leftWinding, rightWinding); a fill rule keeps the edges that
//                        separate filled from empty. A point reads its winding from the edge
//                        just left of it (windingEdge).
//   back data            per edge, the path, command and parameter span it was cut from
//                        (back_data), so that a polygon can be turned back into curves.
//   Booleen              the boolean operation ("booléen") of two polygons.
//   Avance, Teste..., AssembleAretes, ReForme...   advance (an edge past a row), test (for
//                        a crossing or a touch), merge duplicate edges, rebuild a path.
#ifndef LIVAROT_SHAPE_H
#define LIVAROT_SHAPE_H

#include "LivarotDefs.h"

#include <2geom/affine.h>
#include <2geom/point.h>

#include <cmath>
#include <memory>
#include <vector>

class Path;
class FloatLigne;
class SweepTree;
class SweepTreeList;
class SweepEventQueue;
enum class Side : int;

class Shape {
public:
    // Per-edge link to the path command the edge was made from.
    struct back_data {
        int pathId = -1;
        int commandIndex = -1;
        double paramStart = 0.0;
        double paramEnd = 0.0;
    };

    struct dg_point {
        Geom::Point x;
        int dI = 0;          // edges ending here
        int dO = 0;          // edges starting here
        int firstEdge = -1;  // ends of the incidence list
        int lastEdge = -1;
        int savedDegree = -1;  // degree before a fill rule removed edges
    };

    struct dg_arete {
        Geom::Point dx;  // end position minus start position
        int st = -1;
        int en = -1;
        int nextAtStart = -1;
        int prevAtStart = -1;
        int nextAtEnd = -1;
        int prevAtEnd = -1;
    };

    struct point_data {
        int oldIndex = 0;
        int newIndex = 0;
        int pending = 0;
        int linkedPoint = -1;
        Shape* windingShape = nullptr;
        int windingEdge = -1;
        Geom::Point rounded;
    };

    struct edge_data {
        int weight = 1;
        Geom::Point roundedDx;
        double sqLength = 0.0;
        double length = 0.0;
        double invSqLength = 0.0;
        double invLength = 0.0;
        double sinAngle = 0.0;
        double cosAngle = 0.0;
    };

    struct sweep_src_data {
        SweepTree* treeNode = nullptr;
        int linkedPoint = -1;
        int startPoint = -1;
        int endPoint = -1;
        int sliceIndex = -1;
        int leftRounded = -1;
        int rightRounded = -1;
        Shape* nextShape = nullptr;
        int nextEdge = -1;
        int currentPoint = -1;
        int doneUpTo = -1;
        double currentParam = 0.0;
    };

    struct sweep_dest_data {
        int visited = 0;
        int nextInWalk = -1;
        int prevInWalk = -1;
        int leftWinding = 0;
        int rightWinding = 0;
        int walkIndex = 0;
    };

    // Working data of the scan-line rasteriser.
    struct raster_data {
        SweepTree* node = nullptr;
        double lastX = 0.0, lastY = 0.0;
        double curX = 0.0, curY = 0.0;
        bool downward = false;
        double calcX = 0.0;
        double dxdy = 0.0, dydx = 0.0;
        int guess = -1;
    };

    struct incidenceData {
        int nextInc = -1;
        int point = -1;
        double theta = 0.0;
    };

    enum sTreeChangeType {
        EdgeInserted = 0,
        EdgeRemoved = 1,
        EdgesCrossed = 2
    };

    struct sTreeChange {
        sTreeChangeType type = EdgeInserted;
        int point = -1;
        Shape* shape = nullptr;
        int edge = -1;
        Shape* otherShape = nullptr;
        int otherEdge = -1;
        Shape* leftShape = nullptr;
        int leftEdge = -1;
        Shape* rightShape = nullptr;
        int rightEdge = -1;
    };

    Shape();
    ~Shape();
    Shape(Shape const&) = delete;
    Shape& operator=(Shape const&) = delete;

    // ---- fields ----
    std::vector<back_data> backData;
    std::vector<sTreeChange> changes;
    int incidenceCount = 0;
    int incidenceCapacity = 0;
    std::vector<incidenceData> incidences;
    std::unique_ptr<SweepTreeList> sweepTree;
    std::unique_ptr<SweepEventQueue> sweepEvents;
    double bboxLeft = 0.0, bboxTop = 0.0, bboxRight = 0.0, bboxBottom = 0.0;
    int pointCapacity = 0;
    int edgeCapacity = 0;
    int kind = 1;  // 1 polygon, 0 graph
    bool needPointSorting = false;
    bool needEdgeSorting = false;
    bool hasPointData = false;
    bool pointDataReady = false;
    bool hasEdgeData = false;
    bool hasSweepSrcData = false;
    bool hasSweepDestData = false;
    bool hasRasterData = false;
    bool hasBackData = false;
    bool bboxReady = false;
    std::vector<dg_point> points;
    std::vector<dg_arete> edges;
    std::vector<edge_data> edgeData;
    std::vector<sweep_src_data> sweepSrcData;
    std::vector<sweep_dest_data> sweepDestData;
    std::vector<raster_data> rasterData;
    std::vector<point_data> pointData;

    int numberOfPoints() const { return static_cast<int>(points.size()); }
    int numberOfEdges() const { return static_cast<int>(edges.size()); }
    dg_point const& getPoint(int i) const { return points[i]; }
    dg_arete const& getEdge(int i) const { return edges[i]; }
    bool hasPoints() const { return !points.empty(); }
    bool hasEdges() const { return !edges.empty(); }

    // ---- construction and storage ----
    void Reset(int pointCount = 0, int edgeCount = 0);
    void MakePointData(bool on);
    void MakeEdgeData(bool on);
    void MakeSweepSrcData(bool on);
    void MakeSweepDestData(bool on);
    void MakeRasterData(bool on);
    void MakeBackData(bool on);
    void Copy(Shape* source);

    // ---- points ----
    int AddPoint(Geom::Point const& p);
    void SubPoint(int i);
    void SwapPoints(int a, int b);
    void SwapPoints(int a, int b, int c);
    void SortPoints();
    void SortPoints(int lo, int hi);
    void SortPointsRounded();
    void SortPointsRounded(int lo, int hi);
    void SortPointsByOldInd(int lo, int hi);
    void initialisePointData();

    // ---- edges ----
    int AddEdge(int st, int en);
    int AddEdge(int st, int en, int leftFace, int rightFace);
    void ConnectStart(int p, int e);
    void ConnectEnd(int p, int e);
    void DisconnectStart(int e);
    void DisconnectEnd(int e);
    void SubEdge(int e);
    // Takes out every edge marked in `removed` (one entry per edge) in one pass; the others end
    // where taking the marked ones out one by one, from the first, each swapped with the last
    // edge, leaves them.
    void removeEdges(std::vector<char> const& removed);
    void SwapEdges(int a, int b);
    void SwapEdges(int a, int b, int c);
    void Inverse(int e);
    void SortEdges();
    void initialiseEdgeData();
    void clearIncidenceData();

    // Neighbours of edge e in the incidence list of point p (-1 when e does not touch p).
    int NextAt(int p, int e) const;
    int PrevAt(int p, int e) const;
    // The end of edge e that is not p.
    int Other(int p, int e) const { return edges[e].st == p ? edges[e].en : edges[e].st; }

    // Angular order of two direction vectors leaving a point; 1 when a comes first.
    static int CmpToVert(Geom::Point const& a, Geom::Point const& b, bool aOutgoing, bool bOutgoing);

    // ---- queries ----
    void CalcBBox(bool strict = false);
    int PtWinding(Geom::Point const& p) const;

    // ---- normalisation and windings ----
    int ConvertToShape(Shape* source, FillRule rule = FillNonZero, bool invert = false);
    int Reoriente(Shape* source);
    void ForceToPolygon() { kind = 1; }
    void ResetSweep();
    void CleanupSweep();
    void AssembleAretes(FillRule rule = FillNonZero);
    void GetWindings(bool brutal = false);
    int Winding(int pointIndex) const;
    int Winding(Geom::Point const& p) const;

    // ---- boolean operations ----
    int Booleen(Shape* a, Shape* b, BooleanOp operation, int cutPathID = -1);

    // ---- back to path ----
    void ConvertToForme(Path* dest);
    void ConvertToForme(Path* dest, int nbP, Path* const* orig, bool never_split = false);
    void ConvertToFormeNested(Path* dest, int nbP, Path* const* orig, int& nbNest, int*& nesting, int*& contStart,
                              bool never_split = false);
    int AddContour(Path* dest, int nbP, Path* const* orig, int startBord, bool never_split);
    int ReFormeLineTo(int bord, Path* dest, bool never_split);
    int ReFormeArcTo(int bord, Path* dest, Path* orig, bool never_split);
    int ReFormeCubicTo(int bord, Path* dest, Path* orig, bool never_split);

    // ---- sweep-line pass ----
    bool TesteIntersection(SweepTree* iL, SweepTree* iR, Geom::Point& atx, double& atL, double& atR, bool onlyDiff);
    bool TesteIntersection(SweepTree* t, Side s, bool onlyDiff);
    bool TesteIntersection(Shape* ils, Shape* irs, int ilb, int irb, Geom::Point& atx, double& atL, double& atR,
                           bool onlyDiff);
    void AddChgt(int lastPointNo, int lastChgtPt, Shape*& shapeHead, int& edgeHead, sTreeChangeType type, Shape* lS,
                 int lB, Shape* rS, int rB);
    int AssemblePoints(int st, int en);
    int AssemblePoints(Shape* a);
    void CheckAdjacencies(int lastPointNo, int lastChgtPt, Shape* shapeHead, int edgeHead);
    bool TesteAdjacency(Shape* a, int no, Geom::Point const& atx, int nPt, bool push);
    void CheckEdges(int lastPointNo, int lastChgtPt, Shape* a, Shape* b, BooleanOp mod);
    void Avance(int lastPointNo, int lastChgtPt, Shape* iS, int iB, Shape* a, Shape* b, BooleanOp mod);
    void DoEdgeTo(Shape* iS, int iB, int iTo, bool direct, bool sens);
    int PushIncidence(Shape* a, int cb, int pt, double theta);
    int CreateIncidence(Shape* a, int cb, int pt);

    // Runs the event loop of one sweep over one or two sources (second may be null) and
    // flushes the final row. The destination must have been prepared by the caller.
    void SweepPass(Shape* a, Shape* b, bool onlyDiff, BooleanOp mode);

    // ---- offset (ShapeOffset.cpp) ----
    // Grows (dec > 0) or shrinks this shape's content from the polygon `a`: raw moved edges
    // and one-sided joins; normalise with FillPositive. `miter` is the largest distance from
    // a corner to a miter tip. With `do_profile` and `i2doc` the distance falls off with the
    // distance from (cx, cy) (zero beyond `radius`). Result 0, ShapeInputError or
    // ShapeNothingToDo.
    int MakeOffset(Shape* a, double dec, JoinType join, double miter, bool do_profile = false, double cx = 0,
                   double cy = 0, double radius = 0, Geom::Affine* i2doc = nullptr);
    // Per-point variant of the offset: mode 0 grow, 1 push, 2 repel, 3 roughen.
    int MakeTweak(int mode, Shape* a, double power, JoinType join, double miter, bool do_profile, Geom::Point c,
                  Geom::Point vector, double radius, Geom::Affine* i2doc);

    // ---- scan-line rasteriser (ShapeRaster.cpp) ----
    // A horizontal line moved down (or up) the shape, the edges it crosses kept in the sweep
    // tree. `pos` is the line's position and `curPt` the next point in point order.
    void BeginRaster(float& pos, int& curPt);
    void EndRaster();
    void Scan(float& pos, int& curPt, float to, float step);
    // Moves the line down to `to` and adds the coverage of the strip to `line`: for every
    // edge piece inside the strip a ramp over its x extent and a constant step to its right
    // (positive for edges running down, negative for edges running up), so that the
    // flattened runs give the covered height at every x.
    void Scan(float& pos, int& curPt, float to, FloatLigne* line, bool exact, float step);
    void _countUpDown(int P, int* numberUp, int* numberDown, int* upEdge, int* downEdge) const;
    void _countUpDownTotalDegree2(int P, int* numberUp, int* numberDown, int* upEdge, int* downEdge) const;
    void _updateIntersection(int e, int p);
    void CreateEdge(int no, float to, float step);
    void AvanceEdge(int no, float to, bool exact, float step);
    void AvanceEdge(int no, float to, FloatLigne* line, bool exact, float step);
    void DestroyEdge(int no, float to, FloatLigne* line);

private:
    void resizePerEdgeArrays(int capacity);
    // Flushes the row [rowStart, rowEnd) and returns the merged end.
    int flushRow(int rowStart, int rowEnd, Shape*& shapeHead, int& edgeHead, Shape* a, Shape* b, BooleanOp mode);
    // Winding seeds whose source edge emitted no further piece are resolved from positions.
    void markStaleWindingSeeds(Shape* a, Shape* b);
    // Keeps, reverses or removes edge e after a rule; returns whether index e was kept.
    void applyRule(int e, bool keep, bool reverse, std::vector<char>& removed);
    // PtWinding and Winding(point): the winding number at px from the points as given (every
    // edge counting once) or, when `rounded`, from the rounded points and the edge weights.
    int windingAt(Geom::Point const& px, bool rounded) const;
    // Status of a pass that rebuilt the edges: 0 with the shape marked a polygon when every
    // point balances, otherwise ShapeEulerError with the shape emptied.
    int eulerianOrEmpty();
    // Merges the duplicate edge `removed` into `kept`; `removed`'s index is then reused.
    void mergeDuplicate(int kept, int removed);
    bool backDataGreater(int a, int b) const;
    // Empties this shape and copies a polygon (points, edges, back data) from `source`.
    void copyPolygon(Shape const* source);

public:
    // Winding reference that is resolved from the point's position (see markStaleWindingSeeds).
    static constexpr int kWindingFromPosition = -2;
    // Largest coordinate magnitude the sweep accepts; beyond it grid arithmetic loses meaning.
    static constexpr double kMaxCoordinate = 1e8;
    // True when every point is finite and within kMaxCoordinate.
    bool hasUsableCoordinates() const;
};

// True when every point has as many incoming as outgoing edges.
bool directedEulerian(Shape const* s);
// Smallest distance from p to a point or the inside of an edge of the shape.
double distance(Shape const* s, Geom::Point const& p);
bool distanceLessThanOrEqual(Shape const* s, Geom::Point const& p, double d);

// A position on the sweep grid (kSweepGridSteps per unit, nearest with ties to even).
inline double RoundToSweepGrid(double v)
{
    return std::nearbyint(v * kSweepGridSteps) / kSweepGridSteps;
}
inline Geom::Point RoundToSweepGrid(Geom::Point const& p)
{
    return Geom::Point(RoundToSweepGrid(p[Geom::X]), RoundToSweepGrid(p[Geom::Y]));
}

#endif
