// Node operations on an EditableSVGPath, the corner test and the nearest point on the outline.
//
// The operations find neighbours and handles by list position rather than through the node
// links, so a list whose links are stale still gives sound results, and they re-link the list
// when they are done.

#include "PathEditorNodeOps.h"

#include <cfloat>
#include <cmath>
#include <functional>

#include "VectorHelpers.h"

namespace {

bool samePosition(const floatPoint& a, const floatPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

floatPoint minus(floatPoint a, floatPoint b)
{
    return floatPoint{a.x - b.x, a.y - b.y};
}

floatPoint unitOrZero(floatPoint v)
{
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len != 0 ? floatPoint{v.x / len, v.y / len} : v;
}

int indexOf(const EditableSVGPath& path, const PathNode* node)
{
    if (!node || path.nodes.empty())
        return -1;
    const PathNode* first = path.nodes.data();
    const PathNode* end = first + path.nodes.size();
    std::less<const PathNode*> before;
    if (before(node, first) || !before(node, end))
        return -1;
    return int(node - first);
}

bool isAnchorAt(const EditableSVGPath& path, int i)
{
    return i >= 0 && i < int(path.nodes.size()) && path.nodes[size_t(i)].isAnchor();
}

bool isControlAt(const EditableSVGPath& path, int i)
{
    return i >= 0 && i < int(path.nodes.size()) && path.nodes[size_t(i)].isControlPoint();
}

int nextAnchorAfter(const EditableSVGPath& path, int i)
{
    for (int j = i + 1; j < int(path.nodes.size()); ++j)
        if (isAnchorAt(path, j))
            return j;
    return -1;
}

int firstAnchorOf(const EditableSVGPath& path)
{
    return nextAnchorAfter(path, -1);
}

int lastAnchorOf(const EditableSVGPath& path)
{
    for (int i = int(path.nodes.size()) - 1; i >= 0; --i)
        if (isAnchorAt(path, i))
            return i;
    return -1;
}

bool isFirstOfClosed(const EditableSVGPath& path, int i)
{
    return path.closed && i == firstAnchorOf(path);
}

// The anchor before anchor i; for the first anchor of a closed path, the one before the
// closing segment. -1 when there is none.
int previousAnchor(const EditableSVGPath& path, int i)
{
    const int n = int(path.nodes.size());
    int from = i - 1;
    if (isFirstOfClosed(path, i))
        from = path.endsWithCurve ? n - 2 : n - 1;
    for (int j = from; j >= 0; --j)
        if (isAnchorAt(path, j))
            return j != i ? j : -1;
    return -1;
}

// The anchor after anchor i; for the last anchor of a closed path whose closing segment is
// the straight "z" line, the first anchor. -1 when there is none.
int nextAnchor(const EditableSVGPath& path, int i)
{
    const int j = nextAnchorAfter(path, i);
    if (j >= 0)
        return j;
    if (path.closed && !path.endsWithCurve && i == lastAnchorOf(path)) {
        const int f = firstAnchorOf(path);
        return f != i ? f : -1;
    }
    return -1;
}

// The incoming and outgoing handles of anchor i as the node links would give them.
bool hasIncomingHandle(const EditableSVGPath& path, int i)
{
    if (!path.closed && i == firstAnchorOf(path))
        return false;
    return isControlAt(path, i - 1);
}

bool hasOutgoingHandle(const EditableSVGPath& path, int i)
{
    if (!path.closed && i == lastAnchorOf(path))
        return false;
    return isControlAt(path, i + 1);
}

// The sub-path index the list was last numbered with, kept when re-linking.
int subPathIndexOf(const EditableSVGPath& path)
{
    if (path.nodes.empty())
        return 0;
    const NodeNumberParts parts = splitNodeNumber(path.nodes.front().id, path.nodeNumberStride);
    return parts.subPathIndex >= 0 ? parts.subPathIndex : 0;
}

void eraseRange(std::vector<PathNode>& nodes, int from, int to)
{  // [from, to)
    if (from < to)
        nodes.erase(nodes.begin() + from, nodes.begin() + to);
}

}  // namespace

bool arePointsAligned(floatPoint a, floatPoint b, floatPoint c)
{
    const floatPoint u = minus(b, a);
    const floatPoint v = minus(c, a);
    return std::fabs(u.x * v.y - u.y * v.x) < 0.1f;
}

bool PathNode::isAngle() const
{
    const PathNode* incoming = controlBefore;
    const PathNode* outgoing = controlAfter;
    const bool isFirst =
        path && path->firstAnchor && (path->firstAnchor == this || (id >= 0 && path->firstAnchor->id == id));
    if (isFirst) {
        if (!path->closed)
            return false;
        // Only a closing curve onto a copy of this anchor gives it an incoming handle; the
        // straight closing line never does.
        incoming = (path->endsWithCurve && !path->nodes.empty()) ? path->nodes.back().controlBefore : nullptr;
    }
    if (!incoming || !outgoing)
        return true;
    if (samePosition(incoming->point, point) || samePosition(outgoing->point, point) ||
        samePosition(incoming->point, outgoing->point))
        return true;
    return !arePointsAligned(point, incoming->point, outgoing->point);
}

bool smoothPathNode(EditableSVGPath& path, PathNode* node)
{
    int i = indexOf(path, node);
    if (i < 0 || !node->isAnchor() || !node->isAngle())
        return false;
    std::vector<PathNode>& nodes = path.nodes;
    const int n = int(nodes.size());
    const int subPath = subPathIndexOf(path);
    const floatPoint p = nodes[size_t(i)].point;
    const int prev = previousAnchor(path, i);
    int next = nextAnchor(path, i);
    const floatPoint prevPoint = prev >= 0 ? nodes[size_t(prev)].point : p;
    const floatPoint nextPoint = next >= 0 ? nodes[size_t(next)].point : p;

    const floatPoint a = unitOrZero(minus(prevPoint, p));
    const floatPoint b = unitOrZero(minus(nextPoint, p));
    const floatPoint s{a.x + b.x, a.y + b.y};
    const float sLen = std::sqrt(s.x * s.x + s.y * s.y);
    const floatPoint d = sLen != 0 ? floatPoint{s.x / sLen, s.y / sLen} : a;
    floatPoint h1{p.x + 2 * d.y, p.y - 2 * d.x};
    floatPoint h2{p.x - 2 * d.y, p.y + 2 * d.x};
    if (a.x * b.y - a.y * b.x < 0)
        std::swap(h1, h2);

    // Whether the neighbouring anchor already has a handle toward this one.
    const bool prevCurved = prev >= 0 && prev < i && isControlAt(path, prev + 1);
    const bool wrapsToFirst = next >= 0 && next < i;
    const bool nextCurved = next > i && isControlAt(path, next - 1);
    const bool firstOfClosed = isFirstOfClosed(path, i);

    // Incoming side.
    if (firstOfClosed && path.endsWithCurve) {
        if (n - 2 > i && isControlAt(path, n - 2))
            nodes[size_t(n - 2)].point = h1;
    } else if (firstOfClosed) {
        const floatPoint lastPoint = nodes.back().point;
        nodes.emplace_back(lastPoint, PathNodeType::ControlPoint);
        nodes.emplace_back(h1, PathNodeType::ControlPoint);
        nodes.emplace_back(p, PathNodeType::Anchor);
    } else if (prev >= 0) {
        if (prevCurved) {
            nodes[size_t(i - 1)].point = h1;
        } else {
            nodes.insert(nodes.begin() + i,
                         {PathNode(prevPoint, PathNodeType::ControlPoint), PathNode(h1, PathNodeType::ControlPoint)});
            i += 2;
            if (next > i - 2)
                next += 2;
        }
    }

    // Outgoing side.
    if (next >= 0) {
        if (wrapsToFirst) {
            const floatPoint firstPoint = nextPoint;
            nodes.insert(nodes.begin() + i + 1,
                         {PathNode(h2, PathNodeType::ControlPoint), PathNode(firstPoint, PathNodeType::ControlPoint),
                          PathNode(firstPoint, PathNodeType::Anchor)});
        } else if (nextCurved) {
            nodes[size_t(i + 1)].point = h2;
        } else {
            nodes.insert(nodes.begin() + i + 1,
                         {PathNode(h2, PathNodeType::ControlPoint), PathNode(nextPoint, PathNodeType::ControlPoint)});
        }
    }
    path.linkNodes(subPath);
    return true;
}

bool anglePathNode(EditableSVGPath& path, PathNode* node)
{
    const int i = indexOf(path, node);
    if (i < 0 || !node->isAnchor() || node->isAngle())
        return false;
    std::vector<PathNode>& nodes = path.nodes;
    const int n = int(nodes.size());
    const int subPath = subPathIndexOf(path);
    const floatPoint p = nodes[size_t(i)].point;

    if (isFirstOfClosed(path, i)) {
        // A smooth first anchor has its incoming handle before the closing copy of itself.
        if (n - 2 > i && isControlAt(path, n - 2))
            nodes[size_t(n - 2)].point = p;
        if (isControlAt(path, i + 1))
            nodes[size_t(i + 1)].point = p;
        path.linkNodes(subPath);
        return true;
    }

    const int prev = previousAnchor(path, i);
    const int next = nextAnchor(path, i);
    const bool prevCurved = prev >= 0 && prev < i && isControlAt(path, prev + 1);
    const bool nextCurved = next > i && isControlAt(path, next - 1);
    const bool hasIn = hasIncomingHandle(path, i);
    const bool hasOut = hasOutgoingHandle(path, i);

    // The outgoing side first, so the index of the incoming handle stays valid.
    if (hasOut) {
        if (nextCurved)
            nodes[size_t(i + 1)].point = p;
        else
            eraseRange(nodes, i + 1, i + 2);
    }
    if (hasIn) {
        if (prevCurved)
            nodes[size_t(i - 1)].point = p;
        else
            eraseRange(nodes, i - 1, i);
    }
    path.linkNodes(subPath);
    return true;
}

bool removePathNode(EditableSVGPath& path, PathNode* node)
{
    const int i = indexOf(path, node);
    if (i < 0)
        return false;
    const int subPath = subPathIndexOf(path);
    if (node->isControlPoint()) {
        const PathNode* owner = node->anchor;
        if (!owner || owner == node || indexOf(path, owner) < 0)
            return false;
        node->point = owner->point;
        return true;
    }
    const int from = hasIncomingHandle(path, i) ? i - 1 : i;
    const int to = hasOutgoingHandle(path, i) ? i + 2 : i + 1;
    eraseRange(path.nodes, from, to);
    path.linkNodes(subPath);
    return true;
}

bool removeFirstAnchorFromClosedPath(EditableSVGPath& path)
{
    if (path.countAnchors() < 2)
        return false;
    std::vector<PathNode>& nodes = path.nodes;
    const int subPath = subPathIndexOf(path);
    const int f = firstAnchorOf(path);
    const int s = nextAnchorAfter(path, f);
    const int l = lastAnchorOf(path);

    if (!samePosition(nodes[size_t(l)].point, nodes[size_t(f)].point)) {
        // The last anchor is a point of its own, not a copy of the first: replacing it would
        // lose it, so the first anchor simply goes with its handles.
        const int from = isControlAt(path, f - 1) ? f - 1 : f;
        const int to = isControlAt(path, f + 1) && f + 1 < s ? f + 2 : f + 1;
        eraseRange(nodes, from, to);
        path.linkNodes(subPath);
        return true;
    }

    const int sIn = (s - 1 > f && isControlAt(path, s - 1)) ? s - 1 : -1;
    const int lIn = isControlAt(path, l - 1) ? l - 1 : -1;
    const PathNode sCopy = nodes[size_t(s)];
    std::vector<PathNode> result;
    result.reserve(nodes.size());
    for (int k = 0; k < int(nodes.size()); ++k) {
        if (k == f || k == sIn)
            continue;
        if (k == lIn && sIn >= 0)
            result.push_back(nodes[size_t(sIn)]);
        else if (k == l)
            result.push_back(sCopy);
        else
            result.push_back(nodes[size_t(k)]);
    }
    nodes.swap(result);
    path.linkNodes(subPath);
    return true;
}

bool removeCurveOrSegmentAt(EditableSVGPath& path, int segmentIndex, EditableSVGPath& secondPath)
{
    std::vector<PathNode>& nodes = path.nodes;
    const int n = int(nodes.size());
    int k = segmentIndex;
    if (n == 0 || k < 0 || k >= n || path.countAnchors() < 3)
        return false;
    // The nearest-point search names the single control point of a quadratic as the start
    // of the piece after it; the segment meant is the one from the anchor before it.
    while (k >= 0 && !isAnchorAt(path, k))
        --k;
    if (k < 0)
        return false;

    const int e = nextAnchorAfter(path, k);
    if (e < 0) {
        // The segment after the last anchor is the closing one.
        if (!path.closed)
            return false;
        path.closed = false;
        path.initializePoints(0);
        return true;
    }
    // A cubic keeps its second handle as the (unwritten) incoming handle of the anchor it
    // led to; a quadratic's single control point goes with its segment.
    const bool cubic = e - k - 1 >= 2;
    const int restStart = cubic ? e - 1 : e;
    const int f = firstAnchorOf(path);
    const int l = lastAnchorOf(path);

    if (path.closed) {
        // The path is opened at the removed segment: it runs from the segment's end round to
        // its start. A last anchor that copies the first one would double it, and handles
        // before the first or after the last anchor are never written, so they go.
        int restEnd = l;
        if (l != f && samePosition(nodes[size_t(l)].point, nodes[size_t(f)].point))
            restEnd = l - 1;
        std::vector<PathNode> result;
        result.reserve(nodes.size());
        for (int j = restStart; j <= restEnd; ++j)
            result.push_back(nodes[size_t(j)]);
        for (int j = f; j <= k; ++j)
            result.push_back(nodes[size_t(j)]);
        nodes.swap(result);
        path.closed = false;
    } else if (k == f) {
        eraseRange(nodes, 0, restStart);
    } else if (e == l) {
        eraseRange(nodes, cubic ? k + 2 : k + 1, n);
    } else {
        secondPath.reset();
        secondPath.nodes.assign(nodes.begin() + e, nodes.end());
        secondPath.ordinal = path.ordinal;
        secondPath.closed = false;
        secondPath.isSubPath = true;
        secondPath.nodeNumberStride = path.nodeNumberStride;
        secondPath.linkNodes(0);
        eraseRange(nodes, k + 1, n);
    }
    path.initializePoints(0);
    return true;
}

ClosestPointInfo EditableSVGPath::findClosestPoint(floatPoint p) const
{
    ClosestPointInfo best;
    best.distance = FLT_MAX;
    const int n = int(nodes.size());
    int current = -1;
    for (int i = 0; i < n; ++i)
        if (nodes[size_t(i)].isAnchor()) {
            current = i;
            break;
        }
    if (current < 0)
        return best;
    const int first = current;

    auto tryLine = [&](const floatPoint& c, const floatPoint& e, int segment) {
        const float dx = e.x - c.x, dy = e.y - c.y;
        const float lengthSquared = dx * dx + dy * dy;
        if (lengthSquared == 0)
            return;
        float t = ((p.x - c.x) * dx + (p.y - c.y) * dy) / lengthSquared;
        floatPoint candidate = t < 0 ? c : t > 1 ? e : floatPoint{c.x + t * dx, c.y + t * dy};
        const float dist = distanceBetween(p, candidate);
        if (dist < best.distance) {
            best.distance = dist;
            best.point = candidate;
            best.isCurve = false;
            best.segmentIndex = segment;
        }
    };

    int i = current + 1;
    while (i < n) {
        const PathNode& node = nodes[size_t(i)];
        if (node.isControlPoint()) {
            if (i + 2 < n && nodes[size_t(i + 1)].isControlPoint() && nodes[size_t(i + 2)].isAnchor()) {
                const floatPoint c = nodes[size_t(current)].point;
                const floatPoint c1 = node.point;
                const floatPoint c2 = nodes[size_t(i + 1)].point;
                const floatPoint e = nodes[size_t(i + 2)].point;
                for (int j = 0; j <= 50; ++j) {
                    const float t = float(j) / 50.0f;
                    const float u = 1 - t;
                    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
                    const floatPoint sample{w0 * c.x + w1 * c1.x + w2 * c2.x + w3 * e.x,
                                            w0 * c.y + w1 * c1.y + w2 * c2.y + w3 * e.y};
                    const float dist = distanceBetween(p, sample);
                    if (dist < best.distance) {
                        best.distance = dist;
                        best.point = sample;
                        best.isCurve = true;
                        best.control1 = c1;
                        best.control2 = c2;
                        best.segmentIndex = current;
                    }
                }
                current = i + 2;
                i += 3;
            } else {
                ++i;  // a single control point is passed over
            }
            continue;
        }
        tryLine(nodes[size_t(current)].point, node.point, i - 1);
        current = i;
        ++i;
    }
    if (closed)
        tryLine(nodes[size_t(current)].point, nodes[size_t(first)].point, n - 1);
    return best;
}
