// Building, state and queries of the command list and its polyline cache.
#include "Path.h"

#include <2geom/exception.h>

#include <algorithm>

// Clones are appended in the source's order, so the command indices held in points and
// forcedSubdivisions mean the same commands in the copy.
Path::Path(Path const& other)
    : flags(other.flags), points(other.points), hasBackData(other.hasBackData),
      hasClosedSubpath(other.hasClosedSubpath), forcedSubdivisions(other.forcedSubdivisions)
{
    commands.reserve(other.commands.size());
    for (auto const& c : other.commands)
        commands.emplace_back(c->clone());
}

Path& Path::operator=(Path const& other)
{
    if (this != &other) {
        // The copy is finished before anything here is replaced, so an exception while cloning
        // leaves this path as it was; the move that follows cannot throw.
        Path tmp(other);
        *this = std::move(tmp);
    }
    return *this;
}

// ---- building ----

int Path::appendCommand(PathDescr* d)
{
    // The list's unique_ptr takes ownership of d, so callers pass a newly allocated command and
    // never delete it.
    commands.emplace_back(d);
    return static_cast<int>(commands.size()) - 1;
}

void Path::insertCommand(PathDescr* d, int at)
{
    // Commands from `at` on move up by one. Indices already stored in points or forcedSubdivisions
    // are not renumbered, so they still count in the old order.
    commands.insert(commands.begin() + at, std::unique_ptr<PathDescr>(d));
}

int Path::MoveTo(Geom::Point const& p)
{
    // A sub-path still open is ended without a close command, so it stays an open outline.
    if (flags & descr_doing_subpath)
        CloseSubpath();
    int const n = appendCommand(new PathDescrMoveTo(p));
    flags |= descr_doing_subpath;
    return n;
}

int Path::LineTo(Geom::Point const& p)
{
    // With no sub-path open there is no start to draw from, so the end point becomes a move-to:
    // LineTo (5,5) on an empty path stores a move-to there and returns 0. The same happens right
    // after Close, which clears the flag.
    if (!(flags & descr_doing_subpath))
        return MoveTo(p);
    return appendCommand(new PathDescrLineTo(p));
}

int Path::CubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent)
{
    // Here only the end point survives; both tangents are dropped with the curve.
    if (!(flags & descr_doing_subpath))
        return MoveTo(p);
    return appendCommand(new PathDescrCubicTo(p, startTangent, endTangent));
}

int Path::ArcTo(Geom::Point const& p, double rx, double ry, double angle, bool largeArc, bool clockwise)
{
    if (!(flags & descr_doing_subpath))
        return MoveTo(p);
    return appendCommand(new PathDescrArcTo(p, rx, ry, angle, largeArc, clockwise));
}

int Path::Close()
{
    if (!(flags & descr_doing_subpath))
        return -1;
    // The flag goes down before the command is added, so a second Close in a row returns -1 and
    // adds nothing.
    flags &= ~descr_doing_subpath;
    int const n = appendCommand(new PathDescrClose());
    hasClosedSubpath = true;
    return n;
}

int Path::ForcePoint()
{
    if (!(flags & descr_doing_subpath) || commands.empty())
        return -1;
    return appendCommand(new PathDescrForced());
}

void Path::CloseSubpath()
{
    // Only the state changes and no command is added, which is what sets this apart from Close.
    flags &= ~descr_doing_subpath;
}

// ---- inserting ----

namespace {
// -1: refuse; 1: append; 0: insert in the middle.
int insertMode(int at, std::size_t size)
{
    // For a list of 3, positions 0 to 2 insert, 3 appends, and -1 or 4 is refused. The sign is
    // tested first because a negative value cast to size_t would turn into a huge one.
    if (at < 0 || static_cast<std::size_t>(at) > size)
        return -1;
    return static_cast<std::size_t>(at) == size ? 1 : 0;
}
}  // namespace

void Path::InsertMoveTo(Geom::Point const& p, int at)
{
    switch (insertMode(at, commands.size())) {
    // Appending goes through the building method, so the open sub-path flag follows; an insertion
    // in the middle leaves the flags alone.
    case 1: MoveTo(p); break;
    case 0: insertCommand(new PathDescrMoveTo(p), at); break;
    default: break;
    }
}

void Path::InsertLineTo(Geom::Point const& p, int at)
{
    switch (insertMode(at, commands.size())) {
    // At the end of the list this may turn into a move-to when no sub-path is open; in the middle
    // it is stored as a line-to whatever stands before it.
    case 1: LineTo(p); break;
    case 0: insertCommand(new PathDescrLineTo(p), at); break;
    default: break;
    }
}

