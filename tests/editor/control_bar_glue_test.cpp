// The style bar's glue without a window: what the bar shows for a selection and hands on to
// the defaults for new shapes, and what a change made in the bar does to the selection.
#include <gtest/gtest.h>

#include "ControlBarChange.h"
#include "ControlBarState.h"
#include "Globals.h"
#include "Selection.h"
#include "UndoManager.h"
#include "commands/command_harness.h"
#include "commands/style_test_support.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Loads one SVG fixture into a recording host, selects elements in it and checks both directions
// of the style bar's glue. Reading goes through controlBarStateOfSelection, which returns what the
// bar shows and can also write the gGlobal defaults for new shapes. Writing goes through
// commandForControlBarChange, run by the command harness, or through applyControlBarChange with an
// UndoManager. Both directions share the process-wide defaults, so the test class sets them to
// known values before each test and restores them after it. The tests at the end need no host and
// check how attribute texts and element kinds are read.
const std::string kFixture = "editor/style_bar.svg";

// Known defaults for new shapes, put back after each test.
class ControlBarGlue : public ::testing::Test {
protected:
    // The old defaults are stored before the first one is overwritten, as TearDown puts back
    // whatever is in saved. If loading the fixture fails here, GoogleTest skips the test body but
    // still runs TearDown.
    void SetUp() override
    {
        // The values are matched to the fields of Defaults by position, so this list and that
        // struct must keep the same order.
        saved = {gGlobalFillColor, gGlobalStrokeColor, gGlobalStrokeWidth,  gGlobalOpacityValue,
                 gGlobalLineCap,   gGlobalLineJoin,    gGlobalFillGradient, gGlobalStrokeGradient};
        // White differs from the fill of each element whose handed-on fill is checked below, so a
        // test can tell an untouched default from one taken over from the selection.
        gGlobalFillColor = wxColour(255, 255, 255);
        gGlobalStrokeColor = wxColour(0, 0, 0);
        gGlobalStrokeWidth = 1.0;
        gGlobalOpacityValue = 100;
        gGlobalLineCap = LineCap::butt;
        gGlobalLineJoin = LineJoin::miter;
        gGlobalFillGradient = GradientData();
        gGlobalStrokeGradient = GradientData();
        // As written: the import door takes the lost gradient reference out, and what the bar
        // shows for one is checked on the text itself.
        ASSERT_TRUE(host.loadUnsanitised(readFixture(kFixture)));
    }
    // The defaults are globals of the whole test program; without this, later tests would start
    // from the last selection's style.
    void TearDown() override
    {
        gGlobalFillColor = saved.fill;
        gGlobalStrokeColor = saved.stroke;
        gGlobalStrokeWidth = saved.width;
        gGlobalOpacityValue = saved.opacity;
        gGlobalLineCap = saved.cap;
        gGlobalLineJoin = saved.join;
        gGlobalFillGradient = saved.fillGradient;
        gGlobalStrokeGradient = saved.strokeGradient;
    }

    // Selects the rows of these elements, as clicks in the element list would.
    void selectIds(const std::vector<const char*>& ids)
    {
        // Clearing first makes the call replace the selection, so table cases can follow each
        // other on one host. With an empty list this leaves nothing selected.
        host.listDeselectCurrent();
        std::vector<uint32_t> ordinals;
        for (const char* id : ids)
            ordinals.push_back(host.element(id).getOrdinal());
        host.listSelectFromOrdinals(ordinals);
    }

    // Filled by a braced list in SetUp: a field added or moved here has to be added or moved there
    // too.
    struct Defaults {
        wxColour fill, stroke;
        double width;
        int opacity;
        LineCap cap;
        LineJoin join;
        GradientData fillGradient, strokeGradient;
    } saved;
    RecordingHost host;
};

// One attribute of one element in a document text.
struct Expected {
    // The value is compared as text, so the way a number is written counts: ".25" and "0.25" would
    // differ.
    std::string id, name, value;
};

// Alpha is part of the text because opaque black (#000000/255) and transparent black (#000000/0)
// mean different things to the bar.
std::string colourText(const wxColour& colour)
{
    return std::string(
        wxString::Format("#%02X%02X%02X/%d", colour.Red(), colour.Green(), colour.Blue(), colour.Alpha()).utf8_str());
}

