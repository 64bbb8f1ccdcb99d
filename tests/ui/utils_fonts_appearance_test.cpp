// Interface fonts, the width of translated texts and the system appearance.
#include <gtest/gtest.h>

#include "Globals.h"
#include "UtilsAppearance.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <memory>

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

TEST(QbSetFontFaceName, KeepsSizeWeightAndStyleWhenTheFaceIsMissing)
{
    const struct {
        const char* name;
        wxFont font;
        void (*apply)(wxFont&);
    } cases[] = {
        {"light heading", wxFont(wxFontInfo(wxSize(0, 24)).Light()), QbSetFontFaceName},
        {"bold italic label", wxFont(wxFontInfo(11).Bold().Italic()), QbSetFontFaceName},
        {"mono", wxFont(wxFontInfo(wxSize(0, 15)).Light()), QbSetFontFaceNameMono},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.font.IsOk());
        wxFont font = c.font;
        c.apply(font);
        ASSERT_TRUE(font.IsOk());
        EXPECT_EQ(font.GetPixelSize().y, c.font.GetPixelSize().y);
        EXPECT_EQ(font.GetPointSize(), c.font.GetPointSize());
        EXPECT_EQ(font.GetWeight(), c.font.GetWeight());
        EXPECT_EQ(font.GetStyle(), c.font.GetStyle());
    }
    EXPECT_EQ(wxFont(wxFontInfo(wxSize(0, 24)).Light()).GetPixelSize().y, 24);

    wxFont invalid;
    QbSetFontFaceName(invalid);
    EXPECT_FALSE(invalid.IsOk());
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