void Path::InsertCubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent, int at)
{
    switch (insertMode(at, commands.size())) {
    case 1: CubicTo(p, startTangent, endTangent); break;
    case 0: insertCommand(new PathDescrCubicTo(p, startTangent, endTangent), at); break;
    default: break;
    }
}

void Path::InsertArcTo(Geom::Point const& p, double rx, double ry, double angle, bool largeArc, bool clockwise, int at)
{
    switch (insertMode(at, commands.size())) {
    case 1: ArcTo(p, rx, ry, angle, largeArc, clockwise); break;
    case 0: insertCommand(new PathDescrArcTo(p, rx, ry, angle, largeArc, clockwise), at); break;
    default: break;
    }
}

void Path::InsertForcePoint(int at)
{
    switch (insertMode(at, commands.size())) {
    case 1: ForcePoint(); break;
    case 0: insertCommand(new PathDescrForced(), at); break;
    default: break;
    }
}

// ---- state ----

void Path::Reset()
{
    commands.clear();
    forcedSubdivisions.clear();
    flags = 0;
}

void Path::SetBackData(bool on)
{
    // Points made under the other setting would have the wrong back data, so a change empties the
    // polyline and it has to be converted again. Setting the same value keeps it.
    if (on != hasBackData) {
        hasBackData = on;
        ResetPoints();
    }
}

void Path::Copy(Path* source)
{
    if (source == nullptr)
        return;
    // Comes before the self check, so copying a path onto itself still empties its polyline.
    // Unlike assignment, the source's points are not taken over, and this path keeps its own back
    // data setting.
    ResetPoints();
    if (source == this)
        return;  // deleting our own commands first would lose them
    commands.clear();
    commands.reserve(source->commands.size());
    for (auto const& c : source->commands)
        commands.emplace_back(c->clone());
    hasClosedSubpath = source->hasClosedSubpath;
    forcedSubdivisions = source->forcedSubdivisions;
}

// ---- polyline points ----

int Path::AddPoint(Geom::Point const& p, bool isMove)
{
    // The two overloads hand over to each other on opposite values of hasBackData, so a call is
    // passed on at most once. A point given without a command gets index -1 here.
    if (hasBackData)
        return AddPoint(p, -1, 0.0, isMove);
    // A point exactly equal to the last one would make an edge of no length, so it is skipped and
    // -1 returned. A move-to is kept even then, since it starts a sub-path.
    if (!isMove && !points.empty() && points.back().position == p)
        return -1;
    points.push_back({isMove ? polyline_moveto : polyline_lineto, p, -1, 0.0, false});
    return static_cast<int>(points.size()) - 1;
}

int Path::AddPoint(Geom::Point const& p, int commandIndex, double param, bool isMove)
{
    if (!hasBackData)
        return AddPoint(p, isMove);
    if (!isMove && !points.empty() && points.back().position == p)
        return -1;
    points.push_back({isMove ? polyline_moveto : polyline_lineto, p, commandIndex, param, false});
    return static_cast<int>(points.size()) - 1;
}

int Path::AddForcedPoint()
{
    // A forced point repeats the last one, and only directly after a line-to point: after a
    // move-to or another forced point nothing is added.
    if (points.empty() || points.back().kind != polyline_lineto)
        return -1;
    // Taken by value because push_back may reallocate the vector, which would leave a reference
    // into it dangling.
    path_lineto const last = points.back();
    if (hasBackData)
        points.push_back({polyline_forced, last.position, last.commandIndex, last.param, false});
    else
        points.push_back({polyline_forced, last.position, -1, 0.0, false});
    return static_cast<int>(points.size()) - 1;
}

// ---- queries ----

Geom::Point Path::PrevPoint(int i) const
{
    // Close and forced commands take the end of the command before them; walk back
    // instead of recursing, and treat "before the first command" as the origin.
    while (i >= 0 && i < static_cast<int>(commands.size())) {
        PathDescr const* d = commands[i].get();
        Geom::Point p;
        // For move (1,2), line (5,2), close, asking for index 2 steps back over the close and
        // gives (5,2), not the sub-path's start.
        if (drawingEnd(d, p))
            return p;
        if (d->type != descr_close && d->type != descr_forced)
            return Geom::Point(0, 0);
        --i;
    }
    return Geom::Point(0, 0);
}

bool Path::IsLineSegment(int i) const
{
    // A close command answers false here, although PointAndTangentAt evaluates it as a straight
    // line.
    return i >= 0 && i < static_cast<int>(commands.size()) && commands[i]->type == descr_lineto;
}

