// A basic shape replaced by the path element made from it paints the same pixels, up to
// anti-aliasing at the edges.
#include <gtest/gtest.h>

#include "ElementAttributes.h"
#include "VectorHelpers.h"

#include "document.h"
#include "svgelement.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kSize = 64;

std::unique_ptr<wxlunasvg::Document> load(const std::string& shape)
{
    return wxlunasvg::Document::loadFromData(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">" + shape +
        "</svg>");
}

wxlunasvg::Bitmap render(wxlunasvg::Document& document)
{
    document.updateLayout();
    return document.renderToBitmap(kSize, kSize);
}

// Replaces the element with id "s" by its path, styled like it.
bool convertShape(wxlunasvg::Document& document)
{
    wxlunasvg::SVGElement* shape = document.getElementById("s").element();
    if (shape == nullptr || shape->parentElement() == nullptr)
        return false;
    std::unique_ptr<wxlunasvg::SVGElement> path = createPathElementFromBasicElement(&document, shape);
    if (!path)
        return false;
    ElementAttributes style;
    style.getStyleAttributesFromElement(shape);
    style.setStyleAttributesToElement(path.get());
    wxlunasvg::SVGElement* parent = shape->parentElement();
    parent->insertChildAfter(shape, std::move(path));
    parent->removeChild(shape);
    return true;
}

// Counts the pixels where some channel differs by more than `tolerance`, and the pixels the
// expected picture paints at all.
void compare(const wxlunasvg::Bitmap& expected, const wxlunasvg::Bitmap& actual, int tolerance, int& differing,
             int& painted)
{
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const uint8_t* a = expected.data() + y * expected.stride() + x * 4;
            const uint8_t* b = actual.data() + y * actual.stride() + x * 4;
            int worst = 0;
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(int(a[c]) - int(b[c])));
            differing += worst > tolerance;
            painted += a[3] != 0;
        }
    }
}

TEST(ShapeConversionRendering, PathPaintsLikeTheShape)
{
    const char* shapes[] = {
        "<rect id=\"s\" x=\"3\" y=\"4\" width=\"20\" height=\"14\" fill=\"#3060C0\" stroke=\"#000000\" stroke-width=\"2\"/>",
        "<rect id=\"s\" x=\"3\" y=\"4\" width=\"24\" height=\"20\" rx=\"5\" ry=\"3\" fill=\"#3060C0\"/>",
        "<rect id=\"s\" x=\"3\" y=\"4\" width=\"6\" height=\"20\" rx=\"10\" fill=\"#3060C0\"/>",
        "<ellipse id=\"s\" cx=\"16\" cy=\"15\" rx=\"12\" ry=\"7\" fill=\"#C03030\" stroke=\"#000000\"/>",
        "<circle id=\"s\" cx=\"16\" cy=\"16\" r=\"10\" fill=\"#C03030\"/>",
        "<line id=\"s\" x1=\"2\" y1=\"3\" x2=\"29\" y2=\"25\" stroke=\"#000000\" stroke-width=\"3\"/>",
        "<polyline id=\"s\" points=\"2,2 30,8 4,20 28,30\" fill=\"none\" stroke=\"#008000\" stroke-width=\"2\"/>",
        "<polygon id=\"s\" points=\"16,2 30,28 2,28\" fill=\"#808000\" stroke=\"#000000\"/>",
    };
    for (const char* shape : shapes) {
        auto original = load(shape);
        auto converted = load(shape);
        ASSERT_TRUE(original && converted) << shape;
        const wxlunasvg::Bitmap expected = render(*original);
        if (expected.isNull())
            GTEST_SKIP() << "the renderer draws nothing yet";
        ASSERT_TRUE(convertShape(*converted)) << shape;
        const wxlunasvg::Bitmap actual = render(*converted);
        ASSERT_FALSE(actual.isNull()) << shape;
        ASSERT_EQ(actual.width(), expected.width());
        ASSERT_EQ(actual.height(), expected.height());
        // The curves of the path only approximate the shape: edges may differ by anti-aliasing.
        int differing = 0, painted = 0;
        compare(expected, actual, 64, differing, painted);
        EXPECT_GT(painted, 0) << shape;
        EXPECT_LE(differing, kSize / 4) << shape;
    }
}

TEST(GroupPropagationRendering, PushedAttributesPaintTheSame)
{
    // Three levels of groups with inherited paint, chained transforms, a group opacity over
    // one child and one over two overlapping children, a hidden group over a child that says
    // inline, and a clip on the way.
    const std::string icon =
        "<defs><clipPath id=\"c\"><rect width=\"20\" height=\"32\"/></clipPath></defs>"
        "<g fill=\"#C03030\" stroke=\"#000000\" transform=\"translate(2,2)\">"
        "<g stroke-width=\"2\" transform=\"scale(1.5)\" clip-path=\"url(#c)\">"
        "<g opacity=\".5\"><rect id=\"s\" x=\"1\" y=\"1\" width=\"10\" height=\"8\" transform=\"rotate(10)\"/></g>"
        "<circle cx=\"12\" cy=\"14\" r=\"4\" fill=\"#3060C0\"/></g>"
        "<g display=\"none\"><rect x=\"20\" y=\"20\" width=\"8\" height=\"8\" display=\"inline\"/></g>"
        "<g opacity=\".6\" fill=\"#00A000\"><rect x=\"14\" y=\"16\" width=\"9\" height=\"9\"/>"
        "<rect x=\"18\" y=\"20\" width=\"9\" height=\"9\"/></g></g>";
    auto original = load(icon);
    auto pushed = load(icon);
    ASSERT_TRUE(original && pushed);
    const wxlunasvg::Bitmap expected = render(*original);
    if (expected.isNull())
        GTEST_SKIP() << "the renderer draws nothing yet";
    propagateGroupAttributes(pushed->rootElement());
    const wxlunasvg::Bitmap actual = render(*pushed);
    ASSERT_FALSE(actual.isNull());
    // The same outlines are drawn: only rounding may differ.
    int differing = 0, painted = 0;
    compare(expected, actual, 8, differing, painted);
    EXPECT_GT(painted, 0);
    EXPECT_LE(differing, kSize / 4);
}

}  // namespace
