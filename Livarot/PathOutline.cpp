// Outline of a stroke built from the path's own commands: straight segments become offset
// straight segments, cubics and arcs become chains of cubics fitted to their offset curves.
// Every sub-path is walked twice, reversed and then forwards, so that each pass draws one
// side; caps close open sub-paths into one contour, closed sub-paths give two contours.
#include "Path.h"

#include "PathArc.h"
#include "PointOps.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using LivarotPoint::finitePoint;

// The outline's curves are split until their middles lie within this share of the half
// width squared (a twentieth of the half width) of the true offset: thicker strokes may bend
// further from it without showing.
constexpr double kOutlineToleranceShare = 0.0025;
// Radii of curvature at or below this count as a corner: the offset curve's speed is not
// scaled by (1 + width / radius) there.
constexpr double kCornerRadius = 0.01;
// A round join's arc gets a radius this much larger than the half width, so that rounding
// never leaves its chord longer than the diameter where the join turns right back.
constexpr double kRoundJoinRadiusMargin = 1.0001;

// The last join position and the half-turn flag. They pair up the two joins drawn at the
// same vertex of a half turn (one side gets a plain line, the other the chosen join). They
// are reset at the start of every outline, so an outline never depends on earlier ones.
struct JoinMemory {
    Geom::Point prevPos{0, 0};
    bool turnInside = true;
};
thread_local JoinMemory joinMemory;

void resetJoinMemory()
{
    joinMemory = JoinMemory{};
}

// Offset side of a direction of travel.
Geom::Point nor(Geom::Point const& t)
{
    return Geom::Point(-t[Geom::Y], t[Geom::X]);
}

// Unit vector, or zero where there is no direction.
Geom::Point unitOrZero(Geom::Point const& v)
{
    double const l = Geom::L2(v);
    if (!(l > 0) || !std::isfinite(l))
        return Geom::Point(0, 0);
    return v / l;
}

bool commandIsFinite(PathDescr const* c)
{
    switch (c->type) {
    case descr_moveto: return finitePoint(static_cast<PathDescrMoveTo const*>(c)->position);
    case descr_lineto: return finitePoint(static_cast<PathDescrLineTo const*>(c)->position);
    case descr_cubicto: {
        auto const* d = static_cast<PathDescrCubicTo const*>(c);
        return finitePoint(d->position) && finitePoint(d->startTangent) && finitePoint(d->endTangent);
    }
    case descr_arcto: {
        auto const* d = static_cast<PathDescrArcTo const*>(c);
        return finitePoint(d->position) && std::isfinite(d->rx) && std::isfinite(d->ry) && std::isfinite(d->angle);
    }
    default: return true;
    }
}

// Where a command ends, given where it starts (forced points and closes do not move).
Geom::Point endOf(PathDescr const* c, Geom::Point const& start)
{
    switch (c->type) {
    case descr_moveto: return static_cast<PathDescrMoveTo const*>(c)->position;
    case descr_lineto: return static_cast<PathDescrLineTo const*>(c)->position;
    case descr_cubicto: return static_cast<PathDescrCubicTo const*>(c)->position;
    case descr_arcto: return static_cast<PathDescrArcTo const*>(c)->position;
    default: return start;
    }
}

// An arc whose radii are flat is drawn as the straight segment SVG makes of it.
bool arcIsFlat(PathDescrArcTo const& a)
{
    return !(a.rx > kDegenerateLength) || !(a.ry > kDegenerateLength);
}

void tagCommand(Path* dest, int index, int piece, double tSt, double tEn)
{
    if (index < 0 || index >= static_cast<int>(dest->commands.size()))
        return;
    PathDescr* d = dest->commands[index].get();
    d->pointIndex = piece;
    d->paramStart = tSt;
    d->paramEnd = tEn;
}

PathDescrLineTo* lastLineTo(Path* dest)
{
    if (dest->commands.empty() || dest->commands.back()->type != descr_lineto)
        return nullptr;
    return static_cast<PathDescrLineTo*>(dest->commands.back().get());
}

