// Filling, boolean operations, offsets, stroke outlines and simplification through the
// geometry engine, judged by the areas of what comes back as path data.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "Path.h"
#include "Shape.h"
#include "VectorHelpersLivarot.h"
#include "path_area.h"

namespace {

// The two squares, 10 by 10 each, overlap in the 5 by 5 corner from 5,5 to 10,10. The expected
// areas below are worked out from 100, 100 and 25, so moving a corner here changes them all.
constexpr const char* kSquareA = "M0,0 L10,0 L10,10 L0,10 z";
constexpr const char* kSquareB = "M5,5 L15,5 L15,15 L5,15 z";
// Outer and inner square drawn the same way round: under non-zero the hole fills.
constexpr const char* kRing = "M0,0 L30,0 L30,30 L0,30 z M10,10 L20,10 L20,20 L10,20 z";
// Ten units clear of the ring's right edge, so a union with the ring adds exactly its own area of
// 100.
constexpr const char* kAside = "M40,0 L50,0 L50,10 L40,10 z";

// Parses and fills in one step. A refusal is recorded with its reason but does not stop the test:
// the caller goes on with null, which the boolean bridge takes as a missing operand.
std::unique_ptr<Shape> filledShape(const wxString& data, float tolerance, const wxString& fillRule = wxString())
{
    Result<std::unique_ptr<Shape>> shape = newFilledShapeFromPathData_Livarot(data, tolerance, fillRule);
    EXPECT_TRUE(shape) << shape.reason();
    // The Result is moved from because the shape inside has a single owner; after this the caller
    // owns it.
    return shape ? std::move(shape).value() : nullptr;
}

// Fills both paths, combines them and returns the outcome as path data, so that areas can be
// measured on text. The fill rule applies to the first path alone; the second is filled under the
// default rule.
std::string combine(const char* first, const char* second, int operation, const wxString& firstRule = wxString())
{
    std::unique_ptr<Shape> a = filledShape(first, 0.05f, firstRule);
    std::unique_ptr<Shape> b = filledShape(second, 0.05f);
    Result<std::unique_ptr<Shape>> result = binaryOperationShape_Livarot(a.get(), b.get(), operation);
    EXPECT_TRUE(result.ok());
    // A refused result holds no shape to write, so the text stays empty; the failure has been
    // recorded just above.
    if (!result)
        return std::string();
    EXPECT_NE(result.value(), nullptr);
    return createSvgPathStringFromShape_Livarot(result.value().get()).ToStdString();
}

// A planar shape built by hand with its corners at `extent`: coordinates that no path data
// reaches, as the engine's own shapes could hold them.
std::unique_ptr<Shape> squareShapeAt(double extent)
{
    // AddPoint returns the index that AddEdge needs, so the points come first. The four edges run
    // head to tail and close the outline. ForceToPolygon then has the engine take the graph as
    // planar, which the refusal test undoes by resetting the kind.
    auto shape = std::make_unique<Shape>();
    const int a = shape->AddPoint(Geom::Point(0, 0)), b = shape->AddPoint(Geom::Point(extent, 0));
    const int c = shape->AddPoint(Geom::Point(extent, extent)), d = shape->AddPoint(Geom::Point(0, extent));
    shape->AddEdge(a, b);
    shape->AddEdge(b, c);
    shape->AddEdge(c, d);
    shape->AddEdge(d, a);
    shape->ForceToPolygon();
    return shape;
}

// One operation code with the area it must leave of squares A and B.
struct BooleanCase {
    int operation;
    double expectedArea;
};

// With A and B of 100 each and 25 shared: union 100 + 100 - 25 = 175, intersection 25, difference
// A without B 100 - 25 = 75, exclusion 175 - 25 = 150.
TEST(ShapeBridges, BooleanOperationsOfTwoSquares)
{
    const BooleanCase cases[] = {
        {0, 175.0},  {1, 25.0}, {2, 75.0}, {3, 150.0}, {7, 175.0},  // unknown codes unite
        {4, 175.0},  // the engine's cut and slice are not reachable from here
        {-1, 175.0},
    };
    for (const BooleanCase& c : cases)
        EXPECT_NEAR(pathDataArea(combine(kSquareA, kSquareB, c.operation)), c.expectedArea, 0.5) << c.operation;
}

// The ring's outer square is 900 and the inner one 100. Under even-odd the ring covers 800 and the
// square aside brings the union to 900; under non-zero the inner square is filled too, which gives
// 1000.
TEST(ShapeBridges, EvenOddRingKeepsItsHoleInAUnion)
{
    EXPECT_NEAR(pathDataArea(combine(kRing, kAside, 0, "evenodd")), 900.0, 0.5);
    // The rule's keyword is matched whatever its case and the blanks around it.
    EXPECT_NEAR(pathDataArea(combine(kRing, kAside, 0, " EvenOdd ")), 900.0, 0.5);
    EXPECT_NEAR(pathDataArea(combine(kRing, kAside, 0, "nonzero")), 1000.0, 0.5);
    EXPECT_NEAR(pathDataArea(combine(kRing, kAside, 0)), 1000.0, 0.5);
    // A word that names no rule, such as "inherit", falls back to non-zero, as the empty default
    // does above.
    EXPECT_EQ(fillRuleFromAttribute_Livarot("evenodd"), FillOddEven);
    EXPECT_EQ(fillRuleFromAttribute_Livarot("inherit"), FillNonZero);
}

// A null operand counts as an empty area. The order matters for the difference: A without nothing
// keeps 100, nothing without A leaves 0.
TEST(ShapeBridges, MissingAndEmptyOperands)
{
    std::unique_ptr<Shape> a = filledShape(kSquareA, 0.05f);
    const struct {
        int operation;
        bool firstMissing;
        double expectedArea;
    } cases[] = {{0, false, 100.0}, {2, false, 100.0}, {1, false, 0.0}, {0, true, 100.0}, {2, true, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operation << (c.firstMissing ? " first missing" : " second missing"));
        Result<std::unique_ptr<Shape>> result = c.firstMissing
                                                    ? binaryOperationShape_Livarot(nullptr, a.get(), c.operation)
                                                    : binaryOperationShape_Livarot(a.get(), nullptr, c.operation);
        ASSERT_TRUE(result.ok());
        // Even where nothing is left, as in the intersection with a missing operand, the result is
        // a shape without edges and not null.
        ASSERT_NE(result.value(), nullptr);
        EXPECT_NEAR(pathDataArea(createSvgPathStringFromShape_Livarot(result.value().get()).ToStdString()),
                    c.expectedArea, 0.5);
    }
    EXPECT_EQ(createSvgPathStringFromShape_Livarot(nullptr), "");
}

// The engine refuses one shape as both operands; the bridge answers with the sound result, the
// same as for two shapes of equal outline: a path united or intersected with itself is that
// path, and a difference or exclusion with itself is a real empty result, never a refusal.
TEST(ShapeBridges, OperationOfAPathWithItself)
{
    const struct {
        int operation;
        double expectedArea;
    } cases[] = {{0, 100.0}, {1, 100.0}, {2, 0.0}, {3, 0.0}};
    for (const auto& c : cases) {
        // Runs each code once with one pointer as both operands and once with two separate shapes
        // of the same outline, so both ways are held to the same answer.
        for (const bool sameShape : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.operation << (sameShape ? " same shape" : " equal shapes"));
            std::unique_ptr<Shape> a = filledShape(kSquareA, 0.05f);
            std::unique_ptr<Shape> b = filledShape(kSquareA, 0.05f);
            // Written out before the operation, so that the comparison below has the operand's
            // text as it was when it went in.
            const std::string original = createSvgPathStringFromShape_Livarot(a.get()).ToStdString();
            Result<std::unique_ptr<Shape>> result =
                binaryOperationShape_Livarot(a.get(), sameShape ? a.get() : b.get(), c.operation);
            ASSERT_TRUE(result.ok());
            ASSERT_NE(result.value(), nullptr);
            const std::string data = createSvgPathStringFromShape_Livarot(result.value().get()).ToStdString();
            EXPECT_NEAR(pathDataArea(data), c.expectedArea, 0.5);
            // A union or intersection must give back the very same text, not just the same area.
            // For the empty results the edges are counted, since leftover edges that enclose
            // nothing would also measure 0.
            if (c.expectedArea > 0.0)
                EXPECT_EQ(data, original);
            else
                EXPECT_EQ(result.value()->numberOfEdges(), 0);
        }
    }
}

