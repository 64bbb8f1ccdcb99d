// Renaming gradient references by a table in one pass.
#include <gtest/gtest.h>

#include "GradientIdRenames.h"
#include "icon_document.h"

#include "document.h"
#include "svgelement.h"

#include <string>

namespace {

const std::string kStops = "<stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" stop-color=\"#0000FF\"/>";

std::string linear(const std::string& id, const std::string& extra = "")
{
    return "<linearGradient id=\"" + id + "\"" + extra + ">" + kStops + "</linearGradient>";
}

// a -> b and b -> c at once: the users of a end on b, those of b on c, whatever the order in
// which the table or the tree lists them; each reference form keeps its form.
TEST(GradientIdRenames, RenamesDoNotChain)
{
    auto doc = loadIcon("<defs>" + linear("a") + linear("b") + linear("c", " href=\"#a\"") +
                        "</defs>"
                        "<path id=\"p1\" d=\"M0,0\" fill=\"url(#a)\" stroke=\"url('#b')\"/>"
                        "<path id=\"p2\" d=\"M0,0\" fill=\"url(#b)\" stroke=\"url(#ab)\"/>");
    doc->getElementById("p2").element()->setAttribute("style", "fill:url(\"#a\");stroke:url(#b)");
    renameGradientReferences(*doc, {{"a", "b"}, {"b", "c"}, {"", "x"}});
    auto attr = [&](const char* id, const char* name) { return doc->getElementById(id).element()->getAttribute(name); };
    EXPECT_EQ(attr("p1", "fill"), "url(#b)");
    EXPECT_EQ(attr("p1", "stroke"), "url('#c')");
    EXPECT_EQ(attr("p2", "fill"), "url(#c)");
    EXPECT_EQ(attr("p2", "stroke"), "url(#ab)");
    EXPECT_EQ(attr("p2", "style"), "fill:url(\"#b\");stroke:url(#c)");
    EXPECT_EQ(attr("c", "href"), "#b");  // a gradient's href follows too
    EXPECT_EQ(attr("a", "id"), "a");     // the definitions keep their ids: the caller renames them
}

TEST(GradientIdRenames, MalformedReferencesAreLeftAlone)
{
    const char* const values[] = {"url(", "url(#", "url(#a", "url(\"#a)", "url('#a\")", "none", "url(#a)url(#a"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        auto doc = loadIcon("<path id=\"p\" d=\"M0,0\"/>");
        doc->getElementById("p").element()->setAttribute("fill", value);
        renameGradientReferences(*doc, {{"a", "b"}});
        const std::string expected = std::string(value) == "url(#a)url(#a" ? "url(#b)url(#a" : value;
        EXPECT_EQ(doc->getElementById("p").element()->getAttribute("fill"), expected);
    }
}

}  // namespace
