// The text that Cut, Copy and Copy Minified put on the clipboard: declaration and comment,
// indentation, the gradients the elements use and no others, one line when minified, numbers
// kept whole, non-ASCII ids under the C locale, and text that does not read back.
#include "ClipboardSvgText.h"

#include "Globals.h"
#include "SvgDocument.h"

#include "test_svg_as_written.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Without gradients, so that the writer's text reaches the clipboard as written.
const char* const kPlainIcon =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
    "<g id=\"pair\"><rect id=\"box\" x=\"2\" y=\"3\" width=\"10\" height=\"12\" fill=\"#ff0000\"/></g>"
    "</svg>";

const char* const kGradientIcon =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
    "<defs>"
    "<radialGradient id=\"glow\" cx=\"50%\" cy=\"50%\" r=\"50%\">"
    "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#0000ff\"/></radialGradient>"
    "<linearGradient id=\"fade\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#000000\"/><stop offset=\"1\" stop-color=\"#ff0000\"/></linearGradient>"
    "</defs>"
    "<circle id=\"ball\" cx=\"20\" cy=\"20\" r=\"5\" fill=\"url(#glow)\"/>"
    "<rect id=\"fine\" x=\"1.005\" y=\"0.001\" width=\"4\" height=\"4\" fill=\"url(#fade)\"/>"
    "<rect id=\"caf\xC3\xA9\" x=\"6\" y=\"6\" width=\"3\" height=\"3\" fill=\"url(#glow)\"/>"
    "</svg>";

class ClipboardSvgTextTest : public ::testing::Test {
protected:
    // ASSERT_TRUE in a helper leaves only the helper, so after a failed load the test body still
    // runs on.
    void load(const char* svg) { ASSERT_TRUE(document_.LoadFromData(testSvgAsWritten(svg), wxString())); }
    // A fixed 2 rather than a saved value: the minify test sets 3, and later tests must not
    // inherit it.
    void TearDown() override { gDecimalPrecisionMinify = 2; }
    // Ordinals belong to the document loaded at that moment, so load() has to come first. They
    // keep the order in which the ids are given.
    std::vector<unsigned int> ordinals(std::initializer_list<const char*> ids) const
    {
        std::vector<unsigned int> list;
        for (const char* id : ids)
            list.push_back(document_.getLunaDocument()->getElementById(id).getOrdinal());
        return list;
    }
    // A failure is recorded here with its reason and then becomes an empty string, because a
    // failed Result has no value to take. Searches for absent text would pass on that empty
    // string, but the test has already failed by then.
    std::string text(std::initializer_list<const char*> ids, ClipboardTextForm form) const
    {
        const Result<wxString> made = clipboardSvgText(document_, ordinals(ids), form);
        EXPECT_TRUE(made) << made.reason();
        return made ? made.value().utf8_string() : std::string();
    }

    qbSvgDocument document_;
};

ClipboardTextForm readable(bool indent, int spaces)
{
    ClipboardTextForm form;
    form.indent = indent;
    form.indentSpaces = spaces;
    return form;
}

ClipboardTextForm minified()
{
    ClipboardTextForm form;
    form.minified = true;
    return form;
}

}  // namespace

// compare() cuts the count to the text's length, so a text shorter than the start simply compares
// unequal: "<s" does not start with "<svg".
bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