// Operands the engine cannot take come back refused, with no shape that a caller could write
// over the user's paths as if it were an empty result.
TEST(ShapeBridges, RefusedOperationsReportTheirStatus)
{
    std::unique_ptr<Shape> square = filledShape(kSquareA, 0.05f);
    std::unique_ptr<Shape> raw = squareShapeAt(10.0);
    raw->kind = 0;  // a raw graph that was never made planar
    std::unique_ptr<Shape> huge = squareShapeAt(1e12);
    // The table borrows plain pointers; the three owners above must outlive the loop.
    const struct {
        const char* name;
        Shape* first;
        Shape* second;
    } cases[] = {
        {"raw graph second", square.get(), raw.get()},
        {"raw graph first", raw.get(), square.get()},
        {"beyond the engine's range", square.get(), huge.get()},
    };
    for (const auto& c : cases) {
        // All four codes are tried, as a refusal must not depend on which operation was asked for.
        for (int operation = 0; operation < 4; ++operation) {
            SCOPED_TRACE(testing::Message() << c.name << ", operation " << operation);
            Result<std::unique_ptr<Shape>> result = binaryOperationShape_Livarot(c.first, c.second, operation);
            EXPECT_FALSE(result.ok());
            EXPECT_EQ(result.reason(), kLivarotInputRefused);
        }
    }
}

