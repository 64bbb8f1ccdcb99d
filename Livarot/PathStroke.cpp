// Stroke polygon: the band of constant half width around every sub-path of the polyline,
// with caps at open ends and joins at corners, emitted as raw directed edges. The edges
// overlap freely at sharp corners; normalisation with the non-zero rule cleans them up.
#include "Path.h"
#include "PointOps.h"
#include "Shape.h"

#include <algorithm>
#include <cmath>

namespace {

using LivarotPoint::finitePoint;

// Round joins and caps are drawn straight on strokes thinner than kRoundMinWidth, and where
// the squared chord is under kRoundMinChordShare times the width: too small to show a curve.
constexpr double kRoundMinWidth = 0.5;
constexpr double kRoundMinChordShare = 2;
// Least angle step of a round join, so that its piece count stays bounded however wide.
constexpr float kRoundMinStep = 0.02f;
using LivarotPoint::normalised;
using LivarotPoint::normalOf;

enum {
    LEFT = 0,
    RIGHT = 1
};

// A round cap closing a lone point: two half circles.
void strokeDisc(Shape* dest, double width, Geom::Point const& pos)
{
    int a, b, c, d;
    Path::DoButt(dest, width, ButtRound, pos, Geom::Point(1, 0), a, b);
    Path::DoButt(dest, width, ButtRound, pos, Geom::Point(-1, 0), c, d);
    dest->AddEdge(c, b);
    dest->AddEdge(a, d);
}

}  // namespace

void Path::Stroke(Shape* dest, bool doClose, double width, JoinType join, ButtType butt, double miter, bool justAdd)
{
    if (dest == nullptr)
        return;
    int const n = static_cast<int>(points.size());
    if (!justAdd)
        dest->Reset(3 * n, 3 * n);
    dest->MakeBackData(false);
    // A width that is not a number has no band to draw.
    if (!std::isfinite(width))
        return;

    int first = 0;
    while (first < n) {
        int last = first + 1;
        while (last < n && (points[last].kind == polyline_lineto || points[last].kind == polyline_forced))
            ++last;
        int const count = last - first;
        if (count >= 2) {
            Geom::Point const d = points[first].position - points[last - 1].position;
            bool const loops = std::max(std::fabs(d[Geom::X]), std::fabs(d[Geom::Y])) < kSamePointTolerance;
            DoStroke(first, count, dest, loops || doClose, width, join, butt, miter, true);
        } else if (count == 1 && butt == ButtRound) {
            strokeDisc(dest, width, points[first].position);
        }
        first = last;
    }
}

void Path::DoStroke(int off, int N, Shape* dest, bool doClose, double width, JoinType join, ButtType butt, double miter,
                    bool /*justAdd*/)
{
    if (dest == nullptr || N <= 1 || off < 0 || off + N > static_cast<int>(points.size()))
        return;
    auto at = [this, off](int i) { return points[off + i].position; };

    int curI = 0;
    Geom::Point curP = at(0);
    Geom::Point prevP;
    int upTo;
    if (doClose) {
        // The last point distinct from the first closes the loop.
        int prevI = N - 1;
        while (prevI > 0) {
            prevP = at(prevI);
            if (Geom::L2sq(prevP - curP) > kShortSquaredLength)
                break;
            --prevI;
        }
        if (prevI <= 0)
            return;
        upTo = prevI;
    } else {
        prevP = curP;
        upTo = N - 1;
    }

    int nextI = 1;
    Geom::Point nextP;
    while (nextI <= upTo) {
        nextP = at(nextI);
        if (Geom::L2sq(nextP - curP) > 0)
            break;
        ++nextI;
    }
    if (nextI > upTo) {
        if (butt == ButtRound)
            strokeDisc(dest, width, curP);
        return;
    }

    Geom::Point prevD = normalised(curP - prevP);
    Geom::Point nextD = normalised(nextP - curP);
    int startNo[2] = {-1, -1};
    int lastNo[2] = {-1, -1};
    if (doClose) {
        int enNo[2];
        DoJoin(dest, width, join, curP, prevD, nextD, miter, 0, 0, startNo, enNo);
        lastNo[LEFT] = enNo[LEFT];
        lastNo[RIGHT] = enNo[RIGHT];
    } else {
        // A cap facing backwards: its left is the path's right.
        int l, r;
        DoButt(dest, width, butt, curP, -nextD, l, r);
        lastNo[RIGHT] = l;
        lastNo[LEFT] = r;
    }

    while (true) {
        curP = nextP;
        curI = nextI;
        prevD = nextD;
        // Corners closer than kShortSquaredLength are skipped; the last point only
        // needs to differ at all.
        nextI = curI + 1;
        while (nextI <= upTo) {
            nextP = at(nextI);
            double const d2 = Geom::L2sq(nextP - curP);
            if (nextI == upTo ? d2 > 0 : d2 > kShortSquaredLength)
                break;
            ++nextI;
        }
        if (nextI > upTo)
            break;
        nextD = normalised(nextP - curP);
        int stNo[2], enNo[2];
        DoJoin(dest, width, join, curP, prevD, nextD, miter, 0, 0, stNo, enNo);
        dest->AddEdge(stNo[LEFT], lastNo[LEFT]);
        dest->AddEdge(lastNo[RIGHT], stNo[RIGHT]);
        lastNo[LEFT] = enNo[LEFT];
        lastNo[RIGHT] = enNo[RIGHT];
    }

    if (doClose) {
        nextD = normalised(at(0) - curP);
        int stNo[2], enNo[2];
        DoJoin(dest, width, join, curP, prevD, nextD, miter, 0, 0, stNo, enNo);
        dest->AddEdge(stNo[LEFT], lastNo[LEFT]);
        dest->AddEdge(lastNo[RIGHT], stNo[RIGHT]);
        dest->AddEdge(startNo[LEFT], enNo[LEFT]);
        dest->AddEdge(enNo[RIGHT], startNo[RIGHT]);
    } else {
        int l, r;
        DoButt(dest, width, butt, curP, prevD, l, r);
        dest->AddEdge(l, lastNo[LEFT]);
        dest->AddEdge(lastNo[RIGHT], r);
    }
}

