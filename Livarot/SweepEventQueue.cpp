// Heap of pending crossings. Records live in a fixed slot array; the heap holds slot numbers.
#include "SweepEventQueue.h"

#include "Shape.h"
#include "SweepTree.h"

#include <algorithm>

// The bottom end is the end with the larger point index: an edge with st 7 and en 3 counts at
// point 7. A null node, a shape without point data or an edge out of range changes nothing, so
// callers need not test first.
void adjustPendingCounter(SweepTree* node, int delta)
{
    if (node == nullptr || node->shape == nullptr)
        return;
    Shape* s = node->shape;
    if (!s->hasPointData || node->edge < 0 || node->edge >= s->numberOfEdges())
        return;
    int bottom = std::max(s->edges[node->edge].st, s->edges[node->edge].en);
    if (bottom >= 0 && bottom < static_cast<int>(s->pointData.size()))
        s->pointData[bottom].pending += delta;
}

// ---------------------------------------------------------------------------------------------

SweepEvent::SweepEvent()
{
    // The links must be null from the start, because the destructor runs MakeDelete, which follows
    // whatever trees holds.
    forgetAll();
}

SweepEvent::~SweepEvent()
{
    MakeDelete();
}

void SweepEvent::forgetAll()
{
    trees[0] = trees[1] = nullptr;
    position = Geom::Point(0, 0);
    leftParam = rightParam = 0.0;
    heapIndex = -1;
}

// Links event and trees both ways but leaves the pending counters alone: add raises them and
// MakeDelete lowers them. A link already held on that side of either tree is overwritten, so an
// older event there must be removed first.
void SweepEvent::MakeNew(SweepTree* left, SweepTree* right, Geom::Point const& pos, double tl, double tr)
{
    trees[0] = left;
    trees[1] = right;
    position = pos;
    leftParam = tl;
    rightParam = tr;
    heapIndex = -1;
    if (left)
        left->events[sideIndex(Side::right)] = this;
    if (right)
        right->events[sideIndex(Side::left)] = this;
}

