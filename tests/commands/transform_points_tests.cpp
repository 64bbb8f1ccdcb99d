// The three ways points lists are rewritten (move; resize and reflect; rotate and matrix) on
// lists as files write them, and on lists that must be left alone; hostile parameters.
#include "command_harness.h"
#include "transform_test_support.h"

#include "CommandsMatrix.h"
#include "CommandsMove.h"
#include "CommandsReflect.h"
#include "CommandsResize.h"
#include "CommandsRotate.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Elements = std::vector<wxlunasvg::Element>;

std::string polygonIcon(const std::string& points)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><polygon id=\"q\" points=\"" + points +
           "\"/></svg>";
}

// Runs the command made for the loaded polygon; the points after execute, and checks that
// undo gives the text back.
std::string pointsAfter(const std::string& points, const std::function<std::unique_ptr<Command>(const Elements&)>& make)
{
    // This bypasses the shared harness: the list is loaded unsanitised, so the element still holds
    // the text exactly as given, and undo must bring back that very spelling, such as 1,2,3,4 and
    // not 1,2 3,4.
    RecordingHost host;
    EXPECT_TRUE(host.loadUnsanitised(polygonIcon(points)));
    const Elements elements{host.element("q")};
    std::unique_ptr<Command> command = make(elements);
    std::string after;
    // The points are read between execute and undo. An exception in any step fails the test, and
    // one in execute leaves the result empty.
    EXPECT_NO_THROW({
        (void)command->execute();
        after = elements[0].getAttribute("points");
        command->undo();
    });
    EXPECT_EQ(elements[0].getAttribute("points"), points);
    return after;
}

std::unique_ptr<Command> moveBy(const Elements& e)
{
    return std::make_unique<MoveCommand>(e, snapshotsOf(e), 1.0f, 2.0f);
}

std::unique_ptr<Command> stretchTwice(const Elements& e)
{
    const std::vector<floatBox> boxes = exactBoxesOf(e);
    const floatBox from = unionOfBoxes(boxes);
    const floatBox to{from.x1, from.y1, from.x1 + 2 * (from.x2 - from.x1), from.y2};
    return std::make_unique<ResizeCommand>(e, snapshotsOf(e), boxes, from, to, false);
}

// With 0 the box is mirrored left to right: x becomes x1 + x2 - x and y stays, so 1,2 3,4 turns
// into 3,2 1,4.
std::unique_ptr<Command> reflect(const Elements& e)
{
    return std::make_unique<ReflectCommand>(e, snapshotsOf(e), exactBoxesOf(e), 0);
}

// The turn is about the centre of the box: 0,0 10,0 has its centre at 5,0, so 0,0 goes to 5,-5 and
// 10,0 to 5,5.
std::unique_ptr<Command> turn90(const Elements& e)
{
    return std::make_unique<RotateCommand>(e, snapshotsOf(e), exactBoxesOf(e), 90.0);
}

// The last two values of this matrix are a shift by 1,2, the same as in moveBy, so both commands
// share one expected column.
std::unique_ptr<Command> shift(const Elements& e)
{
    return std::make_unique<MatrixTransformCommand>(e, snapshotsOf(e), exactBoxesOf(e), 1, 0, 0, 1, 1, 2);
}

