// AddElementCommand: where a drawn shape goes, the style it gets, the gradient definitions it
// reuses or adds, and undo and redo with the very same node.
#include "structure_test_support.h"
#include "style_test_support.h"
#include "transform_test_support.h"

#include "CommandsAddElement.h"
#include "Globals.h"
#include "GradientDefinitions.h"
#include "Selection.h"
#include "UndoManager.h"
#include "Utils.h"

#include "svgelement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using wxlunasvg::ElementID;

// The defaults for new shapes as a test sets them; the constructor and destructor put back
// what the program started with.
class NewShapeDefaults {
public:
    NewShapeDefaults() { reset(); }
    ~NewShapeDefaults() { reset(); }

private:
    // These are fixed values, not copies saved on entry, so a test must set its own defaults after
    // it declares the object; anything set earlier is overwritten. Because the destructor runs the
    // same reset, a test that stops at a failed ASSERT still leaves clean globals for the next
    // one.
    static void reset()
    {
        gGlobalFillColor = wxColour(255, 255, 255, 255);
        gGlobalStrokeColor = wxColour(0, 0, 0, 255);
        // Some tests choose the gradient marker as fill colour without setting a gradient. They
        // paint with this default-constructed one.
        gGlobalFillGradient = GradientData();
        gGlobalStrokeGradient = GradientData();
        gGlobalStrokeWidth = 1.0;
        gGlobalOpacityValue = 100;
        gGlobalLineCap = LineCap::butt;
        gGlobalLineJoin = LineJoin::miter;
        // With this on, a drawn rectangle is expected in the tree as a path, so tests that want
        // the original tag have to switch it off.
        gNewDrawingAsPath = true;
    }
};

// Each stop lists offset, opacity and colour. Only the last stop's opacity can be varied, which is
// enough to build two gradients that differ in nothing else. The type keeps its default, which the
// tests expect to be written as a linearGradient.
GradientData twoStops(const wxColour& from, const wxColour& to, double toOpacity = 1.0)
{
    GradientData gradient;
    gradient.stops = {{0.0, 1.0, from}, {1.0, toOpacity, to}};
    return gradient;
}

// What a drawing tool hands over: the geometry, then the defaults for new shapes.
ElementAttributes drawn(ElementID kind)
{
    ElementAttributes snapshot;
    switch (kind) {
    case ElementID::Rect: snapshot.x = 2, snapshot.y = 3, snapshot.width = 4, snapshot.height = 5; break;
    case ElementID::Ellipse: snapshot.cx = 10, snapshot.cy = 10, snapshot.rx = 3, snapshot.ry = 2; break;
    case ElementID::Line: snapshot.x1 = 1, snapshot.y1 = 2, snapshot.x2 = 9, snapshot.y2 = 8; break;
    case ElementID::Polygon:
        snapshot.points = "5";  // one number: no path form
        break;
    default: snapshot.d = "M4 4"; break;
    }
    // The style is read from the globals at this moment, so a test has to set its defaults before
    // this function runs. Later changes to the globals do not reach the snapshot.
    snapshot.getGlobalStyleAttributes();
    return snapshot;
}

// Nothing is looked up or drawn until the returned maker is called with the host, because the
// target can only be found once a document is loaded. The lambda keeps the bare targetId pointer,
// so the string must outlive the harness run; string literals do. A null pointer means no target.
CommandMaker adding(ElementID kind, const char* targetId = nullptr)
{
    return [kind, targetId](RecordingHost& host) -> std::unique_ptr<Command> {
        wxlunasvg::Element target;
        if (targetId) {
            // The target is taken from the selection instead of being looked up directly, so it is
            // also what is selected when the command is made. The placement test relies on this
            // when it expects undo to select the target again.
            host.selectIds({targetId});
            target = getSelectedElements()->front();
        }
        return std::make_unique<AddElementCommand>(host.tree(), kind, drawn(kind), target);
    };
}

// The element of the tree that the baseline did not have.
TreeEntry added(const HarnessResult& result)
{
    for (const TreeEntry& entry : result.list1) {
        // A definition the shape paints with is new too.
        if (entry.kind == "linearGradient" || entry.kind == "radialGradient" || entry.kind == "stop")
            continue;
        // Elements are matched by ordinal, since a new shape may have no id and its position in
        // the list depends on the target.
        bool known = false;
        for (const TreeEntry& before : result.list0)
            known = known || before.ordinal == entry.ordinal;
        if (!known)
            return entry;
    }
    // Nothing new was found. Callers notice this by comparing the ordinal with 0, by finding a
    // null element for it, or by the kind not matching.
    return TreeEntry();
}