TEST_F(ClipboardSvgTextTest, OneRectangleComesWithDeclarationCommentAndTheAskedIndentation)
{
    load(kPlainIcon);
    // The newline in rectLine fixes the exact depth: "\n  <rect" cannot match a line indented by
    // four spaces. The last row asks for 2 spaces with indentation off, and the number must then
    // have no effect.
    const struct {
        bool indent;
        int spaces;
        const char* rectLine;
    } rows[] = {
        {true, 2, "\n  <rect id=\"box\""},
        {true, 4, "\n    <rect id=\"box\""},
        {false, 2, "\n<rect id=\"box\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spaces);
        SCOPED_TRACE(row.indent);
        const std::string copied = text({"box"}, readable(row.indent, row.spaces));
        EXPECT_TRUE(startsWith(copied, "<?xml version=\"1.0\" encoding=")) << copied;
        EXPECT_NE(copied.find("<!-- Created with: "), std::string::npos) << copied;
        EXPECT_NE(copied.find(row.rectLine), std::string::npos) << copied;
        EXPECT_EQ(copied.find("pair"), std::string::npos) << "the parent group came along";
    }
    // Not indented: the writer's text itself.
    const std::vector<unsigned int> box = ordinals({"box"});
    // Comparing the whole text with getSVG for the same ordinals catches a change anywhere in it,
    // which the searches above would miss.
    EXPECT_EQ(text({"box"}, readable(false, 2)), document_.getSVG(&box, true).utf8_string());
}

TEST_F(ClipboardSvgTextTest, AGradientFilledElementBringsItsGradientOnlyAndNoDeclaration)
{
    load(kGradientIcon);
    // Both forms go through the same checks. The first one accepts either opening, since
    // indentation adds a declaration.
    for (const ClipboardTextForm& form : {readable(true, 2), minified()}) {
        SCOPED_TRACE(form.minified);
        const std::string copied = text({"ball"}, form);
        EXPECT_TRUE(startsWith(copied, "<svg") || startsWith(copied, "<?xml")) << copied;
        EXPECT_EQ(copied.find("Created with"), std::string::npos) << copied;
        // The search is for the opening tag, because "glow" alone would also be found in the
        // fill's url(#glow).
        EXPECT_NE(copied.find("<radialGradient id=\"glow\""), std::string::npos) << copied;
        EXPECT_EQ(copied.find("fade"), std::string::npos) << "an unused gradient came along";
        // Searching for the element name as well catches a linear gradient that was kept under
        // some other id.
        EXPECT_EQ(copied.find("linearGradient"), std::string::npos) << copied;
    }
    // The writer's own text carries no declaration; only the indentation adds one.
    EXPECT_TRUE(startsWith(text({"ball"}, readable(false, 2)), "<svg")) << text({"ball"}, readable(false, 2));
}

TEST_F(ClipboardSvgTextTest, MinifiedIsOneLineAndKeepsFractionsThatAreNotWhole)
{
    load(kGradientIcon);
    // With the usual 2 decimals, 0.001 would be rounded away before the removal of whole fractions
    // could be judged; 3 decimals keep both test values. TearDown puts the setting back.
    gDecimalPrecisionMinify = 3;
    const std::string copied = text({"fine", "ball"}, minified());
    EXPECT_EQ(copied.find('\n'), std::string::npos) << copied;
    EXPECT_EQ(copied.find('\r'), std::string::npos) << copied;
    EXPECT_NE(copied.find("x=\"1.005\""), std::string::npos) << copied;
    // Leaving out the digit before the point accepts both "0.001" and ".001".
    EXPECT_NE(copied.find(".001\""), std::string::npos) << copied;

    // A fraction goes only when all its digits are zero and a digit stands before the point: 10.00
    // becomes 10, 1.005 stays because a 5 follows the zeros, and the id v.00 stays because a
    // letter precedes the point. The last row ends right after the number, with no character left
    // to look at.
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"width=\"2.00\"", "width=\"2\""},
        {"M10.00 2.00L3.00,4.5", "M10 2L3,4.5"},
        {"x=\"1.005\" y=\"0.001\" z=\".001\"", "x=\"1.005\" y=\"0.001\" z=\".001\""},
        {"offset=\"0.00\"", "offset=\"0\""},
        {"id=\"v.00\" 2.00", "id=\"v.00\" 2"},
        {"ends 7.00", "ends 7"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(removeWholeFractions(row.in).utf8_string(), row.out) << row.in;
}

TEST_F(ClipboardSvgTextTest, NonAsciiIdsSurviveTheCleanUpUnderTheCLocale)
{
    load(kGradientIcon);
    // setlocale returns a pointer to storage that the next call may overwrite, so the name is
    // copied into a string before the locale changes.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    // The document was loaded before the switch, so only the writing and the clean-up run under
    // the C locale, where a conversion that depends on the locale could lose the é.
    const std::string copied = text({"caf\xC3\xA9"}, readable(true, 2));
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_NE(copied.find("id=\"caf\xC3\xA9\""), std::string::npos) << copied;
    EXPECT_NE(copied.find("glow"), std::string::npos) << copied;
}

TEST_F(ClipboardSvgTextTest, TextThatDoesNotReadBackGivesNothing)
{
    // In turn: a gradient as the root, a gradient inside a root that is not svg, words that merely
    // name a gradient, and nothing at all. Each must fail and say why.
    for (const char* broken :
         {"<linearGradient id=\"a\"/>", "<g><linearGradient/></g>", "plain words with radialGradient", ""}) {
        const Result<wxString> cleaned = svgTextWithUsedGradientsOnly(wxString::FromUTF8(broken));
        EXPECT_FALSE(cleaned) << broken;
        EXPECT_FALSE(cleaned.reason().empty());
    }
    // A document into which nothing was loaded, with an empty selection, must also give a failure
    // and not an empty text.
    const qbSvgDocument empty;
    EXPECT_FALSE(clipboardSvgText(empty, {}, minified()));
}
