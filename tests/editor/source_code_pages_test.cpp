// The source-code window's decisions without a window: the pages' captions and texts, the byte
// count, what a refresh takes, where the window opens, the code colours and the tab colours.
#include "SourceCodePages.h"

#include "Globals.h"
#include "SourceCodeStyles.h"
#include "SvgDocument.h"
#include "TabArtColours.h"
#include "test_svg_as_written.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Every field gets its own value, so a page wired to the wrong text fails the comparison instead
// of matching by chance.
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
    // The two spaces after each caption are part of the expected value. Only the SVG and XAML
    // pages have a separate indented text; the others show the same one whatever the indent
    // setting is.
    const Row rows[] = {
        {kPageSvg, "SVG  ", "svg", "svg indented"},
        {kPageMinifiedSvg, "Minified SVG  ", "minified", "minified"},
        {kPageXaml, "XAML  ", "xaml", "xaml indented"},
        {kPageSvgSymbol, "SVG Symbol  ", "symbol", "symbol"},
        {kPageVueTs, "VueTS  ", "vue", "vue"},
        {kPageReactTs, "ReactTS  ", "react", "react"},
        {kPageCpp, "C++  ", "cpp", "cpp"},
    };
    // A page added without a row here stops the test, so the table cannot silently fall behind the
    // page count.
    ASSERT_EQ(std::size(rows), size_t(kSourceCodePageCount));
    const SourceCodeTexts texts = distinctTexts();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(sourceCodePageCaption(row.page), row.caption);
        EXPECT_EQ(sourceCodePageText(texts, row.page, false), row.plain);
        EXPECT_EQ(sourceCodePageText(texts, row.page, true), row.indented);
        // Whether a page indents is derived from its row: it does exactly when its two texts
        // differ. One side is made a std::string so that the characters are compared, not the
        // pointers.
        EXPECT_EQ(sourceCodePageIndents(row.page), std::string(row.plain) != row.indented);
    }
    // The nearest page numbers on either side of the valid range. They must yield empty text and
    // no indentation, so callers may pass a page number that matches nothing.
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
    // Three characters but six bytes: two for the accented letter, one for the t and three for the
    // check mark. Counting wxString's characters would give 3.
    EXPECT_EQ(sourceCodeByteCount(wxString::FromUTF8("\xC3\xA9t\xE2\x9C\x93")), "6 bytes");
    EXPECT_EQ(sourceCodeByteCount(wxString('x', 12345)), "12345 bytes");
}

// The rect is the mark the tests search for in generated text. A later test loads a drawing with
// an ellipse instead, so the two cannot be confused.
const char* const kSquare = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"4\" "
                            "height=\"4\"/></svg>";

TEST(SourceCodePages, RefreshTakesOnlyALoadedDocument)
{
    // Neither a null pointer nor a document that has loaded nothing may trigger a refresh. Both
    // are checked before the load below turns the same document into one that does.
    EXPECT_FALSE(sourceCodeRefreshes(nullptr));
    qbSvgDocument document;
    EXPECT_FALSE(sourceCodeRefreshes(&document));
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kSquare), "/tmp/square one.svg"));
    EXPECT_TRUE(sourceCodeRefreshes(&document));
    SourceCodePageTexts texts;
    // Both pages are made in one cache, and the SVG text is read after the VueTS one was made, so
    // making a second page must leave the first in place.
    texts.update(&document, kPageSvg, false);
    texts.update(&document, kPageVueTs, false);
    EXPECT_TRUE(texts.text(kPageSvg, false).Contains("<rect")) << texts.text(kPageSvg, false);
    // Without a root id the name comes from the file name.
    EXPECT_TRUE(texts.text(kPageVueTs, false).Contains("square_one.svg")) << texts.text(kPageVueTs, false);
}