// The contour arrives at P + w·n(T) and continues from P − w·n(T).
void addCap(Path* dest, ButtType butt, Geom::Point const& P, Geom::Point const& T, double w)
{
    Geom::Point const n = nor(T);
    switch (butt) {
    case ButtRound:
        dest->ArcTo(P + w * T, w, w, 0, false, true);
        dest->ArcTo(P - w * n, w, w, 0, false, true);
        break;
    case ButtSquare:
        dest->LineTo(P + w * n + w * T);
        dest->LineTo(P - w * n + w * T);
        dest->LineTo(P - w * n);
        break;
    case ButtPointed:
        dest->LineTo(P + w * T);
        dest->LineTo(P - w * n);
        break;
    default: dest->LineTo(P - w * n); break;
    }
}

// A sub-path that never leaves its start point: a dot with round or square caps, nothing
// with the others (their stroke has no area).
void addDot(Path* dest, ButtType butt, Geom::Point const& P, double w)
{
    if (butt != ButtRound && butt != ButtSquare)
        return;
    Geom::Point const T(1, 0);
    dest->MoveTo(P + w * nor(-T));
    addCap(dest, butt, P, -T, w);
    addCap(dest, butt, P, T, w);
    dest->Close();
}

// Whether a segment command, starting at `cur`, would draw anything in the walk.
bool drawsSomething(PathDescr const* c, Geom::Point const& cur)
{
    switch (c->type) {
    case descr_lineto:
    case descr_cubicto:
    case descr_arcto: return !Path::IsNulCurve(c, cur);
    default: return false;
    }
}

struct Walker {
    Path const& src;
    Path* dest;
    Path::outline_callbacks& calls;
    double tol;
    double width;
    JoinType join;
    double miter;
};

