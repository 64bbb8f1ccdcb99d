// Path data into the geometry engine, the fill, stroke and boolean pipelines, the text-to-text
// operations and the plutovg path writer.
//
// Path data is read by the shared path-data reader (svgpathdata.h), which follows the SVG
// grammar: real files carry "+1", exponents without a sign, ".5.5" and arc flags written without
// separators, and a number that overflows a float never reaches the engine (flattening infinite
// coordinates never ends).

#include "VectorHelpersLivarot.h"

#include "Globals.h"
#include "PathEditor.h"
#include "Utils.h"

#include "Path.h"
#include "Shape.h"
#include "StrokeStyle.h"

#include "plutovg.h"
#include "svgpathdata.h"

#include <2geom/bezier-curve.h>
#include <2geom/convex-hull.h>
#include <2geom/rect.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

const char* const kLivarotPathConversionFailure = "Failed to convert SVG path data to Livarot Path.";
const char* const kLivarotShapeConversionFailure = "Failed to Livarot Path to Livarot Shape.";
const char* const kLivarotInputRefused = "The path geometry engine cannot use this input.";
const char* const kLivarotResultNotClosed = "The result does not close into outlines.";

namespace {

// The reason for one of the engine's result codes other than ShapeDone.
Failure refusedBy(int status)
{
    return fail(status == ShapeEulerError ? kLivarotResultNotClosed : kLivarotInputRefused);
}

Failure inputRefused()
{
    return fail(kLivarotInputRefused);
}

// Appends the segments of the data to the path. The engine turns a drawing command without an
// open sub-path into a move to its end, so after a close the sub-path is reopened at its start
// here, as SVG does.
void appendPathData(Path& path, std::string_view text, Geom::Point start)
{
    wxlunasvg::PathDataReader reader(text, start[Geom::X], start[Geom::Y]);
    wxlunasvg::PathSegment s;
    Geom::Point current = start;
    bool open = false;
    auto ensureSubPath = [&] {
        if (!open)
            path.MoveTo(current);
        open = true;
    };
    while (reader.next(s)) {
        const Geom::Point end(s.x, s.y);
        const Geom::Point c1(s.x1, s.y1);
        switch (s.kind) {
        case 'M':
            path.MoveTo(end);
            open = true;
            break;
        case 'L':
            ensureSubPath();
            path.LineTo(end);
            break;
        case 'C':
            ensureSubPath();
            path.CubicTo(end, 3.0 * (c1 - current), 3.0 * (end - Geom::Point(s.x2, s.y2)));
            break;
        case 'Q':
            // The exact cubic of a quadratic: control points two thirds of the way to its control.
            ensureSubPath();
            path.CubicTo(end, 2.0 * (c1 - current), 2.0 * (end - c1));
            break;
        case 'A':
            if (end == current)
                break;  // an arc to its own start draws nothing
            ensureSubPath();
            if (s.rx == 0.0 || s.ry == 0.0)
                path.LineTo(end);  // a flat ellipse is a straight line
            else
                path.ArcTo(end, std::fabs(s.rx), std::fabs(s.ry), s.angle, s.large_arc, !s.sweep);
            break;
        default:  // 'Z'
            if (open)
                path.Close();
            open = false;
            break;
        }
        current = end;
    }
}

std::string toLower8(const wxString& text)
{
    return text.Lower().ToStdString(wxConvLibc);
}

std::string toNarrow(const wxString& text)
{
    return text.ToStdString(wxConvLibc);
}

wxString toWide(const std::string& text)
{
    return wxString(text.c_str(), wxConvLibc);
}

// The engine cuts a miter at an absolute distance from the corner; SVG's stroke-miterlimit is
// the ratio of the miter's length to the stroke width, which is the same ratio between that
// distance and half the width. Empty, unreadable and invalid (below 1) limits are SVG's 4.
double miterDistance(const std::string& limitText, double halfWidth)
{
    double ratio = 4.0;
    double value = 0.0;
    if (readLeadingNumber(limitText, value) != 0 && value >= 1.0)
        ratio = value;
    return ratio * halfWidth;
}

bool usablePositive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// Curve fitting costs more than linear time in the number of points, and even lines of a fixed
// length over a drawing thousands of units wide give hundreds of thousands of them: such paths
// are cut into longer lines, never more than this many.
constexpr double kMaxEvenLinePoints = 20000.0;

void convertEvenLinesBounded(Path& path, double length)
{
    path.Convert(1.0);
    const double total = path.Length();
    if (!(total / length <= kMaxEvenLinePoints))
        length = std::isfinite(total) ? total / kMaxEvenLinePoints : DBL_MAX;
    path.ConvertEvenLines(length);
}

std::unique_ptr<Path> readPath(const std::string& data)
{
    auto path = std::make_unique<Path>();
    parsePathDataFrom_Livarot(path.get(), data, 0.0, 0.0);
    return path;
}

// The tolerances of the path operations are shares of the larger side of what they work on (an
// offset: or of the icon, when that is larger), so that a 16-unit icon keeps what a 512-unit one
// keeps: exported at 2,048 px, 0.1 % of the side is 2 px. Curves are flattened within kFlatteningShare; a polygon made anew (an offset) is cut
// into even lines of kEvenLineShare and refitted within kRefitShare.
constexpr double kFlatteningShare = 0.0003;
constexpr double kEvenLineShare = 0.01;
constexpr double kRefitShare = 0.0005;
// An offset is flattened only to find where its outlines cross; its curves are fitted to the
// exact offset within kOffsetCurveShare.
constexpr double kOffsetFlatteningShare = 0.0006;
constexpr double kOffsetCurveShare = 0.0003;
// Curves fitted this share of kOffsetCurveShare apart, for a shrink whose thin parts are measured
// again on them.
constexpr double kCloserCurveShare = 1.0 / 16.0;
// An offset's outline is cut where its pieces meet, and a curve's offset end and the next
// piece's rarely meet exactly: straight pieces shorter than kOffsetShortestLineShare are left
// out, the next piece starting where the last one ended, which moves it by far less than the
// closeness the path operations keep.
constexpr double kOffsetShortestLineShare = 0.0001;
// A stroke outline keeps its own lines and curves and is flattened only to find where it crosses
// itself: a crossing found within 0.1 % of the side moves a corner of the outline along its
// exact curves by no more than that.
constexpr double kCrossingFlatteningShare = 0.001;
// An offset is worked on at a size of at least half this, where the sweep's grid is a small
// share of the side.
constexpr double kSweptSide = 1024.0;
// Offset's and Simplify's text is rounded again to the document's decimals by their command:
// written here with every digit a double holds worth keeping, so that rounding happens once.
constexpr int kRewrittenDigits = 12;
// Joins of two fitted curves that turn by less than this (radians) are made smooth: the fit
// leaves small kinks on a round outline, corners of the polygon turn far more.
constexpr double kSmoothJoinAngle = 0.35;

// The larger side of the box of the path's end points; 0 for an empty or degenerate path.
double largerSide(const Path& path)
{
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    path.FastBBox(left, top, right, bottom);
    const double side = std::max(right - left, bottom - top);
    return std::isfinite(side) ? side : 0.0;
}

// The share of a side as a tolerance; a drawing without extent keeps the share of one unit.
double shareOf(double side, double share)
{
    return (side > 0.0 ? side : 1.0) * share;
}

// Aligns the two handles at every join of two cubics that turns by less than kSmoothJoinAngle,
// each keeping its length, along the mean of the two directions; the closing join of a closed
// sub-path too.
void smoothFittedJoins(Path& path)
{
    auto cubicAt = [&path](std::size_t i) -> PathDescrCubicTo* {
        if (i >= path.commands.size() || path.commands[i]->type != descr_cubicto)
            return nullptr;
        return static_cast<PathDescrCubicTo*>(path.commands[i].get());
    };
    auto align = [](Geom::Point& incoming, Geom::Point& outgoing) {
        const double a = Geom::L2(incoming), b = Geom::L2(outgoing);
        if (!(a > 0.0) || !(b > 0.0))
            return;
        const Geom::Point mean = incoming / a + outgoing / b;
        const double m = Geom::L2(mean);
        if (!(m > 0.0) || Geom::angle_between(incoming, outgoing) > kSmoothJoinAngle ||
            Geom::angle_between(incoming, outgoing) < -kSmoothJoinAngle)
            return;
        incoming = mean * (a / m);
        outgoing = mean * (b / m);
    };
    std::size_t first = 0;  // the first drawing command of the current sub-path
    for (std::size_t i = 0; i < path.commands.size(); ++i) {
        const int type = path.commands[i]->type;
        if (type == descr_moveto) {
            first = i + 1;
            continue;
        }
        PathDescrCubicTo* here = cubicAt(i);
        if (here == nullptr)
            continue;
        if (PathDescrCubicTo* next = cubicAt(i + 1))
            align(here->endTangent, next->startTangent);
        else if (i + 1 < path.commands.size() && path.commands[i + 1]->type == descr_close && first > 0 && i != first)
            if (PathDescrCubicTo* start = cubicAt(first);
                start != nullptr && Geom::LInfty(here->position - path.PrevPoint(first - 1)) < 1e-9)
                align(here->endTangent, start->startTangent);
    }
}

// The path with every run of straight segments along one line written as one segment: an offset
// edge meets the copies of its neighbours' mitres and of the source's collinear segments on
// its line, and the outline is cut wherever they meet. A segment shorter than `shortest` from
// where the outline has got to is left out.
void mergeStraightRuns(Path& path, double shortest)
{
    Path merged;
    merged.SetBackData(false);
    Geom::Point last(0, 0), pendingEnd(0, 0);
    bool pending = false;
    auto flush = [&] {
        if (pending) {
            merged.LineTo(pendingEnd);
            last = pendingEnd;
        }
        pending = false;
    };
    for (const auto& command : path.commands) {
        switch (command->type) {
        case descr_lineto: {
            const Geom::Point to = static_cast<const PathDescrLineTo*>(command.get())->position;
            if (Geom::L2(to - (pending ? pendingEnd : last)) < shortest)
                break;
            if (pending) {
                const Geom::Point a = pendingEnd - last, b = to - pendingEnd;
                const double lengths = Geom::L2(a) * Geom::L2(b);
                if (lengths > 0.0 && std::fabs(Geom::cross(a, b)) <= 1e-9 * lengths && Geom::dot(a, b) > 0.0) {
                    pendingEnd = to;
                    break;
                }
                flush();
            }
            pendingEnd = to;
            pending = true;
            break;
        }
        case descr_moveto:
            flush();
            last = static_cast<const PathDescrMoveTo*>(command.get())->position;
            merged.MoveTo(last);
            break;
        case descr_cubicto: {
            flush();
            const auto* cubic = static_cast<const PathDescrCubicTo*>(command.get());
            merged.CubicTo(cubic->position, cubic->startTangent, cubic->endTangent);
            last = cubic->position;
            break;
        }
        case descr_close:
            flush();
            merged.Close();
            break;
        default: flush(); break;
        }
    }
    flush();
    path = std::move(merged);
}

// The path without runs that go out and straight back over themselves, their two sides never
// parting by `narrow` or more, and without the closed sub-paths left of no more than two lines
// (they enclose nothing). Where a shrink's sides meet all but exactly, as two near-parallel
// sides of a band twice the distance wide do, the offset keeps a needle as thin as the angle
// between them: such a run is zipped up from its tip, the sides' vertex on the shorter side
// moved onto the longer one, as long as the sides stay closer than `narrow`. This removes no
// more than a strip that narrow, and moves no point by more than that.
void withoutNeedles(Path& path, double narrow)
{
    struct Piece {
        bool line;
        Geom::Point end, startTangent, endTangent;
    };
    Path kept;
    kept.SetBackData(false);
    bool changedAny = false;
    auto write = [&](const Geom::Point& start, const std::vector<Piece>& pieces, bool closed) {
        kept.MoveTo(start);
        for (const Piece& piece : pieces)
            if (piece.line)
                kept.LineTo(piece.end);
            else
                kept.CubicTo(piece.end, piece.startTangent, piece.endTangent);
        if (closed)
            kept.Close();
    };
    // One closed sub-path as its pieces, each from the end of the one before (cyclically).
    auto zip = [&](std::vector<Piece>& pieces) {
        bool changed = false;
        std::size_t budget = 4 * pieces.size() + 16;
        for (std::size_t k = 0; k < pieces.size() && pieces.size() > 2 && budget > 0;) {
            const std::size_t n = pieces.size(), before = (k + n - 1) % n, after = (k + 1) % n;
            Piece &in = pieces[k], &out = pieces[after];
            if (!in.line || !out.line) {
                ++k;
                continue;
            }
            const Geom::Point tip = in.end, back = pieces[before].end - tip, ahead = out.end - tip;
            const double lb = Geom::L2(back), la = Geom::L2(ahead);
            // Only a turn back sharper than about 25 degrees is a needle's tip.
            if (!(lb > 0.0) || !(la > 0.0) || Geom::dot(back, ahead) <= 0.9 * lb * la ||
                std::fabs(Geom::cross(back, ahead)) >= narrow * std::max(lb, la)) {
                ++k;
                continue;
            }
            --budget;
            changed = true;
            if (lb <= la) {
                // The vertex before the tip, moved onto the side ahead.
                const Geom::Point onto = tip + ahead * (Geom::dot(back, ahead) / (la * la));
                // Else the side before keeps its vertex, joined to the moved one by a line.
                if (pieces[before].line) {
                    pieces[before].end = onto;
                    pieces.erase(pieces.begin() + std::ptrdiff_t(k));
                } else
                    in.end = onto;
            } else {
                const Geom::Point onto = tip + back * (Geom::dot(back, ahead) / (lb * lb));
                const std::size_t next = (after + 1) % n;
                in.end = onto;
                // Else the side ahead keeps its vertex, joined to the moved one by a line.
                if (pieces[next].line)
                    pieces.erase(pieces.begin() + std::ptrdiff_t(after));
            }
            k = k >= 2 && k - 2 < pieces.size() ? k - 2 : 0;
        }
        return changed;
    };
    Geom::Point start(0, 0);
    std::vector<Piece> pieces;
    auto finish = [&](bool closed) {
        if (closed) {
            if (pieces.empty() || Geom::L2(pieces.back().end - start) > 0.0)
                pieces.push_back({true, start, {}, {}});
            if (zip(pieces))
                changedAny = true;
            const bool lines = std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.line; });
            if (pieces.size() <= 2 && lines) {
                changedAny = true;
                pieces.clear();
                return;
            }
            // The sub-path starts where its last piece ends, the closing line then left implicit.
            start = pieces.back().end;
            if (pieces.back().line)
                pieces.pop_back();
        }
        if (!pieces.empty() || !closed)
            write(start, pieces, closed);
        pieces.clear();
    };
    bool open = false;
    for (const auto& command : path.commands) {
        switch (command->type) {
        case descr_moveto:
            if (open)
                finish(false);
            start = static_cast<const PathDescrMoveTo*>(command.get())->position;
            open = true;
            break;
        case descr_lineto:
            pieces.push_back({true, static_cast<const PathDescrLineTo*>(command.get())->position, {}, {}});
            break;
        case descr_cubicto: {
            const auto* cubic = static_cast<const PathDescrCubicTo*>(command.get());
            pieces.push_back({false, cubic->position, cubic->startTangent, cubic->endTangent});
            break;
        }
        case descr_close:
            finish(true);
            open = false;
            break;
        default: break;
        }
    }
    if (open)
        finish(false);
    if (changedAny)
        path = std::move(kept);
}

