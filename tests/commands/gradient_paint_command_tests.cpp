// SetFillGradientCommand and SetStrokeGradientCommand, and the choice of the definition they
// paint with.
#include "style_test_support.h"
#include "transform_test_support.h"

#include "CommandsGradientPaint.h"
#include "GradientChoice.h"
#include "GradientDefinitions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Elements = std::vector<wxlunasvg::Element>;
const wxColour kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

// The shapes start out differently: a has a fill, b only a stroke, c neither, and d sits in a
// group. There is no defs element and no id of the SVGID form, so a first gradient has to make
// both.
const char* const kPlainIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                               "<rect id=\"a\" x=\"1\" y=\"1\" width=\"4\" height=\"4\" fill=\"#FF0000\"/>"
                               "<rect id=\"b\" x=\"6\" y=\"1\" width=\"4\" height=\"4\" stroke=\"#00FF00\"/>"
                               "<rect id=\"c\" x=\"11\" y=\"1\" width=\"4\" height=\"4\"/>"
                               "<g id=\"grp\"><rect id=\"d\" x=\"1\" y=\"6\" width=\"4\" height=\"4\"/></g></svg>";

// A stop is offset, opacity, colour. Only the last stop takes toOpacity, so two gradients can
// differ in that one number and nothing else.
GradientData twoStops(const wxColour& from, const wxColour& to, double toOpacity = 1.0)
{
    GradientData gradient;
    gradient.stops = {{0.0, 1.0, from}, {1.0, toOpacity, to}};
    return gradient;
}

// The elements are looked up and their snapshots taken when the command is made. In a run of
// commands each must therefore be made after the one before it has been executed.
std::unique_ptr<Command> fillWith(RecordingHost& host, const std::vector<std::string>& ids,
                                  const GradientData& gradient)
{
    const Elements elements = elementsOf(host, ids);
    return std::make_unique<SetFillGradientCommand>(host.tree(), elements, snapshotsOf(elements), gradient);
}

std::unique_ptr<Command> strokeWith(RecordingHost& host, const std::vector<std::string>& ids,
                                    const GradientData& gradient)
{
    const Elements elements = elementsOf(host, ids);
    return std::make_unique<SetStrokeGradientCommand>(host.tree(), elements, snapshotsOf(elements), gradient);
}

TEST(GradientPaint, FirstPaintDefinesSvgId1InANewFirstDefsAndSkipsGroups)
{
    RecordingHost host;
    const GradientData gradient = twoStops(kRed, kBlue);
    const HarnessResult result = runCommandHarness(host, kPlainIcon, [&](RecordingHost& h) {
        return fillWith(h, {"grp", "d", "a"}, gradient);
    });
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(attributeOf(result.text1, "a", "fill"), "url(#SVGID_1_)");
    EXPECT_EQ(attributeOf(result.text1, "d", "fill"), "url(#SVGID_1_)");
    // The group is named in the list and its child d is too. d is painted because it is listed
    // itself; the group's own line must come out unchanged.
    EXPECT_EQ(lineOf(result.text1, "grp"), lineOf(result.text0, "grp"));
    const std::size_t defs = result.text1.find("<defs>");
    ASSERT_NE(defs, std::string::npos);
    EXPECT_LT(defs, result.text1.find("<rect"));
    // Two shapes were painted by one command, and they share a single definition.
    EXPECT_EQ(countOf(result.text1, "<linearGradient"), 1u);
    EXPECT_NE(result.text1.find("<linearGradient id=\"SVGID_1_\""), std::string::npos);
}

TEST(GradientPaint, StrokeGradientPaintsTheStroke)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, kPlainIcon, [](RecordingHost& h) { return strokeWith(h, {"b"}, twoStops(kRed, kBlue)); });
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(attributeOf(result.text1, "b", "stroke"), "url(#SVGID_1_)");
    // b has no fill in the icon, and painting the stroke must not give it one.
    EXPECT_EQ(attributeOf(result.text1, "b", "fill"), "");
}