// The one-sided walk of commands [off, off + count) starting at `start` (or at a move-to
// that opens the range). See Path::SubContractOutline.
void walk(Walker const& w, int off, int count, Geom::Point start, bool closeIfNeeded, bool skipMoveto,
          Geom::Point& lastP, Geom::Point& lastT)
{
    Path* dest = w.dest;
    double const width = w.width;
    int curP = 0;
    Geom::Point curX = start;
    if (count > 0 && w.src.commands[off]->type == descr_moveto) {
        curX = static_cast<PathDescrMoveTo const*>(w.src.commands[off].get())->position;
        curP = 1;
    }
    Geom::Point curT(0, 0);
    Geom::Point firstP(0, 0), firstT(0, 0);
    bool doFirst = true;

    Path::outline_callback_data data;
    data.orig = const_cast<Path*>(&w.src);
    data.dest = dest;

    auto closeContour = [&](int piece) {
        if (doFirst)
            return;
        if (Geom::LInfty(curX - firstP) < kDegenerateLength) {
            Path::OutlineJoin(dest, firstP, curT, firstT, width, w.join, w.miter, descr_close);
            dest->Close();
        } else {
            Geom::Point const t =
                Geom::L2(firstP - curX) > kNumericZero ? unitOrZero(firstP - curX) : Geom::Point(0, 0);
            Geom::Point const m = nor(t);
            Path::OutlineJoin(dest, curX, curT, m, width, w.join, w.miter, descr_close);
            int const n = dest->LineTo(firstP + width * m);
            tagCommand(dest, n, piece, 0, 1);
            Path::OutlineJoin(dest, firstP, m, firstT, width, w.join, w.miter, descr_close);
            dest->Close();
            curX = firstP;
            curT = m;
        }
    };

    // Starts a segment whose start normal is stNor.
    auto beginSegment = [&](Geom::Point const& stPos, Geom::Point const& stNor, int type) {
        if (doFirst) {
            doFirst = false;
            firstP = stPos;
            firstT = stNor;
            if (skipMoveto)
                skipMoveto = false;
            else
                dest->MoveTo(curX + width * stNor);
        } else {
            Path::OutlineJoin(dest, curX, curT, stNor, width, w.join, w.miter, type);
        }
    };

    auto lineSegment = [&](int piece, Geom::Point const& nextX) {
        PathDescrLineTo const line(nextX);
        Geom::Point stPos, stTgt, enPos, enTgt;
        double stLen, enLen;
        Path::TangentOnSegAt(0, curX, line, stPos, stTgt, stLen);
        Path::TangentOnSegAt(1, curX, line, enPos, enTgt, enLen);
        lastP = enPos;
        lastT = enTgt;
        Geom::Point const stNor = nor(stTgt);
        Geom::Point const enNor = nor(enTgt);
        beginSegment(stPos, stNor, descr_lineto);
        int const n = dest->LineTo(nextX + width * enNor);
        tagCommand(dest, n, piece, 0, 1);
        curX = nextX;
        curT = enNor;
    };

    // What a cubic and an arc from curX to `to` share: the end direction remembered, the
    // join to what came before, the piece's ends set for the callback. Returns the end normal.
    auto beginCurve = [&](Geom::Point const& stPos, Geom::Point const& stTgt, Geom::Point const& enPos,
                          Geom::Point const& enTgt, int type, Geom::Point const& to) {
        lastP = enPos;
        lastT = enTgt;
        beginSegment(stPos, nor(stTgt), type);
        data.piece = curP;
        data.tSt = 0;
        data.tEn = 1;
        data.x1 = curX[Geom::X];
        data.y1 = curX[Geom::Y];
        data.x2 = to[Geom::X];
        data.y2 = to[Geom::Y];
        return nor(enTgt);
    };

    for (; curP < count; ++curP) {
        PathDescr const* cmd = w.src.commands[off + curP].get();
        switch (cmd->type) {
        case descr_moveto:
            // A move inside the range ends the running contour and starts another.
            if (closeIfNeeded)
                closeContour(curP);
            doFirst = true;
            curX = static_cast<PathDescrMoveTo const*>(cmd)->position;
            break;
        case descr_close:
            closeContour(curP);
            doFirst = true;
            break;
        case descr_lineto: {
            if (Path::IsNulCurve(cmd, curX))
                break;
            lineSegment(curP, static_cast<PathDescrLineTo const*>(cmd)->position);
            break;
        }
        case descr_cubicto: {
            auto const* c = static_cast<PathDescrCubicTo const*>(cmd);
            if (Path::IsNulCurve(cmd, curX))
                break;
            Geom::Point stPos, stTgt, enPos, enTgt;
            double stLen = 0, stRad = 0, enLen = 0, enRad = 0;
            Path::TangentOnCubAt(0, curX, *c, false, stPos, stTgt, stLen, stRad);
            Path::TangentOnCubAt(1, curX, *c, true, enPos, enTgt, enLen, enRad);
            Geom::Point const enNor = beginCurve(stPos, stTgt, enPos, enTgt, descr_cubicto, c->position);
            data.c.dx1 = c->startTangent[Geom::X];
            data.c.dy1 = c->startTangent[Geom::Y];
            data.c.dx2 = c->endTangent[Geom::X];
            data.c.dy2 = c->endTangent[Geom::Y];
            w.calls.cubicto(&data, w.tol, width);
            curX = c->position;
            curT = enNor;
            break;
        }
        case descr_arcto: {
            auto const* a = static_cast<PathDescrArcTo const*>(cmd);
            if (Path::IsNulCurve(cmd, curX))
                break;
            if (arcIsFlat(*a)) {
                lineSegment(curP, a->position);
                break;
            }
            Geom::Point stPos, stTgt, enPos, enTgt;
            double stLen = 0, stRad = 0, enLen = 0, enRad = 0;
            Path::TangentOnArcAt(0, curX, *a, stPos, stTgt, stLen, stRad);
            Path::TangentOnArcAt(1, curX, *a, enPos, enTgt, enLen, enRad);
            Geom::Point const enNor = beginCurve(stPos, stTgt, enPos, enTgt, descr_arcto, a->position);
            data.a.rx = a->rx;
            data.a.ry = a->ry;
            data.a.angle = a->angle;
            data.a.clock = a->clockwise;
            data.a.large = a->largeArc;
            w.calls.arcto(&data, w.tol, width);
            curX = a->position;
            curT = enNor;
            break;
        }
        default:
            // Forced points and unknown commands draw nothing and move nothing.
            break;
        }
    }
}

// One sub-path of the command list: [first, end), where `first` may or may not be a move-to.
struct SubPath {
    int first;  // first command (a move-to when the sub-path has one)
    int end;    // one past the last command
    Geom::Point start;
    int firstSeg;  // first command after the move-to
    int lastSeg;   // last command that is not a close
    bool closed;
};