// "fill stroke width opacity% cap N join N".
std::string styleText(const ControlBarStyle& style)
{
    // FromCDouble writes a decimal point in every locale and no trailing zeros, so 2.0 becomes
    // "2". Cap and join appear as enum numbers: round is cap 1 and bevel is join 2 in the table
    // below, which would need new texts if the enums were reordered.
    return colourText(style.fill) + " " + colourText(style.stroke) + " " +
           wxString::FromCDouble(style.strokeWidth).ToStdString() + " " + std::to_string(style.opacity) + "% cap " +
           std::to_string(int(style.cap)) + " join " + std::to_string(int(style.join));
}

}  // namespace

// Each case selects rows, reads the state once and compares text, style and box. The style is
// compared as one line of text, so a failure shows all six values together.
TEST_F(ControlBarGlue, WhatTheBarShowsForASelection)
{
    struct Case {
        const char* name;
        // The order given here does not decide whose style is shown: "two rectangles" names red
        // first, yet the bar shows the blue one.
        std::vector<const char*> ids;
        std::string info;
        std::string style;  // styleText of the style shown; empty: the bar keeps its style
    };
    // Taken from the constant, so the table does not depend on the colour chosen for the marker.
    const std::string marker = colourText(gColorMarkerGradient);
    const Case cases[] = {
        {"one styled rectangle", {"red"}, "Rectangle", "#FF0000/255 #0000FF/255 2 50% cap 1 join 2"},
        // The first selected row shows its style: the list shows the topmost element first.
        {"two rectangles", {"red", "blue"}, "Multi-Selection", "#0000FF/255 #000000/0 1 100% cap 0 join 0"},
        {"a group alone", {"pair"}, "Group", ""},
        // The group's row comes first and is passed over for the first shape inside it.
        {"a group and a child", {"pair", "inner1"}, "Multi-Selection", "#00FF00/255 #000000/0 1 100% cap 0 join 0"},
        {"two sub-paths", {"twin"}, "Compound Path", "#000000/255 #000000/0 1 100% cap 0 join 0"},
        // "Round" is not "round"; "2px" reads as 2; the gradient shows as the marker.
        {"a stroke gradient", {"single"}, "Path", "#000000/255 " + marker + " 2 100% cap 0 join 0"},
        // A reference to a gradient that does not exist shows opaque black; "wide" reads as 0.
        {"a lost gradient", {"lost"}, "Path", marker + " #000000/255 0 100% cap 0 join 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectIds(c.ids);
        const ControlBarState state = controlBarStateOfSelection();
        EXPECT_EQ(state.infoText, c.info);
        // A missing style is turned into an empty string, which styleText cannot produce, so
        // "keeps its style" cannot be confused with a style that was shown.
        EXPECT_EQ(state.style ? styleText(*state.style) : std::string(), c.style);
        // The bar has to report the box of the whole selection, even where the style comes from a
        // single element of it. The state holds a corner and a size, the box two corners, hence
        // the subtractions below.
        const floatBox box = getSelectedBoundingBox();
        EXPECT_FLOAT_EQ(state.x, box.x1);
        EXPECT_FLOAT_EQ(state.y, box.y1);
        EXPECT_FLOAT_EQ(state.width, box.x2 - box.x1);
        EXPECT_FLOAT_EQ(state.height, box.y2 - box.y1);
        // Rules out an empty box, for which the four comparisons above would hold without saying
        // anything.
        EXPECT_GT(state.width, 0);
    }
}

// With nothing selected the style comes from the defaults. Fill and join are given values that
// SetUp does not use, so they can reach the state only through the globals.
TEST_F(ControlBarGlue, NothingSelectedShowsTheDefaultsAndNoBox)
{
    gGlobalFillColor = wxColour(1, 2, 3);
    gGlobalLineJoin = LineJoin::bevel;
    selectIds({});
    const ControlBarState state = controlBarStateOfSelection();
    EXPECT_EQ(state.infoText, "No Selection");
    // Ends the test if there is no style, as the next lines dereference it.
    ASSERT_TRUE(state.style);
    EXPECT_EQ(colourText(state.style->fill), "#010203/255");
    EXPECT_EQ(state.style->join, LineJoin::bevel);
    EXPECT_EQ(state.x + state.y + state.width + state.height, 0);
}

// Reading the state has a side effect: with one element selected, its fill, stroke, width,
// opacity, cap and join replace the defaults. The values are those of the "one styled rectangle"
// case above.
TEST_F(ControlBarGlue, OneSelectedElementHandsItsStyleToNewShapes)
{
    host.selectIds({"red"});
    // Called for what it does to the globals; the returned state is not needed.
    controlBarStateOfSelection();
    EXPECT_EQ(colourText(gGlobalFillColor), "#FF0000/255");
    EXPECT_EQ(colourText(gGlobalStrokeColor), "#0000FF/255");
    EXPECT_EQ(gGlobalStrokeWidth, 2);
    EXPECT_EQ(gGlobalOpacityValue, 50);
    EXPECT_EQ(gGlobalLineCap, LineCap::round);
    EXPECT_EQ(gGlobalLineJoin, LineJoin::bevel);
}

// With two elements selected the bar shows one style but plain values are not handed on. A
// gradient that can be resolved is the exception, and only for the paint that uses it.
TEST_F(ControlBarGlue, SeveralSelectedLeaveTheDefaultsButAResolvedGradientBecomesCurrent)
{
    selectIds({"red", "blue"});
    controlBarStateOfSelection();
    // Still the white of SetUp, though the bar shows blue's fill for this selection.
    EXPECT_EQ(colourText(gGlobalFillColor), "#FFFFFF/255");
    EXPECT_EQ(gGlobalStrokeWidth, 1);

    selectIds({"single", "blue"});
    controlBarStateOfSelection();
    // A gradient default has two parts that belong together: the marker as the colour, and the
    // stops in gGlobalStrokeGradient.
    EXPECT_TRUE(isGradientColorMarker(gGlobalStrokeColor));
    // Must hold before stops[0] is read below.
    ASSERT_EQ(gGlobalStrokeGradient.stops.size(), 2u);
    EXPECT_EQ(colourText(gGlobalStrokeGradient.stops[0].color), "#0000FF/255");
    // The stroke's gradient leaves the fill default alone, as two elements are still selected.
    EXPECT_EQ(colourText(gGlobalFillColor), "#FFFFFF/255");
}

// The stroke refers to a gradient that does not exist, so there are no stops to hand on. The
// default gets the opaque black the bar shows and not the gradient marker.
TEST_F(ControlBarGlue, ALostGradientWithOneSelectedMakesTheDefaultBlack)
{
    host.selectIds({"lost"});
    controlBarStateOfSelection();
    EXPECT_EQ(colourText(gGlobalStrokeColor), "#000000/255");
}

// Builds the command for each kind of change, lets the harness run it on the fixture and looks up
// the attributes in the resulting text.
TEST_F(ControlBarGlue, EachChangeBecomesItsCommandOnTheSelection)
{
    struct Case {
        const char* name;
        ControlBarChange change;
        std::vector<const char*> ids;
        std::vector<Expected> expected;
    };
    const ControlBarChange fill = FillColorChange{wxColour(0, 128, 0)};
    // The marker carries no stops; they are taken from gGlobalStrokeGradient, which is filled
    // before the loop.
    const ControlBarChange gradient = StrokeColorChange{gColorMarkerGradient};
    const ControlBarChange width = StrokeWidthChange{3.5};
    const ControlBarChange opacity = OpacityChange{25};
    const ControlBarChange cap = LineCapChange{LineCap::square};
    const ControlBarChange join = LineJoinChange{LineJoin::round};
    // The corners x1, y1, x2, y2. The selection's 22 by 6 box becomes 20 by 12, so x distances
    // shrink by 20/22 and y distances double. A left edge at 14 moves to 4 + 12 * 20/22 = 14.91,
    // and a height of 6 becomes 12.
    const ControlBarChange box = PosAndSizeChange{floatBox{4, 4, 24, 16}};
    const Case cases[] = {
        {"fill", fill, {"red", "blue"}, {{"red", "fill", "#008000"}, {"blue", "fill", "#008000"}}},
        {"stroke gradient", gradient, {"blue"}, {{"blue", "stroke", "url(#SVGID_1_)"}}},
        {"width", width, {"blue"}, {{"blue", "stroke-width", "3.5"}}},
        {"opacity", opacity, {"blue"}, {{"blue", "opacity", ".25"}}},
        {"cap", cap, {"red"}, {{"red", "stroke-linecap", "square"}}},
        {"join", join, {"red"}, {{"red", "stroke-linejoin", "round"}}},
        // The two rectangles span 2..24 by 2..8; the box they go to is 4..24 by 4..16.
        {"position and size",
         box,
         {"red", "blue"},
         {{"red", "x", "4"}, {"red", "y", "4"}, {"blue", "x", "14.91"}, {"blue", "height", "12"}}},
    };
    gGlobalStrokeGradient = GradientData();
    // FromSvg writes its result into the last argument, here the global that the stroke gradient
    // case reads.
    GradientData::FromSvg("<linearGradient x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\"><stop offset=\"0%\" "
                          "stop-color=\"#FF0000\"/><stop offset=\"100%\" stop-color=\"#00FF00\"/></linearGradient>",
                          gGlobalStrokeGradient);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HarnessResult result = runCommandHarness(
            host, readFixture(kFixture),
            [&](RecordingHost& h) {
                // The ordinals are looked up in the host the harness passes in, when it asks for
                // the command, so they belong to the document the command will work on.
                std::vector<uint32_t> ordinals;
                for (const char* id : c.ids)
                    ordinals.push_back(h.element(id).getOrdinal());
                // Drops the previous selection, so the command gets just the rows of this case.
                h.selectIds({});
                h.listSelectFromOrdinals(ordinals);
                // This only makes the command from the tree and the current selection; running it
                // is left to the harness.
                return commandForControlBarChange(c.change, h.tree(), *getSelectedElements());
            },
            HarnessOptions{std::holds_alternative<PosAndSizeChange>(c.change) ? 3 : 0});
        // A failure here does not end the case, so wrong attribute values are still reported next
        // to it.
        EXPECT_TRUE(harnessPassed(result));
        for (const Expected& e : c.expected)
            EXPECT_EQ(attributeOf(result.text1, e.id, e.name), e.value) << e.id << " " << e.name;
    }
}

