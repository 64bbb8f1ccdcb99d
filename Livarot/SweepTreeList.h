// The fixed pool of sweep-line nodes of one sweep, with the tree's root. Records are
// constructed once with the pool; a freed record is refilled by moving the last one into it,
// so a node pointer stays valid only until the next removal.
#ifndef LIVAROT_SWEEPTREELIST_H
#define LIVAROT_SWEEPTREELIST_H

#include "SweepTree.h"

#include <memory>

class SweepTreeList {
public:
    int count = 0;
    int capacity = 0;
    std::unique_ptr<SweepTree[]> nodes;
    SweepTree* root = nullptr;

    explicit SweepTreeList(int capacity);
    virtual ~SweepTreeList();
    SweepTreeList(SweepTreeList const&) = delete;
    SweepTreeList& operator=(SweepTreeList const&) = delete;

    // A fresh node for an edge, not yet in the tree; null when the pool is full.
    SweepTree* add(Shape* shape, int edge, int weight, int startPoint, Shape* resultShape);
};

#endif
