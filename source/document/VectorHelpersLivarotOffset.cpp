// Offset: the filled area's own outline, its path flattened first as
// VectorHelpersLivarotOffsetFlattening.h tells, moved by the engine's sweep; a shrink checked
// against the sweep of the area's flattened outline; and the result without what the offset
// makes nothing of, parts thinner than any icon shows and runs of no width.

#include "VectorHelpersLivarot.h"
#include "VectorHelpersLivarotInternal.h"
#include "VectorHelpersLivarotOffsetFlattening.h"

#include "OffsetTolerances.h"
#include "Path.h"
#include "Shape.h"

#include <2geom/rect.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace offset_tolerances;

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

// The outline with its corners where the drawing has them, `flat` being the drawing flattened: the
// sweep rounds every point to its grid, and a grow moves the rounded corners by the distance, to
// be rounded there again. Sides drawn exactly twice the distance apart, rounded twice, may come
// to lie one step of the grid apart, and grown parts that meet exactly along them then stay side
// by side, outlines with a seam between. Rounded once, they meet on one step of the grid and are
// one outline. A corner where just one point of the drawing rounds to is that point.
void atDrawnCorners(Path& outline, const Path& flat)
{
    // The step a point rounds to, as the sweep rounds it.
    auto step = [](const Geom::Point& p) {
        return std::make_pair(static_cast<long long>(std::nearbyint(p[Geom::X] * kSweepGridSteps)),
                              static_cast<long long>(std::nearbyint(p[Geom::Y] * kSweepGridSteps)));
    };
    // The drawn point that rounds to each step, unless two different ones do.
    std::map<std::pair<long long, long long>, std::pair<Geom::Point, bool>> drawn;
    for (const Path::path_lineto& point : flat.points) {
        const auto [at, added] = drawn.try_emplace(step(point.position), point.position, true);
        if (!added && at->second.first != point.position)
            at->second.second = false;
    }
    auto moveBack = [&](Geom::Point& corner) {
        const auto at = drawn.find(step(corner));
        if (at != drawn.end() && at->second.second)
            corner = at->second.first;
    };
    for (const auto& command : outline.commands) {
        switch (command->type) {
        case descr_moveto: moveBack(static_cast<PathDescrMoveTo*>(command.get())->position); break;
        case descr_lineto: moveBack(static_cast<PathDescrLineTo*>(command.get())->position); break;
        case descr_cubicto: moveBack(static_cast<PathDescrCubicTo*>(command.get())->position); break;
        default: break;
        }
    }
}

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