// Sub-paths drawn to touch one another (a rounded tip laid on a bar) may overlap by less than
// the flattening's sag, and chords cut short of the curve would part them, or their crossing
// would move along the near-level curve by far more than the sag. So may two pieces of one
// sub-path that pass each other without touching (a short arc turning back under the curve it
// leaves): their chords would cross where the curves do not, and the fill would cut the outline
// there into a sliver and pieces joined at corners that are not drawn. A cubic whose control
// points come within `near` of another piece that it does not end on is flattened in even steps
// no longer than `near` (at most kMostTouchingSteps) before the usual tolerance applies within
// each: its crossings then fall where the curve's do. Steps much shorter would fall below the
// sweep's grid.
constexpr int kMostTouchingSteps = 256;

// Whether two pieces' control points lie within `near` of each other: the convex hulls that
// hold the curves overlap, or an edge of one passes that close to a corner of the other.
bool hullsWithin(const std::vector<Geom::Point>& a, const std::vector<Geom::Point>& b, double near)
{
    auto edges = [](const std::vector<Geom::Point>& points) {
        std::vector<std::pair<Geom::Point, Geom::Point>> all;
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i + 1; j < points.size(); ++j)
                all.emplace_back(points[i], points[j]);
        return all;
    };
    auto apart = [](const Geom::Point& p, const std::pair<Geom::Point, Geom::Point>& edge) {
        const Geom::Point along = edge.second - edge.first;
        const double squared = Geom::dot(along, along);
        const double t = squared > 0.0 ? std::clamp(Geom::dot(p - edge.first, along) / squared, 0.0, 1.0) : 0.0;
        return Geom::L2(p - (edge.first + t * along));
    };
    auto crossing = [](const std::pair<Geom::Point, Geom::Point>& e, const std::pair<Geom::Point, Geom::Point>& f) {
        auto side = [](const Geom::Point& from, const Geom::Point& to, const Geom::Point& p) {
            return Geom::cross(to - from, p - from);
        };
        return side(e.first, e.second, f.first) * side(e.first, e.second, f.second) < 0.0 &&
               side(f.first, f.second, e.first) * side(f.first, f.second, e.second) < 0.0;
    };
    const Geom::ConvexHull hullOfA(a), hullOfB(b);
    if (std::any_of(a.begin(), a.end(), [&](const Geom::Point& p) { return hullOfB.contains(p); }) ||
        std::any_of(b.begin(), b.end(), [&](const Geom::Point& p) { return hullOfA.contains(p); }))
        return true;
    // Every pair of control points is an edge, the hulls' own edges among them.
    const auto edgesOfA = edges(a), edgesOfB = edges(b);
    for (const auto& e : edgesOfA)
        for (const auto& f : edgesOfB)
            if (crossing(e, f) || apart(e.first, f) <= near || apart(e.second, f) <= near ||
                apart(f.first, e) <= near || apart(f.second, e) <= near)
                return true;
    return false;
}

// A drawing command with its control points, from the point it starts at to the one it ends at
// (a close's line back to its sub-path's start among them).
struct Piece {
    int command, subpath;
    bool cubic;
    std::vector<Geom::Point> points;
};

// The piece's line or cubic.
std::unique_ptr<Geom::Curve> curveOf(const Piece& piece)
{
    if (piece.cubic)
        return std::make_unique<Geom::CubicBezier>(piece.points[0], piece.points[1], piece.points[2], piece.points[3]);
    return std::make_unique<Geom::LineSegment>(piece.points.front(), piece.points.back());
}

// The pieces of the path in order; moves are none.
std::vector<Piece> piecesOf(const Path& path)
{
    std::vector<Piece> pieces;
    Geom::Point current(0, 0), start(0, 0);
    int subpath = -1;
    for (std::size_t i = 0; i < path.commands.size(); ++i) {
        const PathDescr* command = path.commands[i].get();
        Geom::Point to = current;
        std::vector<Geom::Point> points{current};
        switch (command->type) {
        case descr_moveto:
            current = start = static_cast<const PathDescrMoveTo*>(command)->position;
            ++subpath;
            continue;
        case descr_close: to = start; break;
        case descr_lineto: to = static_cast<const PathDescrLineTo*>(command)->position; break;
        case descr_cubicto: {
            const auto* cubic = static_cast<const PathDescrCubicTo*>(command);
            to = cubic->position;
            points.push_back(current + cubic->startTangent / 3.0);
            points.push_back(to - cubic->endTangent / 3.0);
            break;
        }
        default: continue;
        }
        points.push_back(to);
        pieces.push_back({int(i), subpath, command->type == descr_cubicto, std::move(points)});
        current = to;
    }
    return pieces;
}

// Every cubic marked `fine` flattened in even steps no longer than `near` along its control
// polygon (at most kMostTouchingSteps), before the usual tolerance applies within each.
void flattenEvenly(Path& path, const std::vector<Piece>& pieces, const std::vector<bool>& fine, double near)
{
    std::vector<Path::ForcedSubdivision> forced;
    for (const auto& existing : path.forcedSubdivisions)
        if (!fine[std::size_t(existing.commandIndex)])
            forced.push_back(existing);
    for (const Piece& piece : pieces) {
        if (!fine[std::size_t(piece.command)])
            continue;
        double reach = 0.0;
        for (std::size_t k = 1; k < piece.points.size(); ++k)
            reach += Geom::L2(piece.points[k] - piece.points[k - 1]);
        const int steps = std::clamp(int(std::ceil(reach / near)), 1, kMostTouchingSteps);
        for (int k = 1; k < steps; ++k)
            forced.push_back({piece.command, double(k) / steps});
    }
    std::stable_sort(forced.begin(), forced.end(),
                     [](const auto& x, const auto& y) { return x.commandIndex < y.commandIndex; });
    path.forcedSubdivisions = std::move(forced);
}

void flattenFinelyWhereSubpathsMeet(Path& path, double near)
{
    struct Box {
        Geom::Rect hull;  // of the piece's control points
        const Piece* piece;
    };
    const std::vector<Piece> pieces = piecesOf(path);
    std::vector<Box> boxes;
    for (const Piece& piece : pieces) {
        Box box{Geom::Rect(piece.points.front(), piece.points.front()), &piece};
        for (const Geom::Point& p : piece.points)
            box.hull.expandTo(p);
        boxes.push_back(box);
    }
    std::sort(boxes.begin(), boxes.end(), [](const Box& x, const Box& y) { return x.hull.left() < y.hull.left(); });
    std::vector<bool> fine(path.commands.size(), false);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].hull.left() <= boxes[i].hull.right() + near; ++j) {
            const Piece &x = *boxes[i].piece, &y = *boxes[j].piece;
            if (!(x.cubic || y.cubic))
                continue;
            // Pieces that follow each other meet at their common end, which tells nothing.
            if (x.subpath == y.subpath && (x.points.back() == y.points.front() || y.points.back() == x.points.front()))
                continue;
            Geom::Rect within = boxes[i].hull;
            within.expandBy(near);
            if (!within.intersects(boxes[j].hull) || (x.subpath == y.subpath && !hullsWithin(x.points, y.points, near)))
                continue;
            fine[std::size_t(x.command)] = fine[std::size_t(x.command)] || x.cubic;
            fine[std::size_t(y.command)] = fine[std::size_t(y.command)] || y.cubic;
        }
    if (std::any_of(fine.begin(), fine.end(), [](bool f) { return f; }))
        flattenEvenly(path, pieces, fine, near);
}

