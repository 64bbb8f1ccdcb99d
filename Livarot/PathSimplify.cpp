// Simplification: greedy least-squares fitting of cubic Béziers over the polyline.
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace {

// A refined fit is kept only when its error does not grow beyond this.
constexpr double kRefineSlack = 0.00001;
// Next to a forced point (a corner to keep) a fit must hold this share of the threshold, so
// that the curve does not round the corner off.
constexpr double kForcedThresholdShare = 0.05;
// The polyline is resampled into even lines of this share of the threshold before fitting.
constexpr double kResampleShare = 0.25;

// B0 to B3 are the cubic Bernstein weights. They sum to 1 for any t; at t = 0 only B0 is nonzero
// and at t = 1 only B3, so a curve built from them meets its end points exactly.
double B0(double t)
{
    return (1 - t) * (1 - t) * (1 - t);
}
double B1(double t)
{
    return 3 * t * (1 - t) * (1 - t);
}
double B2(double t)
{
    return 3 * t * t * (1 - t);
}
double B3(double t)
{
    return t * t * t;
}

Geom::Point bezierAt(Geom::Point const& s, Geom::Point const& c1, Geom::Point const& c2, Geom::Point const& e, double t)
{
    return B0(t) * s + B1(t) * c1 + B2(t) * c2 + B3(t) * e;
}

// Squared distance of p to the segment from s to e.
double distanceToSegment2(Geom::Point const& p, Geom::Point const& s, Geom::Point const& e)
{
    // The nearer end point is the answer when p projects outside the segment, and also when s
    // equals e, where dividing by l2 would be impossible.
    double best = std::min(Geom::distanceSq(p, s), Geom::distanceSq(p, e));
    Geom::Point const d = e - s;
    double const l2 = Geom::dot(d, d);
    // Both dot products being non-negative means the foot of the perpendicular lies between s and
    // e.
    if (l2 > 0 && Geom::dot(p - s, d) >= 0 && Geom::dot(p - e, s - e) >= 0) {
        // The cross product over the chord length is the perpendicular distance. For s = (0,0), e
        // = (4,0), p = (1,2) the cross product has size 8, giving 64 / 16 = 4.
        double const c = Geom::cross(p - s, d);
        best = std::min(best, c * c / l2);
    }
    return best;
}

// The point farthest from the chord (forced points count double); first on ties.
int worstByChord(double const* X, double const* Y, char const* fk, int n, Geom::Point const& s, Geom::Point const& e)
{
    int worst = 1;
    double worstVal = -1;
    for (int i = 1; i < n; ++i) {
        double v = distanceToSegment2(Geom::Point(X[i], Y[i]), s, e);
        if (fk && fk[i])
            v *= 2;
        if (v > worstVal) {
            worstVal = v;
            worst = i;
        }
    }
    return worst;
}

// Fit error over the inner points and the worst point (see the fitting rule: a plain sum
// of squared distances for long runs, a length-weighted mean for short ones).
double fitError(double const* X, double const* Y, double const* tk, double const* lk, char const* fk, int n,
                Geom::Point const& s, Geom::Point const& c1, Geom::Point const& c2, Geom::Point const& e,
                double totalLength, int& worst, double& largest)
{
    double error = 0;
    largest = 0;
    double worstVal = 0;
    worst = 1;
    double prevE = 0;
    // The curve in powers of t, evaluated at every point.
    Geom::Point const k3 = e - s + 3 * (c1 - c2), k2 = 3 * (s - 2 * c1 + c2), k1 = 3 * (c1 - s);
    auto curveAt = [&](double t) { return ((k3 * t + k2) * t + k1) * t + s; };
    // The two end points are left out because the curve passes through them by construction.
    for (int i = 1; i <= n - 2; ++i) {
        Geom::Point const p(X[i], Y[i]);
        double const ei = Geom::distanceSq(curveAt(tk[i]), p);
        if (n >= 21) {
            error += ei;
        } else {
            Geom::Point const prev(X[i - 1], Y[i - 1]);
            // Besides the point itself, the middle of the line leading to it is compared with the
            // curve at the mean parameter, so a bulge between two samples also counts.
            double const mt = (tk[i - 1] + tk[i]) / 2;
            double const mi = Geom::distanceSq(curveAt(mt), (prev + p) / 2);
            error += 0.3333 * (prevE + ei + mi) * lk[i];
        }
        prevE = ei;
        largest = std::max(largest, ei);
        // A forced point gets double weight only if its plain error does not win already: with
        // worstVal at 4, a forced point with error 3 takes over because 6 > 4. The value in
        // largest is never doubled.
        if (ei > worstVal) {
            worstVal = ei;
            worst = i;
        } else if (fk && fk[i] && 2 * ei > worstVal) {
            worstVal = 2 * ei;
            worst = i;
        }
    }
    if (n < 21 && totalLength > 0)
        error /= totalLength;
    return error;
}

// Steps shared by both fitting forms once the parameters are known: least squares,
// error test, and (with `refine`) one Newton refinement of the parameters. Whether the run
// fits is decided before the refinement.
bool fitCore(double* X, double* Y, double* Q, double* tk, double const* lk, char const* fk, int n, Geom::Point const& s,
             double threshold, double totalLength, PathDescrCubicTo& res, int& worst, bool refine = true)
{
    // The caller must have set res.position to the last point of the run; only the tangents are
    // solved for.
    Geom::Point const e = res.position;
    if (!Path::FitCubic(s, res, X, Y, Q, tk, n)) {
        // Without a solvable system there is no curve to measure, so the worst point is taken from
        // the straight chord.
        worst = worstByChord(X, Y, fk, n, s, e);
        return false;
    }
    // Tangents are stored as three times the vector from an end point to its control point, hence
    // the division here and the factor 3 wherever they are written back.
    Geom::Point c1 = s + res.startTangent / 3;
    Geom::Point c2 = e - res.endTangent / 3;
    double largest = 0;
    double const error = fitError(X, Y, tk, lk, fk, n, s, c1, c2, e, totalLength, worst, largest);
    // Short runs are judged by a length-weighted mean, which alone lets a single corner
    // point drift several thresholds away; every point must also lie within the threshold
    // (which the plain sum used for long runs implies anyway).
    double const t2 = threshold * threshold;
    // Errors are squared distances, so they are held against the squared threshold: 2 allows up to
    // 4. The negated comparisons also turn down a NaN error.
    if (!(error < t2) || !(largest < t2))
        return false;
    if (!refine)
        return true;

    // Each inner point moves to a nearer parameter on the first curve. Raising a value that fell
    // below its predecessor keeps the parameters in the order of the points.
    for (int i = 1; i <= n - 2; ++i) {
        tk[i] = Path::RaffineTk(Geom::Point(X[i], Y[i]), s, c1, c2, e, tk[i]);
        if (tk[i] < tk[i - 1])
            tk[i] = tk[i - 1];
    }
    // A failed solve has zeroed the tangents in res, so the first fit is restored from c1 and c2.
    // It already passed, so the run still counts as fitting.
    if (!Path::FitCubic(s, res, X, Y, Q, tk, n)) {
        res.startTangent = 3 * (c1 - s);
        res.endTangent = 3 * (e - c2);
        return true;
    }
    int newWorst = worst;
    Geom::Point const n1 = s + res.startTangent / 3;
    Geom::Point const n2 = e - res.endTangent / 3;
    double refinedLargest = 0;
    double const refined = fitError(X, Y, tk, lk, fk, n, s, n1, n2, e, totalLength, newWorst, refinedLargest);
    // The refined curve must pass both tests, else the first fit comes back, and worst keeps the
    // index that belongs to it.
    if (!(refined < error + kRefineSlack) || !(refinedLargest < t2)) {
        res.startTangent = 3 * (c1 - s);
        res.endTangent = 3 * (e - c2);
    } else {
        worst = newWorst;
    }
    return true;
}

}  // namespace

