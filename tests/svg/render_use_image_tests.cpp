// use copies and image elements: placement, symbols, cycles, copy budget, data URLs.
#include "document.h"
#include "render_probe.h"
#include "svgelement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace wxlunasvg;
using namespace render_probe;

namespace {

// A 2 by 2 PNG: red, green / blue, white.
const char* const kPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEklEQVR4nGP4z8DAAMIM/4EAAB/uBfsL2WiLAAAAAElFTkSuQmCC";

TEST(UseElements, PlacementBoxesAndSymbols)
{
    auto document = load("<svg width='40' height='40'><defs><rect id='r' width='5' height='5' fill='#00f'/>"
                         "<symbol id='s' viewBox='0 0 10 10'><rect width='10' height='10' fill='#f00'/></symbol></defs>"
                         "<g id='g'><use id='u' href='#r' x='10'/></g>"
                         "<use href='#s' y='20' width='20'/></svg>");
    ASSERT_TRUE(document);
    const Box useBox = document->getElementById("u").getBoundingBox();
    EXPECT_FLOAT_EQ(useBox.x, 0);
    // The x of a use acts as a translation: its own box starts at 0, and only the group around it
    // sees the content at 10.
    EXPECT_FLOAT_EQ(useBox.w, 5);
    const Box groupBox = document->getElementById("g").getBoundingBox();
    EXPECT_FLOAT_EQ(groupBox.x, 10);
    const Bitmap bitmap = document->renderToBitmap();
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(pixel(bitmap, 12, 2), 0xFF0000FFu);
    // The rectangle stands in defs, so it is drawn through the use alone and its original place
    // stays empty.
    EXPECT_EQ(pixel(bitmap, 2, 2), 0u);
    // The symbol's 10 units become 20.
    EXPECT_EQ(pixel(bitmap, 19, 39), 0xFFFF0000u);
    EXPECT_EQ(pixel(bitmap, 21, 30), 0u);
}

// These rows only demand that loading and rendering come to an end and give a bitmap. What gets
// painted is not checked here, and the first row does contain a visible rectangle; the next test
// counts the drawings.
TEST(UseElements, CyclesAndUnusableTargetsDrawNothing)
{
    struct Case {
        const char* name;
        const char* content;
    };
    const Case cases[] = {
        {"use inside its target", "<g id='a'><rect width='2' height='2'/><use href='#a'/></g>"},
        {"two groups using each other", "<g id='a'><use href='#b'/></g><g id='b'><use href='#a'/></g>"},
        {"itself", "<use id='u' href='#u'/>"},
        {"a gradient", "<linearGradient id='l'/><use href='#l'/>"},
        {"a defs", "<defs id='d'><rect width='9' height='9'/></defs><use href='#d'/>"},
        {"not a local reference", "<use href='r.svg#a'/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = load(std::string("<svg width='10' height='10'>") + c.content + "</svg>");
        ASSERT_TRUE(document);
        EXPECT_FALSE(document->renderToBitmap().isNull());
    }
}

TEST(UseElements, RefusedCyclesStillDrawWhatTheyCan)
{
    // Half-transparent squares show how often each was drawn: once, or twice.
    const char* square = "width='4' height='4' fill='#f00' fill-opacity='0.5'";
    auto document =
        load(std::string("<svg width='10' height='10'><g id='a'><rect ") + square + "/><use href='#a'/></g></svg>");
    ASSERT_TRUE(document);
    // One layer of opacity 0.5 gives 0.5 * 255, about 128. A second copy on top would give 191.
    EXPECT_NEAR(alpha(pixel(document->renderToBitmap(), 2, 2)), 128, 1);

    // Each group draws its own square and the other group once.
    document = load(std::string("<svg width='10' height='10'><g id='a'><rect ") + square +
                    "/><use href='#b'/></g>"
                    "<g id='b'><rect x='5' " +
                    square + "/><use href='#a'/></g></svg>");
    ASSERT_TRUE(document);
    const Bitmap bitmap = document->renderToBitmap();
    // Two layers cover 0.5 + 0.5 * 0.5 = 0.75, and 0.75 * 255 is 191. A third drawing would show
    // as 223, a missing one as 128.
    EXPECT_NEAR(alpha(pixel(bitmap, 2, 2)), 191, 1);
    EXPECT_NEAR(alpha(pixel(bitmap, 7, 2)), 191, 1);
}

// Nodes in the document's tree and its deepest level.
std::pair<size_t, size_t> treeExtent(const Document& document)
{
    size_t nodes = 0, deepest = 0;
    // The walk keeps its own stack instead of recursing, so a very deep tree cannot exhaust the
    // call stack. The root counts as level 1.
    std::vector<std::pair<const SVGNode*, size_t>> pending{{document.rootElement(), 1}};
    while (!pending.empty()) {
        // The pair is copied, because pop_back destroys the entry it came from.
        const auto [node, level] = pending.back();
        pending.pop_back();
        ++nodes;
        deepest = std::max(deepest, level);
        // Nodes that are not elements have no children to visit, but they have already been
        // counted.
        if (node->isElement()) {
            for (const auto& child : static_cast<const SVGElement*>(node)->children())
                pending.emplace_back(child.get(), level + 1);
        }
    }
    return {nodes, deepest};
}

TEST(UseElements, ExponentialCopiesStopAtTheBudget)
{
    // Each level shows the previous one ten times: 10^10 copies unless the copying stops.
    std::string text = "<svg width='10' height='10'><defs><rect id='l0' width='1' height='1'/>";
    for (int level = 1; level <= 10; ++level) {
        text += "<g id='l" + std::to_string(level) + "'>";
        for (int i = 0; i < 10; ++i)
            text += "<use href='#l" + std::to_string(level - 1) + "'/>";
        text += "</g>";
    }
    text += "</defs><use href='#l10'/></svg>";
    auto document = load(text);
    ASSERT_TRUE(document);
    // The document's own text holds 114 elements: svg, defs, the rectangle, 10 groups and 101
    // uses. The 200 leaves room for them, and the 100000 is for the copies.
    EXPECT_LE(treeExtent(*document).first, 100000u + 200u);
    EXPECT_FALSE(document->renderToBitmap().isNull());
}

TEST(UseElements, CopiesOfUsesDrawOnceAndChainsStayShallow)
{
    // The group's own use has already made its copy when the outer use copies the group; the
    // copied use must not bring that copy along as well as making its own.
    for (const bool targetFirst : {true, false}) {
        SCOPED_TRACE(targetFirst ? "target written first" : "target written last");
        const std::string target = "<rect id='r' width='10' height='10' fill='#f00' fill-opacity='0.5'/>"
                                   "<g id='a'><use href='#r'/></g>";
        auto document = load("<svg width='10' height='10'><defs>" + std::string(targetFirst ? target : "") +
                             "</defs><use href='#a'/><defs>" + (targetFirst ? "" : target) + "</defs></svg>");
        ASSERT_TRUE(document);
        EXPECT_NEAR(alpha(pixel(document->renderToBitmap(), 5, 5)), 128, 1);
    }

    // Twenty thousand uses each showing the one before would nest copies forty thousand levels
    // deep; the copies stop at a depth the tree walks can take.
    std::string text = "<svg width='10' height='10'><defs><rect id='l0' width='10' height='10' fill='#00f'/>";
    for (int level = 1; level <= 20000; ++level)
        text += "<g id='l" + std::to_string(level) + "'><use href='#l" + std::to_string(level - 1) + "'/></g>";
    text += "</defs><use href='#l20000'/></svg>";
    auto document = load(text);
    ASSERT_TRUE(document);
    const auto [nodes, deepest] = treeExtent(*document);
    // The written text is only 4 levels deep (svg, defs, group, use), so the levels below that
    // come from copies.
    EXPECT_LE(deepest, 520u);
    // The text itself has 40004 elements: 20000 groups, 20001 uses, svg, defs and the rectangle.
    // The second number covers them.
    EXPECT_LE(nodes, 100000u + 40010u);
    EXPECT_FALSE(document->renderToBitmap().isNull());
}

TEST(ImageElements, DataUrlsFilesAndBoxes)
{
    struct Case {
        std::string href;
        bool drawn;
    };
    // Only the first row has image data that can be decoded. The others have an empty payload, no
    // payload at all, characters outside base64, a missing file and a remote address; the document
    // must still load and render with each.
    const Case cases[] = {
        {std::string("data:image/png;base64,") + kPng, true},
        {"data:image/png;base64,", false},
        {"data:", false},
        {"data:image/png;base64,!!!!", false},
        {"/nonexistent/picture.png", false},
        {"https://example.invalid/picture.png", false},
    };
    for (const Case& c : cases) {
        // The cut keeps the long data URL out of the trace; substr returns shorter strings whole.
        SCOPED_TRACE(c.href.substr(0, 40));
        auto document = load("<svg width='4' height='4'><image id='i' x='0' y='0' width='4' height='4' "
                             "preserveAspectRatio='none' href='" +
                             c.href + "'/></svg>");
        ASSERT_TRUE(document);
        const Bitmap bitmap = document->renderToBitmap();
        ASSERT_FALSE(bitmap.isNull());
        EXPECT_EQ(alpha(pixel(bitmap, 1, 1)) > 128, c.drawn)
            << std::hex << pixel(bitmap, 0, 0) << " " << pixel(bitmap, 1, 1);
        const Box box = document->getElementById("i").getBoundingBox();
        // The box comes from the element's attributes, so it is 4 wide even in the rows where no
        // picture is drawn.
        EXPECT_FLOAT_EQ(box.w, 4);
    }
    auto document = load(
        std::string(
            "<svg width='4' height='4'><image id='i' x='1' y='2' width='0' height='3' href='data:image/png;base64,") +
        kPng + "'/></svg>");
    const Box box = document->getElementById("i").getBoundingBox();
    EXPECT_FLOAT_EQ(box.x, 1);
    // A width of 0 still gives a box with the given position and height, but nothing is painted,
    // although the picture data is the same as in the row that draws.
    EXPECT_FLOAT_EQ(box.w, 0);
    EXPECT_FLOAT_EQ(box.h, 3);
    EXPECT_EQ(pixel(document->renderToBitmap(), 1, 2), 0u);
}

}  // namespace
