// Paste and insert-file: where the copies go, how they are fitted into the icon, how their
// gradients join the document's, and what hostile text does; every case through the harness
// (undo gives the document's text back byte for byte, redo the same copies and ordinals).
#include "CommandsDelete.h"
#include "CommandsInsertSvgFile.h"
#include "CommandsPaste.h"
#include "arrange_test_support.h"
#include "command_harness.h"
#include "structure_test_support.h"

#include "GradientDefinitions.h"
#include "Selection.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"

#include "svgelement.h"
#include "test_svg_as_written.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Paste and place take only what passed the import door.
static_assert(std::is_constructible_v<PasteCommand, wxlunasvg::Document&, SanitizedSvg, wxlunasvg::Element>);
// Also guards against an implicit conversion: if SanitizedSvg could be made from a plain string
// without a cast, this constructor call would compile and the assertion would fail.
static_assert(!std::is_constructible_v<PasteCommand, wxlunasvg::Document&, wxString, wxlunasvg::Element>);
static_assert(!std::is_constructible_v<PasteCommand, wxlunasvg::Document&, const char*, wxlunasvg::Element>);
static_assert(std::is_constructible_v<InsertSvgFileCommand, wxlunasvg::Document&, SanitizedSvg, wxString, bool>);
static_assert(!std::is_constructible_v<InsertSvgFileCommand, wxlunasvg::Document&, wxString, wxString, bool>);
// And the document they change is given, never a pointer that may be null.
static_assert(!std::is_constructible_v<PasteCommand, wxlunasvg::Document*, SanitizedSvg, wxlunasvg::Element>);

// Left without its closing bracket so that a caller can add attributes; one that adds none has to
// append the bracket itself.
const char* const kSvgOpen = "<svg xmlns=\"http://www.w3.org/2000/svg\"";

// The document most cases paste into. The expected results rely on its content: the elements base,
// shade and grp with inner and after, and the gradients g1 and SVGID_1_ in that order.
std::string fixture()
{
    return readFixture("commands/paste.svg");
}

// An icon of the size holding the body.
std::string icon(const std::string& body, int width = 32, int height = 32)
{
    const std::string w = std::to_string(width), h = std::to_string(height);
    return std::string(kSvgOpen) + " width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">" +
           body + "</svg>";
}

// As the main window hands clipboard text and placed files over: through the sanitiser.
SanitizedSvg sanitised(const std::string& text)
{
    // The check below is an EXPECT because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns one. A refused text therefore marks the test failed, and
    // the function still returns.
    const SanitizeResult clean = SanitizeSVGData(wxString::FromUTF8(text));
    EXPECT_TRUE(clean.ok()) << text << clean.reason();
    return clean.svg();
}

// A null target stands for nothing selected and reaches the command as a null Element; "svg"
// stands for the root, and other names are looked up as ids.
CommandMaker paste(const SanitizedSvg& text, const char* target = nullptr)
{
    // The text is captured by value and the target is looked up only when the maker is called,
    // since it must be an element of the tree the host holds at that moment.
    return [text, target](RecordingHost& h) -> std::unique_ptr<Command> {
        wxlunasvg::Element element;
        if (target)
            element = std::string(target) == "svg" ? h.tree().documentElement() : h.element(target);
        return std::make_unique<PasteCommand>(h.tree(), text, element);
    };
}

CommandMaker insertFile(const SanitizedSvg& text, const wxString& name, bool asBadge)
{
    return [text, name, asBadge](RecordingHost& h) -> std::unique_ptr<Command> {
        return std::make_unique<InsertSvgFileCommand>(h.tree(), text, name, asBadge);
    };
}

