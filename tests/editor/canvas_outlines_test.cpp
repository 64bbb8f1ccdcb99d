// The outlines of the selected shapes, drawn without a window: the document is left exactly as
// it was, and shapes whose outline cannot reach the part in view are passed over without a
// pixel changing.
#include <gtest/gtest.h>

#include "SvgCanvasOutlines.h"
#include "SvgCanvasVisiblePart.h"
#include "SvgDocument.h"
#include "document.h"
#include "test_svg_as_written.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shapes with style of their own and from their groups, a mitre limit and markers of their
// own, a turned and a scaled group, hidden shapes, and a shape whose outline reaches a part
// from just outside it.
const char* const kShapes =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
    "<marker id='tip' markerWidth='4' markerHeight='4' refX='2' refY='2'><circle cx='2' cy='2' r='2'/></marker>"
    "<g stroke-linejoin='round' stroke='#000' stroke-width='3' fill='#c03030' opacity='0.5'>"
    "<rect id='a' x='2' y='2' width='10' height='6'/>"
    "<path id='b' d='M14 4 l6 8 l6 -8' fill='none' stroke-miterlimit='40'/>"
    "<g transform='rotate(30 20 20) scale(1.5)'><circle id='c' cx='16' cy='12' r='3' visibility='hidden'/></g></g>"
    "<polyline id='d' points='30 30 34 38 38 30' fill='none' stroke='#080' marker-end='url(#tip)'/>"
    "<rect id='e' x='33.2' y='2' width='4' height='4' display='none'/>"
    "<ellipse id='f' cx='50' cy='50' rx='6' ry='3' transform='skewX(20)'/>"
    "<line id='g' x1='0' y1='60' x2='64' y2='61' stroke='#00f'/>"
    "<rect id='h' x='21.75' y='5' width='3' height='3'/></svg>";

uint32_t pixelAt(const wxlunasvg::Bitmap& bitmap, int x, int y)
{
    uint32_t pixel = 0;
    std::memcpy(&pixel, bitmap.data() + size_t(y) * size_t(bitmap.stride()) + size_t(x) * 4, 4);
    return pixel;
}

const std::vector<std::string> kIds = {"a", "b", "c", "d", "e", "f", "g", "h"};

std::vector<wxlunasvg::Element> shapes(const qbSvgDocument& document, const std::vector<std::string>& ids = kIds)
{
    std::vector<wxlunasvg::Element> elements;
    for (const std::string& id : ids)
        elements.push_back(document.getLunaDocument()->getElementById(id));
    return elements;
}

wxlunasvg::Bitmap outlines(const qbSvgDocument& document, const std::vector<std::string>& ids, float zoom,
                           const wxRect& part, int& drawn)
{
    wxlunasvg::Bitmap pixels(part.width, part.height);
    pixels.clear(0x3080ff00u);
    drawn =
        drawShapeOutlines(document, shapes(document, ids), zoom, part, OutlinePaint{"#3080ff", 1.5f / zoom}, pixels);
    return pixels;
}

// Every attribute entry of the shapes: property, origin and value.
std::vector<std::string> attributeTexts(const qbSvgDocument& document)
{
    std::vector<std::string> texts;
    for (const wxlunasvg::Element& element : shapes(document)) {
        for (const wxlunasvg::Attribute& attribute : element.element()->attributes())
            texts.push_back(std::to_string(int(attribute.id())) + "/" + std::to_string(attribute.specificity()) + "=" +
                            attribute.value());
        texts.emplace_back();
    }
    return texts;
}

TEST(CanvasOutlines, TheDocumentShowsAndMeasuresWhatItDidAndSkippedShapesChangeNoPixel)
{
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kShapes), ""));
    document.updateLayout();
    wxlunasvg::Document& tree = *document.getLunaDocument();
    const float zoom = 6.0f;
    const wxRect whole(wxPoint(0, 0), documentPixelSize(64, 64, zoom));
    wxlunasvg::Bitmap before;
    ASSERT_TRUE(renderVisibleDocumentPart(document, zoom, whole, before));
    std::vector<wxlunasvg::Box> boxes;
    for (const wxlunasvg::Element& element : shapes(document))
        boxes.push_back(element.getGlobalBoundingBox());
    const unsigned long layouts = tree.layoutCount();
    const std::vector<std::string> attributes = attributeTexts(document);

    int drawnInWhole = 0;
    outlines(document, kIds, zoom, whole, drawnInWhole);
    EXPECT_EQ(drawnInWhole, 8) << "hidden shapes show where they are too";
    // A shape passed over in a part of the view draws nothing there: its outline drawn over the
    // whole document has no pixel in that part.
    for (const wxRect& part : {wxRect(0, 0, 130, 90), wxRect(95, 10, 120, 150), wxRect(200, 170, 184, 150)}) {
        int skipped = 0;
        for (const std::string& id : kIds) {
            SCOPED_TRACE(testing::Message() << id << " in " << part.x << "," << part.y);
            int drawn = 0;
            outlines(document, {id}, zoom, part, drawn);
            if (drawn != 0)
                continue;
            ++skipped;
            const wxlunasvg::Bitmap alone = outlines(document, {id}, zoom, whole, drawn);
            ASSERT_EQ(drawn, 1);
            int inPart = 0;
            for (int y = part.y; y < part.GetBottom() + 1; ++y) {
                for (int x = part.x; x < part.GetRight() + 1; ++x)
                    inPart += (pixelAt(alone, x, y) >> 24) != 0;
            }
            EXPECT_EQ(inPart, 0);
        }
        EXPECT_GE(skipped, 2) << part.x << "," << part.y;
    }

    // The document lays out and draws as before, without a layout of the whole of it.
    EXPECT_EQ(tree.layoutCount(), layouts);
    const std::vector<wxlunasvg::Element> after = shapes(document);
    for (size_t i = 0; i < after.size(); ++i) {
        const wxlunasvg::Box box = after[i].getGlobalBoundingBox();
        EXPECT_TRUE(box.x == boxes[i].x && box.y == boxes[i].y && box.w == boxes[i].w && box.h == boxes[i].h) << i;
    }
    wxlunasvg::Bitmap again;
    ASSERT_TRUE(renderVisibleDocumentPart(document, zoom, whole, again));
    int differing = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x)
            differing += pixelAt(again, x, y) != pixelAt(before, x, y);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(attributeTexts(document), attributes);
}

}  // namespace
