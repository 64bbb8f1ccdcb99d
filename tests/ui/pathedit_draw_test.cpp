// Drawing an editable path's anchors, control points and handle lines into an image.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/init.h>

#include "Globals.h"
#include "PathEditor.h"
#include "PathEditorDrawing.h"
#include "PathNodeNumbers.h"
#include "Selection.h"
#include "window_picture.h"
#include "document/icon_document.h"

namespace {

class PathDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_init = new wxInitializer(); }
    static void TearDownTestSuite()
    {
        delete s_init;
        s_init = nullptr;
    }

    void SetUp() override
    {
        gDrawingHelperDirectSelectColor = wxColour(70, 255, 50);
        getSelectedAnchorPoints()->clear();
    }
    void TearDown() override
    {
        getSelectedAnchorPoints()->clear();
        gDisplayScale = 1.0;
    }

    // Draws the path on a black 64 x 64 image, handle lines in blue.
    wxImage draw(const EditableSVGPath& path, float scale, bool showHandles, int subPathIndex = 0)
    {
        wxImage image(64, 64);
        image.SetRGB(wxRect(0, 0, 64, 64), 0, 0, 0);
        {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            EXPECT_TRUE(gc);
            if (!gc)
                return image;
            gc->SetAntialiasMode(wxANTIALIAS_NONE);
            gc->SetPen(wxPen(wxColour(0, 0, 255), 1));
            drawControlPoints(gc.get(), path, scale, showHandles, subPathIndex);
        }  // the image receives the drawing when the context goes
        return image;
    }

    static wxColour at(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    static wxInitializer* s_init;
};

wxInitializer* PathDrawing::s_init = nullptr;

EditableSVGPath curve()
{
    EditableSVGPath path;
    path.parseSVGPathData("M10,10 C10,40 40,40 40,10", floatPoint{0, 0});
    return path;
}

TEST_F(PathDrawing, AnchorsHandlesAndLines)
{
    const wxColour helper(70, 255, 50);
    const wxColour black(0, 0, 0);
    const wxImage image = draw(curve(), 1.0f, true);
    EXPECT_TRUE(writeTestPicture(image, "path-anchors-and-handles"));
    EXPECT_EQ(at(image, 10, 10), *wxWHITE);  // anchor: white inside
    EXPECT_EQ(at(image, 40, 10), *wxWHITE);
    EXPECT_EQ(at(image, 10, 40), helper);  // control point: filled
    EXPECT_EQ(at(image, 40, 40), helper);
    // handle line from the anchor to its control point (a 1-pixel line on a pixel edge)
    EXPECT_EQ(std::max(at(image, 9, 25).Blue(), at(image, 10, 25).Blue()), 255);
    EXPECT_EQ(at(image, 25, 40), black);  // no line between the two control points
    EXPECT_EQ(at(image, 25, 25), black);

    // Without handles only the anchors are drawn.
    const wxImage plain = draw(curve(), 1.0f, false);
    EXPECT_EQ(at(plain, 10, 10), *wxWHITE);
    EXPECT_EQ(at(plain, 10, 40), black);
    EXPECT_EQ(at(plain, 9, 25), black);
    EXPECT_EQ(at(plain, 10, 25), black);
}

TEST_F(PathDrawing, ScaleAndSelectedAnchors)
{
    EditableSVGPath path = curve();
    path.nodes[0].ordinal = 7;
    path.initializePoints(0);
    for (PathNode& node : path.nodes)
        node.ordinal = 7;
    // The selection number of the first anchor of sub-path 2 is 2000.
    getSelectedAnchorPoints()->push_back(SelectedPoint{7, 2000});
    const wxImage image = draw(path, 0.5f, true, 2);
    EXPECT_TRUE(writeTestPicture(image, "path-selected-anchor-half-scale"));
    EXPECT_EQ(at(image, 5, 5), wxColour(70, 255, 50));  // selected: filled with the helper colour
    EXPECT_EQ(at(image, 20, 5), *wxWHITE);              // not selected
    EXPECT_EQ(at(image, 40, 40), wxColour(0, 0, 0));    // nothing at unscaled positions

    // The same number in sub-path 0 designates another point.
    const wxImage other = draw(path, 0.5f, true, 0);
    EXPECT_EQ(at(other, 5, 5), *wxWHITE);
}

// A sub-path of `count` anchors, all beyond the 64 x 64 image except anchor `shown` at (at, at).
std::string anchorsOutsideBut(int count, int shown, int at)
{
    std::string data;
    for (int k = 0; k < count; ++k) {
        const int x = k == shown ? at : 100 + k % 50;
        const int y = k == shown ? at : 100;
        data += (k == 0 ? "M" : " L") + std::to_string(x) + "," + std::to_string(y);
    }
    return data;
}

TEST_F(PathDrawing, SelectedAnchorOfALongSubPathIsItsOwn)
{
    // Node 1200 of sub-path 1 and node 200 of sub-path 2 would both be 2200 under a stride of
    // 1000, so selecting one would also show the other as selected.
    const auto document = loadIcon("<path id=\"p\" d=\"" + anchorsOutsideBut(4, -1, 0) + " " +
                                   anchorsOutsideBut(1500, 1200, 20) + " " + anchorsOutsideBut(300, 200, 40) + "\"/>");
    ASSERT_TRUE(document);
    const wxlunasvg::Element element = document->getElementById("p");
    EditableSVGPath path;
    ASSERT_TRUE(path.loadFromSVGElement(element));
    ASSERT_EQ(path.subPaths.size(), 3u);
    const int32_t ordinal = int32_t(element.getOrdinal());
    const wxColour helper(70, 255, 50);

    const struct {
        int subPath;
        int node;
        wxColour atFirst;   // anchor 1200 of sub-path 1, at (20, 20)
        wxColour atSecond;  // anchor 200 of sub-path 2, at (40, 40)
    } cases[] = {{1, 1200, helper, *wxWHITE}, {2, 200, *wxWHITE, helper}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subPath);
        getSelectedAnchorPoints()->assign(
            1, SelectedPoint{ordinal, formNodeNumber(c.subPath, c.node, path.nodeNumberStride)});
        EXPECT_EQ(at(draw(path.subPaths[1], 1.0f, false, 1), 20, 20), c.atFirst);
        EXPECT_EQ(at(draw(path.subPaths[2], 1.0f, false, 2), 40, 40), c.atSecond);
    }
}

TEST_F(PathDrawing, PointSizesFollowTheInterfaceScale)
{
    const wxImage small = draw(curve(), 1.0f, true);
    EXPECT_EQ(at(small, 15, 10), wxColour(0, 0, 0));  // outside the 3-pixel anchor
    gDisplayScale = 2.0;
    const wxImage large = draw(curve(), 1.0f, true);
    EXPECT_EQ(at(large, 16, 10), wxColour(70, 255, 50));  // on the outline of the 6-pixel anchor
    EXPECT_EQ(at(large, 10, 10), *wxWHITE);
}

TEST_F(PathDrawing, EmptyPathAndNoContextDrawNothing)
{
    EditableSVGPath empty;
    const wxImage image = draw(empty, 1.0f, true);
    EXPECT_EQ(at(image, 32, 32), wxColour(0, 0, 0));
    drawControlPoints(nullptr, curve(), 1.0f, true, 0);
}

}  // namespace
