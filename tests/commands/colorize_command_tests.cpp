// ColorizeIconCommand on whole documents.
#include "style_test_support.h"
#include "transform_test_support.h"

#include "ColorAdjustment.h"
#include "CommandsColorize.h"
#include "CommandsStyle.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

const wxColour kRed(255, 0, 0);

// The parameters default to 0 for the modes that ignore them. All three values are captured by
// value, so the maker can be called later and more than once.
CommandMaker colorize(int mode, double p1 = 0, double p2 = 0)
{
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        return std::make_unique<ColorizeIconCommand>(host.tree(), mode, p1, p2);
    };
}

// Recolouring is not a preview: running it twice recolours twice.
HarnessOptions noPreview()
{
    HarnessOptions options;
    options.previews = 0;
    return options;
}

// Each row lists just the ids whose fill is telling for that mode. The "#5F5F5F80" expected for
// "fullText" shows that alpha digits pass through while the colour before them changes.
TEST(ColorizeIcon, EveryModeRecoloursTheWholeIconAndUndoesExactly)
{
    const struct {
        const char* label;
        int mode;
        double p1, p2;
        // The expected fills are the written attribute texts, so letter case and alpha digits
        // count.
        std::vector<std::pair<const char*, const char*>> fills;  // id, expected fill
    } cases[] = {
        {"hot", kColorAdjustHot, 0, 0, {{"translucent", "#014A92"}, {"hid", "#FF0000"}}},
        {"disabled", kColorAdjustDisabled, 0, 0, {{"translucent", "#5F5F5F"}, {"one", "#000000"}}},
        {"dark", kColorAdjustDark, 0, 0, {{"translucent", "#6699CC"}, {"one", "#FFFFFF"}}},
        {"desaturate", kColorAdjustDesaturate, 0, 0, {{"translucent", "#5F5F5F"}, {"fullText", "#5F5F5F80"}}},
        {"invert", kColorAdjustInvert, 0, 0, {{"translucent", "#CC9966"}, {"hid", "#00FFFF"}}},
        {"brightness and contrast", kColorAdjustBrightnessContrast, 20, 0, {{"translucent", "#6699CC"}}},
        {"hue and saturation", kColorAdjustHueSaturation, 120, 0, {{"hid", "#00FF00"}}},
        {"levels", kColorAdjustLevels, 100, 100, {{"translucent", "#00FFFF"}}},
    };
    const std::string fixture = readFixture("commands/colors.svg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHost host;
        // The harness runs without previews here, since a second run would start from colours that
        // are already changed; Invert, for one, would cancel itself.
        const HarnessResult result = runCommandHarness(host, fixture, colorize(c.mode, c.p1, c.p2), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        for (const auto& [id, fill] : c.fills)
            EXPECT_EQ(attributeOf(result.text1, id, "fill"), fill) << id;
        // These values are no hex colours and must survive every mode as they are. A shape painted
        // with url(#lg) changes its look through the gradient's stops, so its own fill text stays.
        EXPECT_EQ(attributeOf(result.text1, "marker", "fill"), "none");
        EXPECT_EQ(attributeOf(result.text1, "marker", "stroke"), "currentColor");
        EXPECT_EQ(attributeOf(result.text1, "ref", "fill"), "url(#lg)");
        // The gradient's stops inside defs take part.
        EXPECT_EQ(result.text1.find("stop-color=\"#336699\""), std::string::npos);
    }
}

// NaN is tried in the first, the second and both parameters, and infinity with either sign. The
// modes 8 and -1 lie just outside the known range and must be ignored in the same way.
TEST(ColorizeIcon, UnusableParametersAndUnknownModesChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* label;
        int mode;
        double p1, p2;
    } cases[] = {
        {"brightness NaN", kColorAdjustBrightnessContrast, nan, 0},
        {"contrast NaN", kColorAdjustBrightnessContrast, 0, nan},
        {"both NaN", kColorAdjustBrightnessContrast, nan, nan},
        {"hue NaN", kColorAdjustHueSaturation, nan, nan},
        {"saturation infinite", kColorAdjustHueSaturation, 0, inf},
        {"shadow infinite", kColorAdjustLevels, -inf, 255},
        {"highlight NaN", kColorAdjustLevels, 0, nan},
        {"levels NaN", kColorAdjustLevels, nan, nan},
        {"mode 8", 8, 0, 0},
        {"mode -1", -1, 0, 0},
    };
    // The text comparison shows that the document is unchanged, and the empty saved list shows
    // that the command did not even rewrite a value with itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHost host;
        // The maker is written out here and refers to the row of the table, which lives as long as
        // the loop body that uses it.
        const HarnessResult result = runCommandHarness(
            host, readFixture("commands/colors.svg"),
            [&](RecordingHost& h) -> std::unique_ptr<Command> {
                return std::make_unique<ColorizeIconCommand>(h.tree(), c.mode, c.p1, c.p2);
            },
            noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.text1, result.text0);
        // The harness destroys its commands, so what is saved is looked at on one of our own.
        RecordingHost direct;
        ASSERT_TRUE(direct.loadUnsanitised(readFixture("commands/colors.svg")));
        ColorizeIconCommand command(direct.tree(), c.mode, c.p1, c.p2);
        (void)command.execute();
        // An empty list leaves undo with nothing to write back.
        EXPECT_TRUE(command.saved().empty());
    }
}

