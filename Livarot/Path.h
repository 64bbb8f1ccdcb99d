// The engine's path: an ordered list of drawing commands and, beside it, a cached
// polyline computed from them (Convert, ConvertEvenLines, ConvertWithBackData).
// Polyline points and shape edges name the command they came from by index, which
// lets later stages rebuild curves from flattened geometry.
//
// Coordinates are Geom::Point (y grows downwards as in SVG).
//
// Terms (the engine keeps its first, partly French, names):
//   command (PathDescr, "description")   one drawing instruction: move, line, cubic, arc,
//                      close or forced point. A cubic is kept in tangent form: its start
//                      and end tangents are three times the offsets of its control points
//                      from the end points they belong to.
//   polyline           the flattened commands (`points`): each point starts a sub-path
//                      (polyline_moveto), continues it, or is forced.
//   forced point       a point that simplification and rebuilding keep as a corner.
//   back data          per polyline point, the index of the command it came from and its
//                      parameter (0..1) along it. Fill carries it onto a shape's edges, so
//                      that Shape::ConvertToForme can give back the original curves.
//   Rec...             the recursive halving that flattens a curve within a tolerance.
//   Surface            the signed area the polyline encloses.
//   Curvilign          measured along the path ("abscisse curviligne": arc length).
#ifndef LIVAROT_PATH_H
#define LIVAROT_PATH_H

#include "LivarotDefs.h"
#include "PathDescr.h"

#include <2geom/affine.h>
#include <2geom/forward.h>
#include <2geom/path.h>
#include <2geom/pathvector.h>
#include <2geom/point.h>

#include <memory>
#include <string>
#include <vector>

class Shape;

// Polyline point kinds.
enum {
    polyline_lineto = 0,  // continues the sub-path
    polyline_moveto = 1,  // starts a sub-path
    polyline_forced = 2   // continues the sub-path; simplification must keep it
};

class Path {
public:
    // Construction flag bits.
    enum {
        descr_doing_subpath = 2
    };

    struct path_lineto {
        int kind = polyline_lineto;
        Geom::Point position;
        int commandIndex = -1;       // -1 when back data is off
        double param = 0.0;          // 0..1 on that command; 0 when back data is off
        bool closesSubpath = false;  // the point a Close command produced
    };

    struct ForcedSubdivision {
        int commandIndex;
        double param;
    };

    struct cut_position {
        int commandIndex;
        double param;
    };

    Path() = default;
    ~Path() = default;
    // Copies every field (commands are cloned).
    Path(Path const& other);
    Path& operator=(Path const& other);
    Path(Path&&) noexcept = default;
    Path& operator=(Path&&) noexcept = default;

    // ---- fields ----
    int flags = 0;
    std::vector<std::unique_ptr<PathDescr>> commands;
    std::vector<path_lineto> points;
    bool hasBackData = false;
    bool hasClosedSubpath = false;
    std::vector<ForcedSubdivision> forcedSubdivisions;  // sorted by command index

