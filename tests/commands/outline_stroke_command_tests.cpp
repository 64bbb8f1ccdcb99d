// Outline Stroke: which sources get an outline, what the outline carries, and what becomes of
// the source.
#include "command_harness.h"
#include "definitions_rebuild.h"
#include "message_capture.h"
#include "path_area.h"

#include "CommandsOutlineStroke.h"

#include "svgelement.h"

#include "temp_folder.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

bool holdsId(const std::string& text, const std::string& id)
{
    return text.find("id=\"" + id + "\"") != std::string::npos;
}

HarnessResult runOutline(RecordingHost& host, std::vector<const char*> ids)
{
    HarnessOptions options;
    options.previews = 0;  // no tool previews it
    return runCommandHarness(
        host, readFixture("commands/outline.svg"),
        [ids](RecordingHost& h) -> std::unique_ptr<Command> {
            std::vector<wxlunasvg::Element> elements;
            for (const char* id : ids)
                elements.push_back(h.element(id));
            return std::make_unique<OutlineStrokeCommand>(h.tree(), std::move(elements));
        },
        options);
}

TEST(OutlineStrokeCommand, OutlinesTheStrokeOfEachSource)
{
    const struct {
        const char* id;
        bool sourceKept;  // filled sources stay, without their stroke
        const char* fill;
        double area;
        std::vector<std::pair<const char*, const char*>> carried;
    } cases[] = {
        {"red", false, "#FF0000", 40.0, {{"fill-rule", "evenodd"}}},
        {"green", true, "#FF0000", -1.0, {{"fill-rule", "evenodd"}}},
        {"widthonly", false, "#000000", 20.0, {}},
        // No fill paints black: the source is filled and stays.
        {"nofill", true, "#0000FF", 10.0, {}},
        {"faded", false, "#0000FF", 10.0, {{"fill-opacity", ".5"}, {"opacity", ".8"}}},
        // The colour that currentColor names comes along; a width with a unit is read.
        {"current", false, "currentColor", 20.0, {{"color", "#123456"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        RecordingHost host;
        const HarnessResult result = runOutline(host, {c.id});
        EXPECT_TRUE(harnessPassed(result));
        const std::string outlineId = std::string(c.id) + "-stroke";
        ASSERT_TRUE(holdsId(result.text1, outlineId));
        wxlunasvg::Element outline = host.element(outlineId);
        EXPECT_EQ(outline.getAttribute("fill"), c.fill);
        for (const auto& [name, value] : c.carried)
            EXPECT_EQ(outline.getAttribute(name), value) << name;
        if (c.area >= 0.0) {
            EXPECT_NEAR(pathDataArea(outline.getAttribute("d")), c.area, 0.5);
        }
        EXPECT_EQ(holdsId(result.text1, c.id), c.sourceKept);
        if (c.sourceKept) {
            wxlunasvg::Element source = host.element(c.id);
            EXPECT_EQ(source.getAttribute("stroke"), "");
            EXPECT_EQ(source.getAttribute("stroke-width"), "");
            // The outline follows its source.
            EXPECT_EQ(outline.element()->previousElement(), source.element());
        }
    }
}

TEST(OutlineStrokeCommand, SourcesThatPaintNoStrokeStayAsTheyAre)
{
    // Stroke "none", a stroke without width, and one without length whose outline comes out
    // empty.
    for (const char* id : {"nonestroke", "zero", "dot"}) {
        SCOPED_TRACE(id);
        RecordingHost host;
        MessageCapture capture;
        const HarnessResult result = runOutline(host, {id});
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.text1, result.text0);
        EXPECT_TRUE(capture.messages.empty());
    }
}

// Sources in two parents: each outline goes into its own source's parent, and undo and redo
// put everything back there.
TEST(OutlineStrokeCommand, EachOutlineStaysWithItsSource)
{
    RecordingHost host;
    // "red" twice: listed twice, outlined once.
    const HarnessResult result = runOutline(host, {"red", "inner", "green", "red"});
    EXPECT_TRUE(harnessPassed(result));
    wxlunasvg::Element innerOutline = host.element("inner-stroke");
    EXPECT_EQ(innerOutline.element()->parentElement(), host.element("grp").element());
    EXPECT_FALSE(holdsId(result.text1, "inner"));
    EXPECT_EQ(host.element("red-stroke").element()->parentElement(), host.element("green").element()->parentElement());
}

// A small icon's stroke outline holds curve pieces whose handles lie on their anchors only once
// written with two decimals: execute, undo and redo write the same text byte for byte.
TEST(OutlineStrokeCommand, RedoWritesTheTextOfTheFirstRun)
{
    RecordingHost host;
    HarnessOptions options;
    options.previews = 0;
    const HarnessResult result = runCommandHarness(
        host, readFixture("commands/cc-circle.svg"),
        [](RecordingHost& h) -> std::unique_ptr<Command> {
            return std::make_unique<OutlineStrokeCommand>(h.tree(), std::vector<wxlunasvg::Element>{h.element("cc")});
        },
        options);
    EXPECT_TRUE(harnessPassed(result));
    ASSERT_TRUE(holdsId(result.text1, "cc-stroke"));
    EXPECT_EQ(result.textAfterRedo, result.text1);
    EXPECT_EQ(result.textAfterUndo, result.text0);
}

TEST(OutlineStrokeCommand, AnOutlineWithoutIdHasNone)
{
    RecordingHost host;
    HarnessOptions options;
    options.previews = 0;
    const HarnessResult result = runCommandHarness(
        host, readFixture("commands/outline.svg"),
        [](RecordingHost& h) -> std::unique_ptr<Command> {
            // The path without id stands right after "dot".
            wxlunasvg::SVGElement* unnamed = h.element("dot").element()->nextElement();
            return std::make_unique<OutlineStrokeCommand>(h.tree(),
                                                          std::vector<wxlunasvg::Element>{wxlunasvg::Element(unnamed)});
        },
        options);
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_NE(result.text1, result.text0);
    EXPECT_EQ(result.text1.find("-stroke"), std::string::npos);
    EXPECT_NE(result.text1.find("fill-rule=\"evenodd\""), std::string::npos);
}

// An outline never takes an id the document already has: "a-stroke" and "a-stroke-2" are taken,
// so the outline of "a" is "a-stroke-3".
TEST(OutlineStrokeCommand, TheOutlineIdIsUnique)
{
    RecordingHost host;
    HarnessOptions options;
    options.previews = 0;
    const char* const icon = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                             "<path id=\"a\" d=\"M2 2L20 2\" fill=\"none\" stroke=\"#FF0000\" stroke-width=\"2\"/>"
                             "<rect id=\"a-stroke\" x=\"1\" y=\"20\" width=\"4\" height=\"4\"/>"
                             "<rect id=\"a-stroke-2\" x=\"10\" y=\"20\" width=\"4\" height=\"4\"/>"
                             "</svg>";
    const HarnessResult result = runCommandHarness(
        host, icon,
        [](RecordingHost& h) -> std::unique_ptr<Command> {
            return std::make_unique<OutlineStrokeCommand>(h.tree(), std::vector<wxlunasvg::Element>{h.element("a")});
        },
        options);
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_TRUE(holdsId(result.text1, "a-stroke-3")) << result.text1;
    EXPECT_TRUE(holdsId(result.textAfterRedo, "a-stroke-3"));
    EXPECT_EQ(host.element("a-stroke").element()->id(), wxlunasvg::ElementID::Rect);
}

// The stroked path stood right after the defs element, which a later fill change destroys and
// makes anew; undo puts it back after the new one.
TEST(OutlineStrokeCommand, UndoFindsThePlaceAfterRebuiltDefinitions)
{
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(kTwoSquares, [](RecordingHost& h) {
        return std::make_unique<OutlineStrokeCommand>(h.tree(), std::vector<wxlunasvg::Element>{h.element("a")});
    }));
}

// The alpha of every pixel of a PNG; empty when it does not load.
std::vector<int> alphaOfPng(const std::string& path, int& width)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    std::vector<int> alpha;
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG))
        return alpha;
    width = image.GetWidth();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            alpha.push_back(image.HasAlpha() ? image.GetAlpha(x, y) : 255);
    return alpha;
}

