#include "UtilsBoxes.h"

#include <cmath>

namespace {

bool isFiniteBox(const floatBox& box)
{
    return std::isfinite(box.x1) && std::isfinite(box.y1) && std::isfinite(box.x2) && std::isfinite(box.y2);
}

// The factor that takes the extent from..fromEnd onto to..toEnd; 1 where there is no extent
// to divide by.
float scaleFactor(float from, float fromEnd, float to, float toEnd)
{
    const float extent = fromEnd - from;
    if (extent == 0.0f)
        return 1.0f;
    return (toEnd - to) / extent;
}

}  // namespace

std::vector<floatBox> TransformBoundingBoxes(const std::vector<floatBox>& boxes, const floatBox& from,
                                             const floatBox& to)
{
    if (!isFiniteBox(from) || !isFiniteBox(to))
        return {};
    const float sx = scaleFactor(from.x1, from.x2, to.x1, to.x2);
    const float sy = scaleFactor(from.y1, from.y2, to.y1, to.y2);
    std::vector<floatBox> mapped;
    mapped.reserve(boxes.size());
    for (const floatBox& box : boxes) {
        const floatBox result{(box.x1 - from.x1) * sx + to.x1, (box.y1 - from.y1) * sy + to.y1,
                              (box.x2 - from.x1) * sx + to.x1, (box.y2 - from.y1) * sy + to.y1};
        // A tiny source extent can push a factor or a product past the float range.
        if (!isFiniteBox(result))
            return {};
        mapped.push_back(result);
    }
    return mapped;
}
