// Gradient definitions of a document handled as text: extract, look up, replace, purge,
// rename and remove.
#include <gtest/gtest.h>

#include "GradientData.h"
#include "GradientDefinitions.h"
#include "icon_document.h"

#include "document.h"
#include "svgelement.h"

#include <memory>
#include <string>

namespace {

using wxlunasvg::Document;
using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

// Six-digit colours, because the gradient model rejects a short form such as #f00 and one test
// parses these stops.
const std::string kStops = "<stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" stop-color=\"#0000FF\"/>";

// extra goes into the start tag straight after the last attribute, so it must begin with a space.
std::string linear(const std::string& id, const std::string& extra = "")
{
    return "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"" + extra + ">" + kStops +
           "</linearGradient>";
}

// Kinds of the root's children, e.g. "defs rect".
std::string rootChildren(const Document& doc)
{
    std::string kinds;
    // Only direct children are visited: a gradient inside a group shows up as "g", not as
    // "linear".
    for (const auto& child : doc.rootElement()->children()) {
        // Text nodes are skipped before the cast, which holds only for elements.
        if (!child->isElement())
            continue;
        const auto id = static_cast<const SVGElement*>(child.get())->id();
        kinds += kinds.empty() ? "" : " ";
        kinds += id == ElementID::Defs             ? "defs"
                 : id == ElementID::G              ? "g"
                 : id == ElementID::Rect           ? "rect"
                 : id == ElementID::LinearGradient ? "linear"
                 : id == ElementID::RadialGradient ? "radial"
                                                   : "other";
    }
    return kinds;
}

// Ids of the gradients inside the root's first defs, in order.
std::vector<std::string> defsGradientIds(const Document& doc)
{
    std::vector<std::string> ids;
    for (const auto& child : doc.rootElement()->children()) {
        const auto* element = static_cast<const SVGElement*>(child.get());
        if (!child->isElement() || element->id() != ElementID::Defs)
            continue;
        // Any element counts here, gradient or not, so something else left in defs would add its
        // id, or an empty one, and fail the comparison.
        for (const auto& inner : element->children())
            if (inner->isElement())
                ids.push_back(static_cast<const SVGElement*>(inner.get())->getAttribute("id"));
        break;
    }
    return ids;
}

// An empty list takes the defs element away only when nothing else is in it.
TEST(GradientDefinitions, EmptyListRemovesDefsLeftEmpty)
{
    // Nothing is created where no defs existed. A defs holding only gradients goes; a style sheet
    // or a shape in it keeps it.
    const struct {
        std::string body;
        const char* children;
    } cases[] = {
        {"<rect/>", "rect"},
        {"<defs>" + linear("g") + "</defs><rect/>", "rect"},
        {"<defs><style>rect{fill:red}</style></defs><rect/>", "defs rect"},
        {"<defs>" + linear("g") + "<path id=\"shape\" d=\"M0,0h4v4z\"/></defs><rect/>", "defs rect"},
    };
    for (const auto& c : cases) {
        auto doc = loadIcon(c.body);
        EXPECT_TRUE(replaceGradientStrings(*doc, {}));
        EXPECT_EQ(rootChildren(*doc), c.children) << c.body;
        EXPECT_TRUE(extractGradientStrings(*doc).empty());
    }
}

// The gradient starts inside a group. If used, it ends up in a defs made for it in front of the
// group; if not, it goes and no defs is made. One text left afterwards shows that it was moved and
// not copied.
TEST(GradientDefinitions, PurgeMovesReferencedGradientsIntoDefs)
{
    const struct {
        const char* fill;
        std::vector<std::string> kept;
    } cases[] = {
        {"url(#inner)", {"inner"}},
        {"red", {}},
    };
    for (const auto& c : cases) {
        auto doc = loadIcon("<g>" + linear("inner") + "<rect fill=\"" + c.fill + "\" width=\"4\" height=\"4\"/></g>");
        const std::vector<wxString> texts = extractGradientStrings(*doc);
        ASSERT_EQ(texts.size(), 1u);
        const std::vector<wxString> kept = purgeUnreferencedGradients(*doc, texts, "");
        EXPECT_EQ(kept.size(), c.kept.size());
        EXPECT_EQ(defsGradientIds(*doc), c.kept) << c.fill;
        EXPECT_EQ(rootChildren(*doc), c.kept.empty() ? "g" : "defs g");
        EXPECT_EQ(extractGradientStrings(*doc).size(), c.kept.size());
    }
}

// The id must match as a whole: neither #g10 nor #g1x refers to g1. Quotes, a fallback colour
// after the url and a style text do not hide a reference, and a group carrying it counts like a
// shape.
TEST(GradientDefinitions, ReferenceForms)
{
    const struct {
        std::string attribute;
        bool references;
    } cases[] = {
        {"fill=\"url(#g1)\"", true},
        {"fill='url(\"#g1\")'", true},
        {"fill=\"url('#g1')\"", true},
        {"stroke=\"url(#g1) red\"", true},
        {"style=\"fill:url(#g1);stroke:none\"", true},
        {"fill=\"url(#g10)\"", false},
        {"fill=\"url(#g1x)\"", false},
        {"fill=\"red\"", false},
    };
    for (const auto& c : cases) {
        auto doc = loadIcon(linear("g1") + linear("g10") + "<g " + c.attribute + "><rect/></g>");
        EXPECT_EQ(isGradientReferenced(*doc, "g1"), c.references) << c.attribute;
    }
    auto doc = loadIcon(linear("g1") + linear("g2", " href=\"#g1\""));
    EXPECT_FALSE(isGradientReferenced(*doc, "g1"));  // an href is no paint reference
    EXPECT_FALSE(isGradientReferenced(*doc, ""));
}

TEST(GradientDefinitions, PurgeKeepsGradientsThatUnparsableOrInheritingTextsNeed)
{
    // A stop colour the gradient model cannot read does not lose the gradient.
    auto doc =
        loadIcon("<defs><linearGradient id=\"odd\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
                 "<stop offset=\"0\" stop-color=\"#f00\"/><stop offset=\"1\" stop-color=\"blue\"/></linearGradient>" +
                 linear("unused") + "</defs><rect fill=\"url(#odd)\"/>");
    // GradientData::FromSvg rejects a colour such as #f00, so a purge that kept only gradients the
    // model can parse would drop this one although the rect uses it.
    std::vector<wxString> kept = purgeUnreferencedGradients(*doc, extractGradientStrings(*doc), "");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(gradientIdFromText(kept[0]), "odd");
    EXPECT_EQ(defsGradientIds(*doc), std::vector<std::string>{"odd"});

    // The template of a referenced gradient: its stops must still be there after a purge.
    doc = loadIcon("<defs>" + linear("template") +
                   "<linearGradient id=\"user\" href=\"#template\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"/></defs>"
                   "<rect fill=\"url(#user)\"/>");
    purgeUnreferencedGradients(*doc, extractGradientStrings(*doc), "");
    // The user gradient has no stops of its own, and FromSvg sees just the one text and rejects
    // fewer than two stops, so the text returned must carry those of the template. Red for the
    // first stop shows where they came from; the angle of 90 comes from the user's own end points.
    GradientData user;
    ASSERT_TRUE(GradientData::FromSvg(getGradientString(*doc, "user"), user)) << getGradientString(*doc, "user");
    ASSERT_EQ(user.stops.size(), 2u);
    EXPECT_EQ(user.stops[0].color.GetRGB(), wxColour(255, 0, 0).GetRGB());
    EXPECT_NEAR(user.angle, 90, 1e-9);
}

TEST(GradientDefinitions, ReplaceInstallsTextsAndKeepsOldOnesThatFailToParse)
{
    auto doc = loadIcon("<rect fill=\"url(#a)\"/><defs>" + linear("a") + linear("b") + "</defs>");
    // The broken text for a makes the call return false, yet its old definition stays and takes
    // the place the list gives it: b, a, c. A false result therefore does not mean that nothing
    // changed.
    const std::vector<wxString> texts = {linear("b"), "<linearGradient id=\"a\" broken", linear("c")};
    EXPECT_FALSE(replaceGradientStrings(*doc, texts));
    EXPECT_EQ(defsGradientIds(*doc), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(rootChildren(*doc), "rect defs");  // the existing defs is used where it stands

    // A text holding no gradient installs nothing.
    EXPECT_FALSE(replaceGradientStrings(*doc, {"<rect id=\"x\"/>", linear("d")}));
    // a, b and c were not in the list and are gone; the valid d is installed although the text
    // before it failed.
    EXPECT_EQ(defsGradientIds(*doc), std::vector<std::string>{"d"});
}

TEST(GradientDefinitions, IdLookupsReachTheInstalledClones)
{
    auto doc = loadIcon("<defs>" + linear("g1") + "<radialGradient id=\"g2\">" + kStops +
                        "</radialGradient></defs><rect id=\"r\"/>");
    // Each round swaps the gradients for ones parsed from their own texts, so the id lookup must
    // forget the old elements and find the new ones. From the second round on, those replaced are
    // themselves earlier replacements.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(replaceGradientStrings(*doc, extractGradientStrings(*doc)));
        for (const char* id : {"g1", "g2"}) {
            SVGElement* found = doc->getElementById(id).element();
            ASSERT_NE(found, nullptr) << id;
            EXPECT_EQ(found->getAttribute("id"), id);  // reading it touches live memory
            ASSERT_NE(found->parentElement(), nullptr);
            EXPECT_EQ(found->parentElement()->id(), ElementID::Defs);
        }
    }
    ASSERT_TRUE(replaceGradientStrings(*doc, {}));
    EXPECT_TRUE(doc->getElementById("g1").isNull());
    EXPECT_FALSE(doc->getElementById("r").isNull());
}

TEST(GradientDefinitions, LookupAndRemoval)
{
    auto doc =
        loadIcon("<defs>" + linear("dup") + "</defs><g>" +
                 "<radialGradient id=\"dup\" cx=\"0.5\" cy=\"0.5\" r=\"0.25\">" + kStops + "</radialGradient></g>");
    EXPECT_TRUE(getGradientString(*doc, "dup").StartsWith("<radialGradient"));  // the later one
    EXPECT_TRUE(getGradientString(*doc, "none").empty());
    EXPECT_TRUE(getGradientString(*doc, "").empty());

    // Gradients are found in nested defs and loose in a group. Unlike replacing with an empty
    // list, this takes the outer defs away together with the style sheet in it; the group and its
    // rect stay.
    doc = loadIcon("<defs><style>rect{fill:red}</style><defs>" + linear("deep") +
                   "</defs></defs>"
                   "<g>" +
                   linear("loose") + "<rect id=\"r\"/></g>");
    removeAllGradients(*doc);
    EXPECT_EQ(rootChildren(*doc), "g");
    EXPECT_TRUE(extractGradientStrings(*doc).empty());
    EXPECT_TRUE(doc->getElementById("deep").isNull());
    EXPECT_TRUE(doc->getElementById("loose").isNull());
    EXPECT_FALSE(doc->getElementById("r").isNull());
}

// Only references change. Quotes around a reference are kept, and #ab, which merely begins with a,
// is not touched.
TEST(GradientDefinitions, RenamingRewritesEveryReferenceForm)
{
    auto doc =
        loadIcon(linear("a") + "<g id=\"group\" fill=\"url(#a)\">"
                               "<path id=\"p1\" d=\"M0,0\" fill=\"url(#a)\" stroke=\"url('#a')\"/>"
                               "<path id=\"p2\" d=\"M0,0\" style=\"fill:url(&quot;#a&quot;);stroke:url(#ab)\"/></g>");
    // The parser spreads a style attribute over the properties; one set later stays as text.
    doc->getElementById("group").element()->setAttribute("style", "stroke:url(#a)");
    replaceGradientIds(*doc, "a", "b");
    auto attr = [&](const char* id, const char* name) { return doc->getElementById(id).element()->getAttribute(name); };
    EXPECT_EQ(attr("group", "fill"), "url(#b)");
    EXPECT_EQ(attr("p1", "fill"), "url(#b)");
    EXPECT_EQ(attr("p1", "stroke"), "url('#b')");
    // The parser has turned the quot entities into plain quotes and moved the style's fill into an
    // attribute, so the renaming meets it in that form.
    EXPECT_EQ(attr("p2", "fill"), "url(\"#b\")");
    EXPECT_EQ(attr("p2", "stroke"), "url(#ab)");
    EXPECT_EQ(attr("group", "style"), "stroke:url(#b)");
    EXPECT_EQ(attr("a", "id"), "a");  // the definition keeps its id: the caller renames it
    EXPECT_FALSE(isGradientReferenced(*doc, "a"));
    // No gradient b exists yet: the check looks at references and does not ask for a definition.
    EXPECT_TRUE(isGradientReferenced(*doc, "b"));
}

TEST(GradientDefinitions, ElementText)
{
    auto doc = loadIcon(linear("g"));
    const std::string text = elementToString(*doc, doc->getElementById("g"));
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test.
    EXPECT_EQ(text.rfind("<linearGradient", 0), 0u) << text;
    EXPECT_TRUE(elementToString(*doc, wxlunasvg::Element()).empty());
}

}  // namespace
