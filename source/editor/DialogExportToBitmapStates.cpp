/*
 * Derives the three enabled flags as a chain: each flag needs the one before it, so with no format
 * ticked the list and Remove stay off.
 */
#include "DialogExportToBitmapStates.h"

#include <algorithm>

ExportDialogControlStates exportDialogControlStates(const std::array<bool, 6>& formats, bool customTicked,
                                                    bool customListEmpty)
{
    ExportDialogControlStates states;
    states.sizes = std::any_of(formats.begin(), formats.end(), [](bool ticked) { return ticked; });
    states.customList = states.sizes && customTicked;
    states.remove = states.customList && !customListEmpty;
    return states;
}