// The fourth argument decides between filling and stroking: at 0 the square's inside comes back
// with its area of 100.
TEST(ShapeBridges, FilledOrStrokedShapeOfAPath)
{
    std::unique_ptr<Path> square(newPathFromSvgPath_Livarot(kSquareA));
    std::unique_ptr<Shape> filled = newFilledShapeFromPath_Livarot(square.get(), 0.05f, 0.0f, "", "", "");
    ASSERT_NE(filled, nullptr);
    EXPECT_NEAR(pathDataArea(createSvgPathStringFromShape_Livarot(filled.get()).ToStdString()), 100.0, 0.5);

    // Above 0.001 the width strokes: a thin band around the square, and the band of a line.
    std::unique_ptr<Shape> band = newFilledShapeFromPath_Livarot(square.get(), 0.05f, 0.01f, "", "", "");
    ASSERT_NE(band, nullptr);
    // The band's area is only about 40 × 0.01 = 0.4, less than the tolerance used for areas here,
    // so the edges are counted instead. The filled square needs 4; a band has an inner and an
    // outer outline.
    EXPECT_GT(band->numberOfEdges(), 4);
    std::unique_ptr<Path> line(newPathFromSvgPath_Livarot("M0,0 L10,0"));
    std::unique_ptr<Shape> lineBand = newFilledShapeFromPath_Livarot(line.get(), 0.05f, 2.0f, "BUTT", "", "");
    ASSERT_NE(lineBand, nullptr);
    // Butt caps end with the line: 10 × 2 = 20. Square caps add half the width at both ends: 12 ×
    // 2 = 24. The keywords are given in mixed case on purpose of the check, as case must not
    // matter.
    EXPECT_NEAR(pathDataArea(createSvgPathStringFromShape_Livarot(lineBand.get()).ToStdString()), 20.0, 0.5);
    std::unique_ptr<Shape> squareCaps = newFilledShapeFromPath_Livarot(line.get(), 0.05f, 2.0f, "Square", "", "");
    EXPECT_NEAR(pathDataArea(createSvgPathStringFromShape_Livarot(squareCaps.get()).ToStdString()), 24.0, 0.5);
}

// Null stands for "no usable answer" and a shape without edges for "an area of nothing". Callers
// rely on the difference, so the two must not be merged.
TEST(ShapeBridges, NoShapeWithoutCommandsOrUsableParameters)
{
    std::unique_ptr<Path> empty(newPathFromSvgPath_Livarot(""));
    EXPECT_EQ(newFilledShapeFromPath_Livarot(empty.get(), 0.05f, 0.0f, "", "", ""), nullptr);
    EXPECT_EQ(newFilledShapeFromPath_Livarot(nullptr, 0.05f, 0.0f, "", "", ""), nullptr);
    std::unique_ptr<Path> square(newPathFromSvgPath_Livarot(kSquareA));
    EXPECT_EQ(newFilledShapeFromPath_Livarot(square.get(), 0.0f, 0.0f, "", "", ""), nullptr);
    EXPECT_EQ(newFilledShapeFromPath_Livarot(square.get(), NAN, 0.0f, "", "", ""), nullptr);
    EXPECT_EQ(newFilledShapeFromPath_Livarot(square.get(), 0.05f, INFINITY, "", "", ""), nullptr);
    // Coordinates beyond the engine's range: refused, not an empty area that a union would drop.
    std::unique_ptr<Path> huge = newPathFromSvgPath_Livarot("M0,0 L1e30,0 L1e30,1e30 z");
    EXPECT_EQ(newFilledShapeFromPath_Livarot(huge.get(), 0.05f, 0.0f, "", "", ""), nullptr);
    // A path that encloses nothing is a real empty area.
    std::unique_ptr<Path> line = newPathFromSvgPath_Livarot("M0,0 L10,0");
    std::unique_ptr<Shape> flat = newFilledShapeFromPath_Livarot(line.get(), 0.05f, 0.0f, "", "", "");
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->numberOfEdges(), 0);
}