// Cuts the command list into sub-paths: at every move-to, and after every close (a segment
// that follows a close starts at the closed sub-path's start point, as in SVG).
std::vector<SubPath> cutSubPaths(Path const& p)
{
    std::vector<SubPath> out;
    int const n = static_cast<int>(p.commands.size());
    Geom::Point cur(0, 0);
    Geom::Point subStart(0, 0);
    int i = 0;
    while (i < n) {
        SubPath sp{};
        sp.first = i;
        if (p.commands[i]->type == descr_moveto) {
            subStart = cur = static_cast<PathDescrMoveTo const*>(p.commands[i].get())->position;
            ++i;
        } else {
            subStart = cur;
        }
        sp.start = subStart;
        sp.firstSeg = i;
        while (i < n && p.commands[i]->type != descr_moveto) {
            int const t = p.commands[i]->type;
            cur = endOf(p.commands[i].get(), cur);
            ++i;
            if (t == descr_close) {
                cur = subStart;
                break;
            }
        }
        sp.end = i;
        sp.lastSeg = sp.end - 1;
        while (sp.lastSeg >= sp.firstSeg && p.commands[sp.lastSeg]->type == descr_close)
            --sp.lastSeg;
        sp.closed = sp.end > sp.firstSeg && p.commands[sp.end - 1]->type == descr_close;
        out.push_back(sp);
    }
    return out;
}

// Fills `rev` with the sub-path drawn backwards: a move to its end, then every segment in
// reverse order; forced points and closes are left out.
void buildReversed(Path const& p, SubPath const& sp, Path& rev)
{
    rev.Reset();
    std::vector<Geom::Point> starts;
    starts.reserve(sp.lastSeg - sp.firstSeg + 1);
    Geom::Point cur = sp.start;
    for (int i = sp.firstSeg; i <= sp.lastSeg; ++i) {
        starts.push_back(cur);
        cur = endOf(p.commands[i].get(), cur);
    }
    rev.MoveTo(cur);
    for (int i = sp.lastSeg; i >= sp.firstSeg; --i) {
        PathDescr const* c = p.commands[i].get();
        Geom::Point const& st = starts[i - sp.firstSeg];
        switch (c->type) {
        case descr_lineto: rev.LineTo(st); break;
        case descr_cubicto: {
            auto const* d = static_cast<PathDescrCubicTo const*>(c);
            rev.CubicTo(st, -d->endTangent, -d->startTangent);
            break;
        }
        case descr_arcto: {
            auto const* d = static_cast<PathDescrArcTo const*>(c);
            rev.ArcTo(st, d->rx, d->ry, d->angle, d->largeArc, !d->clockwise);
            break;
        }
        default: break;
        }
    }
}

bool anythingDrawn(Path const& p, SubPath const& sp)
{
    Geom::Point cur = sp.start;
    for (int i = sp.firstSeg; i <= sp.lastSeg; ++i) {
        PathDescr const* c = p.commands[i].get();
        if (drawsSomething(c, cur))
            return true;
    }
    return false;
}

// Guards shared by the three outline forms; false when nothing is to be drawn.
bool prepareOutline(Path& self, Path* dest, double width)
{
    if (self.flags & Path::descr_doing_subpath)
        self.CloseSubpath();
    if (self.commands.size() < 2 || dest == nullptr)
        return false;
    resetJoinMemory();
    dest->Reset();
    dest->SetBackData(false);
    // Input that is not a number gives no outline rather than one made of NaN.
    if (!std::isfinite(width))
        return false;
    for (auto const& c : self.commands) {
        if (!commandIsFinite(c.get()))
            return false;
    }
    return true;
}

}  // namespace

void Path::Outline(Path* dest, double width, JoinType join, ButtType butt, double miter, double tolerance)
{
    if (!prepareOutline(*this, dest, width))
        return;
    // Both sides are drawn anyway; a negative width would only turn every contour round.
    width = std::fabs(width);
    outline_callbacks calls;
    calls.cubicto = StdCubicTo;
    calls.arcto = StdArcTo;
    double const squaredTolerance =
        tolerance > 0.0 && std::isfinite(tolerance) ? tolerance * tolerance : kOutlineToleranceShare * width * width;
    Walker const w{*this, dest, calls, squaredTolerance, width, join, miter};

    Geom::Point endPos(0, 0), endTgt(0, 0);
    Path rev;
    Walker const wr{rev, dest, calls, w.tol, width, join, miter};

    for (SubPath const& sp : cutSubPaths(*this)) {
        if (sp.lastSeg < sp.firstSeg)
            continue;  // a lone move-to
        if (!anythingDrawn(*this, sp)) {
            addDot(dest, butt, sp.start, width);
            continue;
        }
        buildReversed(*this, sp, rev);
        if (sp.closed) {
            rev.Close();
            walk(wr, 0, static_cast<int>(rev.commands.size()), Geom::Point(0, 0), true, false, endPos, endTgt);
            walk(w, sp.first, sp.lastSeg + 2 - sp.first, sp.start, true, false, endPos, endTgt);
        } else {
            walk(wr, 0, static_cast<int>(rev.commands.size()), Geom::Point(0, 0), false, false, endPos, endTgt);
            addCap(dest, butt, endPos, endTgt, width);
            walk(w, sp.first, sp.lastSeg + 1 - sp.first, sp.start, false, true, endPos, endTgt);
            addCap(dest, butt, endPos, endTgt, width);
            dest->Close();
        }
    }
}