// The false result tells that no element was changed. The value goes into the default instead, and
// since the document stays as it was, there is nothing to undo.
TEST_F(ControlBarGlue, AChangeWithoutSelectionOnlySetsTheDefault)
{
    UndoManager history;
    host.selectIds({});
    EXPECT_FALSE(applyControlBarChange(LineJoinChange{LineJoin::bevel}, host.document(), history));
    EXPECT_EQ(gGlobalLineJoin, LineJoin::bevel);
    EXPECT_FALSE(history.canUndo());
    // A width of 0 makes the default stroke none, and a later width does not bring it back.
    applyControlBarChange(StrokeWidthChange{0}, host.document(), history);
    applyControlBarChange(StrokeWidthChange{2}, host.document(), history);
    // SetUp made this stroke black. Width 0 turned it into none, and width 2 then changed only the
    // number, so both checks hold together.
    EXPECT_TRUE(isNoneColorMarker(gGlobalStrokeColor));
    EXPECT_EQ(gGlobalStrokeWidth, 2);
    // A position change stores nothing.
    applyControlBarChange(PosAndSizeChange{floatBox{1, 1, 2, 2}}, host.document(), history);
    // Covers all the changes made since the first check of the history, not just the position
    // change.
    EXPECT_FALSE(history.canUndo());
}

