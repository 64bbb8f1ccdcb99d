// Offset Path and Simplify Path: the rewritten data judged by area and curve count, exact
// undo, and the values and paths that change nothing.
#include "command_harness.h"
#include "message_capture.h"
#include "path_area.h"

#include "CommandsOffsetSimplify.h"
#include "Globals.h"
#include "PathDataWriting.h"
#include "UndoManager.h"

#include "document.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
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
        EXPECT_EQ(elements[0].getAttribute("d"), pathDataInDocumentForm(expected.value()));
        if (c.side > 0.0) {
            EXPECT_NE(expected.value(), offsetPath(c.d, 0.5f).value()) << "the side makes no difference";
        }
    }
}

// Run again (a redo) the command gives the result of its first run; with the icon measured
// anew in between (its viewBox changed), the result follows the icon's new side.
TEST(OffsetPathCommand, RunAgainFollowsTheIconAsItIsThen)
{
    // A wave, whose offset the icon's side makes finer or coarser.
    const std::string wave = "M2 8C2 2 14 14 14 8z";
    auto document = wxlunasvg::Document::loadFromData(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"><path id=\"p\" d=\"" + wave + "\"/></svg>");
    ASSERT_TRUE(document);
    document->updateLayout();
    const std::vector<wxlunasvg::Element> elements{document->getElementById("p")};
    OffsetPathCommand command(elements, snapshotsOf(elements), 0.5f);
    const auto offsetAt = [&](double side) {
        return pathDataInDocumentForm(offsetPath(wave, 0.5f, false, std::string(), side).value());
    };
    ASSERT_NE(offsetAt(16.0), offsetAt(512.0));
    (void)command.execute();
    EXPECT_EQ(elements[0].getAttribute("d"), offsetAt(16.0));
    command.undo();
    EXPECT_EQ(elements[0].getAttribute("d"), wave);
    (void)command.execute();
    EXPECT_EQ(elements[0].getAttribute("d"), offsetAt(16.0));
    command.undo();
    document->documentElement().setAttribute("viewBox", "0 0 512 512");
    document->updateLayout();
    (void)command.execute();
    EXPECT_EQ(elements[0].getAttribute("d"), offsetAt(512.0));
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

// Select All, then Offset, as the Path menu runs it (a chain of the history): each path is
// offset on its own. A path the offset leaves nothing of, or whose data the engine cannot use,
// stays as it is while the others take their offset, all in one step; the message says how many
// stayed and why, once: undone and redone, the step tells nothing again. Only when every path
// stays is the step a failure, and the chain takes it back.
TEST(OffsetPathCommand, APathLeftAsItIsDoesNotStopTheOthers)
{
    const std::string frame = "M4 4H20V20H4Z";
    const std::string dot = "<path id=\"dot\" d=\"M21 21H21.6V21.6H21Z\"/>";
    const std::string letters = "<path id=\"a\" d=\"M7 14H7.8V16H7Z\"/><path id=\"b\" d=\"M9 14H9.8V16H9Z\"/>";
    const std::string line = "<path id=\"line\" d=\"M6 9H18\" fill=\"none\" stroke=\"#000000\"/>";
    const struct {
        const char* name;
        std::string paths;  // after the frame, id "frame"
        float distance;
        std::vector<std::string> kept;
        std::string message;
        long icon;
    } cases[] = {
        {"a square shrunk away beside a larger one",
         dot,
         -0.5f,
         {"dot"},
         "The offset leaves nothing of 1 of 2 paths.\nIt is left unchanged.",
         wxICON_WARNING},
        {"letters shrunk away and a stroke-only line",
         letters + line,
         -0.75f,
         {"a", "b", "line"},
         "The data of 1 of 4 paths cannot be used.\nIt is left unchanged.\n\n"
         "The offset leaves nothing of 2 of 4 paths.\nThey are left unchanged.",
         wxICON_ERROR},
        {"a stroke-only line beside a closed box, grown",
         line,
         0.5f,
         {"line"},
         "The data of 1 of 2 paths cannot be used.\nIt is left unchanged.",
         wxICON_ERROR},
        {"nothing but paths that stay",
         dot + line,
         -0.5f,
         {"frame", "dot", "line"},
         "The data of 1 of 3 paths cannot be used.\nIt is left unchanged.\n\n"
         "The offset leaves nothing of 2 of 3 paths.\nThey are left unchanged.",
         wxICON_ERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string paths = c.name == std::string("nothing but paths that stay")
                                      ? "<path id=\"frame\" d=\"M1 1H1.8V1.8H1Z\"/>" + c.paths
                                      : "<path id=\"frame\" d=\"" + frame + "\"/>" + c.paths;
        RecordingHost host;
        std::string error;
        ASSERT_TRUE(host.loadSanitised(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">" + paths + "</svg>", &error))
            << error;
        std::vector<wxlunasvg::Element> elements;
        std::map<std::string, std::string> before;
        for (const char* id : {"frame", "dot", "a", "b", "line"}) {
            if (host.tree().getElementById(id).isNull())
                continue;
            elements.push_back(host.element(id));
            before[id] = elements.back().getAttribute("d");
        }
        const auto kept = [&](const std::string& id) {
            return std::find(c.kept.begin(), c.kept.end(), id) != c.kept.end();
        };
        const bool someChange = c.kept.size() < elements.size();

        UndoManager history;
        MessageCapture capture;
        {
            UndoManager::Chain chain(history);
            (void)chain.run(std::make_unique<OffsetPathCommand>(elements, snapshotsOf(elements), c.distance));
            EXPECT_EQ(chain.failed(), !someChange);
        }
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].text, c.message);
        EXPECT_EQ(capture.messages[0].caption, "Offset Path");
        EXPECT_NE(capture.messages[0].style & c.icon, 0);
        EXPECT_EQ(history.undoDepth(), someChange ? 1u : 0u);
        std::map<std::string, std::string> after;
        for (auto& [id, d] : before) {
            after[id] = host.element(id).getAttribute("d");
            EXPECT_EQ(after[id] == d, kept(id)) << id << ": " << after[id];
        }
        if (!someChange)
            continue;
        EXPECT_NEAR(pathDataArea(after["frame"]), std::pow(16.0 + 2.0 * c.distance, 2.0), 0.5);

        history.undo();
        for (auto& [id, d] : before)
            EXPECT_EQ(host.element(id).getAttribute("d"), d) << id;
        history.redo();
        for (auto& [id, d] : after)
            EXPECT_EQ(host.element(id).getAttribute("d"), d) << id;
        // Told when the offset ran, not again when it is redone.
        EXPECT_EQ(capture.messages.size(), 1u);
    }
}