void Path::OutsideOutline(Path* dest, double width, JoinType join, ButtType /*butt*/, double miter)
{
    if (!prepareOutline(*this, dest, width))
        return;
    outline_callbacks calls;
    calls.cubicto = StdCubicTo;
    calls.arcto = StdArcTo;
    Walker const w{*this, dest, calls, kOutlineToleranceShare * width * width, width, join, miter};
    Geom::Point endPos(0, 0), endTgt(0, 0);
    walk(w, 0, static_cast<int>(commands.size()), Geom::Point(0, 0), true, false, endPos, endTgt);
}

void Path::InsideOutline(Path* dest, double width, JoinType join, ButtType /*butt*/, double miter)
{
    if (!prepareOutline(*this, dest, width))
        return;
    outline_callbacks calls;
    calls.cubicto = StdCubicTo;
    calls.arcto = StdArcTo;
    Path rev;
    Walker const wr{rev, dest, calls, kOutlineToleranceShare * width * width, width, join, miter};
    Geom::Point endPos(0, 0), endTgt(0, 0);
    for (SubPath const& sp : cutSubPaths(*this)) {
        if (sp.lastSeg < sp.firstSeg)
            continue;
        buildReversed(*this, sp, rev);
        rev.Close();
        walk(wr, 0, static_cast<int>(rev.commands.size()), Geom::Point(0, 0), true, false, endPos, endTgt);
    }
}

void Path::SubContractOutline(int off, int num_pd, Path* dest, outline_callbacks& calls, double tolerance, double width,
                              JoinType join, ButtType /*butt*/, double miter, bool closeIfNeeded, bool skipMoveto,
                              Geom::Point& lastP, Geom::Point& lastT)
{
    int const n = static_cast<int>(commands.size());
    if (dest == nullptr || off < 0 || num_pd <= 0 || off >= n || calls.cubicto == nullptr || calls.arcto == nullptr)
        return;
    if (num_pd > n - off)
        num_pd = n - off;
    Walker const w{*this, dest, calls, tolerance, width, join, miter};
    walk(w, off, num_pd, Geom::Point(0, 0), closeIfNeeded, skipMoveto, lastP, lastT);
}

void Path::OutlineJoin(Path* dest, Geom::Point pos, Geom::Point stNor, Geom::Point enNor, double width, JoinType join,
                       double miter, int nType)
{
    if (pos == joinMemory.prevPos)
        joinMemory.turnInside = !joinMemory.turnInside;
    joinMemory.prevPos = pos;

    double const angSi = Geom::cross(stNor, enNor);
    if (std::fabs(angSi) < kNumericZeroFine && Geom::dot(stNor, enNor) > 0)
        return;  // straight on

    if ((angSi > 0 && width >= 0) || (angSi < 0 && width < 0)) {
        // Inside: between two lines turning by less than 90 degrees the previous offset line
        // simply ends where it crosses the next one.
        PathDescrLineTo* last = lastLineTo(dest);
        if (last != nullptr && nType == descr_lineto) {
            Geom::Point const biss = unitOrZero(nor(stNor - enNor));
            double const c = Geom::dot(biss, enNor);
            if (std::fabs(c) > M_SQRT1_2) {
                last->position = pos + (width / c) * biss;
                return;
            }
        }
        dest->LineTo(pos + width * enNor);
        return;
    }
    if (angSi == 0 && joinMemory.turnInside) {
        dest->LineTo(pos + width * enNor);
        return;
    }

    switch (join) {
    case JoinRound:
        if (width > 0)
            dest->ArcTo(pos + width * enNor, kRoundJoinRadiusMargin * width, kRoundJoinRadiusMargin * width, 0, false,
                        true);
        else
            dest->ArcTo(pos + width * enNor, -kRoundJoinRadiusMargin * width, -kRoundJoinRadiusMargin * width, 0, false,
                        false);
        break;
    case JoinMiter: {
        Geom::Point const biss = unitOrZero(nor(stNor - enNor));
        double const c = Geom::dot(biss, enNor);
        double const l = width / c;
        if (!(std::fabs(l) <= miter)) {
            dest->LineTo(pos + width * enNor);
            break;
        }
        Geom::Point const tip = pos + l * biss;
        if (PathDescrLineTo* last = lastLineTo(dest))
            last->position = tip;
        else
            dest->LineTo(tip);
        if (nType == descr_close) {
            // The contour now starts at the tip when its first segment is a line.
            int lastMove = -1;
            for (int i = static_cast<int>(dest->commands.size()) - 1; i >= 0; --i) {
                if (dest->commands[i]->type == descr_moveto) {
                    lastMove = i;
                    break;
                }
            }
            if (lastMove >= 0 && lastMove + 1 < static_cast<int>(dest->commands.size()) &&
                dest->commands[lastMove + 1]->type == descr_lineto) {
                static_cast<PathDescrMoveTo*>(dest->commands[lastMove].get())->position = tip;
            } else {
                dest->LineTo(pos + width * enNor);
            }
        } else if (nType != descr_lineto) {
            dest->LineTo(pos + width * enNor);
        }
        break;
    }
    default: dest->LineTo(pos + width * enNor); break;
    }
}

