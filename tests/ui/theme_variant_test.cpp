// The toolkit's theme variant on a desktop whose chosen theme is itself a dark one ("…-dark"):
// Light asks for its light sibling, Dark gives the desktop's own theme back, and the desktop's
// appearance as the program first found it is not changed by the program's own requests.
// The desktop's choice comes from a GTK settings file (tests/CMakeLists.txt gives the suite a
// configuration folder holding one; the theme need not be installed, GTK then draws its
// default); without it the test has nothing to look at and skips.
#include <gtest/gtest.h>

#include "UtilsThemeVariant.h"

#include <gtk/gtk.h>

#include <string>

namespace {

std::string themeName()
{
    gchar* name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
    std::string text = name != nullptr ? name : "";
    g_free(name);
    return text;
}

bool prefersDark()
{
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    return dark != FALSE;
}

}  // namespace

TEST(ThemeVariantOnADarkNamedTheme, LightAsksForTheSiblingAndDarkGivesTheDesktopsThemeBack)
{
    GtkSettings* settings = gtk_settings_get_default();
    ASSERT_NE(settings, nullptr);
    if (themeName() != "Adwaita-dark")
        GTEST_SKIP() << "the desktop's theme is not a dark-named one here";
    const bool desktopDark = desktopThemeIsDark();

    applyThemeVariant(false);
    EXPECT_EQ(themeName(), "Adwaita");
    EXPECT_FALSE(prefersDark());
    EXPECT_FALSE(toolkitDrawsDark());

    applyThemeVariant(true);
    EXPECT_EQ(themeName(), "Adwaita-dark");
    EXPECT_TRUE(prefersDark());
    EXPECT_EQ(desktopThemeIsDark(), desktopDark);
}