// A page shown makes its own text and no other; the rest wait, stale, until they are shown.
TEST(SourceCodePages, OnlyThePageShownIsMade)
{
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kSquare), "/tmp/square.svg"));
    // Makes all the texts in one go as the reference. Each page made alone below must match it,
    // which ties the two ways of generating text together.
    const std::optional<SourceCodeTexts> all = sourceCodeTextsOf(document, gSvgCodeIndentSpaces);
    ASSERT_TRUE(all);
    for (int page = 0; page < kSourceCodePageCount; ++page)
        for (bool indent : {false, true}) {
            SCOPED_TRACE(std::to_string(page) + (indent ? " indented" : ""));
            // A new cache for each page and indent setting. With a shared one, texts left from
            // earlier rounds would look like texts made needlessly by this one.
            SourceCodePageTexts texts;
            texts.update(&document, page, indent);
            EXPECT_FALSE(texts.isStale(page, indent));
            EXPECT_EQ(texts.text(page, indent), sourceCodePageText(*all, page, indent));
            for (int other = 0; other < kSourceCodeTextCount; ++other) {
                const SourceCodeText which = SourceCodeText(other);
                // Skips the one text this page reads. A page without an indented form has the same
                // source for both settings. The optional can be dereferenced because `page` stays
                // within the valid range.
                if (which == *sourceCodePageSource(page, indent))
                    continue;
                EXPECT_TRUE(sourceCodeTextIn(texts.texts(), which).empty()) << other;
            }
        }
}

// After a change every text is stale: a page not stale is not made again, a stale one is made
// from the changed document, and one that cannot be made is emptied rather than left older.
TEST(SourceCodePages, StaleTextsAreMadeWhenShown)
{
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kSquare), "/tmp/square.svg"));
    SourceCodePageTexts texts;
    texts.update(&document, kPageSvg, true);
    texts.update(&document, kPageCpp, true);
    // Kept as a copy so that the text can be compared after another document has been passed in.
    const wxString square = texts.text(kPageCpp, true);
    ASSERT_TRUE(square.Contains("<rect")) << square;

    qbSvgDocument changed;
    ASSERT_TRUE(changed.LoadFromData(
        testSvgAsWritten(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><ellipse rx=\"3\" ry=\"2\"/></svg>"),
        "/tmp/square.svg"));
    // Not stale: kept as made.
    texts.update(&changed, kPageCpp, true);
    // The cache does not notice that it was handed a different document; it goes by its stale
    // marks alone. Whoever changes the document must call markStale, or the old text stays on
    // show.
    EXPECT_EQ(texts.text(kPageCpp, true), square);

    texts.markStale();
    for (int page = 0; page < kSourceCodePageCount; ++page)
        EXPECT_TRUE(texts.isStale(page, true)) << page;
    // Making the SVG page clears the mark of its own text only. The C++ page stays stale until its
    // own update two steps later.
    texts.update(&changed, kPageSvg, true);
    EXPECT_TRUE(texts.text(kPageSvg, true).Contains("<ellipse")) << texts.text(kPageSvg, true);
    EXPECT_TRUE(texts.isStale(kPageCpp, true));
    texts.update(&changed, kPageCpp, true);
    EXPECT_TRUE(texts.text(kPageCpp, true).Contains("<ellipse")) << texts.text(kPageCpp, true);

    texts.markStale();
    const qbSvgDocument none;
    // A missing document and an empty one are treated alike. The cast gives both list entries one
    // type, without which the loop's list could not be deduced.
    for (const qbSvgDocument* gone : {static_cast<const qbSvgDocument*>(nullptr), &none}) {
        texts.update(gone, kPageCpp, true);
        EXPECT_EQ(texts.text(kPageCpp, true), "");
        // The emptied text keeps its stale mark, so the next update with a loaded document makes
        // it again without another call to markStale, as the update after this loop shows.
        EXPECT_TRUE(texts.isStale(kPageCpp, true));
    }
    texts.update(&changed, kPageCpp, true);
    EXPECT_TRUE(texts.text(kPageCpp, true).Contains("<ellipse"));
    // A page number outside the range is never stale, since there is no text to make for it.
    EXPECT_FALSE(texts.isStale(-1, true));
}