void Path::Simplify(double threshold)
{
    if (points.size() < 2)
        return;
    // The points are still read after this call: they are the source from which DoSimplify emits
    // the new commands.
    Reset();
    int const n = static_cast<int>(points.size());
    int start = 0;
    while (start < n) {
        int end = start + 1;
        // Each moveto starts a run of its own, so no curve spans two subpaths. With 8 points and
        // movetos at 0 and 5, the runs are (0, 5) and (5, 3).
        while (end < n && points[end].kind != polyline_moveto)
            ++end;
        DoSimplify(start, end - start, threshold);
        start = end;
    }
}

// Works greedily: from cur it looks for a long run that one curve can follow, emits that curve,
// and starts again at the run's last point. Run lengths count points, both ends included.
void Path::DoSimplify(int off, int N, double threshold)
{
    if (N < 1 || off < 0 || off + N > static_cast<int>(points.size()))
        return;
    MoveTo(points[off].position);
    if (N < 2)
        return;

    fitting_tables data;
    int cur = 0;
    while (cur < N - 1) {
        // last is the run's final index relative to off and M its point count, so M = last - cur +
        // 1 must hold whenever either changes. Starting at two points guarantees progress, since a
        // line can always join them.
        int last = cur + 1;
        int M = 2;
        // ExtendFit loads only points beyond inPt, so the tables must be emptied whenever cur
        // moves; otherwise coordinates of the previous run would be reused.
        data.nbPt = data.inPt = 0;
        data.totLen = 0;
        PathDescrCubicTo res(Geom::Point(0, 0), Geom::Point(0, 0), Geom::Point(0, 0));
        bool forcedSeen = false;
        int worstP = -1;
        double keptThreshold = threshold;  // the threshold the kept run was last fitted within
        // Each step size is repeated until it fails, then the next smaller one is tried. If runs
        // fit up to 101 points, M goes 2, 66, 98, 100, 101, with every failed try undone.
        for (int step : {64, 32, 16, 8, 4, 2, 1}) {
            while (true) {
                // Forced points that the grown run passes over tighten the threshold.
                for (int k = last; k < std::min(last + step, N); ++k)
                    if (points[off + k].kind == polyline_forced)
                        forcedSeen = true;
                last += step;
                M += step;
                if (last >= N)
                    break;
                double const t = forcedSeen ? kForcedThresholdShare * threshold : threshold;
                // Growth skips the refinement, which never decides whether a run fits and would be
                // wasted on runs that are extended again.
                if (!ExtendFit(off + cur, M, data, t, res, worstP, false))
                    break;
                keptThreshold = t;
            }
            // Takes back the step that failed or ran past the end. After a failed fit, res still
            // describes the rejected run, so the kept run has to be fitted again before its
            // tangents are used.
            last -= step;
            M -= step;
        }
        // The kept run fitted again, refined this time.
        if (M > 2)
            ExtendFit(off + cur, M, data, keptThreshold, res, worstP, true);
        if (M <= 2)
            LineTo(points[off + last].position);
        else
            CubicTo(points[off + last].position, res.startTangent, res.endTangent);
        // The next run shares this point, which leaves no gap between consecutive commands.
        cur = last;
    }
    // The subpath is closed when its last point falls on its first, within the tolerance in both
    // coordinates.
    if (Geom::LInfty(points[off + N - 1].position - points[off].position) < kSamePointTolerance)
        Close();
}

