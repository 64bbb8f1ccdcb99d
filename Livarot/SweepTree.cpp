// Placement of edges on the sweep line, and the bookkeeping that keeps pool records, the edges'
// tree pointers and the queued crossings in step.
#include "SweepTree.h"

#include "Shape.h"
#include "SweepEventQueue.h"
#include "SweepTreeList.h"

#include <cmath>

namespace {
// Direction of a node's edge from its top end (smaller point index) to its bottom end.
Geom::Point downwardDirection(SweepTree const* n)
{
    Shape::dg_arete const& e = n->shape->edges[n->edge];
    Geom::Point d = n->shape->edgeData[n->edge].roundedDx;
    // With st 7 and en 3, a stored direction of (2, -5) becomes (-2, 5), so the side tests below
    // have one sign convention whichever way the edge was drawn.
    return e.st > e.en ? -d : d;
}

// The st end serves even when it is the bottom one, since the side test needs just some point on
// the edge's line.
Geom::Point originOf(SweepTree const* n)
{
    return n->shape->pointData[n->shape->edges[n->edge].st].rounded;
}

// Whether the node's edge has an end at point `atPoint` of `shape` (position p).
bool touchesPoint(SweepTree const* n, Shape const* shape, int atPoint, Geom::Point const& p)
{
    Shape::dg_arete const& e = n->shape->edges[n->edge];
    if (n->shape == shape)
        return e.st == atPoint || e.en == atPoint;
    // Point indices mean nothing across two shapes, so the rounded coordinates are compared
    // instead, and exactly.
    return n->shape->pointData[e.st].rounded == p || n->shape->pointData[e.en].rounded == p;
}

}  // namespace

// The null events matter to the destructor, whose MakeDelete follows any event that is set.
SweepTree::SweepTree() : events{nullptr, nullptr}, shape(nullptr), edge(-1) {}

SweepTree::~SweepTree()
{
    MakeDelete();
}

void SweepTree::forgetAll()
{
    forgetLinks();
    events[0] = events[1] = nullptr;
    shape = nullptr;
    edge = -1;
}

void SweepTree::MakeNew(Shape* s, int e, int weight, int startPoint)
{
    AVLTree::MakeNew();
    ConvertTo(s, e, weight, startPoint);
}

// Forgets the events without telling the queue, so a node being reused must have had them removed
// before.
void SweepTree::ConvertTo(Shape* s, int e, int /*weight*/, int /*startPoint*/)
{
    shape = s;
    edge = e;
    events[0] = events[1] = nullptr;
}

// Cuts the links on both sides but neither takes the events out of the queue nor lowers the
// pending counters. Remove therefore calls RemoveEvents first.
void SweepTree::MakeDelete()
{
    for (int i = 0; i < 2; ++i) {
        if (events[i]) {
            // This node is the event's right tree when the event is on its left side.
            SweepTree*& link = events[i]->trees[1 - i];
            if (link == this)
                link = nullptr;
            events[i] = nullptr;
        }
    }
    AVLTree::MakeDelete();
}

namespace {
// The descent both searches share. `side(node)` is negative when the place sought lies left
// of the node, zero when it is at the node, positive (or not a number) when it lies right.
template <class Side>
int descend(SweepTree* cur, SweepTree*& left, SweepTree*& right, Side side)
{
    // The start node must not be null; Insert handles the empty tree itself. Each turn goes one
    // level down, and where a child is missing, the neighbour links give the other side of the gap
    // without climbing back up.
    while (true) {
        double const s = side(cur);
        if (s == 0) {
            left = cur;
            right = cur->rightNode();
            return avl_found_exact;
        }
        if (s < 0) {
            if (cur->children[0]) {
                cur = static_cast<SweepTree*>(cur->children[0]);
                continue;
            }
            left = cur->leftNode();
            right = cur;
            return left ? avl_found_between : avl_found_on_left;
        }
        // A NaN fails both tests above and ends up here, so the search still finishes.
        if (cur->children[1]) {
            cur = static_cast<SweepTree*>(cur->children[1]);
            continue;
        }
        left = cur;
        right = cur->rightNode();
        return right ? avl_found_between : avl_found_on_right;
    }
}
}  // namespace

