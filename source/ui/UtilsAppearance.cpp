#include "UtilsAppearance.h"

#include <wx/settings.h>

#include <gtk/gtk.h>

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

void qbSetApplicationAppearance(bool dark)
{
    GtkSettings* settings = gtk_settings_get_default();
    if (settings != nullptr)
        g_object_set(settings, "gtk-application-prefer-dark-theme", dark ? TRUE : FALSE, nullptr);
}

bool qbApplicationAppearanceIsDark()
{
    GtkSettings* settings = gtk_settings_get_default();
    if (settings == nullptr)
        return false;
    gboolean dark = FALSE;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, nullptr);
    return dark != FALSE;
}
