// Measuring the polyline, splitting into sub-paths, cutting at curvilinear positions,
// and dashing.
#include "Path.h"

#include "PathArc.h"

#include <algorithm>
#include <cmath>

namespace {

// Area at or below which a sub-path encloses nothing worth keeping (a line drawn back on
// itself, a sliver left by rounding).
constexpr double kNoSurfaceArea = 0.0001;

// End position of any command: close and forced points give the position stored on them.
Geom::Point endOf(PathDescr const* d)
{
    if (d->type == descr_close)
        return static_cast<PathDescrClose const*>(d)->position;
    if (d->type == descr_forced)
        return static_cast<PathDescrForced const*>(d)->position;
    Geom::Point p(0, 0);
    drawingEnd(d, p);
    return p;
}

// True for commands that carry their own end position, which is why a move is included although it
// draws nothing.
bool isDrawing(int type)
{
    return type == descr_moveto || type == descr_lineto || type == descr_cubicto || type == descr_arcto;
}

// Leaves other command types untouched, since their positions are part of the drawing.
void setStoredPosition(PathDescr* d, Geom::Point const& p)
{
    if (d->type == descr_close)
        static_cast<PathDescrClose*>(d)->position = p;
    else if (d->type == descr_forced)
        static_cast<PathDescrForced*>(d)->position = p;
}

// Appends a copy of a line, cubic, arc or close command to `dest`.
void copyDrawing(Path& dest, PathDescr const* d)
{
    // Moves and forced points are ignored here because the callers treat them in their own way.
    switch (d->type) {
    case descr_lineto: dest.LineTo(static_cast<PathDescrLineTo const*>(d)->position); break;
    case descr_cubicto: {
        auto const* c = static_cast<PathDescrCubicTo const*>(d);
        dest.CubicTo(c->position, c->startTangent, c->endTangent);
        break;
    }
    case descr_arcto: {
        auto const* a = static_cast<PathDescrArcTo const*>(d);
        dest.ArcTo(a->position, a->rx, a->ry, a->angle, a->largeArc, a->clockwise);
        break;
    }
    case descr_close: dest.Close(); break;
    default: break;
    }
}

// Parameter on command b's own curve for a point that lies between polyline points a and b.
double blendParam(Path::path_lineto const& a, Path::path_lineto const& b, double f)
{
    // When a belongs to an earlier command, its parameter refers to a different curve, so the
    // piece starts at 0 on b's command. With a at the end of command 3 and b at 0.5 on command 4,
    // f = 0.5 gives 0.25; using a's own 1 would give 0.75.
    double const from = (a.commandIndex == b.commandIndex) ? a.param : 0.0;
    return (1 - f) * from + f * b.param;
}

}  // namespace

// Three-way comparison in the style of qsort, on pointers to double.
int CmpCurv(void const* a, void const* b)
{
    double const da = *static_cast<double const*>(a);
    double const db = *static_cast<double const*>(b);
    if (da < db)
        return -1;
    if (da > db)
        return 1;
    return 0;
}

// Orders by command first and by parameter within a command, which is the order of travel along
// the path. ConvertPositionsToForced sorts with it.
int CmpPosition(void const* a, void const* b)
{
    auto const* pa = static_cast<Path::cut_position const*>(a);
    auto const* pb = static_cast<Path::cut_position const*>(b);
    if (pa->commandIndex != pb->commandIndex)
        return pa->commandIndex < pb->commandIndex ? -1 : 1;
    if (pa->param < pb->param)
        return -1;
    if (pa->param > pb->param)
        return 1;
    return 0;
}

// ---- measuring ----

double Path::Length() const
{
    // The step into a move is a jump between sub-paths, so it is not counted.
    double len = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].kind != polyline_moveto)
            len += Geom::L2(points[i].position - points[i - 1].position);
    return len;
}

