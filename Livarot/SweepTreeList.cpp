#include "SweepTreeList.h"

#include <algorithm>

SweepTreeList::SweepTreeList(int cap) : capacity(std::max(cap, 0)), nodes(new SweepTree[std::max(cap, 0)]) {}

SweepTreeList::~SweepTreeList()
{
    // Records are dropped all at once: unlink nothing, follow nothing.
    for (int i = 0; i < capacity; ++i)
        nodes[i].forgetAll();
}

SweepTree* SweepTreeList::add(Shape* shape, int edge, int weight, int startPoint, Shape* /*resultShape*/)
{
    if (count >= capacity)
        return nullptr;
    SweepTree* n = &nodes[count];
    n->MakeNew(shape, edge, weight, startPoint);
    ++count;
    return n;
}
