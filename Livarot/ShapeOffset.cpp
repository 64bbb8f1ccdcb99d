// Offset of a polygon: every edge moved sideways by the distance, the moved copies of the
// two edges at every point connected by a one-sided join. The result is raw (copies and
// joins overlap where the offset folds over itself); normalising it with the positive rule
// keeps exactly the grown or shrunk area.
#include "Path.h"
#include "PointOps.h"
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using LivarotPoint::normalised;
using LivarotPoint::normalOf;

struct JoinBack {
    int pathID;
    int pieceID;
    double t;
};

// An edge of a one-sided join, carrying the join's back data when the shape keeps it.
int joinEdge(Shape* dest, int st, int en, JoinBack const& bd)
{
    int const e = dest->AddEdge(st, en);
    if (e >= 0 && dest->hasBackData) {
        dest->backData[e].pathId = bd.pathID;
        dest->backData[e].commandIndex = bd.pieceID;
        dest->backData[e].paramStart = bd.t;
        dest->backData[e].paramEnd = bd.t;
    }
    return e;
}

// A cut miter: two points on the cut line at distance e from the corner along `along`
// (pointing from the corner towards the tip), `halfWidth` either side. Returned in the order
// that walks from the side of `from` to the other side, so the outline never crosses itself.
void cutMiterPoints(Geom::Point const& pos, Geom::Point const& along, double e, double halfWidth,
                    Geom::Point const& from, Geom::Point& first, Geom::Point& second)
{
    Geom::Point const u(along[Geom::Y], -along[Geom::X]);
    Geom::Point const c = pos + e * along;
    Geom::Point const q1 = c - halfWidth * u;
    Geom::Point const q2 = c + halfWidth * u;
    if (Geom::L2sq(q1 - from) <= Geom::L2sq(q2 - from)) {
        first = q1;
        second = q2;
    } else {
        first = q2;
        second = q1;
    }
}

// The outer side of a one-sided join. `side` is -1 on the right, +1 on the left; the edges
// run from point `from` to point `to`.
void outerJoin(Shape* dest, double width, JoinType join, Geom::Point const& pos, Geom::Point const& pnor,
               Geom::Point const& nnor, double miter, int from, int to, Geom::Point const& fromNor,
               Geom::Point const& toNor, double side, JoinBack const& bd)
{
    Geom::Point const F = dest->getPoint(from).x;
    Geom::Point const T = dest->getPoint(to).x;
    switch (join) {
    case JoinRound:
        Path::RecRound(dest, from, to, F, T, side * fromNor, side * toNor, const_cast<Geom::Point&>(pos),
                       static_cast<float>(width));
        return;
    case JoinMiter: {
        Geom::Point const biss = normalised(pnor + nnor);
        double const c = Geom::dot(biss, nnor);
        double const l = width / c;
        double const e = std::max(miter, width * c);
        Geom::Point const along = side * biss;  // from the corner towards the tip
        if (l <= e) {
            int const tip = dest->AddPoint(pos + l * along);
            joinEdge(dest, from, tip, bd);
            joinEdge(dest, tip, to, bd);
        } else {
            double const cr = Geom::cross(nnor, biss);
            double const k = std::fabs(cr) > 0 ? std::fabs(c * (l - e) / cr) : 0.0;
            Geom::Point q1, q2;
            cutMiterPoints(pos, along, e, k, F, q1, q2);
            int const a = dest->AddPoint(q1);
            int const b = dest->AddPoint(q2);
            joinEdge(dest, from, a, bd);
            joinEdge(dest, a, b, bd);
            joinEdge(dest, b, to, bd);
        }
        return;
    }
    default: joinEdge(dest, from, to, bd); return;
    }
}

// Miter lengths that are not numbers or negative give the shortest miter.
double usableMiter(double miter)
{
    return miter >= 0 ? miter : 0.0;
}

}  // namespace

void Path::DoRightJoin(Shape* dest, double width, JoinType join, Geom::Point pos, Geom::Point prev, Geom::Point next,
                       double miter, double /*prevL*/, double /*nextL*/, int& stNo, int& enNo, int pathID, int pieceID,
                       double tID)
{
    JoinBack const bd{pathID, pieceID, tID};
    miter = usableMiter(miter);
    Geom::Point const pnor = normalOf(prev);
    Geom::Point const nnor = normalOf(next);
    double const angSi = Geom::cross(prev, next);
    if (std::fabs(angSi) < kParallelSine) {
        if (Geom::dot(prev, next) > kSameDirectionCosine) {
            stNo = enNo = dest->AddPoint(pos - width * pnor);
            return;
        }
        stNo = dest->AddPoint(pos - width * pnor);
        enNo = dest->AddPoint(pos + width * pnor);
        joinEdge(dest, stNo, enNo, bd);
        return;
    }
    stNo = dest->AddPoint(pos - width * pnor);
    enNo = dest->AddPoint(pos - width * nnor);
    if (angSi >= 0) {
        // The right side is inner: one edge between the moved points.
        joinEdge(dest, stNo, enNo, bd);
        return;
    }
    outerJoin(dest, width, join, pos, pnor, nnor, miter, stNo, enNo, pnor, nnor, -1.0, bd);
}

