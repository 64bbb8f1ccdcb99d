// Reading SVG transform lists into matrices.
#include <gtest/gtest.h>

#include "TransformParser.h"

namespace {

// Checks that a transform list becomes a single matrix, that the matrix maps points in the order
// SVG prescribes, and that number lists are split correctly. Parsing is lenient: each text here
// returns true, with unknown items skipped and unreadable numbers taken as 0. The matrix sends (x,
// y) to (ax + cy + e, bx + dy + f), so a translation lands in e and f.
TEST(ParseTransform, ListsOfItems)
{
    // Turning by 90 degrees about (10, 10) moves the origin to (20, 0), hence e = 20 and f = 0. A
    // scale of 2 before translate(10) doubles the shift to 20, while the opposite order leaves it
    // at 10.
    const struct {
        const char* text;
        qbMatrix expected;
    } cases[] = {
        {"", {1, 0, 0, 1, 0, 0}},
        {"translate(10)", {1, 0, 0, 1, 10, 0}},
        {"translate(10,-20)", {1, 0, 0, 1, 10, -20}},
        {"scale(2)", {2, 0, 0, 2, 0, 0}},
        {"scale(2 3)", {2, 0, 0, 3, 0, 0}},
        {"rotate(90)", {0, 1, -1, 0, 0, 0}},
        {"rotate(90 10 10)", {0, 1, -1, 0, 20, 0}},
        {"rotate(90 10)", {0, 1, -1, 0, 0, 0}},  // two arguments: about the origin
        {"matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
        {"matrix(1,2,3)", {1, 0, 0, 1, 0, 0}},
        {"skewX(45)", {1, 0, 1, 1, 0, 0}},
        {"SKEWY(45)", {1, 1, 0, 1, 0, 0}},
        {"translate(10) scale(2)", {2, 0, 0, 2, 10, 0}},
        {"scale(2) translate(10)", {2, 0, 0, 2, 20, 0}},
        {"foo(3) translate(5)", {1, 0, 0, 1, 5, 0}},
        {"translate(10px, 4)", {1, 0, 0, 1, 10, 4}},
        {"translate(abc, 5)", {1, 0, 0, 1, 0, 5}},
        {"translate(nan 1e999)", {1, 0, 0, 1, 0, 0}},
        {"  translate ( 1 , , 2 )  ", {1, 0, 0, 1, 1, 2}},
        {"translate(1 2", {1, 0, 0, 1, 1, 2}},
        {"))((", {1, 0, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        // Starts with nines so that a field the parser leaves unset is noticed, above all where
        // the identity is expected.
        qbMatrix m{9, 9, 9, 9, 9, 9};
        EXPECT_TRUE(ParseTransform(c.text, m));
        EXPECT_NEAR(m.a, c.expected.a, 1e-12) << c.text;
        EXPECT_NEAR(m.b, c.expected.b, 1e-12) << c.text;
        EXPECT_NEAR(m.c, c.expected.c, 1e-12) << c.text;
        EXPECT_NEAR(m.d, c.expected.d, 1e-12) << c.text;
        EXPECT_NEAR(m.e, c.expected.e, 1e-12) << c.text;
        EXPECT_NEAR(m.f, c.expected.f, 1e-12) << c.text;
    }
}

// The other order would move (1, 0) to (11, 0) first and then turn it to (0, 11).
TEST(ParseTransform, MapsPointsWithLaterItemsFirst)
{
    qbMatrix m;
    ParseTransform("translate(10 0) rotate(90)", m);
    double x = 0, y = 0;
    mapPoint(m, 1, 0, x, y);  // rotate (1,0) to (0,1), then move right
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
}

// Separators in a row or at either end never produce an empty item. The items stay text, so the
// unit in 4px survives, and the minus inside 1e-5 does not split it.
TEST(SplitNumberList, RunsOfBlanksAndCommasSeparate)
{
    const struct {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"", {}},
        {" ,, \t", {}},
        {"1,2 3", {"1", "2", "3"}},
        {" 1, ,2\n\r\f4px ", {"1", "2", "4px"}},
        {"1e-5,-2", {"1e-5", "-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitNumberList(c.text), c.items);
    }
}

}  // namespace
