#pragma once
// Which controls of the multiple-bitmap export dialog can be used: the size choices only once
// a format is chosen, the custom list only with "Custom:" ticked, and Remove only when the list
// has a size to remove.
#include <array>

struct ExportDialogControlStates {
    bool sizes = false;       // the eight scales, the sixteen sizes and "Custom:"
    bool customList = false;  // the custom-size list and "Add..."
    bool remove = false;      // "Remove"
};

// `formats` are the six format boxes; whether a row is selected does not matter to Remove.
ExportDialogControlStates exportDialogControlStates(const std::array<bool, 6>& formats, bool customTicked,
                                                    bool customListEmpty);
