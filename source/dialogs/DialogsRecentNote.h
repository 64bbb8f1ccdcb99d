#pragma once
// The line under a "Recently Used" heading while nothing has been used yet. The heading keeps
// its place above the band where the swatches will come, and the band says that it is empty
// rather than leaving a gap that looks like something failed to show.
#include <cstddef>

class wxSizer;
class wxStaticText;
class wxWindow;

// With `shown` 0, adds "None yet" (translated, in the toolkit's text colour) to `band` with
// `flags` and `border` and returns it; otherwise adds nothing and returns null.
wxStaticText* addNothingRecentNote(wxWindow* parent, wxSizer* band, size_t shown, int flags, int border);
