// How option values are encoded in the configuration and held to their ranges, the appearance
// choice, and the list of installed interface languages.
#include <gtest/gtest.h>

#include "ConfigValues.h"
#include "Globals.h"
#include "UtilsLanguages.h"
#include "interface_mode.h"

#include <wx/intl.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Red counts 1, green 256 and blue 65536, so (205, 80, 230) becomes 205 + 20480 + 15073280 =
// 15093965. Opaque white with alpha fills all 32 bits, which needs a long wider than 32 bits.
TEST(ConfigValues, ColoursEncodeAsOneNumber)
{
    struct Case {
        const char* name;
        wxColour colour;
        bool withAlpha;
        long value;
    };
    const Case cases[] = {
        {"none marker", gColorMarkerNone, true, 0},
        {"currentColor marker", gColorMarkerCurrentColor, true, 65537},
        {"gradient marker", gColorMarkerGradient, true, 257},
        {"opaque white with alpha", wxColour(255, 255, 255, 255), true, 4294967295L},
        {"blue", wxColour(0, 0, 255), false, 16711680},
        {"a mix", wxColour(205, 80, 230), false, 205 + 256 * 80 + 65536 * 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.withAlpha ? ColorToRgbaValue(c.colour) : ColorToRgbValue(c.colour), c.value);
        // Decoding starts from the expected number and not from the encoder's result, so matching
        // mistakes in the two directions cannot cancel out.
        const wxColour back = c.withAlpha ? RgbaValueToColor(c.value) : RgbValueToColor(c.value);
        // An invalid colour has no channels to read, so the test stops here before asking for
        // them.
        ASSERT_TRUE(back.IsOk());
        EXPECT_EQ(back.GetRGBA(), c.colour.GetRGBA());
    }
    // Without alpha the colour reads back opaque, whatever alpha it had.
    EXPECT_EQ(ColorToRgbValue(wxColour(1, 2, 3, 4)), 1 + 256 * 2 + 65536 * 3);
    // Zero without alpha is opaque black, while with alpha the same zero is the none marker.
    EXPECT_EQ(RgbValueToColor(0).Alpha(), 255);
}

TEST(ConfigValues, NumbersOutsideTheColourRangeAreNoColour)
{
    // 16777216 is 2^24, one above the largest value that three channels of 8 bits can hold.
    for (long value : {-1L, 16777216L, LONG_MAX, LONG_MIN})
        EXPECT_FALSE(RgbValueToColor(value).IsOk()) << value;
    // With alpha the limit moves up to 2^32, so 4294967296 is the first number too large.
    for (long value : {-1L, 4294967296L, LONG_MAX})
        EXPECT_FALSE(RgbaValueToColor(value).IsOk()) << value;
}