// The direction a piece leaves its start or reaches its end along its control points; none for a
// piece of no length.
Geom::Point directionOf(const std::vector<Geom::Point>& points, bool atEnd)
{
    const Geom::Point& end = atEnd ? points.back() : points.front();
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Geom::Point along = atEnd ? end - points[points.size() - 1 - k] : points[k] - end;
        if (Geom::L2(along) > 0.0)
            return Geom::unit_vector(along);
    }
    return Geom::Point(0, 0);
}

// Each pair of drawn pieces of a sub-path of which the second starts where the first ends, at
// least one of them a cubic, handed to `visit` (the first, the second).
template <typename Visit>
void forEachJoinOfACubic(const std::vector<Piece>& pieces, Visit visit)
{
    for (std::size_t first = 0; first < pieces.size();) {
        std::size_t last = first + 1;
        while (last < pieces.size() && pieces[last].subpath == pieces[first].subpath)
            ++last;
        std::vector<const Piece*> drawn;
        for (std::size_t k = first; k < last; ++k)
            if (directionOf(pieces[k].points, false) != Geom::Point(0, 0))
                drawn.push_back(&pieces[k]);
        const bool closed = !drawn.empty() && drawn.back()->points.back() == drawn.front()->points.front();
        for (std::size_t k = 0; k + (closed ? 0 : 1) < drawn.size(); ++k) {
            const Piece &x = *drawn[k], &y = *drawn[(k + 1) % drawn.size()];
            if (x.cubic || y.cubic)
                visit(x, y);
        }
        first = last;
    }
}

// A notch whose sides meet all but head-on, turning further than a mitre of four times the
// distance reaches, is bevelled where an area shrinks: the needle the bevels leave between them
// hangs on the sides' directions at the notch, and on a curve's normals out to the needle's tip.
// A chord as long as the usual tolerance allows misses those directions by half its turn, so
// the flattened outline that a shrink is checked against has its curves there flattened as
// where sub-paths meet; the outline that is offset keeps its usual flattening, whose few pieces
// follow a cusp's turn without teeth. False when there is no such notch.
constexpr double kHeadOnCosine = -0.875;

bool flattenFinelyAtHeadOnNotches(Path& path, double near)
{
    const std::vector<Piece> pieces = piecesOf(path);
    std::vector<bool> fine(path.commands.size(), false);
    bool any = false;
    forEachJoinOfACubic(pieces, [&](const Piece& x, const Piece& y) {
        if (Geom::dot(directionOf(x.points, true), directionOf(y.points, false)) < kHeadOnCosine) {
            fine[std::size_t(x.command)] = fine[std::size_t(x.command)] || x.cubic;
            fine[std::size_t(y.command)] = fine[std::size_t(y.command)] || y.cubic;
            any = true;
        }
    });
    if (any)
        flattenEvenly(path, pieces, fine, near);
    return any;
}

// Where a piece turns right back along the one before it from their common end, a cusp, the two
// leave it along one line, and where they bend alike they part only as a high power of the
// distance from it: a fog's wave's round end runs back along the small hook that ends in it a
// thousandth of a unit apart a tenth of a unit out. Chords as long as the tolerance allows sag
// across that gap, and the chords of the two cross where the curves do not: inside the filled
// area, where the sliver between the two is filled twice or not at all by which of them lies on
// which side, the fill then finds a hole as long as the chords that the curves never had, and a
// shrink cuts a band round it. Both pieces are flattened at the same distances from the cusp,
// each kCuspStepShare closer than the last, and through every point where the two cross, found
// where they part by nothing at the same distance: their chords then keep the curves' order and
// cross only where the curves do. Nearer the cusp than where they part by kClosedGapShare of the
// side all the way in, a width far below anything an icon shows or the sweep's grid holds, the
// two run side by side to the crossing next within and from it to the cusp along one chord: a
// hole that narrow between them is closed rather than rounded to a sliver that a shrink would
// cut round.
constexpr double kRightBackCosine = -0.999;
constexpr double kCuspStepShare = 1.0 / 8.0;
constexpr double kClosedGapShare = 1e-5;
// How far in the steps look for that crossing, as a share of the first step's distance.
constexpr double kInnermostCuspShare = 1e-6;

// A piece as a cubic, a line's control points a third and two thirds along it.
struct CuspCurve {
    std::array<Geom::Point, 4> p;

    Geom::Point at(double t) const
    {
        const double s = 1.0 - t;
        return s * s * s * p[0] + 3.0 * s * s * t * p[1] + 3.0 * s * t * t * p[2] + t * t * t * p[3];
    }
    Geom::Point derivativeAt(double t) const
    {
        const double s = 1.0 - t;
        return 3.0 * (s * s * (p[1] - p[0]) + 2.0 * s * t * (p[2] - p[1]) + t * t * (p[3] - p[2]));
    }
    // The parameter at which it lies `radius` from where it starts, within its first half.
    double timeAtRadius(double radius) const
    {
        double inside = 0.0, outside = 0.5;
        for (int k = 0; k < 52; ++k) {
            const double middle = (inside + outside) / 2;
            (Geom::L2sq(at(middle) - p[0]) < radius * radius ? inside : outside) = middle;
        }
        return (inside + outside) / 2;
    }
};

// A join where the second piece runs right back along the first, both as curves that leave the
// cusp: `in` is the first piece run backwards. `along` is the way both leave it, and `reach` how
// far out both still run, to the middle of the nearer one.
struct Cusp {
    std::size_t first, second;  // pieces, in order
    CuspCurve in, out;
    Geom::Point along;
    double reach;
};

// The cusps inside the filled area whose two pieces run closer than their chords sag. Beyond the
// two pieces on either side the winding is the same, as theirs cancel there, and the sliver
// between them winds once more or once less round by which of the two lies on which side. Where
// that winding is filled and one of those leaves the sliver unfilled, chords that cross where the
// curves do not open a hole; a sliver standing alone, the fill round it empty, is filled whichever
// way round it runs. Chords flattened within `tolerance` sag by at most a quarter of it: pieces
// that part by more a quarter of the reach out keep their order as they are.
std::vector<Cusp> cuspsInsideTheFill(const Path& path, bool evenOdd, double tolerance)
{
    const std::vector<Piece> pieces = piecesOf(path);
    auto curveOf = [](const Piece& piece, bool backwards) {
        CuspCurve curve;
        const Geom::Point &from = piece.points.front(), &to = piece.points.back();
        curve.p = piece.cubic ? std::array<Geom::Point, 4>{piece.points[0], piece.points[1], piece.points[2], to}
                              : std::array<Geom::Point, 4>{from, (2.0 * from + to) / 3.0, (from + 2.0 * to) / 3.0, to};
        if (backwards)
            std::reverse(curve.p.begin(), curve.p.end());
        return curve;
    };
    std::vector<Cusp> cusps;
    forEachJoinOfACubic(pieces, [&](const Piece& x, const Piece& y) {
        const Geom::Point along = directionOf(y.points, false);
        if (!(Geom::dot(directionOf(x.points, true), along) < kRightBackCosine))
            return;
        const CuspCurve in = curveOf(x, true), out = curveOf(y, false);
        const double reach = std::min(Geom::L2(in.at(0.5) - in.p[0]), Geom::L2(out.at(0.5) - out.p[0]));
        if (reach > 0.0)
            cusps.push_back({std::size_t(&x - pieces.data()), std::size_t(&y - pieces.data()), in, out, along, reach});
    });
    if (cusps.empty())
        return cusps;
    const Geom::PathVector drawn = path.MakePathVector();
    auto filled = [evenOdd](int winding) { return evenOdd ? winding % 2 != 0 : winding != 0; };
    std::vector<Cusp> inside;
    for (const Cusp& cusp : cusps) {
        // The winding beside `out` on the side away from `in`, a quarter of the reach out, read
        // along a ray straight away from `out`: one along the two would graze them.
        const double radius = cusp.reach / 4;
        const double t = cusp.in.timeAtRadius(radius), u = cusp.out.timeAtRadius(radius);
        const Geom::Point tangent = cusp.out.derivativeAt(u);
        if (!(Geom::L2(tangent) > 0.0) || !(Geom::L2(cusp.in.at(t) - cusp.out.at(u)) < tolerance / 4))
            continue;
        Geom::Point away = Geom::rot90(Geom::unit_vector(tangent));
        if (Geom::dot(away, cusp.in.at(t) - cusp.out.at(u)) > 0.0)
            away = -away;
        const Geom::Point beside = cusp.out.at(u) + away * (radius / 64);
        const int winding =
            (drawn * (Geom::Translate(-beside) * Geom::Rotate(-Geom::atan2(away)))).winding(Geom::Point(0, 0));
        if (filled(winding) && !(filled(winding + 1) && filled(winding - 1)))
            inside.push_back(cusp);
    }
    return inside;
}

// The cuts of each command toward the cusps it ends at, and the stretches of its parameters,
// from its start and to its end, that they take over.
struct CuspSteps {
    double fromStartTo = 0.0, toEndFrom = 1.0;
    std::vector<double> at;
};

std::vector<CuspSteps> stepsAlongCusps(const Path& path, const std::vector<Cusp>& cusps, double closest)
{
    std::vector<CuspSteps> steps(path.commands.size());
    if (cusps.empty())
        return steps;
    const std::vector<Piece> pieces = piecesOf(path);
    for (const Cusp& cusp : cusps) {
        const CuspCurve &in = cusp.in, &out = cusp.out;
        struct Step {
            double radius, t, u, gap;  // `gap` signed: the side of `out` that `in` lies on
        };
        auto stepAt = [&](double radius) {
            const double t = in.timeAtRadius(radius), u = out.timeAtRadius(radius);
            return Step{radius, t, u, Geom::cross(cusp.along, in.at(t) - out.at(u))};
        };
        // Where the two part by nothing between two steps on either side.
        auto crossingBetween = [&](Step outer, Step inner) {
            for (int k = 0; k < 52; ++k) {
                const Step middle = stepAt((outer.radius + inner.radius) / 2);
                ((middle.gap > 0.0) == (outer.gap > 0.0) ? outer : inner) = middle;
            }
            return stepAt((outer.radius + inner.radius) / 2);
        };
        // The steps and crossings from the outermost in, and how many of them there are out to
        // the step furthest in that parts by `closest` or more.
        std::vector<Step> all;
        std::vector<bool> crossing;
        std::size_t apart = 0;
        std::optional<Step> last;
        for (double radius = cusp.reach * (1 - kCuspStepShare); radius > cusp.reach * kInnermostCuspShare;
             radius *= 1 - kCuspStepShare) {
            const Step here = stepAt(radius);
            if (last && here.gap != 0.0 && last->gap != 0.0 && (here.gap > 0.0) != (last->gap > 0.0)) {
                all.push_back(crossingBetween(*last, here));
                crossing.push_back(true);
            }
            all.push_back(here);
            crossing.push_back(false);
            if (std::fabs(here.gap) >= closest)
                apart = all.size();
            last = here;
        }
        // Out to there, the steps that part by `closest` and the crossings; within, the crossing
        // next to it.
        std::vector<Step> kept;
        for (std::size_t k = 0; k < all.size(); ++k)
            if (k < apart ? crossing[k] || std::fabs(all[k].gap) >= closest : crossing[k]) {
                kept.push_back(all[k]);
                if (k >= apart)
                    break;
            }
        if (kept.empty())
            continue;
        CuspSteps &ofIn = steps[std::size_t(pieces[cusp.first].command)],
                  &ofOut = steps[std::size_t(pieces[cusp.second].command)];
        ofIn.toEndFrom = std::min(ofIn.toEndFrom, 1.0 - in.timeAtRadius(kept.front().radius));
        ofOut.fromStartTo = std::max(ofOut.fromStartTo, out.timeAtRadius(kept.front().radius));
        for (const Step& step : kept) {
            ofIn.at.push_back(1.0 - step.t);
            ofOut.at.push_back(step.u);
        }
    }
    return steps;
}

