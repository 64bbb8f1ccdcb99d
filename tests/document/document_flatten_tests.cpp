// Transform flattening of a loaded document: the drawing stays the same, transforms are baked
// once and removed, shapes become paths in place with every attribute but geometry.
#include <gtest/gtest.h>

#include "SvgDocument.h"
#include "TransformFlattening.h"
#include "bitmap_compare.h"
#include "decimal_comma_locale.h"

#include "document.h"
#include "svgelement.h"
#include "test_svg_as_written.h"

#include <wx/ffile.h>

#include <cstdlib>
#include <string>

namespace {

using wxlunasvg::Document;
using wxlunasvg::Element;
using namespace bitmap_compare;

// Returns an empty string when the file cannot be opened, so a caller that depends on the fixture
// checks the text before using it. The bytes are read and handed back as UTF-8 whatever the
// process locale is.
std::string fixture(const char* name)
{
    wxFFile file(wxString(TRELLISFORM_FIXTURES) + "/opendoc/" + name, "rb");
    std::string text;
    if (file.IsOpened()) {
        wxString content;
        file.ReadAll(&content, wxConvUTF8);
        // The buffer from utf8_str() is a temporary that lives until the end of this statement, so
        // the text has to be copied into the string right here.
        text = content.utf8_str().data();
    }
    return text;
}

// Depth-first search that stops at the first element with a non-empty transform and puts that
// element's id in where. The id may be empty if the element has none. An absent attribute and
// transform="" both count as no transform.
bool anyTransformLeft(const Element& element, std::string& where)
{
    if (!element.getAttribute("transform").empty()) {
        where = element.getAttribute("id");
        return true;
    }
    for (const auto& child : element.children()) {
        // Child nodes can be plain text, so the kind is checked before the conversion to an
        // element.
        if (child.isElement() && anyTransformLeft(child.toElement(), where))
            return true;
    }
    return false;
}

TEST(DocumentFlatten, FixturesDrawTheSameAfterLoading)
{
    for (const char* name : {"nested_transforms.svg", "nested_svg.svg"}) {
        SCOPED_TRACE(name);
        const std::string text = fixture(name);
        ASSERT_FALSE(text.empty());
        // The reference picture comes from the library alone, without qbSvgDocument, so its
        // transforms are still in place when it is rendered.
        auto original = Document::loadFromData(text);
        ASSERT_TRUE(original);
        qbSvgDocument doc;
        ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten(wxString::FromUTF8(text)), ""));
        // The size is cut to whole pixels before doubling, so both bitmaps get the same integer
        // size and can be compared pixel by pixel.
        const int w = int(original->width()) * 2;
        const int h = int(original->height()) * 2;
        const auto before = original->renderToBitmap(w, h);
        const auto after = doc.getLunaDocument()->renderToBitmap(w, h);
        // Only anti-aliased edge pixels may differ: the renderer flattens a baked curve at its
        // new size, not the original one, and coordinates are rounded to six decimals.
        const int limit = w * h / 200;
        // The limit is half a percent of the area: a 200 by 200 rendering may have 200 differing
        // pixels. The count alone would let a few badly wrong pixels pass, so the next check also
        // bounds the largest difference in a channel.
        EXPECT_LE(differingPixels(before, after, 8), limit) << "max " << maxChannelDifference(before, after);
        EXPECT_LE(maxChannelDifference(before, after), 32);
        // Written and read again, it still draws the same (the writer drops text, so only the
        // fixture without text is compared).
        if (std::string(name) != "nested_transforms.svg")
            continue;
        auto reloaded = Document::loadFromData(std::string(doc.getSVG(nullptr, true).utf8_str()));
        ASSERT_TRUE(reloaded);
        EXPECT_LE(differingPixels(before, reloaded->renderToBitmap(w, h), 8), limit);
    }
}

TEST(DocumentFlatten, TransformsAreRemovedOnceBaked)
{
    qbSvgDocument doc;
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten(wxString::FromUTF8(fixture("nested_transforms.svg"))), ""));
    Element root = doc.getLunaDocument()->documentModifiableElement();
    // Filled by the search and streamed into the failure message, which is evaluated after the
    // condition, so a failure names the element that kept its transform.
    std::string where;
    EXPECT_FALSE(anyTransformLeft(root, where)) << where;

    // Converted in place, keeping id, style and display.
    Element rect = doc.getLunaDocument()->getElementById("r");
    ASSERT_FALSE(rect.isNull());
    // element()->id() is the kind of the element, not its id attribute. The lookup by "r" still
    // succeeds although the rectangle has become a path.
    EXPECT_EQ(rect.element()->id(), wxlunasvg::ElementID::Path);
    EXPECT_EQ(rect.getAttribute("fill"), "#2a7");
    Element hidden = doc.getLunaDocument()->getElementById("hidden");
    ASSERT_FALSE(hidden.isNull());
    EXPECT_EQ(hidden.element()->id(), wxlunasvg::ElementID::Path);
    EXPECT_EQ(hidden.getAttribute("display"), "none");
    // The corner radius is part of the rectangle's geometry, which the path data now holds, so it
    // must not stay behind as an attribute.
    EXPECT_FALSE(hidden.hasAttribute("rx"));
}

TEST(DocumentFlatten, GroupWithContentThatCannotAbsorbKeepsItsTransform)
{
    qbSvgDocument doc;
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten(wxString::FromUTF8(fixture("nested_svg.svg"))), ""));
    Element rect = doc.getLunaDocument()->getElementById("withText");
    ASSERT_FALSE(rect.isNull());
    // The group's transform stays with the text; after pushing group attributes down, the
    // rectangle carries it and keeps its own geometry.
    EXPECT_EQ(rect.element()->id(), wxlunasvg::ElementID::Rect);
    // The unchanged x shows that the geometry was not baked. Baking it while the rectangle also
    // carries the group's transform would apply the transform twice.
    EXPECT_EQ(rect.getAttribute("x"), "12");
}