// One document through a run of paints: new ids, reuse, no reuse across a stop opacity, the
// definition of a replaced only user dropped; then every step undone and redone.
TEST(GradientPaint, ReuseNewIdsPurgeUndoAndRedoInSequence)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(kPlainIcon));
    const GradientData redBlue = twoStops(kRed, kBlue);
    GradientData redBlueRadial = redBlue;
    redBlueRadial.type = GradientData::Radial;
    // Who uses what decides the definitions left after each step. a holds 1 from the first step
    // on, so 1 survives when c moves from it to 3. b is the only user of 2, so 2 goes when b turns
    // radial; the new id is 4 and not the 2 freed by the same step. In the last step b keeps 4 as
    // its fill while its stroke takes 1.
    const struct {
        const char* label;
        std::vector<std::string> ids;
        GradientData gradient;
        bool stroke;
        const char* expectedPaint;
        std::vector<const char*> defined;
    } steps[] = {
        {"first", {"a"}, redBlue, false, "url(#SVGID_1_)", {"SVGID_1_"}},
        {"different", {"b"}, twoStops(kGreen, kBlue), false, "url(#SVGID_2_)", {"SVGID_1_", "SVGID_2_"}},
        {"equal is reused", {"c"}, redBlue, false, "url(#SVGID_1_)", {"SVGID_1_", "SVGID_2_"}},
        {"half-transparent stop is not equal",
         {"c"},
         twoStops(kRed, kBlue, 0.5),
         false,
         "url(#SVGID_3_)",
         {"SVGID_1_", "SVGID_2_", "SVGID_3_"}},
        {"only user of 2 replaced",
         {"b"},
         redBlueRadial,
         false,
         "url(#SVGID_4_)",
         {"SVGID_1_", "SVGID_3_", "SVGID_4_"}},
        {"stroke reuses", {"b"}, redBlue, true, "url(#SVGID_1_)", {"SVGID_1_", "SVGID_3_", "SVGID_4_"}},
    };
    UndoManager manager;
    // The first text is the document before any step, so texts[i] is the state after step i and
    // texts[i - 1] the one that undoing step i must give back.
    std::vector<std::string> texts{documentText(host.document())};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        manager.executeCommand(step.stroke ? strokeWith(host, step.ids, step.gradient)
                                           : fillWith(host, step.ids, step.gradient));
        const std::string text = documentText(host.document());
        EXPECT_EQ(attributeOf(text, step.ids[0], step.stroke ? "stroke" : "fill"), step.expectedPaint);
        // Matches linear and radial definitions alike. Together with the check of each id below it
        // proves that the listed definitions are there once each and that no other is left over.
        EXPECT_EQ(countOf(text, "Gradient id="), step.defined.size());
        for (const char* id : step.defined)
            EXPECT_EQ(countOf(text, std::string("id=\"") + id + "\""), 1u) << id;
        texts.push_back(text);
    }
    EXPECT_EQ(texts.back().find("SVGID_2_"), std::string::npos);
    // Whole texts are compared, so undoing the fifth step must also bring back the dropped
    // definition 2 that b refers to again. The index is unsigned, hence the loop ends at 1 and
    // never counts below 0.
    for (std::size_t i = texts.size() - 1; i > 0; --i) {
        manager.undo();
        EXPECT_EQ(describeTextDifference(texts[i - 1], documentText(host.document())), "") << "undo to step " << i - 1;
    }
    for (std::size_t i = 1; i < texts.size(); ++i) {
        manager.redo();
        EXPECT_EQ(describeTextDifference(texts[i], documentText(host.document())), "") << "redo of step " << i;
    }
}

TEST(GradientPaint, GroupsOnlyAddNoDefinition)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, kPlainIcon, [](RecordingHost& h) { return fillWith(h, {"grp"}, twoStops(kRed, kBlue)); });
    EXPECT_TRUE(harnessPassed(result));
    // With nothing to paint, no definition may be left behind without a user.
    EXPECT_EQ(result.text1.find("Gradient"), std::string::npos);
}

TEST(GradientPaint, GradientsWithNumbersThatAreNotFiniteWriteNoneOfThem)
{
    // The linear gradient has a bad angle only; the radial one has a bad centre, radius, stop
    // offset and stop opacity at once.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    GradientData linear = twoStops(kRed, kBlue);
    linear.angle = nan;
    GradientData radial = twoStops(kRed, kBlue, nan);
    radial.type = GradientData::Radial;
    radial.cx = inf;
    radial.r = -inf;
    radial.stops[0].offset = nan;
    for (const GradientData& gradient : {linear, radial}) {
        SCOPED_TRACE(gradient.type);
        RecordingHost host;
        const HarnessResult result =
            runCommandHarness(host, kPlainIcon, [&](RecordingHost& h) { return fillWith(h, {"a"}, gradient); });
        // The harness fails any text that holds nan or inf.
        EXPECT_TRUE(harnessPassed(result));
        // The bad numbers do not make the command give up: the shape is still painted with a new
        // definition.
        EXPECT_EQ(attributeOf(result.text1, "a", "fill"), "url(#SVGID_1_)");
    }
}