// The opacity texts differ in form as well as in value: absent, 0.8, 1.00, 1.0 and 0.25. The last
// rect has neither fill nor stroke and is the case that must not be dimmed.
const char* const kUnsanitisedIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                                     "<rect id=\"named\" width=\"1\" height=\"1\" fill=\"red\" stroke=\"rgb(1,2,3)\"/>"
                                     "<rect id=\"noneFill\" width=\"1\" height=\"1\" fill=\"none\"/>"
                                     "<rect id=\"eight\" width=\"1\" height=\"1\" fill=\"#336699\" opacity=\"0.8\"/>"
                                     "<rect id=\"oneZero\" width=\"1\" height=\"1\" fill=\"#336699\" opacity=\"1.00\"/>"
                                     "<rect id=\"oneDot\" width=\"1\" height=\"1\" stroke=\"#336699\" opacity=\"1.0\"/>"
                                     "<rect id=\"lower\" width=\"1\" height=\"1\" fill=\"#ffffff\" opacity=\"0.25\"/>"
                                     "<rect id=\"colourless\" width=\"1\" height=\"1\"/></svg>";

// An element with a fill or stroke attribute gets opacity 0.5 if it has no opacity or the text
// "1.0". The attribute counts even if its value is none or a name that is not recoloured. The
// comparison is by text, not by number: "1.00" is just as opaque but stays, as does 0.8.
TEST(ColorizeIcon, MakeDisabledOpacityRules)
{
    RecordingHost host;
    // The checks below need red, rgb(1,2,3) and 1.00 to be in the tree just as the fixture writes
    // them.
    ASSERT_TRUE(host.loadUnsanitised(kUnsanitisedIcon));
    // The command is run directly and not through an UndoManager, so that its saved list can be
    // read between execute and undo.
    ColorizeIconCommand command(host.tree(), kColorAdjustDisabled, 0, 0);
    (void)command.execute();
    const struct {
        const char* id;
        const char* opacity;
    } expected[] = {{"named", "0.5"},    {"noneFill", "0.5"}, {"eight", "0.8"},
                    {"oneZero", "1.00"}, {"oneDot", "0.5"},   {"colourless", ""}};
    for (const auto& e : expected)
        EXPECT_EQ(host.element(e.id).getAttribute("opacity"), e.opacity) << e.id;
    // Names and functional colours are neither changed nor saved.
    EXPECT_EQ(host.element("named").getAttribute("fill"), "red");
    EXPECT_EQ(host.element("named").getAttribute("stroke"), "rgb(1,2,3)");
    // The fill none does not change, so the new opacity must be the single entry saved for this
    // element.
    int noneFillEntries = 0;
    for (const auto& entry : command.saved()) {
        EXPECT_NE(entry.previous, "red");
        EXPECT_NE(entry.previous, "rgb(1,2,3)");
        // Saved entries name their element by ordinal, so that is how an entry is matched to a
        // shape here.
        if (entry.ordinal == host.element("noneFill").getOrdinal()) {
            ++noneFillEntries;
            EXPECT_EQ(entry.name, "opacity");
            EXPECT_EQ(entry.previous, "");
            // An empty previous text alone could also mean an attribute that was present but
            // empty. The flag tells undo that the attribute was absent.
            EXPECT_FALSE(entry.hadValue);
        }
    }
    EXPECT_EQ(noneFillEntries, 1);
    // White stays white, but the upper-case form is a change of text and is kept for undo.
    EXPECT_EQ(host.element("lower").getAttribute("fill"), "#FFFFFF");
    // The list may hold several entries for one element, so the loop gathers a match over all of
    // them.
    bool lowerSaved = false;
    for (const auto& entry : command.saved())
        lowerSaved |= entry.ordinal == host.element("lower").getOrdinal() && entry.previous == "#ffffff";
    EXPECT_TRUE(lowerSaved);
    command.undo();
    // An absent attribute reads as an empty string, so this holds once the added 0.5 is gone
    // again.
    EXPECT_EQ(host.element("noneFill").getAttribute("opacity"), "");
    EXPECT_EQ(host.element("oneDot").getAttribute("opacity"), "1.0");
    EXPECT_EQ(host.element("eight").getAttribute("fill"), "#336699");
    EXPECT_EQ(host.element("lower").getAttribute("fill"), "#ffffff");
}