// Selecting the group's row alone is enough for its children to be changed, and the selection
// afterwards holds the group and both children.
TEST_F(ControlBarGlue, AChangeOnAGroupReachesEveryElementInsideAndKeepsThemSelected)
{
    UndoManager history;
    host.selectIds({"pair"});
    ASSERT_TRUE(applyControlBarChange(FillColorChange{wxColour(255, 0, 255)}, host.document(), history));
    // One step for the whole group: a single undo takes the fill back from all its elements.
    EXPECT_EQ(history.undoDepth(), 1u);
    // A change applied to a selection also ends up as the default for new shapes.
    EXPECT_EQ(colourText(gGlobalFillColor), "#FF00FF/255");
    std::vector<std::string> selected;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        selected.push_back(element.getAttribute("id"));
    // Sorted because the order of the selected elements is not part of what is checked here.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<std::string>{"inner1", "inner2", "pair"}));
    const std::string text = documentText(host.document());
    EXPECT_EQ(attributeOf(text, "inner1", "fill"), "#FF00FF");
    EXPECT_EQ(attributeOf(text, "inner2", "fill"), "#FF00FF");
    // An element outside the group keeps its fill.
    EXPECT_EQ(attributeOf(text, "red", "fill"), "#FF0000");
}

// An absent width means 1, while text that gives no usable number means 0: not finite, negative or
// not a number at all. Cap and join texts must match exactly, and anything else falls back to butt
// and miter.
TEST(ControlBarAttributeTexts, StrokeWidthCapAndJoin)
{
    const struct {
        const char* text;
        // A number at the start is enough, so "2px" gives 2. "0x10" gives 0 and not 16, so
        // hexadecimal is not read.
        double width;
    } widths[] = {{"2px", 2},   {"", 1},     {"1.5", 1.5}, {" 3 ", 3}, {"nan", 0}, {"inf", 0},
                  {"1e999", 0}, {"0x10", 0}, {"abc", 0},   {"-2", 0},  {"0", 0},   {"1e-3", 0.001}};
    for (const auto& w : widths)
        EXPECT_EQ(strokeWidthFromText(w.text), w.width) << '"' << w.text << '"';

    // Each text goes through both readers. "square" is a cap but no join, so the join falls back
    // to miter; "bevel" is the reverse and gives a butt cap. Unlike the width, a leading space is
    // not skipped here.
    const struct {
        const char* text;
        LineCap cap;
        LineJoin join;
    } styles[] = {
        {"round", LineCap::round, LineJoin::round}, {"square", LineCap::square, LineJoin::miter},
        {"bevel", LineCap::butt, LineJoin::bevel},  {"butt", LineCap::butt, LineJoin::miter},
        {"miter", LineCap::butt, LineJoin::miter},  {"", LineCap::butt, LineJoin::miter},
        {"Round", LineCap::butt, LineJoin::miter},  {"BEVEL", LineCap::butt, LineJoin::miter},
        {" round", LineCap::butt, LineJoin::miter}, {"miter-clip", LineCap::butt, LineJoin::miter},
        {"arcs", LineCap::butt, LineJoin::miter},
    };
    for (const auto& s : styles) {
        EXPECT_EQ(lineCapFromText(s.text), s.cap) << '"' << s.text << '"';
        EXPECT_EQ(lineJoinFromText(s.text), s.join) << '"' << s.text << '"';
    }
}