void Path::FastBBox(double& left, double& top, double& right, double& bottom) const
{
    left = top = right = bottom = 0;
    // The first end point replaces the zeros instead of being merged with them; a lone end at
    // (5,5) gives a box of just that point, not one reaching to the origin. Only end points count,
    // so a curve may bulge beyond the box.
    bool empty = true;
    for (auto const& c : commands) {
        Geom::Point p;
        if (!drawingEnd(c.get(), p))
            continue;
        if (empty) {
            left = right = p[Geom::X];
            top = bottom = p[Geom::Y];
            empty = false;
        } else {
            left = std::min(left, p[Geom::X]);
            right = std::max(right, p[Geom::X]);
            top = std::min(top, p[Geom::Y]);
            bottom = std::max(bottom, p[Geom::Y]);
        }
    }
}

void Path::PolylineBoundingBox(double& left, double& top, double& right, double& bottom) const
{
    left = top = right = bottom = 0;
    if (points.empty())
        return;
    // Works on the cached polyline, so the box is all zeros until a conversion has filled it, and
    // follows curves only as closely as they were flattened.
    left = right = points[0].position[Geom::X];
    top = bottom = points[0].position[Geom::Y];
    for (auto const& pt : points) {
        left = std::min(left, pt.position[Geom::X]);
        right = std::max(right, pt.position[Geom::X]);
        top = std::min(top, pt.position[Geom::Y]);
        bottom = std::max(bottom, pt.position[Geom::Y]);
    }
}

void Path::PointAt(int i, double t, Geom::Point& out) const
{
    Geom::Point tangent;
    PointAndTangentAt(i, t, out, tangent);
}

void Path::PointAndTangentAt(int i, double t, Geom::Point& out, Geom::Point& tangent) const
{
    // An index out of range leaves both results at zero.
    out = Geom::Point(0, 0);
    tangent = Geom::Point(0, 0);
    int const n = static_cast<int>(commands.size());
    if (i < 0 || i >= n)
        return;
    PathDescr const* d = commands[i].get();
    double len = 0, rad = 0;
    switch (d->type) {
    case descr_moveto:
        // The start of the segment that follows; its own position when none follows.
        out = static_cast<PathDescrMoveTo const*>(d)->position;
        // The command after is evaluated at its start, whatever t was asked for, which gives the
        // move-to a direction. Another move-to is not in the list, so this recurses one level
        // only; before it or a forced point the tangent stays zero.
        if (i + 1 < n) {
            int const next = commands[i + 1]->type;
            if (next == descr_lineto || next == descr_cubicto || next == descr_arcto || next == descr_close)
                PointAndTangentAt(i + 1, 0.0, out, tangent);
        }
        return;
    case descr_lineto: {
        // A segment stores only its end, so its start is the end of the command before it; at
        // index 0 that is the origin.
        TangentOnSegAt(t, PrevPoint(i - 1), *static_cast<PathDescrLineTo const*>(d), out, tangent, len);
        return;
    }
    case descr_cubicto:
        TangentOnCubAt(t, PrevPoint(i - 1), *static_cast<PathDescrCubicTo const*>(d), false, out, tangent, len, rad);
        return;
    case descr_arcto:
        TangentOnArcAt(t, PrevPoint(i - 1), *static_cast<PathDescrArcTo const*>(d), out, tangent, len, rad);
        return;
    case descr_close: {
        // A close is measured as a line from the previous end back to the nearest move-to before
        // it: after move (1,1), line (5,1) it runs from (5,1) to (1,1). With no move-to found it
        // runs to the origin.
        Geom::Point start(0, 0);
        for (int k = i - 1; k >= 0; --k) {
            if (commands[k]->type == descr_moveto) {
                start = static_cast<PathDescrMoveTo const*>(commands[k].get())->position;
                break;
            }
        }
        PathDescrLineTo const closing(start);
        TangentOnSegAt(t, PrevPoint(i - 1), closing, out, tangent, len);
        return;
    }
    case descr_forced: out = PrevPoint(i - 1); return;
    default: return;
    }
}

void Path::Transform(Geom::Affine const& trans)
{
    // The work is done on a separate lib2geom copy and loaded back only once every sub-path is
    // transformed, so a failure halfway cannot leave some sub-paths moved and others not.
    Geom::PathVector pv = MakePathVector();
    try {
        for (auto& p : pv)
            p *= trans;
    } catch (Geom::Exception const&) {
        return;  // lib2geom cannot transform this geometry: the path stays as it was
    }
    LoadPathVector(pv);
}
