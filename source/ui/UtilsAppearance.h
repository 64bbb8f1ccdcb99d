#pragma once
// The system's light or dark appearance, and the hooks windows call after creation so that a
// platform needing it could adapt them to a dark interface (here the toolkit follows the
// system appearance by itself, so the hooks do nothing).
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <optional>

class wxWindow;

// Always true here.
bool qbIsDarkThemeSupported();

// Whether the desktop's appearance is dark (as it was before the program asked the toolkit for
// a variant), unless an override is set.
bool qbIsSystemDarkThemeEnabled();
// Makes qbIsSystemDarkThemeEnabled answer `dark` (tests and the art providers' tests set it);
// std::nullopt asks the system again.
void qbSetSystemDarkThemeOverride(std::optional<bool> dark);

void QbSetDarkModeWithChildrenIfNecessary(wxWindow* window);
void QbSetDarkModeIfNecessary(wxWindow* window);
void QbSetDarkModeTextColorIfNecessary(wxWindow* window);
void SetTextDarkTheme(wxWindow* window);
void ExcludeFromDarkExplorerTheme(wxWindow* window);
// Always false here.
bool IsExcludedFromDarkExplorerTheme(wxWindow* window);

// The toolkit's appearance for the whole application: dark or light widgets, whatever the
// desktop chose (UtilsThemeVariant.h); without a display nothing happens.
void qbSetApplicationAppearance(bool dark);
// Whether the toolkit draws the application's widgets dark now (false without a display).
bool qbApplicationAppearanceIsDark();
