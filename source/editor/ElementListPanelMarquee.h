#pragma once
// The direct selection tool's marquee over anchor points, without the window: every shown
// row's path is searched, selected or not.
#include "ElementListRows.h"
#include "Utils.h"

#include <vector>

// Without `toggle` the anchor-point selection is emptied first. Then every anchor (control
// points never) of every row's path whose position lies in `box` (borders included) is added
// to the anchor-point selection, or with `toggle` removed when it was selected already.
// Hidden rows are skipped, and so is the closing anchor of a closed path that ends with a
// curve back to its start: it repeats the first anchor, which stands for both. Sub-paths of a
// compound path are numbered as the selected paths number them.
void selectAnchorPointsInBox(const std::vector<ElementListRow>& rows, const floatBox& box, bool toggle);
