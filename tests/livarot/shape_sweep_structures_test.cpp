// The sweep-line containers: neighbour-placed AVL tree, pooled sweep nodes, event heap.
#include "AVLTree.h"
#include "Shape.h"
#include "SweepEventQueue.h"
#include "SweepTree.h"
#include "SweepTreeList.h"
#include "shape_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

// Exercises the containers a sweep depends on, first the bare tree and then the pooled nodes and
// events that point at each other. Insert expects a ready-made place, so insertByKey searches by
// key and hands over the neighbours, and treeFault walks the result. The sweep tests draw
// SweepTree records from a fixed-size SweepTreeList, and the queue tests attach events to
// neighbouring pairs of them. Records and heap entries get moved, so the links that lead back to
// them are checked as well.
struct KeyNode : AVLTree {
    int key = 0;
};

// Returns the height of the subtree, 0 for null, and appends its nodes in order. A node's balance
// must be left height minus right height and stay within -1 to 1. A later fault overwrites an
// earlier one, so the text names the last one met.
int checkSubtree(AVLTree* n, AVLTree* parent, std::vector<AVLTree*>& inorder, std::string& fault)
{
    if (!n)
        return 0;
    if (n->parent != parent)
        fault = "parent link broken";
    int hl = checkSubtree(n->children[0], n, inorder, fault);
    inorder.push_back(n);
    int hr = checkSubtree(n->children[1], n, inorder, fault);
    if (n->balance != hl - hr)
        fault = "balance field wrong";
    if (hl - hr > 1 || hr - hl > 1)
        fault = "unbalanced";
    return 1 + std::max(hl, hr);
}

// Compares two views of the same tree: the child links, walked in order, and the neighbour links.
// The caller passes the number of nodes it believes are linked, which catches a node lost on the
// way.
std::string treeFault(AVLTree* root, size_t expected)
{
    std::string fault;
    std::vector<AVLTree*> inorder;
    checkSubtree(root, nullptr, inorder, fault);
    if (!fault.empty())
        return fault;
    if (inorder.size() != expected)
        return "node count";
    if (inorder.empty())
        return {};
    if (inorder.front()->leftNeighbour() != nullptr || inorder.back()->rightNeighbour() != nullptr)
        return "chain ends";
    for (size_t i = 0; i + 1 < inorder.size(); ++i) {
        if (inorder[i]->rightNeighbour() != inorder[i + 1] || inorder[i + 1]->leftNeighbour() != inorder[i])
            return "neighbour chain differs from in-order sequence";
        if (static_cast<KeyNode*>(inorder[i])->key > static_cast<KeyNode*>(inorder[i + 1])->key)
            return "order";
    }
    return {};
}

// Finds the place of `key` and inserts n there.
int insertByKey(AVLTree*& root, KeyNode* n)
{
    // An equal key goes right, so the new node lands after the equal ones already there.
    AVLTree* cur = root;
    AVLTree* left = nullptr;
    AVLTree* right = nullptr;
    int kind = avl_not_found;
    while (cur) {
        if (n->key < static_cast<KeyNode*>(cur)->key) {
            if (cur->children[0]) {
                cur = cur->children[0];
                continue;
            }
            right = cur;
            // cur has no left child here, so the new node belongs directly between cur and its
            // predecessor. The kind is on-left only when there is no predecessor; otherwise both
            // neighbours are known and it is between.
            left = cur->leftNeighbour();
            kind = left ? avl_found_between : avl_found_on_left;
        } else {
            if (cur->children[1]) {
                cur = cur->children[1];
                continue;
            }
            left = cur;
            right = cur->rightNeighbour();
            kind = right ? avl_found_between : avl_found_on_right;
        }
        break;
    }
    // For an empty tree the loop never ran: the kind is still avl_not_found and both neighbours
    // are null, which Insert accepts.
    return n->Insert(root, kind, left, right, true);
}

}  // namespace

