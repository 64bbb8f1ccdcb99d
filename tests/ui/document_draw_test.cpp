// The open document drawing itself through a graphics context on a display bitmap.
#include <gtest/gtest.h>

#include "SvgDocument.h"
#include "SvgDocumentDrawing.h"
#include "window_picture.h"
#include "test_svg_as_written.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <limits>
#include <memory>

namespace {

const wxColour kBackground(0, 255, 0);

// Left half red, right half blue: both the extent and the scaling of the content show.
const char* const kHalves =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
    "<rect width=\"16\" height=\"32\" fill=\"#f00\"/>"
    "<rect x=\"16\" width=\"16\" height=\"32\" fill=\"#00f\"/></svg>";

struct Drawn {
    bool result = false;
    wxImage image;
};

// Draws the document onto a green 64 x 64 bitmap through a memory DC's graphics context: the
// whole document, or only the part `visible` of it with its top-left corner at the bitmap's.
Drawn drawOnBitmap(const qbSvgDocument& doc, float scale, const wxRect* visible = nullptr)
{
    Drawn drawn;
    wxBitmap target(64, 64, 24);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(wxBrush(kBackground));
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        EXPECT_TRUE(gc);
        if (gc && visible) {
            gc->Translate(-visible->x, -visible->y);
            drawn.result = drawSvgDocumentPart(gc.get(), doc, scale, *visible);
        } else if (gc) {
            drawn.result = drawSvgDocument(gc.get(), doc, scale);
        }
    }  // the bitmap receives the drawing when the context and the DC go
    drawn.image = target.ConvertToImage();
    return drawn;
}

wxColour at(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The smallest rectangle holding every pixel that is not the background.
wxRect drawnExtent(const wxImage& image)
{
    wxRect extent;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (at(image, x, y) != kBackground)
                extent.Union(wxRect(x, y, 1, 1));
    return extent;
}

TEST(DocumentDraw, ScaleOneAndAHalfDrawsFortyEightPixelsSquare)
{
    qbSvgDocument doc;
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten(kHalves), wxEmptyString));
    const Drawn drawn = drawOnBitmap(doc, 1.5f);
    ASSERT_TRUE(drawn.result);
    EXPECT_TRUE(writeTestPicture(drawn.image, "document-at-one-and-a-half"));
    EXPECT_EQ(drawnExtent(drawn.image), wxRect(0, 0, 48, 48));
    const wxColour red(255, 0, 0), blue(0, 0, 255);
    EXPECT_EQ(at(drawn.image, 0, 0), red);
    EXPECT_EQ(at(drawn.image, 23, 47), red);
    EXPECT_EQ(at(drawn.image, 24, 0), blue);
    EXPECT_EQ(at(drawn.image, 47, 47), blue);
    EXPECT_EQ(at(drawn.image, 48, 48), kBackground);
}

TEST(DocumentDraw, RefusedScalesAndEmptyDocumentDrawNothing)
{
    qbSvgDocument doc;
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten(kHalves), wxEmptyString));
    for (float scale :
         {0.0f, -1.5f, 0.01f, 1e6f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(scale);
        const Drawn drawn = drawOnBitmap(doc, scale);
        EXPECT_FALSE(drawn.result);
        EXPECT_TRUE(drawnExtent(drawn.image).IsEmpty());
    }
    EXPECT_FALSE(drawSvgDocument(nullptr, doc, 1.0f));
    qbSvgDocument empty;
    const Drawn drawn = drawOnBitmap(empty, 1.0f);
    EXPECT_FALSE(drawn.result);
    EXPECT_TRUE(drawnExtent(drawn.image).IsEmpty());
}

TEST(DocumentDraw, PartInViewIsDrawnAtItsPlaceWhateverTheZoom)
{
    qbSvgDocument doc;
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten(kHalves), wxEmptyString));
    const wxColour red(255, 0, 0), blue(0, 0, 255);
    // At 1000 the whole document (32000 pixels square) is refused; the part around the
    // border of the halves, at x = 16000, is not.
    const wxRect border(15990, 100, 64, 64);
    const Drawn deep = drawOnBitmap(doc, 1000, &border);
    ASSERT_TRUE(deep.result);
    EXPECT_EQ(drawnExtent(deep.image), wxRect(0, 0, 64, 64));
    EXPECT_EQ(at(deep.image, 9, 30), red);
    EXPECT_EQ(at(deep.image, 10, 30), blue);

    // A part larger than the document draws the document as the whole drawing does.
    const wxRect around(-8, -8, 64, 64);
    const Drawn all = drawOnBitmap(doc, 1.5f, &around);
    ASSERT_TRUE(all.result);
    EXPECT_EQ(drawnExtent(all.image), wxRect(8, 8, 48, 48));

    // Beside the document, or with a scale that is not a number, nothing is drawn.
    const wxRect beside(100, 0, 64, 64);
    EXPECT_FALSE(drawOnBitmap(doc, 1.5f, &beside).result);
    EXPECT_FALSE(drawOnBitmap(doc, std::numeric_limits<float>::quiet_NaN(), &around).result);
    qbSvgDocument empty;
    EXPECT_FALSE(drawOnBitmap(empty, 1.0f, &around).result);
}

}  // namespace