// The text for a null pointer equals none of the expected ids, so a missing parent or sibling
// shows up as a mismatch and not as a crash.
std::string idOf(const wxlunasvg::SVGElement* element)
{
    return element ? element->getAttribute("id") : std::string("(none)");
}

TEST(AddElementCommand, GoesLastInTheRootOrGroupOrRightAfterTheTarget)
{
    // A group as target takes the shape in as its last child, so with grp the shape follows g2. A
    // target that is not a group gets the shape as its next sibling under the same parent: g0
    // keeps it inside grp, a0 keeps it in the root.
    const struct {
        const char* target;
        const char* parent;    // "" for the root
        const char* previous;  // the element right before the new one
    } cases[] = {
        {nullptr, "", "a3"},
        {"grp", "grp", "g2"},
        {"g0", "grp", "g0"},
        {"a0", "", "a0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target ? c.target : "no target");
        NewShapeDefaults defaults;
        RecordingHost host;
        const HarnessResult result =
            runCommandHarness(host, structureFixture(), adding(ElementID::Rect, c.target), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        const TreeEntry entry = added(result);
        ASSERT_NE(entry.ordinal, 0u);
        EXPECT_EQ(entry.kind, "path");
        // The ordinal comes from the recorded list, but the lookup is in the live tree after undo
        // and redo. It succeeds only if redo put the element back under the same ordinal.
        const wxlunasvg::Element made = getElementByOrdinal(host.tree(), entry.ordinal);
        ASSERT_FALSE(made.isNull());
        const wxlunasvg::SVGElement* parent = made.element()->parentElement();
        // The root is mapped to an empty string, so these cases do not depend on whether the root
        // carries an id.
        EXPECT_EQ(parent == host.tree().rootElement() ? std::string() : idOf(parent), c.parent);
        EXPECT_EQ(idOf(made.element()->previousElement()), c.previous);
        // Redone: the new element is the selection; undone: the target (or nothing) was.
        ASSERT_EQ(getSelectedElements()->size(), 1u);
        EXPECT_EQ(getSelectedElements()->front().getOrdinal(), entry.ordinal);
        // Without a target the expected argument is empty: undo then has to leave nothing
        // selected.
        const std::string targetOrdinal =
            c.target ? std::to_string(host.element(c.target).getOrdinal()) : std::string();
        EXPECT_EQ(argumentOf(result.undoCalls, "listSelectFromOrdinals"), targetOrdinal);
        EXPECT_EQ(argumentOf(result.executeCalls, "listSelectFromOrdinals"), std::to_string(entry.ordinal));
    }
}

TEST(AddElementCommand, ShapesBecomePathsWithTheirOutlineAndStyleWhenAsked)
{
    // The rectangle at 2,3 with size 4 by 5 has its far corner at 2+4=6 and 3+5=8, which gives the
    // outline M2,3L6,3L6,8L2,8z.
    const struct {
        ElementID kind;
        bool asPath;
        const char* tag;
        const char* geometry;  // a part of the new element's line
    } cases[] = {
        {ElementID::Rect, true, "path", "d=\"M2,3L6,3L6,8L2,8z\""},
        {ElementID::Rect, false, "rect", "x=\"2\" y=\"3\" width=\"4\" height=\"5\""},
        {ElementID::Ellipse, false, "ellipse", "cx=\"10\" cy=\"10\" rx=\"3\" ry=\"2\""},
        {ElementID::Path, true, "path", "d=\"M4,4\""},
        // A shape that cannot become a path goes in as it was drawn.
        {ElementID::Polygon, true, "polygon", "points=\"5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.asPath ? " as path" : ""));
        NewShapeDefaults defaults;
        gNewDrawingAsPath = c.asPath;
        gGlobalFillColor = wxColour(0x12, 0x34, 0x56);
        // The global opacity is a percentage, so 50 has to appear in the element as .5.
        gGlobalOpacityValue = 50;
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, structureFixture(), adding(c.kind), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(added(result).kind, c.tag);
        // The new element is the last line before the closing tag.
        const std::size_t end = result.text1.rfind("</svg>");
        // The search runs backwards from just before the closing tag, because starting at end
        // would find the '<' of the closing tag itself. The nearest '<' opens the new element,
        // which has no children.
        const std::size_t start = result.text1.rfind('<', end - 2);
        const std::string line = result.text1.substr(start, end - start);
        EXPECT_NE(line.find(c.geometry), std::string::npos) << line;
        EXPECT_NE(line.find("fill=\"#123456\""), std::string::npos) << line;
        EXPECT_NE(line.find("stroke=\"#000000\""), std::string::npos) << line;
        EXPECT_NE(line.find("opacity=\".5\""), std::string::npos) << line;
        if (c.asPath && std::string(c.tag) == "path") {
            // The leading space matters: without it, "width=" would also match inside
            // stroke-width, which a path rightly keeps.
            for (const char* gone : {" x=", " y=", " width=", " height="})
                EXPECT_EQ(line.find(gone), std::string::npos) << gone << " in " << line;
        }
    }
}

TEST(AddElementCommand, ALineAlwaysGetsAVisibleStrokeAndNoFill)
{
    // A missing stroke becomes black, and its width falls back to 1 only when the default is
    // unusable; 2.5 is kept. NaN has its own row because it compares false with every number, so a
    // check such as width <= 0 would let it through. An existing stroke keeps its colour and
    // width.
    const struct {
        const char* name;
        wxColour stroke;
        double width;
        const char* expectedStroke;
        const char* expectedWidth;
    } cases[] = {
        {"no default stroke", gColorMarkerNone, 1.0, "#000000", "1"},
        {"no stroke, width 0", gColorMarkerNone, 0.0, "#000000", "1"},
        {"no stroke, width nan", gColorMarkerNone, std::numeric_limits<double>::quiet_NaN(), "#000000", "1"},
        {"no stroke, width 2.5", gColorMarkerNone, 2.5, "#000000", "2.5"},
        {"red stroke", wxColour(255, 0, 0), 3.0, "#FF0000", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewShapeDefaults defaults;
        gGlobalStrokeColor = c.stroke;
        gGlobalStrokeWidth = c.width;
        gGlobalLineCap = LineCap::round;
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, structureFixture(), adding(ElementID::Line), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        const wxlunasvg::Element line = getElementByOrdinal(host.tree(), added(result).ordinal);
        ASSERT_FALSE(line.isNull());
        EXPECT_EQ(line.getAttribute("stroke"), c.expectedStroke);
        EXPECT_EQ(line.getAttribute("stroke-width"), c.expectedWidth);
        // The default fill is still opaque white here, so "none" shows that the line overrides it.
        EXPECT_EQ(line.getAttribute("fill"), "none");
        EXPECT_EQ(line.getAttribute("stroke-linecap"), "round");
        // Searching backwards from position 0 is a starts-with test. Only the start point, x1=1
        // and y1=2, is pinned down, not how the rest of the outline is written.
        EXPECT_EQ(line.getAttribute("d").rfind("M1,2", 0), 0u) << line.getAttribute("d");
    }
}

// An icon whose definitions are each used by one rect, so that none is purged.
std::string iconWithGradients(const std::vector<std::string>& definitions)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><defs>";
    for (const std::string& definition : definitions)
        text += definition;
    text += "</defs>";
    for (const std::string& definition : definitions) {
        // The id is read back from the definition's own text, so each rect refers to whatever id
        // its definition carries, even when the stops cannot be read as a gradient.
        const wxString id = gradientIdFromText(definition);
        text += "<rect x=\"1\" y=\"1\" width=\"2\" height=\"2\" fill=\"url(#" + id.ToStdString() + ")\"/>";
    }
    return text + "</svg>";
}

// The gradient is taken by value, so setting the id changes only the copy and the caller's
// gradient can be used again under another id.
std::string definition(GradientData gradient, const char* id)
{
    gradient.id = id;
    return gradient.ToSvg().ToStdString();
}

TEST(AddElementCommand, ReusesAnEqualGradientOrAddsOneUnderAFreeId)
{
    const GradientData redBlue = twoStops(wxColour(255, 0, 0), wxColour(0, 0, 255));
    const GradientData greenBlack = twoStops(wxColour(0, 255, 0), wxColour(0, 0, 0));
    const std::string unreadable = "<linearGradient id=\"SVGID_1_\" x1=\"0%\" y1=\"50%\" x2=\"100%\" y2=\"50%\">"
                                   "<stop offset=\"0\" stop-color=\"#FF0000\"/></linearGradient>";
    // Every row draws with redBlue. The new id is the lowest free number, not one past the
    // highest: with 1 and 2 taken it is 3, with only 3 taken it is 1, and with only 1 taken it is
    // 2. Reuse looks at the stops and not at the id, so redBlue is found under SVGID_3_ behind a
    // different gradient.
    const struct {
        const char* name;
        std::vector<std::string> definitions;
        const char* fill;  // the new shape's fill reference
        int addedDefinitions;
    } cases[] = {
        {"an equal one is reused",
         {definition(greenBlack, "SVGID_1_"), definition(redBlue, "SVGID_3_")},
         "url(#SVGID_3_)",
         0},
        {"1 and 2 taken give 3",
         {definition(greenBlack, "SVGID_1_"),
          definition(twoStops(wxColour(255, 255, 255), wxColour(0, 0, 0)), "SVGID_2_")},
         "url(#SVGID_3_)",
         1},
        {"a stop opacity makes it another gradient",
         {definition(twoStops(wxColour(255, 0, 0), wxColour(0, 0, 255), 0.5), "SVGID_3_")},
         "url(#SVGID_1_)",
         1},
        {"a text the gradient model cannot read never matches, its id stays taken", {unreadable}, "url(#SVGID_2_)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewShapeDefaults defaults;
        // The marker colour is what says that the fill is a gradient; the gradient itself comes
        // from the separate global set next.
        gGlobalFillColor = gColorMarkerGradient;
        gGlobalFillGradient = redBlue;
        RecordingHost host;
        const HarnessResult result =
            runCommandHarness(host, iconWithGradients(c.definitions), adding(ElementID::Rect), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        const wxlunasvg::Element shape = getElementByOrdinal(host.tree(), added(result).ordinal);
        ASSERT_FALSE(shape.isNull());
        EXPECT_EQ(shape.getAttribute("fill"), c.fill);
        EXPECT_EQ(countOf(result.text1, "<linearGradient"),
                  countOf(result.text0, "<linearGradient") + c.addedDefinitions);
        // This cuts the 5 characters "url(#" from the front and the ")" from the end. For
        // url(#SVGID_3_), 14 characters long, it takes 8 characters from index 5, which is
        // SVGID_3_.
        const std::string id = std::string(c.fill).substr(5, std::string(c.fill).size() - 6);
        // Exactly one match is required: none would leave the fill pointing at nothing, and two
        // would make the reference ambiguous.
        EXPECT_EQ(countOf(result.text1, "id=\"" + id + "\""), 1u) << result.text1;
    }
}

TEST(AddElementCommand, FillAndStrokeGradientsGetTheirOwnDefinitions)
{
    NewShapeDefaults defaults;
    gGlobalFillColor = gColorMarkerGradient;
    gGlobalStrokeColor = gColorMarkerGradient;
    // Neither equals the fixture's definitions.
    gGlobalFillGradient = twoStops(wxColour(255, 128, 0), wxColour(0, 0, 255));
    gGlobalStrokeGradient = twoStops(wxColour(0, 255, 0), wxColour(0, 0, 0));
    // A different type as well as different stops keeps the two gradients from being merged, and
    // lets the checks below tell the two definitions apart by tag.
    gGlobalStrokeGradient.type = GradientData::Radial;
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, structureFixture(), adding(ElementID::Ellipse), noPreview());
    EXPECT_TRUE(harnessPassed(result));
    const wxlunasvg::Element shape = getElementByOrdinal(host.tree(), added(result).ordinal);
    ASSERT_FALSE(shape.isNull());
    // The fill gets its id first. The stroke must then see SVGID_1_ as taken, or both would end up
    // with the same id.
    EXPECT_EQ(shape.getAttribute("fill"), "url(#SVGID_1_)");
    EXPECT_EQ(shape.getAttribute("stroke"), "url(#SVGID_2_)");
    EXPECT_NE(result.text1.find("<linearGradient id=\"SVGID_1_\""), std::string::npos) << result.text1;
    EXPECT_NE(result.text1.find("<radialGradient id=\"SVGID_2_\""), std::string::npos) << result.text1;
}

// A definition nothing references (loaded icons often carry one) survives drawing and undo.
TEST(AddElementCommand, UndoGivesBackExactlyTheDefinitionsItFound)
{
    // With a plain fill the unused definition stays in place throughout. With a gradient fill the
    // first run removes it, so undo has to restore it as well as take out the shape and its new
    // definition.
    const struct {
        const char* name;
        bool gradientFill;
    } cases[] = {{"plain fill", false}, {"gradient fill", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewShapeDefaults defaults;
        if (c.gradientFill)
            gGlobalFillColor = gColorMarkerGradient;
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, structureFixture(), adding(ElementID::Rect), noPreview());
        // This guards the test itself: if the fixture lost its unused definition while loading,
        // the checks below would prove nothing about it.
        ASSERT_NE(result.text0.find("id=\"spare\""), std::string::npos);
        // The harness holds undo to text0 byte for byte.
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.textAfterUndo, result.text0);
        // Only a shape that paints with a gradient tidies the definitions up.
        EXPECT_EQ(result.text1.find("id=\"spare\"") != std::string::npos, !c.gradientFill);
    }
}

TEST(AddElementCommand, RedoRepeatsTheFirstRunWhateverTheDefaultsBecame)
{
    const struct {
        const char* name;
        bool gradientFirst;
    } cases[] = {{"gradient, then a plain colour", true}, {"plain colour, then a gradient", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewShapeDefaults defaults;
        gGlobalFillColor = c.gradientFirst ? gColorMarkerGradient : wxColour(0, 128, 0);
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(structureFixture()));
        const std::string text0 = documentText(host.document());
        // The steps are driven by hand because the defaults have to change between undo and redo,
        // and the harness does all of them in one call.
        UndoManager manager;
        manager.executeCommand(std::make_unique<AddElementCommand>(host.tree(), ElementID::Rect, drawn(ElementID::Rect),
                                                                   wxlunasvg::Element()));
        const std::string text1 = documentText(host.document());
        manager.undo();
        EXPECT_EQ(documentText(host.document()), text0);
        // Fill, stroke, gradient and the path setting are all changed, so a redo that read any of
        // them again would give a text different from text1. With the path setting off, for
        // example, the shape would come back as a rect.
        gGlobalFillColor = c.gradientFirst ? wxColour(0, 128, 0) : gColorMarkerGradient;
        gGlobalStrokeColor = gColorMarkerGradient;
        gGlobalFillGradient = twoStops(wxColour(9, 9, 9), wxColour(200, 0, 0));
        gNewDrawingAsPath = false;
        manager.redo();
        EXPECT_EQ(documentText(host.document()), text1) << describeTextDifference(text1, documentText(host.document()));
    }
}

TEST(AddElementCommand, UndoOfThePenToolsFirstClickStopsItsDrawing)
{
    for (const bool penTool : {true, false}) {
        SCOPED_TRACE(penTool ? "pen tool" : "rectangle tool");
        NewShapeDefaults defaults;
        RecordingHost host;
        // The flag is set before the command is made and run. The shape is a path in both rounds,
        // so only the current tool can account for the difference in calls.
        host.penToolCurrent = penTool;
        const HarnessResult result = runCommandHarness(host, structureFixture(), adding(ElementID::Path), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        // Undo takes away the first click's point, so the pen tool is told that 0 nodes remain.
        // With another tool it must not be told anything.
        EXPECT_EQ(argumentOf(result.undoCalls, "penUndoDrawing"), penTool ? "0 nodes" : "(not called)");
        EXPECT_EQ(argumentOf(result.executeCalls, "penUndoDrawing"), "(not called)");
    }
}

// A run that cannot add anything changes nothing, and the manager still counts the step.
TEST(AddElementCommand, NothingChangesWithoutAPlaceOrAnElement)
{
    // The last member has a default, so only the row that tests the position has to give x; the
    // others draw at 2.
    const struct {
        const char* name;
        ElementID kind;
        bool targetOutOfTree;
        bool rootless;
        float x = 2;
    } cases[] = {
        {"target no longer in the tree", ElementID::Rect, true, false},
        {"a kind without an element", ElementID::Unknown, false, false},
        {"a document without a root", ElementID::Rect, false, true},
        {"a position that is not a number", ElementID::Rect, false, false, std::nanf("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewShapeDefaults defaults;
        // A gradient fill makes the test stricter: a run that fails must not leave a new
        // definition behind or tidy away the unused one.
        gGlobalFillColor = gColorMarkerGradient;
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(structureFixture()));
        // This owns the detached element for the rest of the round, so the command's target still
        // refers to a live node that merely has no place in the tree.
        std::unique_ptr<wxlunasvg::SVGNode> removed;
        wxlunasvg::Element target = host.element("g1");
        if (c.targetOutOfTree)
            removed = target.element()->parentElement()->removeChild(target.element());
        // The text is taken after the removal, so in that case the baseline is already the
        // document without g1.
        const std::string text0 = documentText(host.document());
        UndoManager manager;
        ElementAttributes snapshot = drawn(ElementID::Rect);
        snapshot.x = c.x;
        const std::unique_ptr<wxlunasvg::Document> rootless = rootlessDocument();
        manager.executeCommand(
            std::make_unique<AddElementCommand>(c.rootless ? *rootless : host.tree(), c.kind, snapshot, target));
        // The step is counted once although the document's text stays the same.
        EXPECT_EQ(host.document().getChangeCounter(), 1);
        EXPECT_EQ(documentText(host.document()), text0);
        // Undo and redo of a run that added nothing must also leave the document alone, with no
        // element to take out or put back.
        manager.undo();
        manager.redo();
        EXPECT_EQ(documentText(host.document()), text0);
    }
}

}  // namespace
