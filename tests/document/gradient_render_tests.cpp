// A gradient read into the gradient model and written back paints the same as the original,
// including gradients turned by a gradientTransform.
#include <gtest/gtest.h>

#include "GradientData.h"
#include "bitmap_compare.h"

#include "document.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Paints a gradient twice, once from its original text and once from the text that GradientData
// writes after reading it, and compares the two bitmaps. Both go into the same 32 by 32 icon whose
// rectangle fills with url(#g), so the gradient has to carry the id g, also after its way through
// the model, or the fill finds nothing.
wxlunasvg::Bitmap renderWithGradient(const std::string& gradient)
{
    const std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\"><defs>" + gradient +
        "</defs><rect x=\"0\" y=\"0\" width=\"32\" height=\"32\" fill=\"url(#g)\"/></svg>";
    return bitmap_compare::renderSvgText(text, 32);
}

TEST(GradientRendering, ModelRoundTripPaintsTheSame)
{
    const std::string stops = "<stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" stop-color=\"#0000FF\"/>";
    // Each rotation turns about .5 .5, the middle of the painted box, which the gradient line
    // crosses: rotate(90) takes the ends (0,.5) and (1,.5) to (.5,0) and (.5,1).
    const std::string transforms[] = {"matrix(1 0 0 1 0 0)", "rotate(90 .5 .5)", "rotate(30 .5 .5)",
                                      "rotate(-45 .5 .5)"};
    for (const std::string& transform : transforms) {
        const std::string original =
            "<linearGradient id=\"g\" x1=\"0\" y1=\".5\" x2=\"1\" y2=\".5\" gradientTransform=\"" + transform + "\">" +
            stops + "</linearGradient>";
        GradientData data;
        ASSERT_TRUE(GradientData::FromSvg(original, data)) << transform;
        const wxlunasvg::Bitmap expected = renderWithGradient(original);
        // Without a picture of the original there is nothing to compare with; once there is one, a
        // null bitmap from the rewritten text is a failure.
        if (expected.isNull())
            GTEST_SKIP() << "the renderer draws nothing yet";
        const wxlunasvg::Bitmap actual = renderWithGradient(data.ToSvg().ToStdString());
        ASSERT_FALSE(actual.isNull());
        ASSERT_EQ(actual.width(), expected.width());
        EXPECT_LE(bitmap_compare::maxChannelDifference(expected, actual), 12)
            << transform << " read as angle " << data.angle;
    }
}

}  // namespace