TEST(GradientChoice, NewIdsAvoidEveryIdInTheDocument)
{
    // The ids 1 to 100 sit on rects, not on gradients, so the search has to look at other elements
    // too and go on past 100, to 101.
    std::string hundredTaken;
    for (int n = 1; n <= 100; ++n)
        hundredTaken += "<rect id=\"SVGID_" + std::to_string(n) + "_\" width=\"1\" height=\"1\"/>";
    // Colour names make the gradient model refuse the text; its id is still taken.
    const std::string unreadable =
        "<defs><linearGradient id=\"SVGID_1_\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">"
        "<stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\"/></linearGradient></defs>";
    // A level line at half height from left to right is what a gradient of two stops with its
    // default angle amounts to. Its id differs from the SVGID form, which shows that a match rests
    // on the content and that the found id is handed back as it is.
    const std::string redBlueDefined =
        "<defs><linearGradient id=\"mine\" x1=\"0%\" y1=\"50%\" x2=\"100%\" y2=\"50%\">"
        "<stop offset=\"0%\" stop-color=\"#FF0000\"/><stop offset=\"100%\" stop-color=\"#0000FF\"/>"
        "</linearGradient></defs>";
    // The text written for 30 degrees: end points with two decimals.
    GradientData thirtyDegrees = twoStops(kRed, kBlue);
    // The end points at 30 degrees involve the cosine, about 0.866, which two decimals cannot hold
    // exactly. A comparison with the unrounded numbers would miss the definition, so equality has
    // to be judged on what gets written.
    thirtyDegrees.angle = 30;
    thirtyDegrees.id = "at30";
    const std::string thirtyDefined = "<defs>" + std::string(thirtyDegrees.ToSvg().utf8_str()) + "</defs>";
    // Cleared again so that the gradient asked for carries no id and can only be matched by its
    // content.
    thirtyDegrees.id.clear();
    GradientData stopAtAThird = twoStops(kRed, kBlue);
    // Inserted between the two others, which keeps the stops in rising order: 0, a third, 1. A
    // third has no finite decimal form, so this is the rounding question once more, for a stop
    // offset.
    stopAtAThird.stops.insert(stopAtAThird.stops.begin() + 1, GradientStop{1.0 / 3.0, 1.0, kGreen});
    stopAtAThird.id = "third";
    const std::string thirdDefined = "<defs>" + std::string(stopAtAThird.ToSvg().utf8_str()) + "</defs>";
    const struct {
        const char* label;
        std::string body;
        GradientData gradient;
        const char* id;
        bool reused;
    } cases[] = {
        {"empty document", "", twoStops(kRed, kBlue), "SVGID_1_", false},
        {"unreadable saved gradient holds 1", unreadable, twoStops(kRed, kBlue), "SVGID_2_", false},
        {"a path holds 2", unreadable + "<path id=\"SVGID_2_\" d=\"M0,0L1,1\"/>", twoStops(kRed, kBlue), "SVGID_3_",
         false},
        {"100 taken ids", hundredTaken, twoStops(kRed, kBlue), "SVGID_101_", false},
        {"equal definition reused", redBlueDefined, twoStops(kRed, kBlue), "mine", true},
        {"stop opacity differs", redBlueDefined, twoStops(kRed, kBlue, 0.5), "SVGID_1_", false},
        {"equal as written at 30 degrees", thirtyDefined, thirtyDegrees, "at30", true},
        {"stop at a third equal as written", thirdDefined, stopAtAThird, "third", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">" + c.body + "</svg>";
        std::unique_ptr<wxlunasvg::Document> document = wxlunasvg::Document::loadFromData(text);
        ASSERT_TRUE(document);
        const std::vector<wxString> saved = extractGradientStrings(*document);
        // The choice gets the document beside its saved gradients because those alone do not show
        // which ids are taken: in the case where a path holds 2, the answer must be 3.
        const GradientChoice choice = chooseGradient(*document, saved, c.gradient);
        EXPECT_EQ(choice.id, c.id);
        EXPECT_EQ(choice.reused, c.reused);
    }
}

}  // namespace