void Path::DoLeftJoin(Shape* dest, double width, JoinType join, Geom::Point pos, Geom::Point prev, Geom::Point next,
                      double miter, double /*prevL*/, double /*nextL*/, int& stNo, int& enNo, int pathID, int pieceID,
                      double tID)
{
    JoinBack const bd{pathID, pieceID, tID};
    miter = usableMiter(miter);
    Geom::Point const pnor = normalOf(prev);
    Geom::Point const nnor = normalOf(next);
    double const angSi = Geom::cross(prev, next);
    if (std::fabs(angSi) < kParallelSine) {
        if (Geom::dot(prev, next) > kSameDirectionCosine) {
            stNo = enNo = dest->AddPoint(pos + width * pnor);
            return;
        }
        stNo = dest->AddPoint(pos + width * pnor);
        enNo = dest->AddPoint(pos - width * pnor);
        joinEdge(dest, enNo, stNo, bd);
        return;
    }
    stNo = dest->AddPoint(pos + width * pnor);
    enNo = dest->AddPoint(pos + width * nnor);
    if (angSi < 0) {
        // The left side is inner.
        joinEdge(dest, enNo, stNo, bd);
        return;
    }
    outerJoin(dest, width, join, pos, pnor, nnor, miter, enNo, stNo, nnor, pnor, 1.0, bd);
}

namespace {

// Empties `dest` and copies the points and edges of `a` (not its back data).
void copyGraph(Shape* dest, Shape const* a)
{
    dest->Reset(a->numberOfPoints(), a->numberOfEdges());
    dest->points = a->points;
    dest->edges = a->edges;
    dest->kind = a->kind;
    dest->needPointSorting = a->needPointSorting;
    dest->needEdgeSorting = a->needEdgeSorting;
    if (dest->hasBackData) {
        for (int e = 0; e < dest->numberOfEdges(); ++e)
            dest->backData[e] = Shape::back_data{};
    }
}

// Back data of the join that precedes edge i, whose neighbour before it is b.
JoinBack joinBackData(Shape const* a, int i, int b)
{
    JoinBack bd{-1, 0, 0.0};
    if (!a->hasBackData)
        return bd;
    Shape::back_data const& bi = a->backData[i];
    bd.pathID = bi.pathId;
    if (b >= 0) {
        Shape::back_data const& bb = a->backData[b];
        if (bb.pathId == bi.pathId && bb.commandIndex == bi.commandIndex && bb.paramEnd == bi.paramStart) {
            bd.pieceID = bi.commandIndex;
            bd.t = bi.paramStart;
        }
    }
    return bd;
}

// The edge after (forward) or before i in the incidence cycle of its start point.
int neighbourAtStart(Shape const* a, int i, bool forward)
{
    Shape::dg_arete const& e = a->getEdge(i);
    int const p = e.st;
    int b = forward ? e.nextAtStart : e.prevAtStart;
    if (b < 0)
        b = forward ? a->getPoint(p).firstEdge : a->getPoint(p).lastEdge;
    return b;
}

bool checkOffsetInput(Shape* dest, Shape* a)
{
    return a != nullptr && a != dest && a->numberOfPoints() >= 2 && a->numberOfEdges() >= 2 && a->kind == 1;
}

// Moved copies of every source edge, from the end of the join before it to the start of
// the join after it.
void addMovedEdges(Shape* dest, Shape const* a)
{
    for (int i = 0; i < a->numberOfEdges(); ++i) {
        Shape::sweep_src_data const& sd = a->sweepSrcData[i];
        int const e = dest->AddEdge(sd.startPoint, sd.endPoint);
        if (e >= 0 && dest->hasBackData)
            dest->backData[e] = a->backData[i];
    }
}

// The opening the offset-like operations share. Returns false when `result` is already the
// answer: an input error, or 0 with `dest` a copy of `a` when `amount` is zero. Returns true
// when the caller goes on: `a` has its edges sorted, its sweep data on, and the ends of the
// moved copies unset.
bool beginOffset(Shape* dest, Shape* a, double amount, int& result)
{
    dest->Reset(0, 0);
    if (a == nullptr || a == dest) {
        result = ShapeInputError;
        return false;
    }
    dest->MakeBackData(a->hasBackData);
    if (!std::isfinite(amount)) {
        result = ShapeInputError;
        return false;
    }
    if (amount == 0) {
        copyGraph(dest, a);
        result = 0;
        return false;
    }
    if (!checkOffsetInput(dest, a)) {
        result = ShapeInputError;
        return false;
    }
    a->needEdgeSorting = true;
    a->SortEdges();
    a->MakeSweepDestData(true);
    a->MakeSweepSrcData(true);
    for (int i = 0; i < a->numberOfEdges(); ++i)
        a->sweepSrcData[i].startPoint = a->sweepSrcData[i].endPoint = -1;
    return true;
}

// The one-sided join at `pos` between the moved copies of edge b (the one before) and edge
// i, on the right or the left at `width`; its ends become where those copies end and start.
void joinAt(Shape* dest, Shape* a, int i, int b, bool right, double width, JoinType join, Geom::Point const& pos,
            double miter)
{
    Geom::Point const prev = b >= 0 ? normalised(a->edges[b].dx) : Geom::Point(0, 0);
    Geom::Point const next = normalised(a->edges[i].dx);
    JoinBack const bd = joinBackData(a, i, b);
    int stNo = -1, enNo = -1;
    if (right)
        Path::DoRightJoin(dest, width, join, pos, prev, next, miter, 0, 0, stNo, enNo, bd.pathID, bd.pieceID, bd.t);
    else
        Path::DoLeftJoin(dest, width, join, pos, prev, next, miter, 0, 0, stNo, enNo, bd.pathID, bd.pieceID, bd.t);
    a->sweepSrcData[i].startPoint = enNo;
    if (b >= 0)
        a->sweepSrcData[b].endPoint = stNo;
}

// The closing the offset-like operations share: joins turned round when they were built on
// the other side, the moved copies of the edges added, `a`'s sweep data dropped.
void endOffset(Shape* dest, Shape* a, bool inverse)
{
    if (inverse) {
        for (int e = 0; e < dest->numberOfEdges(); ++e)
            dest->Inverse(e);
    }
    addMovedEdges(dest, a);
    a->MakeSweepSrcData(false);
    a->MakeSweepDestData(false);
}

}  // namespace