TEST(AVLTree, PlacementErrorsAndEmptyTree)
{
    KeyNode a, b, c;
    AVLTree* root = nullptr;
    EXPECT_EQ(a.Insert(root, 2, nullptr, nullptr, true), avl_no_err);  // empty: any kind
    EXPECT_EQ(root, &a);
    EXPECT_EQ(b.Insert(root, avl_found_on_left, nullptr, &a, true), avl_no_err);
    // a already has a left child: kind 2 before a is impossible
    EXPECT_EQ(c.Insert(root, avl_found_on_left, nullptr, &a, true), avl_ins_err);
    EXPECT_EQ(c.parent, nullptr);
    EXPECT_EQ(c.Insert(root, 9, &a, nullptr, true), avl_ins_err);
    EXPECT_EQ(a.leftNeighbour(), &b);
    EXPECT_EQ(b.Remove(root, true), avl_no_err);
    EXPECT_EQ(a.Remove(root, true), avl_no_err);
    EXPECT_EQ(root, nullptr);
}

TEST(AVLTree, RandomInsertRemoveKeepsBalanceAndChain)
{
    std::mt19937 rng(7);
    const int N = 2000;
    std::vector<KeyNode> nodes(N);
    std::vector<int> in, out;
    for (int i = 0; i < N; ++i)
        out.push_back(i);
    AVLTree* root = nullptr;
    for (int step = 0; step < 100000; ++step) {
        // Inserts win 55 to 45, so the tree tends to fill up. With out empty the step must remove,
        // and with in empty it must insert.
        bool ins = out.size() && (in.empty() || rng() % 100 < 55);
        if (ins) {
            size_t k = rng() % out.size();
            int id = out[k];
            out[k] = out.back();
            out.pop_back();
            nodes[id].MakeNew();
            nodes[id].key = rng() % 500;
            ASSERT_EQ(insertByKey(root, &nodes[id]), avl_no_err);
            in.push_back(id);
        } else {
            size_t k = rng() % in.size();
            int id = in[k];
            in[k] = in.back();
            in.pop_back();
            ASSERT_EQ(nodes[id].Remove(root, true), avl_no_err);
            out.push_back(id);
        }
        // The check walks the whole tree, so it runs on one step in 97 and then on each of the
        // last 999.
        if (step % 97 == 0 || step > 99000) {
            std::string f = treeFault(root, in.size());
            ASSERT_EQ(f, "") << "step " << step;
        }
    }
}

TEST(AVLTree, RelocateMovesThePlace)
{
    std::vector<KeyNode> nodes(8);
    AVLTree* root = nullptr;
    for (int i = 0; i < 7; ++i) {
        nodes[i].key = i;
        insertByKey(root, &nodes[i]);
    }
    nodes[7].key = nodes[3].key;
    // Keys 0 to 6 inserted in ascending order balance to a root of 3, so the node being replaced
    // is the root. Relocate is not given the root pointer, so the caller has to redirect it.
    bool wasRoot = root == &nodes[3];
    nodes[3].Relocate(&nodes[7]);
    nodes[3].MakeNew();  // the old record keeps stale links until it is reset
    if (wasRoot)
        root = &nodes[7];
    EXPECT_EQ(treeFault(root, 7), "");
    EXPECT_EQ(root->Leftmost(), &nodes[0]);
}

namespace {
// A shape of vertical and sloped edges, with the per-edge data the sweep nodes read.
struct SweepFixture {
    Shape s;
    SweepFixture()
    {
        // edges: 0 vertical x=0, 1 vertical x=0 duplicate direction, 2 down-left, 3 down-right
        s.AddPoint({0, 0});
        s.AddPoint({0, 10});
        s.AddPoint({-5, 10});
        s.AddPoint({5, 10});
        s.AddEdge(0, 1);
        s.AddEdge(0, 1);
        s.AddEdge(0, 2);
        s.AddEdge(0, 3);
        s.AddEdge(1, 0);
        s.MakePointData(true);
        s.MakeEdgeData(true);
        s.MakeSweepSrcData(true);
        s.initialisePointData();
        s.initialiseEdgeData();
    }
};
}  // namespace