// The new node must already have its shape and edge set, since its direction settles the case
// where the point lies on an edge already in the tree.
int SweepTree::Find(Geom::Point const& point, SweepTree* newNode, SweepTree*& left, SweepTree*& right, bool downward)
{
    Geom::Point const e = downwardDirection(newNode);
    return descend(this, left, right, [&](SweepTree const* cur) {
        Geom::Point const d = downwardDirection(cur);
        // For an edge going down from (0, 0) with direction (0, 10), the point (3, 5) gives 3 * 10
        // - 5 * 0 = 30, so it lies right; (-3, 5) gives -30, left.
        double s = Geom::cross(point - originOf(cur), d);
        if (std::fabs(s) < kNumericZero) {
            // The point lies on this edge: the new edge goes to the side where it runs just
            // below the point (same side as a point a little way along it); it is only at
            // this node when the two edges coincide.
            s = Geom::cross(e, d);
            // Sweeping upward, the new edge leaves the point the other way, so the order of the
            // two edges beside it is reversed.
            if (!downward)
                s = -s;
            // Parallel edges give no side, so the sign of the dot product decides: directions that
            // agree give a positive value and send the search right.
            if (s == 0)
                s = Geom::dot(d, e);
        }
        return s;
    });
}

// Places a bare point. With no edge to break a tie, a cross product of exactly zero is reported as
// found at that node, without the tolerance of the other search.
int SweepTree::Find(Geom::Point const& point, SweepTree*& left, SweepTree*& right)
{
    return descend(this, left, right,
                   [&](SweepTree const* cur) { return Geom::cross(point - originOf(cur), downwardDirection(cur)); });
}

namespace {
// Removing an event also clears the link in its other tree, so the second test normally finds
// nothing left; it covers a link held by the left node alone. Either node may be null.
void removeEventBetween(SweepEventQueue& queue, SweepTree* left, SweepTree* right)
{
    if (right && right->events[0])
        queue.remove(right->events[0]);
    if (left && left->events[1])
        queue.remove(left->events[1]);
}
}  // namespace

int SweepTree::Insert(SweepTreeList& list, SweepEventQueue& queue, Shape* resultShape, int atPoint, bool rebalance,
                      bool downward)
{
    if (list.root == nullptr) {
        list.root = this;
        parent = children[0] = children[1] = nullptr;
        balance = 0;
        return avl_no_err;
    }
    SweepTree* left = nullptr;
    SweepTree* right = nullptr;
    int kind = list.root->Find(resultShape->points[atPoint].x, this, left, right, downward);
    // Once the new node stands between them, the two are no longer neighbours, and a crossing
    // queued for the pair must not stay pending.
    if (kind == avl_found_exact || kind == avl_found_between)
        removeEventBetween(queue, left, right);
    AVLTree* root = list.root;
    int result = AVLTree::Insert(root, kind, left, right, rebalance);
    // Insertion may change the root, so it is written back to the list.
    list.root = static_cast<SweepTree*>(root);
    return result;
}

