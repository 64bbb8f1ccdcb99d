// The source-code window's decisions without a window: the pages' captions and texts, the byte
// count, what a refresh takes, where the window opens, the code colours and the tab colours.
#include "SourceCodePages.h"
#include "SourceCodeStyles.h"
#include "SvgDocument.h"
#include "TabArtColours.h"
#include "test_svg_as_written.h"

#include <gtest/gtest.h>

#include <map>

namespace {

SourceCodeTexts distinctTexts()
{
    SourceCodeTexts t;
    t.svg = "svg";
    t.svgIndented = "svg indented";
    t.minifiedSvg = "minified";
    t.xaml = "xaml";
    t.xamlIndented = "xaml indented";
    t.svgSymbol = "symbol";
    t.vueTs = "vue";
    t.reactTs = "react";
    t.cpp = "cpp";
    return t;
}

TEST(SourceCodePages, CaptionsTextsAndIndentation)
{
    struct Row {
        int page;
        const char* caption;
        const char* plain;
        const char* indented;
    };
    const Row rows[] = {
        {kPageSvg, "SVG  ", "svg", "svg indented"},
        {kPageMinifiedSvg, "Minified SVG  ", "minified", "minified"},
        {kPageXaml, "XAML  ", "xaml", "xaml indented"},
        {kPageSvgSymbol, "SVG Symbol  ", "symbol", "symbol"},
        {kPageVueTs, "VueTS  ", "vue", "vue"},
        {kPageReactTs, "ReactTS  ", "react", "react"},
        {kPageCpp, "C++  ", "cpp", "cpp"},
    };
    ASSERT_EQ(std::size(rows), size_t(kSourceCodePageCount));
    const SourceCodeTexts texts = distinctTexts();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(sourceCodePageCaption(row.page), row.caption);
        EXPECT_EQ(sourceCodePageText(texts, row.page, false), row.plain);
        EXPECT_EQ(sourceCodePageText(texts, row.page, true), row.indented);
        EXPECT_EQ(sourceCodePageIndents(row.page), std::string(row.plain) != row.indented);
    }
    for (int outside : {-1, int(kSourceCodePageCount)}) {
        EXPECT_EQ(sourceCodePageCaption(outside), "");
        EXPECT_EQ(sourceCodePageText(texts, outside, true), "");
        EXPECT_FALSE(sourceCodePageIndents(outside));
    }
}

TEST(SourceCodePages, ByteCountIsTheUtf8Size)
{
    EXPECT_EQ(sourceCodeByteCount(""), "0 bytes");
    EXPECT_EQ(sourceCodeByteCount("a"), "1 bytes");
    EXPECT_EQ(sourceCodeByteCount(wxString::FromUTF8("\xC3\xA9t\xE2\x9C\x93")), "6 bytes");
    EXPECT_EQ(sourceCodeByteCount(wxString('x', 12345)), "12345 bytes");
}

TEST(SourceCodePages, RefreshTakesOnlyALoadedDocument)
{
    EXPECT_FALSE(sourceCodeRefresh(nullptr));
    qbSvgDocument document;
    EXPECT_FALSE(sourceCodeRefresh(&document));
    ASSERT_TRUE(document.LoadFromData(
        testSvgAsWritten("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"4\" "
                         "height=\"4\"/></svg>"),
        "/tmp/square one.svg"));
    const std::optional<SourceCodeTexts> texts = sourceCodeRefresh(&document);
    ASSERT_TRUE(texts);
    EXPECT_TRUE(texts->svg.Contains("<rect")) << texts->svg;
    // Without a root id the name comes from the file name.
    EXPECT_TRUE(texts->vueTs.Contains("square_one.svg")) << texts->vueTs;
}

TEST(SourceCodePages, WindowOpensInTheCornerThenWhereItWas)
{
    const wxRect area(10, 20, 1280, 1000);
    EXPECT_EQ(sourceCodeWindowPosition(area, wxSize(700, 450), kNoRememberedPosition), wxPoint(589, 569));
    EXPECT_EQ(sourceCodeWindowPosition(area, wxSize(700, 450), wxPoint(3, 4)), wxPoint(3, 4));
    EXPECT_EQ(sourceCodeWindowPosition(area, wxSize(700, 450), wxPoint(-1, 0)), wxPoint(-1, 0));
}

// The last colour each style gets, as the control ends up.
std::map<int, wxColour> finalForegrounds(bool dark)
{
    std::map<int, wxColour> out;
    for (const CodeStyleColour& c : sourceCodeStyleColours(dark))
        if (c.foreground)
            out[c.style] = *c.foreground;
    return out;
}

TEST(SourceCodeStyles, LightAndDarkColours)
{
    const std::map<int, wxColour> light = finalForegrounds(false);
    EXPECT_EQ(light.at(kCodeStyleTag), wxColour(150, 0, 0));
    EXPECT_EQ(light.at(11), wxColour(150, 0, 0));
    EXPECT_EQ(light.at(kCodeStyleAttribute), wxColour(255, 30, 30));
    EXPECT_EQ(light.at(6), wxColour(30, 30, 255));
    EXPECT_FALSE(sourceCodeSelectionBackground(false));
    for (const CodeStyleColour& c : sourceCodeStyleColours(false))
        EXPECT_FALSE(c.background) << c.style;

    const std::map<int, wxColour> dark = finalForegrounds(true);
    EXPECT_EQ(dark.at(kCodeStyleTag), wxColour(86, 156, 214));
    EXPECT_EQ(dark.at(11), wxColour(190, 190, 190));
    EXPECT_EQ(dark.at(kCodeStyleComment), wxColour(72, 191, 170));
    EXPECT_EQ(dark.at(6), wxColour(206, 145, 120));
    EXPECT_EQ(sourceCodeSelectionBackground(true), wxColour(70, 70, 70));
    // Every style the lexer uses for text gets a light foreground on the dark background.
    for (int style = 0; style <= 19; ++style) {
        SCOPED_TRACE(style);
        ASSERT_TRUE(dark.count(style));
        EXPECT_GT(dark.at(style).GetLuminance(), 0.4);
    }
}

TEST(TabArtColours, LightAndDark)
{
    const TabArtColours light = tabArtColours(false);
    EXPECT_EQ(light.active, wxColour(250, 250, 250));
    EXPECT_EQ(light.normal, wxColour(230, 230, 230));
    EXPECT_EQ(light.border, wxColour(160, 160, 160));
    const TabArtColours dark = tabArtColours(true);
    EXPECT_EQ(dark.active, wxColour(30, 30, 30));
    EXPECT_EQ(dark.normal, wxColour(40, 40, 40));
    EXPECT_EQ(dark.border, wxColour(100, 100, 100));
}

}  // namespace