// The sum of cross products is twice the enclosed area, with a sign that depends on the direction
// of travel; a 1 by 1 square gives 2 in magnitude. Callers interested in size have to take the
// absolute value.
double Path::Surface() const
{
    if (points.empty())
        return 0;
    double surf = 0;
    Geom::Point start = points[0].position;
    Geom::Point prev = start;
    for (auto const& pt : points) {
        if (pt.kind == polyline_moveto) {
            // A new move first closes the contour before it. For the very first point this adds
            // cross(start, start), which is 0.
            surf += Geom::cross(prev, start);
            start = prev = pt.position;
        } else {
            surf += Geom::cross(prev, pt.position);
            prev = pt.position;
        }
    }
    // Close the last contour too: without it the sum of an open contour depends on
    // where the origin lies, and a straight line would not count as flat.
    surf += Geom::cross(prev, start);
    return surf;
}

// ---- splitting into sub-paths ----

std::vector<std::unique_ptr<Path>> Path::SubPaths(bool killNoSurf) const
{
    return SubPathsWithNesting(killNoSurf, 0, nullptr, nullptr);
}

// Builds one path per sub-path, except that a contour with a parent is appended to the parent's
// path. `conts` holds the command index of each contour's move and `nesting` the position in
// `conts` of its parent. `conts` has to be ascending, because the search through it only goes
// forward.
std::vector<std::unique_ptr<Path>> Path::SubPathsWithNesting(bool killNoSurf, int nbNest, int const* nesting,
                                                             int const* conts) const
{
    std::vector<std::unique_ptr<Path>> result;
    if (commands.empty())
        return result;

    std::unique_ptr<Path> current;
    Path* target = nullptr;  // where the commands of the running sub-path go
    Path* previousParent = nullptr;
    int nextNest = 0;

    auto finish = [&]() {
        if (!current)
            return;
        // Taking the path out of `current` first means that the early returns below drop it, and
        // that a second call finds nothing to do.
        std::unique_ptr<Path> done = std::move(current);
        target = nullptr;
        if (done->commands.size() < 2)
            return;
        // In these paths the first command's pointIndex holds the index of the move in the source
        // path, which findParent uses to recognise a parent. Convert overwrites that field, hence
        // the save and restore.
        int const sourceMove = done->commands[0]->pointIndex;
        done->Convert(1.0);
        done->commands[0]->pointIndex = sourceMove;  // kept across the flattening
        // The area is read from the polyline that Convert just made, so the flattening has to come
        // first.
        if (killNoSurf && std::fabs(done->Surface()) <= kNoSurfaceArea)
            return;
        result.push_back(std::move(done));
    };
    auto findParent = [&](int moveIndex) -> Path* {
        if (!nesting || !conts || nbNest <= 0 || result.empty())
            return nullptr;
        while (nextNest < nbNest && conts[nextNest] < moveIndex)
            ++nextNest;
        if (nextNest >= nbNest || conts[nextNest] != moveIndex)
            return nullptr;
        int const k = nextNest++;
        if (nesting[k] < 0)
            return previousParent;
        if (nesting[k] >= nbNest)
            return nullptr;
        // A parent is found only if it is already in `result`, meaning its move came earlier and
        // it was not dropped for lack of area. Otherwise the contour starts a path of its own.
        int const parentStart = conts[nesting[k]];
        for (auto& p : result)
            if (p->commands[0]->pointIndex == parentStart)
                return previousParent = p.get();
        return nullptr;
    };
    auto begin = [&](Geom::Point const& p, int moveIndex) {
        // Has to run before the parent search: the contour just completed may be the parent of
        // this one, and it enters `result` only here.
        finish();
        if (Path* parent = findParent(moveIndex)) {
            // `current` stays empty in this case, so the next finish() does not add the parent a
            // second time. The pointer survives growth of `result`, because the vector moves the
            // owners and not the paths.
            target = parent;
            target->MoveTo(p);
            return;
        }
        current = std::make_unique<Path>();
        current->SetBackData(false);
        current->MoveTo(p);
        current->commands[0]->pointIndex = moveIndex;
        target = current.get();
    };

    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        PathDescr const* d = commands[i].get();
        if (d->type == descr_moveto) {
            begin(static_cast<PathDescrMoveTo const*>(d)->position, i);
            continue;
        }
        if (d->type != descr_lineto && d->type != descr_cubicto && d->type != descr_arcto && d->type != descr_close)
            continue;
        if (!target)
            begin(Geom::Point(0, 0), -1);  // no leading move: start at the origin
        copyDrawing(*target, d);
    }
    // No move follows the last sub-path, so it is completed here.
    finish();
    return result;
}

// ---- forced commands ----

