#pragma once
// Node operations on one EditableSVGPath: corner and smooth nodes, removing anchors and
// segments. (PathNode::isAngle and EditableSVGPath::findClosestPoint live with the model.)
//
// The functions work on the node list and leave it linked again (EditableSVGPath::linkNodes)
// so that no node link dangles; they do not optimise the list or renumber sub-paths, so
// callers still run initializePoints with the sub-path index they need before using ids.

#include "PathEditor.h"

// True when b and c lie on one line through a: |(b - a) x (c - a)| < 0.1, an absolute
// threshold in square document units.
bool arePointsAligned(floatPoint a, floatPoint b, floatPoint c);

// Gives a corner anchor two handles 2 units from it, at right angles to the bisector of
// its neighbours. False when the node is a control point, already smooth, or not in the list.
bool smoothPathNode(EditableSVGPath& path, PathNode* node);

// Retracts (or, on straight sides, removes) the handles of a smooth anchor. False when the
// node is a control point, already a corner, or not in the list.
bool anglePathNode(EditableSVGPath& path, PathNode* node);

// A control point moves onto its anchor; an anchor goes with its handles and the surviving
// handles of its two segments form one segment. True when something changed.
bool removePathNode(EditableSVGPath& path, PathNode* node);

// Removes the first anchor of a closed path whose last anchor is its copy: the path then
// starts and ends at the second anchor. False when the path has fewer than two anchors.
bool removeFirstAnchorFromClosedPath(EditableSVGPath& path);

// Removes the segment that starts at the anchor with index segmentIndex: a closed path is
// opened there, an open path loses an end segment or is split, the part after the segment
// going to secondPath. Re-initialises this path. False when nothing was removed.
bool removeCurveOrSegmentAt(EditableSVGPath& path, int segmentIndex, EditableSVGPath& secondPath);
