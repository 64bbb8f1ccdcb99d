// Basic shapes as path data and path elements, stroke-width scaling and group attributes
// pushed down to the children.
#include <gtest/gtest.h>

#include "Globals.h"
#include "VectorHelpers.h"

#include "document.h"
#include "svgelement.h"

#include <wx/log.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using wxlunasvg::ElementID;
using wxlunasvg::PropertyID;
using wxlunasvg::SVGElement;

// Parses small SVG fragments and compares what the vector helpers make of them with exact expected
// text: outlines as path data, new path elements, scaled stroke widths and attributes pushed from
// groups to children. Nearly all tests take the same route: `load` wraps the fragment in a root
// element, `byId` picks an element out of the tree, the helper runs, and the result is read back
// as attribute strings. The pointers are borrowed from the document, which has to outlive them.
// The stroke test also depends on the global decimal precision, and the box fractions need no
// document.
std::unique_ptr<wxlunasvg::Document> load(const std::string& body)
{
    return wxlunasvg::Document::loadFromData("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">" +
                                             body + "</svg>");
}

// Returns a borrowed pointer into the tree. Most tests dereference it unchecked, so the id they
// ask for has to be in their own markup.
SVGElement* byId(const wxlunasvg::Document& document, const std::string& id)
{
    return document.getElementById(id).element();
}

// An empty `pathData` stands for an element that yields no outline.
struct ShapeCase {
    const char* markup;  // an element with id="s"
    const char* pathData;
};

TEST(ShapePathData, EachKindGivesItsOutline)
{
    // The text has to match to the character, including two decimals for computed shapes. The
    // ellipse's 18.90 is 20 - 2 * 0.5523, the usual factor for a quarter arc drawn as a cubic. In
    // the clamped rect, `rx` 10 also serves as `ry`, and the two are then cut to 2 and 5, half of
    // 4 and 10. Unreadable numbers such as "junk" count as 0. Point lists keep the spelling of
    // their numbers, and a single number makes no pair, so its path is empty.
    const ShapeCase cases[] = {
        {"<rect id=\"s\" x=\"1\" y=\"2\" width=\"10\" height=\"5\"/>", "M1.00,2.00H11.00V7.00H1.00z"},
        // A radius that is present counts even when it is 0: the rounded form with zero arcs.
        {"<rect id=\"s\" x=\"1\" y=\"2\" width=\"10\" height=\"5\" rx=\"0\"/>",
         "M1.00,2.00H11.00A0.00,0.00,0,0,1,11.00,2.00V7.00A0.00,0.00,0,0,1,11.00,7.00H1.00A0.00,0.00,0,0,1,1.00,7.00"
         "V2.00A0.00,0.00,0,0,1,1.00,2.00z"},
        // Only ry: both radii 3.
        {"<rect id=\"s\" width=\"10\" height=\"8\" ry=\"3\"/>",
         "M3.00,0.00H7.00A3.00,3.00,0,0,1,10.00,3.00V5.00A3.00,3.00,0,0,1,7.00,8.00H3.00A3.00,3.00,0,0,1,0.00,5.00"
         "V3.00A3.00,3.00,0,0,1,3.00,0.00z"},
        // Radii larger than half a side are clamped as the renderer clamps them.
        {"<rect id=\"s\" width=\"4\" height=\"10\" rx=\"10\"/>",
         "M2.00,0.00H2.00A2.00,5.00,0,0,1,4.00,5.00V5.00A2.00,5.00,0,0,1,2.00,10.00H2.00A2.00,5.00,0,0,1,0.00,5.00"
         "V5.00A2.00,5.00,0,0,1,2.00,0.00z"},
        {"<rect id=\"s\"/>", "M0.00,0.00H0.00V0.00H0.00z"},
        {"<ellipse id=\"s\" cx=\"10\" cy=\"20\" rx=\"4\" ry=\"2\"/>",
         "M6.00,20.00 C6.00,18.90,7.79,18.00,10.00,18.00 C12.21,18.00,14.00,18.90,14.00,20.00"
         " C14.00,21.10,12.21,22.00,10.00,22.00 C7.79,22.00,6.00,21.10,6.00,20.00z"},
        // A circle is an ellipse element that keeps r.
        {"<circle id=\"s\" cx=\"5\" cy=\"5\" r=\"5\"/>",
         "M0.00,5.00 C0.00,2.24,2.24,0.00,5.00,0.00 C7.76,0.00,10.00,2.24,10.00,5.00"
         " C10.00,7.76,7.76,10.00,5.00,10.00 C2.24,10.00,0.00,7.76,0.00,5.00z"},
        {"<line id=\"s\" x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>", "M1.00,2.00L3.00,4.00"},
        {"<line id=\"s\" x1=\"1px\" y1=\"junk\" x2=\"3e1\" y2=\"-.5\"/>", "M1.00,0.00L30.00,-0.50"},
        {"<polygon id=\"s\" points=\"0,0 10,0 10,10\"/>", "M0,0L10,0L10,10Z"},
        {"<polyline id=\"s\" points=\"0,0 10,0 10,10\"/>", "M0,0L10,0L10,10"},
        // A flat list of numbers, any separators; a last lone number is dropped.
        {"<polyline id=\"s\" points=\" 0 0\t10\n0 5\"/>", "M0,0L10,0"},
        // SVG numbers: exponents stay with their number, a sign starts a new one.
        {"<polyline id=\"s\" points=\"1e-5,2 10-5\"/>", "M1e-5,2L10,-5"},
        {"<polygon id=\"s\" points=\"5\"/>", ""},
        {"<polygon id=\"s\"/>", ""},
        {"<path id=\"s\" d=\"M0,0L1,1\"/>", ""},
        {"<g id=\"s\"/>", ""},
    };
    // Each row gets a document of its own, which is why all of them can use the id "s".
    for (const ShapeCase& c : cases) {
        auto document = load(c.markup);
        ASSERT_TRUE(document) << c.markup;
        SVGElement* shape = byId(*document, "s");
        ASSERT_NE(shape, nullptr) << c.markup;
        EXPECT_EQ(makePathDataFromBasicElement(shape).utf8_string(), c.pathData) << c.markup;
    }
    // A null element is accepted and gives the same empty text as an unsupported kind.
    EXPECT_TRUE(makePathDataFromBasicElement(nullptr).empty());
}