void Path::ConvertForcedToVoid()
{
    commands.erase(
        std::remove_if(commands.begin(), commands.end(), [](auto const& c) { return c->type == descr_forced; }),
        commands.end());
}

// Works in two passes. The backward pass stores on each close and forced command the end of the
// next command that has one; the forward pass tracks the pen and replaces forced commands by moves
// to where it stands.
void Path::ConvertForcedToMoveTo()
{
    Geom::Point next(0, 0);
    for (int i = static_cast<int>(commands.size()) - 1; i >= 0; --i) {
        PathDescr* d = commands[i].get();
        if (isDrawing(d->type))
            next = endOf(d);
        else
            setStoredPosition(d, next);
    }
    Geom::Point cur(0, 0);
    Geom::Point lastMove(0, 0);
    bool seenMove = false;
    int const n = static_cast<int>(commands.size());
    for (int i = 0; i < n; ++i) {
        PathDescr* d = commands[i].get();
        switch (d->type) {
        case descr_moveto:
            cur = lastMove = endOf(d);
            seenMove = true;
            break;
        case descr_lineto:
        case descr_cubicto:
        case descr_arcto: cur = endOf(d); break;
        // A close takes the pen back to where the sub-path began, so a forced command right after
        // it becomes a move to that point.
        case descr_close: cur = lastMove; break;
        case descr_forced:
            // A forced command before any move, or at the very end of the list, is left as it is.
            if (seenMove && i < n - 1) {
                // The assignment destroys the command that `d` points to, so `d` must not be used
                // after this line.
                commands[i] = std::make_unique<PathDescrMoveTo>(cur);
                lastMove = cur;
            }
            break;
        default: break;
        }
    }
}

// ---- curvilinear positions ----

std::vector<Path::cut_position> Path::CurvilignToPosition(std::vector<double>& abscissas) const
{
    std::vector<cut_position> res;
    // Without back data the points carry no command or parameter to report.
    if (abscissas.empty() || points.empty() || !hasBackData)
        return res;
    // Sorts the caller's vector in place. The results follow the sorted order, which also lets a
    // single walk along the polyline serve them all.
    std::sort(abscissas.begin(), abscissas.end());
    std::size_t next = 0;
    double s = 0;
    // `s` is the length travelled up to point i - 1. With commands 1 and 2 both lines of length
    // 10, abscissa 15 is reached at s = 10, giving f = 0.5 and the position {2, 0.5}. Abscissas
    // beyond the total length get no entry, so the result can be shorter than the input.
    for (std::size_t i = 1; i < points.size() && next < abscissas.size(); ++i) {
        if (points[i].kind == polyline_moveto)
            continue;
        path_lineto const& a = points[i - 1];
        path_lineto const& b = points[i];
        double const l = Geom::L2(b.position - a.position);
        if (l > kDegenerateLength) {
            while (next < abscissas.size() && abscissas[next] <= s + l) {
                double const x = abscissas[next++];
                // The clamp puts negative abscissas at the start of the first piece.
                double const f = std::clamp((x - s) / l, 0.0, 1.0);
                res.push_back({b.commandIndex, blendParam(a, b, f)});
                // An abscissa at the very end of a piece stops the inner loop, so a repeat of it
                // is placed on the next piece.
                if (!(s + l - x > kDegenerateLength))
                    break;
            }
        }
        s += l;
    }
    return res;
}

