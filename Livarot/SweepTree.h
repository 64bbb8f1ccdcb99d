// A node of the sweep line: one edge of one shape crossing the horizontal sweep line, placed
// among the other crossing edges from left to right, with the pending crossings it has with
// its two neighbours.
#ifndef LIVAROT_SWEEPTREE_H
#define LIVAROT_SWEEPTREE_H

#include "AVLTree.h"

#include <2geom/point.h>

class Shape;
class SweepEvent;
class SweepEventQueue;
class SweepTreeList;

class SweepTree : public AVLTree {
public:
    SweepEvent* events[2];  // pending crossing with the left and with the right neighbour
    Shape* shape;
    int edge;

    SweepTree();
    ~SweepTree() override;
    SweepTree(SweepTree const&) = delete;
    SweepTree& operator=(SweepTree const&) = delete;

    void MakeNew(Shape* shape, int edge, int weight, int startPoint);
    void ConvertTo(Shape* shape, int edge, int weight, int startPoint);
    void MakeDelete();

    // Searches from this node (the root) for the place of newNode's edge at `point`.
    int Find(Geom::Point const& point, SweepTree* newNode, SweepTree*& left, SweepTree*& right, bool downward);
    int Find(Geom::Point const& point, SweepTree*& left, SweepTree*& right);

    int Insert(SweepTreeList& list, SweepEventQueue& queue, Shape* resultShape, int atPoint, bool rebalance = true,
               bool downward = true);
    int InsertAt(SweepTreeList& list, SweepEventQueue& queue, Shape* resultShape, SweepTree* nearNode, int atPoint,
                 bool rebalance = true, bool downward = true);
    int Remove(SweepTreeList& list, SweepEventQueue& queue, bool rebalance = true);
    void Relocate(SweepTree* to);
    void SwapWithRight(SweepTreeList& list, SweepEventQueue& queue);
    void RemoveEvents(SweepEventQueue& queue);
    void RemoveEvent(SweepEventQueue& queue, Side side);

    SweepTree* leftNode() const { return static_cast<SweepTree*>(neighbours[0]); }
    SweepTree* rightNode() const { return static_cast<SweepTree*>(neighbours[1]); }

    // Clears every link without touching other records (pooled storage being dropped).
    void forgetAll();
};

#endif
