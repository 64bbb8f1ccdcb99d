// The style bar's window-free decisions: the pointer position text, when the position fields
// show, the box a position edit sends, which field values are used, what a colour choice adds
// to the recent lists and where a change goes.
#include <gtest/gtest.h>

#include "ControlBarValues.h"
#include "Globals.h"
#include "decimal_comma_locale.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Checks the style bar's decisions as plain function calls, from values typed or picked to the
// text, box, size or command they lead to. Most cases are tables of input and expected result. The
// tests on RecentChoices work on global lists: recordColorChoice takes a target and a colour, and
// puts either the colour or that target's current gradient at the front of its list. The number
// text is checked under a second locale as well, because the C library's decimal separator follows
// LC_NUMERIC.
TEST(ControlBarValues, MousePositionTextStacksXOverYWithOneDecimalAndAPointWhateverTheLocale)
{
    struct Case {
        floatPoint point;
        const char* expected;
    };
    // An x of -10000 gives no text. -9999.96 also rounds to -10000.0 but is shown, so the value is
    // tested before rounding. -7.25 lies exactly between two texts and goes to the even digit,
    // -7.2.
    const Case cases[] = {
        {{12.46f, 3.0f}, "12.5\n3.0"},        {{-0.04f, 0.0f}, "-0.0\n0.0"},       {{-10000.0f, 55.0f}, ""},
        {{-9999.96f, 0.0f}, "-10000.0\n0.0"}, {{1024.0f, -7.25f}, "1024.0\n-7.2"},
    };
    // The decimal point pass comes first, so its cases are checked even where the skip below ends
    // the test.
    for (bool comma : {false, true}) {
        DecimalCommaLocale german;
        if (comma && !german.active())
            GTEST_SKIP() << "de_DE.UTF-8 locale not available";
        // The locale object exists in both passes, so this one has to set the point after it has
        // been created.
        if (!comma)
            std::setlocale(LC_NUMERIC, "C");
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.expected << (comma ? " (decimal comma)" : ""));
            EXPECT_EQ(mousePositionText(c.point).ToStdString(), c.expected);
        }
    }
}

TEST(ControlBarValues, PositionFieldsHideOnlyWhenAllFourValuesAreZero)
{
    EXPECT_FALSE(positionFieldsShown(0, 0, 0, 0));
    // Negative zero compares equal to zero, so it does not make the fields appear.
    EXPECT_FALSE(positionFieldsShown(-0.0, 0, 0, -0.0));
    // One value per row differs from zero, each in another place. 1e-9 shows that there is no
    // tolerance around zero.
    const double one[4][4] = {{1, 0, 0, 0}, {0, -2, 0, 0}, {0, 0, 0.01, 0}, {0, 0, 0, 1e-9}};
    for (const auto& v : one) {
        SCOPED_TRACE(testing::Message() << v[0] << " " << v[1] << " " << v[2] << " " << v[3]);
        EXPECT_TRUE(positionFieldsShown(v[0], v[1], v[2], v[3]));
    }
}

TEST(ControlBarValues, PositionAndSizeSendTheCornersOfTheBox)
{
    // W = 50 typed on a box at 10, 20 of 30 x 40.
    const floatBox box = posAndSizeBox(10, 20, 50, 40);
    // The left and top edges stay and the far corner is position plus size: 10 + 50 = 60 and 20 +
    // 40 = 60.
    EXPECT_EQ(box.x1, 10.0f);
    EXPECT_EQ(box.y1, 20.0f);
    EXPECT_EQ(box.x2, 60.0f);
    EXPECT_EQ(box.y2, 60.0f);
    // The sums are single precision.
    const floatBox sum = posAndSizeBox(0.1f, 0, 0.2f, 0);
    EXPECT_EQ(sum.x2, 0.1f + 0.2f);
    const floatBox dragged{10.5f, 3, 20.5f, 7};
    EXPECT_EQ(boxWidth(dragged), 10.0f);
    EXPECT_EQ(boxHeight(dragged), 4.0f);
}