void SweepEvent::MakeDelete()
{
    for (int i = 0; i < 2; ++i) {
        if (trees[i] == nullptr)
            continue;
        // The counter is found through the node's present shape and edge, so the node must still
        // carry the edge it had when add raised the counter.
        adjustPendingCounter(trees[i], -1);
        // The left tree holds this event on its right side and the reverse.
        SweepEvent*& link = trees[i]->events[1 - i];
        if (link == this)
            link = nullptr;
        trees[i] = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------

SweepEventQueue::SweepEventQueue(int cap)
    : capacity(std::max(cap, 0)), heap(new int[std::max(cap, 0)]), slots(new SweepEvent[std::max(cap, 0)])
{}

// The slots' own destructors run after this body and call MakeDelete, which does nothing once the
// links are null.
SweepEventQueue::~SweepEventQueue()
{
    // The trees may already be gone: drop the links without following them.
    for (int i = 0; i < capacity; ++i)
        slots[i].forgetAll();
}

bool SweepEventQueue::before(SweepEvent const& a, SweepEvent const& b)
{
    if (a.position[Geom::Y] != b.position[Geom::Y])
        return a.position[Geom::Y] < b.position[Geom::Y];
    return a.position[Geom::X] < b.position[Geom::X];
}

// Writes both directions of the mapping, so that heap[slots[s].heapIndex] == s holds for a queued
// event; remove needs this to find its heap position.
void SweepEventQueue::place(int k, int slot)
{
    heap[k] = slot;
    slots[slot].heapIndex = k;
}

// The result tells remove whether siftDown is still needed. Events at equal positions do not swap.
bool SweepEventQueue::siftUp(int k)
{
    bool moved = false;
    while (k > 0) {
        // The children of k are 2k + 1 and 2k + 2, so positions 5 and 6 both give parent 2.
        int parent = (k - 1) / 2;
        if (!before(slots[heap[k]], slots[heap[parent]]))
            break;
        int a = heap[k], b = heap[parent];
        place(k, b);
        place(parent, a);
        k = parent;
        moved = true;
    }
    return moved;
}

void SweepEventQueue::siftDown(int k)
{
    while (true) {
        int c1 = 2 * k + 1;
        if (c1 >= count)
            return;
        int c2 = c1 + 1;
        SweepEvent const& e = slots[heap[k]];
        int target = -1;
        if (c2 < count) {
            SweepEvent const& e1 = slots[heap[c1]];
            SweepEvent const& e2 = slots[heap[c2]];
            if (before(e1, e)) {
                // The earlier child has to rise, or it would end up below a later sibling; a tie
                // takes the left one.
                target = before(e1, e2) ? c1 : (before(e2, e1) ? c2 : c1);
            } else if (before(e2, e)) {
                target = c2;
            }
        } else if (before(slots[heap[c1]], e)) {
            target = c1;
        }
        if (target < 0)
            return;
        int a = heap[k], b = heap[target];
        place(k, b);
        place(target, a);
        k = target;
    }
}

// Sifting moves only slot numbers, so the returned pointer stays good while events are added, but
// a later remove may move the record to another slot.
SweepEvent* SweepEventQueue::add(SweepTree* left, SweepTree* right, Geom::Point const& position, double leftParam,
                                 double rightParam)
{
    if (count >= capacity)
        return nullptr;
    int slot = count;
    SweepEvent& e = slots[slot];
    e.MakeNew(left, right, position, leftParam, rightParam);
    adjustPendingCounter(left, +1);
    adjustPendingCounter(right, +1);
    place(count, slot);
    ++count;
    siftUp(count - 1);
    return &e;
}

bool SweepEventQueue::peek(SweepTree*& left, SweepTree*& right, Geom::Point& position, double& leftParam,
                           double& rightParam) const
{
    if (count <= 0)
        return false;
    SweepEvent const& e = slots[heap[0]];
    left = e.trees[0];
    right = e.trees[1];
    position = e.position;
    leftParam = e.leftParam;
    rightParam = e.rightParam;
    return true;
}

bool SweepEventQueue::extract(SweepTree*& left, SweepTree*& right, Geom::Point& position, double& leftParam,
                              double& rightParam)
{
    if (!peek(left, right, position, leftParam, rightParam))
        return false;
    remove(&slots[heap[0]]);
    return true;
}

// Closes two gaps, one in the slots and one in the heap. With heap 1, 0, 3, 2, removing the event
// in slot 1 moves the record of slot 3 into slot 1 (heap 1, 0, 1, 2), then puts the last entry, 2,
// at position 0: heap 2, 0, 1, ready for sifting.
void SweepEventQueue::remove(SweepEvent* event)
{
    if (event == nullptr)
        return;
    if (count <= 1) {
        event->MakeDelete();
        event->heapIndex = -1;
        count = 0;
        return;
    }
    int k = event->heapIndex;
    int s = slotOf(event);
    event->MakeDelete();
    --count;
    // Must come before heap[count] is read below: when the moved record owns that last entry,
    // relocate rewrites it to the new slot.
    relocate(&slots[count], s);
    if (k == count)
        return;
    place(k, heap[count]);
    // The entry from the end may come from another branch, so it can belong above its new parent
    // as well as below its new children.
    if (!siftUp(k))
        siftDown(k);
}

// Overwrites the target slot without unlinking it, so that slot's event must already have gone
// through MakeDelete. The heap entry and both trees are pointed at the new address.
void SweepEventQueue::relocate(SweepEvent* event, int slot)
{
    int from = slotOf(event);
    if (from == slot)
        return;
    SweepEvent& to = slots[slot];
    to.trees[0] = event->trees[0];
    to.trees[1] = event->trees[1];
    to.position = event->position;
    to.leftParam = event->leftParam;
    to.rightParam = event->rightParam;
    to.heapIndex = event->heapIndex;
    if (to.heapIndex >= 0)
        heap[to.heapIndex] = slot;
    if (to.trees[0])
        to.trees[0]->events[sideIndex(Side::right)] = &to;
    if (to.trees[1])
        to.trees[1]->events[sideIndex(Side::left)] = &to;
    // MakeDelete would be wrong here: the event is still pending, and its counters must not drop.
    event->forgetAll();
}
