#pragma once
// Node numbers of editable paths. A node is known to the selection by its element's ordinal
// and a number formed from its sub-path index and its index in that sub-path's node list:
//
//     number = sub-path index * stride + node index
//
// The stride is 1000 for every path whose sub-paths all hold fewer than 1000 nodes, so such
// paths keep their familiar numbers. A longer sub-path (traced icons easily reach a thousand
// nodes) widens the stride of its whole path to the smallest power of ten above its node
// count; otherwise node 1000 of sub-path 0 and node 0 of sub-path 1 would share a number and
// selecting one would pick the other. Every place that forms or takes apart a number goes
// through the two functions below.

#include <cstddef>
#include <cstdint>

// The stride of paths whose sub-paths all hold fewer than 1000 nodes.
constexpr int32_t kNodeNumberMinimumStride = 1000;

// The smallest power of ten, at least 1000, that exceeds nodeCount; 0 when none fits in 32
// bits (a billion nodes or more), in which case no node of the path can be numbered.
int32_t nodeNumberStrideFor(size_t nodeCount);

// subPathIndex * stride + nodeIndex, or -1 (no number) when an argument is negative, the
// node index does not lie below the stride, or the result would not fit in 32 bits. A node
// without a number is never selected.
int32_t formNodeNumber(int64_t subPathIndex, int64_t nodeIndex, int32_t stride);

struct NodeNumberParts {
    int32_t subPathIndex = -1;
    int32_t nodeIndex = -1;
};

// The sub-path index and node index formNodeNumber was given; both -1 for a negative number
// or a stride that is not positive.
NodeNumberParts splitNodeNumber(int32_t number, int32_t stride);