// The first two rows fail while the data is read: one is empty, the other starts with a curve and
// no move before it. The last two are read but cannot be filled, for a tolerance of 0 and for
// coordinates out of range. The texts are compared word for word.
TEST(ShapeBridges, ConversionFailuresGiveTheirTexts)
{
    const struct {
        const char* data;
        float tolerance;
        const char* message;
    } cases[] = {
        {"", 0.05f, "Failed to convert SVG path data to Livarot Path."},
        {"Q5,5 10,0", 0.05f, "Failed to convert SVG path data to Livarot Path."},
        {kSquareA, 0.0f, "Failed to Livarot Path to Livarot Shape."},
        {"M0,0 L1e30,0 L1e30,1e30 z", 0.05f, "Failed to Livarot Path to Livarot Shape."},
    };
    for (const auto& c : cases) {
        const Result<std::unique_ptr<Shape>> shape = newFilledShapeFromPathData_Livarot(c.data, c.tolerance);
        EXPECT_FALSE(shape.ok()) << c.data;
        EXPECT_EQ(shape.reason(), c.message) << c.data;
    }
}

// With mitred corners the side becomes 10 + 2d: 12² = 144, 8² = 64, 20² = 400, and at -6 nothing
// remains. Rounded corners would give about 143.1 at distance 1 and 378.5 at 5, both outside the
// tolerance.
TEST(TextOperations, OffsetGrowsAndShrinksWithMitredCorners)
{
    const struct {
        float distance;
        double expectedArea;
    } cases[] = {{1.0f, 144.0}, {-1.0f, 64.0}, {5.0f, 400.0}, {0.0f, 100.0}, {-6.0f, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const Result<std::string> offset = offsetPath(kSquareA, c.distance);
        ASSERT_TRUE(offset.ok());  // shrunk away is a real empty result
        EXPECT_NEAR(pathDataArea(offset.value()), c.expectedArea, 0.5);
    }
    EXPECT_NEAR(pathDataArea(offsetSVGPath_Livarot(kSquareA, 1.0, 1, 4.0).valueOr("").ToStdString()), 144.0, 0.5);
    // An even-odd ring keeps its hole, which grows as the ring shrinks.
    EXPECT_NEAR(pathDataArea(offsetPath(kRing, -1.0f, false, "evenodd").valueOr("")), 28.0 * 28.0 - 12.0 * 12.0, 0.5);
    // Under non-zero the inner square is no border of the area, so only the outer side shrinks,
    // from 30 to 28. Under even-odd the hole also grows, from 10 to 12.
    EXPECT_NEAR(pathDataArea(offsetPath(kRing, -1.0f).valueOr("")), 28.0 * 28.0, 0.5);
}

// Data and numbers that give the engine nothing to work on, and geometry it refuses, are
// reported as refused with a reason and no text, never as an empty result.
TEST(TextOperations, RefusedInputIsReportedAsRefused)
{
    const char* const huge = "M0,0 L1e30,0 L1e30,1e30 z";
    // The calls run while the table is being built; the loop only looks at their results.
    const struct {
        const char* name;
        Result<std::string> result;
    } cases[] = {
        {"offset of no data", offsetPath("", 1.0f)},
        {"offset by NaN", offsetPath(kSquareA, NAN)},
        {"offset of a fill without area", offsetPath("M0,0 L10,0", 1.0f)},
        {"offset beyond the engine's range", offsetPath(huge, 1.0f)},
        {"outline of no data", generateStrokeOutlinePath("", 2.0f, "", "", "")},
        {"outline of width 0", generateStrokeOutlinePath("M0,0 L10,0", 0.0f, "", "", "")},
        {"outline beyond the engine's range", generateStrokeOutlinePath(huge, 2.0f, "", "", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.result.ok());
        EXPECT_FALSE(c.result.reason().empty());
    }
    EXPECT_FALSE(offsetSVGPath_Livarot(kSquareA, INFINITY, 2, 4.0).ok());
}

// A line of length 10 and width 2 covers 20. Round caps add two half discs of radius 1, together
// π, and square caps add 4. Empty keywords act as butt caps.
TEST(TextOperations, StrokeOutlineCoversThePaintedArea)
{
    const struct {
        const char* data;
        const char* cap;
        const char* join;
        double expectedArea;
    } cases[] = {
        {"M0,0 L10,0", "butt", "miter", 20.0},
        {"M0,0 L10,0", "", "", 20.0},
        {"M0,0 L10,0", "square", "miter", 24.0},
        {"M0,0 L10,0", "round", "round", 20.0 + M_PI},
        // A closed square: the band between 12×12 and 8×8.
        {"M0,0 L10,0 L10,10 L0,10 z", "butt", "miter", 144.0 - 64.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.data << " " << c.cap);
        const Result<std::string> outline = generateStrokeOutlinePath(c.data, 2.0f, c.cap, c.join, "");
        EXPECT_TRUE(outline.ok());
        EXPECT_NEAR(pathDataArea(outline.valueOr("")), c.expectedArea, 0.5);
    }
}

TEST(TextOperations, SimplifyRefitsManySegmentsWithFewCurves)
{
    std::string circle = "M10,0";
    // The move to 10,0 is the point for i = 0 and the z draws the last side, so 99 lines make a
    // polygon of 100 corners.
    for (int i = 1; i < 100; ++i) {
        const double a = 2.0 * M_PI * i / 100.0;
        circle += " L" + std::to_string(10.0 * std::cos(a)) + "," + std::to_string(10.0 * std::sin(a));
    }
    circle += " z";
    const std::string simplified = simplifyPath(circle, 0.1f);
    Path path;
    parsePathData_Livarot(&path, simplified.c_str());
    // Read back from the text to count what was really written: fewer than 30 commands in place of
    // about 100, while the area may move by at most 1.
    EXPECT_LT(path.commands.size(), 30u);
    EXPECT_NEAR(pathDataArea(simplified), pathDataArea(circle), 1.0);
    EXPECT_NEAR(pathDataArea(simplifySVGPath_Livarot(kSquareA, 0.1f).ToStdString()), 100.0, 0.5);
    // Simplifying returns plain text without a status, so a tolerance of 0 and missing data both
    // show as an empty string.
    EXPECT_EQ(simplifyPath(circle, 0.0f), "");
    EXPECT_EQ(simplifyPath("", 0.1f), "");
}

// Checks only that the calls come back and write no "nan" or "inf"; the areas are left open. The
// rows include a number too large for a double, and corners near the limit of a float whose
// differences exceed it.
TEST(TextOperations, HostileDataEndsWithoutNumbersThatAreNotFinite)
{
    const char* hostile[] = {
        "M+1,+1",
        "M1e999,0",
        "M0,0 C1,1",
        "M0,0 L1e30,0 L1e30,1e30 z",
        "M0,0 L3e38,3e38 L-3e38,3e38 z",
        "M0,0 A1e30,1e-30 0 1 1 1,1",
        "M0 0 L0 0 L0 0 z",
    };
    for (const char* data : hostile) {
        // A refusal becomes empty text here and passes, since refusing such data is as good an
        // answer as finite numbers.
        const std::string results[] = {simplifyPath(data, 0.1f), offsetPath(data, 1.0f).valueOr(""),
                                       generateStrokeOutlinePath(data, 2.0f, "round", "round", "4").valueOr("")};
        for (const std::string& r : results) {
            EXPECT_EQ(r.find("nan"), std::string::npos) << data;
            EXPECT_EQ(r.find("inf"), std::string::npos) << data;
        }
        std::unique_ptr<Path> path = newPathFromSvgPath_Livarot(data);
        // The result is dropped at once; reaching the next row is the whole check. A null path
        // would do no harm, as the function answers null for it.
        newFilledShapeFromPath_Livarot(path.get(), 0.05f, 2.0f, "", "", "");
    }
}

}  // namespace
