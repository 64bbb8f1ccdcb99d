// The start-up choices of the interface language (from a resources folder with catalogues made
// at build time) and of the appearance.
#include <gtest/gtest.h>

#include "AppLanguage.h"
#include "Globals.h"
#include "PreferencesPropertySheet.h"
#include "StatusBarTexts.h"
#include "UtilsAppearance.h"
#include "interface_mode.h"

#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// False when no translations object is installed as well as when the catalogue is absent, so it
// can be asked after a start that loaded nothing.
bool catalogueLoaded(const wxString& name)
{
    wxTranslations* translations = wxTranslations::Get();
    return translations != nullptr && translations->IsLoaded(name);
}

// The language and its catalogues are process-wide, so every test puts them back here; TearDown
// also runs when an ASSERT has ended the test early.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Often the second release in a row, since some tests release on their own before this:
        // the call must bear repetition.
        ReleaseInterfaceLanguage();
        gApplicationLanguage = wxLANGUAGE_ENGLISH;
    }
};

TEST_F(InterfaceLanguageTest, AnInstalledLanguageTranslatesTheInterface)
{
    const wxLanguageInfo* french = wxLocale::FindLanguageInfo("fr");
    // FindLanguageInfo returns null for a name it does not know, and the next line dereferences
    // the result.
    ASSERT_NE(french, nullptr);
    gApplicationLanguage = french->Language;
    ChooseInterfaceLanguage(TRELLISFORM_TEST_RESOURCES);
    // An accepted choice leaves the global alone; a refused one overwrites it with English, as the
    // table of refused languages below expects.
    EXPECT_EQ(gApplicationLanguage, french->Language);
    EXPECT_EQ(_("Layers"), "Calques");
    EXPECT_TRUE(catalogueLoaded("Trellisform"));

    ReleaseInterfaceLanguage();
    // With the catalogue gone, _() hands back its source text, which shows that "Calques" came
    // from the catalogue.
    EXPECT_EQ(_("Layers"), "Layers");
}

// The status bar's fields name the canvas size and the zoom in the interface's language; the
// numbers keep their notation.
TEST_F(InterfaceLanguageTest, TheStatusBarNamesItsFieldsInTheInterfaceLanguage)
{
    const wxLanguageInfo* french = wxLocale::FindLanguageInfo("fr");
    ASSERT_NE(french, nullptr);
    gApplicationLanguage = french->Language;
    ChooseInterfaceLanguage(TRELLISFORM_TEST_RESOURCES);
    EXPECT_EQ(canvasSizeStatusText(32, 16).utf8_string(), "Canevas : 32x16 px");
    // The zoom is a factor, not a percentage: 15 gives 15 * 100 = 1500%.
    EXPECT_EQ(zoomStatusText(15).utf8_string(), "Zoom : 1500%");
}

// Every text of the Preferences sheet's pages is in the interface language, the heading and
// the captions of the helper colours and the unit after the indent width included.
TEST_F(InterfaceLanguageTest, ThePreferencesSheetsLabelsAreInTheInterfaceLanguage)
{
    const wxLanguageInfo* french = wxLocale::FindLanguageInfo("fr");
    ASSERT_NE(french, nullptr);
    gApplicationLanguage = french->Language;
    ChooseInterfaceLanguage(TRELLISFORM_TEST_RESOURCES);
    LanguageRows languages;
    // Names and ids are parallel lists: each name needs its id at the same index.
    languages.names.Add("English (default)");
    languages.ids.Add(long(wxLANGUAGE_ENGLISH));
    std::vector<wxString> labels;
    {
        // The inner block destroys the sheet before the checks; the labels are kept as strings, so
        // none refers to a dead window.
        PreferencesPropertySheet sheet(nullptr, languages);
        // A walk over the whole window tree with an explicit stack. The order in which labels turn
        // up does not matter, as they are only searched.
        std::vector<wxWindow*> open = {&sheet};
        while (!open.empty()) {
            wxWindow* window = open.back();
            open.pop_back();
            if (auto* text = dynamic_cast<wxStaticText*>(window))
                labels.push_back(text->GetLabel());
            for (wxWindow* child : window->GetChildren())
                open.push_back(child);
        }
    }
    // The literals hold UTF-8 bytes. FromUTF8 decodes them as such, where a plain conversion to
    // wxString would depend on the current locale.
    for (const char* label : {"Couleurs", "Sélection d'élément :", "Édition de tracé :", "Bulles d'aide :", "car."})
        EXPECT_NE(std::find(labels.begin(), labels.end(), wxString::FromUTF8(label)), labels.end()) << label;
}