// What is wrong with path data as the document writes it at `decimals`: a command letter other
// than M, L, C and z, a blank, a number with more decimals or a trailing zero, a point written
// twice in a row, a segment without length, a sub-path that is not closed. Empty when none.
std::string faultsOfWrittenData(const std::string& data, int decimals)
{
    const std::string fraction = "\\.[0-9]{0," + std::to_string(decimals - 1) + "}[1-9]";
    const std::regex number("-?(?:[0-9]+(?:" + fraction + ")?|" + fraction + ")");
    std::string current, start;
    bool open = false;
    std::size_t at = 0;
    while (at < data.size()) {
        const char letter = data[at++];
        const std::size_t next = data.find_first_of("MLCz", at);
        const std::string numbers = data.substr(at, next == std::string::npos ? std::string::npos : next - at);
        at = next == std::string::npos ? data.size() : next;
        if (letter == 'z') {
            if (!open || !numbers.empty())
                return "a misplaced z: " + data;
            open = false;
            current = start;
            continue;
        }
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            const std::size_t comma = numbers.find(',', from);
            parts.push_back(numbers.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
        for (const std::string& part : parts)
            if (!std::regex_match(part, number))
                return "the number \"" + part + "\" is not written at " + std::to_string(decimals) + " decimals";
        const std::size_t count = letter == 'C' ? 6u : 2u;
        if ((letter != 'M' && letter != 'L' && letter != 'C') || parts.size() != count)
            return std::string("a command ") + letter + " with " + std::to_string(parts.size()) + " numbers";
        const std::string end = parts[count - 2] + "," + parts[count - 1];
        if (letter == 'M') {
            if (open)
                return "a sub-path that is not closed: " + data;
            open = true;
            start = current = end;
            continue;
        }
        const bool noLength =
            letter == 'L' || (parts[0] + "," + parts[1] == current && parts[2] + "," + parts[3] == current);
        if (!open)
            return "a segment without a move: " + data;
        if (end == current && noLength)
            return "a point written twice in a row, or a segment without length, at " + end + ": " + data;
        current = end;
    }
    if (open)
        return "a sub-path that is not closed: " + data;
    return data.empty() ? "no data" : std::string();
}

// Grown and shrunk, at two decimals and at four, every result is written in the document's
// form: commands M, L, C and z without blanks, numbers at the Decimals setting, no point twice
// in a row, no segment without length, each sub-path closed; and the area is the engine's.
TEST(OffsetPathCommand, WritesItsResultsInTheDocumentsForm)
{
    const struct {
        const char* name;
        const char* d;
    } paths[] = {
        {"a square", "M5,5L15,5L15,15L5,15z"},
        {"a ring under even-odd", "M0,0L30,0L30,30L0,30z M10,10L20,10L20,20L10,20z"},
        {"a disc", "M9.5 8a1.5 1.5 0 1 1-3 0 1.5 1.5 0 0 1 3 0"},
        {"a paper plane with a check",
         "M15.964.686a.5.5 0 0 0-.65-.65L.767 5.855H.766l-.452.18a.5.5 0 0 0-.082.887l.41.26.001.002 4.995 "
         "3.178 1.59 2.498C8 14 8 13 8 12.5a4.5 4.5 0 0 1 5.026-4.47zm-1.833 1.89L6.637 10.07l-.215-.338a.5.5 0 0 "
         "0-.154-.154l-.338-.215 7.494-7.494 1.178-.471z"},
    };
    const int saved = gDecimalPrecision;
    for (const int decimals : {2, 4}) {
        gDecimalPrecision = decimals;
        for (const auto& path : paths) {
            for (const float distance : {1.0f, 0.5f, -0.25f}) {
                SCOPED_TRACE(std::string(path.name) + " by " + std::to_string(distance) + " at " +
                             std::to_string(decimals) + " decimals");
                auto document = wxlunasvg::Document::loadFromData(
                    std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><path id=\"p\" d=\"") +
                    path.d + "\" fill-rule=\"evenodd\"/></svg>");
                EXPECT_TRUE(document);
                if (!document)
                    continue;
                document->updateLayout();
                const std::vector<wxlunasvg::Element> elements{document->getElementById("p")};
                OffsetPathCommand command(elements, snapshotsOf(elements), distance);
                const Result<Effect> outcome = command.execute();
                EXPECT_TRUE(outcome && !outcome.notice());
                const std::string written = elements[0].getAttribute("d");
                EXPECT_EQ(faultsOfWrittenData(written, decimals), "");
                const Result<std::string> engine = offsetPath(path.d, distance, false, "evenodd", 32.0);
                EXPECT_TRUE(engine.ok());
                if (!engine.ok())
                    continue;
                const double area = pathDataArea(engine.value());
                EXPECT_NEAR(pathDataArea(written), area, 0.01 * area);
            }
        }
    }
    gDecimalPrecision = saved;
}

