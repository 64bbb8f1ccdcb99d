#pragma once
// The refresh after paste and insert-file: the document's element lists and the element list's
// rows are rebuilt, the canvas selection cleared; when there are ordinals, their rows become
// the selection (only the first one's, or all of them with everything inside them); then the
// canvas, the style bar and the status bar are refreshed. Without a host or a loaded document
// only what exists is refreshed.
#include <cstdint>
#include <vector>

enum class PlacedSelection {
    FirstOnly,
    AllWithDescendants
};

void refreshAfterPlacing(const std::vector<uint32_t>& ordinals, PlacedSelection selection);
