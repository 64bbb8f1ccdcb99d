// MoveCommand and moveElement over every kind of the shared fixture.
#include "command_harness.h"
#include "transform_test_support.h"

#include "CommandsMove.h"
#include "Selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Moves single elements with MoveCommand and compares the line each one is written on with the
// exact text expected. This function returns a maker and not a command, because the element must
// be looked up in the document that the harness has loaded into the host. The maker copies the id
// pointer, not the string, so the string has to outlive it. It takes the element from the host
// without selecting it; the last test is about the selection and therefore builds its command by
// hand.
CommandMaker moveOf(const char* id, float dx, float dy)
{
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        std::vector<wxlunasvg::Element> elements{host.element(id)};
        return std::make_unique<MoveCommand>(elements, snapshotsOf(elements), dx, dy);
    };
}

TEST(MoveCommand, EveryKindMovesAndUndoesExactly)
{
    const std::string fixture = readFixture("commands/kinds.svg");
    // Whole lines are compared, so attributes that do not move must keep their spelling, as
    // width="1e1" does. The group's own line gains no attribute from the move.
    const struct {
        const char* id;
        const char* line;
    } cases[] = {
        // y="50%" is 16 on the 32 unit canvas: it moves from there instead of from 50.
        {"rect",
         R"x(<rect id="rect" fill="url(#fade)" stroke="#000000" stroke-width="1.5" x="12.62" y="15" width="1e1" height="4" rx="0.5"/>)x"},
        {"circle", R"x(<ellipse id="circle" fill="#00FF00" cx="12.62" cy="9" rx="2.5" ry="2.5"/>)x"},
        {"ellipse", R"x(<ellipse id="ellipse" fill="none" stroke="#0000FF" cx="22.5" cy="9.12" rx="1e1" ry="3"/>)x"},
        {"line", R"x(<line id="line" stroke="#000000" stroke-linecap="round" x1="3.5" y1="9.12" x2="12.5" y2="29"/>)x"},
        {"polyline", R"x(<polyline id="polyline" fill="none" stroke="#FF00FF" points="3.5,0 12.62,1 12.5,4"/>)x"},
        {"polygon", R"x(<polygon id="polygon" fill="#FFFF00" opacity="0.5" points="22.5,19 33,19 27.5,27.12"/>)x"},
        {"path",
         R"x(<path id="path" fill="#00FFFF" fill-rule="evenodd" d="M4.5,19C4.5,17.34,6.29,16,8.5,16C10.71,16,12.5,17.34,12.5,19L11,23.12L6,23.12z"/>)x"},
        {"group", R"x(<g id="group">)x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        RecordingHost host;
        // Both distances are exact as floats, so they bring in no rounding of their own.
        const HarnessResult result = runCommandHarness(host, fixture, moveOf(c.id, 2.5f, -1.0f));
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(lineOf(result.text1, c.id), c.line);
    }
}

TEST(MoveCommand, RectMovesByAFractionAndFivePreviewsMoveOnce)
{
    const char* const icon = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                             "<rect id=\"r\" x=\"10\" y=\"10\" width=\"4\" height=\"4\"/></svg>";
    RecordingHost host;
    HarnessOptions options;
    // Previews must not add up: if each started where the last one ended, five moves by 2.5 would
    // bring x from 10 to 22.5 instead of 12.5.
    options.previews = 5;
    const HarnessResult result = runCommandHarness(host, icon, moveOf("r", 2.5f, -1.0f), options);
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(lineOf(result.text1, "r"), R"x(<rect id="r" x="12.5" y="9" width="4" height="4"/>)x");
    EXPECT_EQ(lineOf(result.textAfterUndo, "r"), R"x(<rect id="r" x="10" y="10" width="4" height="4"/>)x");
}

TEST(MoveCommand, UndoEmptiesTheSelection)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(readFixture("commands/kinds.svg")));
    // Something has to be selected beforehand, or the check after undo would hold without undo
    // doing anything.
    host.selectIds({"rect"});
    MoveCommand command(*getSelectedElements(), snapshotsOf(*getSelectedElements()), 1.0f, 1.0f);
    (void)command.execute();
    command.undo();
    EXPECT_FALSE(hasSelectedElements());
}

}  // namespace