// Places the edge by angle among the edges meeting at atPoint, starting from nearNode instead of
// searching from the root. atPoint indexes this node's own shape.
int SweepTree::InsertAt(SweepTreeList& list, SweepEventQueue& queue, Shape* /*resultShape*/, SweepTree* nearNode,
                        int atPoint, bool rebalance, bool downward)
{
    if (list.root == nullptr) {
        list.root = this;
        parent = children[0] = children[1] = nullptr;
        balance = 0;
        return avl_no_err;
    }
    Geom::Point n = downwardDirection(this);
    if (!downward)
        n = -n;
    Geom::Point p = shape->pointData[atPoint].rounded;
    Geom::Point b = downwardDirection(nearNode);
    double a = Geom::cross(b, n);
    SweepTree* left = nearNode;
    SweepTree* right = nearNode->rightNode();
    if (std::isnan(a)) {
        left = right = nullptr;
    } else if (a > 0) {
        // The new edge runs left of nearNode. With b = (0, 1) and n = (-1, 1), the cross product
        // is 0 * 1 - 1 * -1 = 1. The walk goes left until an edge does not touch the point or does
        // not lie right of the new one.
        while (left) {
            if (!touchesPoint(left, shape, atPoint, p))
                break;
            if (Geom::cross(downwardDirection(left), n) <= 0)
                break;
            right = left;
            left = left->leftNode();
        }
    } else if (a < 0) {
        while (right) {
            if (!touchesPoint(right, shape, atPoint, p))
                break;
            // A parallel edge gives zero and is passed, while the walk to the left stops at zero;
            // both ways the new edge lands right of its parallels.
            if (Geom::cross(downwardDirection(right), n) > 0)
                break;
            left = right;
            right = right->rightNode();
        }
    }
    int kind;
    if (right == nullptr)
        kind = avl_found_on_right;
    else if (left == nullptr)
        kind = avl_found_on_left;
    else
        kind = avl_found_between;
    if (kind == avl_found_between)
        removeEventBetween(queue, left, right);
    AVLTree* root = list.root;
    int result = AVLTree::Insert(root, kind, left, right, rebalance);
    list.root = static_cast<SweepTree*>(root);
    return result;
}

// The pool is kept dense by moving its last record into this one, so afterwards this pointer may
// stand for another edge, and pointers to the former last node are stale.
int SweepTree::Remove(SweepTreeList& list, SweepEventQueue& queue, bool rebalance)
{
    // Has to happen while the node still has its edge, which the pending counters are found by.
    RemoveEvents(queue);
    AVLTree* root = list.root;
    int result = AVLTree::Remove(root, rebalance);
    list.root = static_cast<SweepTree*>(root);
    MakeDelete();
    if (list.count <= 1) {
        list.count = 0;
        list.root = nullptr;
        return result;
    }
    SweepTree* last = &list.nodes[list.count - 1];
    // The root is a plain pointer into the pool, and Relocate does not know the list, so it is
    // redirected here.
    if (list.root == last)
        list.root = this;
    list.count--;
    last->Relocate(this);
    return result;
}

// Whatever refers to this record by address has to follow it: the tree links through the base
// class, the shape's per-edge tables and the two events. The target's old contents are
// overwritten.
void SweepTree::Relocate(SweepTree* to)
{
    if (to == this)
        return;
    AVLTree::Relocate(to);
    to->shape = shape;
    to->edge = edge;
    to->events[0] = events[0];
    to->events[1] = events[1];
    if (shape && edge >= 0) {
        if (shape->hasSweepSrcData && edge < static_cast<int>(shape->sweepSrcData.size()))
            shape->sweepSrcData[edge].treeNode = to;
        if (shape->hasRasterData && edge < static_cast<int>(shape->rasterData.size()))
            shape->rasterData[edge].node = to;
    }
    // On its left side this node is the event's right tree, hence index 1; on its right side the
    // reverse.
    if (events[0])
        events[0]->trees[1] = to;
    if (events[1])
        events[1]->trees[0] = to;
}

// The nodes keep their places in the tree and trade edges instead, so no rebalancing is needed.
// Events stay with the nodes, so those of either node should be removed beforehand; otherwise
// their counters would later be looked up through the wrong edge.
void SweepTree::SwapWithRight(SweepTreeList& /*list*/, SweepEventQueue& /*queue*/)
{
    SweepTree* r = rightNode();
    if (r == nullptr)
        return;
    if (shape->hasSweepSrcData)
        shape->sweepSrcData[edge].treeNode = r;
    if (r->shape->hasSweepSrcData)
        r->shape->sweepSrcData[r->edge].treeNode = this;
    std::swap(shape, r->shape);
    std::swap(edge, r->edge);
}

// Each side is read from events afresh, because removing the first event can move the second to
// another slot and update the link here.
void SweepTree::RemoveEvents(SweepEventQueue& queue)
{
    RemoveEvent(queue, Side::left);
    RemoveEvent(queue, Side::right);
}

void SweepTree::RemoveEvent(SweepEventQueue& queue, Side side)
{
    SweepEvent* e = events[sideIndex(side)];
    if (e)
        queue.remove(e);
}