// The path cut at the steps toward its cusps, which replace what else its pieces were cut at
// within their stretches: a cut of one alone would let its chords cross the other's.
void flattenAlongCusps(Path& path, const std::vector<CuspSteps>& steps)
{
    if (std::all_of(steps.begin(), steps.end(), [](const CuspSteps& s) { return s.at.empty(); }))
        return;
    std::vector<Path::ForcedSubdivision> forced;
    for (const auto& existing : path.forcedSubdivisions) {
        const CuspSteps& own = steps[std::size_t(existing.commandIndex)];
        if (existing.param > own.fromStartTo && existing.param < own.toEndFrom)
            forced.push_back(existing);
    }
    for (std::size_t command = 0; command < steps.size(); ++command)
        for (double t : steps[command].at)
            if (t > 0.0 && t < 1.0)
                forced.push_back({int(command), t});
    std::stable_sort(forced.begin(), forced.end(),
                     [](const auto& x, const auto& y) { return x.commandIndex < y.commandIndex; });
    path.forcedSubdivisions = std::move(forced);
}

// Where a cubic crosses itself or another piece, the fill finds the crossing on the chords of
// the flattening, as far beside the curves as the chords sag, and the outline turns there with
// the curves' directions at the chords' parameters. Along a curve at least as long as the
// distance a mitre out from that corner swings by no more than the sag; round a curl shorter
// than the distance, and only a few chords long (kFewChords usual tolerances along its control
// points), the crossing is as far off as the curl is wide and the mitre swings far: a loop a
// hundredth of a unit wide grown by half a unit put its spike a quarter of a unit astray. Where
// such a short cubic crosses at a clear angle (kClearCrossing, the sine), the crossing is found
// on the curves themselves and the cubics through it are flattened through that very point, in
// steps that turn by less than kCrossingTurn (radians) and run no longer than the usual
// tolerance, so that their chords cross nowhere the curves do not and a small loop keeps its
// area; no step is cut shorter than kShortestCrossingStep of the tolerance, well above the
// sweep's grid. Curves that cross all but along each other are left their usual chords: finer
// ones, a few steps of the grid apart, would cross back and forth where the curves do not. The
// two pieces of a cusp inside the fill are flattened so too, whatever their length: the small
// hook ending in a fog's wave's cusp curls round a hole a few ten-thousandths wide where it
// crosses itself, which chords as long as the tolerance allows pass over. So are the two sides
// of a tip that leave it all but head-on and cross, however shallowly, a little short of it (within kFewChords usual tolerances): chords that both start at the tip
// cannot cross, so the loop between the crossing and the tip, which the fill keeps and inside
// which the sides have swapped, was lost, and a grow bevelled the tip with the normals of the
// wrong sides. Such a crossing is a step's end on both sides, with one more step halfway to the
// tip so the loop keeps its area; a loop no wider there than a step of the sweep's grid would be
// rounded away all the same, and the tip cut short at the crossing, so it is left as it was.
constexpr double kFewChords = 8.0;
constexpr double kClearCrossing = 0.2;
constexpr double kCrossingTurn = 0.1;
constexpr double kShortestCrossingStep = 1.0 / 16.0;
// Halvings of such a cubic: at most kMostTouchingSteps steps.
constexpr int kMostCrossingHalvings = 8;
// A crossing this close to a piece's end, in its parameter, is where it ends.
constexpr double kParamInside = 1e-9;

void flattenThroughCrossings(Path& path, double near, double distance, const std::vector<Cusp>& cusps)
{
    const std::vector<Piece> pieces = piecesOf(path);
    std::vector<bool> shorter(pieces.size(), false);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].cubic) {
            double reach = 0.0;
            for (std::size_t k = 1; k < pieces[i].points.size(); ++k)
                reach += Geom::distance(pieces[i].points[k - 1], pieces[i].points[k]);
            shorter[i] = reach < std::min(std::fabs(distance), kFewChords * near);
        }
    for (const Cusp& cusp : cusps) {
        shorter[cusp.first] = pieces[cusp.first].cubic;
        shorter[cusp.second] = pieces[cusp.second].cubic;
    }
    // Where two sides of a sub-path leave a tip all but head-on, the tip, by the pieces that meet
    // there; a piece shorter than the shortest step, as a close that ends a hair from its
    // sub-path's start, lies within it.
    const double shortest = kShortestCrossingStep * near;
    std::map<std::pair<std::size_t, std::size_t>, Geom::Point> tips;
    for (std::size_t first = 0; first < pieces.size();) {
        std::size_t last = first + 1;
        while (last < pieces.size() && pieces[last].subpath == pieces[first].subpath)
            ++last;
        std::vector<std::size_t> drawn;
        for (std::size_t k = first; k < last; ++k)
            if (Geom::distance(pieces[k].points.front(), pieces[k].points.back()) > shortest || pieces[k].cubic)
                drawn.push_back(k);
        for (std::size_t k = 0; k < drawn.size() && drawn.size() > 1; ++k) {
            const std::size_t i = drawn[k], j = drawn[(k + 1) % drawn.size()];
            const Piece &x = pieces[i], &y = pieces[j];
            if ((x.cubic || y.cubic) && Geom::distance(x.points.back(), y.points.front()) <= shortest &&
                Geom::dot(directionOf(x.points, true), directionOf(y.points, false)) < kHeadOnCosine)
                tips[std::minmax(i, j)] = x.points.back();
        }
        first = last;
    }
    auto tipBetween = [&](std::size_t i, std::size_t j) -> std::optional<Geom::Point> {
        const auto tip = tips.find(std::minmax(i, j));
        return tip == tips.end() ? std::nullopt : std::optional<Geom::Point>(tip->second);
    };
    if (std::none_of(shorter.begin(), shorter.end(), [](bool s) { return s; }) && tips.empty())
        return;
    // Each piece in parts that run one way along both axes, none of which crosses itself.
    struct Part {
        std::size_t piece;
        double from, to;
        std::unique_ptr<Geom::Curve> curve;
        Geom::Rect box;
    };
    std::vector<Part> parts;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const std::unique_ptr<Geom::Curve> whole = curveOf(piece);
        std::vector<double> cuts{0.0};
        if (piece.cubic)
            for (Geom::Dim2 d : {Geom::X, Geom::Y})
                for (double t : Geom::derivative(static_cast<const Geom::CubicBezier&>(*whole).fragment()[d]).roots())
                    if (t > 0.0 && t < 1.0)
                        cuts.push_back(t);
        cuts.push_back(1.0);
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            if (!(cuts[k + 1] > cuts[k]))
                continue;
            std::unique_ptr<Geom::Curve> curve(whole->portion(cuts[k], cuts[k + 1]));
            const Geom::Rect box = curve->boundsExact();
            parts.push_back({i, cuts[k], cuts[k + 1], std::move(curve), box});
        }
    }
    std::sort(parts.begin(), parts.end(), [](const Part& x, const Part& y) { return x.box.left() < y.box.left(); });
    // How far apart the two sides of the loop that a crossing `at` along `x` closes at the tip lie,
    // halfway along `x` from the crossing to the tip.
    auto loopWidth = [&](const Part& x, double at, const Part& y, const Geom::Point& tip) {
        const double t = x.from + (x.to - x.from) * at;
        const double middle = Geom::distance(pieces[x.piece].points.front(), tip) <= shortest ? t / 2 : (t + 1) / 2;
        const std::unique_ptr<Geom::Curve> side = curveOf(pieces[x.piece]), other = curveOf(pieces[y.piece]);
        const Geom::Point p = side->pointAt(middle);
        return Geom::distance(p, other->pointAt(other->nearestTime(p)));
    };
    std::vector<std::vector<double>> crossings(pieces.size());
    // Pieces with a crossing other than by a tip: halved all along, as a short curl is.
    std::vector<bool> halved(pieces.size(), false);
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size() && parts[j].box.left() <= parts[i].box.right(); ++j) {
            const Part &x = parts[i], &y = parts[j];
            const std::optional<Geom::Point> tip = tipBetween(x.piece, y.piece);
            if (!(shorter[x.piece] || shorter[y.piece] || tip) || !x.box.intersects(y.box))
                continue;
            for (const Geom::CurveIntersection& crossing : x.curve->intersect(*y.curve)) {
                const bool clearly = std::fabs(Geom::cross(x.curve->unitTangentAt(crossing.first),
                                                           y.curve->unitTangentAt(crossing.second))) >= kClearCrossing;
                const double fromTip = tip ? Geom::distance(x.curve->pointAt(crossing.first), *tip) : 0.0;
                const bool byTip = fromTip > shortest && fromTip <= kFewChords * near &&
                                   loopWidth(x, crossing.first, y, *tip) > 1.0 / kSweepGridSteps;
                if (!(byTip || (clearly && (shorter[x.piece] || shorter[y.piece]))))
                    continue;
                for (const auto& [part, at] : {std::pair(&x, crossing.first), std::pair(&y, crossing.second)}) {
                    const double t = part->from + (part->to - part->from) * at;
                    if (!(pieces[part->piece].cubic && t > kParamInside && t < 1.0 - kParamInside))
                        continue;
                    crossings[part->piece].push_back(t);
                    halved[part->piece] = halved[part->piece] || !byTip;
                    // A step inside the loop the crossing closes at the tip, which keeps its area.
                    if (byTip)
                        crossings[part->piece].push_back(
                            Geom::distance(pieces[part->piece].points.front(), *tip) <= shortest ? t / 2 : (t + 1) / 2);
                }
            }
        }
    std::vector<Path::ForcedSubdivision> forced = path.forcedSubdivisions;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (crossings[i].empty())
            continue;
        const Piece& piece = pieces[i];
        const Geom::CubicBezier cubic(piece.points[0], piece.points[1], piece.points[2], piece.points[3]);
        // Halved where a step turns or runs too far; the crossings are steps' ends too.
        std::vector<double> at = crossings[i];
        auto halve = [&](auto&& self, double from, double to, int depth) -> void {
            const double chord = Geom::distance(cubic.pointAt(from), cubic.pointAt(to));
            const double turn = std::fabs(Geom::angle_between(cubic.unitTangentAt(from), cubic.unitTangentAt(to)));
            if (depth >= kMostCrossingHalvings || chord < 2.0 * shortest || (turn <= kCrossingTurn && chord <= near))
                return;
            const double middle = (from + to) / 2;
            at.push_back(middle);
            self(self, from, middle, depth + 1);
            self(self, middle, to, depth + 1);
        };
        // A tip's sides need only the crossing and the step inside the loop; the usual tolerance
        // flattens the rest of them.
        if (halved[i])
            halve(halve, 0.0, 1.0, 0);
        for (double t : at)
            forced.push_back({piece.command, t});
    }
    std::stable_sort(forced.begin(), forced.end(),
                     [](const auto& x, const auto& y) { return x.commandIndex < y.commandIndex; });
    path.forcedSubdivisions = std::move(forced);
}