void Path::StdCubicTo(outline_callback_data* data, double tol, double width)
{
    RecStdCubicTo(data, tol, width, 8);
}

void Path::StdArcTo(outline_callback_data* data, double tol, double width)
{
    data->a.stA = 0.0;
    data->a.enA = 1.0;
    RecStdArcTo(data, tol, width, 8);
}

namespace {

// The centre line at one parameter: position, unit tangent, speed, radius of curvature.
struct CentreSample {
    Geom::Point pos, tgt;
    double len = 0, rad = 0;
};

// Offsets one part of a curve by `width` as a single cubic, from the centre line at the
// part's ends and middle; `sweep` scales the samples' speeds to the part's parameter span.
// Appends the cubic to the outline, tagged with [tSt, tEn], and returns true when no split
// is left (`lev` spent) or its middle lies within `tol` (squared) of the true offset
// middle; otherwise appends nothing and returns false, so the caller splits the part.
bool emitOffsetCubic(Path::outline_callback_data const* data, double tSt, double tEn, double tol, double width, int lev,
                     double sweep, CentreSample const& st, CentreSample const& mi, CentreSample const& en,
                     CentreSample const& firstQuarter, CentreSample const& lastQuarter)
{
    // The offset curve runs faster or slower than the centre line by (1 + w/r).
    double const stGl = std::fabs(st.rad) > kCornerRadius ? st.len * sweep * (1 + width / st.rad) : st.len * sweep;
    double const enGl = std::fabs(en.rad) > kCornerRadius ? en.len * sweep * (1 + width / en.rad) : en.len * sweep;
    Geom::Point const candSt = st.pos + width * nor(st.tgt);
    Geom::Point const candEn = en.pos + width * nor(en.tgt);
    PathDescrCubicTo const cand(candEn, stGl * st.tgt, enGl * en.tgt);

    // The last level writes its candidate whether it fits or not, and says so.
    bool emit = lev <= 0 && data->misfit == nullptr;
    if (!emit) {
        Geom::Point q, qT;
        double qLen = 0, qRad = 0;
        Path::TangentOnCubAt(0.5, candSt, cand, false, q, qT, qLen, qRad);
        Geom::Point const r = mi.pos + width * nor(mi.tgt);
        emit = Geom::L2sq(r - q) <= tol;
        // A middle that fits says little about a part whose curvature changes along it: the
        // quarters are measured across the offset curve, where a slip along it does not count.
        for (auto const& [at, sample] : {std::pair<double, CentreSample const&>(0.25, firstQuarter),
                                         std::pair<double, CentreSample const&>(0.75, lastQuarter)}) {
            if (!emit)
                break;
            Path::TangentOnCubAt(at, candSt, cand, false, q, qT, qLen, qRad);
            Geom::Point const across = nor(sample.tgt);
            double const off = Geom::dot(q - (sample.pos + width * across), across);
            emit = off * off <= tol;
        }
        if (!emit && lev <= 0) {
            *data->misfit = true;
            emit = true;
        }
    }
    if (emit) {
        int const n = data->dest->CubicTo(cand.position, cand.startTangent, cand.endTangent);
        tagCommand(data->dest, n, data->piece, tSt, tEn);
    }
    return emit;
}

}  // namespace