// Range is not judged here, so -1000 passes; only NaN and the infinities are turned away.
TEST(ControlBarValues, OnlyFiniteFieldValuesAreUsed)
{
    EXPECT_TRUE(isUsableFieldValue(0));
    EXPECT_TRUE(isUsableFieldValue(-1000));
    EXPECT_TRUE(isUsableFieldValue(11000));
    EXPECT_FALSE(isUsableFieldValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(isUsableFieldValue(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isUsableFieldValue(-std::numeric_limits<double>::infinity()));
    // strtod answers an overflow with infinity, so a typed number that is too large is refused
    // too.
    EXPECT_FALSE(isUsableFieldValue(std::strtod("1e999", nullptr)));
}

// Recording a choice changes the global recent lists and reads the global gradients, so all four
// are saved and put back around each test.
class RecentChoices : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_colors = gRecentColors;
        m_gradients = gRecentGradients;
        m_fillGradient = gGlobalFillGradient;
        m_strokeGradient = gGlobalStrokeGradient;
        // Two ordinary colours in a known order, to show moves to the front; the gradient list
        // starts empty so that its size counts what a test adds.
        gRecentColors = {wxColour(10, 20, 30), wxColour(40, 50, 60)};
        gRecentGradients.clear();
    }
    void TearDown() override
    {
        gRecentColors = m_colors;
        gRecentGradients = m_gradients;
        gGlobalFillGradient = m_fillGradient;
        gGlobalStrokeGradient = m_strokeGradient;
    }

private:
    std::vector<wxColour> m_colors;
    std::vector<GradientData> m_gradients;
    GradientData m_fillGradient;
    GradientData m_strokeGradient;
};

TEST_F(RecentChoices, BlackWhiteNoneAndCurrentColorNeverEnterTheRecentColours)
{
    const std::vector<wxColour> before = gRecentColors;
    // The last entry is the currentColor marker written out as numbers, as a palette would supply
    // it; it is recognised by value.
    const wxColour kept[] = {wxColour(0, 0, 0, 255), wxColour(255, 255, 255, 255), gColorMarkerNone,
                             gColorMarkerCurrentColor, wxColour(1, 0, 1, 0)};
    for (ColorTarget target : {ColorTarget::fill, ColorTarget::stroke})
        for (const wxColour& colour : kept) {
            SCOPED_TRACE(testing::Message() << colour.GetAsString(wxC2S_HTML_SYNTAX) << " alpha " << int(colour.Alpha())
                                            << " target " << int(target));
            recordColorChoice(target, colour);
            EXPECT_EQ(gRecentColors, before);
            EXPECT_TRUE(gRecentGradients.empty());
        }
}

TEST_F(RecentChoices, AnotherColourMovesToTheFront)
{
    // This colour is already second in the list. It moves to the front and the size stays at 2,
    // whereas the new colour below makes it 3.
    recordColorChoice(ColorTarget::fill, wxColour(40, 50, 60));
    EXPECT_EQ(gRecentColors, (std::vector<wxColour>{wxColour(40, 50, 60), wxColour(10, 20, 30)}));
    recordColorChoice(ColorTarget::stroke, wxColour(200, 0, 0, 128));
    ASSERT_EQ(gRecentColors.size(), 3u);
    EXPECT_EQ(gRecentColors.front(), wxColour(200, 0, 0, 128));
    // Nearly black is a colour of its own.
    recordColorChoice(ColorTarget::fill, wxColour(0, 0, 0, 254));
    EXPECT_EQ(gRecentColors.front(), wxColour(0, 0, 0, 254));
}