// Projects `pos` onto the pieces of the polyline and converts the nearest projection to a command
// and parameter. A nonzero `segment` limits the search to the piece ending at that point index; 0
// searches them all. With no piece to measure, the result is {0, 0}.
Path::cut_position Path::PointToCurvilignPosition(Geom::Point const& pos, unsigned segment) const
{
    cut_position res{0, 0.0};
    if (points.size() < 2)
        return res;
    double best = 0;
    int bestK = -1;
    double bestU = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (points[k].kind == polyline_moveto)
            continue;
        if (segment != 0 && k != segment)
            continue;
        Geom::Point const a = points[k - 1].position;
        Geom::Point const b = points[k].position;
        Geom::Point const ab = b - a;
        double const l2 = Geom::dot(ab, ab);
        double u = 0;
        // A piece of zero length keeps u = 0 and so counts as its start point, which avoids a
        // division by zero.
        if (l2 > 0)
            u = std::clamp(Geom::dot(pos - a, ab) / l2, 0.0, 1.0);
        Geom::Point const q = a + u * ab;
        double const d2 = Geom::dot(pos - q, pos - q);
        // The strict comparison keeps the earlier piece on a tie, for example at a shared corner.
        if (bestK < 0 || d2 < best) {
            best = d2;
            bestK = static_cast<int>(k);
            bestU = u;
        }
    }
    if (bestK < 0)
        return res;
    path_lineto const& pk = points[bestK];
    path_lineto const& pp = points[bestK - 1];
    res.commandIndex = pk.commandIndex;
    // Same rule as blendParam: at the first piece of a command the parameter runs from 0, not from
    // the previous command's value.
    res.param = (pp.commandIndex == pk.commandIndex) ? bestU * pk.param + (1 - bestU) * pp.param : bestU * pk.param;
    return res;
}

// Adds up piece lengths until it reaches the piece of the command that contains `param`, then adds
// a share of that piece. If command 2 starts at length 10 and has two pieces of length 4 ending at
// 0.5 and 1, param 0.75 gives 10 + 4 + 0.5·4 = 16.
double Path::PositionToLength(int commandIndex, double param) const
{
    double len = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].kind == polyline_moveto)
            continue;
        path_lineto const& a = points[i - 1];
        path_lineto const& b = points[i];
        double const l = Geom::L2(b.position - a.position);
        if (b.commandIndex == commandIndex && b.param > param) {
            // The start point of the first piece of a command belongs to the one before.
            double const from = (a.commandIndex == b.commandIndex) ? a.param : 0.0;
            double const span = b.param - from;
            double const f = (span > 0) ? (param - from) / span : 0.0;
            return len + std::clamp(f, 0.0, 1.0) * l;
        }
        len += l;
    }
    return len;
}

// ---- cutting at positions ----