void Path::DoButt(Shape* dest, double width, ButtType butt, Geom::Point pos, Geom::Point dir, int& leftNo, int& rightNo)
{
    Geom::Point const nor = normalOf(dir);
    switch (butt) {
    case ButtSquare: {
        int const a = dest->AddPoint(pos + width * dir + width * nor);
        int const b = dest->AddPoint(pos + width * dir - width * nor);
        leftNo = dest->AddPoint(pos + width * nor);
        rightNo = dest->AddPoint(pos - width * nor);
        dest->AddEdge(rightNo, b);
        dest->AddEdge(b, a);
        dest->AddEdge(a, leftNo);
        break;
    }
    case ButtPointed: {
        leftNo = dest->AddPoint(pos + width * nor);
        rightNo = dest->AddPoint(pos - width * nor);
        int const tip = dest->AddPoint(pos + width * dir);
        dest->AddEdge(rightNo, tip);
        dest->AddEdge(tip, leftNo);
        break;
    }
    case ButtRound: {
        Geom::Point const l = pos + width * nor;
        Geom::Point const r = pos - width * nor;
        leftNo = dest->AddPoint(l);
        rightNo = dest->AddPoint(r);
        RecRound(dest, rightNo, leftNo, r, l, -nor, nor, pos, static_cast<float>(width));
        break;
    }
    default:
        leftNo = dest->AddPoint(pos + width * nor);
        rightNo = dest->AddPoint(pos - width * nor);
        dest->AddEdge(rightNo, leftNo);
        break;
    }
}

