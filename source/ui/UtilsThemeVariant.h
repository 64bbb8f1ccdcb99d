#pragma once
// Which of the toolkit's two looks, light or dark, the native widgets get. The program paints
// its own controls in its own light or dark colours; the toolkit's widgets beside them (labels,
// lists, fields, buttons) must be drawn in the same variant, whatever the desktop chose, or
// their texts come out light on light or dark on dark.
// Only this file's implementation talks to the toolkit's theme settings.

// Asks the toolkit for its dark or its light variant of the desktop's theme. Before the
// first window is shown it decides how every window looks; later, open windows are redrawn.
// The toolkit's system colours (wxSystemSettings) are read again afterwards. Without a
// display nothing happens.
void applyThemeVariant(bool dark);

// Whether the toolkit draws its widgets dark now: its window background is darker than its
// window text. False without a display.
bool toolkitDrawsDark();

// Whether the desktop's own choice of theme is dark, as it was before the program first asked
// for a variant (the program's own request must not be taken for the desktop's).
bool desktopThemeIsDark();