// A page with a long line takes a change once commands pause; a page of short lines at once,
// however long the whole text.
TEST(SourceCodePages, LongLinesWaitForThePause)
{
    // Exactly as long as the limit, which already counts as long. The row with one byte less marks
    // the other side of the boundary.
    const std::string longLine(kSourceCodeLongLine, 'x');
    // At least four times the limit in total, but no line is longer than 200 bytes. This shows
    // that the length of a line decides, not the size of the text.
    const std::string shortLines = [] {
        std::string lines;
        while (lines.size() < 4 * kSourceCodeLongLine)
            lines += std::string(200, 'y') + "\n";
        return lines;
    }();
    // The lengths leave out the line break, so "ab\ncdef\n" has a longest line of 4. The last line
    // must count even without a break after it, as in the row where the long line comes last.
    const struct {
        const char* name;
        std::string text;
        size_t longest;
        SourceCodeRefill refill;
    } rows[] = {
        {"empty", "", 0, SourceCodeRefill::now},
        {"one short line", "<svg/>", 6, SourceCodeRefill::now},
        {"lines ending in a break", "ab\ncdef\n", 4, SourceCodeRefill::now},
        {"a line one byte short", longLine.substr(1), kSourceCodeLongLine - 1, SourceCodeRefill::now},
        {"one long line", longLine, kSourceCodeLongLine, SourceCodeRefill::afterPause},
        {"a long line among short ones", "a\n" + longLine + "\nb", kSourceCodeLongLine, SourceCodeRefill::afterPause},
        {"a long last line", shortLines + longLine, kSourceCodeLongLine, SourceCodeRefill::afterPause},
        {"many short lines", shortLines, 200, SourceCodeRefill::now},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(longestLineLength(row.text), row.longest);
        EXPECT_EQ(sourceCodeRefillAfterChange(row.text), row.refill);
    }

    // A large document: its minified text is one long line, its indented text short lines.
    std::string icon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">";
    // Adds shapes until the source is twice the limit, so that the minified text is still over it.
    // The remainder keeps x at 29 or less, within the 32 wide drawing. The closing tag is added
    // only when the document is loaded.
    for (int i = 0; icon.size() < 2 * kSourceCodeLongLine; ++i)
        icon += "<rect x=\"" + std::to_string(i % 30) + "\" y=\"2\" width=\"1.5\" height=\"2.25\" fill=\"#369\"/>";
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(icon + "</svg>"), "/tmp/large.svg"));
    SourceCodePageTexts texts;
    for (int page : {kPageSvg, kPageMinifiedSvg}) {
        texts.update(&document, page, true);
        // Kept in a variable because the string_view below only points into this buffer. The
        // length is measured in UTF-8 bytes, as in the rows above.
        const wxScopedCharBuffer text = texts.text(page, true).utf8_str();
        EXPECT_EQ(sourceCodeRefillAfterChange(std::string_view(text.data(), text.length())),
                  page == kPageSvg ? SourceCodeRefill::now : SourceCodeRefill::afterPause)
            << page;
    }
}