// The two gradients get different types so that the front entry shows which target it was copied
// from.
TEST_F(RecentChoices, TheGradientMarkerAddsTheTargetsGradient)
{
    gGlobalFillGradient = GradientData();
    gGlobalFillGradient.type = 0;
    gGlobalStrokeGradient = GradientData();
    gGlobalStrokeGradient.type = 1;
    const std::vector<wxColour> before = gRecentColors;
    recordColorChoice(ColorTarget::stroke, gColorMarkerGradient);
    ASSERT_EQ(gRecentGradients.size(), 1u);
    EXPECT_EQ(gRecentGradients.front().type, 1);
    // The gradient marker written as numbers: it has to add the fill's gradient and leave the
    // colour list alone.
    recordColorChoice(ColorTarget::fill, wxColour(1, 1, 0, 0));
    ASSERT_EQ(gRecentGradients.size(), 2u);
    EXPECT_EQ(gRecentGradients.front().type, 0);
    EXPECT_EQ(gRecentColors, before);
}

// True means the change is meant for the selection and the default keeps its value; false means
// the value was stored as the default. The same function serves numbers and colours.
TEST(ControlBarValues, AChangeGoesToTheSelectionOrBecomesTheDefault)
{
    int defaultCap = 0;
    EXPECT_TRUE(sendOrStoreDefault(true, 2, defaultCap));
    EXPECT_EQ(defaultCap, 0);
    EXPECT_FALSE(sendOrStoreDefault(false, 1, defaultCap));
    EXPECT_EQ(defaultCap, 1);
    wxColour defaultFill(255, 255, 255);
    // (1,0,1,0) from a palette is the currentColor marker, and stored as such.
    EXPECT_FALSE(sendOrStoreDefault(false, wxColour(1, 0, 1, 0), defaultFill));
    EXPECT_TRUE(isCurrentColorMarker(defaultFill));
    EXPECT_EQ(colorToAttributeText(defaultFill), "currentColor");
}

TEST(ControlBarValues, ViewToolCommands)
{
    // The last two tools have no command of their own and give 0.
    const std::pair<int, int> commands[] = {{6110, 6075}, {6111, 6073}, {6112, 6074},
                                            {6114, 6080}, {6113, 0},    {6007, 0}};
    for (const auto& [tool, command] : commands)
        EXPECT_EQ(hostCommandForViewTool(tool), command) << tool;
}

// Width and height are decided separately, each by the larger of the two sizes: 42 by 24 against
// 36 by 26 gives 42 by 26.
TEST(ControlBarValues, AFaceButtonGrowsWhereItsFrameNeedsMoreRoom)
{
    EXPECT_EQ(faceButtonSize(wxSize(38, 24), wxSize(34, 20)), wxSize(38, 24));
    EXPECT_EQ(faceButtonSize(wxSize(42, 24), wxSize(36, 22 + 4)), wxSize(42, 26));
    EXPECT_EQ(faceButtonSize(wxSize(38, 24), wxSize(46, 32)), wxSize(46, 32));
}

// Each text has as many digits as the range's limits need, with a minus sign where the range goes
// below zero. 9.999 at two decimals is written 10.00, so it needs two digits before the point. A
// range wholly below zero needs just the negative text.
TEST(ControlBarValues, WidestFieldTextsCoverTheRangeAtTheFieldsDecimals)
{
    struct Case {
        const char* name;
        NumberFieldRange range;
        std::vector<wxString> texts;
    };
    const Case cases[] = {
        {"position and size", kPositionFieldRange, {"-0000.00", "00000.00"}},
        {"stroke width", kStrokeWidthFieldRange, {"00.00"}},
        {"opacity", kOpacityFieldRange, {"000"}},
        {"rounding up adds a digit", {0, 9.999, 1, 2}, {"00.00"}},
        {"below zero only", {-25.5, -3, 1, 1}, {"-00.0"}},
        {"a fraction", {-0.5, 0.75, 0.25, 2}, {"-0.00", "0.00"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(widestFieldTexts(test.range), test.texts);
    }
    // The digit and the decimal separator can be replaced, for a font whose widest digit is
    // another one or a locale with a comma.
    EXPECT_EQ(widestFieldTexts(kPositionFieldRange, '8', ','), (std::vector<wxString>{"-8888,88", "88888,88"}));
}

}  // namespace
