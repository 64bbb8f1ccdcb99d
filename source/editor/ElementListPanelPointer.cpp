#include "ElementListPanelPointer.h"

#include <cstdint>

namespace {

// The pointer's y among all rows, counted from the top of the first row. In 64 bits: a long
// list scrolled far down can pass the range of int in pixels.
int64_t listY(int y, int firstVisibleRow, int rowHeight)
{
    return int64_t(y) + int64_t(firstVisibleRow) * rowHeight;
}

}  // namespace

int elementListRowAt(int y, int firstVisibleRow, int rowHeight, int rowCount)
{
    if (rowHeight <= 0)
        return -1;
    const int64_t inList = listY(y, firstVisibleRow, rowHeight);
    if (inList < 0)
        return -1;
    const int64_t row = inList / rowHeight;
    return row < rowCount ? int(row) : -1;
}

int elementListInsertionAt(int y, int firstVisibleRow, int rowHeight, int rowCount)
{
    if (rowHeight <= 0)
        return -1;
    const int64_t inList = listY(y, firstVisibleRow, rowHeight) + rowHeight / 2;
    if (inList < rowHeight)
        return -1;  // above the root row: nothing may go before the root
    const int64_t boundary = inList / rowHeight;
    return boundary <= rowCount ? int(boundary) : -1;
}

int elementListBoundaryY(int insertion, int firstVisibleRow, int rowHeight)
{
    return (insertion - firstVisibleRow) * rowHeight;
}
