#pragma once
// Every tolerance of Offset in one place: the engine's offset of contours (PathOffset.cpp), how
// the path is flattened before it is offset (VectorHelpersLivarotOffsetFlattening) and what is
// kept of the result (VectorHelpersLivarotOffset.cpp); the offset checks read it too. Shares are
// of the larger side of the icon (or of the path, when that is larger), so that a 16-unit icon
// keeps what a 512-unit one keeps. Why each has its value is told where it is used.

#include <cstddef>

namespace offset_tolerances {

// The thinnest part an offset keeps. A shrink leaves parts of the area where thin parts of it
// collapse: where two sides came nearly but not quite within twice the distance, a sliver as thin
// as the rounding is left. A region of the result (an outline with its holes) in which no disc as
// wide as this share of the side fits is left out: it is a hairline no one drew, and without it
// the offset misses the exact one by less than its width; a grow keeps no hole that thin either.
// A part or gap whose sides lie no farther apart anywhere than twice the distance and this width
// goes with nothing left. The offset checks measure every offset against the exact one within it.
constexpr double kThinnestPartShare = 0.001;
// Only regions thinner on the mean than this many times the width they are measured against
// (twice their area over the length of their outline and holes; a strip's mean width is its
// width, a disc's half of it) are shrunk further: no region is thinner at its widest than on the
// mean but by the bends of a tiny outline.
constexpr double kThinOnTheMeanFactor = 2.0;
// Regions are measured flattened within this share of kThinnestPartShare, so that the
// flattening's sag hardly changes their width.
constexpr double kThinMeasureShare = 1.0 / 16.0;
// The sweeps of a shrink's lines and curves and those of its flattened outline part by the
// flattening's sag; where a region the first holds beyond the second is wider on the mean than
// this share of the side, the first swept that piece wrongly (see checkedShrink).
constexpr double kShrinkAgreementShare = 0.001;
// A gap narrower than this share of the side between the two pieces of a cusp is closed (see
// stepsAlongCusps); the offset checks read a source's hole that narrow as filled.
constexpr double kClosedGapShare = 1e-5;

// An offset is flattened within this share only to find where its outlines cross; its curves are
// fitted to the exact offset within kOffsetCurveShare, and kCloserCurveShare of that for a shrink
// whose thin parts are measured again.
constexpr double kOffsetFlatteningShare = 0.0006;
constexpr double kOffsetCurveShare = 0.0003;
constexpr double kCloserCurveShare = 1.0 / 16.0;
// An offset's outline is cut where its pieces meet, and a curve's offset end and the next piece's
// rarely meet exactly: straight pieces shorter than this share are left out, the next piece
// starting where the last one ended, which moves it by far less than the closeness the path
// operations keep; runs out and straight back narrower than it are zipped up (see
// withoutNeedles).
constexpr double kOffsetShortestLineShare = 0.0001;
// An offset is worked on at a size of at least half this, where the sweep's grid is a small share
// of the side.
constexpr double kSweptSide = 1024.0;

// Flattening before the offset (VectorHelpersLivarotOffsetFlattening.cpp).
// A cubic that comes near another piece is flattened in at most this many even steps.
constexpr int kMostTouchingSteps = 256;
// The sides of a notch meet all but head-on below this cosine of the angle between them.
constexpr double kHeadOnCosine = -0.875;
// A piece turns right back along the one before it below this cosine (see stepsAlongCusps), and
// the two are flattened at distances from the cusp each kCuspStepShare closer, down to
// kInnermostCuspShare of the first step's distance.
constexpr double kRightBackCosine = -0.999;
constexpr double kCuspStepShare = 1.0 / 8.0;
constexpr double kInnermostCuspShare = 1e-6;
// Crossings of short cubics (see flattenThroughCrossings): within this many flattening
// tolerances, at clearer angles than kClearCrossing, in steps turning less than kCrossingTurn and
// no shorter than kShortestCrossingStep of the tolerance, found in at most
// kMostFlatteningCrossingHalvings halvings; a crossing within kParamInside of a piece's end, in
// its parameter, is that end.
constexpr double kFewChords = 8.0;
constexpr double kClearCrossing = 0.2;
constexpr double kCrossingTurn = 0.1;
constexpr double kShortestCrossingStep = 1.0 / 16.0;
constexpr int kMostFlatteningCrossingHalvings = 8;
constexpr double kParamInside = 1e-9;

// The engine's offset of contours (PathOffset.cpp).
// Joins that turn by less than this (the sine of the angle) are smooth.
constexpr double kSmoothTurn = 1e-9;
// A cubic whose curvature comes within this share of 1 / distance on the offset side (sampled at
// kCurvatureSamples points) is offset as at most kMostLines lines: the fitted offset curve would
// fold or nearly fold there.
constexpr double kFoldShare = 0.8;
constexpr int kCurvatureSamples = 16;
constexpr int kMostLines = 256;
// The most halvings of a flattening step where the curve's normals cross (see sweepAcross).
constexpr int kMostSweepCrossingHalvings = 6;
// The widest sag of such a step's fan, as a share of the tolerance, swept round its arc (see
// fanSag).
constexpr double kMostFanSag = 2;
// Lines shorter than this share of the distance, in runs of at most kRunLength, have their sweeps
// united on their own (see Offsetter::run). Longer lines cross few of their neighbours' sweeps,
// and uniting them first costs more than it saves; so do longer runs.
constexpr double kShortShare = 0.125;
constexpr std::size_t kRunLength = 32;
// The blobs of runs are united two by two while a round leaves no more than this share of their
// outlines' points (see uniteAll).
constexpr double kUnionPaysShare = 0.75;
// Handles shorter than this share of the tolerance are stubs (see withoutStubs); a larger share
// would bend the tangents of small curves that are really drawn.
constexpr double kStubShare = 0.1;

}  // namespace offset_tolerances
