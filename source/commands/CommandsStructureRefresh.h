#pragma once
// The refresh after a command added, removed or replaced elements: the rows of the element
// list are rebuilt, so the selection is made afresh from the elements the command names.
#include <cstdint>
#include <vector>

// The document's element lists; the canvas's selection cleared; the element list rows rebuilt
// and only the rows of these ordinals selected; the selection lists rebuilt from them; the
// list refreshed; the canvas told of the new selection and repainted; the status bar.
void refreshAfterStructureChange(const std::vector<uint32_t>& ordinalsToSelect);
