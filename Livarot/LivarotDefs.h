// Enumerations, result codes, the sweep grid and the tolerances shared by every part of the
// geometry engine.
// The numbering is part of the engine's interface: callers pass these values as ints
// and the editor's own line-join and line-cap settings are numbered differently, so
// convert between them by name, never by casting. The enumerations that accept "any other
// value" have a fixed underlying type, so that such a value is a valid enumerator value.
//
// Terms used across the engine (Shape.h and Path.h explain their own):
//   winding   the number of times the outlines turn round a region, counted with their
//             direction; a fill rule turns it into filled or empty.
//   sweep     the pass of a horizontal line down a shape that cuts edges at their crossings
//             and computes the windings on both sides of every piece (ShapeSweep.cpp).
//   grid      the sweep rounds every position to multiples of 1/kSweepGridSteps, so that
//             crossings computed in floating point land on shared points.
#ifndef LIVAROT_LIVAROTDEFS_H
#define LIVAROT_LIVAROTDEFS_H

// How a sweep decides which side of an edge is filled.
enum FillRule : int {
    FillOddEven = 0,
    FillNonZero = 1,
    FillPositive = 2,
    FillKeepAll = 3  // no rule: every cut edge is kept
};

// Boolean operations between two shapes; any other value behaves as a union.
enum BooleanOp : int {
    BooleanUnion = 0,
    BooleanIntersection = 1,
    BooleanDifference = 2,
    BooleanExclusion = 3,
    BooleanCut = 4,
    BooleanSlice = 5
};

// Joins between stroke segments; any other value is drawn as a bevel.
enum JoinType : int {
    JoinBevel = 0,
    JoinRound = 1,
    JoinMiter = 2
};

// Ends of open strokes; any other value is drawn as a flat end.
enum ButtType : int {
    ButtFlat = 0,
    ButtSquare = 1,
    ButtRound = 2,
    ButtPointed = 3
};

// Result codes of the shape operations.
enum {
    ShapeDone = 0,
    ShapeEulerError = 4,  // the result is not Eulerian and was emptied
    ShapeInputError = 5,  // unusable input
    ShapeNothingToDo = 6
};

// ---- The sweep grid and the tolerances ----
// Lengths are in user units, like the coordinates.

// Steps per unit of the grid the sweep rounds positions to (nearest, ties to even). Without
// it, crossings computed in floating point miss each other by a last bit and leave slivers;
// 1/512 is far finer than an icon shows, and positions up to Shape::kMaxCoordinate stay exact
// in a double when counted in steps.
constexpr double kSweepGridSteps = 512.0;

// Positions closer than this in each coordinate are one point: a sub-path that comes back
// this close to its start is closed, and a command that moves less draws nothing.
constexpr double kSamePointTolerance = 0.00001;

// Lengths and radii at or below this are degenerate: an arc with such a radius is a straight
// segment, a tangent this short gives no direction, a dash this short is skipped.
constexpr double kDegenerateLength = 0.0001;

// A difference of nearly equal products (a cross product, a determinant, a slope) below this
// is taken as zero: its sign there is rounding noise.
constexpr double kNumericZero = 0.000001;
// The same for values of unit vectors and squared terms, which are smaller by construction.
constexpr double kNumericZeroFine = 0.0000001;

// Two unit directions are parallel when the sine between them is below kParallelSine; with a
// cosine above kSameDirectionCosine they continue each other (no join), otherwise they turn
// back.
constexpr double kParallelSine = 0.0001;
constexpr double kSameDirectionCosine = 0.9999;

// Squared length below which a step between polyline points is too short to take a direction
// or a distance from: the stroke skips such corners and distance queries such edges.
constexpr double kShortSquaredLength = 0.001;

#endif