    // ---- building (append; each returns the new command's index) ----
    int MoveTo(Geom::Point const& p);
    int LineTo(Geom::Point const& p);
    int CubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent);
    int ArcTo(Geom::Point const& p, double rx, double ry, double angle, bool largeArc, bool clockwise);
    int Close();       // -1 when no sub-path is open
    int ForcePoint();  // -1 when no sub-path is open or the list is empty
    void CloseSubpath();

    // ---- inserting before command `at` (nothing when `at` is out of 0..size) ----
    void InsertMoveTo(Geom::Point const& p, int at);
    void InsertLineTo(Geom::Point const& p, int at);
    void InsertCubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent, int at);
    void InsertArcTo(Geom::Point const& p, double rx, double ry, double angle, bool largeArc, bool clockwise, int at);
    void InsertForcePoint(int at);

    // ---- state ----
    void Reset();
    void ResetPoints() { points.clear(); }
    void SetBackData(bool on);
    void Copy(Path* source);

    // ---- polyline points ----
    int AddPoint(Geom::Point const& p, bool isMove = false);
    int AddPoint(Geom::Point const& p, int commandIndex, double param, bool isMove = false);
    int AddForcedPoint();

    // ---- queries ----
    // End position of command i; (0,0) before the first command.
    Geom::Point PrevPoint(int i) const;
    bool IsLineSegment(int i) const;
    // Whether every coordinate, tangent, radius and angle of every command is finite;
    // the conversions and the lib2geom exchange refuse paths for which it is not.
    bool AllFinite() const;
    void FastBBox(double& left, double& top, double& right, double& bottom) const;
    void PolylineBoundingBox(double& left, double& top, double& right, double& bottom) const;
    void PointAt(int i, double t, Geom::Point& out) const;
    void PointAndTangentAt(int i, double t, Geom::Point& out, Geom::Point& tangent) const;
    void Transform(Geom::Affine const& trans);

    // ---- path data text ----
    // Numbers of `significantDigits` significant digits: four make short text; a caller that
    // rounds the text again to its own decimals asks for more, so the rounding happens once.
    std::string svg_dump_path(int significantDigits = 4) const;

    // ---- polyline conversion ----
    void Convert(double tolerance);
    void ConvertEvenLines(double length);
    void ConvertWithBackData(double tolerance, bool relative = false);

    void RecCubicTo(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                    Geom::Point const& endTangent, double tolerance, int depth, double lengthLimit);
    void RecCubicTo(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                    Geom::Point const& endTangent, double tolerance, int depth, double paramStart, double paramEnd,
                    int commandIndex, bool relative);
    void RecCubicTo(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                    Geom::Point const& endTangent, double tolerance, int depth, double paramStart, double paramEnd,
                    int commandIndex, bool relative, std::vector<double> const& forced);
    void DoArc(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle, bool largeArc,
               bool clockwise, double tolerance);
    void DoArc(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle, bool largeArc,
               bool clockwise, double tolerance, int commandIndex, bool relative, std::vector<double> const& forced);
    // Start and end angles of an arc in its own frame (angle in radians).
    static void ArcAngles(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                          bool largeArc, bool clockwise, double& startAngle, double& endAngle);
    // Derivative of the cubic (tangent form) at t.
    static void CubicTangent(double t, Geom::Point& tangent, Geom::Point const& start, Geom::Point const& startTangent,
                             Geom::Point const& end, Geom::Point const& endTangent);

    // ---- segment evaluators (position, unit tangent, speed, radius of curvature) ----
    static void TangentOnSegAt(double at, Geom::Point const& start, PathDescrLineTo const& fin, Geom::Point& pos,
                               Geom::Point& tgt, double& len);
    static void TangentOnCubAt(double at, Geom::Point const& start, PathDescrCubicTo const& fin, bool before,
                               Geom::Point& pos, Geom::Point& tgt, double& len, double& rad);
    static void TangentOnArcAt(double at, Geom::Point const& start, PathDescrArcTo const& fin, Geom::Point& pos,
                               Geom::Point& tgt, double& len, double& rad);
    // Whether command `cmd`, starting at curX, has no extent.
    static bool IsNulCurve(PathDescr const* cmd, Geom::Point const& curX);

    // ---- filling the polyline into a shape ----
    // Defined with the shape code (ShapeFill.cpp), not with the path code.
    void Fill(Shape* dest, int pathID = -1, bool justAdd = false, bool closeIfNeeded = true, bool invert = false);

    // ---- lib2geom exchange ----
    Geom::PathVector MakePathVector() const;
    void LoadPathVector(Geom::PathVector const& pv);
    void LoadPathVector(Geom::PathVector const& pv, Geom::Affine const& tr, bool doTransformation);
    void LoadPathVector(Geom::PathVector const& pv, std::vector<Geom::PathVectorTime> const& cuts);
    void LoadPath(Geom::Path const& path, Geom::Affine const& tr, bool doTransformation, bool append = false);
    void AddCurve(Geom::Curve const& curve);

    // ---- measuring, splitting and cutting ----
    double Length() const;
    double Surface() const;
    std::vector<std::unique_ptr<Path>> SubPaths(bool killNoSurf) const;
    std::vector<std::unique_ptr<Path>> SubPathsWithNesting(bool killNoSurf, int nbNest, int const* nesting,
                                                           int const* conts) const;
    void ConvertForcedToVoid();
    void ConvertForcedToMoveTo();
    // Positions at the given curvilinear abscissas (sorted in place) of the polyline.
    std::vector<cut_position> CurvilignToPosition(std::vector<double>& abscissas) const;
    cut_position PointToCurvilignPosition(Geom::Point const& pos, unsigned segment = 0) const;
    double PositionToLength(int commandIndex, double param) const;
    void ConvertPositionsToForced(std::vector<cut_position>& positions);
    void ConvertPositionsToMoveTo(std::vector<cut_position>& positions);

    // ---- dashing the polyline ----
    void DashPolyline(float head, float tail, float body, int nbD, float const dashs[], bool stPlain, float stOffset);
    void DashSubPath(int spL, int spP, std::vector<path_lineto> const& orig_pts, float head, float tail, float body,
                     int nbD, float const dashs[], bool stPlain, float stOffset);
    void DashPolylineFromStyle(void* style, float scale, float min_len);

    // ---- simplification ----
    struct fitting_tables {
        int nbPt = 0;   // points in the current fit
        int maxPt = 0;  // capacity
        int inPt = 0;   // points loaded
        std::vector<double> Xk, Yk, Qk, tk, lk;
        std::vector<char> fk;  // 1 where the point is forced
        double totLen = 0.0;
    };
    void Simplify(double threshold);
    void DoSimplify(int off, int N, double threshold);
    // A run is grown while its plain least-squares fit holds; only the run finally kept is
    // refined (`refine`), which moves its curve but never decides whether the run fits.
    bool ExtendFit(int off, int N, fitting_tables& data, double threshold, PathDescrCubicTo& res, int& worstP,
                   bool refine = true);
    bool AttemptSimplify(fitting_tables& data, double threshold, PathDescrCubicTo& res, int& worstP,
                         bool refine = true);
    bool AttemptSimplify(int off, int N, double threshold, PathDescrCubicTo& res, int& worstP);
    static bool FitCubic(Geom::Point const& start, PathDescrCubicTo& res, double* Xk, double* Yk, double* Qk,
                         double* tk, int nbPt);
    static double RaffineTk(Geom::Point pt, Geom::Point p0, Geom::Point p1, Geom::Point p2, Geom::Point p3, double it);
    void Coalesce(double threshold);
    void FlushPendingAddition(Path* dest, PathDescr* lastAddition, PathDescrCubicTo& lastCubic, int lastAD);

    // ---- stroke polygon (PathStroke.cpp) ----
    // Raw outline of the polyline's stroke as directed edges with the band on their left;
    // normalise with FillNonZero. `width` is half the stroke width; `miter` is the largest
    // distance from a corner to a miter tip.
    void Stroke(Shape* dest, bool doClose, double width, JoinType join, ButtType butt, double miter,
                bool justAdd = false);
    void DoStroke(int off, int N, Shape* dest, bool doClose, double width, JoinType join, ButtType butt, double miter,
                  bool justAdd = false);
    // Cap at `pos` facing `dir`; leftNo/rightNo get its corner points.
    static void DoButt(Shape* dest, double width, ButtType butt, Geom::Point pos, Geom::Point dir, int& leftNo,
                       int& rightNo);
    // Two-sided join from unit direction `prev` to `next`; stNo/enNo get {left, right}.
    static void DoJoin(Shape* dest, double width, JoinType join, Geom::Point pos, Geom::Point prev, Geom::Point next,
                       double miter, double prevL, double nextL, int* stNo, int* enNo);
    // Polygonal circular arc from point sNo (at S) to eNo (at E) around `center`.
    static void RecRound(Shape* dest, int sNo, int eNo, Geom::Point const& S, Geom::Point const& E,
                         Geom::Point const& nS, Geom::Point const& nE, Geom::Point& center, float width);

    // ---- one-sided joins of the offset (ShapeOffset.cpp) ----
    // Join at `pos` on the right (growing) or left (shrinking) side only; the inner side is a
    // single edge. stNo/enNo get the first and last point; pathID/pieceID/tID are back data.
    static void DoRightJoin(Shape* dest, double width, JoinType join, Geom::Point pos, Geom::Point prev,
                            Geom::Point next, double miter, double prevL, double nextL, int& stNo, int& enNo,
                            int pathID = -1, int pieceID = 0, double tID = 0.0);
    static void DoLeftJoin(Shape* dest, double width, JoinType join, Geom::Point pos, Geom::Point prev,
                           Geom::Point next, double miter, double prevL, double nextL, int& stNo, int& enNo,
                           int pathID = -1, int pieceID = 0, double tID = 0.0);

    // ---- outline of the stroke as curves (PathOutline.cpp) ----
    // One curved segment handed to an outline handler.
    struct outline_callback_data {
        Path* orig = nullptr;
        int piece = 0;     // source command's position in the walked range
        double tSt = 0.0;  // part of the source command the emitted pieces cover
        double tEn = 1.0;
        Path* dest = nullptr;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // centre-line start and end
        struct {
            double dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;  // tangents (PathDescrCubicTo form)
        } c;
        struct {
            double rx = 0, ry = 0, angle = 0;  // angle in degrees
            bool clock = false, large = false;
            double stA = 0, enA = 1;  // arc parameter range
        } a;
        // When set, raised where a piece is written at the last level of subdivision without
        // its offset curve fitting the candidate cubic within the tolerance.
        bool* misfit = nullptr;
    };
    using outlineCallback = void (*)(outline_callback_data* data, double tol, double width);
    struct outline_callbacks {
        outlineCallback cubicto = nullptr;
        outlineCallback arcto = nullptr;
    };

    // Replaces dest's content with closed contours enclosing the stroke of this path;
    // normalise with FillPositive. `width` is half the stroke width. The offset curves lie within
    // `tolerance` of the true offset where it is positive, else within a twentieth of the width.
    void Outline(Path* dest, double width, JoinType join, ButtType butt, double miter, double tolerance = 0.0);
    // The one-sided offset of every sub-path, each taken as closed, `width` to the left of its
    // direction of travel (where Geom::rot90 of the tangent points; a negative width offsets to
    // the right): lines stay lines, cubics become cubics within `tolerance` of their offset
    // curves, outer corners are mitred when the tip lies within `miter` of the corner and
    // bevelled otherwise, inner ones pass through the corner. Its winding round a point is the
    // sub-paths' own plus one turn for every segment whose sideways sweep covers the point, so
    // that filled it gives the sub-paths' area grown (or shrunk) by the sweeps; the sweeps of
    // segments much shorter than the distance and of curves that fold are united first and
    // added as contours of their own, counting one turn together. Arcs are skipped.
    void OffsetContours(Path* dest, double width, double miter, double tolerance) const;
    // One side only, no caps; nothing in the editor calls them.
    void OutsideOutline(Path* dest, double width, JoinType join, ButtType butt, double miter);
    void InsideOutline(Path* dest, double width, JoinType join, ButtType butt, double miter);
    void SubContractOutline(int off, int num_pd, Path* dest, outline_callbacks& calls, double tolerance, double width,
                            JoinType join, ButtType butt, double miter, bool closeIfNeeded, bool skipMoveto,
                            Geom::Point& lastP, Geom::Point& lastT);
    static void OutlineJoin(Path* dest, Geom::Point pos, Geom::Point stNor, Geom::Point enNor, double width,
                            JoinType join, double miter, int nType);
    static void StdCubicTo(outline_callback_data* data, double tol, double width);
    static void StdArcTo(outline_callback_data* data, double tol, double width);
    static void RecStdCubicTo(outline_callback_data* data, double tol, double width, int lev);
    static void RecStdArcTo(outline_callback_data* data, double tol, double width, int lev);

