// ReflectCommand, RotateCommand and MatrixTransformCommand over every kind of the shared
// fixture, and their edge cases.
#include "command_harness.h"
#include "transform_test_support.h"

#include "CommandsMatrix.h"
#include "CommandsReflect.h"
#include "CommandsRotate.h"
#include "Selection.h"

#include <gtest/gtest.h>

#include "VectorHelpers.h"
#include <limits>

namespace {

// Keeps the order of the ids. The elements belong to the tree the host holds now, so call this
// only after loading, and again after another load.
std::vector<wxlunasvg::Element> elementsOf(RecordingHost& host, const std::vector<std::string>& ids)
{
    std::vector<wxlunasvg::Element> elements;
    for (const std::string& id : ids)
        elements.push_back(host.element(id));
    return elements;
}

// Captures ids and mode by value, because the maker runs after this function has returned.
// Elements, snapshots and boxes are taken only then, from the document loaded at that time. Mode 0
// mirrors left to right, mode 1 top to bottom.
CommandMaker reflectOf(std::vector<std::string> ids, int mode)
{
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        const auto elements = elementsOf(host, ids);
        return std::make_unique<ReflectCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), mode);
    };
}

// The angle is in degrees, and a positive one turns clockwise on the canvas. The elements turn
// together about the centre of their common box, not each about its own.
CommandMaker rotateOf(std::vector<std::string> ids, double angle)
{
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        const auto elements = elementsOf(host, ids);
        return std::make_unique<RotateCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), angle);
    };
}

// The six numbers are in SVG matrix order: x' = m[0]x + m[2]y + m[4] and y' = m[1]x + m[3]y +
// m[5].
CommandMaker matrixOf(std::vector<std::string> ids, std::array<double, 6> m)
{
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        const auto elements = elementsOf(host, ids);
        return std::make_unique<MatrixTransformCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), m[0],
                                                        m[1], m[2], m[3], m[4], m[5]);
    };
}

// An element id of the shared fixture and the exact line expected for it after each of the three
// commands.
struct KindCase {
    const char* id;
    const char* reflected;
    const char* rotated;
    const char* matrixed;
};

