// Enumerations and result codes shared by every part of the geometry engine.
// The numbering is part of the engine's interface: callers pass these values as ints
// and the editor's own line-join and line-cap settings are numbered differently, so
// convert between them by name, never by casting.
#ifndef LIVAROT_LIVAROTDEFS_H
#define LIVAROT_LIVAROTDEFS_H

// How a sweep decides which side of an edge is filled.
enum FillRule {
    FillOddEven = 0,
    FillNonZero = 1,
    FillPositive = 2,
    FillKeepAll = 3  // no rule: every cut edge is kept
};

// Boolean operations between two shapes; any other value behaves as a union.
enum BooleanOp {
    BooleanUnion = 0,
    BooleanIntersection = 1,
    BooleanDifference = 2,
    BooleanExclusion = 3,
    BooleanCut = 4,
    BooleanSlice = 5
};

// Joins between stroke segments; any other value is drawn as a bevel.
enum JoinType {
    JoinBevel = 0,
    JoinRound = 1,
    JoinMiter = 2
};

// Ends of open strokes; any other value is drawn as a flat end.
enum ButtType {
    ButtFlat = 0,
    ButtSquare = 1,
    ButtRound = 2,
    ButtPointed = 3
};

// Result codes of the shape operations.
enum {
    ShapeDone = 0,
    ShapeEulerError = 4,    // the result is not Eulerian and was emptied
    ShapeInputError = 5,    // unusable input
    ShapeNothingToDo = 6
};

#endif