// The path with every arc replaced by its cubic pieces (at most a quarter turn each). Pieces of
// the result are then written as pieces of cubics, which every reader draws alike; a piece of
// an arc would carry the whole arc's radii, which readers enlarge differently when the arc's
// ends lie a hair further apart than its diameter.
void arcsAsCubics(Path& path)
{
    const bool hasArc = std::any_of(path.commands.begin(), path.commands.end(),
                                    [](const auto& command) { return command->type == descr_arcto; });
    if (!hasArc)
        return;
    Path rebuilt;
    Geom::Point current(0, 0);
    for (std::size_t i = 0; i < path.commands.size(); ++i) {
        const PathDescr* command = path.commands[i].get();
        switch (command->type) {
        case descr_moveto: rebuilt.MoveTo(static_cast<const PathDescrMoveTo*>(command)->position); break;
        case descr_lineto: rebuilt.LineTo(static_cast<const PathDescrLineTo*>(command)->position); break;
        case descr_cubicto: {
            const auto* cubic = static_cast<const PathDescrCubicTo*>(command);
            rebuilt.CubicTo(cubic->position, cubic->startTangent, cubic->endTangent);
            break;
        }
        case descr_arcto: {
            const auto* arc = static_cast<const PathDescrArcTo*>(command);
            Geom::Point start = current;
            for (const CubicSegment& piece :
                 arcToCubic(floatPoint{float(start[Geom::X]), float(start[Geom::Y])}, float(arc->rx), float(arc->ry),
                            float(arc->angle), arc->largeArc, !arc->clockwise,
                            floatPoint{float(arc->position[Geom::X]), float(arc->position[Geom::Y])})) {
                const Geom::Point c1(piece.control1.x, piece.control1.y), c2(piece.control2.x, piece.control2.y);
                const Geom::Point end(piece.end.x, piece.end.y);
                rebuilt.CubicTo(end, 3.0 * (c1 - start), 3.0 * (end - c2));
                start = end;
            }
            // The last piece ends exactly where the arc did.
            if (!rebuilt.commands.empty() && rebuilt.commands.back()->type == descr_cubicto)
                static_cast<PathDescrCubicTo*>(rebuilt.commands.back().get())->position = arc->position;
            break;
        }
        case descr_close: rebuilt.Close(); break;
        case descr_forced: rebuilt.ForcePoint(); break;
        default: break;
        }
        current = path.PrevPoint(static_cast<int>(i));
    }
    path = std::move(rebuilt);
}

// The working shapes of an offset or a stroke outline, kept from one operation to the next
// on the same thread. Shapes made afresh for every operation take their arrays from memory the
// allocator handed back to the system at the end of the last one, and touching it again costs
// more than the work itself on a small icon. Each use starts from empty shapes; shapes grown
// beyond kKeptShapeEdges are dropped after the operation rather than held. An operation that
// starts while another holds them (none does today) gets shapes of its own.
class WorkingShapes {
public:
    WorkingShapes()
    {
        if (busy()) {
            for (std::unique_ptr<Shape>& shape : own)
                shape = std::make_unique<Shape>();
            return;
        }
        busy() = true;
        for (std::unique_ptr<Shape>& shape : held())
            if (!shape)
                shape = std::make_unique<Shape>();
            else
                empty(*shape);
    }
    ~WorkingShapes()
    {
        if (own[0])
            return;
        for (std::unique_ptr<Shape>& shape : held())
            if (shape->edgeCapacity > kKeptShapeEdges || shape->pointCapacity > kKeptShapeEdges)
                shape.reset();
        busy() = false;
    }
    WorkingShapes(const WorkingShapes&) = delete;
    WorkingShapes& operator=(const WorkingShapes&) = delete;

    Shape& first() { return own[0] ? *own[0] : *held()[0]; }
    Shape& second() { return own[1] ? *own[1] : *held()[1]; }
    Shape& third() { return own[2] ? *own[2] : *held()[2]; }

private:
    static constexpr int kKeptShapeEdges = 1 << 16;

    static constexpr std::size_t kShapes = 3;

    static std::array<std::unique_ptr<Shape>, kShapes>& held()
    {
        thread_local std::array<std::unique_ptr<Shape>, kShapes> shapes;
        return shapes;
    }
    static bool& busy()
    {
        thread_local bool inUse = false;
        return inUse;
    }
    // Back to a shape without points, edges or working arrays, its memory kept.
    static void empty(Shape& shape)
    {
        shape.hasPointData = false;  // the engine never drops its point data itself
        shape.pointData.clear();
        shape.MakeEdgeData(false);
        shape.MakeSweepSrcData(false);
        shape.MakeSweepDestData(false);
        shape.MakeRasterData(false);
        shape.MakeBackData(false);
        // The arrays keep their memory, but are made again only as long as this operation
        // needs: a small path after a large one fills no more than its own share.
        shape.pointCapacity = 0;
        shape.edgeCapacity = 0;
        shape.Reset(0, 0);
    }

    std::unique_ptr<Shape> own[kShapes];
};

// Contours of a shape into a fresh path as polygons, even lines and fitted curves with smooth
// joins, the lengths shares of the larger of the contours' side and `measureSide`.
std::string polygonsAsFittedPathData(Shape* shape, double measureSide = 0.0)
{
    Path result;
    result.SetBackData(false);
    result.Reset();
    shape->ConvertToForme(&result);
    if (result.commands.empty())
        return std::string();
    const double side = std::max(largerSide(result), measureSide);
    convertEvenLinesBounded(result, shareOf(side, kEvenLineShare));
    result.Simplify(shareOf(side, kRefitShare));
    smoothFittedJoins(result);
    return result.svg_dump_path();
}

}  // namespace

// ---- Reading path data ----

void parsePathDataFrom_Livarot(Path* path, std::string_view data, double startX, double startY)
{
    if (path == nullptr)
        return;
    Geom::Point start(startX, startY);
    if (!std::isfinite(startX) || !std::isfinite(startY))
        start = Geom::Point(0, 0);
    appendPathData(*path, data, start);
}

void parsePathData_Livarot(Path* path, const char* data)
{
    if (data == nullptr)
        return;
    parsePathDataFrom_Livarot(path, std::string_view(data), 0.0, 0.0);
}

std::unique_ptr<Path> newPathFromSvgPath_Livarot(const wxString& pathData)
{
    auto path = std::make_unique<Path>();
    parsePathDataFrom_Livarot(path.get(), toNarrow(pathData), 0.0, 0.0);
    return path;
}

// ---- Shapes ----

FillRule fillRuleFromAttribute_Livarot(const wxString& fillRule)
{
    return fillRule.Strip(wxString::both).Lower() == "evenodd" ? FillOddEven : FillNonZero;
}

std::unique_ptr<Shape> newFilledShapeFromPath_Livarot(Path* path, float tolerance, float strokeWidth,
                                                      const wxString& lineCap, const wxString& lineJoin,
                                                      const wxString& miterLimit, const wxString& fillRule)
{
    if (path == nullptr || path->commands.empty())
        return nullptr;
    if (!usablePositive(tolerance) || !std::isfinite(strokeWidth))
        return nullptr;
    path->Convert(tolerance);
    if (path->points.empty())
        return nullptr;

    auto raw = std::make_unique<Shape>();
    FillRule rule = fillRuleFromAttribute_Livarot(fillRule);
    if (strokeWidth > 0.001f) {
        const double halfWidth = strokeWidth * 0.5;
        // Sub-paths that end on their start are joined there by the stroke itself; open ones get
        // caps even when another sub-path of the same path is closed.
        path->Stroke(raw.get(), false, halfWidth, joinTypeFromLineJoin(toLower8(lineJoin)),
                     buttTypeFromLineCap(toLower8(lineCap)), miterDistance(toNarrow(miterLimit), halfWidth), false);
        rule = FillNonZero;  // the stroke band is painted whatever the fill rule
    } else {
        path->Fill(raw.get(), -1, false, true, false);
    }
    // A refused outline (coordinates beyond the engine's range) comes back empty, which the
    // boolean operations would take for an area that is not there.
    auto clean = std::make_unique<Shape>();
    if (clean->ConvertToShape(raw.get(), rule, false) != ShapeDone)
        return nullptr;
    return clean;
}

Result<std::unique_ptr<Shape>> newFilledShapeFromPathData_Livarot(const wxString& pathData, float tolerance,
                                                                  const wxString& fillRule)
{
    std::unique_ptr<Path> path = newPathFromSvgPath_Livarot(pathData);
    if (path->commands.empty())
        return fail(kLivarotPathConversionFailure);
    std::unique_ptr<Shape> shape =
        newFilledShapeFromPath_Livarot(path.get(), tolerance, 0.0f, wxString(), wxString(), wxString(), fillRule);
    if (shape == nullptr)
        return fail(kLivarotShapeConversionFailure);
    return shape;
}

Result<std::unique_ptr<Shape>> binaryOperationShape_Livarot(Shape* first, Shape* second, int operation)
{
    BooleanOp op = BooleanUnion;
    if (operation == BooleanIntersection || operation == BooleanDifference || operation == BooleanExclusion)
        op = static_cast<BooleanOp>(operation);
    // The engine refuses a missing operand; an empty one stands in for it.
    Shape emptyFirst, emptySecond;
    // It also refuses one shape as both operands, but combines two equal ones soundly (the
    // same outline twice unites and intersects to itself, and cancels in a difference).
    Shape secondCopy;
    if (second != nullptr && second == first) {
        secondCopy.Copy(second);
        second = &secondCopy;
    }
    auto shape = std::make_unique<Shape>();
    const int status = shape->Booleen(first ? first : &emptyFirst, second ? second : &emptySecond, op, -1);
    if (status != ShapeDone)
        return refusedBy(status);
    return shape;
}

wxString createSvgPathStringFromShape_Livarot(Shape* shape)
{
    if (shape == nullptr)
        return wxString();
    return toWide(polygonsAsFittedPathData(shape));
}

double flatteningToleranceFor_Livarot(const std::vector<const Path*>& paths)
{
    double side = 0.0;
    for (const Path* path : paths)
        if (path != nullptr)
            side = std::max(side, largerSide(*path));
    return shareOf(side, kFlatteningShare);
}

std::unique_ptr<Shape> newFilledShapeKeepingCurves_Livarot(Path* path, int pathId, double tolerance,
                                                           const wxString& fillRule)
{
    if (path == nullptr || path->commands.empty() || !usablePositive(tolerance))
        return nullptr;
    arcsAsCubics(*path);
    path->ConvertWithBackData(tolerance, false);
    if (path->points.empty())
        return nullptr;
    Shape raw;
    path->Fill(&raw, pathId, false, true, false);
    auto clean = std::make_unique<Shape>();
    if (clean->ConvertToShape(&raw, fillRuleFromAttribute_Livarot(fillRule), false) != ShapeDone)
        return nullptr;
    return clean;
}