bool Path::ExtendFit(int off, int N, fitting_tables& data, double threshold, PathDescrCubicTo& res, int& worstP,
                     bool refine)
{
    // Growing to more than double the need keeps reallocations rare: N = 66 gives room for 133.
    // Entries already loaded survive the resize, and the loading below relies on that.
    if (N >= data.maxPt) {
        data.maxPt = 2 * N + 1;
        data.Xk.resize(data.maxPt);
        data.Yk.resize(data.maxPt);
        data.Qk.resize(data.maxPt);
        data.tk.resize(data.maxPt);
        data.lk.resize(data.maxPt);
        data.fk.resize(data.maxPt);
    }
    // Coordinates, lengths and forced flags do not depend on the run length, so they are loaded
    // once per starting point and kept when the run shrinks.
    if (N > data.inPt) {
        for (int i = data.inPt; i < N; ++i) {
            path_lineto const& p = points[off + i];
            data.Xk[i] = p.position[Geom::X];
            data.Yk[i] = p.position[Geom::Y];
            data.fk[i] = (p.kind == polyline_forced) ? 1 : 0;
            data.lk[i] = (i == 0) ? 0.0 : Geom::L2(p.position - points[off + i - 1].position);
            data.totLen += data.lk[i];
        }
        data.inPt = N;
    }
    // Chord-length parameters of the first N points, recomputed at every call: when the
    // run goes back and grows again, parameters rescaled for another run length (or moved
    // by a refinement) would otherwise be reused.
    double fitLen = 0;
    // Summed afresh because totLen covers every point loaded so far, including those of a longer
    // run that was rejected.
    for (int i = 1; i < N; ++i)
        fitLen += data.lk[i];
    double acc = 0;
    for (int i = 0; i < N; ++i) {
        acc += data.lk[i];
        // Lengths 0, 1 and 3 give the parameters 0, 0.25 and 1. If all points coincide, every
        // parameter is 0 instead of a division by zero.
        data.tk[i] = (fitLen > 0) ? acc / fitLen : 0.0;
    }
    data.nbPt = N;
    if (N < 1)
        return false;
    res.position = points[off + N - 1].position;
    res.startTangent = res.endTangent = Geom::Point(0, 0);
    worstP = 1;
    if (N <= 2)
        return true;

    // A run with practically no length has no meaningful parameters to fit. It is accepted with
    // the zero tangents set above.
    if (fitLen < kDegenerateLength) {
        worstP = worstByChord(data.Xk.data(), data.Yk.data(), data.fk.data(), N, points[off].position, res.position);
        return true;
    }
    return AttemptSimplify(data, threshold, res, worstP, refine);
}