// A number up to 1 is a fraction, so "0.5" gives 50 and "1" gives 100, whereas "70" is already a
// percentage. Results stay within 0 to 100: "250" gives 100 and "-1" gives 0. Empty or unreadable
// text counts as fully opaque.
TEST(ControlBarAttributeTexts, OpacityAsTheBarShowsIt)
{
    const struct {
        const char* text;
        int percent;
    } cases[] = {{"", 100},  {"0.5", 50},  {"1", 100}, {"0", 0},  {"40%", 40},
                 {"70", 70}, {"250", 100}, {"-1", 0},  {"x", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(opacityToInt(c.text), c.percent) << '"' << c.text << '"';
}

TEST(ControlBarAttributeTexts, InfoTextNamesEachKind)
{
    // Path "two" has a second M command, hence a second sub-path, which is what makes it "Compound
    // Path". A path without any data is still a "Path".
    const auto document = wxlunasvg::Document::loadFromData(
        "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'><defs><linearGradient id='g'/></defs>"
        "<circle id='circle' r='2'/><ellipse id='ellipse' rx='2' ry='1'/><g id='g1'/>"
        "<line id='line' x2='4'/><polygon id='polygon' points='0,0 4,0 4,4'/>"
        "<polyline id='polyline' points='0,0 4,0 4,4'/><rect id='rect' width='2' height='2'/>"
        "<path id='one' d='M0 0 L4 0 L4 4 Z'/><path id='two' d='M0 0 L4 0 L4 4 Z M6 0 L8 0 L8 2 Z'/>"
        "<path id='nodata'/></svg>");
    ASSERT_TRUE(document);
    const struct {
        const char* id;
        const char* info;
    } cases[] = {{"circle", "Circle"},
                 {"ellipse", "Ellipse"},
                 {"g1", "Group"},
                 {"line", "Line"},
                 {"polygon", "Polygon"},
                 {"polyline", "Polyline"},
                 {"rect", "Rectangle"},
                 {"one", "Path"},
                 {"two", "Compound Path"},
                 {"nodata", "Path"},
                 {"g", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(elementKindName(document->getElementById(c.id)), c.info) << c.id;
    EXPECT_EQ(elementKindName(document->documentElement()), "SVG");
    // A null element gives an empty name, as does an element that is not a shape, like the
    // gradient above.
    EXPECT_EQ(elementKindName(wxlunasvg::Element()), "");
}