private:
    int appendCommand(PathDescr* d);
    void insertCommand(PathDescr* d, int at);
    // The opening every conversion shares: the open sub-path closed, back data on or off,
    // the polyline emptied. -1 when there is nothing to convert (no commands, or some not
    // finite); otherwise the index of the first command still to walk, with `cur` at the
    // leading move-to's position (the origin when the list opens with anything else).
    int beginConversion(bool backData, Geom::Point& cur);
    // Convert and ConvertEvenLines: the same walk, the even form also cutting straight
    // pieces every `tolerance` and splitting curves longer than four times that.
    void convertPlain(double tolerance, bool even);
};

// Free helper of the arc code: centre and angles of an arc (angle in radians).
void ArcAnglesAndCenter(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                        bool largeArc, bool clockwise, double& startAngle, double& endAngle, Geom::Point& center);

// Whether a lib2geom curve is a straight segment.
bool is_straight_curve(Geom::Curve const& c);

// A lib2geom curve as a path of cubic Béziers (lib2geom's conversion within 0.1, or
// within a ten-millionth of the curve's size for huge curves, so that the number of
// pieces stays bounded); its chord when lib2geom cannot convert it.
Geom::Path curve_to_cubics(Geom::Curve const& c);

// Orderings used by the cutting code.
int CmpCurv(void const* a, void const* b);
int CmpPosition(void const* a, void const* b);

#endif
