// Sampling an editable path into points, Ramer-Douglas-Peucker thinning and a Catmull-Rom
// chain of cubics through the kept points.
#include "VectorHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Globals.h"
#include "PathEditor.h"

namespace {

// Upper bound on the points one line or cubic adds to the list, however large a sample count the
// caller asks for.
constexpr int kMaxSamplesPerSegment = 10000;

floatPoint lerp(const floatPoint& a, const floatPoint& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

floatPoint cubicAt(const floatPoint& p0, const floatPoint& p1, const floatPoint& p2, const floatPoint& p3, float t)
{
    // At t = 1 the first three weights are exactly 0 and the last is 1, so a sampled cubic ends on
    // its anchor without rounding.
    const float u = 1.0f - t;
    const float b0 = u * u * u, b1 = 3.0f * u * u * t, b2 = 3.0f * u * t * t, b3 = t * t * t;
    return {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y};
}

// Distance of p from the infinite line through a and b, or from a when they coincide.
float distanceToChord(const floatPoint& p, const floatPoint& a, const floatPoint& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    // Without this case the division below would be 0/0 when a span starts and ends on the same
    // point, as a ring's first span does, and a NaN distance never counts as farthest.
    if (lengthSquared == 0.0f)
        return distanceBetween(p, a);
    // t is not clamped to 0..1: with a = (0,0), b = (10,0) and p = (14,3), t is 1.4 and the
    // distance is 3, not the 5 to the end b.
    const float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
    return distanceBetween(p, {a.x + t * dx, a.y + t * dy});
}

std::string pointText(const floatPoint& p)
{
    return floatToStringClean(p.x, gDecimalPrecision) + "," + floatToStringClean(p.y, gDecimalPrecision);
}

}  // namespace

float distanceBetween(const floatPoint& a, const floatPoint& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

std::vector<floatPoint> samplePath(const EditableSVGPath& path, int samplesPerSegment)
{
    std::vector<floatPoint> points;
    const std::vector<PathNode>& nodes = path.nodes;
    std::size_t a = 0;
    // Control points before the first anchor have no current point to start from and are skipped;
    // a path without an anchor gives an empty list.
    while (a < nodes.size() && !nodes[a].isAnchor())
        ++a;
    if (a >= nodes.size())
        return points;
    floatPoint current = nodes[a].point;
    points.push_back(current);
    if (samplesPerSegment <= 0)
        return points;
    const int k = std::min(samplesPerSegment, kMaxSamplesPerSegment);
    for (++a; a < nodes.size();) {
        const PathNode& node = nodes[a];
        if (node.isControlPoint()) {
            // A cubic needs exactly two control points and then an anchor. In a run of three, the
            // first is dropped and the other two form the cubic with the anchor.
            if (a + 2 < nodes.size() && nodes[a + 1].isControlPoint() && nodes[a + 2].isAnchor()) {
                const floatPoint c1 = node.point, c2 = nodes[a + 1].point, end = nodes[a + 2].point;
                // Starts at 1 because the current point is already in the list: k = 4 samples t =
                // 0.25, 0.5, 0.75 and 1.
                for (int i = 1; i <= k; ++i)
                    points.push_back(cubicAt(current, c1, c2, end, float(i) / float(k)));
                current = end;
                a += 3;
            } else {
                ++a;  // a lone control point: the current point stays
            }
            continue;
        }
        for (int i = 1; i <= k; ++i)
            points.push_back(lerp(current, node.point, float(i) / float(k)));
        current = node.point;
        ++a;
    }
    return points;
}

std::vector<floatPoint> rdpSimplify(const std::vector<floatPoint>& points, float tolerance)
{
    if (points.size() < 3)
        return points;
    // Spans still to split, worked on with an explicit stack: a long curve can split at one
    // end every time, which would nest as deep as the list is long.
    std::vector<bool> keep(points.size(), false);
    // Both ends are kept whatever the tolerance, so the result never has fewer than two points
    // here.
    keep.front() = keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        if (last - first < 2)
            continue;
        float farthest = 0.0f;
        std::size_t index = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const float d = distanceToChord(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        // The test against zero matters for a negative tolerance: with every point on the chord,
        // index is still first, and the same span would be pushed again without end.
        if (farthest > tolerance && farthest != 0.0f) {
            keep[index] = true;
            // The split point ends one span and starts the other, and both are shorter than the
            // span they came from, so the loop ends.
            spans.push_back({index, last});
            spans.push_back({first, index});
        }
    }
    std::vector<floatPoint> result;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i])
            result.push_back(points[i]);
    return result;
}

std::string simplifyPolylineToSVGPath(const std::vector<floatPoint>& points, float tolerance, bool closed)
{
    const std::vector<floatPoint> kept = rdpSimplify(points, tolerance);
    if (kept.empty())
        return std::string();
    const std::size_t n = kept.size();
    std::string d = "M" + pointText(kept[0]);
    if (n == 2) {
        d += " L" + pointText(kept[1]);
    } else if (n >= 3) {
        // Each pass draws the cubic from kept[i - 2] to kept[i - 1], so four kept points give
        // three cubics.
        for (std::size_t i = 2; i <= n; ++i) {
            const floatPoint& p1 = kept[i - 2];
            const floatPoint& p2 = kept[i - 1];
            // p0 and p3 are the neighbours that set the slope at each end. An open path has none
            // beyond its ends, so the end point stands in for it; a closed one wraps round.
            const floatPoint& p0 = i >= 3 ? kept[i - 3] : (closed ? kept[n - 1] : p1);
            const floatPoint& p3 = i < n ? kept[i] : (closed ? kept[0] : p2);
            // The slope at a point is half the step between its neighbours, and a cubic's control
            // point lies a third of that away, hence the sixth. For x values 0, 6, 12, 24, c1 is 6
            // + 12/6 = 8 and c2 is 12 - 18/6 = 9; the next cubic starts with 12 + 18/6 = 15, so
            // the two join smoothly.
            const floatPoint c1{p1.x + (p2.x - p0.x) / 6.0f, p1.y + (p2.y - p0.y) / 6.0f};
            const floatPoint c2{p2.x - (p3.x - p1.x) / 6.0f, p2.y - (p3.y - p1.y) / 6.0f};
            d += " C" + pointText(c1) + " " + pointText(c2) + " " + pointText(p2);
        }
    }
    if (closed)
        d += " Z";
    return d;
}