int Shape::MakeOffset(Shape* a, double dec, JoinType join, double miter, bool do_profile, double cx, double cy,
                      double radius, Geom::Affine* i2doc)
{
    int result = 0;
    if (!beginOffset(this, a, dec, result))
        return result;

    bool moved = false;
    for (int i = 0; i < a->numberOfEdges(); ++i) {
        int const st = a->edges[i].st;
        if (st < 0 || a->edges[i].en < 0)
            continue;
        Geom::Point const ptP = a->points[st].x;
        int const b = neighbourAtStart(a, i, dec > 0);

        double t = dec;
        if (do_profile && i2doc != nullptr) {
            double const x = Geom::L2(ptP * (*i2doc) - Geom::Point(cx, cy)) / radius;
            if (x > 1)
                t = 0;
            else if (!(x > 0))
                t = dec;
            else
                t = dec * (0.5 * std::cos(M_PI * x) + 0.5);
            if (!std::isfinite(t))
                t = 0;
        }
        joinAt(this, a, i, b, dec > 0, dec > 0 ? t : -t, join, ptP, miter);
        if (t != 0)
            moved = true;
    }
    endOffset(this, a, dec < 0);
    return moved ? 0 : ShapeNothingToDo;
}

int Shape::MakeTweak(int mode, Shape* a, double power, JoinType join, double miter, bool do_profile, Geom::Point c,
                     Geom::Point vector, double radius, Geom::Affine* i2doc)
{
    enum {
        tweak_grow = 0,
        tweak_push = 1,
        tweak_repel = 2,
        tweak_roughen = 3
    };
    int result = 0;
    if (!beginOffset(this, a, power, result))
        return result;

    Geom::Affine const tr = i2doc != nullptr ? *i2doc : Geom::Affine::identity();
    Geom::Affine linear = tr.withoutTranslation();
    Geom::Affine const invLinear = linear.isSingular() ? Geom::Affine::identity() : linear.inverse();
    double const scale = std::fabs(tr.descrim()) > 0 ? tr.descrim() : 1.0;
    bool const movesPoints = mode == tweak_push || mode == tweak_repel || mode == tweak_roughen;

    bool done = false;
    for (int i = 0; i < a->numberOfEdges(); ++i) {
        int const st = a->edges[i].st;
        if (st < 0 || a->edges[i].en < 0)
            continue;
        Geom::Point ptP = a->points[st].x;
        Geom::Point const inDoc = ptP * tr;
        double const x = Geom::L2(inDoc - c);

        double local = power;
        if (do_profile) {
            local = (radius > 0 && x <= radius) ? power * (0.5 * std::cos(M_PI * x / radius) + 0.5) : 0.0;
        }
        local /= scale;
        if (!std::isfinite(local))
            local = 0;

        int const b = neighbourAtStart(a, i, movesPoints ? false : local > 0);
        if (movesPoints) {
            Geom::Point move(0, 0);
            if (mode == tweak_push) {
                move = (vector * invLinear) * local;
            } else if (mode == tweak_repel) {
                Geom::Point const away = normalised(inDoc - c);
                move = (away * invLinear) * local;
            } else {
                double const r1 = static_cast<double>(std::rand()) / RAND_MAX;
                double const r2 = static_cast<double>(std::rand()) / RAND_MAX;
                move = Geom::Point(std::cos(2 * M_PI * r1), std::sin(2 * M_PI * r1)) * (r2 * local);
            }
            ptP += move;
            joinAt(this, a, i, b, false, 0, join, ptP, miter);
        } else {
            joinAt(this, a, i, b, local > 0, local > 0 ? local : -local, join, ptP, miter);
        }
        if (local != 0)
            done = true;
    }
    endOffset(this, a, power < 0 || movesPoints);
    return done ? 0 : ShapeNothingToDo;
}
