// Path data text: the number rule and the command texts.
#include "Path.h"
#include "SVGOStringStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>

namespace {

using P = Geom::Point;

std::string num(double d)
{
    Inkscape::SVGOStringStream s;
    s << d;
    return s.str();
}

// A numeric punctuation that a German or French interface would bring.
struct CommaPunct : std::numpunct<char> {
    // With this facet a stream that followed the global locale would group 1234 as 1.234 and write
    // 2.5 with a comma, either of which breaks path data.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

struct NumberCase {
    double value;
    char const* text;
};

// In these cases whole values within int range are printed in full, such as 1234567, while others
// are rounded to four significant digits: 12345.5 becomes 1.235e+04. The value 3e9 + 0.5 is not
// whole and takes the rounded form. 1234.5 is a tie and goes to the even digit, 1234, and negative
// zero loses its sign.
NumberCase const kNumbers[] = {
    {2.0, "2"},
    {2.5, "2.5"},
    {-0.25, "-0.25"},
    {0.1 + 0.2, "0.3"},
    {1.23456, "1.235"},
    {123.456, "123.5"},
    {0.00012346, "0.0001235"},
    {12345.5, "1.235e+04"},
    {9999.7, "1e+04"},
    {1234.5, "1234"},
    {-0.0, "0"},
    {12, "12"},
    {-3, "-3"},
    {0.5, "0.5"},
    {0.00001234, "1.234e-05"},
    {1e10, "1e+10"},
    {-2147483648.0, "-2147483648"},
    {3e9 + 0.5, "3e+09"},
    {1234567, "1234567"},
};

TEST(PathText, NumberRule)
{
    for (auto const& c : kNumbers)
        EXPECT_EQ(num(c.value), c.text) << c.value;
}

TEST(PathText, NumberRuleIgnoresTheGlobalLocale)
{
    // The locale takes ownership of the new facet, and global() returns the previous locale. The
    // checks below use EXPECT, so a failed one still reaches the line that restores it for later
    // tests.
    std::locale const old = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    for (auto const& c : kNumbers)
        EXPECT_EQ(num(c.value), c.text) << c.value;
    Path path;
    path.MoveTo(P(1234.5, -0.25));
    path.LineTo(P(12345.5, 2000));
    EXPECT_EQ(path.svg_dump_path(), "M 1234 -0.25 L 1.235e+04 2000 ");
    // Reading must ignore the locale too: here the dot is the thousands separator, so 2.5 would
    // otherwise not be read as a fraction.
    Inkscape::SVGIStringStream in("2.5 1000");
    double a = 0, b = 0;
    in >> a >> b;
    EXPECT_EQ(a, 2.5);
    EXPECT_EQ(b, 1000);
    std::locale::global(old);
}

TEST(PathText, NonFiniteNumbersNeverReachTheText)
{
    EXPECT_EQ(num(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(num(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(num(-std::numeric_limits<double>::infinity()), "0");
}

TEST(PathText, StripTrailingZeros)
{
    // Zeros go only when they end a fraction, and the point goes with them when nothing is left
    // after it. Zeros in 100.5 and in the exponent e+02 stay.
    struct {
        char const* in;
        char const* out;
    } const cases[] = {
        {"0.5000", "0.5"},         {"3.000e+02", "3e+02"}, {"1234.", "1234"},   {"12", "12"},
        {"1.230e-05", "1.23e-05"}, {"100.5", "100.5"},     {"-12.50", "-12.5"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(Inkscape::strip_trailing_zeros(c.in), c.out) << c.in;
}

TEST(PathText, CommandTexts)
{
    Path empty;
    EXPECT_EQ(empty.svg_dump_path(), "");

    Path triangle;
    triangle.MoveTo(P(0, 0));
    triangle.LineTo(P(4, 0));
    triangle.LineTo(P(4, 4));
    triangle.Close();
    EXPECT_EQ(triangle.svg_dump_path(), "M 0 0 L 4 0 L 4 4 z ");

    Path cubic;
    cubic.MoveTo(P(0, 0));
    cubic.CubicTo(P(1, 1), P(3, 0), P(0, 3));
    // Tangents become control points by a third: (0,0) + (3,0)/3 = (1,0) and (1,1) - (0,3)/3 =
    // (1,0).
    EXPECT_EQ(cubic.svg_dump_path(), "M 0 0 C 1 0 1 0 1 1 ");

    Path arc;
    arc.MoveTo(P(0, 0));
    // The last flag is written inverted: true, true comes out as 1 0, and false, false as 0 1.
    arc.ArcTo(P(10, 0), 5, 4.5, 30, true, true);
    arc.ArcTo(P(20, 0), 5, 5, 0, false, false);
    EXPECT_EQ(arc.svg_dump_path(), "M 0 0 A 5 4.5 30 1 0 10 0 A 5 5 0 0 1 20 0 ");

    // A forced point writes nothing and the cubic after it starts where the line ended.
    Path forced;
    forced.MoveTo(P(0, 0));
    forced.LineTo(P(3, 0));
    forced.ForcePoint();
    forced.CubicTo(P(6, 0), P(3, 3), P(3, -3));
    EXPECT_EQ(forced.svg_dump_path(), "M 0 0 L 3 0 C 4 1 5 1 6 0 ");
}

}  // namespace
