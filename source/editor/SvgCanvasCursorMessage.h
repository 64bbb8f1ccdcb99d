#pragma once
// The short text every tool shows beside the pointer (a size, an offset, an angle), kept
// apart from any window.
#include <string>

#include "Utils.h"

struct CursorMessage {
    std::string text;     // empty: no message
    floatPoint position;  // document point of the pointer the message stands beside
};

// `text` to show beside the pointer at document point `at` (the canvas keeps it clear of the
// pointer and of the size label, readOutBesidePointer). A box of no size ("0.00 x 0.00") says
// nothing, so it gives no message.
CursorMessage placeCursorMessage(const std::string& text, floatPoint at);

// A box's width and height in two decimals: "12.50 x 3.00".
std::string boxSizeText(const floatBox& box);
// A point in two decimals: "12.00, 7.50".
std::string pointText(floatPoint p);