void Path::RecStdCubicTo(outline_callback_data* data, double tol, double width, int lev)
{
    Geom::Point const initial(data->x1, data->y1);
    PathDescrCubicTo const temp(Geom::Point(data->x2, data->y2), Geom::Point(data->c.dx1, data->c.dy1),
                                Geom::Point(data->c.dx2, data->c.dy2));
    CentreSample st, mi, en;
    TangentOnCubAt(0.0, initial, temp, false, st.pos, st.tgt, st.len, st.rad);
    TangentOnCubAt(0.5, initial, temp, false, mi.pos, mi.tgt, mi.len, mi.rad);
    TangentOnCubAt(1.0, initial, temp, true, en.pos, en.tgt, en.len, en.rad);
    CentreSample q1, q3;
    TangentOnCubAt(0.25, initial, temp, false, q1.pos, q1.tgt, q1.len, q1.rad);
    TangentOnCubAt(0.75, initial, temp, false, q3.pos, q3.tgt, q3.len, q3.rad);
    if (emitOffsetCubic(data, data->tSt, data->tEn, tol, width, lev, 1.0, st, mi, en, q1, q3))
        return;

    outline_callback_data half = *data;
    double const mid = 0.5 * (data->tSt + data->tEn);
    half.tEn = mid;
    half.x2 = mi.pos[Geom::X];
    half.y2 = mi.pos[Geom::Y];
    half.c.dx1 = 0.5 * st.len * st.tgt[Geom::X];
    half.c.dy1 = 0.5 * st.len * st.tgt[Geom::Y];
    half.c.dx2 = 0.5 * mi.len * mi.tgt[Geom::X];
    half.c.dy2 = 0.5 * mi.len * mi.tgt[Geom::Y];
    RecStdCubicTo(&half, tol, width, lev - 1);

    half = *data;
    half.tSt = mid;
    half.x1 = mi.pos[Geom::X];
    half.y1 = mi.pos[Geom::Y];
    half.c.dx1 = 0.5 * mi.len * mi.tgt[Geom::X];
    half.c.dy1 = 0.5 * mi.len * mi.tgt[Geom::Y];
    half.c.dx2 = 0.5 * en.len * en.tgt[Geom::X];
    half.c.dy2 = 0.5 * en.len * en.tgt[Geom::Y];
    RecStdCubicTo(&half, tol, width, lev - 1);
}

void Path::RecStdArcTo(outline_callback_data* data, double tol, double width, int lev)
{
    Geom::Point const initial(data->x1, data->y1);
    PathDescrArcTo const temp(Geom::Point(data->x2, data->y2), data->a.rx, data->a.ry, data->a.angle, data->a.large,
                              data->a.clock);
    double const a0 = data->a.stA;
    double const a1 = data->a.enA;
    double const am = 0.5 * (a0 + a1);
    CentreSample st, mi, en;
    TangentOnArcAt(a0, initial, temp, st.pos, st.tgt, st.len, st.rad);
    TangentOnArcAt(am, initial, temp, mi.pos, mi.tgt, mi.len, mi.rad);
    TangentOnArcAt(a1, initial, temp, en.pos, en.tgt, en.len, en.rad);
    CentreSample q1, q3;
    TangentOnArcAt(a0 + 0.25 * (a1 - a0), initial, temp, q1.pos, q1.tgt, q1.len, q1.rad);
    TangentOnArcAt(a0 + 0.75 * (a1 - a0), initial, temp, q3.pos, q3.tgt, q3.len, q3.rad);

    // Angle swept by this part of the arc (the evaluators' speed is per radian).
    double sweep = 0;
    LivarotArc::Geometry g;
    if (LivarotArc::solve(initial, temp.position, temp.rx, temp.ry, temp.angle * M_PI / 180.0, temp.largeArc,
                          temp.clockwise, g))
        sweep = std::fabs(g.endAngle - g.startAngle) * (a1 - a0);
    if (emitOffsetCubic(data, a0, a1, tol, width, lev, sweep, st, mi, en, q1, q3))
        return;

    outline_callback_data half = *data;
    half.a.enA = am;
    RecStdArcTo(&half, tol, width, lev - 1);
    half = *data;
    half.a.stA = am;
    RecStdArcTo(&half, tol, width, lev - 1);
}