// A rect stays a rect and takes the box around its transformed corners: 10 by 4 turned by 30
// degrees gives width 10cos30 + 4sin30 = 10.66, and under the matrix 1.5*10 + 0.25*4 = 16. A
// circle is written as an ellipse, with radii scaled by the length of a matrix column: 2.5 *
// sqrt(1.5² + 0.5²) = 3.95. An ellipse keeps its axes upright, so rotation leaves its radii alone.
// For the group only the opening tag is compared.
const KindCase kKinds[] = {
    {"rect",
     R"x(<rect id="rect" fill="url(#fade)" stroke="#000000" stroke-width="1.5" x="10.12" y="16" width="10" height="4" rx="0.5"/>)x",
     R"x(<rect id="rect" fill="url(#fade)" stroke="#000000" stroke-width="1.5" x="9.79" y="13.77" width="10.66" height="8.46" rx="0.5"/>)x",
     R"x(<rect id="rect" fill="url(#fade)" stroke="#000000" stroke-width="1.5" x="13.19" y="19.06" width="16" height="9" rx="0.5"/>)x"},
    {"circle", R"x(<ellipse id="circle" fill="#00FF00" cx="10.12" cy="10" rx="2.5" ry="2.5"/>)x",
     R"x(<ellipse id="circle" fill="#00FF00" cx="10.12" cy="10" rx="2.5" ry="2.5"/>)x",
     R"x(<ellipse id="circle" fill="#00FF00" cx="15.69" cy="13.06" rx="3.95" ry="3.95"/>)x"},
    {"ellipse", R"x(<ellipse id="ellipse" fill="none" stroke="#0000FF" cx="20" cy="10.12" rx="10" ry="3"/>)x",
     R"x(<ellipse id="ellipse" fill="none" stroke="#0000FF" cx="20" cy="10.12" rx="1e1" ry="3"/>)x",
     R"x(<ellipse id="ellipse" fill="none" stroke="#0000FF" cx="30.47" cy="18.12" rx="15.81" ry="3.09"/>)x"},
    {"line", R"x(<line id="line" stroke="#000000" stroke-linecap="round" x1="10" y1="10.12" x2="1" y2="30"/>)x",
     R"x(<line id="line" stroke="#000000" stroke-linecap="round" x1="6.57" y1="9.21" x2="4.43" y2="30.92"/>)x",
     R"x(<line id="line" stroke="#000000" stroke-linecap="round" x1="1.97" y1="8.62" x2="10.5" y2="33"/>)x"},
    {"polyline", R"x(<polyline id="polyline" fill="none" stroke="#FF00FF" points="10.12,1 1,2 1.12,5"/>)x",
     R"x(<polyline id="polyline" fill="none" stroke="#FF00FF" points="2.61,-1.01 10.01,4.42 8.41,6.95"/>)x",
     R"x(<polyline id="polyline" fill="none" stroke="#FF00FF" points="4.25,-.5 17.69,5.06 16.75,8"/>)x"},
    {"polygon", R"x(<polygon id="polygon" fill="#FFFF00" opacity="0.5" points="30.5,20 20,20 25.5,28.12"/>)x",
     R"x(<polygon id="polygon" fill="#FFFF00" opacity="0.5" points="22.73,17.92 31.83,23.17 23,27.46"/>)x",
     R"x(<polygon id="polygon" fill="#FFFF00" opacity="0.5" points="28,28 43.75,33.25 33.47,38.62"/>)x"},
    {"path",
     R"x(<path id="path" fill="#00FFFF" fill-rule="evenodd" d="M10,20C10,18.34,8.21,17,6,17C3.79,17,2,18.34,2,20L3.5,24.12L8.5,24.12z"/>)x",
     R"x(<path id="path" fill="#00FFFF" fill-rule="evenodd" d="M2.82,18.08C3.65,16.64,5.87,16.37,7.78,17.48C9.69,18.58,10.57,20.64,9.74,22.08L6.39,24.89L2.05,22.39z"/>)x",
     R"x(<path id="path" fill="#00FFFF" fill-rule="evenodd" d="M1,19C1.41,17.34,4.43,16.9,7.75,18C11.07,19.1,13.41,21.34,13,23L9.72,26.37L2.22,23.87z"/>)x"},
    {"group", R"x(<g id="group">)x", R"x(<g id="group">)x", R"x(<g id="group">)x"},
};

TEST(TransformCommands, EveryKindTransformsAndUndoesExactly)
{
    const std::string fixture = readFixture("commands/kinds.svg");
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.id);
        const struct {
            const char* name;
            CommandMaker make;
            const char* line;
        } commands[] = {
            {"reflect", reflectOf({c.id}, 0), c.reflected},
            {"rotate", rotateOf({c.id}, 30.0), c.rotated},
            {"matrix", matrixOf({c.id}, {1.5, 0.5, -0.25, 1, 3, -2}), c.matrixed},
        };
        for (const auto& command : commands) {
            SCOPED_TRACE(command.name);
            // Declared inside the loop so that each host is gone before the next one registers;
            // only one may exist at a time.
            RecordingHost host;
            const HarnessResult result = runCommandHarness(host, fixture, command.make);
            EXPECT_TRUE(harnessPassed(result));
            // Compared as text, so number formatting counts as well: "1e1" and "10" would not
            // match.
            EXPECT_EQ(lineOf(result.text1, c.id), command.line);
        }
    }
}

// Round coordinates, so that the edge cases can be worked out by hand: a and b together span x 0
// to 30, flat and a span x 0 to 20, and the circle c covers 26 to 34 both ways.
const char* const kShapes = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 40\">"
                            "<rect id=\"a\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>"
                            "<rect id=\"b\" x=\"20\" y=\"0\" width=\"10\" height=\"10\"/>"
                            "<circle id=\"c\" cx=\"30\" cy=\"30\" r=\"4\"/>"
                            "<path id=\"diag\" d=\"M0,0L10,10\"/>"
                            "<path id=\"flat\" d=\"M0,20L20,20\"/>"
                            "<ellipse id=\"e\" cx=\"30\" cy=\"20\" rx=\"4\" ry=\"2\"/>"
                            "</svg>";

TEST(TransformCommands, EdgeCases)
{
    // Mirroring uses the union box: a and b span 0 to 30, so a moves to 30 - 0 - 10 = 20 and b to
    // 30 - 20 - 10 = 0. The square turned by 45 degrees grows to 10 * sqrt(2) = 14.14 about its
    // centre 5, so it starts at 5 - 7.07 = -2.07. Ellipse e and circle c share the centre (30,
    // 26); e lies 6 above it and ends 6 to its right, at (36, 26), with its radii unswapped. The
    // matrix works from the origin, so doubling takes the circle's centre from 30 to 60.
    const struct {
        const char* name;
        CommandMaker make;
        std::vector<std::pair<const char*, const char*>> lines;
    } cases[] = {
        {"reflect two rects",
         reflectOf({"a", "b"}, 0),
         {{"a", R"x(<rect id="a" x="20" y="0" width="10" height="10"/>)x"},
          {"b", R"x(<rect id="b" x="0" y="0" width="10" height="10"/>)x"}}},
        {"reflect a lone circle", reflectOf({"c"}, 0), {{"c", R"x(<ellipse id="c" cx="30" cy="30" rx="4" ry="4"/>)x"}}},
        {"reflect top to bottom", reflectOf({"diag"}, 1), {{"diag", R"x(<path id="diag" d="M0,10L10,0"/>)x"}}},
        // The flat path's y stays; its x mirror within the union with the taller rect.
        {"reflect a flat path",
         reflectOf({"flat", "a"}, 0),
         {{"flat", R"x(<path id="flat" d="M20,20L0,20"/>)x"},
          {"a", R"x(<rect id="a" x="10" y="0" width="10" height="10"/>)x"}}},
        {"rotate a square by 45",
         rotateOf({"a"}, 45.0),
         {{"a", R"x(<rect id="a" x="-2.07" y="-2.07" width="14.14" height="14.14"/>)x"}}},
        {"rotate an ellipse by 90",
         rotateOf({"e", "c"}, 90.0),
         {{"e", R"x(<ellipse id="e" cx="36" cy="26" rx="4" ry="2"/>)x"}}},
        // The end 10 right of the centre (10, 20) goes 10 below it.
        {"rotate a point by 90", rotateOf({"flat"}, 90.0), {{"flat", R"x(<path id="flat" d="M10,10L10,30"/>)x"}}},
        {"matrix moves a circle",
         matrixOf({"c"}, {1, 0, 0, 1, 5, 0}),
         {{"c", R"x(<ellipse id="c" cx="35" cy="30" rx="4" ry="4"/>)x"}}},
        {"matrix doubles a circle",
         matrixOf({"c"}, {2, 0, 0, 2, 0, 0}),
         {{"c", R"x(<ellipse id="c" cx="60" cy="60" rx="8" ry="8"/>)x"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        HarnessOptions options;
        // The expected lines stand for one application of the transform, however many previews are
        // asked for. If previews added up, the doubled circle would end far beyond 60.
        options.previews = 5;
        const HarnessResult result = runCommandHarness(host, kShapes, c.make, options);
        EXPECT_TRUE(harnessPassed(result));
        // A case lists just the elements worth checking; the rotated ellipse, for one, leaves out
        // the circle that only widens the union box.
        for (const auto& [id, line] : c.lines)
            EXPECT_EQ(lineOf(result.text1, id), line);
    }
}

TEST(TransformCommands, RotatePointTurnsClockwiseOnTheCanvas)
{
    // The point lies 10 to the right of the centre (10, 5). As y grows downwards, a clockwise
    // quarter turn puts it 10 below, at (10, 15).
    const floatPoint p = RotateCommand::rotatePoint({20, 5}, 10, 5, 90.0);
    // The cosine of 90 degrees is not exactly zero in floating point, hence the tolerance.
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 15.0f, 1e-5f);
    EXPECT_EQ(RotateCommand::transformPolylinePoints("20 5", 10, 5, 90.0).valueOr("refused"), "10,15");
    // The third number is an x without a y. The whole list is refused with a reason, not shortened
    // to its complete pairs.
    EXPECT_EQ(RotateCommand::transformPolylinePoints("20 5 1", 10, 5, 90.0).reason(), kUnmatchedPointsFailure);
}

// Reflect measures its boxes on the first run: execute, undo, execute, and two executes in a
// row, all give the first result.
TEST(TransformCommands, ReflectRepeatsTheSameWay)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(kShapes));
    const auto elements = elementsOf(host, {"a", "flat"});
    // Empty boxes are passed on purpose, which leaves the command to measure the elements itself.
    ReflectCommand command(elements, snapshotsOf(elements), {}, 0);
    (void)command.execute();
    // Brings the layout up to date with the mirrored shapes, so a command that measured again on a
    // later run would see the changed geometry and not stale boxes.
    host.tree().updateLayout();
    const std::string first = documentText(host.document());
    command.undo();
    host.tree().updateLayout();
    (void)command.execute();
    EXPECT_EQ(documentText(host.document()), first);
    // No undo comes before this run, so the tree is already mirrored. The command has to work from
    // its snapshots: mirroring the current tree would bring rect a back from x 10 to 0.
    host.tree().updateLayout();
    (void)command.execute();
    EXPECT_EQ(documentText(host.document()), first);
}

}  // namespace