TEST(ShapePathElement, CarriesOnlyThePathData)
{
    // The rect can be converted. The polygon has no complete point and the path is not a basic
    // shape, so those two serve the refusals below.
    auto document = load("<rect id=\"s\" x=\"1\" y=\"2\" width=\"10\" height=\"5\" fill=\"red\"/>"
                         "<polygon id=\"p\" points=\"5\"/><path id=\"d\" d=\"M0,0\"/>");
    ASSERT_TRUE(document);
    std::unique_ptr<SVGElement> path = createPathElementFromBasicElement(document.get(), byId(*document, "s"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->id(), ElementID::Path);
    EXPECT_EQ(path->getAttribute("d"), "M1.00,2.00H11.00V7.00H1.00z");
    // Neither style nor id is carried over, so a caller replacing a shape has to copy what it
    // wants to keep.
    EXPECT_FALSE(path->hasAttribute("fill"));
    EXPECT_FALSE(path->hasAttribute("id"));
    // The new element knows its document but is not in the tree. The returned pointer owns it
    // until the caller inserts it somewhere.
    EXPECT_EQ(path->parentElement(), nullptr);
    EXPECT_EQ(path->document(), document.get());

    wxLogNull quiet;  // the unsupported kinds leave a warning in the log
    // Null input, a shape without an outline and an element that is already a path all give null,
    // so the result must be checked before use.
    EXPECT_EQ(createPathElementFromBasicElement(document.get(), nullptr), nullptr);
    EXPECT_EQ(createPathElementFromBasicElement(document.get(), byId(*document, "p")), nullptr);
    EXPECT_EQ(createPathElementFromBasicElement(document.get(), byId(*document, "d")), nullptr);
}

TEST(StrokeWidthScaling, ScalesReadableWidthsOnly)
{
    // The precision is global and shared with the other tests in this process, so it is put back
    // at the end.
    const int savedPrecision = gDecimalPrecision;
    gDecimalPrecision = 2;
    struct Case {
        const char* width;  // nullptr: no attribute
        float factor;
        const char* expected;
    };
    // The unit survives scaling: 2px by 1.5 gives 3.00px. A factor of 1 still rewrites 1.5 as
    // 1.50, whereas a zero width, unreadable text or a NaN factor leaves the attribute exactly as
    // written, so "0" does not become "0.00".
    const Case cases[] = {
        {"1", 2.0f, "2.00"},  {"2px", 1.5f, "3.00px"}, {"50%", 0.5f, "25.00%"}, {"1.5", 1.0f, "1.50"},
        {"3", -2.0f, "6.00"},  // a mirrored resize still gives a positive width
        {"0", 3.0f, "0"},     {"abc", 2.0f, "abc"},    {"2", NAN, "2"},         {nullptr, 2.0f, ""},
    };
    for (const Case& c : cases) {
        // The attribute is left out altogether for a null width, since a null pointer must not be
        // appended to a string.
        auto document = load(c.width ? std::string("<rect id=\"s\" stroke-width=\"") + c.width + "\"/>"
                                     : std::string("<rect id=\"s\"/>"));
        ASSERT_TRUE(document);
        wxlunasvg::Element element = document->getElementById("s");
        resizeElementStrokeWidth(element, c.factor);
        EXPECT_EQ(element.getAttribute("stroke-width"), c.expected)
            << (c.width ? c.width : "(none)") << " x " << c.factor;
    }
    resizeElementStrokeWidth(wxlunasvg::Element(), 2.0f);  // a null handle is ignored
    gDecimalPrecision = savedPrecision;
}

// Every stored attribute of the subtree as text, to compare one state with another.
std::string attributeDump(const SVGElement* element)
{
    // Ids are written as numbers and attributes in stored order, so a mere reordering would also
    // count as a change. Empty values are skipped, which makes an emptied attribute look the same
    // as a removed one.
    std::string dump = "<" + std::to_string(int(element->id()));
    for (const wxlunasvg::Attribute& attribute : element->attributes())
        if (!attribute.value().empty())
            dump += " " + std::to_string(int(attribute.id())) + "=" + attribute.value();
    dump += ">";
    // Children can be text nodes too; the check has to come before the cast.
    for (const auto& child : element->children())
        if (child->isElement())
            dump += attributeDump(static_cast<const SVGElement*>(child.get()));
    return dump + "</>";
}

// What the group still carries besides its id (empty texts stand for absent attributes).
int groupAttributesLeft(const SVGElement* group)
{
    int count = 0;
    for (const wxlunasvg::Attribute& attribute : group->attributes())
        if (attribute.id() != PropertyID::Id && !attribute.value().empty())
            ++count;
    return count;
}

TEST(GroupAttributes, ChildKeepsItsOwnValueAndGroupKeepsOnlyItsId)
{
    auto document = load("<g id=\"g1\" fill=\"red\" stroke=\"navy\"><rect id=\"r\" fill=\"blue\"/></g>");
    ASSERT_TRUE(document);
    propagateGroupAttributes(document->rootElement());
    // Looking the rect up by its own id after the pass also shows that the group's id did not
    // overwrite it.
    const SVGElement* rect = byId(*document, "r");
    const SVGElement* group = byId(*document, "g1");
    EXPECT_EQ(rect->getAttribute("fill"), "blue");
    EXPECT_EQ(rect->getAttribute("stroke"), "navy");
    EXPECT_EQ(group->getAttribute("id"), "g1");
    EXPECT_EQ(groupAttributesLeft(group), 0);
    // A null root must simply be ignored.
    propagateGroupAttributes(nullptr);
}

TEST(GroupAttributes, ThreeNestedLevelsReachTheLeavesInOneCall)
{
    // The nearest group wins: `stroke` is blue on "a" but green on "b", so both leaves get green.
    // The width set on "c" reaches only the rect, because the circle lies outside that group.
    auto document = load("<g id=\"a\" fill=\"red\" stroke=\"blue\" stroke-linecap=\"round\">"
                         "<g id=\"b\" stroke=\"green\"><g id=\"c\" stroke-width=\"3\">"
                         "<rect id=\"r\" width=\"4\" height=\"4\"/></g>"
                         "<circle id=\"k\" r=\"2\" fill=\"yellow\"/></g></g>");
    ASSERT_TRUE(document);
    propagateGroupAttributes(document->rootElement());
    const SVGElement* rect = byId(*document, "r");
    EXPECT_EQ(rect->getAttribute("fill"), "red");
    EXPECT_EQ(rect->getAttribute("stroke"), "green");
    EXPECT_EQ(rect->getAttribute("stroke-width"), "3");
    EXPECT_EQ(rect->getAttribute("stroke-linecap"), "round");
    const SVGElement* circle = byId(*document, "k");
    EXPECT_EQ(circle->getAttribute("fill"), "yellow");
    EXPECT_EQ(circle->getAttribute("stroke"), "green");
    EXPECT_FALSE(circle->hasAttribute("stroke-width"));
    for (const char* id : {"a", "b", "c"})
        EXPECT_EQ(groupAttributesLeft(byId(*document, id)), 0) << id;

    // A fixed point: a further pass changes nothing.
    const std::string settled = attributeDump(document->rootElement());
    propagateGroupAttributes(document->rootElement());
    EXPECT_EQ(attributeDump(document->rootElement()), settled);
}

TEST(GroupAttributes, PropertiesThatDoNotInheritKeepTheDrawing)
{
    auto document = load("<g id=\"g\" transform=\"translate(10,0)\" display=\"none\" x=\"7\">"
                         "<rect id=\"own\" transform=\"scale(2)\" display=\"inline\"/><rect id=\"bare\"/></g>"
                         "<g id=\"one\" opacity=\".5\"><rect id=\"half\" opacity=\"50%\"/></g>"
                         "<g id=\"two\" opacity=\".5\"><rect id=\"t1\"/><rect id=\"t2\"/></g>"
                         "<g id=\"clip\" clip-path=\"url(#c1)\" transform=\"scale(2)\" fill=\"red\">"
                         "<rect id=\"clipped\" clip-path=\"url(#c2)\"/><rect id=\"free\"/></g>"
                         "<g id=\"mask\" mask=\"url(#m)\"><rect id=\"masked\"/></g>");
    ASSERT_TRUE(document);
    propagateGroupAttributes(document->rootElement());
    const SVGElement* own = byId(*document, "own");
    const SVGElement* bare = byId(*document, "bare");
    // The group's transform goes in front of the child's, which matches nesting. The point (1,0)
    // is scaled to (2,0) and then moved to (12,0); the reverse order would give (22,0).
    EXPECT_EQ(own->getAttribute("transform"), "translate(10,0) scale(2)");
    EXPECT_EQ(bare->getAttribute("transform"), "translate(10,0)");
    // A group with display "none" hides its whole subtree whatever a child says. Once the group
    // loses the attribute, the child's "inline" has to be overwritten or it would appear.
    EXPECT_EQ(own->getAttribute("display"), "none");
    // Geometry means nothing on a group and must not move the children.
    EXPECT_FALSE(bare->hasAttribute("x"));
    // The group's `x` is dropped as well, although no child received it.
    EXPECT_EQ(groupAttributesLeft(byId(*document, "g")), 0);

    // Opacity: multiplied into a single child; kept by a group of several, whose overlaps
    // would otherwise show through.
    EXPECT_EQ(byId(*document, "half")->getAttribute("opacity"), ".25");
    EXPECT_EQ(groupAttributesLeft(byId(*document, "one")), 0);
    EXPECT_EQ(byId(*document, "two")->getAttribute("opacity"), ".5");
    // With .5 on each child, an overlap would reach 1 - .5 * .5 = .75 opacity instead of the
    // group's .5.
    EXPECT_FALSE(byId(*document, "t1")->hasAttribute("opacity"));

    // A clip or mask stays on its group, with the transform it is read under; paint moves.
    const SVGElement* clip = byId(*document, "clip");
    EXPECT_EQ(clip->getAttribute("clip-path"), "url(#c1)");
    EXPECT_EQ(clip->getAttribute("transform"), "scale(2)");
    // The two left are the clip and the transform; `fill` has moved to the children.
    EXPECT_EQ(groupAttributesLeft(clip), 2);
    // The child keeps its own clip and the group keeps the other, so both still apply.
    EXPECT_EQ(byId(*document, "clipped")->getAttribute("clip-path"), "url(#c2)");
    EXPECT_FALSE(byId(*document, "free")->hasAttribute("clip-path"));
    // Had the transform been copied while the group kept it, the child would be scaled by 4
    // instead of 2.
    EXPECT_FALSE(byId(*document, "free")->hasAttribute("transform"));
    EXPECT_EQ(byId(*document, "free")->getAttribute("fill"), "red");
    EXPECT_EQ(byId(*document, "mask")->getAttribute("mask"), "url(#m)");
    // A mask stays on the group even with a single child, unlike opacity.
    EXPECT_FALSE(byId(*document, "masked")->hasAttribute("mask"));

    const std::string settled = attributeDump(document->rootElement());
    // A value that was copied down but also left on the group would be applied again here: the
    // translation would double, and .25 would become .125.
    propagateGroupAttributes(document->rootElement());
    EXPECT_EQ(attributeDump(document->rootElement()), settled);
}

TEST(BoxFractions, ClampedFractionsOrZeroForAnEmptyBox)
{
    // The first four numbers are two points, the last four a box as x, y, width and height. So 15
    // gives (15 - 10) / 10 = 0.5 and 30 gives (30 - 20) / 20 = 0.5.
    const auto inside = ConvertToPercentCoords(15, 30, 20, 40, 10, 20, 10, 20);
    EXPECT_DOUBLE_EQ(inside[0], 0.5);
    EXPECT_DOUBLE_EQ(inside[1], 0.5);
    EXPECT_DOUBLE_EQ(inside[2], 1.0);
    EXPECT_DOUBLE_EQ(inside[3], 1.0);
    // Unclamped, these would be -1 and 4.
    const auto outside = ConvertToPercentCoords(0, 100, 5, 5, 10, 20, 10, 20);
    EXPECT_DOUBLE_EQ(outside[0], 0.0);
    EXPECT_DOUBLE_EQ(outside[1], 1.0);
    // One side of zero length is enough to zero all four results, even those along the side of
    // length 10.
    for (double value : ConvertToPercentCoords(1, 2, 3, 4, 0, 0, 0, 10))
        EXPECT_EQ(value, 0.0);
}

}  // namespace