// The element with this id in the host's tree, found by a walk (copies are not in the
// document's id lookup until it is loaded again).
wxlunasvg::SVGElement* byId(RecordingHost& host, const std::string& id)
{
    // Walks with a stack instead of recursion. Children are pushed in document order and taken
    // from the back, so the last sibling is visited first: if two elements shared an id, the one
    // returned need not be the first in the document.
    wxlunasvg::SVGElement* found = nullptr;
    std::vector<wxlunasvg::SVGElement*> pending{host.tree().rootElement()};
    while (!pending.empty() && !found) {
        wxlunasvg::SVGElement* element = pending.back();
        pending.pop_back();
        if (element->getAttribute("id") == id)
            found = element;
        // Children can also be text nodes, which must be skipped before the cast to SVGElement.
        for (const auto& child : element->children())
            if (child->isElement())
                pending.push_back(static_cast<wxlunasvg::SVGElement*>(child.get()));
    }
    // A missing id fails the test here and still returns null, so callers check the pointer before
    // they use it.
    EXPECT_NE(found, nullptr) << id;
    return found;
}

// An attribute that is not set and an element that is not there may both read as empty text; the
// second case has already been reported by byId.
std::string attribute(RecordingHost& host, const std::string& id, const char* name)
{
    const wxlunasvg::SVGElement* element = byId(host, id);
    return element ? element->getAttribute(name) : std::string();
}

std::vector<std::string> selectedIds()
{
    std::vector<std::string> ids;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        ids.push_back(element.getAttribute("id"));
    return ids;
}

// Gives 0 when no entry has the id, so a caller should ask only for ids that are in the list.
uint32_t ordinalIn(const std::vector<TreeEntry>& list, const std::string& id)
{
    for (const TreeEntry& entry : list)
        if (entry.id == id)
            return entry.ordinal;
    return 0;
}

// Name and argument must both match the same call; the position of the call and how often it was
// made do not matter.
bool hasCall(const std::vector<HostCall>& calls, const std::string& name, const std::string& argument)
{
    return std::any_of(calls.begin(), calls.end(),
                       [&](const HostCall& call) { return call.name == name && call.argument == argument; });
}

// Both rects lie between 20 and 27, inside the 32 by 32 icon with its margin, so they are pasted
// without scaling and the cases can look at placement alone.
const char* const kTwoRects = "<rect id=\"p1\" x=\"20\" y=\"20\" width=\"3\" height=\"3\" fill=\"#00FF00\"/>"
                              "<rect id=\"p2\" x=\"24\" y=\"20\" width=\"3\" height=\"3\" fill=\"#0000FF\"/>";

TEST(PasteCommand, CopiesGoNextToOrIntoTheTarget)
{
    const struct {
        const char* name;
        const char* target;
        const char* shape;
    } cases[] = {
        {"nothing selected: last in the root", nullptr, "svg(base,shade,grp(inner,after),p1,p2)"},
        {"a path inside a group: right after it", "inner", "svg(base,shade,grp(inner,p1,p2,after))"},
        {"a group: its last children", "grp", "svg(base,shade,grp(inner,after,p1,p2))"},
        {"the root: its last children", "svg", "svg(base,shade,grp(inner,after),p1,p2)"},
    };
    // One text serves all the targets, so the cases differ only in where the copies go.
    const SanitizedSvg text = sanitised(icon(kTwoRects));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, fixture(), paste(text, c.target), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(treeShape(host.tree()), c.shape);
        // The first pasted element alone is selected; after undo the target is.
        EXPECT_EQ(selectedIds(), std::vector<std::string>{"p1"});
        // Tests for null first, because a std::string must not be made from a null pointer. The
        // ordinal comes from list0, the list before the paste, since undo has to select the target
        // at the place it had then.
        if (c.target && std::string(c.target) != "svg") {
            EXPECT_TRUE(
                hasCall(result.undoCalls, "listSelectFromOrdinal", std::to_string(ordinalIn(result.list0, c.target))));
        }
    }
}

// Holds two opposite corners, not a corner and a size: a box at 1,1 that is 14 wide and 7 high is
// {1, 1, 15, 8}.
struct Box {
    double x1, y1, x2, y2;
};

