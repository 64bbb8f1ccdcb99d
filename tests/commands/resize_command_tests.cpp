// ResizeCommand over every kind of the shared fixture, and its edge cases.
#include "command_harness.h"
#include "transform_test_support.h"

#include "CommandsResize.h"
#include "Selection.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The elements stretched to twice their width about the selection's left edge, with or
// without stroke scaling.
CommandMaker stretchOf(std::initializer_list<const char*> ids, bool strokes, float sx = 2.0f, float sy = 1.0f)
{
    // The returned maker runs later, after the braced list's array is gone, so the ids are copied
    // into strings that the lambda captures by value.
    std::vector<std::string> names(ids.begin(), ids.end());
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        std::vector<wxlunasvg::Element> elements;
        for (const std::string& id : names)
            elements.push_back(host.element(id));
        const std::vector<floatBox> boxes = exactBoxesOf(elements);
        const floatBox from = unionOfBoxes(boxes);
        // Scaling only the far corner keeps the left and top edges fixed. With the default factors
        // a box from x 10 to 20 becomes 10 to 30 and keeps its height.
        const floatBox to{from.x1, from.y1, from.x1 + (from.x2 - from.x1) * sx, from.y1 + (from.y2 - from.y1) * sy};
        return std::make_unique<ResizeCommand>(elements, snapshotsOf(elements), boxes, from, to, strokes);
    };
}