// Execute has to build the list anew each time. If it appended to the old one, the second run
// would hold twice the entries.
TEST(ColorizeIcon, RedoRebuildsTheSameSavedList)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(readFixture("commands/colors.svg")));
    ColorizeIconCommand command(host.tree(), kColorAdjustDisabled, 0, 0);
    (void)command.execute();
    // This has to be a copy, because the second execute rebuilds the list that saved() gives
    // access to.
    const std::vector<ColorizeIconCommand::SavedAttribute> first = command.saved();
    const std::string firstText = documentText(host.document());
    // With an empty list the comparison below would pass without checking anything.
    ASSERT_FALSE(first.empty());
    command.undo();
    (void)command.execute();
    EXPECT_EQ(documentText(host.document()), firstText);
    // The size check must stop the test on failure, since the loop indexes the second list with
    // the length of the first.
    ASSERT_EQ(command.saved().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto& a = first[i];
        const auto& b = command.saved()[i];
        EXPECT_TRUE(a.ordinal == b.ordinal && a.name == b.name && a.previous == b.previous && a.hadValue == b.hadValue)
            << "entry " << i << " " << a.name;
    }
}

// A later command that drops gradient definitions and gives them back on undo; undoing the
// recolouring afterwards must still reach their stops (and nothing freed).
TEST(ColorizeIcon, UndoReachesStopsRebuiltByALaterCommand)
{
    // The order of steps is the point: recolour, change a fill, undo the fill, then undo the
    // recolouring. The last step writes to elements that the fill command may have taken out and
    // put back.
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(readFixture("commands/colors.svg")));
    const std::string original = documentText(host.document());
    UndoManager manager;
    manager.executeCommand(std::make_unique<ColorizeIconCommand>(host.tree(), kColorAdjustInvert, 0, 0));
    const std::string recoloured = documentText(host.document());
    // The snapshots are taken after the recolouring, so undoing the fill change leads back to the
    // recoloured state and not to the original.
    const std::vector<wxlunasvg::Element> elements = elementsOf(host, {"one"});
    manager.executeCommand(std::make_unique<SetFillColorCommand>(host.tree(), elements, snapshotsOf(elements), kRed));
    manager.undo();
    // An empty description means that the texts are equal; otherwise the failure message shows
    // where they part.
    EXPECT_EQ(describeTextDifference(recoloured, documentText(host.document())), "");
    manager.undo();
    EXPECT_EQ(describeTextDifference(original, documentText(host.document())), "");
    // Only the recolouring is redone here, and it must give the same text although the stops may
    // be rebuilt elements by now.
    manager.redo();
    EXPECT_EQ(describeTextDifference(recoloured, documentText(host.document())), "");
}

// Make Disabled dims what carries a colour attribute; a style change undone in between must
// leave an attribute the element never had absent, or redo dims shapes the first run left alone.
TEST(ColorizeIcon, RedoAfterAnUndoneStyleChangeRepeatsTheFirstRun)
{
    // Both makers share one signature so that the loop can treat them alike; the stroke command
    // needs no document and ignores it.
    const struct {
        const char* name;
        std::function<std::unique_ptr<Command>(wxlunasvg::Document&, const std::vector<wxlunasvg::Element>&)> make;
    } changes[] = {
        {"fill colour",
         [](wxlunasvg::Document& document, const std::vector<wxlunasvg::Element>& e) {
             return std::make_unique<SetFillColorCommand>(document, e, snapshotsOf(e), kRed);
         }},
        {"stroke colour",
         [](wxlunasvg::Document&, const std::vector<wxlunasvg::Element>& e) {
             return std::make_unique<SetStrokeColorCommand>(e, snapshotsOf(e), kRed);
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(kUnsanitisedIcon));
        const std::string original = documentText(host.document());
        UndoManager manager;
        manager.executeCommand(std::make_unique<ColorizeIconCommand>(host.tree(), kColorAdjustDisabled, 0, 0));
        const std::string disabled = documentText(host.document());
        // This is the state that the redo has to repeat: the first run left this rect without an
        // opacity.
        ASSERT_EQ(attributeOf(disabled, "colourless", "opacity"), "");
        manager.executeCommand(change.make(host.tree(), elementsOf(host, {"colourless"})));
        manager.undo();
        // The check asks whether the attribute exists, because reading it gives an empty string in
        // either case. A leftover empty fill would count as a colour attribute, and the redo would
        // then set opacity 0.5.
        EXPECT_FALSE(host.element("colourless").hasAttribute("fill"));
        EXPECT_FALSE(host.element("colourless").hasAttribute("stroke"));
        manager.undo();
        EXPECT_EQ(describeTextDifference(original, documentText(host.document())), "");
        // The redo walks the document again, so it comes out equal only if the undone style change
        // left no trace in the attributes.
        manager.redo();
        EXPECT_EQ(describeTextDifference(disabled, documentText(host.document())), "");
    }
}

}  // namespace
