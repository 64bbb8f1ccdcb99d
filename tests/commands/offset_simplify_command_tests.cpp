// Offset Path and Simplify Path: the rewritten data judged by area and curve count, exact
// undo, and the values and paths that change nothing.
#include "command_harness.h"
#include "message_capture.h"
#include "path_area.h"

#include "CommandsOffsetSimplify.h"

#include "document.h"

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

// A path smaller than the icon is offset as finely as the icon needs, not finer: its steps are
// measured against the icon's larger side (viewBox, else width and height) in the path's own
// units, through the transforms between the path and the icon (a length at its most stretched);
// a path larger than the icon keeps its own side.
TEST(OffsetPathCommand, MeasuresItsStepsAgainstTheIconInThePathsUnits)
{
    const std::string smallDisc = "M9.5 8a1.5 1.5 0 1 1-3 0 1.5 1.5 0 0 1 3 0";
    const std::string largeDisc = "M48 8a40 40 0 1 1-80 0 40 40 0 0 1 80 0";
    const struct {
        const char* name;
        std::string root;           // the svg start tag's attributes
        std::string before, after;  // around the path element
        std::string transform;      // the path's own
        std::string d;
        double side;  // the side the offset is measured against; 0: the path's own
    } cases[] = {
        {"viewBox", "width=\"512\" height=\"512\" viewBox=\"0 0 16 16\"", "", "", "", smallDisc, 16.0},
        {"width and height", "width=\"24\" height=\"20\"", "", "", "", smallDisc, 24.0},
        {"scaled path", "viewBox=\"0 0 16 16\"", "", "", "scale(.25)", smallDisc, 64.0},
        {"stretched group", "viewBox=\"0 0 16 16\"", "<g transform=\"scale(2 .5)\">", "</g>", "", smallDisc, 8.0},
        {"path larger than the icon", "viewBox=\"0 0 16 16\"", "", "", "", largeDisc, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string transform = c.transform.empty() ? std::string() : " transform=\"" + c.transform + "\"";
        auto document = wxlunasvg::Document::loadFromData("<svg xmlns=\"http://www.w3.org/2000/svg\" " + c.root + ">" +
                                                          c.before + "<path id=\"p\"" + transform + " d=\"" + c.d +
                                                          "\"/>" + c.after + "</svg>");
        ASSERT_TRUE(document);
        document->updateLayout();
        const std::vector<wxlunasvg::Element> elements{document->getElementById("p")};
        OffsetPathCommand command(elements, snapshotsOf(elements), 0.5f);
        (void)command.execute();
        const Result<std::string> expected = offsetPath(c.d, 0.5f, false, std::string(), c.side);
        ASSERT_TRUE(expected.ok());
        EXPECT_EQ(elements[0].getAttribute("d"), expected.value());
        if (c.side > 0.0) {
            EXPECT_NE(expected.value(), offsetPath(c.d, 0.5f).value()) << "the side makes no difference";
        }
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
