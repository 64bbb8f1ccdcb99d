/*
 * Places controls by integer arithmetic on sizes already measured.
 */
#include "DialogRowGeometry.h"

#include <algorithm>

LabelFieldTops centredLabelAndField(int labelHeight, int fieldHeight)
{
    labelHeight = std::max(0, labelHeight);
    fieldHeight = std::max(0, fieldHeight);
    const int height = std::max(labelHeight, fieldHeight);
    // Heights 20 and 31 give tops 5 and 0, height 31.
    return {(height - labelHeight) / 2, (height - fieldHeight) / 2, height};
}

int lineUpSpace(int space, int x, int targetX)
{
    return std::max(0, space + targetX - x);
}
