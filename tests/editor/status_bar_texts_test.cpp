// The three texts of the main window's status bar, decided without a window.
#include <gtest/gtest.h>

#include "StatusBarTexts.h"
#include "SvgCanvasZoom.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <limits>
#include <string>

namespace {

std::string text(const wxString& s)
{
    return s.utf8_string();
}

}  // namespace

TEST(StatusBarTexts, CanvasSizeIsRoundedAndEmptyWithoutAPositiveSize)
{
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
    EXPECT_EQ(zoomLevels[11], 15);
    EXPECT_EQ(text(texts.help), " Ready - Press F1 for Help - F3 for Source Code");
    EXPECT_EQ(text(texts.canvas), "Canvas: 32x16 px");
    EXPECT_EQ(text(texts.zoom), "Zoom: 1500%");
    // A step outside the list shows no zoom rather than reading past it.
    EXPECT_EQ(text(statusBarTextsOf(&document, -1).zoom), "");
    EXPECT_EQ(text(statusBarTextsOf(&document, int(zoomLevels.size())).zoom), "");
}