// Coordinates of two digits before the point keep every decimal the setting asks for: the
// engine's own text, of a few significant digits, is not rounded twice.
TEST(OffsetPathCommand, KeepsEveryDecimalOfTheSetting)
{
    const int saved = gDecimalPrecision;
    gDecimalPrecision = 4;
    auto document = wxlunasvg::Document::loadFromData(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><path id=\"p\" d=\"M10,10H20V20H10Z\"/></svg>");
    ASSERT_TRUE(document);
    document->updateLayout();
    const std::vector<wxlunasvg::Element> elements{document->getElementById("p")};
    OffsetPathCommand command(elements, snapshotsOf(elements), 0.1234f);
    EXPECT_TRUE(command.execute());
    const std::string written = elements[0].getAttribute("d");
    EXPECT_NE(written.find("9.8766"), std::string::npos) << written;
    EXPECT_NE(written.find("20.1234"), std::string::npos) << written;
    gDecimalPrecision = saved;
}

}  // namespace

// A part or a gap exactly twice the distance wide goes with nothing left: a ring 1 wide round a
// square shrunk by 0.5 leaves the square 2 wide, without a notice; a hole 2 wide round a capsule
// grown by 1, and the same round a notched capsule grown by 1.5 and 1.2, leave the square they
// lie in grown, one outline without lens, slit or speck. Grown by 1.2, the notch's corner lies
// farther than that from all round it, and the exact grow keeps the small hole there.
TEST(OffsetPathCommand, APartOrGapTwiceTheDistanceWideGoesWithNothingLeft)
{
    const struct {
        const char* fixture;
        float distance;
        double left, top, right, bottom;
        long subpaths;
    } cases[] = {
        {"commands/offset-exact-collapse-ring.svg", -0.5f, 7, 7, 9, 9, 1},
        {"commands/offset-exact-collapse-hole.svg", 1.0f, 1, 1, 23, 23, 1},
        {"commands/offset-grow-slit.svg", 1.5f, 0.5, 0.5, 23.5, 23.5, 1},
        {"commands/offset-grow-slit.svg", 1.2f, 0.8, 0.8, 23.2, 23.2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " by " + std::to_string(c.distance));
        RecordingHost host;
        MessageCapture capture;
        const HarnessResult result =
            runCommandHarness(host, readFixture(c.fixture), rewriteMaker(Operation::Offset, "p", c.distance));
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_TRUE(capture.messages.empty());
        const std::string d = host.element("p").getAttribute("d");
        EXPECT_EQ(std::count_if(d.begin(), d.end(), [](char k) { return k == 'M' || k == 'm'; }), c.subpaths) << d;
        EXPECT_NEAR(pathDataArea(d), (c.right - c.left) * (c.bottom - c.top), 0.02) << d;
        double x = 0.0, y = 0.0;
        std::istringstream(std::regex_replace(d.substr(1), std::regex("[,A-Za-z]"), " ")) >> x >> y;
        EXPECT_TRUE((std::fabs(x - c.left) < 1e-3 || std::fabs(x - c.right) < 1e-3) &&
                    (std::fabs(y - c.top) < 1e-3 || std::fabs(y - c.bottom) < 1e-3))
            << d;
    }
}
