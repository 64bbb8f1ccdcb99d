/*
 * Feeds attribute texts to the property parsers and checks what a caller gets back: whether the
 * text was accepted, which value came out, and what the object holds after a refusal. The tests
 * are mostly tables walked under SCOPED_TRACE, so a failure names its text. Where a refusal
 * matters, the object is first given a value that no accepted row expects, which tells a kept
 * value from a fresh one. Single values survive a refused text, while lists and path data are
 * replaced by what was read before the error. Later tests go on to resolve lengths against a
 * viewport and to fit a viewBox or image.
 */
#include "svgelement.h"
#include "svgproperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace wxlunasvg;

namespace {

// In rows with ok false, value and rest are placeholders: the test then only checks that the input
// did not move.
struct NumberCase {
    const char* text;
    bool ok;
    float value;
    // What must be left in the view once the number is taken, so that the caller can go on with a
    // unit or the next number.
    const char* rest;
};

TEST(NumberGrammar, ParseNumber)
{
    // An "e" is read as an exponent only if it cannot start a unit: "2em" and "3ex" stop at 2 and
    // 3, while "1ea" is refused as a broken exponent. A point needs a digit after it, so "5."
    // fails, and a second point ends the number, so "1.5.5" gives 1.5 and leaves ".5". The largest
    // float is about 3.4e38, hence "3.4e38" passes and "1e39" is refused instead of becoming
    // infinity.
    const NumberCase cases[] = {
        {".5", true, 0.5f, ""},
        {"-.5", true, -0.5f, ""},
        {"+3", true, 3, ""},
        {"12.25px", true, 12.25f, "px"},
        {"1e2", true, 100, ""},
        {"1E-2", true, 0.01f, ""},
        {"2em", true, 2, "em"},
        {"3ex", true, 3, "ex"},
        {"1e", true, 1, "e"},  // one byte left: not an exponent
        {"1e+", false, 0, ""},
        {"5.", false, 0, ""},
        {"5.e1", false, 0, ""},
        {"1ea", false, 0, ""},
        {"1.5.5", true, 1.5f, ".5"},
        {"+", false, 0, ""},
        {"-", false, 0, ""},
        {"", false, 0, ""},
        {"x", false, 0, ""},
        {"1e39", false, 0, ""},
        {"1e99999999999", false, 0, ""},
        {"3.4e38", true, 3.4e38f, ""},
        {"1-2", true, 1, "-2"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        // parseNumber moves the start of this view past what it read, so each row needs a new one.
        std::string_view input(c.text);
        // No row expects -42, so a parser that reports success without storing a number is caught.
        float value = -42;
        EXPECT_EQ(parseNumber(input, value), c.ok);
        if (c.ok) {
            EXPECT_FLOAT_EQ(value, c.value);
            EXPECT_EQ(input, c.rest);
        } else {
            EXPECT_EQ(input, c.text);  // left where it was
        }
    }
}

// For refused rows value and units are not read; the length must then still hold what it was built
// with.
struct LengthCase {
    const char* text;
    LengthNegativeMode mode;
    bool ok;
    float value;
    LengthUnits units;
};

TEST(Lengths, UnitsAndFailures)
{
    constexpr auto A = LengthNegativeMode::Allow;
    constexpr auto F = LengthNegativeMode::Forbid;
    // Absolute units are turned into pixels at 96 to the inch: 72pt, 2.54cm and 25.4mm are one
    // inch each, and 1pc is a sixth of it, 16. Percent, em and ex keep their unit, because they
    // need a context to resolve. "1e" is a number for parseNumber but fails here, since the "e"
    // left over is no unit. "3e38in" fails although 3e38 fits a float: times 96 it does not.
    const LengthCase cases[] = {
        {"12", A, true, 12, LengthUnits::None},     {" 12 ", A, true, 12, LengthUnits::None},
        {"1in", A, true, 96, LengthUnits::Px},      {"1pc", A, true, 16, LengthUnits::Px},
        {"2.54cm", A, true, 96, LengthUnits::Px},   {"25.4mm", A, true, 96, LengthUnits::Px},
        {"72pt", A, true, 96, LengthUnits::Px},     {"7px", A, true, 7, LengthUnits::Px},
        {"50%", A, true, 50, LengthUnits::Percent}, {"1em", A, true, 1, LengthUnits::Em},
        {"2ex", A, true, 2, LengthUnits::Ex},       {"1e2", A, true, 100, LengthUnits::None},
        {"1e", A, false, 0, LengthUnits::None},     {"1 px", A, false, 0, LengthUnits::None},
        {"1PX", A, false, 0, LengthUnits::None},    {"", A, false, 0, LengthUnits::None},
        {"-5", F, false, 0, LengthUnits::None},     {"-5", A, true, -5, LengthUnits::None},
        {"3e38in", A, false, 0, LengthUnits::None},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The pair of -1 and Em is expected by no accepted row, so a refused parse that touches
        // either half shows up below.
        Length length(-1, LengthUnits::Em);
        EXPECT_EQ(length.parse(c.text, c.mode), c.ok);
        if (c.ok) {
            // Converting units divides and multiplies, as in 2.54 / 2.54 * 96, so a small rounding
            // error is allowed.
            EXPECT_NEAR(length.value(), c.value, 1e-4f);
            EXPECT_EQ(length.units(), c.units);
        } else {
            EXPECT_EQ(length.value(), -1);
            EXPECT_EQ(length.units(), LengthUnits::Em);
        }
    }
}

TEST(Lengths, ResolveAgainstViewportAndFont)
{
    auto svg = SVGElement::create(nullptr, ElementID::Svg);
    svg->setAttribute("viewBox", "0 0 300 400");
    // The pointer returned by addChild points into the tree, so svg has to outlive rect and the
    // contexts built on it.
    auto* rect = static_cast<SVGElement*>(svg->addChild(SVGElement::create(nullptr, ElementID::Rect)));
    rect->setFontSize(10);
    const LengthContext context(rect);
    // Diagonal percentages refer to sqrt((w * w + h * h) / 2): for 300 by 400 that is
    // sqrt(125000), about 353.553.
    EXPECT_NEAR(context.valueForLength(Length(100, LengthUnits::Percent), LengthDirection::Diagonal), 353.553f, 0.01f);
    EXPECT_FLOAT_EQ(context.valueForLength(Length(50, LengthUnits::Percent), LengthDirection::Horizontal), 150);
    EXPECT_FLOAT_EQ(context.valueForLength(Length(25, LengthUnits::Percent), LengthDirection::Vertical), 100);
    EXPECT_FLOAT_EQ(context.valueForLength(Length(2, LengthUnits::Em), LengthDirection::Horizontal), 20);
    // One ex counts as half the font size, so 2ex at size 10 is 2 * 10 / 2 = 10.
    EXPECT_FLOAT_EQ(context.valueForLength(Length(2, LengthUnits::Ex), LengthDirection::Horizontal), 10);
    EXPECT_FLOAT_EQ(context.valueForLength(Length(7, LengthUnits::Px), LengthDirection::Horizontal), 7);
    // With bounding box units a percentage becomes a plain fraction and the viewBox of 300 by 400
    // plays no part.
    const LengthContext boxContext(rect, Units::ObjectBoundingBox);
    EXPECT_FLOAT_EQ(boxContext.valueForLength(Length(50, LengthUnits::Percent), LengthDirection::Horizontal), 0.5f);

    // Without an svg ancestor the viewport is 300 by 150.
    auto lone = SVGElement::create(nullptr, ElementID::Rect);
    EXPECT_FLOAT_EQ(LengthContext(lone.get()).viewportDimension(LengthDirection::Vertical), 150);
    // An svg ancestor without viewBox resolves its own width and height.
    auto sized = SVGElement::create(nullptr, ElementID::Svg);
    sized->setAttribute("width", "64");
    sized->setAttribute("height", "50%");
    auto* inner = static_cast<SVGElement*>(sized->addChild(SVGElement::create(nullptr, ElementID::Rect)));
    EXPECT_FLOAT_EQ(LengthContext(inner).viewportDimension(LengthDirection::Horizontal), 64);
    // The percentage height of the outermost svg is taken from the default viewport: 50% of 150 is
    // 75.
    EXPECT_FLOAT_EQ(LengthContext(inner).viewportDimension(LengthDirection::Vertical), 75);
}

TEST(Angles, UnitsAndOrientKeywords)
{
    // A full turn is 360 degrees or 400 grad, so 100grad is 90, and 1rad is 180 / pi. The unit
    // must follow the number directly, and the keywords are case-sensitive.
    const struct {
        const char* text;
        bool ok;
        float value;
        SVGAngle::OrientType type;
    } cases[] = {
        {"90", true, 90, SVGAngle::OrientType::Angle},
        {"90deg", true, 90, SVGAngle::OrientType::Angle},
        {"1turn", true, 360, SVGAngle::OrientType::Angle},
        {"100grad", true, 90, SVGAngle::OrientType::Angle},
        {"1rad", true, 57.2957763671875f, SVGAngle::OrientType::Angle},
        {"auto", true, 0, SVGAngle::OrientType::Auto},
        {" auto-start-reverse ", true, 0, SVGAngle::OrientType::AutoStartReverse},
        {"90 deg", false, 0, SVGAngle::OrientType::Angle},
        {"Auto", false, 0, SVGAngle::OrientType::Angle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SVGAngle angle(PropertyID::Orient);
        // Gives the object a known angle first: a refused text must keep 12, while "auto" must put
        // the value back to 0 instead of leaving 12 beside the new type.
        angle.parse("12");
        EXPECT_EQ(angle.parse(c.text), c.ok);
        EXPECT_NEAR(angle.value(), c.ok ? c.value : 12.f, 1e-3f);
        EXPECT_EQ(angle.orientType(), c.type);
    }
}

TEST(Enumerations, KeywordsAreExact)
{
    SVGEnumeration<Units> units(PropertyID::GradientUnits, Units::ObjectBoundingBox);
    EXPECT_TRUE(units.parse(" userSpaceOnUse "));
    EXPECT_EQ(units.value(), Units::UserSpaceOnUse);
    // A match that ignored case would switch the value to ObjectBoundingBox, which the next check
    // would notice.
    EXPECT_FALSE(units.parse("objectboundingbox"));
    EXPECT_EQ(units.value(), Units::UserSpaceOnUse);
    // The starting value differs from the keyword parsed next, so the check cannot pass on the
    // default alone.
    SVGEnumeration<SpreadMethod> spread(PropertyID::SpreadMethod, SpreadMethod::Pad);
    EXPECT_TRUE(spread.parse("repeat"));
    EXPECT_EQ(spread.value(), SpreadMethod::Repeat);
    SVGEnumeration<MarkerUnits> markerUnits(PropertyID::MarkerUnits, MarkerUnits::StrokeWidth);
    EXPECT_TRUE(markerUnits.parse("userSpaceOnUse"));
    EXPECT_EQ(markerUnits.value(), MarkerUnits::UserSpaceOnUse);
}

TEST(Numbers, PercentageNumberAndPoint)
{
    // A percentage is divided by 100 and the result is clamped to 0..1: "2" becomes 1 and "-3%"
    // becomes 0. A blank before the percent sign makes the text invalid.
    const struct {
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {"0.5", true, 0.5f},   {"50%", true, 0.5f}, {"2", true, 1},      {"-3%", true, 0},
        {"5 %", false, 0.25f}, {"", false, 0.25f},  {"x", false, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SVGNumberPercentage offset(PropertyID::Offset, 0.25f);
        EXPECT_EQ(offset.parse(c.text), c.ok);
        EXPECT_FLOAT_EQ(offset.value(), c.value);
    }

    SVGNumber number(PropertyID::Opacity, 1);
    EXPECT_TRUE(number.parse(" 0.25 "));
    // The number itself is readable, but the "x" after it refuses the whole text and 0.25 stays.
    EXPECT_FALSE(number.parse("0.5x"));
    EXPECT_FLOAT_EQ(number.value(), 0.25f);

    SVGPoint point(PropertyID::Unknown);
    EXPECT_TRUE(point.parse(" 1 2 "));
    // This type takes blanks between its two numbers and no comma, unlike the point list below.
    // The y of 2 from the first parse must remain.
    EXPECT_FALSE(point.parse("3,4"));
    EXPECT_FLOAT_EQ(point.value().y, 2);
}

TEST(Lists, PointsNumbersAndLengths)
{
    // A point is stored only once both coordinates are read, so "10,20 30" fails but keeps its
    // first pair. Inside a pair a separator is required, which refuses "10-20"; between pairs a
    // minus sign is enough, so "1,2-3,4" gives two points.
    const struct {
        const char* text;
        bool ok;
        std::vector<float> coordinates;
    } points[] = {
        {"10,20 30,40", true, {10, 20, 30, 40}},
        {"10,20 30", false, {10, 20}},
        {"10-20", false, {}},
        {"1,2-3,4", true, {1, 2, -3, 4}},
        {"  ", true, {}},
        {"1 2,", true, {1, 2}},
    };
    for (const auto& c : points) {
        SCOPED_TRACE(c.text);
        SVGPointList list(PropertyID::Points);
        // Fills the list with three points, so that any left over from an earlier parse would show
        // up in the result, also after a refused text.
        list.parse("9 9 9 9 9 9");
        EXPECT_EQ(list.parse(c.text), c.ok);
        // Flattened into plain floats so that a whole list is compared at once and printed in full
        // when it differs.
        std::vector<float> got;
        for (const Point& p : list.values()) {
            got.push_back(p.x);
            got.push_back(p.y);
        }
        EXPECT_EQ(got, c.coordinates);
    }

    // Here a sign or a second point can start the next number: "1-2" is 1 and -2, and ".5-.5e1" is
    // 0.5 and -5. Only one comma may stand between numbers, so "1,,2" fails after the 1. "1e 2"
    // yields nothing, because the text after the "e" is no exponent.
    const struct {
        const char* text;
        bool ok;
        std::vector<float> values;
    } numbers[] = {
        {"1 2,3", true, {1, 2, 3}},
        {"1-2", true, {1, -2}},
        {"  ", true, {}},
        {"1 x", false, {1}},
        {"+1,.5-.5e1\t2E0 ", true, {1, 0.5f, -5, 2}},
        {"1e 2", false, {}},
        {"1,,2", false, {1}},
        {"1.5.5", true, {1.5f, 0.5f}},
        {"1e39", false, {}},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.text);
        SVGNumberList list(PropertyID::Rotate);
        EXPECT_EQ(list.parse(c.text), c.ok);
        EXPECT_EQ(list.values(), c.values);
    }

    // Only the number of lengths is compared; units may be mixed, as in "1 2%,3em". An item that
    // is no length ends the list, so "1 x 3" keeps one.
    const struct {
        const char* text;
        bool ok;
        size_t count;
    } lengths[] = {
        {" 1 2", true, 0}, {"1,,2", true, 1}, {"1 2%,3em", true, 3}, {"1 x 3", false, 1}, {"", true, 0},
    };
    for (const auto& c : lengths) {
        SCOPED_TRACE(c.text);
        SVGLengthList list(PropertyID::X, LengthDirection::Horizontal, LengthNegativeMode::Allow);
        EXPECT_EQ(list.parse(c.text), c.ok);
        EXPECT_EQ(list.values().size(), c.count);
    }
}

TEST(ViewBox, FourNumbersWithSeparators)
{
    // Exactly four numbers are needed, with blanks allowed around them; a fifth number or a
    // negative width refuses the text.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"0,0,32,32", true},   {"0 0,32 32", true}, {" 0 0 32 32 ", true},  {"0 0 32-32", false},
        {"0 0 -32 32", false}, {"0 0 32", false},   {"0 0 32 32 1", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The starting width of 3 differs from the 32 of the accepted rows, so the width alone
        // tells whether the old rectangle was kept.
        SVGRect viewBox(PropertyID::ViewBox, Rect(1, 2, 3, 4));
        EXPECT_EQ(viewBox.parse(c.text), c.ok);
        EXPECT_FLOAT_EQ(viewBox.value().w, c.ok ? 32.f : 3.f);
    }
}

TEST(Transforms, FailedParseKeepsThePreviousValue)
{
    SVGTransform transform(PropertyID::Transform);
    EXPECT_TRUE(transform.parse("translate(5)"));
    // The text starts with a valid scale, which must not be applied: the value would then have 2
    // in a. Unlike lists and path data, a transform is taken whole or not at all.
    EXPECT_FALSE(transform.parse("scale(2) bogus"));
    EXPECT_FLOAT_EQ(transform.value().e, 5);
    EXPECT_FLOAT_EQ(transform.value().a, 1);
}

TEST(AspectRatio, Keywords)
{
    using A = SVGPreserveAspectRatio::AlignType;
    using M = SVGPreserveAspectRatio::MeetOrSlice;
    // Without a second word the scale is meet, and with "none" a following "slice" has no effect.
    // The two words must be separated by a blank, and nothing may follow them.
    const struct {
        const char* text;
        bool ok;
        A align;
        M scale;
    } cases[] = {
        {"xMidYMid slice", true, A::xMidYMid, M::Slice},    {"none slice", true, A::None, M::Meet},
        {" xMaxYMin ", true, A::xMaxYMin, M::Meet},         {"xMinYMax meet", true, A::xMinYMax, M::Meet},
        {"XMidYMid", false, A::xMinYMin, M::Slice},         {"xMidYMidslice", false, A::xMinYMin, M::Slice},
        {"xMidYMid slice x", false, A::xMinYMin, M::Slice}, {"", false, A::xMinYMin, M::Slice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SVGPreserveAspectRatio ratio(PropertyID::PreserveAspectRatio);
        // No accepted row expects this pair. It also shows that a text without meet or slice
        // resets the scale to Meet and does not keep the earlier Slice.
        ratio.parse("xMinYMin slice");
        EXPECT_EQ(ratio.parse(c.text), c.ok);
        EXPECT_EQ(ratio.alignType(), c.align);
        EXPECT_EQ(ratio.meetOrSlice(), c.scale);
    }
}

TEST(AspectRatio, Fitting)
{
    // The axis scales are 100 / 10 = 10 and 100 / 20 = 5. Meet takes 5, so the drawing is 50 wide
    // and the free 50 shifts it by 0, 25 or 50. Slice takes 10, so the drawing is 200 high and the
    // surplus 100 shifts it by 0, -50 or -100. The clip is in viewBox units: half of the 20 stays
    // visible, starting at 5 for the middle and 10 for the end.
    const struct {
        const char* text;
        Transform expected;
        Rect clip;
    } cases[] = {
        // A 10 by 20 viewBox into a 100 by 100 viewport.
        {"xMidYMid meet", Transform(5, 0, 0, 5, 25, 0), Rect(0, 0, 10, 20)},
        {"xMinYMin meet", Transform(5, 0, 0, 5, 0, 0), Rect(0, 0, 10, 20)},
        {"xMaxYMax meet", Transform(5, 0, 0, 5, 50, 0), Rect(0, 0, 10, 20)},
        {"xMidYMid slice", Transform(10, 0, 0, 10, 0, -50), Rect(0, 5, 10, 10)},
        {"xMinYMax slice", Transform(10, 0, 0, 10, 0, -100), Rect(0, 10, 10, 10)},
        {"none", Transform(10, 0, 0, 5, 0, 0), Rect(0, 0, 10, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SVGPreserveAspectRatio ratio(PropertyID::PreserveAspectRatio);
        ASSERT_TRUE(ratio.parse(c.text));
        const Transform t = ratio.getTransform(Rect(0, 0, 10, 20), Size(100, 100));
        EXPECT_FLOAT_EQ(t.a, c.expected.a);
        EXPECT_FLOAT_EQ(t.d, c.expected.d);
        EXPECT_FLOAT_EQ(t.e, c.expected.e);
        EXPECT_FLOAT_EQ(t.f, c.expected.f);
        const Rect clip = ratio.getClipRect(Rect(0, 0, 10, 20), Size(100, 100));
        EXPECT_FLOAT_EQ(clip.x, c.clip.x);
        EXPECT_FLOAT_EQ(clip.y, c.clip.y);
        EXPECT_FLOAT_EQ(clip.w, c.clip.w);
        EXPECT_FLOAT_EQ(clip.h, c.clip.h);
    }

    // An offset viewBox moves by its origin.
    SVGPreserveAspectRatio ratio(PropertyID::PreserveAspectRatio);
    // Both axes scale by 20 / 10 = 2 and leave no free space, so the shift comes from the origin
    // alone: -5 * 2 = -10.
    const Transform shifted = ratio.getTransform(Rect(5, 5, 10, 10), Size(20, 20));
    EXPECT_FLOAT_EQ(shifted.e, -10);
}

TEST(AspectRatio, ImageRectangles)
{
    // A 20 by 10 image in a 100 by 100 viewport.
    SVGPreserveAspectRatio meet(PropertyID::PreserveAspectRatio);
    Rect dst(0, 0, 100, 100);
    Rect src(0, 0, 20, 10);
    // Both rectangles are passed to be changed. Meet shrinks dst: the scale is min(100 / 20, 100 /
    // 10) = 5, so the image is 100 by 50 and is centred at y 25.
    meet.transformRect(dst, src);
    EXPECT_FLOAT_EQ(dst.h, 50);
    EXPECT_FLOAT_EQ(dst.y, 25);
    EXPECT_FLOAT_EQ(dst.w, 100);

    SVGPreserveAspectRatio slice(PropertyID::PreserveAspectRatio);
    ASSERT_TRUE(slice.parse("xMaxYMid slice"));
    dst = Rect(0, 0, 100, 100);
    src = Rect(0, 0, 20, 10);
    // Slice cuts src and leaves dst whole: at scale 10 the viewport shows 10 of the 20 image
    // columns, and xMax picks the right half, from x 10.
    slice.transformRect(dst, src);
    EXPECT_FLOAT_EQ(src.w, 10);
    EXPECT_FLOAT_EQ(src.x, 10);
    EXPECT_FLOAT_EQ(dst.w, 100);

    SVGPreserveAspectRatio none(PropertyID::PreserveAspectRatio);
    ASSERT_TRUE(none.parse("none"));
    dst = Rect(0, 0, 100, 100);
    none.transformRect(dst, src);
    EXPECT_FLOAT_EQ(dst.h, 100);
}

// As SVG draws path data with an error: what came before the error.
TEST(PathData, DataWithAnErrorKeepsWhatCameBeforeIt)
{
    SVGPath d(PropertyID::D);
    EXPECT_TRUE(d.value().isNull());
    EXPECT_TRUE(d.parse("M0 0 L10 10"));
    // The last L has no coordinates. The width of 20 checked next comes from this text, so the
    // earlier path of width 10 was replaced although the parse failed.
    EXPECT_FALSE(d.parse("M0 0 L20 20 L"));
    EXPECT_FLOAT_EQ(d.value().boundingRect().w, 20);
    // Path data must begin with a move, so nothing precedes the error and the path becomes null.
    EXPECT_FALSE(d.parse("L5 5"));
    EXPECT_TRUE(d.value().isNull());
    // Empty data is no error and gives an empty path.
    EXPECT_TRUE(d.parse(""));
    EXPECT_TRUE(d.value().isEmpty());
}

TEST(Strings, TrimmedAndAlwaysAccepted)
{
    SVGString href(PropertyID::Href);
    EXPECT_TRUE(href.parse("  #a \n"));
    EXPECT_EQ(href.value(), "#a");
    // An empty text is a value like any other: it replaces the earlier "#a".
    EXPECT_TRUE(href.parse(""));
    EXPECT_EQ(href.value(), "");
}

}  // namespace