// Each kind is resized alone and its whole written line is compared, so attribute order and number
// format count too. A circle of radius 2.5 gets a box 10 wide and 5 tall; the smaller half-extent
// keeps the radius at 2.5, and the centre moves 2.5 to the right. The group's opening tag must
// come out with its id alone, so no transform may be written on it.
TEST(ResizeCommand, EveryKindStretchesAndUndoesExactly)
{
    const std::string fixture = readFixture("commands/kinds.svg");
    const struct {
        const char* id;
        const char* line;
    } cases[] = {
        {"rect",
         R"x(<rect id="rect" fill="url(#fade)" stroke="#000000" stroke-width="1.5" x="10.12" y="16" width="20" height="4" rx="0.5"/>)x"},
        {"circle", R"x(<ellipse id="circle" fill="#00FF00" cx="12.62" cy="10" rx="2.5" ry="2.5"/>)x"},
        {"ellipse", R"x(<ellipse id="ellipse" fill="none" stroke="#0000FF" cx="30" cy="10.12" rx="20" ry="3"/>)x"},
        {"line", R"x(<line id="line" stroke="#000000" stroke-linecap="round" x1="1" y1="10.12" x2="19" y2="30"/>)x"},
        {"polyline", R"x(<polyline id="polyline" fill="none" stroke="#FF00FF" points="1,1 19.25,2 19,5"/>)x"},
        {"polygon", R"x(<polygon id="polygon" fill="#FFFF00" opacity="0.5" points="20,20 41,20 30,28.12"/>)x"},
        {"path",
         R"x(<path id="path" fill="#00FFFF" fill-rule="evenodd" d="M2,20C2,18.34,5.58,17,10,17C14.42,17,18,18.34,18,20L15,24.12L5,24.12z"/>)x"},
        {"group", R"x(<g id="group">)x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, fixture, stretchOf({c.id}, false));
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(lineOf(result.text1, c.id), c.line);
    }
}

// The boxes run from 0,0 to 10,10 (r), from 20,0 to 30,10 (p), from 0,20 to 10,20 (flat) and from
// 3,23 to 7,27 (c), strokes left out. The targets in the tests below are to be read against unions
// of these.
const char* const kPair =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
    "<rect id=\"r\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" stroke=\"#000000\" stroke-width=\"1.5\"/>"
    "<path id=\"p\" d=\"M20,0L30,10\" stroke=\"#000000\" stroke-width=\"0\"/>"
    "<path id=\"flat\" d=\"M0,20L10,20\" stroke=\"#000000\" stroke-width=\"2\"/>"
    "<circle id=\"c\" cx=\"5\" cy=\"25\" r=\"2\"/>"
    "</svg>";

// Unlike stretchOf, this takes the target box as given, so its corners may be swapped or its
// proportions changed.
CommandMaker resizeOf(std::initializer_list<const char*> ids, floatBox to, bool strokes)
{
    std::vector<std::string> names(ids.begin(), ids.end());
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        std::vector<wxlunasvg::Element> elements;
        for (const std::string& id : names)
            elements.push_back(host.element(id));
        const std::vector<floatBox> boxes = exactBoxesOf(elements);
        return std::make_unique<ResizeCommand>(elements, snapshotsOf(elements), boxes, unionOfBoxes(boxes), to,
                                               strokes);
    };
}

// Worked from the boxes of kPair: r and p span x 0 to 30, so the swapped target maps x to 30 - x
// and r lands on 20 to 30. With c the union is 30 by 27, so 60 by 54 doubles both directions and a
// width of 1.5 becomes 3.00. The circle alone goes into a box 8 wide and 4 tall, whose
// half-extents are 4 and 2, so its radius is 2 around 4,22.
TEST(ResizeCommand, EdgeCases)
{
    const struct {
        const char* name;
        CommandMaker make;
        std::vector<std::pair<const char*, const char*>> lines;
    } cases[] = {
        // x corners swapped: the rect stays upright with a positive width, the path mirrors.
        {"mirrored box",
         resizeOf({"r", "p"}, {30, 0, 0, 10}, false),
         {{"r", R"x(<rect id="r" stroke="#000000" stroke-width="1.5" x="20" y="0" width="10" height="10"/>)x"},
          {"p", R"x(<path id="p" stroke="#000000" stroke-width="0" d="M10,0L0,10"/>)x"}}},
        // Doubling writes the width in fixed notation; a width of 0 stays 0, none stays none.
        {"stroke widths",
         resizeOf({"r", "p", "c"}, {0, 0, 60, 54}, true),
         {{"r", R"x(<rect id="r" stroke="#000000" stroke-width="3.00" x="0" y="0" width="20" height="20"/>)x"},
          {"p", R"x(<path id="p" stroke="#000000" stroke-width="0" d="M40,0L60,20"/>)x"},
          {"c", R"x(<ellipse id="c" cx="10" cy="50" rx="4" ry="4"/>)x"}}},
        {"stroke widths untouched",
         resizeOf({"r"}, {0, 0, 20, 20}, false),
         {{"r", R"x(<rect id="r" stroke="#000000" stroke-width="1.5" x="0" y="0" width="20" height="20"/>)x"}}},
        // A horizontal path beside a taller element keeps its y; its stroke follows the width.
        {"horizontal path",
         resizeOf({"flat", "r"}, {0, 0, 20, 20}, true),
         {{"flat", R"x(<path id="flat" stroke="#000000" stroke-width="4.00" d="M0,20L20,20"/>)x"}}},
        // A selection without height: stretched in height it moves onto the target's top.
        {"selection without height",
         resizeOf({"flat"}, {2, 5, 22, 15}, true),
         {{"flat", R"x(<path id="flat" stroke="#000000" stroke-width="4.00" d="M2,5L22,5"/>)x"}}},
        // A circle in a box twice as wide as tall keeps the smaller half-extent.
        {"circle",
         resizeOf({"c"}, {0, 20, 8, 24}, false),
         {{"c", R"x(<ellipse id="c" cx="4" cy="22" rx="2" ry="2"/>)x"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh host and a fresh load per case keep one resize from shifting the boxes of the
        // next.
        RecordingHost host;
        HarnessOptions options;
        options.previews = 5;  // as the selection tool runs it while a handle is dragged
        const HarnessResult result = runCommandHarness(host, kPair, c.make, options);
        EXPECT_TRUE(harnessPassed(result));
        for (const auto& [id, line] : c.lines)
            EXPECT_EQ(lineOf(result.text1, id), line);
    }
}

// There are two elements and two boxes but one snapshot, so undo would have no saved state for the
// path. The target would double both sides and the strokes, so a command that worked on part of
// the list would show in the text.
TEST(ResizeCommand, MismatchedListsChangeNothing)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, kPair, [](RecordingHost& h) -> std::unique_ptr<Command> {
        std::vector<wxlunasvg::Element> elements{h.element("r"), h.element("p")};
        const std::vector<floatBox> boxes = exactBoxesOf(elements);
        return std::make_unique<ResizeCommand>(elements, snapshotsOf({h.element("r")}), boxes, unionOfBoxes(boxes),
                                               floatBox{0, 0, 60, 20}, true);
    });
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(result.text1, result.text0);
}

}  // namespace