std::string pathDataWithSourceCurves_Livarot(Shape* shape, const std::vector<Path*>& sources)
{
    if (shape == nullptr)
        return std::string();
    if (!shape->hasBackData)
        return polygonsAsFittedPathData(shape);
    Path result;
    result.SetBackData(false);
    shape->ConvertToForme(&result, static_cast<int>(sources.size()), sources.data(), false);
    return result.svg_dump_path();
}

// ---- Text to text ----

namespace {

// Flattening tolerance of a path about to be dashed, a share of the path's larger side: the
// dashes are outlined as lines, and where each one starts and ends follows the length of the
// flattened path, which falls short of the curve's by a share of the tolerance.
constexpr double kDashFlatteningShare = 0.0001;
// More dashes than an icon can show (a pattern far finer than a pixel on a long path) would
// only make an outline too large to edit; such a stroke is refused.
constexpr std::size_t kMaxDashes = 20000;

// The switch abscissas of one period of the pattern (the end of every dash and every gap but
// the last) and the period; false when the pattern draws a plain line.
bool dashPattern(std::vector<float> dashes, std::vector<float>& switches, float& period)
{
    if (dashes.empty())
        return false;
    if (dashes.size() % 2 != 0)
        dashes.insert(dashes.end(), dashes.begin(), dashes.end());
    double sum = 0.0;
    for (float dash : dashes) {
        if (!std::isfinite(dash) || dash < 0.0f)
            return false;
        sum += dash;
    }
    if (!(sum > 0.0) || !std::isfinite(static_cast<float>(sum)))
        return false;
    switches.clear();
    double at = 0.0;
    for (std::size_t i = 0; i + 1 < dashes.size(); ++i) {
        at += dashes[i];
        switches.push_back(static_cast<float>(at));
    }
    period = static_cast<float>(sum);
    return true;
}

// The path cut into its dashes: each dash a sub-path of lines. Null when there would be more
// than kMaxDashes.
std::unique_ptr<Path> dashedPath(Path& source, const std::vector<float>& switches, float period, float offset)
{
    source.Convert(shareOf(largerSide(source), kDashFlatteningShare));
    source.DashPolyline(0.0f, 0.0f, period, static_cast<int>(switches.size()), switches.data(), true,
                        std::isfinite(offset) ? offset : 0.0f);
    auto dashed = std::make_unique<Path>();
    std::size_t count = 0;
    for (const Path::path_lineto& point : source.points) {
        if (point.kind == polyline_moveto) {
            if (++count > kMaxDashes)
                return nullptr;
            dashed->MoveTo(point.position);
        } else {
            dashed->LineTo(point.position);
        }
    }
    return dashed;
}

}  // namespace

Result<std::string> generateStrokeOutlinePath(const std::string& pathData, float strokeWidth,
                                              const std::string& lineCap, const std::string& lineJoin,
                                              const std::string& miterLimit, const std::vector<float>& dashes,
                                              float dashOffset)
{
    if (!usablePositive(strokeWidth))
        return inputRefused();
    std::unique_ptr<Path> source = readPath(pathData);
    if (source->commands.empty())
        return inputRefused();
    std::vector<float> switches;
    float period = 0.0f;
    if (dashPattern(dashes, switches, period)) {
        source = dashedPath(*source, switches, period, dashOffset);
        if (!source)
            return inputRefused();
        if (source->commands.empty())
            return std::string();  // every dash fell into a gap: nothing is painted
    }
    const double halfWidth = strokeWidth * 0.5;

    auto outline = std::make_unique<Path>();
    outline->SetBackData(false);
    source->Outline(outline.get(), halfWidth, joinTypeFromLineJoin(lineJoin), buttTypeFromLineCap(lineCap),
                    miterDistance(miterLimit, halfWidth));
    if (outline->commands.empty())
        return std::string();  // a stroke without length paints nothing
    // Flattened finely only to find where the outline crosses itself: its own lines and curves
    // come back below.
    outline->ConvertWithBackData(shareOf(largerSide(*outline), kCrossingFlatteningShare), false);

    WorkingShapes shapes;
    Shape& raw = shapes.first();
    Shape& clean = shapes.second();
    outline->Fill(&raw, 0, false, true, false);
    if (const int status = clean.ConvertToShape(&raw, FillPositive, false); status != ShapeDone)
        return refusedBy(status);

    // Rebuilt from the outline's back data, so its lines and curves come back rather than the
    // flattened polygon.
    Path rebuilt;
    rebuilt.SetBackData(false);
    Path* sources[1] = {outline.get()};
    clean.ConvertToForme(&rebuilt, 1, sources, false);
    return rebuilt.svg_dump_path();
}

// A shrink leaves parts of the area where thin parts of it collapse: where two sides came
// nearly but not quite within twice the distance, a sliver as thin as the rounding is left. A
// region of a shrink (an outline with its holes) in which no disc as wide as this share of the
// side fits is left out: it is a hairline no one drew, and without it the shrink misses the
// exact one by less than its width. A further shrink by half that width leaves nothing of such
// a region, and something of a round dot or a bar that wide, which stay.
constexpr double kThinnestShrinkShare = 0.001;
// Only regions thinner on the mean than this many times that width (twice their area over the
// length of their outline and holes; a strip's mean width is its width, a disc's half of it)
// are shrunk further: no region is thinner at its widest than on the mean but by the bends of a
// tiny outline.
constexpr double kThinOnTheMeanFactor = 2.0;
// Regions are measured flattened within this share of that width, so that the flattening's sag
// hardly changes their width.
constexpr double kThinMeasureShare = 1.0 / 16.0;
// The sweeps of a shrink's lines and curves and those of its flattened outline part by the
// flattening's sag; where a region the first holds beyond the second is wider on the mean than
// this share of the side, the first swept that piece wrongly.
constexpr double kShrinkAgreementShare = 0.001;

namespace {

// A closed outline flattened into straight pieces (in order when it is one sub-path), or
// several that touch: the area it encloses signed by the way it turns, its length and its box.
struct Loop {
    std::vector<std::pair<Geom::Point, Geom::Point>> pieces;
    double area = 0.0;
    double length = 0.0;
    Geom::OptRect box;

    void add(Geom::Point a, Geom::Point b)
    {
        pieces.emplace_back(a, b);
        area += Geom::cross(a, b) / 2.0;
        length += Geom::L2(b - a);
        box.unionWith(Geom::Rect(a, b));
    }

    bool encloses(Geom::Point p) const
    {
        if (!box || !box->contains(p))
            return false;
        int winding = 0;
        for (const auto& [a, b] : pieces) {
            if ((a[Geom::Y] <= p[Geom::Y]) == (b[Geom::Y] <= p[Geom::Y]))
                continue;
            const double x =
                a[Geom::X] + (p[Geom::Y] - a[Geom::Y]) * (b[Geom::X] - a[Geom::X]) / (b[Geom::Y] - a[Geom::Y]);
            if (x > p[Geom::X])
                winding += b[Geom::Y] > a[Geom::Y] ? 1 : -1;
        }
        return winding != 0;
    }

    // A point of the outline away from its corners: one where another outline touches it is no
    // sign of which side of that outline it lies on.
    Geom::Point onIt() const
    {
        return pieces.empty() ? Geom::Point(0, 0) : (pieces.front().first + pieces.front().second) / 2.0;
    }
};

// The sub-paths of a flattened path as loops, in order.
std::vector<Loop> loopsOf(const Path& flat)
{
    std::vector<Loop> loops;
    Geom::Point first(0, 0), last(0, 0);
    auto closeLast = [&] {
        if (!loops.empty() && last != first)
            loops.back().add(last, first);
    };
    for (const Path::path_lineto& point : flat.points) {
        if (point.kind == polyline_moveto) {
            closeLast();
            loops.emplace_back();
            first = last = point.position;
            continue;
        }
        if (loops.empty() || point.position == last)
            continue;
        loops.back().add(last, point.position);
        last = point.position;
    }
    closeLast();
    return loops;
}

// The loops of a polygon's outline, and the loop each edge lies on: edges that meet at a point
// lie on one loop.
std::vector<Loop> loopsOf(const Shape& shape, std::vector<std::size_t>& loopOfEdge)
{
    std::vector<int> parent(std::size_t(shape.numberOfPoints()));
    for (std::size_t i = 0; i < parent.size(); ++i)
        parent[i] = int(i);
    auto root = [&parent](int p) {
        while (parent[std::size_t(p)] != p)
            p = parent[std::size_t(p)] = parent[std::size_t(parent[std::size_t(p)])];
        return p;
    };
    for (const Shape::dg_arete& edge : shape.edges)
        if (edge.st >= 0 && edge.en >= 0)
            parent[std::size_t(root(edge.st))] = root(edge.en);
    std::vector<int> loopOfRoot(parent.size(), -1);
    std::vector<Loop> loops;
    loopOfEdge.assign(shape.edges.size(), SIZE_MAX);
    for (std::size_t e = 0; e < shape.edges.size(); ++e) {
        const Shape::dg_arete& edge = shape.edges[e];
        if (edge.st < 0 || edge.en < 0)
            continue;
        int& loop = loopOfRoot[std::size_t(root(edge.st))];
        if (loop < 0) {
            loop = int(loops.size());
            loops.emplace_back();
        }
        loopOfEdge[e] = std::size_t(loop);
        loops[std::size_t(loop)].add(shape.points[std::size_t(edge.st)].x, shape.points[std::size_t(edge.en)].x);
    }
    return loops;
}

// The region of each loop, as the index of its outline. The outlines of a filled area all turn
// the way its largest loop turns, and a loop turning the other way is a hole of the outline
// that holds it: of the loops enclosing it, the one of least area. A hairline that folds back
// on itself may turn either way, and lie in a hole: it is a hole of nothing, but a region of
// its own, as is a loop whose nearest enclosing loop is no outline.
std::vector<std::size_t> regionsOf(const std::vector<Loop>& loops)
{
    std::vector<std::size_t> region(loops.size());
    std::size_t largest = 0;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        region[i] = i;
        if (std::fabs(loops[i].area) > std::fabs(loops[largest].area))
            largest = i;
    }
    if (loops.empty())
        return region;
    const bool outlinesTurnLeft = loops[largest].area > 0.0;
    auto outline = [&](std::size_t i) { return (loops[i].area > 0.0) == outlinesTurnLeft; };
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (outline(i) || loops[i].area == 0.0 || !loops[i].box)
            continue;
        std::size_t holder = i;
        for (std::size_t j = 0; j < loops.size(); ++j)
            if (std::fabs(loops[j].area) > std::fabs(loops[i].area) &&
                (holder == i || std::fabs(loops[j].area) < std::fabs(loops[holder].area)) && loops[j].box &&
                loops[j].box->contains(*loops[i].box) && loops[j].encloses(loops[i].onIt()))
                holder = j;
        if (holder != i && outline(holder))
            region[i] = holder;
    }
    return region;
}

// The mean width of the region of each loop: twice the region's area over the length of its
// outline and holes (a strip's mean width is its width, a disc's half of it).
std::vector<double> regionWidths(const std::vector<Loop>& loops, const std::vector<std::size_t>& region)
{
    std::vector<double> area(loops.size(), 0.0), length(loops.size(), 0.0), widths(loops.size(), 0.0);
    for (std::size_t i = 0; i < loops.size(); ++i) {
        area[region[i]] += loops[i].area;
        length[region[i]] += loops[i].length;
    }
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const double outline = length[region[i]];
        widths[i] = outline > 0.0 ? 2.0 * std::fabs(area[region[i]]) / outline : 0.0;
    }
    return widths;
}

