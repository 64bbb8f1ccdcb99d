#include "SelectionToolMessages.h"

std::string moveOffsetMessage(float dx, float dy)
{
    // Adding zero turns a negated zero into a plain one, which prints without a sign.
    dx += 0.0f;
    dy += 0.0f;
    return "(" + std::string(dx >= 0.0f ? "+" : "") + floatToString(dx, 2) + ", " + floatToString(dy, 2) + ")";
}