TEST(SweepTree, FindBreaksTiesByDirection)
{
    SweepFixture f;
    SweepTreeList list(8);
    SweepEventQueue queue(8);
    SweepTree* base = list.add(&f.s, 0, 1, 0, nullptr);
    ASSERT_EQ(base->Insert(list, queue, &f.s, 0), avl_no_err);
    struct Case {
        int edge;
        int kind;
        bool rightOfBase;
    };
    // same direction: right; down-left: left; down-right: right
    for (Case c :
         {Case{1, avl_found_on_right, true}, Case{2, avl_found_on_left, false}, Case{3, avl_found_on_right, true}}) {
        SweepTree* n = list.add(&f.s, c.edge, 1, 0, nullptr);
        SweepTree *l = nullptr, *r = nullptr;
        // The query point (0, 5) lies on the base edge, so position cannot decide and direction
        // does. A place on the right reports the base as left neighbour, and the reverse.
        EXPECT_EQ(list.root->Find({0, 5}, n, l, r, true), c.kind) << c.edge;
        EXPECT_EQ(c.rightOfBase ? l : r, base) << c.edge;
        // The probe was taken from the pool but never linked into the tree, so lowering the count
        // is enough to give it back.
        list.count--;  // drop the probe
    }
    // a zero direction gives an exact hit
    f.s.edgeData[4].roundedDx = Geom::Point(0, 0);
    SweepTree* z = list.add(&f.s, 4, 1, 0, nullptr);
    SweepTree *l = nullptr, *r = nullptr;
    EXPECT_EQ(list.root->Find({0, 5}, z, l, r, true), avl_found_exact);
    EXPECT_EQ(l, base);
}

TEST(SweepTree, PoolRemovalKeepsRootAndEdgePointers)
{
    SweepFixture f;
    SweepTreeList list(4);
    SweepEventQueue queue(4);
    // three nodes: 2 (left), 0 (middle), 3 (right), inserted at (0,0) by direction
    std::vector<SweepTree*> n;
    for (int e : {0, 2, 3}) {
        SweepTree* t = list.add(&f.s, e, 1, 0, nullptr);
        // The edge records its node, so that a removal which moves the record can correct this
        // pointer.
        f.s.sweepSrcData[e].treeNode = t;
        ASSERT_EQ(t->Insert(list, queue, &f.s, 0), avl_no_err);
        n.push_back(t);
    }
    EXPECT_EQ(list.add(&f.s, 1, 1, 0, nullptr) != nullptr, true);
    EXPECT_EQ(list.count, 4);
    EXPECT_EQ(list.add(&f.s, 1, 1, 0, nullptr), nullptr);  // full
    list.count = 3;
    // remove the first record while the last record (edge 3) may be the root
    SweepTree* first = &list.nodes[0];
    // The pool stays dense: the last record, edge 3, moves into slot 0, and its tree links, the
    // edge's pointer and, if needed, root must follow. Pointers saved in n no longer match from
    // here on.
    first->Remove(list, queue);
    EXPECT_EQ(list.count, 2);
    ASSERT_NE(list.root, nullptr);
    EXPECT_EQ(f.s.sweepSrcData[3].treeNode, &list.nodes[0]);
    EXPECT_EQ(list.nodes[0].edge, 3);
    SweepTree* leftmost = static_cast<SweepTree*>(list.root->Leftmost());
    EXPECT_EQ(leftmost->edge, 2);
    EXPECT_EQ(leftmost->rightNode()->edge, 3);
    leftmost->rightNode()->Remove(list, queue);
    // The removal above frees slot 0, so the record of edge 2 moves there from slot 1 and leftmost
    // goes stale. The node has to be fetched through its edge.
    f.s.sweepSrcData[2].treeNode->Remove(list, queue);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.root, nullptr);
}

