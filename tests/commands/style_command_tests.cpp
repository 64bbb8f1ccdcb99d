// The six style bar commands (fill, stroke, stroke width, cap, join, opacity) on one fixture.
#include "style_test_support.h"
#include "transform_test_support.h"

#include "CommandsStyle.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

namespace {

using Elements = std::vector<wxlunasvg::Element>;
using Snapshots = std::vector<ElementAttributes>;
using Build = std::function<std::unique_ptr<Command>(wxlunasvg::Document&, Elements, Snapshots)>;

// The group itself is in the list, as it is after the handlers added its children: it must
// stay untouched while its children change.
const std::vector<std::string> kSelection = {"group", "member", "bare", "marked", "alpha", "painted"};

// The elements exist only once the harness has loaded the document, so the ids and the build are
// kept by copy and resolved when the maker is called. The snapshots are taken from the same list
// before the command is built, so they hold the state that undo returns to.
CommandMaker onIds(std::vector<std::string> ids, Build build)
{
    return [ids, build](RecordingHost& host) {
        const Elements elements = elementsOf(host, ids);
        return build(host.tree(), elements, snapshotsOf(elements));
    };
}

CommandMaker onSelection(Build build)
{
    return onIds(kSelection, std::move(build));
}

template <typename T, typename Value>
Build make(Value value)
{
    // The untaken branch is discarded because the condition depends on T, so a command needs only
    // one of the two constructors. The value is captured by copy, so one Build can make any number
    // of commands.
    return [value](wxlunasvg::Document& document, Elements elements, Snapshots snapshots) -> std::unique_ptr<Command> {
        // Only the commands that reach beyond their elements take the document.
        if constexpr (std::is_constructible_v<T, wxlunasvg::Document&, Elements, Snapshots, Value>)
            return std::make_unique<T>(document, std::move(elements), std::move(snapshots), value);
        else
            return std::make_unique<T>(std::move(elements), std::move(snapshots), value);
    };
}

struct Expect {
    const char* id;
    const char* attribute;
    const char* value;  // "" for absent
};

// Each row runs one command over the whole selection. A width of 1.5 must leave every listed
// element with a stroke to show it: bare and alpha end black, member ends with #FF0000 and marked
// with currentColor. A stroke colour in turn adds no width, so bare ends without one.
TEST(StyleCommands, EachCommandWritesItsTextsAndUndoesExactly)
{
    // Both colours have alpha 0, so only the RGB part tells them apart: 0,0,0 is written as none
    // and 1,0,1 as currentColor.
    const wxColour none(0, 0, 0, 0), current(1, 0, 1, 0);
    // An opaque colour is written with six hex digits and a translucent one with eight, so alpha
    // 128 ends as 80. The none colour and width 0 both remove the stroke and its width, while a
    // fill of none is written out, since an absent fill would be inherited or black in SVG.
    // Opacity 100 is the SVG default and is removed, yet 0 is written. Cap and join 7 end like 0,
    // without an attribute. Opacity 50 becomes .5, and -20 is held at 0.
    const struct {
        const char* label;
        Build build;
        std::vector<Expect> expects;
    } cases[] = {
        {"fill red",
         make<SetFillColorCommand>(wxColour(255, 0, 0)),
         {{"member", "fill", "#FF0000"},
          {"bare", "fill", "#FF0000"},
          {"marked", "fill", "#FF0000"},
          {"painted", "fill", "#FF0000"}}},
        {"fill none", make<SetFillColorCommand>(none), {{"member", "fill", "none"}, {"bare", "fill", "none"}}},
        {"fill currentColor",
         make<SetFillColorCommand>(current),
         {{"alpha", "fill", "currentColor"}, {"painted", "fill", "currentColor"}}},
        {"fill with alpha",
         make<SetFillColorCommand>(wxColour(0x12, 0x34, 0x56, 0x78)),
         {{"bare", "fill", "#12345678"}, {"alpha", "fill", "#12345678"}}},
        {"stroke none",
         make<SetStrokeColorCommand>(none),
         {{"member", "stroke", ""},
          {"member", "stroke-width", ""},
          {"alpha", "stroke-width", ""},
          {"member", "fill", "#00FF00"}}},
        {"stroke currentColor",
         make<SetStrokeColorCommand>(current),
         {{"member", "stroke", "currentColor"},
          {"member", "stroke-width", "3"},
          {"bare", "stroke", "currentColor"},
          {"bare", "stroke-width", ""}}},
        {"stroke with alpha",
         make<SetStrokeColorCommand>(wxColour(255, 0, 0, 128)),
         {{"marked", "stroke", "#FF000080"}, {"alpha", "stroke", "#FF000080"}}},
        {"width 0",
         make<SetStrokeWidthCommand>(0.0f),
         {{"member", "stroke", ""}, {"member", "stroke-width", ""}, {"painted", "stroke", ""}}},
        {"width 1.5",
         make<SetStrokeWidthCommand>(1.5f),
         {{"member", "stroke", "#FF0000"},
          {"member", "stroke-width", "1.5"},
          {"bare", "stroke", "#000000"},
          {"bare", "stroke-width", "1.5"},
          {"alpha", "stroke", "#000000"},
          {"marked", "stroke", "currentColor"}}},
        {"cap 0", make<SetLineCapCommand>(0), {{"marked", "stroke-linecap", ""}, {"alpha", "stroke-linecap", ""}}},
        {"cap 1",
         make<SetLineCapCommand>(1),
         {{"marked", "stroke-linecap", "round"}, {"bare", "stroke-linecap", "round"}}},
        {"cap square", make<SetLineCapCommand>(LineCap::square), {{"alpha", "stroke-linecap", "square"}}},
        {"cap 7", make<SetLineCapCommand>(7), {{"marked", "stroke-linecap", ""}, {"alpha", "stroke-linecap", ""}}},
        {"join 0", make<SetLineJoinCommand>(0), {{"marked", "stroke-linejoin", ""}, {"alpha", "stroke-linejoin", ""}}},
        {"join 1",
         make<SetLineJoinCommand>(1),
         {{"alpha", "stroke-linejoin", "round"}, {"bare", "stroke-linejoin", "round"}}},
        {"join bevel", make<SetLineJoinCommand>(LineJoin::bevel), {{"marked", "stroke-linejoin", "bevel"}}},
        {"join 7", make<SetLineJoinCommand>(7), {{"marked", "stroke-linejoin", ""}}},
        {"opacity 100", make<SetOpacityCommand>(100), {{"marked", "opacity", ""}, {"alpha", "opacity", ""}}},
        {"opacity 0", make<SetOpacityCommand>(0), {{"marked", "opacity", "0"}, {"bare", "opacity", "0"}}},
        {"opacity 50", make<SetOpacityCommand>(50), {{"painted", "opacity", ".5"}, {"member", "opacity", ".5"}}},
        {"opacity -20", make<SetOpacityCommand>(-20), {{"alpha", "opacity", "0"}}},
    };
    const std::string fixture = readFixture("commands/style.svg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture text is read once, but each case loads it into its own host, so no case sees
        // the edits of another.
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, fixture, onSelection(c.build));
        EXPECT_TRUE(harnessPassed(result));
        for (const Expect& e : c.expects) {
            SCOPED_TRACE(std::string(e.id) + " " + e.attribute);
            EXPECT_EQ(attributeOf(result.text1, e.id, e.attribute), e.value);
        }
        EXPECT_EQ(lineOf(result.text1, "group"), lineOf(result.text0, "group"));
    }
}