TEST(DocumentFlatten, ShapeUnderScaledGroupBecomesPathInPlace)
{
    // Loaded straight into the library and flattened by a direct call, so the result shows
    // flattenTransforms alone, without the other steps qbSvgDocument takes on loading.
    auto document =
        Document::loadFromData("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                               "<g transform='scale(2)'><ellipse id='e' cx='5' cy='5' rx='2' ry='1' fill='#123456'/>"
                               "<rect id='after' width='1' height='1'/></g></svg>");
    ASSERT_TRUE(document);
    flattenTransforms(*document);
    // The markup has no white space between its tags, so the first child of the root is the group
    // itself and not a text node.
    Element group = document->documentModifiableElement().children().front().toElement();
    ASSERT_FALSE(group.isNull());
    const auto children = group.children();
    // Two children before and after: the path takes the ellipse's position ahead of "after"
    // instead of being added next to it or at the end, which would change the drawing order.
    ASSERT_EQ(children.size(), 2u);
    Element first = children.front().toElement();
    EXPECT_EQ(first.element()->id(), wxlunasvg::ElementID::Path);
    EXPECT_EQ(first.getAttribute("id"), "e");
    EXPECT_EQ(first.getAttribute("fill"), "#123456");
    // The lookup by id and the walk through the tree must reach the same node. An id index still
    // pointing at the replaced ellipse would fail here.
    EXPECT_EQ(document->getElementById("e"), first);
    // The leftmost point of the ellipse (3, 5) doubled.
    EXPECT_EQ(first.getAttribute("d").rfind("M6,10", 0), 0u) << first.getAttribute("d");
    EXPECT_EQ(group.getAttribute("transform"), "");
}

TEST(DocumentFlatten, IdentityToleranceAndNumberText)
{
    struct Case {
        const char* transform;
        const char* d;  // expected data, or null when left unchanged
    };
    // A factor off by 0.0000005 counts as identity, and the data keeps its spelling. A factor off
    // by 0.000002 is applied: 10 * 1.000002 = 10.00002. The translation turns 10,0 into 10.25,-0.5
    // and 0,0 into 0.25,-0.5. Rewritten data has commas between coordinates, so it cannot be
    // mistaken for the untouched "M10 0L0 0".
    const Case cases[] = {
        {"matrix(1.0000005 0 0 1 0 0)", nullptr},
        {"matrix(1.000002 0 0 1 0 0)", "M10.00002,0L0,0" /* single precision */},
        {"translate(0.25 -0.5)", "M10.25,-0.5L0.25,-0.5"},
        {"translate(0 0)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transform);
        auto document = Document::loadFromData(std::string("<svg xmlns='http://www.w3.org/2000/svg' width='9' "
                                                           "height='9'><path id='p' d='M10 0L0 0' transform='") +
                                               c.transform + "'/></svg>");
        ASSERT_TRUE(document);
        flattenTransforms(*document);
        Element path = document->getElementById("p");
        EXPECT_EQ(path.getAttribute("d"), c.d ? c.d : "M10 0L0 0");
        // The attribute goes in each case, also where the data was left unchanged because the
        // transform does nothing.
        EXPECT_EQ(path.getAttribute("transform"), "");
    }
}

TEST(DocumentFlatten, StrokeWidthScalesInTheCLocaleUnderADecimalCommaLocale)
{
    // With a decimal comma, locale-dependent parsing would stop at the point and read 1.5 as 1,
    // giving a width of 2 instead of 1.5 * 2 = 3.
    DecimalCommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    auto document = Document::loadFromData(
        "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'>"
        "<path id='p' d='M0 0L4 0' stroke='black' stroke-width='1.5' transform='scale(2)'/></svg>");
    ASSERT_TRUE(document);
    flattenTransforms(*document);
    EXPECT_EQ(document->getElementById("p").getAttribute("stroke-width"), "3");
}

TEST(DocumentFlatten, ReferencesAndDefinitionsAreLeftAlone)
{
    // The gradient uses userSpaceOnUse, so its coordinates follow the user space of the shape it
    // paints. Baking the scale into "painted" would resize the shape but not the gradient. "cr" is
    // a definition inside a clip path, and "bad" ends in a line command with one coordinate
    // missing.
    auto document = Document::loadFromData(
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
        "<defs><linearGradient id='lg' gradientUnits='userSpaceOnUse'><stop offset='0'/></linearGradient>"
        "<clipPath id='cp'><rect id='cr' width='5' height='5' transform='scale(2)'/></clipPath></defs>"
        "<rect id='painted' width='5' height='5' fill='url(#lg)' transform='scale(2)'/>"
        "<path id='bad' d='M0 0 L1' transform='scale(2)'/></svg>");
    ASSERT_TRUE(document);
    flattenTransforms(*document);
    for (const char* id : {"cr", "painted"}) {
        Element element = document->getElementById(id);
        EXPECT_EQ(element.element()->id(), wxlunasvg::ElementID::Rect) << id;
        // Kind and transform are checked together, since a shape left as a rectangle but without
        // its transform would be drawn at half the size.
        EXPECT_EQ(element.getAttribute("transform"), "scale(2)") << id;
    }
    // Path data the renderer stops reading keeps its text and its transform.
    EXPECT_EQ(document->getElementById("bad").getAttribute("d"), "M0 0 L1");
    EXPECT_EQ(document->getElementById("bad").getAttribute("transform"), "scale(2)");
}

}  // namespace