TEST(SourceCodePages, WindowOpensInTheCornerThenWhereAndAsLargeAsItWasAlwaysInsideTheWorkArea)
{
    const wxRect area(10, 20, 1280, 1000);
    const wxSize size(700, 450);
    // On first opening, the area's right edge is 10 + 1280 = 1290, and 1290 - 700 - 1 = 589;
    // likewise 1020 - 450 - 1 = 569. The one pixel gap gives way when there is no room: a window
    // cut to the area's height of 400 would start at -1 and is put at 0. A remembered place gets
    // no gap, so it may touch the edge, as at 666.
    const struct {
        const char* what;
        wxRect workArea;
        wxSize window;
        std::optional<wxRect> remembered;
        wxRect expected;
    } cases[] = {
        {"first time: its lower right corner one pixel inside the area's", area, size, {}, {589, 569, 700, 450}},
        {"then where it was closed", area, size, wxRect(30, 40, 700, 450), {30, 40, 700, 450}},
        {"and as large as it was then", area, size, wxRect(30, 40, 820, 300), {30, 40, 820, 300}},
        {"a place left of the area is brought in", area, size, wxRect(-1, 0, 700, 450), {10, 20, 700, 450}},
        {"a place on a larger screen is brought in",
         {0, 0, 1366, 768},
         size,
         wxRect(1200, 700, 700, 450),
         {666, 318, 700, 450}},
        {"a window taller than a small work area becomes as tall as it",
         {0, 0, 1366, 400},
         size,
         {},
         {665, 0, 700, 400}},
        {"so does one left larger on a larger screen",
         {0, 0, 1366, 768},
         size,
         wxRect(100, 100, 1500, 900),
         {0, 0, 1366, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxRect placed = sourceCodeWindowRect(c.workArea, c.window, c.remembered);
        EXPECT_EQ(placed, c.expected) << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
    }
}

// The last colour each style gets, as the control ends up.
std::map<int, wxColour> finalForegrounds(bool dark)
{
    // A later entry for a style replaces an earlier one, while an entry without a foreground
    // leaves the colour already set.
    std::map<int, wxColour> out;
    for (const CodeStyleColour& c : sourceCodeStyleColours(dark))
        if (c.foreground)
            out[c.style] = *c.foreground;
    return out;
}

TEST(SourceCodeStyles, LightAndDarkColours)
{
    // `at` throws for a style without a colour, so a missing entry fails the test instead of
    // comparing with a default colour.
    const std::map<int, wxColour> light = finalForegrounds(false);
    EXPECT_EQ(light.at(kCodeStyleTag), wxColour(150, 0, 0));
    EXPECT_EQ(light.at(11), wxColour(150, 0, 0));
    EXPECT_EQ(light.at(kCodeStyleAttribute), wxColour(255, 30, 30));
    EXPECT_EQ(light.at(6), wxColour(30, 30, 255));
    // The light scheme sets neither a selection colour nor any style background, and says so with
    // empty optionals rather than with white. The dark scheme does set a selection colour.
    EXPECT_FALSE(sourceCodeSelectionBackground(false));
    for (const CodeStyleColour& c : sourceCodeStyleColours(false))
        EXPECT_FALSE(c.background) << c.style;

    const std::map<int, wxColour> dark = finalForegrounds(true);
    EXPECT_EQ(dark.at(kCodeStyleTag), wxColour(86, 156, 214));
    // Style 11 shares the tag's colour in the light scheme but has its own grey in the dark one,
    // so the two styles cannot be merged.
    EXPECT_EQ(dark.at(11), wxColour(190, 190, 190));
    EXPECT_EQ(dark.at(kCodeStyleComment), wxColour(72, 191, 170));
    EXPECT_EQ(dark.at(6), wxColour(206, 145, 120));
    EXPECT_EQ(sourceCodeSelectionBackground(true), wxColour(70, 70, 70));
    // Every style the lexer uses for text gets a light foreground on the dark background.
    for (int style = 0; style <= 19; ++style) {
        SCOPED_TRACE(style);
        // Stops here if a style has no entry, before `at` would throw, and the trace names the
        // style.
        ASSERT_TRUE(dark.count(style));
        // Luminance runs from 0 for black to 1 for white. The dark tag colour (86, 156, 214) comes
        // to about 0.56, well above the limit; a darker colour chosen later may fail here.
        EXPECT_GT(dark.at(style).GetLuminance(), 0.4);
    }
}

TEST(TabArtColours, LightAndDark)
{
    // The active tab is lighter than the others in the light scheme, 250 against 230, but darker
    // in the dark one, 30 against 40. The border lies nearer to middle grey than both, so it
    // stands out from either tab.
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