TEST_F(InterfaceLanguageTest, AnythingElseStartsInEnglishWithoutCatalogues)
{
    const wxLanguageInfo* italian = wxLocale::FindLanguageInfo("it");
    const wxLanguageInfo* portuguese = wxLocale::FindLanguageInfo("pt_BR");
    ASSERT_TRUE(italian && portuguese);
    struct Case {
        const char* name;
        int language;
    };
    const Case cases[] = {
        {"English itself", wxLANGUAGE_ENGLISH},
        {"a language folder without the catalogue", italian->Language},
        {"a file named like a language", portuguese->Language},
        {"an identifier the toolkit does not know", 1 << 20},
        {"no language at all", -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gApplicationLanguage = c.language;
        ChooseInterfaceLanguage(TRELLISFORM_TEST_RESOURCES);
        EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_ENGLISH);
        // The fallback to English still has to create a locale object, even though no catalogue
        // goes with it.
        EXPECT_NE(gLocale, nullptr);
        EXPECT_FALSE(catalogueLoaded("Trellisform"));
        EXPECT_FALSE(catalogueLoaded("wxstd"));
        EXPECT_EQ(_("Layers"), "Layers");
        // Releases inside the loop so that the next case starts with nothing loaded from this one.
        ReleaseInterfaceLanguage();
    }
}

TEST(InterfaceAppearance, FollowsTheRequest)
{
    const bool initial = qbApplicationAppearanceIsDark();
    ASSERT_FALSE(initial) << "the virtual display starts light";
    struct Case {
        const char* name;
        InterfaceColorMode requested;
        std::optional<bool> systemDark;  // nullopt: as the system reports it
        InterfaceColorMode mode;
        bool dark;
    };
    using Mode = InterfaceColorMode;
    // The mode column holds the resolved choice: a system request ends as light or dark, while an
    // explicit one wins over the system, so light with systemDark true stays light. Mode(3) is
    // passed through unchanged and leaves the appearance light.
    const Case cases[] = {
        {"the system, light under the virtual display", Mode::system, std::nullopt, Mode::light, false},
        {"the system, dark", Mode::system, true, Mode::dark, true},
        {"light on a dark system", Mode::light, true, Mode::light, false},
        {"dark on a light system", Mode::dark, false, Mode::dark, true},
        {"outside the list", Mode(3), std::nullopt, Mode(3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to light first, because a dark case would otherwise leak into the next one: Mode(3)
        // follows a dark case and expects false.
        qbSetApplicationAppearance(initial);
        qbSetSystemDarkThemeOverride(c.systemDark);
        gInterfaceColorModeRequested = c.requested;
        ChooseInterfaceAppearance();
        EXPECT_EQ(gInterfaceColorMode, c.mode);
        EXPECT_EQ(qbApplicationAppearanceIsDark(), c.dark);
    }
    // The override and the appearance outlive this test, and the next one asserts a light start.
    qbSetSystemDarkThemeOverride(std::nullopt);
    qbSetApplicationAppearance(initial);
    gInterfaceColorModeRequested = InterfaceColorMode::system;
    gInterfaceColorMode = InterfaceColorMode::light;
}

// The start asks the toolkit only for a change of appearance: the light one it already draws
// under the virtual display is not loaded again (each load of the theme costs a tenth of the
// start), while dark still is.
TEST(InterfaceAppearance, TheAppearanceAlreadyDrawnIsNotLoadedAgain)
{
    ASSERT_FALSE(qbApplicationAppearanceIsDark()) << "the virtual display starts light";
    GtkSettings* settings = gtk_settings_get_default();
    ASSERT_NE(settings, nullptr);
    int themeLoads = 0;
    // GTK emits this notification when the theme name property is set, so the count stands for
    // theme loads. The captureless lambda becomes a plain function pointer and reaches the counter
    // through the user data.
    const gulong handler = g_signal_connect(
        settings, "notify::gtk-theme-name",
        G_CALLBACK(+[](GObject*, GParamSpec*, gpointer loads) { ++*static_cast<int*>(loads); }), &themeLoads);
    gInterfaceColorModeRequested = InterfaceColorMode::light;
    ChooseInterfaceAppearance();
    EXPECT_EQ(themeLoads, 0);
    EXPECT_FALSE(qbApplicationAppearanceIsDark());
    gInterfaceColorModeRequested = InterfaceColorMode::dark;
    ChooseInterfaceAppearance();
    // The count was still 0 after the light request, so anything above it belongs to the dark one.
    // The exact number of notifications is left open.
    EXPECT_GT(themeLoads, 0);
    EXPECT_TRUE(qbApplicationAppearanceIsDark());
    // The handler holds the address of a local variable while the settings object lives on, so it
    // must go before the test returns. No ASSERT may stand between connecting and this line, as it
    // would skip the call.
    g_signal_handler_disconnect(settings, handler);
    qbSetApplicationAppearance(false);
    gInterfaceColorModeRequested = InterfaceColorMode::system;
    gInterfaceColorMode = InterfaceColorMode::light;
}

}  // namespace