// An outside renderer draws the outline of a dashed stroke as it draws the stroke itself.
TEST(OutlineStrokeCommand, DashedStrokesOutlineTheirDashes)
{
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin)";
    const struct {
        const char* name;
        const char* path;  // the attributes of the one stroked path "dashed"
    } cases[] = {
        {"dashes and an offset on a closed square",
         "d=\"M4,4H28V28H4Z\" stroke-width=\"2\" stroke-dasharray=\"4 2\" stroke-dashoffset=\"1\""},
        {"an odd list on a curve, round caps",
         "d=\"M4,16C4,4 28,4 28,16S4,28 4,16\" stroke-width=\"1.5\" stroke-dasharray=\"3\" "
         "stroke-linecap=\"round\""},
        {"a negative length draws a solid line",
         "d=\"M4,8L28,8M4,20L28,24\" stroke-width=\"3\" stroke-dasharray=\"4 -1\""},
    };
    TempFolder folder("trellisform-outline-");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string icon = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                                             "viewBox=\"0 0 32 32\"><path id=\"dashed\" fill=\"none\" "
                                             "stroke=\"#000000\" ") +
                                 c.path + "/></svg>";
        RecordingHost host;
        const HarnessResult result = runCommandHarness(
            host, icon,
            [](RecordingHost& h) -> std::unique_ptr<Command> {
                return std::make_unique<OutlineStrokeCommand>(h.tree(), std::vector{h.element("dashed")});
            },
            HarnessOptions{0, true});
        EXPECT_TRUE(harnessPassed(result));
        ASSERT_TRUE(holdsId(result.text1, "dashed-stroke"));
        std::vector<int> alpha[2];
        int width = 0;
        const std::string* texts[2] = {&result.text0, &result.text1};
        for (int i = 0; i < 2; ++i) {
            const std::string svg = folder.write("picture.svg", *texts[i]).string();
            const std::string png = (folder.path() / "picture.png").string();
            ASSERT_EQ(std::system(("rsvg-convert -w 128 -h 128 -f png -o '" + png + "' '" + svg + "'").c_str()), 0);
            alpha[i] = alphaOfPng(png, width);
            ASSERT_FALSE(alpha[i].empty());
        }
        ASSERT_EQ(alpha[0].size(), alpha[1].size());
        // Anti-aliased edges may differ a little; a dash drawn into a gap differs fully.
        int inked = 0, apart = 0;
        for (std::size_t i = 0; i < alpha[0].size(); ++i) {
            inked += alpha[0][i] > 128 ? 1 : 0;
            apart += std::abs(alpha[0][i] - alpha[1][i]) > 96 ? 1 : 0;
        }
        EXPECT_GT(inked, 0);
        EXPECT_LE(apart, inked / 50) << result.text1;
    }
}

}  // namespace