TEST(ConfigValues, NumbersAreHeldToTheirRanges)
{
    struct Case {
        const char* name;
        long value;
        ConfigRange range;
        long held;
    };
    // The ranges come from kOptions itself, so these rows also pin the limits kept there: changing
    // a limit means changing its rows. A value outside moves to the nearer end, so 0 seconds
    // becomes 10 and LONG_MAX becomes 600, while a value on a limit, such as 4096, stays.
    const Case cases[] = {
        {"autosave zero", 0, kOptions.autoSaveSeconds.range, 10},
        {"autosave inside", 45, kOptions.autoSaveSeconds.range, 45},
        {"autosave huge", LONG_MAX, kOptions.autoSaveSeconds.range, 600},
        {"decimals below", -1, kOptions.decimals.range, 0},
        {"decimals above", 9, kOptions.decimals.range, 5},
        {"decimals inside", 5, kOptions.decimals.range, 5},
        {"indent above", 17, kOptions.indentSpaces.range, 8},
        {"indent zero", 0, kOptions.indentSpaces.range, 1},
        {"size below", 0, kOptions.documentWidth.range, 1},
        {"size above", 5000, kOptions.documentWidth.range, 4096},
        {"size at the top", 4096, kOptions.documentWidth.range, 4096},
        {"colour count", 2147483647, kOptions.recentColorCount.range, 44},
        {"gradient count", 2147483647, kOptions.recentGradientCount.range, 20},
        {"negative count", -3, kOptions.recentColorCount.range, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoldToRange(c.value, c.range), c.held) << c.name;

    // Choices from a list take the default outside it; a neighbour would mean nothing.
    EXPECT_EQ(ChoiceOrDefault(3, kOptions.lineCap.range, 0), 0);
    // Holding -1 to the range would also end at its lower limit; here the 0 comes from the third
    // argument, the default.
    EXPECT_EQ(ChoiceOrDefault(-1, kOptions.lineJoin.range, 0), 0);
    // 2 is a valid choice for the join, so it comes back unchanged although the default is 0.
    EXPECT_EQ(ChoiceOrDefault(2, kOptions.lineJoin.range, 0), 2);
    EXPECT_EQ(ChoiceOrDefault(3, kOptions.colorMode.range, 0), 0);

    // NaN compares false with everything, so plain limit checks would let it through. NaN and both
    // infinities therefore take the last argument, 1.0, and an infinity does not go to the nearer
    // limit. A finite -2.0 is still held to 0.0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(HoldToRange(nan, 0.0, 1000.0, 1.0), 1.0);
    EXPECT_EQ(HoldToRange(inf, 0.0, 1000.0, 1.0), 1.0);
    EXPECT_EQ(HoldToRange(-inf, 0.0, 1000.0, 1.0), 1.0);
    EXPECT_EQ(HoldToRange(-2.0, 0.0, 1000.0, 1.0), 0.0);
    EXPECT_EQ(HoldToRange(2.75, 0.0, 1000.0, 1.0), 2.75);
}

TEST(ConfigValues, AppearanceFollowsTheRequest)
{
    // The system's setting counts only when the request is to follow it: a request for light stays
    // light on a dark system, and dark stays dark on a light one.
    struct Case {
        InterfaceColorMode requested;
        bool systemDark;
        InterfaceColorMode mode;
    };
    using Mode = InterfaceColorMode;
    // The reader turns a stored number outside the three into the default; a mode set outside
    // them by hand passes through unchanged.
    const Case cases[] = {
        {Mode::system, false, Mode::light}, {Mode::system, true, Mode::dark}, {Mode::light, true, Mode::light},
        {Mode::dark, false, Mode::dark},    {Mode(3), true, Mode(3)},         {Mode(-1), false, Mode(-1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseInterfaceColorMode(c.requested, c.systemDark), c.mode)
            << "requested " << testing::PrintToString(c.requested) << ", system dark " << c.systemDark;
}

// Names and ids are parallel arrays: each insertion has to put both entries at the same index, or
// a language would be shown under another one's id.
TEST(InstalledLanguages, SortedInsertKeepsCodePointOrder)
{
    wxArrayString names;
    wxArrayLong ids;
    // The list starts with one entry, which is sorted by itself. The default gets no fixed place
    // at the front: "Chinese" goes in before it.
    names.push_back("English (default)");
    ids.push_back(wxLANGUAGE_ENGLISH);
    InsertLanguageSorted(names, ids, "German", 2);
    InsertLanguageSorted(names, ids, "French", 3);
    InsertLanguageSorted(names, ids, "Chinese", 4);
    // Code-point order: an upper-case letter sorts before every lower-case one.
    InsertLanguageSorted(names, ids, "english", 5);
    // Equal descriptions: the later one goes first.
    InsertLanguageSorted(names, ids, "French", 6);
    // Ids 3 and 6 share the name "French", so only the ids show that the later insertion came
    // first.
    const wxString expectedNames[] = {"Chinese", "English (default)", "French", "French", "German", "english"};
    const long expectedIds[] = {4, wxLANGUAGE_ENGLISH, 6, 3, 2, 5};
    // Both sizes are asserted before the loop, since it indexes the two lists and the expected
    // arrays by the same i.
    ASSERT_EQ(names.size(), std::size(expectedNames));
    ASSERT_EQ(ids.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], expectedNames[i]) << i;
        EXPECT_EQ(ids[i], expectedIds[i]) << i;
    }
}

// The build's resources folder for these tests: "languages" with catalogues for fr, de and
// zh_CN, one under a name that is no language, a language folder without a catalogue, and a
// plain file named like a language.
TEST(InstalledLanguages, OnlyKnownLanguagesWithTheirCatalogue)
{
    wxArrayString names;
    wxArrayLong ids;
    // The second argument is the catalogue's name; a language folder without that catalogue must
    // not be listed.
    ListInstalledLanguages(TRELLISFORM_TEST_RESOURCES "/languages", "Trellisform", names, ids);
    const wxLanguageInfo* chinese = wxLocale::FindLanguageInfo("zh_CN");
    const wxLanguageInfo* french = wxLocale::FindLanguageInfo("fr");
    const wxLanguageInfo* german = wxLocale::FindLanguageInfo("de");
    // FindLanguageInfo returns null for a language it does not know, and the lines below
    // dereference all three results.
    ASSERT_TRUE(chinese && french && german);
    // The descriptions are taken from wxWidgets and not written out, so a different wording there
    // does not break the test; the order still has to hold. English is expected although the
    // folder has no catalogue for it.
    const wxString expectedNames[] = {chinese->Description, "English (default)", french->Description,
                                      german->Description};
    const long expectedIds[] = {chinese->Language, wxLANGUAGE_ENGLISH, french->Language, german->Language};
    ASSERT_EQ(names.size(), std::size(expectedNames));
    ASSERT_EQ(ids.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], expectedNames[i]) << i;
        EXPECT_EQ(ids[i], expectedIds[i]) << i;
    }
}

TEST(InstalledLanguages, MissingFolderLeavesEnglishAlone)
{
    // Both lists start with an old entry, so the test also shows that listing replaces what was
    // there and does not add to it.
    wxArrayString names;
    names.push_back("stale");
    wxArrayLong ids;
    ids.push_back(42);
    ListInstalledLanguages(TRELLISFORM_TEST_RESOURCES "/no-such-folder", "Trellisform", names, ids);
    // The only entry left must be English: it is offered even when the folder cannot be found.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "English (default)");
    EXPECT_EQ(ids[0], wxLANGUAGE_ENGLISH);
}

TEST(InstalledLanguages, BaseLanguageDropsTheRegion)
{
    struct Case {
        int language;
        int base;
    };
    // A regional variant gives its plain language, and a plain language gives itself.
    // wxLANGUAGE_UNKNOWN and 1 << 20 (1048576) have no base to give and fall back to
    // wxLANGUAGE_DEFAULT.
    const Case cases[] = {
        {wxLANGUAGE_FRENCH_CANADIAN, wxLANGUAGE_FRENCH}, {wxLANGUAGE_FRENCH, wxLANGUAGE_FRENCH},
        {wxLANGUAGE_GERMAN_SWISS, wxLANGUAGE_GERMAN},    {wxLANGUAGE_ENGLISH_US, wxLANGUAGE_ENGLISH},
        {wxLANGUAGE_UNKNOWN, wxLANGUAGE_DEFAULT},        {1 << 20, wxLANGUAGE_DEFAULT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetBaseLanguage(c.language), c.base) << c.language;
}

}  // namespace