Box boxOf(RecordingHost& host, const std::string& id)
{
    // Boxes come from the layout, which has to be brought up to date after the command changed the
    // tree.
    host.tree().updateLayout();
    const wxlunasvg::SVGElement* element = byId(host, id);
    if (!element)
        return {0, 0, 0, 0};
    // The box is that of the shape without its stroke: "big" ends up with a stroke of 1.40 and is
    // still expected to span exactly 1 to 15.
    const wxlunasvg::Rect r = element->exactBoundingBox();
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// Pasted content larger than the icon less 1 on each side shrinks by one factor for both
// directions and moves to 1,1. For 20 by 10 in an icon of 16 there is room for 14, so the factor
// is 14 / 20 = .7, the height 7 and the stroke 2 * .7 = 1.40. For the line of height 40 in an icon
// of 32 it is 30 / 40 = .75; its width of 0 must not be divided by.
TEST(PasteCommand, ContentIsFittedIntoTheIcon)
{
    const struct {
        const char* name;
        int width, height;  // of the icon
        std::string body;   // pasted, or the placed file's content
        int kind;           // 0 paste, 1 place a file, 2 place a badge
        const char* groupName;
        const char* id;  // whose box is checked
        Box box;
        const char* attribute;  // checked afterwards, with its text
        const char* text;
    } cases[] = {
        {"20 by 10 into a 16 by 16 icon: scale .7 and the stroke with it",
         16,
         16,
         "<rect id=\"big\" x=\"4\" y=\"6\" width=\"20\" height=\"10\" stroke=\"#000000\" stroke-width=\"2\"/>",
         0,
         nullptr,
         "big",
         {1, 1, 15, 8},
         "stroke-width",
         "1.40"},
        {"content that fits keeps its exact text",
         32,
         32,
         "<rect id=\"small\" x=\"3.333\" y=\"4.5\" width=\"5\" height=\"5\"/>",
         0,
         nullptr,
         "small",
         {3.333, 4.5, 8.333, 9.5},
         "x",
         "3.333"},
        {"a vertical line of 40: only the height decides",
         32,
         32,
         "<line id=\"v\" x1=\"5\" y1=\"-4\" x2=\"5\" y2=\"36\" stroke=\"#000000\" stroke-width=\"2\"/>",
         0,
         nullptr,
         "v",
         {1, 1, 1, 31},
         "x1",
         "1"},
        {"points without commas are read as pairs",
         32,
         32,
         "<polygon id=\"poly\" points=\"0 0 40 0 40 20\"/>",
         0,
         nullptr,
         "poly",
         {1, 1, 31, 16},
         "points",
         "1,1 31,1 31,16"},
        {"a badge lands in the lower right quarter, strokes kept",
         32,
         32,
         "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" stroke=\"#000000\" stroke-width=\"4\"/>",
         2,
         "badge",
         "badge",
         {17, 17, 31, 24},
         nullptr,
         nullptr},
        {"a small badge is scaled up",
         32,
         32,
         "<circle cx=\"3\" cy=\"3\" r=\"2\"/>",
         2,
         "dot",
         "dot",
         {17, 17, 31, 31},
         nullptr,
         nullptr},
        {"an overlay fills the icon less its margin",
         32,
         32,
         "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\"/>",
         2,
         "Star OverLay",
         "Star OverLay",
         {1, 1, 31, 16},
         nullptr,
         nullptr},
        {"a placed file smaller than the icon keeps its place",
         32,
         32,
         "<rect x=\"6\" y=\"7\" width=\"5\" height=\"5\"/>",
         1,
         "file",
         "file",
         {6, 7, 11, 12},
         nullptr,
         nullptr},
        {"a placed file larger than the icon is scaled with its strokes",
         32,
         32,
         "<rect id=\"wide\" x=\"0\" y=\"0\" width=\"60\" height=\"30\" stroke=\"#000000\" stroke-width=\"2\"/>",
         1,
         "file",
         "file",
         {1, 1, 31, 16},
         nullptr,
         nullptr},
        {"an icon narrower than the margins: nothing is scaled",
         2,
         32,
         "<rect id=\"r\" x=\"0\" y=\"0\" width=\"20\" height=\"10\"/>",
         0,
         nullptr,
         "r",
         {0, 0, 20, 10},
         "width",
         "20"},
        {"a badge of a single point is not scaled",
         32,
         32,
         "<path id=\"pt\" d=\"M5,5 L5,5\"/>",
         2,
         "point",
         "point",
         {5, 5, 5, 5},
         nullptr,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The incoming text gets the same size as the document it goes into, so whatever scaling a
        // case shows comes from the extent of the content and not from a difference between the
        // two icons.
        const SanitizedSvg text = sanitised(icon(c.body, c.width, c.height));
        // groupName is null in the paste cases, and the conditional keeps it from being converted
        // there. Kind 2 differs from kind 1 only in the badge flag.
        const CommandMaker make =
            c.kind == 0 ? paste(text) : insertFile(text, wxString::FromUTF8(c.groupName), c.kind == 2);
        RecordingHost host;
        // The document has one small rect of its own, so undo has content to give back and the
        // copies are not alone in the tree.
        const HarnessResult result = runCommandHarness(
            host, icon("<rect id=\"own\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>", c.width, c.height), make,
            noPreview());
        EXPECT_TRUE(harnessPassed(result));
        // A badge is fitted into the lower right quarter less the margin, 17 to 31 in an icon of
        // 32, which leaves 14. 100 by 50 shrinks by .14 to 14 by 7 and ends at y 24; the circle, 4
        // wide, grows by 3.5 to fill the square. For the overlay name the room is the whole icon
        // less its margin: 30 / 100 = .3 gives 30 by 15.
        const Box box = boxOf(host, c.id);
        // In the icon 2 wide the margins leave a room of 0, which would give a factor of 0, so the
        // 20 by 10 rect must keep its size and place. The single point has no extent to divide by
        // and stays at 5,5.
        EXPECT_NEAR(box.x1, c.box.x1, 0.02);
        EXPECT_NEAR(box.y1, c.box.y1, 0.02);
        EXPECT_NEAR(box.x2, c.box.x2, 0.02);
        EXPECT_NEAR(box.y2, c.box.y2, 0.02);
        // Compares the text and not the number, which tells an attribute that was left alone
        // ("3.333") from one that was computed and written anew ("1.40").
        if (c.attribute) {
            EXPECT_EQ(attribute(host, c.id, c.attribute), c.text);
        }
    }
}

// A badge keeps its stroke widths, a placed file scales them.
TEST(InsertSvgFileCommand, StrokeWidthsFollowOnlyAPlacedFile)
{
    // The rect is 60 wide in an icon of its own size 64, and the target icon is 32. As a file it
    // shrinks by 30 / 60 = .5, which takes the stroke from 2 to 1.00; as a badge it shrinks
    // further, to 14 wide, and the stroke stays 2.
    const SanitizedSvg text = sanitised(icon("<rect id=\"w\" x=\"0\" y=\"0\" width=\"60\" height=\"30\" "
                                             "stroke=\"#000000\" stroke-width=\"2\"/>",
                                             64, 64));
    for (const bool badge : {false, true}) {
        SCOPED_TRACE(badge ? "badge" : "file");
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, icon(""), insertFile(text, "f", badge), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(attribute(host, "w", "stroke-width"), badge ? "2" : "1.00");
        // The group and everything in it are selected.
        std::vector<std::string> ids = selectedIds();
        // Sorted because the order of the selection is not part of what is checked.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<std::string>{"f", "w"}));
    }
}

// ---- Gradients ----

std::string linear(const char* id, const char* from, const char* to, const char* extra = "")
{
    // extra lands directly behind the last attribute, so it has to begin with a space.
    return std::string("<linearGradient id=\"") + id + "\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\"" + extra +
           "><stop offset=\"0\" stop-color=\"" + from + "\"/><stop offset=\"1\" stop-color=\"" + to +
           "\"/></linearGradient>";
}

// The rect is 8 by 12 at y 10. At x 10 and x 20 it covers 10 to 18 and 20 to 28, both inside the
// area that worstDifferenceInPastedArea compares, and two of them do not overlap.
std::string filled(const char* id, int x, const char* gradient)
{
    return std::string("<rect id=\"") + id + "\" x=\"" + std::to_string(x) +
           "\" y=\"10\" width=\"8\" height=\"12\" fill=\"url(#" + gradient + ")\"/>";
}

// The gradient texts of a document, by their ids.
std::vector<std::string> gradientIds(wxlunasvg::Document& document)
{
    // Keeps the order in which the gradients are extracted; the cases compare it as well as the
    // ids.
    std::vector<std::string> ids;
    for (const wxString& text : extractGradientStrings(document))
        ids.push_back(std::string(gradientIdFromText(text).utf8_str()));
    return ids;
}

// Renders both documents at 32 by 32 and compares the pixels of the area x, y in [10, 30).
int worstDifferenceInPastedArea(wxlunasvg::Document& a, wxlunasvg::Document& b)
{
    // Both layouts must be current before rendering. The result is meaningful only while the
    // shapes that belong to just one of the documents stay out of the compared area.
    a.updateLayout();
    b.updateLayout();
    const wxlunasvg::Bitmap first = a.renderToBitmap(32, 32, 0), second = b.renderToBitmap(32, 32, 0);
    // A pixel has four bytes, so x runs over bytes 40 to 119 of each row, and stride leads from
    // one row to the next. The result is the largest difference of a single channel, not a sum
    // over the pixels.
    int worst = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10 * 4; x < 30 * 4; ++x)
            worst = std::max(worst,
                             std::abs(first.data()[y * first.stride() + x] - second.data()[y * second.stride() + x]));
    return worst;
}

// A new id must be free in two places. SVGID_1_ is taken in the document and SVGID_2_ is free
// there, but another incoming gradient brings it along, so the renamed one becomes SVGID_3_ and
// the second keeps its id. Without that, both pasted rects would point at the same gradient.
TEST(PasteCommand, GradientsJoinTheDocumentsDefinitions)
{
    const struct {
        const char* name;
        std::string body;
        std::vector<std::string> ids;                            // of the document's gradients afterwards
        std::vector<std::pair<const char*, const char*>> fills;  // pasted element, its fill afterwards
    } cases[] = {
        {"an equal gradient is reused",
         "<defs>" + linear("a", "#FF0000", "#0000FF") + "</defs>" + filled("pa", 10, "a"),
         {"g1", "SVGID_1_"},
         {{"pa", "url(#g1)"}}},
        {"a clashing id is renamed",
         "<defs>" + linear("g1", "#00FF00", "#FFFF00") + "</defs>" + filled("pa", 10, "g1"),
         {"g1", "SVGID_1_", "SVGID_2_"},
         {{"pa", "url(#SVGID_2_)"}}},
        {"the new id is free among the incoming ids too",
         "<defs>" + linear("SVGID_1_", "#FF0000", "#00FF00") + linear("SVGID_2_", "#0000FF", "#FFFF00") + "</defs>" +
             filled("pa", 10, "SVGID_1_") + filled("pb", 20, "SVGID_2_"),
         {"g1", "SVGID_1_", "SVGID_3_", "SVGID_2_"},
         {{"pa", "url(#SVGID_3_)"}, {"pb", "url(#SVGID_2_)"}}},
        {"an id of the document's elements is not taken",
         "<defs>" + linear("grp", "#00FF00", "#FFFF00") + "</defs>" + filled("pa", 10, "grp"),
         {"g1", "SVGID_1_", "SVGID_2_"},
         {{"pa", "url(#SVGID_2_)"}}},
        {"equal stops but other units are not reused",
         "<defs>" + linear("u", "#FF0000", "#0000FF", " gradientUnits=\"userSpaceOnUse\"") + "</defs>" +
             filled("pa", 10, "u"),
         {"g1", "SVGID_1_", "u"},
         {{"pa", "url(#u)"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = icon(c.body);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, fixture(), paste(sanitised(source)), noPreview());
        EXPECT_TRUE(harnessPassed(result));  // undo: the definitions byte for byte
        // New gradients follow the document's own, in the order of the incoming text; a reused one
        // adds nothing, so that case still has two ids.
        EXPECT_EQ(gradientIds(host.tree()), c.ids);
        for (const auto& [id, fill] : c.fills)
            EXPECT_EQ(attribute(host, id, "fill"), fill) << id;
        // Each pasted element is painted as in the text it came from.
        RecordingHost alone;
        // The same source opened by itself shows how the pasted elements should look. This catches
        // a fill that names an existing gradient, but the wrong one. A difference of 1 is allowed
        // for rounding.
        ASSERT_TRUE(alone.loadSanitised(source));
        EXPECT_LE(worstDifferenceInPastedArea(host.tree(), alone.tree()), 1);
    }
}

// A pasted element whose id the document already has (an element's, a gradient's, or that of an
// element pasted with it) gets a free one, so that no id names two elements once the file is
// opened again; other ids stay.
TEST(PasteCommand, PastedElementsGetFreeIdsWhereTheirsAreTaken)
{
    // "base" is taken by an element and "g1" by a gradient, "new" clashes only with its own twin,
    // and "inner" lies inside a pasted group, so the renaming has to reach below the top level of
    // the copies.
    const std::string body = "<rect id=\"base\" x=\"20\" y=\"20\" width=\"3\" height=\"3\"/>"
                             "<rect id=\"g1\" x=\"24\" y=\"20\" width=\"3\" height=\"3\"/>"
                             "<rect id=\"new\" x=\"20\" y=\"24\" width=\"3\" height=\"3\"/>"
                             "<rect id=\"new\" x=\"24\" y=\"24\" width=\"3\" height=\"3\"/>"
                             "<g id=\"grp\"><rect id=\"inner\" x=\"12\" y=\"12\" width=\"2\" height=\"2\"/></g>";
    // In list order: nothing is selected, so the copies come last in the root and a group stands
    // before its child.
    const std::vector<std::string> expected = {"base-2", "g1-2", "new", "new-2", "grp-2", "inner-2"};
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, fixture(), paste(sanitised(icon(body))), noPreview());
    EXPECT_TRUE(harnessPassed(result));
    // An ASSERT, because the loop below indexes list1 up to exactly this size.
    ASSERT_EQ(result.list1.size(), result.list0.size() + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(result.list1[result.list0.size() + i].id, expected[i]) << i;
    // Opened again, the fixture's own elements and gradients are still the ones their ids name.
    RecordingHost reopened;
    // Reading the saved text again builds the id lookup anew, where a doubled id would show: base
    // has x 1 in the fixture and 20 in the paste, and g1 must be a gradient and not the pasted
    // rect.
    ASSERT_TRUE(reopened.loadSanitised(result.text1));
    EXPECT_EQ(reopened.tree().getElementById("base").getAttribute("x"), "1");
    ASSERT_FALSE(reopened.tree().getElementById("g1").isNull());
    EXPECT_EQ(reopened.tree().getElementById("g1").element()->id(), wxlunasvg::ElementID::LinearGradient);
}

// Pasted copies are found by their ids while they stand in the tree, and an element put back by
// undo is found by its id again, though a pasted copy carried that id while it was out.
TEST(PasteCommand, CopiesAreFoundByTheirIdsWhileInTheTree)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(fixture()));
    // Keeps the address of the node itself, so the end of the test can tell whether undo put this
    // very node back or made another with the same id.
    const wxlunasvg::SVGElement* inner = host.element("inner").element();
    UndoManager manager;
    manager.executeCommand(
        std::make_unique<DeleteCommand>(host.tree(), std::vector<wxlunasvg::Element>{host.element("inner")}));
    // The maker is called directly, after the delete has run. At that moment "inner" is free and
    // the copy keeps it, while "base" is still in use and its copy becomes "base-2".
    manager.executeCommand(
        paste(sanitised(icon("<rect id=\"inner\" x=\"20\" y=\"20\" width=\"3\" height=\"3\"/>"
                             "<rect id=\"base\" x=\"24\" y=\"20\" width=\"3\" height=\"3\"/>")))(host));
    for (const char* id : {"inner", "base-2"}) {
        const wxlunasvg::Element found = host.tree().getElementById(id);
        ASSERT_FALSE(found.isNull()) << id;
        // Both pasted rects have y 20, so the lookup has to lead to the copy and not to the
        // deleted element.
        EXPECT_EQ(found.getAttribute("y"), "20") << id;
    }
    EXPECT_EQ(idLookupProblems(host.tree()), "");
    // The first undo takes out the copies, and with them the id "inner"; the second brings the
    // deleted element back, which must then be found under that id.
    manager.undo();
    EXPECT_TRUE(host.tree().getElementById("base-2").isNull());
    manager.undo();
    EXPECT_EQ(host.tree().getElementById("inner").element(), inner);
    // Redo runs the delete and then the paste, so "inner" changes hands once more and the lookup
    // has to follow again.
    manager.redo();
    manager.redo();
    EXPECT_EQ(idLookupProblems(host.tree()), "");
    EXPECT_EQ(host.tree().getElementById("base-2").getAttribute("y"), "20");
}

// What the gradient model cannot read or does not model (units, an unreadable stop) arrives
// as the incoming text, with only its id changed when it clashes.
TEST(PasteCommand, IncomingGradientTextsAreKept)
{
    const std::string units = "<linearGradient id=\"u\" gradientUnits=\"userSpaceOnUse\" x1=\"12\" y1=\"0\" x2=\"26\" "
                              "y2=\"0\" spreadMethod=\"reflect\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
                              "<stop offset=\"1\" stop-color=\"#0000FF\"/></linearGradient>";
    // Its id g1 clashes with a gradient of the fixture but not with the document that has no
    // gradients, so the rename is expected in the first round only.
    const std::string unreadable = "<linearGradient id=\"g1\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">"
                                   "<stop offset=\"0\" stop-color=\"red\"/></linearGradient>";
    for (const bool intoGradients : {true, false}) {
        SCOPED_TRACE(intoGradients ? "into a document with gradients" : "into one without");
        const std::string source =
            icon("<defs>" + units + unreadable + "</defs>" + filled("pa", 10, "u") + filled("pb", 20, "g1"));
        // The incoming texts as the writer gives them.
        RecordingHost incoming;
        // Taken from a loaded document and not from the strings above, since the writer may set
        // the same gradient down in other words; both sides of the comparison have then gone
        // through it.
        ASSERT_TRUE(incoming.loadSanitised(source));
        const std::vector<wxString> incomingTexts = extractGradientStrings(incoming.tree());
        ASSERT_EQ(incomingTexts.size(), 2u);

        RecordingHost host;
        const std::string document =
            intoGradients ? fixture() : icon("<rect id=\"own\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>");
        const HarnessResult result = runCommandHarness(host, document, paste(sanitised(source)), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        // The incoming gradients stand at the end, behind the document's own, so they are read
        // from the back. This works for both documents, whatever number of gradients came before.
        std::vector<wxString> texts = extractGradientStrings(host.tree());
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2], incomingTexts[0]);
        wxString renamed = incomingTexts[1];
        // Makes the expected text by exchanging the id and nothing else, so a change to any other
        // attribute or stop fails the comparison.
        if (intoGradients)
            renamed.Replace("id=\"g1\"", "id=\"SVGID_2_\"");
        EXPECT_EQ(texts.back(), renamed);
        EXPECT_EQ(attribute(host, "pb", "fill"), intoGradients ? "url(#SVGID_2_)" : "url(#g1)");
        // Equal texts do not prove that the fills point at the right gradient; equal pixels do.
        EXPECT_LE(worstDifferenceInPastedArea(host.tree(), incoming.tree()), 1);
    }
}

