// The chains of engine calls that the editor's outline-stroke and offset operations run.
// Header only, so that the benchmarks time exactly the chains the tests check.
#ifndef TESTS_LIVAROT_OPS_CHAINS_H
#define TESTS_LIVAROT_OPS_CHAINS_H

#include "Path.h"
#include "Shape.h"

// The editor's outline-stroke chain: outline with half the stroke width, flattening with
// back data at 1.0, fill, positive rule, back to path with the outline as source.
inline Path outlineStroke(Path& p, double halfWidth, JoinType join, ButtType butt, double miter)
{
    Path outline;
    p.Outline(&outline, halfWidth, join, butt, miter);
    outline.ConvertWithBackData(1.0);
    Shape raw, clean;
    outline.Fill(&raw, 0);
    clean.ConvertToShape(&raw, FillPositive);
    Path result;
    Path* sources[1] = {&outline};
    clean.ConvertToForme(&result, 1, sources);
    return result;
}

// The editor's offset chain up to the normalised result: flattening with back data at 0.03,
// fill, non-zero rule, offset with the join and miter length, positive rule. Returns the
// offset's result code.
inline int offsetShape(Path& p, Shape& out, double distance, JoinType join = JoinMiter, double miter = 4.0)
{
    p.ConvertWithBackData(0.03);
    Shape raw, filled, grown;
    p.Fill(&raw, 0, false, true, false);
    filled.ConvertToShape(&raw, FillNonZero);
    int const r = grown.MakeOffset(&filled, distance, join, miter);
    out.ConvertToShape(&grown, FillPositive);
    return r;
}

#endif
