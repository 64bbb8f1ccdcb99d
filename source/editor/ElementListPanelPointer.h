#pragma once
// Where the pointer is among the rows of the element list, without the window. All rows have
// the same height; the window passes the pointer's y in window pixels and the first row it
// shows, so the arithmetic holds however far the list is scrolled.

// The row under window y `y`; -1 above the first row, below the last one, or for a row
// height that is not positive.
int elementListRowAt(int y, int firstVisibleRow, int rowHeight, int rowCount);

// The row boundary nearest window y `y` as an insertion index: i is the boundary above row i,
// rowCount the one below the last row. -1 for the boundary above the root row (index 0),
// past the last boundary, or for a row height that is not positive.
int elementListInsertionAt(int y, int firstVisibleRow, int rowHeight, int rowCount);

// The window y of the boundary above row `insertion` (below the last row for the row count).
int elementListBoundaryY(int insertion, int firstVisibleRow, int rowHeight);
