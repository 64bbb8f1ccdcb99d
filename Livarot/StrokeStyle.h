// Engine joins and caps from the SVG stroke-linejoin and stroke-linecap texts. The engine's
// numbering (JoinType, ButtType) differs from every other numbering of joins and caps in the
// editor, so callers convert by name through these, never by casting a number.
#ifndef LIVAROT_STROKESTYLE_H
#define LIVAROT_STROKESTYLE_H

#include "LivarotDefs.h"

#include <string_view>

// "round" → JoinRound, "bevel" → JoinBevel, anything else (the SVG default "miter"
// included) → JoinMiter.
inline JoinType joinTypeFromLineJoin(std::string_view text)
{
    if (text == "round")
        return JoinRound;
    if (text == "bevel")
        return JoinBevel;
    return JoinMiter;
}

// "round" → ButtRound, "square" → ButtSquare, anything else ("butt" included) → ButtFlat.
inline ButtType buttTypeFromLineCap(std::string_view text)
{
    if (text == "round")
        return ButtRound;
    if (text == "square")
        return ButtSquare;
    return ButtFlat;
}

#endif