void Path::ConvertPositionsToForced(std::vector<cut_position>& positions)
{
    if (positions.empty())
        return;

    // Closes become explicit lines back to their sub-path start; stored points of
    // forced commands are the end of the drawing command that follows them.
    Geom::Point lastMove(0, 0);
    // Turning a close into a line lets a cut on the closing edge be handled like any other. The
    // replacement is one for one, so the command indices in `positions` still fit.
    for (auto& c : commands) {
        if (c->type == descr_moveto) {
            lastMove = static_cast<PathDescrMoveTo*>(c.get())->position;
        } else if (c->type == descr_close) {
            auto line = std::make_unique<PathDescrLineTo>(lastMove);
            c = std::move(line);
        }
    }
    Geom::Point next(0, 0);
    for (int i = static_cast<int>(commands.size()) - 1; i >= 0; --i) {
        if (isDrawing(commands[i]->type))
            next = endOf(commands[i].get());
        else
            setStoredPosition(commands[i].get(), next);
    }
    if (!commands.empty() && commands[0]->type == descr_moveto)
        flags |= descr_doing_subpath;

    // The loop below depends on this order: when a command is cut, the positions still to come are
    // on its second half or on later commands.
    std::sort(positions.begin(), positions.end(),
              [](cut_position const& a, cut_position const& b) { return CmpPosition(&a, &b) < 0; });

    for (std::size_t pi = 0; pi < positions.size(); ++pi) {
        int const d = positions[pi].commandIndex;
        if (d < 0 || d >= static_cast<int>(commands.size()))
            break;
        double const t = static_cast<float>(positions[pi].param);
        // Parameters outside 0..1 leave the command uncut.
        if (!(t >= 0 && t <= 1))
            continue;
        PathDescr* cmd = commands[d].get();
        Geom::Point const start = PrevPoint(d - 1);
        if (cmd->type == descr_lineto) {
            auto* line = static_cast<PathDescrLineTo*>(cmd);
            Geom::Point const end = line->position;
            // Command d keeps the part up to the cut; `end` was copied beforehand because this
            // overwrites it.
            line->position = (1 - t) * start + t * end;
            insertCommand(new PathDescrLineTo(end), d + 1);
        } else if (cmd->type == descr_cubicto) {
            auto* cubic = static_cast<PathDescrCubicTo*>(cmd);
            Geom::Point P, T;
            double l = 0, rad = 0;
            TangentOnCubAt(t, start, *cubic, true, P, T, l, rad);
            // The second half covers 1 - t of the parameter range, so its tangents shrink by that
            // factor, and those of the first half by t. For t = 0.25 the factors are 0.75 and
            // 0.25. It has to be built before the lines below change the original cubic.
            auto* second = new PathDescrCubicTo(cubic->position, (1 - t) * l * T, (1 - t) * cubic->endTangent);
            cubic->startTangent = t * cubic->startTangent;
            cubic->endTangent = t * l * T;
            cubic->position = P;
            insertCommand(second, d + 1);
        } else if (cmd->type == descr_arcto) {
            auto* arc = static_cast<PathDescrArcTo*>(cmd);
            LivarotArc::Geometry g;
            // An arc that amounts to a straight segment cannot be solved and is left uncut.
            if (!LivarotArc::solve(start, arc->position, arc->rx, arc->ry, arc->angle * M_PI / 180.0, arc->largeArc,
                                   arc->clockwise, g))
                continue;
            double const D = std::fabs(g.endAngle - g.startAngle);
            Geom::Point split;
            // Has to come before the arc's own fields are changed, since the split point is looked
            // up on command d as it stands.
            PointAt(d, t, split);
            // Both halves keep the radii that actually reach the ends.
            auto* second =
                new PathDescrArcTo(arc->position, g.rx, g.ry, arc->angle, D * (1 - t) > M_PI, arc->clockwise);
            arc->rx = g.rx;
            arc->ry = g.ry;
            arc->position = split;
            // Each half needs its own flag, because the sweep is shared out in proportion to the
            // parameter. For D = 3π/2 and t = 0.25, the first half spans 3π/8 and is small, while
            // the second spans 9π/8 and is large.
            arc->largeArc = D * t > M_PI;
            insertCommand(second, d + 1);
        } else {
            continue;
        }
        // Inserting at d + 1 pushes the second half to d + 2. The order is then first half, forced
        // point, second half.
        insertCommand(new PathDescrForced(), d + 1);

        // Two commands were added, so later commands move up by 2. Positions on the cut command
        // now lie on its second half and are rescaled to it: after a cut at 0.5, a position at
        // 0.75 becomes 0.5 on command d + 2. A cut at t = 1 would divide by zero, so 0 is used
        // instead.
        for (std::size_t pj = pi + 1; pj < positions.size(); ++pj) {
            if (positions[pj].commandIndex == d) {
                positions[pj].commandIndex = d + 2;
                positions[pj].param = (1 - t > 0) ? (positions[pj].param - t) / (1 - t) : 0.0;
            } else if (positions[pj].commandIndex > d) {
                positions[pj].commandIndex += 2;
            }
        }
    }
}

// Cuts the path at the positions and starts a new sub-path at each cut. The result is built in
// `res`, because the original commands are read until the end, and then copied over this path.
void Path::ConvertPositionsToMoveTo(std::vector<cut_position>& positions)
{
    ConvertPositionsToForced(positions);

    Path res;
    Geom::Point cur(0, 0);
    // A forced command becomes a move to the pen position, so `cur` has to be kept up to date by
    // each command copied before it.
    auto copyOne = [&](int k) {
        PathDescr const* d = commands[k].get();
        if (d->type == descr_forced) {
            res.MoveTo(cur);
            return;
        }
        copyDrawing(res, d);
        if (d->type != descr_close)
            cur = endOf(d);
    };

    int const n = static_cast<int>(commands.size());
    int i = 0;
    while (i < n) {
        PathDescr const* d = commands[i].get();
        // Handles the commands of sub-paths that are not rotated, whose move was copied further
        // down, and commands ahead of the first move.
        if (d->type != descr_moveto) {
            copyOne(i);
            ++i;
            continue;
        }
        Geom::Point const start = static_cast<PathDescrMoveTo const*>(d)->position;
        // Scan the sub-path.
        int end = i + 1;
        int firstForced = -1;
        bool closedByCommand = false;
        Geom::Point lastDrawn = start;
        for (; end < n; ++end) {
            int const type = commands[end]->type;
            if (type == descr_moveto)
                break;
            if (type == descr_close) {
                closedByCommand = true;
                break;
            }
            if (type == descr_forced && firstForced < 0)
                firstForced = end;
            if (isDrawing(type))
                lastDrawn = endOf(commands[end].get());
        }
        // A sub-path also counts as closed when it merely returns to its starting point without a
        // close command.
        bool const closed = closedByCommand || Geom::LInfty(lastDrawn - start) < kSamePointTolerance;
        // Without the rotation a closed contour would also be broken at its original start. A
        // square A, B, C, D cut at P between B and C comes out as P, C, D, A, B, P: one open piece
        // for one cut.
        if (closed && firstForced >= 0) {
            // Rotate the closed contour so that it begins at the first cut.
            cur = PrevPoint(firstForced);
            res.MoveTo(cur);
            for (int k = firstForced + 1; k < end; ++k)
                copyOne(k);
            // Draws the edge that the close command stood for, needed when the last drawn point is
            // not already at the start.
            if (Geom::LInfty(lastDrawn - start) >= kSamePointTolerance)
                res.LineTo(start);
            cur = start;
            for (int k = i + 1; k < firstForced; ++k)
                copyOne(k);
            // The whole contour has been copied, so the scan resumes after its close command, or
            // at the next move if it had none.
            i = closedByCommand ? end + 1 : end;
            continue;
        }
        // Only the move is copied here; the commands after it go through copyOne in the following
        // rounds.
        res.MoveTo(start);
        cur = start;
        ++i;
    }
    Copy(&res);
}