TEST(SweepEventQueue, HeapOrderLinksAndPendingCounters)
{
    std::mt19937 rng(99);
    const int E = 64;
    Shape s;
    for (int i = 0; i < E + 1; ++i)
        s.AddPoint({double(i), double(i)});
    for (int i = 0; i < E; ++i)
        s.AddEdge(i, i + 1);
    s.MakePointData(true);
    s.MakeEdgeData(true);
    s.MakeSweepSrcData(true);
    s.initialisePointData();
    SweepTreeList list(E);
    std::vector<SweepTree*> nodes;
    for (int i = 0; i < E; ++i)
        nodes.push_back(list.add(&s, i, 1, 0, nullptr));
    SweepEventQueue queue(E / 2);
    std::set<int> used;  // node pairs (i, i+1) holding an event
    for (int step = 0; step < 20000; ++step) {
        int i = rng() % (E - 1);
        // Pair i uses nodes i and i + 1. Requiring both neighbouring pairs to be free means that a
        // node takes part in at most one event at a time.
        if (!used.count(i) && !used.count(i - 1) && !used.count(i + 1) && rng() % 2) {
            Geom::Point pos(double(rng() % 16), double(rng() % 16));
            SweepEvent* ev = queue.add(nodes[i], nodes[i + 1], pos, 0, 0);
            if (queue.count <= queue.capacity && ev)
                used.insert(i);
            else
                EXPECT_EQ(queue.count, queue.capacity);
        } else if (used.count(i)) {
            queue.remove(nodes[i]->events[1]);
            used.erase(i);
        } else if (!used.empty() && rng() % 3 == 0) {
            SweepTree *l, *r;
            Geom::Point at, before;
            double a, b;
            ASSERT_TRUE(queue.peek(l, r, before, a, b));
            ASSERT_TRUE(queue.extract(l, r, at, a, b));
            EXPECT_EQ(at, before);
            // Nodes were added in edge order and none is removed, so a record's offset in the pool
            // is its pair number.
            used.erase(int(l - &list.nodes[0]));
        }
        // heap order, back links and counters
        ASSERT_EQ(queue.count, int(used.size()));
        // Entry k has its parent at (k - 1) / 2. A child may tie with its parent but must not sort
        // before it.
        for (int k = 1; k < queue.count; ++k)
            ASSERT_FALSE(SweepEventQueue::before(queue.slots[queue.heap[k]], queue.slots[queue.heap[(k - 1) / 2]]));
        for (int k = 0; k < queue.count; ++k) {
            SweepEvent& ev = queue.slots[queue.heap[k]];
            ASSERT_EQ(ev.heapIndex, k);
            ASSERT_EQ(ev.trees[0]->events[1], &ev);
            ASSERT_EQ(ev.trees[1]->events[0], &ev);
        }
        for (int p = 0; p <= E; ++p) {
            // An event for pair i counts once at the end point of each of its two edges, i + 1 and
            // i + 2. With pair 5 alone in use, points 6 and 7 show 1 and the others 0.
            int expect = (used.count(p - 1) ? 1 : 0) + (used.count(p - 2) ? 1 : 0);
            ASSERT_EQ(s.pointData[p].pending, expect) << "point " << p;
        }
    }
}

TEST(SweepEventQueue, SameRowComesOutByX)
{
    Shape s;
    for (int i = 0; i < 5; ++i)
        s.AddPoint({double(i), 0});
    for (int i = 0; i < 4; ++i)
        s.AddEdge(i, i + 1);
    s.MakePointData(true);
    SweepTreeList list(4);
    std::vector<SweepTree*> n;
    for (int i = 0; i < 4; ++i)
        n.push_back(list.add(&s, i, 1, 0, nullptr));
    SweepEventQueue q(2);
    q.add(n[0], n[1], {5, 1}, 0, 0);
    q.add(n[2], n[3], {2, 1}, 0, 0);
    // A full queue refuses a new event even though (0, 0) would sort ahead of both stored ones.
    EXPECT_EQ(q.add(n[1], n[2], {0, 0}, 0, 0), nullptr);  // full: refused
    EXPECT_EQ(q.count, 2);
    SweepTree *l, *r;
    Geom::Point at;
    double a, b;
    ASSERT_TRUE(q.extract(l, r, at, a, b));
    // Both events have y = 1, so x decides and the one added second comes out first.
    EXPECT_EQ(at, Geom::Point(2, 1));
    ASSERT_TRUE(q.extract(l, r, at, a, b));
    EXPECT_EQ(at, Geom::Point(5, 1));
    EXPECT_FALSE(q.extract(l, r, at, a, b));
}
