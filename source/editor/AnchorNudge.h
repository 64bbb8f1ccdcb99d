#pragma once
// The arrow keys on selected anchor points: each selected anchor and its handles move by one
// step from where its model was loaded, rounded to one decimal, and a closed sub-path's
// closing node keeps sitting on its first anchor.
#include <vector>

#include "PathEditor.h"
#include "Selection.h"

// Moves the nodes of `points` found in `paths` (points without a node are skipped). Every
// position is computed from the node's loaded position, so a node reached twice (a closing
// node that is itself selected) lands on the same spot. True when at least one node was
// found and moved.
bool nudgeSelectedAnchors(std::vector<EditableSVGPath>& paths, const std::vector<SelectedPoint>& points,
                          floatPoint step);