// The outline of a filled area without what an offset by `distance` makes nothing of, measured
// on its flattening within `tolerance`: for a shrink, the regions (an outline with its holes) it
// leaves nothing of, for a grow, the holes it fills with what lies in them. A region's shrink is
// what lies farther than the distance from its own outline and holes, whatever else the area
// holds: the nearest point outside the area lies on them. Likewise every point of a hole lies as
// near the area as the hole's own outline, and any point the filled hole would bring within the
// distance lies nearer the area still. A region or hole narrower than twice the distance across,
// in any direction, holds no point farther. Far offsets leave an icon's small pieces and gaps out
// this way, and their sweeps, each far longer than the piece, are never made. So does a region
// or hole that collapses: its two sides lie no farther apart anywhere than twice the distance and
// `thinnest`, as a ring or a gap drawn exactly twice the distance wide. Offset by the distance and
// half of `thinnest`, it leaves nothing, so the offset would leave of it no more than the thin
// regions withoutThinRegions drops, or lenses and slits of no width where its sides meet. At a
// distance of 0, both: a grow's outline keeps no region or hole in which no disc `thinnest` wide
// fits, as a shrink's keeps no such region (every part of a grow by more than half that width
// holds a disc twice the distance wide, and a hole that thin is a gap that all but closed).
void withoutVanishingRegions(Path& outline, double distance, double tolerance, double thinnest)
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
    // Whether a region of the loops `of` (a hole with what lies in it, for a grow) collapses,
    // measured on a flattening whose sag hardly changes its width, made when first needed. Only
    // one thinner on the mean than kThinOnTheMeanFactor times that width is shrunk to see.
    const double fineTolerance = thinnest * kThinMeasureShare;
    const double collapsed = std::fabs(distance) + thinnest / 2.0;
    std::vector<Loop> fineLoops;
    auto collapses = [&](const std::vector<std::size_t>& of) {
        if (fineLoops.empty()) {
            Path fine;
            fine.Copy(&outline);
            fine.Convert(fineTolerance);
            fineLoops = loopsOf(fine);
        }
        if (fineLoops.size() != loops.size())
            return false;
        std::vector<const Loop*> fine;
        double area = 0.0, length = 0.0;
        for (std::size_t i : of) {
            fine.push_back(&fineLoops[i]);
            area += fineLoops[i].area;
            length += fineLoops[i].length;
        }
        return length > 0.0 && 2.0 * std::fabs(area) / length < kThinOnTheMeanFactor * 2.0 * collapsed &&
               !survivesShrink(fine, collapsed, fineTolerance);
    };
    std::vector<bool> keep(loops.size(), true);
    if (distance <= 0.0) {
        // A loop that is a region of its own while turning as holes do is kept: a hole whose
        // outline went unfound, which a shrink widens.
        for (std::size_t i = 0; i < loops.size(); ++i)
            if (region[i] == i)
                keep[i] = !outlineTurning(loops[i]) || !narrow(loops[i]);
        for (std::size_t i = 0; i < loops.size(); ++i) {
            if (region[i] != i || !keep[i] || holeTurning(loops[i]))
                continue;
            std::vector<std::size_t> ofRegion;
            for (std::size_t j = 0; j < loops.size(); ++j)
                if (region[j] == i && loops[j].pieces.size() > 2)
                    ofRegion.push_back(j);
            keep[i] = !ofRegion.empty() && !collapses(ofRegion);
        }
        for (std::size_t i = 0; i < loops.size(); ++i)
            keep[i] = keep[region[i]];
    }
    if (distance >= 0.0) {
        for (std::size_t hole = 0; hole < loops.size(); ++hole) {
            if (!keep[hole] || !holeTurning(loops[hole]) || !loops[hole].box)
                continue;
            std::vector<std::size_t> inside;
            for (std::size_t i = 0; i < loops.size(); ++i)
                if (i != hole && loops[i].box && loops[hole].box->contains(*loops[i].box) &&
                    loops[hole].encloses(loops[i].onIt()))
                    inside.push_back(i);
            if (!narrow(loops[hole])) {
                std::vector<std::size_t> ofGap{hole};
                for (std::size_t i : inside)
                    if (keep[i] && loops[i].pieces.size() > 2)
                        ofGap.push_back(i);
                if (loops[hole].pieces.size() > 2 && !collapses(ofGap))
                    continue;
            }
            keep[hole] = false;
            for (std::size_t i : inside)
                keep[i] = false;
        }
    }
    keepSubpaths(outline, keep);
}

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

}  // namespace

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
    const double thinnest = shareOf(side, kThinnestPartShare);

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
    if (distance > 0.0)
        atDrawnCorners(outline, *source);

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
    withoutVanishingRegions(outline, distance, tolerance, thinnest);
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
        withoutVanishingRegions(polygon, distance, tolerance, thinnest);
        checked = offsetInto(polygon, polygonOffset, byPolygon, 1, curveTolerance);
    };
    // An outline of straight segments alone is its own flattening: its shrink is the flattened
    // one, and sweeping it a second time, as long again for a traced outline of thousands of
    // sides, would find nothing to mend.
    const bool curved = std::any_of(outline.commands.begin(), outline.commands.end(), [](const auto& command) {
        return command->type != descr_moveto && command->type != descr_lineto && command->type != descr_close;
    });
    // The offset as path data, from `offset` (its curves) checked against the flattened one.
    auto write = [&](Path& curves, Path& made) {
        if (distance < 0.0 && curved && band.numberOfEdges() > 0 &&
            !tooSmallToCheck(band, shareOf(side, kShrinkAgreementShare)))
            sweepPolygon();
        Shape* const moved = checked ? checkedShrink(band, byPolygon, side, trimmed) : &band;
        made.Reset();
        made.SetBackData(false);
        Path* const madeSources[2] = {&curves, &polygonOffset};
        moved->ConvertToForme(&made, 2, madeSources, false);
        mergeStraightRuns(made, shareOf(side, kOffsetShortestLineShare));
        withoutNeedles(made, shareOf(side, kOffsetShortestLineShare));
        if (distance > thinnest / 2.0)
            withoutVanishingRegions(made, 0.0, tolerance, thinnest);
    };
    Path made;
    write(offset, made);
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
