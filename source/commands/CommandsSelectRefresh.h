#pragma once
// The refresh after a command that took elements out of the tree or put elements in: the
// document's element lists and the element list's rows are rebuilt, the selection becomes the
// elements with these ordinals (those no longer in the tree are left out), and the canvas and
// status bar are repainted. Without a host or a loaded document only what exists is refreshed.
#include <cstdint>
#include <vector>

void refreshAndSelectOrdinals(const std::vector<uint32_t>& ordinals);
