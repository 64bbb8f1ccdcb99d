/*
 * Does the geometry of dragging handles and of adding anchors to a path. twinRuleFor turns the
 * modifier keys into the rule by which dragHandle moves a handle's twin. insertAnchorOnSegment
 * tells a curve from a straight or closing segment by the nodes that follow, then places the
 * anchor with splitCubicNearest or projectOntoSegment. Those two functions change the nodes given
 * to them; the others only compute a result.
 */
#include "DirectSelectionToolDrag.h"

#include <algorithm>
#include <cmath>

namespace {

floatPoint plus(floatPoint a, floatPoint b)
{
    return floatPoint{a.x + b.x, a.y + b.y};
}
floatPoint minus(floatPoint a, floatPoint b)
{
    return floatPoint{a.x - b.x, a.y - b.y};
}
floatPoint lerp(floatPoint a, floatPoint b, float t)
{
    return floatPoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

floatPoint cubicAt(floatPoint p0, floatPoint p1, floatPoint p2, floatPoint p3, double t)
{
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return floatPoint{float(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
                      float(a * p0.y + b * p1.y + c * p2.y + d * p3.y)};
}

PathNode newNode(floatPoint p, PathNodeType type)
{
    return PathNode(p, type);
}

}  // namespace

TwinRule twinRuleFor(bool alt, bool command)
{
    // Command counts only without Alt: with both held, the twin is mirrored.
    if (command && !alt)
        return TwinRule::stay;
    return alt ? TwinRule::mirror : TwinRule::opposite;
}

void dragHandle(PathNode& handle, floatPoint offset, TwinRule rule)
{
    // The offset is the whole movement from originalPoint, not a step since the last call, so
    // repeated calls during a drag add up no error.
    handle.point = plus(handle.originalPoint, offset);
    PathNode* twin = handle.twin;
    if (twin == nullptr || handle.anchor == nullptr || rule == TwinRule::stay)
        return;
    const floatPoint anchor = handle.anchor->originalPoint;
    const floatPoint away = minus(handle.point, anchor);
    if (rule == TwinRule::mirror) {
        twin->point = minus(anchor, away);
        return;
    }
    const double length = std::hypot(double(away.x), double(away.y));
    // A handle lying on its anchor has no direction to oppose and would cause a division by zero,
    // so the twin returns to its saved place.
    if (!(length > 0)) {
        twin->point = twin->originalPoint;
        return;
    }
    const floatPoint saved = minus(twin->originalPoint, anchor);
    const double twinLength = std::hypot(double(saved.x), double(saved.y));
    // The twin keeps its saved length and takes only the direction: with the anchor at (0, 0), the
    // handle at (3, 4) and a saved length of 10, it lands at (-6, -8).
    twin->point =
        floatPoint{float(anchor.x - away.x / length * twinLength), float(anchor.y - away.y / length * twinLength)};
}

floatPoint constrainTo45Degrees(floatPoint p, floatPoint reference)
{
    const double vx = double(p.x) - reference.x, vy = double(p.y) - reference.y;
    const double length = std::hypot(vx, vy);
    if (!(length > 0))
        return p;
    const double degrees = std::atan2(vy, vx) * 57.29577951308232;
    // Only the direction snaps; the distance stays. An offset of (10, 4) lies at about 21.8
    // degrees, so it becomes 0 degrees at length 10.77.
    const double angle = std::round(degrees / 45) * 45 * 0.017453292519943295;
    return floatPoint{float(reference.x + length * std::cos(angle)), float(reference.y + length * std::sin(angle))};
}

CubicSplit splitCubicNearest(floatPoint p0, floatPoint p1, floatPoint p2, floatPoint p3, floatPoint s)
{
    CubicSplit split;
    // Negative means nothing measured yet. The 51 samples include both ends, so t can be exactly 0
    // or 1, and on a tie the smaller t stays.
    double best = -1;
    for (int k = 0; k <= 50; ++k) {
        const double t = k / 50.0;
        const floatPoint b = cubicAt(p0, p1, p2, p3, t);
        const double distance = std::hypot(double(b.x) - s.x, double(b.y) - s.y);
        if (best < 0 || distance < best) {
            best = distance;
            split.t = float(t);
        }
    }
    const float t = split.t;
    // Repeated interpolation at t cuts the curve without changing its shape: p0, q0, r0, s form
    // the first part and s, r1, q2, p3 the second.
    split.q0 = lerp(p0, p1, t);
    const floatPoint q1 = lerp(p1, p2, t);
    split.q2 = lerp(p2, p3, t);
    split.r0 = lerp(split.q0, q1, t);
    split.r1 = lerp(q1, split.q2, t);
    split.s = lerp(split.r0, split.r1, t);
    return split;
}

floatPoint projectOntoSegment(floatPoint s, floatPoint a, floatPoint b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // Both ends coincide, so there is no direction to project on and the division below must not
    // be reached.
    if (!(lengthSquared > 0))
        return a;
    double t = ((double(s.x) - a.x) * dx + (double(s.y) - a.y) * dy) / lengthSquared;
    // Holds the point between the ends: for a = (0, 0), b = (10, 0) and s = (14, 3), t is 1.4,
    // becomes 1 and gives b.
    t = std::fmin(1.0, std::fmax(0.0, t));
    return floatPoint{float(a.x + t * dx), float(a.y + t * dy)};
}

// Returns the new anchor's index, or -1 with the nodes unchanged. On success nodes shift or are
// reallocated, so pointers and iterators into path.nodes must not be used afterwards.
int insertAnchorOnSegment(EditableSVGPath& path, int segment, floatPoint s)
{
    std::vector<PathNode>& nodes = path.nodes;
    const int n = int(nodes.size());
    if (segment < 0 || segment >= n || !nodes[segment].isAnchor())
        return -1;
    const auto at = [&](int index) { return nodes.begin() + index; };
    if (segment + 3 < n && nodes[segment + 1].isControlPoint() && nodes[segment + 2].isControlPoint() &&
        nodes[segment + 3].isAnchor()) {
        const CubicSplit split = splitCubicNearest(nodes[segment].point, nodes[segment + 1].point,
                                                   nodes[segment + 2].point, nodes[segment + 3].point, s);
        // Removes just the two old control points, as the end of the range is exclusive. The five
        // nodes put in their place have the new anchor third, hence segment + 3.
        nodes.erase(at(segment + 1), at(segment + 3));
        nodes.insert(at(segment + 1),
                     {newNode(split.q0, PathNodeType::ControlPoint), newNode(split.r0, PathNodeType::ControlPoint),
                      newNode(split.s, PathNodeType::Anchor), newNode(split.r1, PathNodeType::ControlPoint),
                      newNode(split.q2, PathNodeType::ControlPoint)});
        return segment + 3;
    }
    if (segment + 1 < n && nodes[segment + 1].isAnchor()) {
        const floatPoint p = projectOntoSegment(s, nodes[segment].point, nodes[segment + 1].point);
        nodes.insert(at(segment + 1), newNode(p, PathNodeType::Anchor));
        return segment + 1;
    }
    if (!path.closed || segment + 1 != n)
        return -1;
    // The closing segment, back to the first node.
    const floatPoint p = projectOntoSegment(s, nodes[segment].point, nodes[0].point);
    nodes.insert(at(segment + 1), newNode(p, PathNodeType::Anchor));
    return segment + 1;
}

int subPathIndexOf(const EditableSVGPath& path)
{
    // The first node with a non-negative id decides for the whole path.
    for (const PathNode& node : path.nodes)
        if (node.id >= 0)
            return std::max(0, splitNodeNumber(node.id, path.nodeNumberStride).subPathIndex);
    return 0;
}

int nextFreeSubPathIndex(const std::vector<EditableSVGPath>& paths, int32_t ordinal)
{
    int next = 0;
    for (const EditableSVGPath& path : paths)
        if (path.ordinal == ordinal)
            next = std::max(next, subPathIndexOf(path) + 1);
    return next;
}
