// Interface fonts, the width of translated texts and the system appearance.
#include <gtest/gtest.h>

#include "Globals.h"
#include "UtilsAppearance.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <memory>
#include <vector>

namespace {

struct FrameCloser {
    void operator()(wxFrame* frame) const { frame->Destroy(); }
};

// The width `text` takes in `font`, measured on a bitmap.
int measuredWidth(const wxFont& font, const wxString& text)
{
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    return dc.GetTextExtent(text).x;
}

// What a face change keeps: measured metrics (a pixel height) depend on the faces installed,
// so the size compared is the one the font was asked for.
void expectSizeWeightAndStyleKept(const wxFont& font, const wxFont& original)
{
    EXPECT_EQ(font.GetFractionalPointSize(), original.GetFractionalPointSize());
    EXPECT_EQ(font.GetWeight(), original.GetWeight());
    EXPECT_EQ(font.GetStyle(), original.GetStyle());
}

struct FontCase {
    const char* name;
    wxFont font;
};
// Made once the toolkit stands, not when the program loads.
std::vector<FontCase> fontCases()
{
    return {
        {"light heading", wxFont(wxFontInfo(wxSize(0, 24)).Light())},
        {"bold italic label", wxFont(wxFontInfo(11).Bold().Italic())},
        {"mono", wxFont(wxFontInfo(wxSize(0, 15)).Light())},
    };
}

TEST(QbSetFontFaceOrFamily, AMissingFaceLeavesTheFamilyOnly)
{
    // No font of any desktop carries this name.
    const wxString missing = "Trellisform Test Face That Is Not Installed";
    ASSERT_FALSE(wxFontEnumerator::IsValidFacename(missing));
    for (const FontCase& c : fontCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.font.IsOk());
        wxFont font = c.font;
        QbSetFontFaceOrFamily(font, missing, wxFONTFAMILY_TELETYPE);
        ASSERT_TRUE(font.IsOk());
        expectSizeWeightAndStyleKept(font, c.font);
        wxFont family = c.font;
        family.SetFamily(wxFONTFAMILY_TELETYPE);
        EXPECT_EQ(font.GetFaceName(), family.GetFaceName());
        EXPECT_NE(font.GetFaceName(), missing);
    }
    wxFont invalid;
    QbSetFontFaceOrFamily(invalid, missing, wxFONTFAMILY_DEFAULT);
    EXPECT_FALSE(invalid.IsOk());
}

TEST(QbSetFontFaceOrFamily, AnInstalledFaceIsApplied)
{
    // Any face this machine has will do: the one the toolkit lists first.
    const wxArrayString faces = wxFontEnumerator::GetFacenames();
    ASSERT_FALSE(faces.empty());
    const wxString installed = faces[0];
    for (const FontCase& c : fontCases()) {
        SCOPED_TRACE(c.name);
        wxFont font = c.font;
        QbSetFontFaceOrFamily(font, installed, wxFONTFAMILY_TELETYPE);
        ASSERT_TRUE(font.IsOk());
        EXPECT_EQ(font.GetFaceName(), installed);
        expectSizeWeightAndStyleKept(font, c.font);
    }
    wxFont invalid;
    QbSetFontFaceOrFamily(invalid, installed, wxFONTFAMILY_DEFAULT);
    EXPECT_FALSE(invalid.IsOk());
}

// The interface's two faces follow the same rule with their own names: the face where the
// desktop has it (the URW fonts of many desktops answer to both), the family elsewhere.
TEST(QbSetFontFaceName, TheInterfaceFacesOrTheirFamilies)
{
    const struct {
        const char* name;
        void (*apply)(wxFont&);
        const char* face;
        wxFontFamily family;
    } cases[] = {
        {"interface", QbSetFontFaceName, "Helvetica", wxFONTFAMILY_DEFAULT},
        {"mono", QbSetFontFaceNameMono, "Courier", wxFONTFAMILY_TELETYPE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const FontCase& original : fontCases()) {
            SCOPED_TRACE(original.name);
            wxFont font = original.font;
            c.apply(font);
            ASSERT_TRUE(font.IsOk());
            expectSizeWeightAndStyleKept(font, original.font);
            wxFont family = original.font;
            family.SetFamily(c.family);
            EXPECT_EQ(font.GetFaceName(),
                      wxFontEnumerator::IsValidFacename(c.face) ? wxString(c.face) : family.GetFaceName());
        }
        wxFont invalid;
        c.apply(invalid);
        EXPECT_FALSE(invalid.IsOk());
    }
}

TEST(CreateFixedFont, FixedWidthAtTheAskedPointSize)
{
    for (int size : {12, 9, 20}) {
        SCOPED_TRACE(size);
        const wxFont font = CreateFixedFont(size);
        ASSERT_TRUE(font.IsOk());
        EXPECT_EQ(font.GetPointSize(), size);
        EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
        EXPECT_TRUE(font.IsFixedWidth());
        EXPECT_EQ(measuredWidth(font, "iiiiiiii"), measuredWidth(font, "MMMMMMMM"));
    }
    EXPECT_FALSE(CreateFixedFont(0).IsOk());
    EXPECT_FALSE(CreateFixedFont(-4).IsOk());
}

TEST(QbGetTranslatedTextWidth, GrowsWithTheText)
{
    std::unique_ptr<wxFrame, FrameCloser> frame(new wxFrame(nullptr, wxID_ANY, "widths"));
    const wxFont font(wxFontInfo(12));
    const int empty = QbGetTranslatedTextWidth("", frame.get(), font);
    const int shortText = QbGetTranslatedTextWidth("OK", frame.get(), font);
    const int longText = QbGetTranslatedTextWidth("OK and Cancel", frame.get(), font);
    EXPECT_EQ(empty, 0);
    EXPECT_GT(shortText, 0);
    EXPECT_GT(longText, shortText);
    // A larger font measures wider; an invalid one falls back to the window's font.
    EXPECT_GT(QbGetTranslatedTextWidth("OK and Cancel", frame.get(), wxFont(wxFontInfo(24))), longText);
    EXPECT_GT(QbGetTranslatedTextWidth("OK", frame.get(), wxFont()), 0);
    EXPECT_EQ(QbGetTranslatedTextWidth("OK", nullptr, font), 0);
}

TEST(Appearance, OverrideFlipsTheSystemTestButNotTheInterfaceMode)
{
    const InterfaceColorMode previousMode = gInterfaceColorMode;
    gInterfaceColorMode = InterfaceColorMode::light;
    qbSetSystemDarkThemeOverride(true);
    EXPECT_TRUE(qbIsSystemDarkThemeEnabled());
    EXPECT_FALSE(isUIDarkMode());
    qbSetSystemDarkThemeOverride(false);
    EXPECT_FALSE(qbIsSystemDarkThemeEnabled());
    gInterfaceColorMode = InterfaceColorMode::dark;
    EXPECT_TRUE(isUIDarkMode());
    qbSetSystemDarkThemeOverride(std::nullopt);
    EXPECT_EQ(qbIsSystemDarkThemeEnabled(), wxSystemSettings::GetAppearance().IsDark());
    EXPECT_TRUE(isUIDarkMode());
    gInterfaceColorMode = previousMode;

    EXPECT_TRUE(qbIsDarkThemeSupported());
    EXPECT_FALSE(IsExcludedFromDarkExplorerTheme(nullptr));
}

}  // namespace
