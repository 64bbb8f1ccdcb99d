#pragma once
// Steps that the commands share: the exact undo of geometry from the snapshots and the refresh
// of the views after a change of geometry or style.
#include "ElementAttributes.h"

#include "document.h"

#include <vector>

// Each element's geometry put back as its snapshot stored it, byte for byte. Nothing when
// the lists differ in length.
void restoreGeometries(const std::vector<wxlunasvg::Element>& elements,
                       const std::vector<ElementAttributes>& snapshots);

// The refresh after a geometry change: the document's element lists, the element list rows,
// a repaint, the selection lists rebuilt from the rows, the style bar when `styleBar` is set,
// and the status bar. Without a host or a loaded document only what exists is refreshed.
void refreshAfterGeometryChange(bool styleBar);

// The refresh after a change of paint or stroke: the document's element lists, the element list
// rows, a repaint, the style bar and the status bar. The selection stays as it is.
void refreshAfterStyleChange();
