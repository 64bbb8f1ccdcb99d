// The nine texts of the source-code window, made from one document: a fixture with a gradient
// and a non-ASCII root id against its golden set, and the rules each text follows.
#include "SourceCodeTexts.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kFolder = TRELLISFORM_FIXTURES "/export/source-code/";

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The texts by name, in the window's page order with the indented forms beside their source.
std::vector<std::pair<std::string, wxString>> named(const SourceCodeTexts& t)
{
    return {{"svg", t.svg},     {"svgIndented", t.svgIndented},   {"minifiedSvg", t.minifiedSvg},
            {"xaml", t.xaml},   {"xamlIndented", t.xamlIndented}, {"svgSymbol", t.svgSymbol},
            {"vueTs", t.vueTs}, {"reactTs", t.reactTs},           {"cpp", t.cpp}};
}

// One file of all texts, each after a line "==== name ====" and ending in one line feed.
std::string goldenText(const SourceCodeTexts& texts)
{
    std::string out;
    for (const auto& [name, text] : named(texts))
        out += "==== " + name + " ====\n" + text.utf8_string() + "\n";
    return out;
}

class SourceCodeTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(wxString::FromUTF8(readFile(kFolder + "gradient-icon.svg"))),
                                          "/tmp/gradient-icon.svg"));
    }
    qbSvgDocument document;
};

TEST_F(SourceCodeTextsTest, FixtureGivesItsGoldenSet)
{
    for (int step : {2, 4}) {
        SCOPED_TRACE(step);
        const std::optional<SourceCodeTexts> texts = sourceCodeTextsOf(document, step);
        ASSERT_TRUE(texts);
        const std::string golden = kFolder + "gradient-icon-indent" + std::to_string(step) + ".txt";
        // Set when the writers changed on purpose; the new set is then read by a person.
        if (std::getenv("TRELLISFORM_WRITE_GOLDEN") != nullptr)
            std::ofstream(golden, std::ios::binary) << goldenText(*texts);
        EXPECT_EQ(goldenText(*texts), readFile(golden));
    }
}

TEST_F(SourceCodeTextsTest, EachTextFollowsItsRule)
{
    const std::optional<SourceCodeTexts> texts = sourceCodeTextsOf(document, 4);
    ASSERT_TRUE(texts);
    for (const auto& [name, text] : named(*texts)) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(text.Contains("Created with")) << text;
    }
    // The writers' final line feed goes; the indented forms and the generated texts keep their own.
    for (const wxString& text : {texts->svg, texts->xaml, texts->minifiedSvg, texts->svgSymbol})
        EXPECT_FALSE(text.EndsWith("\n")) << text;
    EXPECT_FALSE(texts->minifiedSvg.Contains("\n"));
    EXPECT_FALSE(texts->minifiedSvg.Contains("\r"));
    // The component name is the root id, kept whole.
    EXPECT_TRUE(texts->svgSymbol.Contains(wxString::FromUTF8("id=\"\xC3\xA9toile\""))) << texts->svgSymbol;
    EXPECT_TRUE(texts->vueTs.Contains(wxString::FromUTF8("name: '\xC3\xA9toile'"))) << texts->vueTs;
    EXPECT_TRUE(texts->svgIndented.Contains("\n        <path")) << texts->svgIndented;
    EXPECT_TRUE(texts->xamlIndented.Contains("\n    <Canvas")) << texts->xamlIndented;
}

TEST_F(SourceCodeTextsTest, AnAbsurdStepStaysBounded)
{
    const std::optional<SourceCodeTexts> huge = sourceCodeTextsOf(document, 1000000);
    const std::optional<SourceCodeTexts> widest = sourceCodeTextsOf(document, 16);
    ASSERT_TRUE(huge && widest);
    EXPECT_EQ(huge->svgIndented, widest->svgIndented);
    EXPECT_EQ(huge->xamlIndented, widest->xamlIndented);
    EXPECT_LT(huge->svgIndented.length(), 4 * huge->svg.length());
}

// Each text made alone is the one the whole set holds, for every text and both steps.
TEST_F(SourceCodeTextsTest, OneTextAloneEqualsItsPlaceInTheSet)
{
    for (int step : {2, 4}) {
        const std::optional<SourceCodeTexts> texts = sourceCodeTextsOf(document, step);
        ASSERT_TRUE(texts);
        const auto names = named(*texts);
        ASSERT_EQ(names.size(), size_t(kSourceCodeTextCount));
        for (int i = 0; i < kSourceCodeTextCount; ++i) {
            SCOPED_TRACE(names[size_t(i)].first + " step " + std::to_string(step));
            const std::optional<wxString> alone = sourceCodeTextOf(document, SourceCodeText(i), step);
            ASSERT_TRUE(alone);
            EXPECT_EQ(*alone, names[size_t(i)].second);
            EXPECT_EQ(sourceCodeTextIn(*texts, SourceCodeText(i)), names[size_t(i)].second);
        }
    }
}

TEST(SourceCodeTexts, NothingWithoutALoadedDocument)
{
    const qbSvgDocument empty;
    EXPECT_FALSE(sourceCodeHasTexts(empty));
    EXPECT_FALSE(sourceCodeTextsOf(empty, 2));
    EXPECT_FALSE(sourceCodeTextOf(empty, SourceCodeText::cpp, 2));
}

TEST(SourceCodeTexts, HelpersOnTheEdges)
{
    EXPECT_EQ(withoutFinalLineFeed("a\n\n"), "a\n");
    EXPECT_EQ(withoutFinalLineFeed("a"), "a");
    EXPECT_EQ(withoutFinalLineFeed(""), "");
    EXPECT_EQ(indentedCode("", 2), "");
    EXPECT_EQ(indentedCode("not xml", 2), "not xml");
}

}  // namespace