// ---- dashing ----

void Path::DashPolyline(float head, float tail, float body, int nbD, float const dashs[], bool stPlain, float stOffset)
{
    // Returns with the polyline unchanged when there is no usable pattern.
    if (nbD <= 0 || !(body > kDegenerateLength) || dashs == nullptr)
        return;
    // A copy is needed because `points` is emptied and then refilled with dashes while the
    // original points are still being read.
    std::vector<path_lineto> const orig = points;
    points.clear();
    std::size_t i = 0;
    while (i < orig.size() && orig[i].kind != polyline_moveto)
        ++i;  // points before the first move are dropped
    while (i < orig.size()) {
        std::size_t j = i + 1;
        while (j < orig.size() && orig[j].kind != polyline_moveto)
            ++j;
        // A run of a single point has no length to dash and disappears.
        if (j - i >= 2)
            DashSubPath(static_cast<int>(j - i), static_cast<int>(i), orig, head, tail, body, nbD, dashs, stPlain,
                        stOffset);
        i = j;
    }
}

// Dashes one run of `orig_pts`, from index spP over spL points, and appends the visible stretches
// to the polyline. It measures the run, finds the state of the pattern where dashing begins, then
// walks period by period and adds a stretch each time the state changes from drawn to not drawn.
// The stretches at the start and end given by `head` and `tail` are left undrawn.
void Path::DashSubPath(int spL, int spP, std::vector<path_lineto> const& orig_pts, float head, float tail, float body,
                       int nbD, float const dashs[], bool stPlain, float stOffset)
{
    if (spL <= 0 || spP < 0 || nbD <= 0 || dashs == nullptr || !(body > kDegenerateLength) ||
        static_cast<std::size_t>(spP) + spL > orig_pts.size())
        return;

    // Points of the run with their abscissas; degenerate pieces are skipped.
    std::vector<path_lineto> pts;
    // Parallel to `pts`. Skipping tiny pieces keeps the values strictly increasing, so pointAt
    // does not divide by zero.
    std::vector<double> abs;
    pts.push_back(orig_pts[spP]);
    abs.push_back(0);
    for (int k = 1; k < spL; ++k) {
        path_lineto const& p = orig_pts[spP + k];
        // Measured from the last point kept, so several tiny steps in a row add up instead of all
        // being lost.
        double const l = Geom::L2(p.position - pts.back().position);
        if (l <= kDegenerateLength)
            continue;
        abs.push_back(abs.back() + l);
        pts.push_back(p);
    }
    double const total = abs.back();
    head = std::max(head, 0.0f);
    tail = std::max(tail, 0.0f);
    // If head and tail together use up the run, nothing of it is drawn.
    if (pts.size() < 2 || !(head + tail < total))
        return;

    // Point at abscissa x (within the run).
    auto pointAt = [&](double x, std::size_t& seg) {
        // `seg` is both input and output: the search goes forward from the caller's value, so x
        // must not lie before that piece. The bound keeps seg + 1 a valid index even when x is at
        // or past the end.
        while (seg + 1 < abs.size() - 1 && abs[seg + 1] < x)
            ++seg;
        double const l = abs[seg + 1] - abs[seg];
        double const f = std::clamp((x - abs[seg]) / l, 0.0, 1.0);
        // Starts as a copy of the piece's end point, which supplies the command index; position
        // and parameter are then interpolated.
        path_lineto r = pts[seg + 1];
        r.position = (1 - f) * pts[seg].position + f * pts[seg + 1].position;
        r.param = blendParam(pts[seg], pts[seg + 1], f);
        return r;
    };
    auto emit = [&](double a, double b) {
        if (!(b - a > 0))
            return;
        std::size_t seg = 0;
        path_lineto const pa = pointAt(a, seg);
        // Each stretch begins with a move, which separates it from the one before.
        AddPoint(pa.position, pa.commandIndex, pa.param, true);
        // Adds the original corners between the two ends so that a dash follows the polyline
        // around bends.
        for (std::size_t k = seg + 1; k < abs.size() && abs[k] < b; ++k)
            AddPoint(pts[k].position, pts[k].commandIndex, pts[k].param, false);
        std::size_t seg2 = seg;
        path_lineto const pb = pointAt(b, seg2);
        AddPoint(pb.position, pb.commandIndex, pb.param, false);
    };

    // Switch positions within one period, in [0, body).
    std::vector<double> switches;
    // The entries are switch positions within a period, not dash lengths; those outside [0, body)
    // are ignored.
    for (int k = 0; k < nbD; ++k)
        if (dashs[k] >= 0 && dashs[k] < body)
            switches.push_back(dashs[k]);
    std::sort(switches.begin(), switches.end());

    double const from = head;
    double const to = total - tail;
    // fmod keeps the sign of the offset, so a negative result is moved up by one period: an offset
    // of -3 with body 10 gives 7.
    double phase = std::fmod(static_cast<double>(stOffset), static_cast<double>(body));
    if (phase < 0)
        phase += body;
    // Periods start at abscissas from - phase + m·body.
    double periodStart = from - phase;
    constexpr std::size_t kMaxStretches = std::size_t(1) << 20;
    std::size_t stretches = 0;
    // Covers the case where the pattern is in its drawn state at `from`: the first dash then
    // begins there and not at a switch.
    double drawnFrom = from;
    bool drawn = stPlain;
    // State at `from`: replay the switches of the first period before it.
    for (double sw : switches)
        if (periodStart + sw <= from)
            drawn = !drawn;
    // With body 10, switches 3 and 7 and stPlain true, the run is drawn from 0 to 3 and from 7 on.
    // The reset at 10 finds the state already drawn, so that dash continues to 13 in the next
    // period instead of being split. The cap limits the number of stretches when the period is
    // tiny compared with the run.
    while (periodStart < to && stretches < kMaxStretches) {
        std::vector<double> bounds;
        for (double sw : switches)
            bounds.push_back(periodStart + sw);
        bounds.push_back(periodStart + body);  // reset to the starting state
        for (std::size_t k = 0; k < bounds.size(); ++k) {
            double const x = bounds[k];
            // Switches up to `from` were already counted in the replay above; applying them again
            // would reverse the state.
            if (x <= from)
                continue;
            bool const reset = (k + 1 == bounds.size());
            bool const nextState = reset ? stPlain : !drawn;
            if (nextState == drawn)
                continue;
            if (drawn) {
                // The last dash is cut off where the tail begins.
                emit(drawnFrom, std::min(x, to));
                ++stretches;
            } else {
                drawnFrom = x;
            }
            drawn = nextState;
            if (x >= to)
                break;
        }
        periodStart += body;
    }
    // Draws a stretch that was still open when the periods ran out. With no switches and stPlain
    // true this is the entire part between head and tail. A dash that would start at or after `to`
    // fails the test and is dropped.
    if (drawn && drawnFrom < to && stretches < kMaxStretches)
        emit(drawnFrom, to);
}

void Path::DashPolylineFromStyle(void*, float, float) {}
