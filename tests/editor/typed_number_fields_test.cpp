// What the number fields take from a typed text, without a window: a dialog's field refuses a
// text that is no number within its range (the dialog names it when OK is pressed), a style
// bar field keeps the value it holds for a text that is no number and brings a number beyond
// its range into it. A typo never becomes another number: "2,5" is 2.5, blanks around a
// number do not matter and "-0" is 0, in the C locale and under a decimal-comma locale alike.
#include <gtest/gtest.h>

#include "ControlBarValues.h"
#include "TypedNumber.h"
#include "decimal_comma_locale.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

enum class Taking {
    dialog,    // checkTypedNumber: refused unless one number within the range
    styleBar,  // typedNumberOrShown: the value held unless a number, brought into the range
};

struct Field {
    const char* name;
    NumberFieldLimits limits;
    Taking taking;
};

NumberFieldLimits limitsOf(const NumberFieldRange& range)
{
    return {range.min, range.max, unsigned(range.digits)};
}

// The fields' kinds of range: the style bar's own four, and the dialogs' (whole sizes, whole
// signed numbers, signed and unsigned decimals, a range that starts above zero).
const Field kFields[] = {
    {"style bar Stroke", limitsOf(kStrokeWidthFieldRange), Taking::styleBar},
    {"style bar Opacity", limitsOf(kOpacityFieldRange), Taking::styleBar},
    {"style bar X, Y, W and H", limitsOf(kPositionFieldRange), Taking::styleBar},
    {"size in pixels 8..512", {8, 512, 0}, Taking::dialog},
    {"colour value -100..100", {-100, 100, 0}, Taking::dialog},
    {"offset -20..20, 2 decimals", {-20, 20, 2}, Taking::dialog},
    {"matrix coefficient -1000..1000", {-1000, 1000, 2}, Taking::dialog},
    {"rotation angle -360..360, 1 decimal", {-360, 360, 1}, Taking::dialog},
    {"threshold 0.01..3", {0.01, 3, 2}, Taking::dialog},
    {"percent 1..1000", {1, 1000, 1}, Taking::dialog},
    {"gradient angle 0..360", {0, 360, 0}, Taking::dialog},
};

// What a field makes of a text: refused (nothing), or the value it takes.
struct Outcome {
    bool refused = false;
    double value = 0;
};

Outcome take(const Field& field, const std::string& text, double shown)
{
    const wxString typed = wxString::FromUTF8(text);
    if (field.taking == Taking::styleBar)
        return {false, typedNumberOrShown(typed, field.limits, shown)};
    double value = 0;
    if (checkTypedNumber(typed, field.limits, shown, value) != TypedNumber::valid)
        return {true, 0};
    return {false, value};
}

// What a field makes of the number `number` typed plainly.
Outcome takeNumber(const Field& field, double number)
{
    const NumberFieldLimits& l = field.limits;
    // A field of whole units takes the whole number it shows, rounded as its display rounds.
    if (l.digits == 0)
        number = std::nearbyint(number) + 0.0;
    if (field.taking == Taking::styleBar)
        return {false, std::clamp(number, l.min, l.max)};
    if (number < l.min || number > l.max)
        return {true, 0};
    return {false, number};
}

void checkEveryFieldAndInput()
{
    struct Input {
        const char* typed;
        bool number;      // false: no number at all
        double read = 0;  // the number it is, when it is one
    } inputs[] = {
        {"abc", false},  {"", false},      {"2,5", true, 2.5}, {"1e999", false},   {"nan", false},
        {"-0", true, 0}, {" 3 ", true, 3}, {"2.5", true, 2.5}, {"1,000.5", false}, {"2,5,0", false},
    };
    for (const Field& field : kFields) {
        // A value no input here reads as, nor displays as.
        const double shown = field.limits.max;
        for (const Input& input : inputs) {
            SCOPED_TRACE(std::string(field.name) + ", typed \"" + input.typed + "\"");
            const Outcome got = take(field, input.typed, shown);
            if (!input.number) {
                // Nothing changes: the dialog refuses the text, the style bar keeps its value.
                if (field.taking == Taking::dialog)
                    EXPECT_TRUE(got.refused);
                else
                    EXPECT_EQ(got.value, shown);
                continue;
            }
            const Outcome expected = takeNumber(field, input.read);
            EXPECT_EQ(got.refused, expected.refused);
            if (!expected.refused) {
                EXPECT_EQ(got.value, expected.value);
                EXPECT_FALSE(std::signbit(got.value)) << "no negative zero";
            }
        }
    }
}

TEST(TypedNumberFields, EveryKindOfFieldWithEveryInput)
{
    {
        SCOPED_TRACE("C locale");
        checkEveryFieldAndInput();
    }
    DecimalCommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "the German locale is not available";
    SCOPED_TRACE("German locale");
    checkEveryFieldAndInput();
}

// The reader on its own: what is one number and what is not.
TEST(TypedNumberFields, TheReader)
{
    const struct {
        const char* text;
        bool number;
        double value;
    } cases[] = {
        {"12.5", true, 12.5},  {" 3 ", true, 3},       {"\t7\n", true, 7},  {"2,5", true, 2.5},  {",5", true, 0.5},
        {"5,", true, 5},       {"-2,25", true, -2.25}, {"+4", true, 4},     {"1e3", true, 1000}, {"-0", true, 0},
        {"-0,0", true, 0},     {"", false, 0},         {" ", false, 0},     {"abc", false, 0},   {"nan", false, 0},
        {"inf", false, 0},     {"-inf", false, 0},     {"1e999", false, 0}, {"0x10", false, 0},  {"1,000.5", false, 0},
        {"1.000,5", false, 0}, {"2,5,0", false, 0},    {"2 5", false, 0},   {"7x", false, 0},    {"1.5.2", false, 0},
        {",", false, 0},       {"-", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<double> read = readTypedNumber(wxString::FromUTF8(c.text));
        ASSERT_EQ(read.has_value(), c.number);
        if (read) {
            EXPECT_EQ(*read, c.value);
            if (*read == 0)
                EXPECT_FALSE(std::signbit(*read)) << "no negative zero";
        }
    }
}

// A field confirmed as it shows its value changes nothing, even where its display rounded
// the value: the style bar's Stroke holding 0.333 shows 0.33, and Return there keeps 0.333.
TEST(TypedNumberFields, TheFieldsOwnDisplayKeepsTheValueItHolds)
{
    const NumberFieldLimits stroke = limitsOf(kStrokeWidthFieldRange);
    EXPECT_EQ(typedNumberOrShown("0.33", stroke, 0.333), 0.333);
    EXPECT_EQ(typedNumberOrShown("0,33", stroke, 0.333), 0.333);
    EXPECT_EQ(typedNumberOrShown("0.34", stroke, 0.333), 0.34);
    EXPECT_EQ(typedNumberOrShown("50", stroke, 0.333), 10) << "brought into the range";
    EXPECT_EQ(typedNumberOrShown("-1", stroke, 0.333), 0);
    const NumberFieldLimits opacity = limitsOf(kOpacityFieldRange);
    EXPECT_EQ(typedNumberOrShown("60", opacity, 60), 60);
    EXPECT_EQ(typedNumberOrShown("xyz", opacity, 60), 60);
}

}  // namespace
