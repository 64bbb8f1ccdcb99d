// Rewriting points lists and line end points between boxes.
#include <gtest/gtest.h>

#include "Globals.h"
#include "VectorHelpers.h"

#include <string>

namespace {

// The rewritten text, or the reason it was refused, so that a table compares either.
std::string text(const Result<std::string>& rewritten)
{
    return rewritten ? rewritten.value() : "refused: " + std::string(rewritten.reason().utf8_str());
}

class PointsRewriting : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = gDecimalPrecision;
        gDecimalPrecision = 2;
    }
    void TearDown() override { gDecimalPrecision = saved_; }

private:
    int saved_ = 2;
};

TEST_F(PointsRewriting, MovesEveryPairOfTheFlatList)
{
    struct Case {
        const char* points;
        const char* moved;  // by (0.5, -1)
    };
    const Case cases[] = {
        {"1,2 3,4", "1.5,1 3.5,3"},
        {"0 0 10 0", ".5,-1 10.5,-1"},  // two points either way
        {"1,2,3,4", "1.5,1 3.5,3"},
        {"  1 ,\t2\n\r3,4  ", "1.5,1 3.5,3"},
        {"1e1,2E-1", "10.5,-.8"},  // exponents belong to their number
        {"10-5", "10.5,-6"},       // a sign starts the next number
        {"-.5+.5", "0,-.5"},
        {"", ""},
        {"x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(movePolylinePointsV2(c.points, 0.5f, -1.0f)), c.moved) << c.points;
}

TEST_F(PointsRewriting, OddCountFailsAndHugeNumberKeepsTheText)
{
    for (const char* odd : {"1,2 3", "5", "1,2 3,4 5"}) {
        SCOPED_TRACE(odd);
        const Result<std::string> moved = movePolylinePointsV2(odd, 1, 1);
        EXPECT_FALSE(moved.ok());
        EXPECT_EQ(moved.reason(), "Invalid points attribute: unmatched coordinate pair.");
        EXPECT_EQ(text(transformPolylinePoints(odd, {0, 0, 1, 1}, {0, 0, 2, 2})), text(moved));
    }
    // Outside the float range: the element keeps its points. Underflow is just zero.
    EXPECT_EQ(text(movePolylinePointsV2("1e39,2 3,4", 1, 1)), "1e39,2 3,4");
    EXPECT_EQ(text(transformPolylinePoints("1,2 -4e40,4", {0, 0, 1, 1}, {0, 0, 2, 2})), "1,2 -4e40,4");
    EXPECT_EQ(text(movePolylinePointsV2("1e-60,2", 1, 1)), "1,3");
}

TEST_F(PointsRewriting, LongHostileTextsTakeOnePass)
{
    // Shapes of text that make a backtracking pattern matcher recurse once per character.
    const std::string digits(300000, '7');
    EXPECT_EQ(text(movePolylinePointsV2(digits + "," + digits, 1, 1)), digits + "," + digits);  // beyond float range
    const std::string signs(300000, '-');
    EXPECT_EQ(text(movePolylinePointsV2(signs + "1,2", 1, 1)), "0,3");
    const std::string points = [] {
        std::string text;
        for (int i = 0; i < 50000; ++i)
            text += "1.5,2.5 ";
        return text;
    }();
    const std::string moved = text(movePolylinePointsV2(points, 1, 1));
    EXPECT_EQ(moved.substr(0, 12), "2.5,3.5 2.5,");
    EXPECT_EQ(moved.size(), 50000u * 8 - 1);
}

TEST_F(PointsRewriting, MapsBetweenBoxes)
{
    struct Case {
        const char* points;
        floatBox source;
        floatBox target;
        const char* mapped;
    };
    const Case cases[] = {
        {"0,0 10,10 5,2", {0, 0, 10, 10}, {10, 20, 30, 60}, "10,20 30,60 20,28"},
        {"0,0 10,10", {0, 0, 10, 10}, {10, 0, 0, 10}, "10,0 0,10"},  // mirrored target
        {"5,0 5,10", {5, 0, 5, 10}, {7, 0, 7, 20}, "7,0 7,20"},      // zero width: shift only
        {"0,3 4,3", {0, 3, 4, 3}, {0, 1, 8, 1}, "0,1 8,1"},          // zero height
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(transformPolylinePoints(c.points, c.source, c.target)), c.mapped) << c.points;
    }

    float x1 = 5, y1 = 0, x2 = 5, y2 = 10;
    transformLinePointsInBoxes(x1, y1, x2, y2, {5, 0, 5, 10}, {7, 0, 7, 20});
    EXPECT_FLOAT_EQ(x1, 7);
    EXPECT_FLOAT_EQ(y1, 0);
    EXPECT_FLOAT_EQ(x2, 7);
    EXPECT_FLOAT_EQ(y2, 20);
    x1 = 0, y1 = 0, x2 = 10, y2 = 10;
    transformLinePointsInBoxes(x1, y1, x2, y2, {0, 0, 10, 10}, {10, 20, 30, 60});
    EXPECT_FLOAT_EQ(x1, 10);
    EXPECT_FLOAT_EQ(y1, 20);
    EXPECT_FLOAT_EQ(x2, 30);
    EXPECT_FLOAT_EQ(y2, 60);
}

TEST_F(PointsRewriting, EarlierVariantNeverThrows)
{
    EXPECT_EQ(movePolylinePoints("1,2 3,4 5", 1, 1), "2,3 4,5");
    EXPECT_EQ(movePolylinePoints("1e1,0", 0, 0), "10,0");
    EXPECT_EQ(movePolylinePoints("", 1, 1), "");
}

}  // namespace
