/*
 * Answers whether the system and the toolkit are dark through the theme-variant functions; an
 * override kept here replaces the system's answer only, not the toolkit's.
 */
#include "UtilsAppearance.h"

#include "UtilsThemeVariant.h"

namespace {
std::optional<bool> gSystemDarkOverride;
}  // namespace

bool qbIsDarkThemeSupported()
{
    return true;
}

bool qbIsSystemDarkThemeEnabled()
{
    // Tests whether an override is set, not its value: an override of false still forces the light
    // answer.
    if (gSystemDarkOverride)
        return *gSystemDarkOverride;
    return desktopThemeIsDark();
}

void qbSetSystemDarkThemeOverride(std::optional<bool> dark)
{
    gSystemDarkOverride = dark;
}

void QbSetDarkModeWithChildrenIfNecessary(wxWindow*) {}

void QbSetDarkModeIfNecessary(wxWindow*) {}

void QbSetDarkModeTextColorIfNecessary(wxWindow*) {}

void SetTextDarkTheme(wxWindow*) {}

void ExcludeFromDarkExplorerTheme(wxWindow*) {}

bool IsExcludedFromDarkExplorerTheme(wxWindow*)
{
    return false;
}

void qbSetApplicationAppearance(bool dark)
{
    applyThemeVariant(dark);
}

bool qbApplicationAppearanceIsDark()
{
    return toolkitDrawsDark();
}