// The path with only the sub-paths marked in `keep`, one flag a sub-path in order.
void keepSubpaths(Path& path, const std::vector<bool>& keep)
{
    if (std::all_of(keep.begin(), keep.end(), [](bool k) { return k; }))
        return;
    Path kept;
    kept.SetBackData(false);
    std::size_t subpath = 0;
    bool keeping = true;
    for (const auto& command : path.commands) {
        if (command->type == descr_moveto)
            keeping = subpath < keep.size() && keep[subpath++];
        if (keeping)
            kept.commands.emplace_back(command->clone());
    }
    path = std::move(kept);
}

// The outline of a filled area without what an offset by `distance` makes nothing of, measured
// on its flattening within `tolerance`: for a shrink, the regions (an outline with its holes) it
// leaves nothing of, for a grow, the holes it fills with what lies in them. A region's shrink is
// what lies farther than the distance from its own outline and holes, whatever else the area
// holds: the nearest point outside the area lies on them. Likewise every point of a hole lies as
// near the area as the hole's own outline, and any point the filled hole would bring within the
// distance lies nearer the area still. A region or hole narrower than twice the distance across,
// in any direction, holds no point farther. Far offsets leave an icon's small pieces and gaps out
// this way, and their sweeps, each far longer than the piece, are never made.
void withoutVanishingRegions(Path& outline, double distance, double tolerance)
{
    Path flat;
    flat.Copy(&outline);
    flat.Convert(tolerance);
    const std::vector<Loop> loops = loopsOf(flat);
    const auto subpaths = std::count_if(outline.commands.begin(), outline.commands.end(),
                                        [](const auto& command) { return command->type == descr_moveto; });
    if (loops.empty() || std::size_t(subpaths) != loops.size())
        return;
    const std::vector<std::size_t> region = regionsOf(loops);
    // The flattening lies within `tolerance` of the outline, on either side of the region.
    const double narrowest = 2.0 * (std::fabs(distance) - tolerance);
    const Geom::Point across[] = {Geom::Point(1, 0), Geom::Point(0, 1), Geom::Point(M_SQRT1_2, M_SQRT1_2),
                                  Geom::Point(M_SQRT1_2, -M_SQRT1_2)};
    auto narrow = [&](const Loop& loop) {
        for (const Geom::Point& direction : across) {
            double least = HUGE_VAL, most = -HUGE_VAL;
            for (const auto& piece : loop.pieces) {
                least = std::min(least, Geom::dot(piece.first, direction));
                most = std::max(most, Geom::dot(piece.first, direction));
            }
            if (most - least < narrowest)
                return true;
        }
        return false;
    };
    const auto largest = std::max_element(
        loops.begin(), loops.end(), [](const Loop& a, const Loop& b) { return std::fabs(a.area) < std::fabs(b.area); });
    auto outlineTurning = [&](const Loop& loop) { return loop.area * largest->area > 0.0; };
    auto holeTurning = [&](const Loop& loop) { return loop.area * largest->area < 0.0; };
    std::vector<bool> keep(loops.size(), true);
    if (distance < 0.0) {
        // A loop that is a region of its own while turning as holes do is kept: a hole whose
        // outline went unfound, which a shrink widens.
        for (std::size_t i = 0; i < loops.size(); ++i)
            if (region[i] == i)
                keep[i] = !outlineTurning(loops[i]) || !narrow(loops[i]);
        for (std::size_t i = 0; i < loops.size(); ++i)
            keep[i] = keep[region[i]];
    } else {
        for (std::size_t hole = 0; hole < loops.size(); ++hole) {
            if (!keep[hole] || !holeTurning(loops[hole]) || !loops[hole].box || !narrow(loops[hole]))
                continue;
            keep[hole] = false;
            for (std::size_t i = 0; i < loops.size(); ++i)
                if (i != hole && loops[i].box && loops[hole].box->contains(*loops[i].box) &&
                    loops[hole].encloses(loops[i].onIt()))
                    keep[i] = false;
        }
    }
    keepSubpaths(outline, keep);
}

// Whether anything is left of the region whose loops (each one sub-path) are `loops` when it
// shrinks by `by`.
bool survivesShrink(const std::vector<const Loop*>& loops, double by, double tolerance)
{
    Path contours;
    double area = 0.0;
    for (const Loop* loop : loops) {
        contours.MoveTo(loop->pieces.front().first);
        for (const auto& piece : loop->pieces)
            contours.LineTo(piece.second);
        contours.Close();
        area += loop->area;
    }
    const bool areaOnLeft = area > 0.0;
    Path shrunk;
    // Where the outline bends outwards its moved sides meet in a mitre, which reaches a little
    // further than a disc would round the bend: a region whose only room for the disc lies right
    // at such a bend may go by a hair. Slivers have none worth the name.
    contours.OffsetContours(&shrunk, areaOnLeft ? by : -by, 4.0 * by, tolerance);
    if (shrunk.commands.empty())
        return false;
    shrunk.Convert(tolerance);
    Shape raw, left;
    shrunk.Fill(&raw, 0, false, true, areaOnLeft);
    // A region the engine cannot shrink further is kept.
    return left.ConvertToShape(&raw, FillPositive, false) != ShapeDone || left.numberOfEdges() > 0;
}

}  // namespace

// The path without the regions (an outline with its holes) in which no disc `thinnest` wide
// fits: a band between an outline and its hole goes as a whole, though each of the two alone
// encloses a wide area. True when a region left out may be `unsure` wider in truth than it is
// drawn, and so as wide as `thinnest`: a shrink by half the width it lacks leaves something of it.
bool withoutThinRegions(Path& path, double thinnest, double unsure)
{
    Path flat;
    flat.Copy(&path);
    flat.Convert(thinnest * kThinMeasureShare);
    const std::vector<Loop> loops = loopsOf(flat);
    const auto subpaths = std::count_if(path.commands.begin(), path.commands.end(),
                                        [](const auto& command) { return command->type == descr_moveto; });
    if (std::size_t(subpaths) != loops.size())
        return false;  // sub-paths the flattening merged cannot be told apart
    const std::vector<std::size_t> region = regionsOf(loops);
    const std::vector<double> widths = regionWidths(loops, region);
    std::vector<bool> keep(loops.size(), true);
    bool mayBeWider = false;
    for (std::size_t outline = 0; outline < loops.size(); ++outline) {
        if (region[outline] != outline || widths[outline] >= kThinOnTheMeanFactor * thinnest)
            continue;
        std::vector<const Loop*> loopsOfRegion;
        for (std::size_t i = 0; i < loops.size(); ++i)
            if (region[i] == outline && loops[i].pieces.size() > 2)
                loopsOfRegion.push_back(&loops[i]);
        const bool stays = widths[outline] > 0.0 && !loopsOfRegion.empty() &&
                           survivesShrink(loopsOfRegion, thinnest / 2.0, thinnest * kThinMeasureShare);
        mayBeWider = mayBeWider ||
                     (!stays && unsure > 0.0 && unsure < thinnest && widths[outline] > 0.0 && !loopsOfRegion.empty() &&
                      survivesShrink(loopsOfRegion, (thinnest - unsure) / 2.0, thinnest * kThinMeasureShare));
        for (std::size_t i = 0; i < loops.size(); ++i)
            if (region[i] == outline)
                keep[i] = stays;
    }
    keepSubpaths(path, keep);
    return mayBeWider;
}

// The regions of `difference` (one shrink less the other) wider on the mean than `widest`,
// and, when `within` is given, that lie within the box of one of them, filled into `into` with
// the back data of their edges; the boxes of their outlines are added to `boxes`. False when
// there are none or they cannot be filled.
bool wideRegionsOf(Shape& difference, double widest, Shape& into, std::vector<Geom::Rect>& boxes,
                   const std::vector<Geom::Rect>* within)
{
    std::vector<std::size_t> loopOfEdge;
    const std::vector<Loop> loops = loopsOf(difference, loopOfEdge);
    const std::vector<std::size_t> region = regionsOf(loops);
    const std::vector<double> widths = regionWidths(loops, region);
    std::vector<bool> chosen(loops.size(), false);
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (region[i] != i || !(widths[i] >= widest) || !loops[i].box)
            continue;
        chosen[i] = !within || std::any_of(within->begin(), within->end(),
                                           [&](const Geom::Rect& box) { return box.contains(*loops[i].box); });
        if (chosen[i])
            boxes.push_back(*loops[i].box);
    }
    Shape wide;
    wide.MakeBackData(difference.hasBackData);
    std::vector<int> pointIn(std::size_t(difference.numberOfPoints()), -1);
    auto pointOf = [&](int p) {
        int& in = pointIn[std::size_t(p)];
        if (in < 0)
            in = wide.AddPoint(difference.points[std::size_t(p)].x);
        return in;
    };
    for (std::size_t e = 0; e < loopOfEdge.size(); ++e) {
        if (loopOfEdge[e] == SIZE_MAX || !chosen[region[loopOfEdge[e]]])
            continue;
        const int edge = wide.AddEdge(pointOf(difference.edges[e].st), pointOf(difference.edges[e].en));
        if (edge >= 0 && difference.hasBackData)
            wide.backData[std::size_t(edge)] = difference.backData[e];
    }
    return wide.numberOfEdges() > 0 && into.ConvertToShape(&wide, FillNonZero, false) == ShapeDone;
}

// Whether `made` holds too little area for checkedShrink to find in it a region as wide on the
// mean as `widest`, whatever it is checked against: a region w wide on the mean (twice its area
// over its outline's length) has an area of at least pi w², as no outline round a given area is
// shorter than a circle's, and the regions checkedShrink reads lie within `made`. A quarter of
// that leaves room for where the sweep rounds their crossings.
bool tooSmallToCheck(const Shape& made, double widest)
{
    std::vector<std::size_t> loopOfEdge;
    double area = 0.0;
    for (const Loop& loop : loopsOf(made, loopOfEdge))
        area += std::fabs(loop.area);
    return area < M_PI * widest * widest / 4.0;
}

