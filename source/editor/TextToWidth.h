#pragma once
// A text cut to the width it is drawn in, decided without a window: as many of its first
// characters as fit, followed by "…".
#include <wx/string.h>

#include <functional>

// The width in pixels of a text as the window draws it.
using TextMeasure = std::function<int(const wxString&)>;

// "…", the mark of a text cut short.
const wxString& textEllipsis();

// `text` whole when it fits in `available` pixels (and `cut` is false); otherwise its longest
// beginning that fits followed by "…", at least the "…" alone. `cut` says that `text` is already only the beginning of a longer one, so that
// the "…" is shown even when it fits.
wxString textToWidth(const wxString& text, int available, const TextMeasure& measure, bool cut = false);
