#pragma once
// How Offset flattens a path before offsetting it: the cuts it forces into the path's curves
// (where sub-paths meet, at notches whose sides meet all but head-on, along the two pieces of a
// cusp inside the fill and through the points where short curves cross), so that the chords the
// engine fills cross where the curves do and nowhere else. Each adds to the path's forced
// subdivisions, which its next flattening follows.
#include <2geom/point.h>

#include <array>
#include <cstddef>
#include <vector>

class Path;

// Every cubic whose control points come within `near` of another piece that it does not end
// on, flattened in even steps no longer than `near` (see kMostTouchingSteps).
void flattenFinelyWhereSubpathsMeet(Path& path, double near);

// The curves at every notch whose sides meet all but head-on flattened in even steps no longer
// than `near` (see kHeadOnCosine); false when there is no such notch.
bool flattenFinelyAtHeadOnNotches(Path& path, double near);

// Where a piece turns right back along the one before it from their common end, a cusp, the two
// leave it along one line, and where they bend alike they part only as a high power of the
// distance from it: a fog's wave's round end runs back along the small hook that ends in it a
// thousandth of a unit apart a tenth of a unit out. Chords as long as the tolerance allows sag
// across that gap, and the chords of the two cross where the curves do not: inside the filled
// area, where the sliver between the two is filled twice or not at all by which of them lies on
// which side, the fill then finds a hole as long as the chords that the curves never had, and a
// shrink cuts a band round it. Both pieces are flattened at the same distances from the cusp,
// each kCuspStepShare closer than the last, and through every point where the two cross, found
// where they part by nothing at the same distance: their chords then keep the curves' order and
// cross only where the curves do. Nearer the cusp than where they part by kClosedGapShare of the
// side all the way in, a width far below anything an icon shows or the sweep's grid holds, the
// two run side by side to the crossing next within and from it to the cusp along one chord: a
// hole that narrow between them is closed rather than rounded to a sliver that a shrink would
// cut round.
// (These and the other shares are in OffsetTolerances.h; kRightBackCosine tells a piece that
// turns right back, and kInnermostCuspShare how far in the steps look for that crossing.)

// A piece as a cubic, a line's control points a third and two thirds along it.
struct CuspCurve {
    std::array<Geom::Point, 4> p;

    Geom::Point at(double t) const
    {
        const double s = 1.0 - t;
        return s * s * s * p[0] + 3.0 * s * s * t * p[1] + 3.0 * s * t * t * p[2] + t * t * t * p[3];
    }
    Geom::Point derivativeAt(double t) const
    {
        const double s = 1.0 - t;
        return 3.0 * (s * s * (p[1] - p[0]) + 2.0 * s * t * (p[2] - p[1]) + t * t * (p[3] - p[2]));
    }
    // The parameter at which it lies `radius` from where it starts, within its first half.
    double timeAtRadius(double radius) const
    {
        double inside = 0.0, outside = 0.5;
        for (int k = 0; k < 52; ++k) {
            const double middle = (inside + outside) / 2;
            (Geom::L2sq(at(middle) - p[0]) < radius * radius ? inside : outside) = middle;
        }
        return (inside + outside) / 2;
    }
};

// A join where the second piece runs right back along the first, both as curves that leave the
// cusp: `in` is the first piece run backwards. `along` is the way both leave it, and `reach` how
// far out both still run, to the middle of the nearer one.
struct Cusp {
    std::size_t first, second;  // pieces, in order
    CuspCurve in, out;
    Geom::Point along;
    double reach;
};

// The cusps inside the filled area whose two pieces run closer than their chords sag. Beyond the
// two pieces on either side the winding is the same, as theirs cancel there, and the sliver
// between them winds once more or once less round by which of the two lies on which side. Where
// that winding is filled and one of those leaves the sliver unfilled, chords that cross where the
// curves do not open a hole; a sliver standing alone, the fill round it empty, is filled whichever
// way round it runs. Chords flattened within `tolerance` sag by at most a quarter of it: pieces
// that part by more a quarter of the reach out keep their order as they are.
std::vector<Cusp> cuspsInsideTheFill(const Path& path, bool evenOdd, double tolerance);

// The cuts of each command toward the cusps it ends at, and the stretches of its parameters,
// from its start and to its end, that they take over.
struct CuspSteps {
    double fromStartTo = 0.0, toEndFrom = 1.0;
    std::vector<double> at;
};
std::vector<CuspSteps> stepsAlongCusps(const Path& path, const std::vector<Cusp>& cusps, double closest);

// The path cut at the steps toward its cusps, which replace what else its pieces were cut at
// within their stretches: a cut of one alone would let its chords cross the other's.
void flattenAlongCusps(Path& path, const std::vector<CuspSteps>& steps);

// Cubics shorter than both `distance` and a few chords, and the two pieces of each of `cusps`,
// flattened through the points where they cross another piece or themselves at a clear angle;
// the two sides of a tip that leave it all but head-on, through where they cross a little
// short of it (see kFewChords).
void flattenThroughCrossings(Path& path, double near, double distance, const std::vector<Cusp>& cusps);