// NaN fails every less-than test, so a plain check for a width below 0 would let it through. A
// width of -1 must not be taken for 0 either: 0 removes the stroke, while these leave the whole
// text as it was.
TEST(StyleCommands, WidthsTheStyleBarCannotMeanChangeNothing)
{
    const float widths[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), -1.0f};
    const std::string fixture = readFixture("commands/style.svg");
    for (float width : widths) {
        SCOPED_TRACE(width);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, fixture, onSelection(make<SetStrokeWidthCommand>(width)));
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.text1, result.text0);
    }
}

// The colour has alpha 0 and is written as none, so painted gives up its url reference and nothing
// uses the gradient any longer.
TEST(StyleCommands, FillOnTheOnlyUserOfAGradientDropsItsDefinition)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, readFixture("commands/style.svg"),
                                                   onIds({"painted"}, make<SetFillColorCommand>(wxColour(0, 0, 0, 0))));
    // The harness has shown that undo brings definition and reference back byte for byte and
    // that redo removes them again.
    EXPECT_TRUE(harnessPassed(result));
    // Without this check on the starting text, the searches that expect nothing would also pass on
    // a fixture that lacks the gradient.
    EXPECT_NE(result.text0.find("id=\"fade\""), std::string::npos);
    EXPECT_EQ(result.text1.find("fade"), std::string::npos);
    EXPECT_EQ(result.textAfterRedo.find("fade"), std::string::npos);
    EXPECT_EQ(attributeOf(result.textAfterUndo, "painted", "fill"), "url(#fade)");
}

// Removing a gradient that lost its last user must not grow into removing every definition without
// one: once the use is replaced by a copy, nothing refers to p, yet p has to survive a fill on r.
TEST(StyleCommands, FillWithoutGradientsLeavesTheDefsAlone)
{
    // What a placed file leaves behind: the shape its use copied in place stays defined.
    const char* const icon =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><defs><path id=\"p\" d=\"M0,0L4,4L0,4z\"/>"
        "</defs><use href=\"#p\"/><rect id=\"r\" width=\"4\" height=\"4\"/></svg>";
    RecordingHost host;
    const HarnessResult result =
        runCommandHarness(host, icon, onIds({"r"}, make<SetFillColorCommand>(wxColour(255, 0, 0))));
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_NE(result.text1.find("<path id=\"p\""), std::string::npos);
}

