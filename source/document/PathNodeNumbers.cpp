/*
 * Packs a sub-path index and a node index into one number and unpacks it; both directions need the
 * same stride.
 */
#include "PathNodeNumbers.h"

#include <climits>

int32_t nodeNumberStrideFor(size_t nodeCount)
{
    int64_t stride = kNodeNumberMinimumStride;
    // 64-bit counting lets the stride pass INT32_MAX without overflow; 999 nodes give 1000, 1000
    // give 10000.
    while (stride <= int64_t(INT32_MAX) && uint64_t(stride) <= nodeCount)
        stride *= 10;
    return stride <= int64_t(INT32_MAX) ? int32_t(stride) : 0;
}

int32_t formNodeNumber(int64_t subPathIndex, int64_t nodeIndex, int32_t stride)
{
    if (stride <= 0 || subPathIndex < 0 || nodeIndex < 0 || nodeIndex >= stride)
        return -1;
    // The first test keeps the product itself inside 64 bits.
    if (subPathIndex > int64_t(INT32_MAX) / stride)
        return -1;
    const int64_t number = subPathIndex * stride + nodeIndex;
    // With stride 1000, sub-path 2147483 can still number node 647 (INT32_MAX), but node 648 gives
    // -1.
    return number <= int64_t(INT32_MAX) ? int32_t(number) : -1;
}

NodeNumberParts splitNodeNumber(int32_t number, int32_t stride)
{
    if (number < 0 || stride <= 0)
        return {};
    return NodeNumberParts{number / stride, number % stride};
}
