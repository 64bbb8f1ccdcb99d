// The three texts of the main window's status bar, decided without a window.
#include <gtest/gtest.h>

#include "StatusBarTexts.h"
#include "SvgCanvasZoom.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <limits>
#include <string>

namespace {

// Comparing as UTF-8 bytes lets the expected texts be plain string literals, among them the
// ellipsis written as the three bytes E2 80 A6.
std::string text(const wxString& s)
{
    return s.utf8_string();
}

}  // namespace

// The test for a positive size looks at the size before rounding: a width of 0.4 is positive and
// shows as 0, while a width of 0 gives no text at all.
TEST(StatusBarTexts, CanvasSizeIsRoundedAndEmptyWithoutAPositiveSize)
{
    // Neither value is caught by a plain "not above zero" test: NaN compares false with
    // everything, and infinity is above zero.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float width, height;
        const char* expected;
    } cases[] = {
        {31.6f, 16, "Canvas: 32x16 px"},
        {32, 32, "Canvas: 32x32 px"},
        {0.4f, 512, "Canvas: 0x512 px"},
        {0, 16, ""},
        {16, 0, ""},
        {-3, 16, ""},
        {nan, 16, ""},
        {16, inf, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(canvasSizeStatusText(c.width, c.height)), c.expected) << c.width << " " << c.height;
}

// The argument is a factor, not a percentage: 15 times the size is 1500%.
TEST(StatusBarTexts, ZoomIsAWholePercent)
{
    EXPECT_EQ(text(zoomStatusText(15)), "Zoom: 1500%");
    EXPECT_EQ(text(zoomStatusText(1)), "Zoom: 100%");
    EXPECT_EQ(text(zoomStatusText(1000)), "Zoom: 100000%");
}

TEST(StatusBarTexts, ADocumentShowsReadySizeAndZoomAndNoneShowsTheHint)
{
    const std::string hint =
        " Press Ctrl+N to create a new document - Ctrl+O to open a file - Ctrl+R to open a recent file.";
    qbSvgDocument document;
    // A document into which nothing was loaded has to behave like no document. Step 11 is valid,
    // so the empty zoom comes from the missing drawing.
    const qbSvgDocument* const nothingLoaded[] = {nullptr, &document};
    for (const qbSvgDocument* none : nothingLoaded) {
        const StatusBarTexts texts = statusBarTextsOf(none, 11);
        EXPECT_EQ(text(texts.help), hint);
        EXPECT_EQ(text(texts.canvas), "");
        EXPECT_EQ(text(texts.zoom), "");
    }

    ASSERT_TRUE(document.LoadFromData(
        testSvgAsWritten(
            "<svg xmlns='http://www.w3.org/2000/svg' width='31.6' height='16'><rect width='4' height='4'/></svg>"),
        "icon.svg"));
    const StatusBarTexts texts = statusBarTextsOf(&document, 11);
    // Ties the step to its factor: index 11 holds 15, which is where the 1500% below comes from.
    EXPECT_EQ(zoomLevels[11], 15);
    EXPECT_EQ(text(texts.help), " Ready - Press F1 for Help - F3 for Source Code");
    EXPECT_EQ(text(texts.canvas), "Canvas: 32x16 px");
    EXPECT_EQ(text(texts.zoom), "Zoom: 1500%");
    // A step outside the list shows no zoom rather than reading past it.
    EXPECT_EQ(text(statusBarTextsOf(&document, -1).zoom), "");
    // The size of the list is the first index past its end.
    EXPECT_EQ(text(statusBarTextsOf(&document, int(zoomLevels.size())).zoom), "");
}

// A narrow window cuts the help text to its field with "…" rather than let it run into the
// canvas size beside it; a text that fits is shown whole.
TEST(StatusBarTexts, AFieldShowsAsMuchOfItsTextAsFitsInsideIt)
{
    // Seven units per character make the cuts countable, and the ellipsis counts as one character,
    // not as three bytes.
    const TextMeasure sevenEach = [](const wxString& s) { return int(s.length()) * 7; };
    const wxString help = " Ready - Press F1 for Help - F3 for Source Code";
    // The help text has 47 characters, so it needs 47 * 7 = 329 plus the inset on both sides. One
    // pixel less leaves room for 46: 45 of the text and the ellipsis.
    const int whole = sevenEach(help) + 2 * kStatusBarTextInset;
    const struct {
        const char* what;
        int fieldWidth;
        std::string expected;
    } cases[] = {
        {"wide enough", 400, text(help)},
        {"just wide enough", whole, text(help)},
        {"one pixel short: cut", whole - 1, " Ready - Press F1 for Help - F3 for Source Co\xE2\x80\xA6"},
        {"half", 165, " Ready - Press F1 for \xE2\x80\xA6"},
        {"room for the ellipsis alone", 7 + 2 * kStatusBarTextInset, "\xE2\x80\xA6"},
        {"too narrow for the ellipsis: nothing", 6 + 2 * kStatusBarTextInset, ""},
        {"no width at all", 0, ""},
        {"a negative width", -20, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString shown = statusBarShownText(help, c.fieldWidth, sevenEach);
        EXPECT_EQ(text(shown), c.expected);
        // An empty result measures 0, which would exceed the negative room of the fields without
        // width.
        if (!shown.empty())
            EXPECT_LE(sevenEach(shown), c.fieldWidth - 2 * kStatusBarTextInset);
    }
    EXPECT_EQ(text(statusBarShownText("", 0, sevenEach)), "");
}