// The shrink to write, of `made` (from the area's lines and curves) checked against
// `byPolygon` (from its flattened outline, whose straight sweeps meet exactly). Where the two
// part only by the flattening's sag, what either holds beyond the other is as thin as the sag;
// where the copies of curves swept a piece wrongly, the first holds a region outside the true
// shrink, wider on the mean, and often lacks one within it that the sweep cut wrongly. Such
// regions are cut out of `made`, and those it lacks there added from `byPolygon`, into
// `trimmed`, which then follows the flattened shrink's lines there and its curves elsewhere. Where
// the two cannot be compared, parts of the area collapse onto each other exactly (sides as wide
// as twice the distance), and the flattened outline's many short edges then shrink into a wrong
// outline: `made` is kept.
Shape* checkedShrink(Shape& made, Shape& byPolygon, double side, Shape& trimmed)
{
    Shape beyond;
    if (beyond.Booleen(&made, &byPolygon, BooleanDifference, -1) != ShapeDone)
        return &made;
    if (beyond.numberOfEdges() == 0)
        return &made;
    std::vector<std::size_t> loopOfEdge;
    const std::vector<Loop> loops = loopsOf(beyond, loopOfEdge);
    const double widest = shareOf(side, kShrinkAgreementShare);
    // The two are first compared as a whole: the flattened outline's shrink goes astray too
    // (where its many short edges meet), and a region of it alone is no proof.
    double area = 0.0, length = 0.0;
    for (const Loop& loop : loops) {
        area += loop.area;
        length += loop.length;
    }
    if (!(length > 0.0) || 2.0 * std::fabs(area) / length < widest)
        return &made;
    Shape cut;
    std::vector<Geom::Rect> cutBoxes, addedBoxes;
    if (!wideRegionsOf(beyond, widest, cut, cutBoxes, nullptr))
        return &made;
    // Around a region swept wrongly lies often one the sweep cut away: a region the flattened
    // shrink holds beyond the first, as wide on the mean and within the box of one cut out, is
    // added. One apart from them is the flattened shrink's own going astray.
    Shape lacking, added;
    const bool adds = lacking.Booleen(&byPolygon, &made, BooleanDifference, -1) == ShapeDone &&
                      wideRegionsOf(lacking, widest, added, addedBoxes, &cutBoxes);
    Shape kept;
    Shape& cutOut = adds ? kept : trimmed;
    if (cutOut.Booleen(&made, &cut, BooleanDifference, -1) != ShapeDone ||
        (adds && trimmed.Booleen(&kept, &added, BooleanUnion, -1) != ShapeDone))
        return &byPolygon;  // the wrong pieces cannot be mended: the flattened shrink as a whole
    return &trimmed;
}

Result<wxString> offsetSVGPath_Livarot(const wxString& pathData, double distance, int /*joinType*/, double miterRatio,
                                       const wxString& fillRule, double iconSide)
{
    if (!std::isfinite(distance) || !std::isfinite(miterRatio))
        return inputRefused();
    std::unique_ptr<Path> source = readPath(toNarrow(pathData));
    if (source->commands.empty())
        return inputRefused();
    // A small path in a larger icon is measured against the icon: its steps may be as coarse as
    // the icon's share allows, and the sweep has that many fewer crossings to find.
    const double measureSide = std::isfinite(iconSide) && iconSide > 0.0 ? iconSide : 0.0;
    const double drawnSide = std::max(largerSide(*source), measureSide);
    // The sweep rounds every point to a grid of fixed steps, coarse beside a small icon: pieces
    // drawn to overlap by a hair there would meet along a stretch as long as the rounding lets
    // their near-level edges run together. A small path is worked on enlarged by a power of two,
    // which scales back exactly.
    const double enlarge =
        drawnSide > 0.0 && drawnSide < kSweptSide ? std::exp2(std::floor(std::log2(kSweptSide / drawnSide))) : 1.0;
    source->Transform(Geom::Scale(enlarge));
    distance *= enlarge;
    const double side = drawnSide * enlarge;
    auto drawn = [enlarge](Path& path) {
        path.Transform(Geom::Scale(1.0 / enlarge));
        return toWide(path.svg_dump_path(kRewrittenDigits));
    };
    // The flattening only finds where outlines cross: the result is written with the exact
    // lines and curves it was cut from.
    const double tolerance = shareOf(side, kOffsetFlatteningShare);

    WorkingShapes shapes;
    Shape& raw = shapes.first();
    Shape& area = shapes.second();
    Shape& band = shapes.third();

    // The filled area's own outline first: sub-paths that overlap or lie inside the filled area
    // are no edge of it, and offsetting them would cut or grow where nothing is drawn.
    arcsAsCubics(*source);
    flattenFinelyWhereSubpathsMeet(*source, tolerance);
    const std::vector<Cusp> cusps =
        cuspsInsideTheFill(*source, fillRuleFromAttribute_Livarot(fillRule) == FillOddEven, tolerance);
    flattenThroughCrossings(*source, tolerance, distance, cusps);
    const std::vector<CuspSteps> cuspSteps = stepsAlongCusps(*source, cusps, shareOf(side, kClosedGapShare));
    flattenAlongCusps(*source, cuspSteps);
    source->ConvertWithBackData(tolerance, false);
    if (source->points.empty())
        return inputRefused();
    source->Fill(&raw, 0, false, true, false);
    if (const int status = area.ConvertToShape(&raw, fillRuleFromAttribute_Livarot(fillRule), false);
        status != ShapeDone)
        return refusedBy(status);
    if (area.numberOfEdges() < 2)
        return inputRefused();  // a fill without area (an open line) has nothing to grow
    Path outline;
    outline.SetBackData(false);
    Path* const areaSources[1] = {source.get()};
    area.ConvertToForme(&outline, 1, areaSources, false);
    if (distance == 0.0)
        return drawn(outline);

    // Which side of its contours the area lies on: the contours all turn the same way round it.
    outline.Convert(tolerance);
    double turning = 0.0;
    Geom::Point first(0, 0);
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
        if (outline.points[i].kind == polyline_moveto)
            first = outline.points[i].position;
        else
            turning += Geom::cross(outline.points[i - 1].position - first, outline.points[i].position - first);
    }
    const bool areaOnLeft = turning > 0.0;
    withoutVanishingRegions(outline, distance, tolerance);
    if (outline.commands.empty())
        return drawn(outline);
    // Every segment moved away from the area (growing) or into it (shrinking); corners mitred
    // up to the miter length and bevelled beyond. Filled, the contours' own winding and the
    // segments' sweeps give the grown or shrunk area, where the offset folds over itself too.
    const double width = areaOnLeft ? -distance : distance;
    const double miter = std::max(miterRatio, 1.0) * std::fabs(distance);
    // The area moved, its curves fitted within `curveTolerance`, filled into `into`; false when
    // the offset made nothing or was refused.
    auto offsetInto = [&](const Path& contours, Path& offset, Shape& into, int pathId, double curveTolerance) {
        contours.OffsetContours(&offset, width, miter, curveTolerance);
        if (offset.commands.empty())
            return false;
        offset.ConvertWithBackData(tolerance, false);
        raw.Reset(0, 0);
        offset.Fill(&raw, pathId, false, true, areaOnLeft);
        return into.ConvertToShape(&raw, FillPositive, false) == ShapeDone;
    };
    const double curveTolerance = shareOf(side, kOffsetCurveShare);
    Path offset;
    if (!offsetInto(outline, offset, band, 0, curveTolerance))
        return offset.commands.empty() ? inputRefused() : refusedBy(ShapeInputError);
    Path polygonOffset;
    Shape byPolygon, trimmed;
    bool polygonSwept = false, checked = false;
    // A shrink is checked against the shrink of the area's flattened outline; its edges are
    // written back as its lines. A shrink that leaves nothing, or too little to hold a region the
    // check would read, holds nothing beyond it: a far shrink of a dense outline is not swept a
    // second time for nothing. The flattened outline is swept once, when a shrink first needs it.
    auto sweepPolygon = [&]() {
        if (polygonSwept)
            return;
        polygonSwept = true;
        Path polygon;
        Path finer(*source);
        Shape finerArea;
        if (flattenFinelyAtHeadOnNotches(finer, tolerance)) {
            flattenAlongCusps(finer, cuspSteps);
            finer.ConvertWithBackData(tolerance, false);
            raw.Reset(0, 0);
            finer.Fill(&raw, 0, false, true, false);
            if (finerArea.ConvertToShape(&raw, fillRuleFromAttribute_Livarot(fillRule), false) == ShapeDone)
                finerArea.ConvertToForme(&polygon);
        }
        if (polygon.commands.empty())
            area.ConvertToForme(&polygon);
        withoutVanishingRegions(polygon, distance, tolerance);
        checked = offsetInto(polygon, polygonOffset, byPolygon, 1, curveTolerance);
    };
    // The offset as path data, from `offset` (its curves) checked against the flattened one.
    auto write = [&](Path& curves, Path& made) {
        if (distance < 0.0 && band.numberOfEdges() > 0 && !tooSmallToCheck(band, shareOf(side, kShrinkAgreementShare)))
            sweepPolygon();
        Shape* const moved = checked ? checkedShrink(band, byPolygon, side, trimmed) : &band;
        made.Reset();
        made.SetBackData(false);
        Path* const madeSources[2] = {&curves, &polygonOffset};
        moved->ConvertToForme(&made, 2, madeSources, false);
        mergeStraightRuns(made, shareOf(side, kOffsetShortestLineShare));
        withoutNeedles(made, shareOf(side, kOffsetShortestLineShare));
    };
    Path made;
    write(offset, made);
    const double thinnest = shareOf(side, kThinnestShrinkShare);
    // Each side of a part lies within the curves' tolerance of the exact one: a part left out as
    // too thin may be `thinnest` wide in the exact shrink (a crescent where a bend just fails to
    // collapse), and the shrink is then made again with curves fitted far more closely, whose
    // parts are measured instead.
    if (distance < 0.0 && withoutThinRegions(made, thinnest, 2.0 * curveTolerance)) {
        Path closer;
        if (offsetInto(outline, closer, band, 0, curveTolerance * kCloserCurveShare)) {
            write(closer, made);
            withoutThinRegions(made, thinnest, 0.0);
        }
    }
    return drawn(made);
}

Result<std::string> offsetPath(const std::string& pathData, float distance, bool /*unused*/,
                               const std::string& fillRule, double iconSide)
{
    const Result<wxString> wide =
        offsetSVGPath_Livarot(toWide(pathData), distance, JoinMiter, 4.0, toWide(fillRule), iconSide);
    if (!wide)
        return wide.failure();
    return toNarrow(wide.value());
}

wxString simplifySVGPath_Livarot(const wxString& pathData, float tolerance)
{
    return toWide(simplifyPath(toNarrow(pathData), tolerance));
}

std::string simplifyPath(const std::string& pathData, float tolerance)
{
    if (!usablePositive(tolerance))
        return std::string();
    std::unique_ptr<Path> path = readPath(pathData);
    if (path->commands.empty())
        return std::string();
    convertEvenLinesBounded(*path, 0.05);
    path->Simplify(tolerance);
    return path->svg_dump_path(kRewrittenDigits);
}

// ---- plutovg paths ----

std::string serializePlutoVGPath(const plutovg_path_t* path)
{
    std::string out;
    if (path == nullptr)
        return out;
    // Appended piece by piece: this runs over every point of every imported path.
    const auto number = [&out](const char* before, float v) {
        out += before;
        out += floatToStringClean(v, gDecimalPrecision);
    };
    plutovg_path_iterator_t it;
    plutovg_path_iterator_init(&it, path);
    plutovg_point_t pts[3];
    while (plutovg_path_iterator_has_next(&it)) {
        switch (plutovg_path_iterator_next(&it, pts)) {
        case PLUTOVG_PATH_COMMAND_MOVE_TO:
            number("M", pts[0].x);
            number(",", pts[0].y);
            break;
        case PLUTOVG_PATH_COMMAND_LINE_TO:
            number("L", pts[0].x);
            number(",", pts[0].y);
            break;
        case PLUTOVG_PATH_COMMAND_CUBIC_TO:
            number("C", pts[0].x);
            number(",", pts[0].y);
            number(",", pts[1].x);
            number(" ", pts[1].y);
            number(", ", pts[2].x);
            number(" ", pts[2].y);
            out += ' ';
            break;
        case PLUTOVG_PATH_COMMAND_CLOSE: out += "z"; break;
        }
    }
    return out;
}
