#include "UtilsThemeVariant.h"

#include <wx/settings.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The desktop's choices as they were before the program asked for anything.
struct DesktopTheme {
    bool dark = false;
    std::optional<std::string> themeVariable;  // GTK_THEME: "name" or "name:variant"
    std::string themeName;                     // the settings' theme name
};

std::optional<DesktopTheme> gDesktop;

bool systemColoursDark()
{
    return wxSystemSettings::GetAppearance().IsUsingDarkBackground();
}

std::string settingsThemeName(GtkSettings* settings)
{
    gchar* name = nullptr;
    g_object_get(settings, "gtk-theme-name", &name, nullptr);
    std::string text = name != nullptr ? name : "";
    g_free(name);
    return text;
}

void rememberDesktop(GtkSettings* settings)
{
    if (gDesktop)
        return;
    DesktopTheme desktop;
    desktop.dark = systemColoursDark();
    if (const char* variable = std::getenv("GTK_THEME"))
        desktop.themeVariable = variable;
    desktop.themeName = settingsThemeName(settings);
    gDesktop = desktop;
}

// A theme text without its variant: "Adwaita:dark" gives "Adwaita".
std::string withoutVariant(const std::string& theme)
{
    return theme.substr(0, theme.find(':'));
}

// Theme packages often ship their dark look as a theme of its own named "<name>-dark".
const std::string kDarkSuffix = "-dark";

bool endsWithDarkSuffix(const std::string& name)
{
    return name.size() > kDarkSuffix.size() &&
           name.compare(name.size() - kDarkSuffix.size(), kDarkSuffix.size(), kDarkSuffix) == 0;
}

}  // namespace

void applyThemeVariant(bool dark)
{
    GtkSettings* settings = gtk_settings_get_default();
    if (settings == nullptr)
        return;
    rememberDesktop(settings);
    // A theme named in GTK_THEME wins over every setting, its variant included; the toolkit
    // reads the variable again each time it loads the theme.
    if (gDesktop->themeVariable && !gDesktop->themeVariable->empty()) {
        const std::string base = withoutVariant(*gDesktop->themeVariable);
        setenv("GTK_THEME", (dark ? base + ":dark" : base).c_str(), 1);
    }
    // A desktop whose chosen theme is itself the dark one has no light variant to ask for;
    // its light sibling is the same name without the suffix.
    std::string name = gDesktop->themeName;
    if (!dark && endsWithDarkSuffix(name))
        name.resize(name.size() - kDarkSuffix.size());
    g_object_set(settings, "gtk-application-prefer-dark-theme", dark ? TRUE : FALSE, nullptr);
    // Setting the theme name, even to the name it has, reloads the theme and makes the toolkit
    // layer forget the system colours it read from the old one.
    g_object_set(settings, "gtk-theme-name", name.c_str(), nullptr);
    if (name == gDesktop->themeName)
        gtk_settings_reset_property(settings, "gtk-theme-name");
}

bool toolkitDrawsDark()
{
    if (gtk_settings_get_default() == nullptr)
        return false;
    return systemColoursDark();
}

bool desktopThemeIsDark()
{
    if (gDesktop)
        return gDesktop->dark;
    return gtk_settings_get_default() != nullptr && systemColoursDark();
}