void Path::DoJoin(Shape* dest, double width, JoinType join, Geom::Point pos, Geom::Point prev, Geom::Point next,
                  double miter, double /*prevL*/, double /*nextL*/, int* stNo, int* enNo)
{
    Geom::Point const pnor = normalOf(prev);
    Geom::Point const nnor = normalOf(next);
    double const angSi = Geom::cross(prev, next);

    if (std::fabs(angSi) < kParallelSine) {
        if (Geom::dot(prev, next) > kSameDirectionCosine) {
            // Straight on: the sides just continue.
            stNo[LEFT] = enNo[LEFT] = dest->AddPoint(pos + width * pnor);
            stNo[RIGHT] = enNo[RIGHT] = dest->AddPoint(pos - width * pnor);
            return;
        }
        // Half turn: both sides go round the far end from B to A.
        Geom::Point const A = pos + width * pnor;
        Geom::Point const B = pos - width * pnor;
        int const a = dest->AddPoint(A);
        int const b = dest->AddPoint(B);
        stNo[LEFT] = enNo[RIGHT] = a;
        stNo[RIGHT] = enNo[LEFT] = b;
        if (join == JoinRound) {
            RecRound(dest, b, a, B, A, -pnor, pnor, pos, static_cast<float>(width));
            dest->AddEdge(b, a);
        } else {
            dest->AddEdge(b, a);
            dest->AddEdge(b, a);
        }
        return;
    }

    if (angSi < 0) {
        // Turning left as displayed: the left side is inner.
        int const mid = dest->AddPoint(pos);
        stNo[LEFT] = dest->AddPoint(pos + width * pnor);
        enNo[LEFT] = dest->AddPoint(pos + width * nnor);
        dest->AddEdge(enNo[LEFT], mid);
        dest->AddEdge(mid, stNo[LEFT]);
        Geom::Point const sr = pos - width * pnor;
        Geom::Point const er = pos - width * nnor;
        stNo[RIGHT] = dest->AddPoint(sr);
        enNo[RIGHT] = dest->AddPoint(er);
        if (join == JoinMiter) {
            Geom::Point const biss = normalised(prev - next);
            double const c = Geom::dot(biss, nnor);
            double const l = width / c;
            if (std::fabs(l) < miter) {
                int const tip = dest->AddPoint(pos - l * biss);
                dest->AddEdge(stNo[RIGHT], tip);
                dest->AddEdge(tip, enNo[RIGHT]);
            } else {
                dest->AddEdge(stNo[RIGHT], enNo[RIGHT]);
            }
        } else if (join == JoinRound) {
            RecRound(dest, stNo[RIGHT], enNo[RIGHT], sr, er, -pnor, -nnor, pos, static_cast<float>(width));
        } else {
            dest->AddEdge(stNo[RIGHT], enNo[RIGHT]);
        }
        return;
    }

    // Turning right as displayed: the right side is inner.
    int const mid = dest->AddPoint(pos);
    stNo[RIGHT] = dest->AddPoint(pos - width * pnor);
    enNo[RIGHT] = dest->AddPoint(pos - width * nnor);
    dest->AddEdge(stNo[RIGHT], mid);
    dest->AddEdge(mid, enNo[RIGHT]);
    Geom::Point const sl = pos + width * pnor;
    Geom::Point const el = pos + width * nnor;
    stNo[LEFT] = dest->AddPoint(sl);
    enNo[LEFT] = dest->AddPoint(el);
    if (join == JoinMiter) {
        Geom::Point const biss = normalised(next - prev);
        double const c = Geom::dot(biss, nnor);
        double const l = width / c;
        if (std::fabs(l) < miter) {
            int const tip = dest->AddPoint(pos + l * biss);
            dest->AddEdge(enNo[LEFT], tip);
            dest->AddEdge(tip, stNo[LEFT]);
        } else {
            dest->AddEdge(enNo[LEFT], stNo[LEFT]);
        }
    } else if (join == JoinRound) {
        RecRound(dest, enNo[LEFT], stNo[LEFT], el, sl, nnor, pnor, pos, static_cast<float>(width));
    } else {
        dest->AddEdge(enNo[LEFT], stNo[LEFT]);
    }
}

void Path::RecRound(Shape* dest, int sNo, int eNo, Geom::Point const& S, Geom::Point const& E, Geom::Point const& nS,
                    Geom::Point const& nE, Geom::Point& center, float width)
{
    // Small radii and short chords are drawn straight; a width that is not a number
    // (or points that are not) can only be drawn straight as well.
    if (!(width >= kRoundMinWidth) || !(Geom::L2sq(S - E) / width >= kRoundMinChordShare) || !finitePoint(nS) ||
        !finitePoint(nE) || !finitePoint(center)) {
        dest->AddEdge(sNo, eNo);
        return;
    }
    double ang;
    double step;
    float q = 10.0f / (width + 10.0f);
    q += kRoundMinStep;
    if (nS == -nE) {
        ang = M_PI;
        step = -q;
    } else {
        double const d = Geom::dot(nS, nE);
        ang = d >= 1 ? 0 : (d <= -1 ? M_PI : std::acos(d));
        step = Geom::cross(nE, nS) > 0 ? -q : q;
    }
    // ang lies in [0, π] and q is at least kRoundMinStep, so k stays below 160.
    int const k = static_cast<int>(std::floor(ang / q));
    double const ca = std::cos(step);
    double const sa = std::sin(step);
    Geom::Point v = S - center;
    int last = sNo;
    for (int i = 0; i < k; ++i) {
        v = Geom::Point(v[Geom::X] * ca - v[Geom::Y] * sa, v[Geom::X] * sa + v[Geom::Y] * ca);
        int const p = dest->AddPoint(center + v);
        dest->AddEdge(last, p);
        last = p;
    }
    dest->AddEdge(last, eNo);
}
