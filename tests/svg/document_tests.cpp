/*
 * Drives the library through its public handles and checks loading, canvas sizes, tree access,
 * matrices, boxes, moves and bitmaps. Tests that need a tree parse a short inline SVG string,
 * fetch an element by id, query or change it through the handle and compare the answer, in places
 * with the underlying node. Each test builds its own objects, so the order in which they run does
 * not matter. The few files used go to one folder picked at run time.
 */
#include "document.h"
#include "svgelement.h"

#include <gtest/gtest.h>
#include <plutovg.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

using namespace wxlunasvg;

namespace {

// Joins folder and name without creating a file or adding a unique part, so each test that writes
// needs a name of its own.
std::filesystem::path scratchFile(const std::string& name)
{
    const char* home = std::getenv("TRELLISFORM_TEST_HOME");
    const std::filesystem::path folder = home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return folder / name;
}

TEST(DocumentLoading, FromFile)
{
    EXPECT_EQ(Document::loadFromFile(scratchFile("missing.svg").string()), nullptr);

    const auto path = scratchFile("nul.svg");
    {
        // The inner block destroys the stream, which flushes and closes the file before it is read
        // back.
        std::ofstream out(path, std::ios::binary);
        // The length is explicit because construction from a plain C string would stop at the
        // embedded NUL. The markup takes 25 bytes, the NUL 1 and the tail 8; the literal's own
        // terminator makes 35.
        const std::string bytes("<svg><rect id='r'/></svg>\0garbage<", 35);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    auto document = Document::loadFromFile(path.string());
    ASSERT_TRUE(document);
    EXPECT_FALSE(document->getElementById("r").isNull());

    EXPECT_EQ(Document::loadFromData(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_TRUE(Document::loadFromData("<svg/>"));
}

TEST(DocumentCanvas, SetCanvasWritesRoundedSizes)
{
    // Halves round away from zero: 31.5 gives 32 and -2.5 gives -3, while 16.49 gives 16. NaN and
    // 1e30, which an int cannot hold, become 0. A responsive canvas reads back empty width and
    // height and keeps its size in the viewBox alone.
    const struct {
        float width;
        float height;
        bool responsive;
        const char* w;
        const char* h;
        const char* viewBox;
    } cases[] = {
        {31.5f, 16.49f, false, "32px", "16px", "0 0 32 16"}, {31.5f, 16.49f, true, "", "", "0 0 32 16"},
        {32, 24, false, "32px", "24px", "0 0 32 24"},        {-2.5f, 0, false, "-3px", "0px", "0 0 -3 0"},
        {NAN, 1e30f, false, "0px", "0px", "0 0 0 0"},
    };
    for (const auto& c : cases) {
        auto document = Document::loadFromData("<svg width='10' height='10' viewBox='0 0 10 10'/>");
        ASSERT_TRUE(document);
        document->setCanvas(c.width, c.height, c.responsive);
        Element root = document->documentElement();
        EXPECT_EQ(root.getAttribute("width"), c.w);
        EXPECT_EQ(root.getAttribute("height"), c.h);
        EXPECT_EQ(root.getAttribute("viewBox"), c.viewBox);
        // The entry is dereferenced unchecked, so even the responsive case, whose width reads as
        // empty, must leave a Width entry behind.
        EXPECT_EQ(root.element()->findAttribute(PropertyID::Width)->specificity(), kSpecificityImportant);
    }
}

TEST(Handles, NullHandlesAnswerNeutralValues)
{
    Element element;
    EXPECT_FALSE(element.isElement());
    EXPECT_FALSE(element.isTextNode());
    EXPECT_FALSE(element.hasAttribute("fill"));
    // Compares addresses: the getter returns a reference, so a null handle has to answer with the
    // one shared string and not with a temporary.
    EXPECT_EQ(&element.getAttribute("fill"), &emptyString);
    element.setAttribute("fill", "red");
    EXPECT_TRUE(element.children().empty());
    EXPECT_TRUE(element.parentElement().isNull());
    EXPECT_TRUE(element.toTextNode().isNull());
    const Matrix local = element.getLocalMatrix();
    EXPECT_FLOAT_EQ(local.a, 1);
    EXPECT_FLOAT_EQ(local.e, 0);
    for (const Box& box : {element.exactBoundingBox(), element.getBoundingBox(), element.getLocalBoundingBox(),
                           element.getGlobalBoundingBox()}) {
        EXPECT_EQ(box.x, 0);
        EXPECT_EQ(box.w, 0);
        EXPECT_EQ(box.h, 0);
    }
    EXPECT_TRUE(element.renderToBitmap().isNull());
    TextNode text;
    EXPECT_EQ(&text.data(), &emptyString);
    // Nothing to compare afterwards; a write through a null handle just has to return.
    text.setData("x");
}

TEST(Handles, ChildrenParentsAndConversions)
{
    auto document = Document::loadFromData("<svg><text id='t'>a<tspan>b</tspan></text><rect id='r'/></svg>");
    ASSERT_TRUE(document);
    Element text = document->getElementById("t");
    NodeList children = text.children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_TRUE(children[0].isTextNode());
    EXPECT_FALSE(children[0].isElement());
    EXPECT_TRUE(children[0].toElement().isNull());
    EXPECT_EQ(children[0].toTextNode().data(), "a");
    EXPECT_TRUE(children[1].isElement());
    EXPECT_EQ(children[1].parentElement(), text);
    EXPECT_TRUE(document->documentElement().parentElement().isNull());

    TextNode node = children[0].toTextNode();
    node.setData("changed");
    // Reads the node itself, to show that the handle changed the tree and not a copy of the text.
    EXPECT_EQ(static_cast<SVGTextNode*>(text.element()->firstChild())->data(), "changed");

    Element rect = document->getElementById("r");
    rect.setAttribute("fill", "red");
    rect.setAttribute("bogus", "1");
    EXPECT_EQ(rect.getAttribute("fill"), "red");
    EXPECT_FALSE(rect.hasAttribute("bogus"));
    EXPECT_GT(rect.getOrdinal(), text.getOrdinal());
    rect.setOrdinal(7);
    EXPECT_EQ(rect.getOrdinal(), 7u);

    // A detached node still answers its former parent.
    Element root = document->documentModifiableElement();
    // The returned pointer owns the node from here on. It has to stay in scope, since rect still
    // refers to that node in the next line.
    std::unique_ptr<SVGNode> detached = root.element()->removeChild(rect.element());
    EXPECT_EQ(rect.parentElement(), root);
}

TEST(Handles, GlobalMatrixWalksToTheRoot)
{
    // A 32 unit viewBox on a 64 pixel canvas doubles everything. Point (1, 1) becomes (3, 3) by
    // the scale, (13, 3) by the translation and (26, 6) by the viewBox, while the local matrix
    // holds only the scale.
    auto document =
        Document::loadFromData("<svg width='64' height='64' viewBox='0 0 32 32'><g transform='translate(10 0)'>"
                               "<rect id='r' transform='scale(3)'/></g></svg>");
    ASSERT_TRUE(document);
    Element rect = document->getElementById("r");
    const Transform global(rect.getGlobalMatrix());
    const Point origin = global.mapPoint(0, 0);
    EXPECT_FLOAT_EQ(origin.x, 20);
    EXPECT_FLOAT_EQ(origin.y, 0);
    const Point unit = global.mapPoint(1, 1);
    EXPECT_FLOAT_EQ(unit.x, 26);
    EXPECT_FLOAT_EQ(unit.y, 6);
    EXPECT_FLOAT_EQ(rect.getLocalMatrix().a, 3);
}

TEST(Handles, ExactBoundingBoxOfAPathElement)
{
    auto document =
        Document::loadFromData("<svg><path id='p' transform='translate(5 5)' d='M0,0 C0,-10 10,-10 10,0'/></svg>");
    ASSERT_TRUE(document);
    // The box includes the element's own transform: the arch peaks at y = -7.5, which the
    // translation by 5 moves to -2.5.
    const Box box = document->getElementById("p").exactBoundingBox();
    EXPECT_NEAR(box.x, 5, 1e-4);
    EXPECT_NEAR(box.y, -2.5, 1e-4);
    EXPECT_NEAR(box.w, 10, 1e-4);
    EXPECT_NEAR(box.h, 7.5, 1e-4);
}

TEST(Values, MatrixAndBox)
{
    Matrix m = Matrix::translated(10, 0);
    m.scale(2, 2);  // the scale acts first
    const Transform t(m);
    EXPECT_FLOAT_EQ(t.mapPoint(1, 1).x, 12);
    Matrix rotation = Matrix::rotated(90, 10, 10);
    const Point p = Transform(rotation).mapPoint(20, 10);
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 20, 1e-4);
    // The right factor acts first, so the translation stays 1; the reverse order would give e = 3.
    const Matrix product = Matrix::translated(1, 0) * Matrix::scaled(3, 3);
    EXPECT_FLOAT_EQ(product.a, 3);
    EXPECT_FLOAT_EQ(product.e, 1);
    // With a zero determinant there is no inverse, and invert() leaves the matrix as it was.
    Matrix singular(0, 0, 0, 0, 1, 1);
    singular.invert();
    EXPECT_FLOAT_EQ(singular.e, 1);
    Matrix inv = Matrix::scaled(2, 4).inverse();
    EXPECT_FLOAT_EQ(inv.d, 0.25f);

    // Six different values, so that two swapped fields would show.
    const plutovg_matrix_t raw{1, 2, 3, 4, 5, 6};
    const Matrix fromPlutovg(raw);
    EXPECT_FLOAT_EQ(fromPlutovg.c, 3);
    EXPECT_FLOAT_EQ(fromPlutovg.f, 6);

    Box box(0, 0, 10, 5);
    box.transform(Matrix::scaled(2, 2));
    EXPECT_FLOAT_EQ(box.w, 20);
    const Box moved = box.transformed(Matrix::translated(-1, -1));
    EXPECT_FLOAT_EQ(moved.x, -1);
    EXPECT_FLOAT_EQ(box.x, 0);
}

TEST(DocumentMove, TransfersTheTreeAndItsDocumentPointers)
{
    auto loaded = Document::loadFromData("<svg><rect id='r'/></svg>");
    ASSERT_TRUE(loaded);
    Document moved(std::move(*loaded));
    EXPECT_EQ(loaded->rootElement(), nullptr);
    EXPECT_EQ(loaded->documentElement().element(), nullptr);
    Element rect = moved.getElementById("r");
    ASSERT_FALSE(rect.isNull());
    // Nodes point back to their document, so the move has to redirect them to the new object.
    EXPECT_EQ(rect.element()->document(), &moved);
    EXPECT_EQ(rect.element()->rootElement(), moved.rootElement());
}

TEST(Bitmaps, SurfacesAreSharedAndChecked)
{
    Bitmap null;
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(null.data(), nullptr);
    EXPECT_EQ(null.width(), 0);
    EXPECT_EQ(null.stride(), 0);
    // Drawing calls on a null bitmap do nothing, and writing one reports failure.
    null.clear(0xFF0000FF);
    null.convertToRGBA();
    EXPECT_FALSE(null.writeToPng(scratchFile("null.png").string()));
    EXPECT_TRUE(Bitmap(0, 10).isNull());
    EXPECT_TRUE(Bitmap(-1, -1).isNull());

    Bitmap bitmap(3, 2);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.width(), 3);
    EXPECT_EQ(bitmap.height(), 2);
    EXPECT_GE(bitmap.stride(), 12);
    // Half-transparent red, premultiplied: alpha 0x80, red 0x80.
    bitmap.clear(0xFF000080);
    // clear() takes RGBA, but a pixel is stored as a native ARGB word. Copying it into an integer
    // keeps the shifts below independent of byte order.
    uint32_t pixel;
    std::memcpy(&pixel, bitmap.data(), 4);
    EXPECT_EQ(pixel >> 24, 0x80u);
    EXPECT_NEAR(double((pixel >> 16) & 0xFF), 128.0, 1.0);

    Bitmap copy = bitmap;
    EXPECT_EQ(copy.data(), bitmap.data());
    // Converts the shared surface in place, so bitmap sees it too: bytes in RGBA order with red
    // back at its full 255, no longer multiplied by alpha.
    copy.convertToRGBA();
    EXPECT_EQ(bitmap.data()[0], 255);
    EXPECT_EQ(bitmap.data()[3], 0x80);

    std::string png;
    // A lambda without captures converts to a function pointer; the target string travels through
    // the closure argument.
    EXPECT_TRUE(
        bitmap.writeToPng([](void* closure, void* data,
                             int size) { static_cast<std::string*>(closure)->append(static_cast<char*>(data), size); },
                          &png));
    EXPECT_EQ(png.substr(1, 3), "PNG");

    plutovg_surface* surface = copy.release();
    EXPECT_TRUE(copy.isNull());
    Bitmap adopted(surface);
    EXPECT_EQ(adopted.width(), 3);

    uint32_t pixels[4] = {};
    // Wraps the caller's array, 2 pixels of 4 bytes per row, so clearing writes straight into
    // pixels, which must outlive the bitmap.
    Bitmap wrapped(reinterpret_cast<uint8_t*>(pixels), 2, 2, 8);
    wrapped.clear(0x00FF00FF);
    EXPECT_EQ(pixels[3], 0xFF00FF00u);
    Bitmap other;
    other.swap(wrapped);
    EXPECT_TRUE(wrapped.isNull());
    EXPECT_EQ(other.width(), 2);
}

}  // namespace