bool Path::AttemptSimplify(fitting_tables& data, double threshold, PathDescrCubicTo& res, int& worstP, bool refine)
{
    worstP = 1;
    if (points.size() == 2)
        return true;
    int const n = data.nbPt;
    if (n < 1 || data.Xk.size() < static_cast<std::size_t>(n))
        return false;
    Geom::Point const s(data.Xk[0], data.Yk[0]);
    // When the whole polyline is three points, the tangents are taken straight from its two lines,
    // without a least-squares fit.
    if (points.size() == 3 && n == 3) {
        Geom::Point const p1(data.Xk[1], data.Yk[1]);
        res.startTangent = p1 - s;
        res.endTangent = res.position - p1;
        return true;
    }
    double total = 0;
    for (int i = 1; i < n; ++i)
        total += data.lk[i];
    return fitCore(data.Xk.data(), data.Yk.data(), data.Qk.data(), data.tk.data(), data.lk.data(), data.fk.data(), n, s,
                   threshold, total, res, worstP, refine);
}

// The form used by Coalesce: it fits any range of points with tables of its own, so calls share no
// state. For N == 2 it succeeds without touching res.
bool Path::AttemptSimplify(int off, int N, double threshold, PathDescrCubicTo& res, int& worstP)
{
    worstP = 1;
    if (N < 2 || off < 0 || off + N > static_cast<int>(points.size()))
        return false;
    if (N == 2)
        return true;
    Geom::Point const s = points[off].position;
    res.position = points[off + N - 1].position;
    // One inner point cannot determine two control points, so three points take their tangents
    // from the two lines.
    if (N == 3) {
        Geom::Point const p1 = points[off + 1].position;
        res.startTangent = p1 - s;
        res.endTangent = res.position - p1;
        return true;
    }
    std::vector<double> X(N), Y(N), Q(N), tk(N), lk(N);
    std::vector<char> fk(N);
    double total = 0;
    for (int i = 0; i < N; ++i) {
        path_lineto const& p = points[off + i];
        X[i] = p.position[Geom::X];
        Y[i] = p.position[Geom::Y];
        fk[i] = (p.kind == polyline_forced) ? 1 : 0;
        lk[i] = (i == 0) ? 0.0 : Geom::L2(p.position - points[off + i - 1].position);
        total += lk[i];
        // Holds the length up to this point for now; dividing by the total below turns it into a
        // parameter from 0 to 1.
        tk[i] = total;
    }
    // Checked before the division by total. Here a run this short counts as not fitting, so
    // Coalesce does not merge it.
    if (total < kSamePointTolerance) {
        res.startTangent = res.endTangent = Geom::Point(0, 0);
        worstP = worstByChord(X.data(), Y.data(), fk.data(), N, s, res.position);
        return false;
    }
    for (double& t : tk)
        t /= total;
    return fitCore(X.data(), Y.data(), Q.data(), tk.data(), lk.data(), fk.data(), N, s, threshold, total, res, worstP);
}

