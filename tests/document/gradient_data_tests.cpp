// The gradient model and its gradient text.
#include <gtest/gtest.h>

#include "GradientData.h"

#include <cmath>

namespace {

// Fills the linear and the radial fields alike, whatever the type. Positions are in percent, stop
// offsets and opacities in fractions; the three opacities 1, 0.5 and 0 differ so that a mixed-up
// stop shows.
GradientData makeGradient(int type, double angle)
{
    GradientData g;
    g.type = type;
    g.angle = angle;
    g.cx = 40;
    g.cy = 60;
    g.r = 35;
    g.id = "SVGID_1_";
    g.stops = {
        {0.0, 1.0, wxColour(0x12, 0x34, 0x56)}, {0.25, 0.5, wxColour(255, 0, 0)}, {1.0, 0.0, wxColour(0, 0xAB, 0xCD)}};
    return g;
}

// The size is asserted first because the loop indexes both lists; a failed ASSERT leaves only this
// helper, not the calling test. Opacity has its own field, so the colours in b, the record read
// back, must be opaque even for the stop with opacity 0.
void expectSameStops(const GradientData& a, const GradientData& b)
{
    ASSERT_EQ(a.stops.size(), b.stops.size());
    for (std::size_t i = 0; i < a.stops.size(); ++i) {
        EXPECT_NEAR(a.stops[i].offset, b.stops[i].offset, 1e-9) << i;
        EXPECT_NEAR(a.stops[i].opacity, b.stops[i].opacity, 1e-9) << i;
        EXPECT_EQ(a.stops[i].color.GetRGB(), b.stops[i].color.GetRGB()) << i;
        EXPECT_EQ(b.stops[i].color.Alpha(), 255) << i;
    }
}

TEST(GradientText, DefaultAndVerticalTexts)
{
    GradientData g;
    EXPECT_EQ(g.ToSvg(), "<linearGradient id=\"\" x1=\"0.00%\" y1=\"50.00%\" x2=\"100.00%\" y2=\"50.00%\">"
                         "<stop offset=\"0%\" stop-color=\"#000000\"/><stop offset=\"100%\" stop-color=\"#FFFFFF\"/>"
                         "</linearGradient>");
    // Angles turn clockwise on screen, since y grows downwards: 90 runs from the top centre to the
    // bottom centre. The stop opacity is written only for the stop where it is not 1.
    g.angle = 90;
    g.stops[1].opacity = 0.5;
    EXPECT_EQ(g.ToSvg(), "<linearGradient id=\"\" x1=\"50.00%\" y1=\"0.00%\" x2=\"50.00%\" y2=\"100.00%\">"
                         "<stop offset=\"0%\" stop-color=\"#000000\"/>"
                         "<stop offset=\"100%\" stop-color=\"#FFFFFF\" stop-opacity=\"0.50\"/></linearGradient>");
    GradientData radial = makeGradient(GradientData::Radial, 0);
    EXPECT_TRUE(radial.ToSvg().StartsWith(
        "<radialGradient id=\"SVGID_1_\" cx=\"40.00%\" cy=\"60.00%\" r=\"35.00%\"><stop offset=\"0%\" "
        "stop-color=\"#123456\"/><stop offset=\"25%\" stop-color=\"#FF0000\" stop-opacity=\"0.50\"/>"));
}

// The text holds end points with two decimals and no angle, so the angle is worked out again on
// reading and may differ slightly; hence the tolerance of 0.05 degrees.
TEST(GradientText, RoundTripKeepsStopsAndAngle)
{
    for (double angle : {0.0, 30.0, 45.0, 90.0, 135.5, 180.0, 200.25, 270.0, 359.9}) {
        const GradientData g = makeGradient(GradientData::Linear, angle);
        GradientData back;
        ASSERT_TRUE(GradientData::FromSvg(g.ToSvg(), back)) << angle;
        EXPECT_EQ(back.type, GradientData::Linear);
        EXPECT_EQ(back.id, "SVGID_1_");
        double diff = std::fabs(back.angle - angle);
        // Angles wrap: if 0 came back as 359.98, the plain difference would be 359.98, and the
        // shorter way round makes it 0.02.
        diff = std::min(diff, 360.0 - diff);
        EXPECT_LT(diff, 0.05) << angle << " came back as " << back.angle;
        expectSameStops(g, back);
    }
    const GradientData radial = makeGradient(GradientData::Radial, 0);
    GradientData back;
    ASSERT_TRUE(GradientData::FromSvg(radial.ToSvg(), back));
    EXPECT_EQ(back.type, GradientData::Radial);
    EXPECT_DOUBLE_EQ(back.cx, 40);
    EXPECT_DOUBLE_EQ(back.cy, 60);
    EXPECT_DOUBLE_EQ(back.r, 35);
    expectSameStops(radial, back);
    EXPECT_TRUE(back.isSameAs(radial));
}

TEST(GradientText, ReadsTheFormsOfOtherWriters)
{
    const char* stops = "<stop offset=\"0\" stop-color=\"#ff0000\"/><stop offset=\"1\" stop-color=\"#0000ff\"/>";
    // Expected values are in percent of the box, so x2="1" becomes 100. Linear rows expect 50 for
    // cx, cy and r, which their texts do not set; the end points in radial rows are not checked.
    // The angle follows from the end points: (0, 100) to (0, 0) points up, which is 270. A
    // transform moves the end points: the quarter turn takes (0, 50) to (50, 0), and the shift by
    // .1 .2 takes (100, 50) to (110, 70), beyond the box and not clamped.
    const struct {
        wxString text;
        int type;
        double angle, cx, cy, r, x1, y1, x2, y2;
    } cases[] = {
        // Plain numbers are fractions of the box.
        {wxString("<linearGradient x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">") + stops + "</linearGradient>", 0, 45, 50, 50,
         50, 0, 0, 100, 100},
        {wxString("<radialGradient cx=\"0.5\" cy=\"0.5\" r=\"0.5\">") + stops + "</radialGradient>", 1, 0, 50, 50, 50,
         0, 0, 100, 100},
        {wxString("<radialGradient cx=\"50%\" cy=\"50%\" r=\"50%\">") + stops + "</radialGradient>", 1, 0, 50, 50, 50,
         0, 0, 100, 100},
        // Only the whole name counts: fr is not r, and the order of attributes does not matter.
        {wxString("<radialGradient fr=\"10%\" cx=\"30%\" fx=\"1\" cy=\"20%\" r=\"40%\">") + stops + "</radialGradient>",
         1, 0, 30, 20, 40, 0, 0, 100, 100},
        // White space around the text and around "=", single quotes.
        {wxString("\n  <linearGradient x1 = '0%' y1='100%' x2=\"0%\" y2=\"0%\">") + stops + "</linearGradient>\n", 0,
         270, 50, 50, 50, 0, 100, 0, 0},
        // An identity gradientTransform changes nothing; a rotation about the centre turns it.
        {wxString(
             "<linearGradient x1=\"0%\" y1=\"50%\" x2=\"100%\" y2=\"50%\" gradientTransform=\"matrix(1 0 0 1 0 0)\">") +
             stops + "</linearGradient>",
         0, 0, 50, 50, 50, 0, 50, 100, 50},
        {wxString(
             "<linearGradient x1=\"0%\" y1=\"50%\" x2=\"100%\" y2=\"50%\" gradientTransform=\"rotate(90 .5 .5)\">") +
             stops + "</linearGradient>",
         0, 90, 50, 50, 50, 50, 0, 50, 100},
        {wxString(
             "<linearGradient x1=\"0%\" y1=\"50%\" x2=\"100%\" y2=\"50%\" gradientTransform=\"translate(.1 .2)\">") +
             stops + "</linearGradient>",
         0, 0, 50, 50, 50, 10, 70, 110, 70},
    };
    for (const auto& c : cases) {
        GradientData g;
        ASSERT_TRUE(GradientData::FromSvg(c.text, g)) << c.text;
        EXPECT_EQ(g.type, c.type) << c.text;
        EXPECT_NEAR(g.angle, c.angle, 1e-9) << c.text;
        EXPECT_NEAR(g.cx, c.cx, 1e-9) << c.text;
        EXPECT_NEAR(g.cy, c.cy, 1e-9) << c.text;
        EXPECT_NEAR(g.r, c.r, 1e-9) << c.text;
        if (c.type == 0) {
            EXPECT_NEAR(g.x1, c.x1, 1e-9) << c.text;
            EXPECT_NEAR(g.y1, c.y1, 1e-9) << c.text;
            EXPECT_NEAR(g.x2, c.x2, 1e-9) << c.text;
            EXPECT_NEAR(g.y2, c.y2, 1e-9) << c.text;
        }
        ASSERT_EQ(g.stops.size(), 2u);
        EXPECT_EQ(g.stops[0].color.GetRGB(), wxColour(255, 0, 0).GetRGB());
    }
}

// Sorting by offset turns the order 100%, 0%, 50%, 150% into 0, 0.5, 1, 1.5, without cutting the
// last one to 1. A missing colour reads as black, a colour may lack its #, and an opacity that is
// no number counts as 1.
TEST(GradientText, StopsAreSortedAndReadLeniently)
{
    GradientData g;
    ASSERT_TRUE(GradientData::FromSvg("<linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">"
                                      "<stop offset=\"100%\" stop-color=\"#00FF00\"/>"
                                      "<stop offset=\"0%\" stop-opacity=\"50%\"/>"
                                      "<stop offset=\"50%\" stop-color=\"0000ff\" stop-opacity=\"0.25\"/>"
                                      "<stop offset=\"150%\" stop-color=\"#FFFFFF\" stop-opacity=\"junk\"/>"
                                      "</linearGradient>",
                                      g));
    ASSERT_EQ(g.stops.size(), 4u);
    const double offsets[] = {0, 0.5, 1, 1.5};
    const double opacities[] = {0.5, 0.25, 1, 1};
    const unsigned long rgb[] = {wxColour(0, 0, 0).GetRGB(), wxColour(0, 0, 255).GetRGB(), wxColour(0, 255, 0).GetRGB(),
                                 wxColour(255, 255, 255).GetRGB()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(g.stops[i].offset, offsets[i]) << i;
        EXPECT_DOUBLE_EQ(g.stops[i].opacity, opacities[i]) << i;
        EXPECT_EQ(g.stops[i].color.GetRGB(), rgb[i]) << i;
    }
}

TEST(GradientText, RejectedTextLeavesRecordUntouched)
{
    const wxString two = "<stop offset=\"0\" stop-color=\"#000000\"/><stop offset=\"1\" stop-color=\"#FFFFFF\"/>";
    // Tag names are matched in full and by case, and one stop is not enough. A stop colour that is
    // present must be readable: #f00, red and #00000G reject the whole text, although a missing
    // colour or an unreadable opacity is accepted. The last two texts leave the start tag or a
    // quoted value unclosed.
    const wxString rejected[] = {
        "",
        "garbage",
        "<linearGradient x1=\"0\" y1=\"0\" y2=\"0\">" + two + "</linearGradient>",             // no x2
        "<linearGradient x1=\"0\" y1=\"0\" x2=\"1px\" y2=\"0\">" + two + "</linearGradient>",  // not a number
        "<linearGradient x1=\"nan\" y1=\"0\" x2=\"1\" y2=\"0\">" + two + "</linearGradient>",
        "<radialGradient cx=\"0\" cy=\"0\" fr=\"1\">" + two + "</radialGradient>",  // fr is no r
        "<LinearGradient x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">" + two + "</LinearGradient>",
        "<linearGradientX x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">" + two + "</linearGradientX>",
        "<pattern x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">" + two + "</pattern>",
        "<linearGradient x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\"#000000\"/></linearGradient>",
        "<linearGradient x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\"#f00\"/>"
        "<stop offset=\"1\" stop-color=\"#000000\"/></linearGradient>",
        "<linearGradient x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\"red\"/>"
        "<stop offset=\"1\" stop-color=\"#000000\"/></linearGradient>",
        "<linearGradient x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\"#00000G\"/>"
        "<stop offset=\"1\" stop-color=\"#000000\"/></linearGradient>",
        "<linearGradient x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"",
        "<linearGradient x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0><stop offset=\"0\"/><stop offset=\"1\"/>",
    };
    // The starting record is radial, with its own angle and id, so a field taken over from a
    // rejected linear text would show.
    GradientData original = makeGradient(GradientData::Radial, 12);
    original.id = "keep-me";
    for (const wxString& text : rejected) {
        GradientData g = original;
        EXPECT_FALSE(GradientData::FromSvg(text, g)) << text;
        // Checked apart from isSameAs, which ignores the identifier.
        EXPECT_EQ(g.id, "keep-me") << text;
        EXPECT_EQ(g.type, GradientData::Radial) << text;
        EXPECT_TRUE(g.isSameAs(original)) << text;
    }
}

TEST(GradientText, AttributeHelpers)
{
    // xoffset stands before offset, so a search for the bare letters would find the wrong
    // attribute; data-x has an equals sign inside its value.
    const wxString tag = "<stop xoffset=\"9\" offset = '40%' stop-color=\"#FF0000\" data-x=\"a=b\"/>";
    wxString value;
    ASSERT_TRUE(GradientData::extractAttr(tag, "offset", value));
    EXPECT_EQ(value, "40%");
    ASSERT_TRUE(GradientData::extractAttr(tag, "data-x", value));
    EXPECT_EQ(value, "a=b");
    // color is only the tail of stop-color and does not count as a match.
    EXPECT_FALSE(GradientData::extractAttr(tag, "color", value));
    EXPECT_FALSE(GradientData::extractAttr(tag, "", value));

    double number = -1;
    bool percent = false;
    ASSERT_TRUE(GradientData::attrToDouble(tag, "offset", number, &percent));
    EXPECT_DOUBLE_EQ(number, 40);
    EXPECT_TRUE(percent);
    ASSERT_TRUE(GradientData::attrToDouble(tag, "xoffset", number, &percent));
    // A plain number is taken as a fraction and scaled, so 9 becomes 900, while 40% stays 40; both
    // results are in percent and the flag tells which form was read.
    EXPECT_DOUBLE_EQ(number, 900);
    EXPECT_FALSE(percent);
    // Set back to -1 to show that a failed read leaves the output as it was.
    number = -1;
    EXPECT_FALSE(GradientData::attrToDouble(tag, "stop-color", number, &percent));
    EXPECT_EQ(number, -1);
}

// A single-quoted id can hold a double quote. The record keeps the raw characters and ToSvg
// escapes them, since it writes ids between double quotes.
TEST(GradientText, OddIdentifierStaysWellFormed)
{
    GradientData g;
    ASSERT_TRUE(GradientData::FromSvg(
        "<linearGradient id='a\"b<c' x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\"/><stop offset=\"1\"/></linearGradient>",
        g));
    EXPECT_EQ(g.id, "a\"b<c");
    EXPECT_TRUE(g.ToSvg().StartsWith("<linearGradient id=\"a&quot;b&lt;c\" x1="));
}

// A linear gradient is compared by its angle and not by its end points, so the changed x2 makes no
// difference. Assigning a to b again between the groups keeps their differences apart.
TEST(GradientEquality, StopOpacityCountsIdentifierDoesNot)
{
    const GradientData a = makeGradient(GradientData::Linear, 30);
    GradientData b = a;
    b.id = "other";
    b.x2 = 3;
    EXPECT_TRUE(a.isSameAs(b));
    b.stops[2].opacity = 0.01;
    EXPECT_FALSE(a.isSameAs(b));
    b = a;
    // The angle is compared with a tolerance: a difference of 1e-7 passes as equal, one of about
    // 1e-3 does not.
    b.angle += 1e-7;
    EXPECT_TRUE(a.isSameAs(b));
    b.angle += 1e-3;
    EXPECT_FALSE(a.isSameAs(b));
    b = a;
    b.type = GradientData::Radial;
    EXPECT_FALSE(a.isSameAs(b));
    b = a;
    b.stops.pop_back();
    EXPECT_FALSE(a.isSameAs(b));
}

}  // namespace
