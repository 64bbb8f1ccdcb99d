// The command harness itself: a sound command passes it, and each kind of fault it exists to
// catch fails it with a message that names what went wrong.
#include "command_harness.h"
#include "test_commands.h"

#include "Selection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs small commands through runCommandHarness and checks the HarnessResult that comes back: the
// texts, the element lists, the recorded calls and the problems. Each run pairs a new
// RecordingHost with a maker that builds the command from that host, since the elements and the
// selection belong to the document loaded there. Sound commands must leave no problem, while the
// planted faults must leave one with a given message. Those messages quote a line number of the
// written text, so markup added to this icon ahead of the rect can change them. The last two tests
// call the text helpers directly and need no host.
const char* const kIcon =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
    "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
    "<stop offset=\"1\" stop-color=\"#0000FF\"/></linearGradient></defs>"
    "<rect id=\"r\" x=\"10.125\" y=\"50%\" width=\"1e1\" height=\"8\" fill=\"url(#g)\"/>"
    "<g id=\"grp\"><path id=\"p\" d=\"m1 1 h4 v4 z\"/><circle id=\"c\" cx=\"20\" cy=\"20\" r=\"3\"/></g>"
    "</svg>";

// The selected rect's x becomes 3; undo restores it exactly.
std::unique_ptr<Command> writeX(RecordingHost& host)
{
    // The selection has to come first: the elements and their snapshots are both read from it, so
    // they match one to one and hold the values from before the command runs.
    host.selectIds({"r"});
    return std::make_unique<SetAttributeTestCommand>(*getSelectedElements(), snapshotsOf(*getSelectedElements()), "x",
                                                     "3");
}

// Moves the rect from the value the document holds when it runs, not from a snapshot.
class AccumulatingCommand : public Command {
public:
    // The snapshot is taken once, at construction, so undo goes back to the starting value however
    // often execute ran. The fault therefore lies in execute alone.
    explicit AccumulatingCommand(wxlunasvg::Element element) : m_element(element)
    {
        m_snapshot.getAttributesFromElement(element.element());
    }
    Result<Effect> execute() override
    {
        // Each run builds on the last one: 10.125 is cut to 10 and becomes 11, and a second run
        // without an undo between them gives 12.
        const double x = std::stod(m_element.getAttribute("x"));
        m_element.setAttribute("x", std::to_string(static_cast<int>(x) + 1));
        return Effect::changed;
    }
    void undo() override { m_snapshot.restoreToElement(m_element.element()); }
    void updateUI() override {}

private:
    wxlunasvg::Element m_element;
    ElementAttributes m_snapshot;
};

class ThrowingCommand : public SetAttributeTestCommand {
public:
    using SetAttributeTestCommand::SetAttributeTestCommand;
    // Execute is inherited and works, so the exception can only come from undo.
    void undo() override { throw std::runtime_error("undo failed"); }
};

TEST(CommandHarness, ASoundCommandPasses)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, kIcon, writeX);
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_NE(result.text1.find("x=\"3\""), std::string::npos) << result.text1;
    // Attributes the command does not touch keep their spelling: the percentage and the exponent
    // must not come back as plain numbers.
    EXPECT_NE(result.text0.find("x=\"10.125\" y=\"50%\" width=\"1e1\""), std::string::npos) << result.text0;
    EXPECT_EQ(result.list1, result.list0);
    // The circle is listed as the ellipse it became; the list leaves the defs element out, but
    // not the gradient and its stops.
    std::vector<std::string> kinds;
    // An element without an id leaves nothing after the '#', hence "svg#" and "stop#" below.
    for (const TreeEntry& entry : result.list0)
        kinds.push_back(entry.kind + "#" + entry.id);
    EXPECT_EQ(kinds, (std::vector<std::string>{"svg#", "linearGradient#g", "stop#", "stop#", "rect#r", "g#grp",
                                               "path#p", "ellipse#c"}));
    // The command's own step and then the manager's, with the counter each saw.
    EXPECT_EQ(result.executeCalls.size(), 4u);
    EXPECT_EQ(result.undoCalls.front().toString(), "canvasRepaint@1");
}

