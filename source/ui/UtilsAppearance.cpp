#include "UtilsAppearance.h"

#include <wx/settings.h>

namespace {
std::optional<bool> gSystemDarkOverride;
}  // namespace

bool qbIsDarkThemeSupported()
{
    return true;
}

bool qbIsSystemDarkThemeEnabled()
{
    if (gSystemDarkOverride)
        return *gSystemDarkOverride;
    return wxSystemSettings::GetAppearance().IsDark();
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
