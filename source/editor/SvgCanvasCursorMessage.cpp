#include "SvgCanvasCursorMessage.h"

namespace {

// Pixels between the pointer and the message, right and down, so that the pointer never
// covers it.
constexpr float kMessageRight = 8;
constexpr float kMessageBelow = 35;

}  // namespace

CursorMessage placeCursorMessage(const std::string& text, floatPoint at, float zoom)
{
    CursorMessage message;
    message.text = text == "0.00 x 0.00" ? std::string() : text;
    const float scale = zoom > 0 ? 1 / zoom : 1;
    message.position = floatPoint{at.x + kMessageRight * scale, at.y + kMessageBelow * scale};
    return message;
}

std::string boxSizeText(const floatBox& box)
{
    return floatToString(box.x2 - box.x1, 2) + " x " + floatToString(box.y2 - box.y1, 2);
}

std::string pointText(floatPoint p)
{
    return floatToString(p.x, 2) + ", " + floatToString(p.y, 2);
}
