#pragma once
// Where the canvas's grid lines go, without a window. The grid is drawn in device pixels from
// the document's top-left corner; its spacing shrinks as the zoom grows, and the brighter
// major lines are counted from the document's centre line outwards, so that a 32-unit icon
// has them at 0, 8, 16, 24 and 32 and a 24-unit one at 0, 6, 12, 18 and 24.
#include <vector>

struct GridLine {
    int position = 0;  // pixels from the document's left (or top) edge
    bool major = false;
};

// Document units between two lines at `zoom`: 8, 4, 2 or 1.
int gridStep(float zoom);
// The major interval's base from the document's smaller side: 4, 6 or 8.
int gridBase(float width, float height);
// Document units between two major lines at `zoom`.
int gridMajorInterval(float zoom, int base);

// The lines across one side of a document `extent` units long (its width for the vertical
// lines, its height for the horizontal ones). Positions use the whole part of the zoom.
// Empty for a zoom or extent that is not a finite positive number.
std::vector<GridLine> gridLines(float extent, float zoom, int step, int majorInterval);
