/*
 * Formats sizes and points as text and pairs a text with its place.
 */
#include "SvgCanvasCursorMessage.h"

CursorMessage placeCursorMessage(const std::string& text, floatPoint at)
{
    CursorMessage message;
    // The printed text is compared, so a tiny box that prints as zero is dropped too.
    message.text = text == "0.00 x 0.00" ? std::string() : text;
    message.position = at;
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
