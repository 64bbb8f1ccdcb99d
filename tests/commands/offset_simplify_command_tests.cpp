// Offset Path and Simplify Path: the rewritten data judged by area and curve count, exact
// undo, and the values and paths that change nothing.
#include "command_harness.h"
#include "message_capture.h"
#include "path_area.h"

#include "CommandsOffsetSimplify.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Operation {
    Offset,
    Simplify
};

CommandMaker rewriteMaker(Operation operation, const char* id, float value)
{
    return [=](RecordingHost& h) -> std::unique_ptr<Command> {
        std::vector<wxlunasvg::Element> elements{h.element(id)};
        std::vector<ElementAttributes> snapshots = snapshotsOf(elements);
        if (operation == Operation::Offset)
            return std::make_unique<OffsetPathCommand>(elements, snapshots, value);
        return std::make_unique<SimplifyPathCommand>(elements, snapshots, value);
    };
}

TEST(OffsetPathCommand, GrowsAndShrinksTheFilledArea)
{
    const struct {
        const char* id;
        float distance;
        double area;
    } cases[] = {
        {"square", 1.0f, 144.0},
        {"square", -1.0f, 64.0},
        // The even-odd hole grows as the outside shrinks.
        {"ring", -1.0f, 28.0 * 28.0 - 12.0 * 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " by " + std::to_string(c.distance));
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, readFixture("commands/offset.svg"),
                                                       rewriteMaker(Operation::Offset, c.id, c.distance));
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_NEAR(pathDataArea(host.element(c.id).getAttribute("d")), c.area, 0.5);
    }
}

TEST(SimplifyPathCommand, RefitsWithFewerCurves)
{
    RecordingHost host;
    const std::string before = readFixture("commands/offset.svg");
    const HarnessResult result = runCommandHarness(host, before, rewriteMaker(Operation::Simplify, "circle", 3.0f));
    EXPECT_TRUE(harnessPassed(result));
    const std::string after = host.element("circle").getAttribute("d");
    EXPECT_LT(std::count(after.begin(), after.end(), 'C'), 40 / 2) << after;
    EXPECT_NEAR(pathDataArea(after), M_PI * 20.0 * 20.0, 40.0);
}

// Unusable values, empty data and other kinds leave the document as it was, without a message.
TEST(PathDataRewriteCommands, WhatChangesNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        Operation operation;
        const char* id;
        float value;
    } cases[] = {
        {"offset by nan", Operation::Offset, "square", nan},
        {"offset by +inf", Operation::Offset, "square", inf},
        {"offset by -inf", Operation::Offset, "square", -inf},
        {"simplify by nan", Operation::Simplify, "circle", nan},
        {"simplify by inf", Operation::Simplify, "circle", inf},
        {"simplify by 0", Operation::Simplify, "circle", 0.0f},
        {"simplify by -1", Operation::Simplify, "circle", -1.0f},
        {"offset of empty data", Operation::Offset, "empty", 1.0f},
        {"simplify of empty data", Operation::Simplify, "empty", 1.0f},
        {"offset of a rect", Operation::Offset, "r", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        MessageCapture capture;
        const HarnessResult result =
            runCommandHarness(host, readFixture("commands/offset.svg"), rewriteMaker(c.operation, c.id, c.value));
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.text1, result.text0);
        EXPECT_TRUE(capture.messages.empty());
    }
}

// A shape shrunk away, and a line without area that the engine cannot offset, keep their
// data and the user is told.
TEST(OffsetPathCommand, PathsWithoutResultKeepTheirData)
{
    const struct {
        const char* id;
        float distance;
        long icon;
    } cases[] = {
        {"square", -6.0f, wxICON_WARNING},
        {"open", 1.0f, wxICON_ERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        RecordingHost host;
        MessageCapture capture;
        const HarnessResult result = runCommandHarness(host, readFixture("commands/offset.svg"),
                                                       rewriteMaker(Operation::Offset, c.id, c.distance));
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.text1, result.text0);
        ASSERT_FALSE(capture.messages.empty());
        EXPECT_EQ(capture.messages.front().caption, "Offset Path");
        EXPECT_NE(capture.messages.front().style & c.icon, 0);
    }
}

// Every path of the list is rewritten; other kinds, and lists that do not fit, are not.
TEST(OffsetPathCommand, RewritesThePathsOfTheList)
{
    RecordingHost host;
    const HarnessResult result =
        runCommandHarness(host, readFixture("commands/offset.svg"), [](RecordingHost& h) -> std::unique_ptr<Command> {
            std::vector<wxlunasvg::Element> elements{h.element("square"), h.element("r"), h.element("ring")};
            return std::make_unique<OffsetPathCommand>(elements, snapshotsOf(elements), 1.0f);
        });
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_NEAR(pathDataArea(host.element("square").getAttribute("d")), 144.0, 0.5);
    EXPECT_NEAR(pathDataArea(host.element("ring").getAttribute("d")), 32.0 * 32.0 - 8.0 * 8.0, 0.5);
    EXPECT_NE(result.text1.find("<rect id=\"r\" fill=\"#000000\" x=\"40\" y=\"40\""), std::string::npos)
        << result.text1;

    RecordingHost other;
    const HarnessResult unfit =
        runCommandHarness(other, readFixture("commands/offset.svg"), [](RecordingHost& h) -> std::unique_ptr<Command> {
            std::vector<wxlunasvg::Element> elements{h.element("square"), h.element("ring")};
            return std::make_unique<OffsetPathCommand>(elements, snapshotsOf({h.element("square")}), 1.0f);
        });
    EXPECT_TRUE(harnessPassed(unfit));
    EXPECT_EQ(unfit.text1, unfit.text0);
}

}  // namespace
