// The crossings ahead of the sweep line: a fixed-capacity binary min-heap of events ordered by
// y, then x. Each event links the two neighbouring sweep nodes whose edges cross.
#ifndef LIVAROT_SWEEPEVENTQUEUE_H
#define LIVAROT_SWEEPEVENTQUEUE_H

#include "AVLTree.h"

#include <2geom/point.h>

#include <memory>

class SweepTree;

class SweepEvent {
public:
    SweepTree* trees[2];  // left and right edge of the crossing
    Geom::Point position;
    double leftParam;
    double rightParam;
    int heapIndex;

    SweepEvent();
    virtual ~SweepEvent();
    SweepEvent(SweepEvent const&) = delete;
    SweepEvent& operator=(SweepEvent const&) = delete;

    void MakeNew(SweepTree* left, SweepTree* right, Geom::Point const& position, double leftParam, double rightParam);
    void MakeDelete();

    // Clears the links without touching the trees (pooled storage being dropped).
    void forgetAll();
};

class SweepEventQueue {
public:
    int count = 0;
    int capacity = 0;
    std::unique_ptr<int[]> heap;          // heap position -> slot
    std::unique_ptr<SweepEvent[]> slots;  // events in use occupy slots 0..count-1

    explicit SweepEventQueue(int capacity);
    virtual ~SweepEventQueue();
    SweepEventQueue(SweepEventQueue const&) = delete;
    SweepEventQueue& operator=(SweepEventQueue const&) = delete;

    int size() const { return count; }

    // Null (and nothing added) when the queue is full.
    SweepEvent* add(SweepTree* left, SweepTree* right, Geom::Point const& position, double leftParam,
                    double rightParam);
    bool peek(SweepTree*& left, SweepTree*& right, Geom::Point& position, double& leftParam, double& rightParam) const;
    bool extract(SweepTree*& left, SweepTree*& right, Geom::Point& position, double& leftParam, double& rightParam);
    void remove(SweepEvent* event);
    void relocate(SweepEvent* event, int slot);

    // True when a comes before b (smaller y, then smaller x).
    static bool before(SweepEvent const& a, SweepEvent const& b);

private:
    int slotOf(SweepEvent const* e) const { return static_cast<int>(e - slots.get()); }
    bool siftUp(int k);
    void siftDown(int k);
    void place(int k, int slot);
};

// Raises or lowers the pending counter of the bottom end of a node's edge.
void adjustPendingCounter(SweepTree* node, int delta);

#endif