// Here r is the gradient's only user and the new stroke colour ends that use, but in contrast to
// the fill case the definition has to stay.
TEST(StyleCommands, StrokeColourKeepsAStrokeGradientDefined)
{
    const char* const icon =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><defs>"
        "<linearGradient id=\"edge\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">"
        "<stop offset=\"0%\" stop-color=\"#000000\"/><stop offset=\"100%\" stop-color=\"#FFFFFF\"/>"
        "</linearGradient></defs><rect id=\"r\" width=\"4\" height=\"4\" stroke=\"url(#edge)\"/></svg>";
    RecordingHost host;
    const HarnessResult result =
        runCommandHarness(host, icon, onIds({"r"}, make<SetStrokeColorCommand>(wxColour(255, 0, 0))));
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(attributeOf(result.text1, "r", "stroke"), "#FF0000");
    EXPECT_NE(result.text1.find("id=\"edge\""), std::string::npos);
}

// All six commands must refuse a list with more elements than snapshots instead of working on the
// part that fits; otherwise member would change and the texts would differ.
TEST(StyleCommands, MismatchedListsChangeNothing)
{
    const std::string fixture = readFixture("commands/style.svg");
    const Build builds[] = {make<SetFillColorCommand>(wxColour(255, 0, 0)),
                            make<SetStrokeColorCommand>(wxColour(255, 0, 0)),
                            make<SetStrokeWidthCommand>(2.0f),
                            make<SetLineCapCommand>(1),
                            make<SetLineJoinCommand>(1),
                            make<SetOpacityCommand>(50)};
    for (const Build& build : builds) {
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, fixture, [&build](RecordingHost& h) {
            const Elements elements = elementsOf(h, {"member", "bare"});
            return build(h.tree(), elements, snapshotsOf({elements[0]}));
        });
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.text1, result.text0);
    }
}

TEST(StyleCommands, RefreshTheStyleBarAfterEachStep)
{
    RecordingHost host;
    const HarnessResult result =
        runCommandHarness(host, readFixture("commands/style.svg"), onSelection(make<SetOpacityCommand>(50)));
    ASSERT_TRUE(harnessPassed(result));
    // Execute, undo and redo are checked alike, by pointer so that no call list is copied. Only
    // the presence of both calls counts, not their order or number.
    for (const auto* calls : {&result.executeCalls, &result.undoCalls, &result.redoCalls}) {
        std::vector<std::string> names;
        for (const HostCall& call : *calls)
            names.push_back(call.name);
        EXPECT_NE(std::find(names.begin(), names.end(), "updateSelectedElementsInfo"), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), "listUpdateElements"), names.end());
    }
}

// The definitions stand after another element; a plain fill on the one element that paints
// with them drops them with the defs element, and undo must put a defs element back there, not
// first in the root.
TEST(StyleCommands, FillUndoPutsTheDefinitionsBackWhereTheyStood)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, readFixture("commands/defs_after.svg"), [](RecordingHost& h) {
        const Elements elements = elementsOf(h, {"painted"});
        return std::make_unique<SetFillColorCommand>(h.tree(), elements, snapshotsOf(elements), wxColour(0, 128, 0));
    });
    // The position is checked in here: the harness compares the text after undo with the first one
    // byte for byte, so a defs element put back first in the root would fail.
    EXPECT_TRUE(harnessPassed(result));
    // The defs element itself must be gone, or undo would not have to create one.
    EXPECT_EQ(result.text1.find("<defs"), std::string::npos) << result.text1;
}

// A command cleans up the document it was given, whichever one the window shows.
TEST(StyleCommands, FillDropsTheDefinitionsOfItsOwnDocumentNotOfTheShownOne)
{
    RecordingHost host;
    // Both documents are loaded from the same fixture, so painted and its gradient exist in each,
    // and a clean-up aimed at the shown document would find something to remove there.
    ASSERT_TRUE(host.loadSanitised(readFixture("commands/defs_after.svg")));
    const std::string shown = documentText(host.document());
    qbSvgDocument own;
    own.LoadFromData(testSvgAsWritten(readFixture("commands/defs_after.svg")), wxString());
    ASSERT_TRUE(own.isLoaded());
    const std::string before = documentText(own);
    const Elements painted{own.getLunaDocument()->getElementById("painted")};
    SetFillColorCommand command(*own.getLunaDocument(), painted, snapshotsOf(painted), wxColour(0, 128, 0));
    (void)command.execute();
    EXPECT_EQ(documentText(own).find("<linearGradient"), std::string::npos) << documentText(own);
    command.undo();
    EXPECT_EQ(describeTextDifference(before, documentText(own)), "");
    // Checked last, so it covers both steps: neither execute nor undo may leave a change in the
    // host's document.
    EXPECT_EQ(documentText(host.document()), shown);
}

}  // namespace