// Finds the two inner control points that minimise the squared distances at the given parameters,
// with both end points fixed. This gives a 2 by 2 linear system, solved once per axis with the
// same matrix.
bool Path::FitCubic(Geom::Point const& start, PathDescrCubicTo& res, double* Xk, double* Yk, double* Qk, double* tk,
                    int nbPt)
{
    Geom::Point const end = res.position;
    double a11 = 0, a12 = 0, a22 = 0;
    for (int i = 1; i < nbPt - 1; ++i) {
        double const b1 = B1(tk[i]), b2 = B2(tk[i]);
        a11 += b1 * b1;
        a12 += b1 * b2;
        a22 += b2 * b2;
    }
    double const det = a11 * a22 - a12 * a12;
    // The matrix is singular if the inner points cannot tell the two unknowns apart. A single
    // inner point at t = 0.5 makes a11, a12 and a22 all 0.140625, so det is 0. The negated test
    // also catches NaN.
    if (!(std::fabs(det) >= kNumericZero)) {
        res.startTangent = res.endTangent = Geom::Point(0, 0);
        return false;
    }
    Xk[0] = start[Geom::X];
    Yk[0] = start[Geom::Y];
    Xk[nbPt - 1] = end[Geom::X];
    Yk[nbPt - 1] = end[Geom::Y];

    double c1[2], c2[2];
    for (int axis = 0; axis < 2; ++axis) {
        double const* V = axis == 0 ? Xk : Yk;
        double q1 = 0, q2 = 0;
        for (int i = 1; i < nbPt - 1; ++i) {
            // What is left of the point after removing the share of the fixed end points; the two
            // inner control points have to account for this remainder.
            Qk[i] = V[i] - B0(tk[i]) * start[axis] - B3(tk[i]) * end[axis];
            q1 += B1(tk[i]) * Qk[i];
            q2 += B2(tk[i]) * Qk[i];
        }
        // Cramer's rule for the symmetric system a11 * c1 + a12 * c2 = q1 and a12 * c1 + a22 * c2
        // = q2.
        c1[axis] = (a22 * q1 - a12 * q2) / det;
        c2[axis] = (a11 * q2 - a12 * q1) / det;
    }
    res.startTangent = 3 * (Geom::Point(c1[0], c1[1]) - start);
    res.endTangent = 3 * (end - Geom::Point(c2[0], c2[1]));
    return true;
}

// One Newton step towards the parameter where the squared distance from pt to the curve is
// stationary.
double Path::RaffineTk(Geom::Point pt, Geom::Point p0, Geom::Point p1, Geom::Point p2, Geom::Point p3, double it)
{
    double const t = it;
    Geom::Point const A = pt - bezierAt(p0, p1, p2, p3, t);
    // B is a third of the curve's first derivative and C below a sixth of its second. That is
    // where the factors 6, 18 and 12 in the derivatives of the squared distance come from.
    Geom::Point const B = (1 - t) * (1 - t) * (p1 - p0) + 2 * t * (1 - t) * (p2 - p1) + t * t * (p3 - p2);
    Geom::Point const C = (1 - t) * (p0 - 2 * p1 + p2) + t * (p3 - 2 * p2 + p1);
    double const D1 = -6 * Geom::dot(A, B);
    double const D2 = 18 * Geom::dot(B, B) - 12 * Geom::dot(A, C);
    // With a second derivative near zero the step would blow up, so the old parameter is kept.
    if (std::fabs(D2) > kNumericZeroFine)
        return t - D1 / D2;
    return t;
}

// ---- merging commands (offered; nothing in the editor calls it) ----