// The shared fixture of every kind, with numbers that a float round trip would change:
// a write and its exact undo pass the harness for each of them.
TEST(CommandHarness, EveryKindOfTheSharedFixtureRoundTrips)
{
    const std::string fixture = readFixture("commands/kinds.svg");
    const struct {
        const char* id;
        const char* attribute;
        const char* value;
    } cases[] = {
        {"rect", "x", "3"},
        {"rect", "rx", "1"},
        {"circle", "cx", "4"},
        {"ellipse", "rx", "2"},
        {"line", "y1", "5"},
        {"polyline", "points", "0,0 1,1"},
        {"polygon", "points", "1,1 2,2 3,1"},
        {"path", "d", "M0,0L4,4"},
        {"group", "fill", "#123456"},
        {"inner", "stroke-width", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.attribute);
        // A new host for each case, so that no selection or recorded call carries over from the
        // case before.
        RecordingHost host;
        const HarnessResult result =
            runCommandHarness(host, fixture, [&](RecordingHost& h) -> std::unique_ptr<Command> {
                // The maker captures c by reference, so it must not be kept beyond this pass of
                // the loop.
                h.selectIds({c.id});
                return std::make_unique<SetAttributeTestCommand>(
                    *getSelectedElements(), snapshotsOf(*getSelectedElements()), c.attribute, c.value);
            });
        EXPECT_TRUE(harnessPassed(result));
        // This searches the whole text, not just the element's own line, so another element that
        // already holds the same attribute and value would satisfy it. The comparison of the two
        // texts below shows that something was really written.
        EXPECT_NE(result.text1.find(std::string(c.attribute) + "=\"" + c.value + "\""), std::string::npos)
            << result.text1;
        EXPECT_NE(result.text1, result.text0);
    }
}

TEST(CommandHarness, PlantedFaultsFailWithAMessageNamingThem)
{
    const struct {
        const char* name;
        CommandMaker make;
        const char* message;
    } cases[] = {
        {"undo drops a digit",
         [](RecordingHost& host) -> std::unique_ptr<Command> {
             host.selectIds({"r"});
             return std::make_unique<DropDigitOnUndoCommand>(*getSelectedElements(),
                                                             snapshotsOf(*getSelectedElements()), "x", "3");
         },
         "text after undo differs from text0: line 9 in attribute x"},
        {"execute reads what an earlier run wrote",
         [](RecordingHost& host) -> std::unique_ptr<Command> {
             // The element is taken straight from the host, without a selection, because this
             // command makes its own snapshot.
             return std::make_unique<AccumulatingCommand>(host.element("r"));
         },
         "3 previews and a managed execute differ from one execute: line 9 in attribute x"},
        {"execute writes nan",
         [](RecordingHost& host) -> std::unique_ptr<Command> {
             std::vector<wxlunasvg::Element> elements{host.element("r")};
             return std::make_unique<SetAttributeTestCommand>(elements, snapshotsOf(elements), "width", "nan");
         },
         "text after execute holds nan or inf"},
        {"undo throws",
         [](RecordingHost& host) -> std::unique_ptr<Command> {
             // A named list, because the command and snapshotsOf both need the same elements. The
             // message expected for this case names the execute stage although undo is what
             // throws, and ends with the exception's own text.
             std::vector<wxlunasvg::Element> elements{host.element("r")};
             return std::make_unique<ThrowingCommand>(elements, snapshotsOf(elements), "x", "1");
         },
         "an exception escaped during execute: undo failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, kIcon, c.make);
        // ASSERT leaves the whole test, not just this pass, so a fault that goes unnoticed also
        // keeps the later cases from running.
        ASSERT_FALSE(result.problems.empty());
        std::string all;
        // One fault may raise several problems. They are joined so that the expected message may
        // stand in any of them, and a failure prints them all.
        for (const std::string& problem : result.problems)
            all += problem + "\n";
        EXPECT_NE(all.find(c.message), std::string::npos) << all;
    }
}

TEST(CommandHarness, NonFiniteNumbersAreFoundAsWordsOnly)
{
    // A sign before the word and the word's case make no difference, but a letter next to it does:
    // "-inf" and "INF" are found, "info", "banana" and "nanny" are not.
    const struct {
        const char* text;
        bool found;
    } cases[] = {
        {"x=\"nan\"", true},      {"x=\"-nan\"", true}, {"d=\"M0,-inf\"", true},
        {"x=\"Infinity\"", true}, {"x=\"INF\"", true},  {"id=\"info\"", false},
        {"id=\"banana\"", false}, {"x=\"1e5\"", false}, {"fill=\"url(#nanny)\"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasNonFiniteNumber(c.text), c.found) << c.text;
}

TEST(CommandHarness, TextDifferenceNamesLineAndAttribute)
{
    // Equal texts give an empty string, so an empty result means no difference.
    EXPECT_EQ(describeTextDifference("a\n<rect x=\"1\"/>\n", "a\n<rect x=\"1\"/>\n"), "");
    EXPECT_EQ(
        describeTextDifference("a\n<rect x=\"10.125\" y=\"2\"/>\n", "a\n<rect x=\"10.12\" y=\"2\"/>\n"),
        "line 2 in attribute x\n  expected: <rect x=\"10.125\" y=\"2\"/>\n  actual:   <rect x=\"10.12\" y=\"2\"/>");
    // When one text ends early there is no attribute to name, and the missing line is shown as the
    // end of the text.
    EXPECT_EQ(describeTextDifference("a\nb\n", "a\n"), "line 2\n  expected: b\n  actual:   (end of text)");
}

}  // namespace