// ---- Hostile input ----

TEST(PasteCommand, HostileTextChangesNothingAndIsStillAStep)
{
    // The last kinds of text differ in why there is nothing to place: some do not parse, others
    // parse well but have no element that paints, as with a root that holds only definitions.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no closing tag", std::string(kSvgOpen) + "><rect width=\"4\" height=\"4\"/>"},
        {"not SVG", "just words, <svg and </svg> among them"},
        {"not XML", "<svg <<< </svg>"},
        {"a root without element children", std::string(kSvgOpen) + "></svg>"},
        {"only definitions", std::string(kSvgOpen) + "><defs>" + linear("z", "#FF0000", "#00FF00") + "</defs></svg>"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool place : {false, true}) {
            // A new host for each command, so that the paste cannot influence the run that places
            // a file.
            RecordingHost host;
            // Past the door: the commands themselves must refuse what it would have stopped.
            const SanitizedSvg text = testSvgAsWritten(c.text);
            const HarnessResult result =
                runCommandHarness(host, fixture(), place ? insertFile(text, "x", false) : paste(text), noPreview());
            EXPECT_TRUE(harnessPassed(result));  // among its checks: the step is counted
            EXPECT_EQ(result.text1, result.text0);
        }
    }
}

// A document without a root does nothing either.
TEST(PasteCommand, WithoutARootNothingHappens)
{
    // Both commands are driven by hand on the document. undo after an execute that did nothing
    // must also do nothing, as it has no root from which to remove anything.
    const std::unique_ptr<wxlunasvg::Document> rootless = rootlessDocument();
    PasteCommand pasteCommand(*rootless, sanitised(icon(kTwoRects)), wxlunasvg::Element());
    (void)pasteCommand.execute();
    pasteCommand.undo();
    InsertSvgFileCommand insertCommand(*rootless, sanitised(icon(kTwoRects)), "x", true);
    (void)insertCommand.execute();
    insertCommand.undo();
    EXPECT_EQ(rootless->rootElement(), nullptr);
}

TEST(InsertSvgFileCommand, AnyFileNameBecomesExactlyTheGroupsId)
{
    // The quote, the ampersand and the angle bracket all have a meaning in XML; written unescaped
    // into an attribute they would end it early or break the document.
    const std::string name = "a\"b&<c";
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, fixture(), insertFile(sanitised(icon(kTwoRects)), wxString::FromUTF8(name), false), noPreview());
    EXPECT_TRUE(harnessPassed(result));
    // In the tree the id is the raw name; escaping belongs only to the written text.
    EXPECT_EQ(treeShape(host.tree()), "svg(base,shade,grp(inner,after)," + name + "(p1,p2))");
    // Saved and opened again: still one group with that id.
    RecordingHost reloaded;
    // The first check sees only the tree in memory. Loading the written text shows that the
    // escaped name reads back as the same characters and that the two rects are still inside the
    // group.
    ASSERT_TRUE(reloaded.loadSanitised(result.text1));
    EXPECT_EQ(treeShape(reloaded.tree()), "svg(base,shade,grp(inner,after)," + name + "(p1,p2))");
    EXPECT_FALSE(reloaded.tree().getElementById(name).isNull());
}

}  // namespace