// Spaces and commas are read alike as separators, and each result is written as pairs with a comma
// inside and a space between. Stretching 1,2,3,4 doubles the box width from 2 to 4, so x 3 becomes
// 5. In the last list 1e-5 is written as 0 and 2e1 as 20.
TEST(TransformPoints, ListsAsFilesWriteThem)
{
    const struct {
        const char* points;
        const char* moved;
        const char* stretched;
        const char* reflected;
        const char* turned;
    } cases[] = {
        {"0 0 10 0", "1,2 11,2", "0,0 20,0", "10,0 0,0", "5,-5 5,5"},
        {"1,2,3,4", "2,4 4,6", "1,2 5,4", "3,2 1,4", "3,2 1,4"},
        // One point: a box without extent, so resizing and reflecting leave it where it is.
        {"1e-5,2e1", "1,22", "0,20", "0,20", "0,20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(pointsAfter(c.points, moveBy), c.moved);
        EXPECT_EQ(pointsAfter(c.points, stretchTwice), c.stretched);
        EXPECT_EQ(pointsAfter(c.points, reflect), c.reflected);
        EXPECT_EQ(pointsAfter(c.points, turn90), c.turned);
        EXPECT_EQ(pointsAfter(c.points, shift), c.moved);
    }
}

TEST(TransformPoints, ListsThatCannotBeReadKeepTheirPoints)
{
    // These have an odd count of numbers, letters in place of numbers, a stray letter between two
    // good pairs, and 4e39, which exceeds the largest float of about 3.4e38. The readable start of
    // a list must not be rewritten alone.
    for (const char* points : {"1,2 3", "0 0 10", "a,b c,d", "1,2 x 3,4", "1,2 3,4e39"}) {
        SCOPED_TRACE(points);
        for (const auto& make : {moveBy, stretchTwice, reflect, turn90, shift})
            EXPECT_EQ(pointsAfter(points, make), points);
    }
}

TEST(TransformPoints, HostileParametersChangeNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::string fixture = readFixture("commands/kinds.svg");
    // Seven shapes of the fixture go into one command, so a bad value that slips through for one
    // kind of shape changes the text.
    auto all = [](RecordingHost& host) {
        Elements elements;
        for (const char* id : {"rect", "circle", "ellipse", "line", "polyline", "polygon", "path"})
            elements.push_back(host.element(id));
        return elements;
    };
    // Where a case has several values only one is bad, and no element may take the good ones, such
    // as a shift by 1 in y while x is NaN. The factor 1e300 is a finite double but no float can
    // hold it, so a finiteness check before narrowing would not stop it.
    const struct {
        const char* name;
        std::function<std::unique_ptr<Command>(const Elements&)> make;
    } cases[] = {
        {"move nan", [=](const Elements& e) { return std::make_unique<MoveCommand>(e, snapshotsOf(e), nan, 1.0f); }},
        {"move inf", [=](const Elements& e) { return std::make_unique<MoveCommand>(e, snapshotsOf(e), 1.0f, -inf); }},
        {"resize nan box",
         [=](const Elements& e) {
             const auto boxes = exactBoxesOf(e);
             return std::make_unique<ResizeCommand>(e, snapshotsOf(e), boxes, unionOfBoxes(boxes),
                                                    floatBox{0, 0, nan, 10}, true);
         }},
        {"resize inf box",
         [=](const Elements& e) {
             const auto boxes = exactBoxesOf(e);
             return std::make_unique<ResizeCommand>(e, snapshotsOf(e), boxes, unionOfBoxes(boxes),
                                                    floatBox{0, 0, inf, 10}, true);
         }},
        {"rotate nan",
         [=](const Elements& e) {
             return std::make_unique<RotateCommand>(e, snapshotsOf(e), exactBoxesOf(e), double(nan));
         }},
        {"rotate inf",
         [=](const Elements& e) {
             return std::make_unique<RotateCommand>(e, snapshotsOf(e), exactBoxesOf(e), double(inf));
         }},
        {"matrix nan",
         [=](const Elements& e) {
             return std::make_unique<MatrixTransformCommand>(e, snapshotsOf(e), exactBoxesOf(e), 1, 0, 0, 1,
                                                             double(nan), 0);
         }},
        {"matrix inf",
         [=](const Elements& e) {
             return std::make_unique<MatrixTransformCommand>(e, snapshotsOf(e), exactBoxesOf(e), double(inf), 0, 0, 1,
                                                             0, 0);
         }},
        {"matrix beyond float",
         [=](const Elements& e) {
             return std::make_unique<MatrixTransformCommand>(e, snapshotsOf(e), exactBoxesOf(e), 1e300, 0, 0, 1, 0, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, fixture, [&](RecordingHost& h) { return c.make(all(h)); });
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.text1, result.text0);
    }
}

}  // namespace
