#pragma once
// The custom pixel sizes of the multiple-bitmap export: which sizes may join the list, how a
// row leaves it, and the size last entered, which the configuration keeps so that the next
// entry starts from it. The list holds each size once, ascending, within the bounds below, and
// never a standard size (those have their own switches).
#include "Result.h"

#include <wx/string.h>

#include <vector>

class wxConfigBase;

constexpr int kMinCustomExportSize = 8;
constexpr int kMaxCustomExportSize = 2048;
// Offered for a first entry, when the configuration holds no entered size.
constexpr int kDefaultEnteredCustomSize = 100;
// The configuration key of the size last entered.
extern const wxString kEnteredCustomSizeKey;

// Whether `size` is one of the sixteen standard sizes.
bool isStandardExportSize(long size);

// Adds `size` to `sizes` (kept ascending), or says why it cannot join: outside the bounds, a
// standard size, or already in the list. A refused size leaves the list as it was.
Result<> addCustomSize(std::vector<int>& sizes, long size);

// What removing a row did: whether a size left the list, and the row to select afterwards (the
// same position, or the last row when the last was removed; -1 when no row remains).
struct CustomSizeRemoval {
    bool removed = false;
    int selectRow = -1;
};
// Removes the size in row `row`; a row that is not in the list (none selected is -1) removes
// nothing.
CustomSizeRemoval removeCustomSizeAt(std::vector<int>& sizes, int row);

// Brings a list read from elsewhere (the configuration) under the rules: sizes outside the
// bounds, standard sizes and repeats are dropped, the rest sorted ascending.
void normaliseCustomSizes(std::vector<int>& sizes);

// "100x100" for 100: the list box's row of a size.
wxString customSizeRowText(int size);

// The size to offer for the next entry: the stored one held within the bounds, or the default
// when nothing (or no number) is stored or there is no configuration.
int readEnteredCustomSize(const wxConfigBase* config);
// Stores the entered size under its key; nothing without a configuration.
void storeEnteredCustomSize(wxConfigBase* config, int size);