void Path::FlushPendingAddition(Path* dest, PathDescr* lastAddition, PathDescrCubicTo& lastCubic, int lastAD)
{
    // A null lastAddition means nothing is pending, which lets Coalesce flush at any time without
    // checking first.
    if (dest == nullptr || lastAddition == nullptr || lastAD < 0 || lastAD >= static_cast<int>(commands.size()))
        return;
    switch (lastAddition->type) {
    case descr_moveto: dest->MoveTo(static_cast<PathDescrMoveTo const*>(commands[lastAD].get())->position); break;
    case descr_close: dest->Close(); break;
    // Cubics come from lastCubic because a merged curve exists only there; the other types are
    // read from the original command at lastAD.
    case descr_cubicto: dest->CubicTo(lastCubic.position, lastCubic.startTangent, lastCubic.endTangent); break;
    case descr_lineto: dest->LineTo(static_cast<PathDescrLineTo const*>(commands[lastAD].get())->position); break;
    case descr_arcto: {
        auto const* a = static_cast<PathDescrArcTo const*>(commands[lastAD].get());
        dest->ArcTo(a->position, a->rx, a->ry, a->angle, a->largeArc, a->clockwise);
        break;
    }
    default: break;
    }
}

void Path::Coalesce(double threshold)
{
    if (flags & descr_doing_subpath)
        CloseSubpath();
    if (commands.size() < 3)
        return;
    SetBackData(false);
    ConvertEvenLines(kResampleShare * threshold);

    // The result is built apart, since commands is still being read and pending may point into it.
    Path tempDest;
    int const n = static_cast<int>(commands.size());
    int pendingIndex = -1;  // command whose copy (or merged cubic) is pending
    PathDescr* pending = nullptr;
    PathDescrCubicTo pendingCubic(Geom::Point(0, 0), Geom::Point(0, 0), Geom::Point(0, 0));
    int runStartPoint = -1;  // polyline index where the pending run starts
    bool afterForced = false;

    auto flush = [&]() {
        FlushPendingAddition(&tempDest, pending, pendingCubic, pendingIndex);
        pending = nullptr;
        pendingIndex = -1;
    };

    for (int i = 0; i < n; ++i) {
        PathDescr* d = commands[i].get();
        int const endPoint = d->pointIndex;
        switch (d->type) {
        case descr_moveto: afterForced = false; [[fallthrough]];
        case descr_close:
            // Copied alone: a new run starts at its point.
            flush();
            // After this second flush pending is null again, so the next drawing command cannot
            // merge across the moveto or close.
            pending = d;
            pendingIndex = i;
            flush();
            runStartPoint = endPoint;
            break;
        case descr_forced:
            flush();
            tempDest.ForcePoint();
            runStartPoint = endPoint >= 0 ? endPoint - 1 : runStartPoint;
            afterForced = true;
            break;
        case descr_lineto:
        case descr_cubicto:
        case descr_arcto: {
            double const t = afterForced ? kForcedThresholdShare * threshold : threshold;
            PathDescrCubicTo candidate(Geom::Point(0, 0), Geom::Point(0, 0), Geom::Point(0, 0));
            int worst = 0;
            bool merged = false;
            if (pending && runStartPoint >= 0 && endPoint > runStartPoint) {
                // Both ends count: points 10 to 14 make 5. The range covers the whole pending run
                // plus this command, so each merge is fitted to the polyline and not to an earlier
                // fit.
                int const count = endPoint - runStartPoint + 1;
                // Two points succeed without filling candidate, so that result must not be taken
                // over as a curve.
                if (AttemptSimplify(runStartPoint, count, t, candidate, worst) && count > 2) {
                    pendingCubic = candidate;
                    pending = &pendingCubic;
                    pendingIndex = i;
                    merged = true;
                }
            }
            if (!merged) {
                flush();
                // The new run begins where the previous command ended.
                int const prevPoint = (i > 0) ? commands[i - 1]->pointIndex : 0;
                runStartPoint = prevPoint;
                if (d->type == descr_cubicto) {
                    auto* c = static_cast<PathDescrCubicTo*>(d);
                    // Copied because the flush writes cubics from pendingCubic, whether merged or
                    // not.
                    pendingCubic = *c;
                    pending = &pendingCubic;
                } else {
                    pending = d;
                }
                pendingIndex = i;
            }
            afterForced = false;
            break;
        }
        default: break;
        }
    }
    // The last run is still pending when the loop ends and would be lost without this.
    flush();
    Copy(&tempDest);
}
