// Hit tests: nodes of edited paths, outlines of edited paths and elements, elements and shapes in
// a selection rectangle, and the small geometry they are built on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/log.h>

#include "PathEditor.h"
#include "PathHitTest.h"
#include "parsed_path.h"
#include "Shape.h"
#include "VectorHelpersLivarot.h"

namespace {

floatPoint P(float x, float y)
{
    return floatPoint{x, y};
}
floatBox B(float x1, float y1, float x2, float y2)
{
    return floatBox{x1, y1, x2, y2};
}

struct Icon {
    std::unique_ptr<wxlunasvg::Document> document;

    explicit Icon(const std::string& body)
    {
        document = wxlunasvg::Document::loadFromData(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">" + body + "</svg>");
        if (document)
            document->updateLayout();
    }
    wxlunasvg::Element operator[](const char* id) const { return document->getElementById(id); }
};

EditableSVGPath loaded(const wxlunasvg::Element& element)
{
    wxLogNull quiet;
    EditableSVGPath path;
    path.loadFromSVGElement(element);
    return path;
}

// ---- Nodes ----

TEST(NodeHitTest, RetractedHandleIsSkippedOnlyInASinglePath)
{
    // The second handle of the curve lies exactly on its end anchor (10,0).
    const char* data = "M0,0 C5,10 10,0 10,0 L20,0";
    std::vector<EditableSVGPath> single{parsed(data)};
    ASSERT_GE(single[0].nodes.size(), 4u);
    PathNode* hit = testMouseOverPathPoints(single, P(10, 0), 1.0f);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->isAnchor());

    Icon icon(std::string("<path id=\"p\" d=\"") + data + " M30,30 L40,30\"/>");
    std::vector<EditableSVGPath> compound{loaded(icon["p"])};
    ASSERT_EQ(compound[0].subPaths.size(), 2u);
    hit = testMouseOverPathPoints(compound, P(10, 0), 1.0f);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->isControlPoint());
    // Nodes of later sub-paths are found too.
    EXPECT_EQ(testMouseOverPathPoints(compound, P(40, 30.5f), 1.0f), &compound[0].subPaths[1].nodes.back());
}

TEST(NodeHitTest, ToleranceIsStrictForNodes)
{
    std::vector<EditableSVGPath> paths{parsed("M0,0 L10,0")};
    EXPECT_EQ(testMouseOverPathPoints(paths, P(3, 4), 5.0f), nullptr);  // exactly 5 away
    EXPECT_EQ(testMouseOverPathPoints(paths, P(3, 4), 5.01f), &paths[0].nodes[0]);
    EXPECT_EQ(testMouseOverFirstAnchor(paths, P(3, 4), 5.0f), nullptr);
    EXPECT_EQ(testMouseOverLastAnchor(paths, P(13, 4), 5.0f), nullptr);
    EXPECT_EQ(testMouseOverLastAnchor(paths, P(12, 4), 5.0f), &paths[0].nodes[1]);
    std::vector<EditableSVGPath> none;
    EXPECT_EQ(testMouseOverPathPoints(none, P(0, 0), 5.0f), nullptr);
    EXPECT_EQ(testMouseOverLastAnchor(none, P(0, 0), 5.0f), nullptr);
}

TEST(NodeHitTest, FirstAnchorLooksOnlyAtTheFirstPathWithAnchors)
{
    std::vector<EditableSVGPath> paths{EditableSVGPath(), parsed("M0,0 L10,0"), parsed("M20,20 L30,20")};
    EXPECT_EQ(testMouseOverFirstAnchor(paths, P(0.5f, 0), 1.0f), &paths[1].nodes[0]);
    EXPECT_EQ(testMouseOverFirstAnchor(paths, P(20, 20), 1.0f), nullptr);
    EXPECT_EQ(testMouseOverLastAnchor(paths, P(10, 0), 1.0f), nullptr);  // the first path has none
}

// ---- Outlines of edited paths ----

TEST(OutlineHitTest, EditedPathOutlineCountsAtExactlyTheTolerance)
{
    std::vector<EditableSVGPath> paths{parsed("M0,0 L10,0"), parsed("M0,20 C0,30 10,30 10,20")};
    EXPECT_EQ(testMouseOverPath(paths, P(5, 5), 5.0f), &paths[0]);
    EXPECT_EQ(testMouseOverPath(paths, P(5, 5.01f), 5.0f), nullptr);
    EXPECT_EQ(testMouseOverPath(paths, P(5, 27.5f), 0.2f), &paths[1]);  // on the curve's lowest point
    EXPECT_EQ(testMouseOverPath(paths, P(5, 20), 0.2f), nullptr);       // its open chord is not drawn
    paths[0].pathData.clear();
    EXPECT_EQ(testMouseOverPath(paths, P(5, 0), 1.0f), nullptr);
}

TEST(OutlineHitTest, SubPathWithARelativeMoveIsTestedWhereItIsDrawn)
{
    Icon icon("<path id=\"p\" d=\"M0,0 L10,0 m0,10 l10,0\"/>");
    EditableSVGPath compound = loaded(icon["p"]);
    ASSERT_EQ(compound.subPaths.size(), 2u);
    std::vector<EditableSVGPath> subPaths = compound.subPaths;
    EXPECT_EQ(testMouseOverPath(subPaths, P(15, 10), 0.5f), &subPaths[1]);
    EXPECT_EQ(testMouseOverPath(subPaths, P(2, 10), 0.5f), nullptr);
}

// ---- Elements ----

TEST(ElementHitTest, LinesAndOpenPathsAreHitAtTheirOutline)
{
    Icon icon("<line id=\"line\" x1=\"0\" y1=\"10\" x2=\"20\" y2=\"10\" stroke=\"#000\" stroke-width=\"2\"/>"
              "<path id=\"open\" d=\"M30,0 L40,10 L50,0\" fill=\"none\" stroke=\"#000\"/>"
              "<path id=\"rel\" d=\"M0,40 l10,0 m0,10 l10,0\" stroke=\"#000\"/>");
    const struct {
        const char* id;
        floatPoint point;
        float tolerance;
        bool hit;
    } cases[] = {
        {"line", P(10, 10.5f), 1.0f, true},  {"line", P(10, 12), 2.0f, true},  // exactly at the tolerance
        {"line", P(10, 12.5f), 2.0f, false},  // inside the grown box, beyond the tolerance
        {"line", P(25, 10), 2.0f, false},     // outside the grown box
        {"open", P(40, 9.5f), 1.0f, true},   {"open", P(40, 2), 1.0f, false},  // between the legs, on no drawn segment
        {"rel", P(15, 50), 0.5f, true},                                        // second sub-path, after a relative move
        {"rel", P(5, 50), 0.5f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointNearWireframe(c.point, icon[c.id], c.tolerance), c.hit)
            << c.id << " at " << c.point.x << "," << c.point.y;
}

TEST(ElementHitTest, ElementsThatNeverHit)
{
    Icon icon("<line id=\"flat\" x1=\"0\" y1=\"10\" x2=\"20\" y2=\"10\" stroke=\"none\"/>"
              "<g id=\"group\"><rect id=\"inner\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/></g>");
    // A paint box of height 0 hits nothing, even right on the line.
    EXPECT_FALSE(IsPointNearWireframe(P(10, 10), icon["flat"], 1.0f));
    EXPECT_FALSE(DoesRectIntersectElement(B(0, 0, 20, 20), icon["flat"]));
    // Groups never hit; their children are tested one by one.
    EXPECT_FALSE(IsPointNearWireframe(P(0, 5), icon["group"], 1.0f));
    EXPECT_FALSE(DoesRectIntersectElement(B(0, 0, 20, 20), icon["group"]));
    EXPECT_TRUE(IsPointNearWireframe(P(0, 5), icon["inner"], 1.0f));
    // No element, and the root (which has no parent).
    EXPECT_FALSE(IsPointNearWireframe(P(0, 0), wxlunasvg::Element(), 1.0f));
    EXPECT_FALSE(DoesRectIntersectElement(B(0, 0, 64, 64), icon.document->documentElement()));
}

TEST(ElementHitTest, RectangleSelection)
{
    Icon icon(
        "<line id=\"line\" x1=\"0\" y1=\"10\" x2=\"20\" y2=\"10\" stroke=\"#000\"/>"
        "<rect id=\"square\" x=\"30\" y=\"0\" width=\"20\" height=\"20\"/>"
        "<path id=\"ring\" fill-rule=\"evenodd\" d=\"M0,30 L30,30 L30,60 L0,60 z M10,40 L20,40 L20,50 L10,50 z\"/>"
        "<path id=\"solid\" d=\"M0,30 L30,30 L30,60 L0,60 z M10,40 L20,40 L20,50 L10,50 z\"/>");
    const struct {
        const char* id;
        floatBox rect;
        bool hit;
    } cases[] = {
        {"line", B(5, 5, 8, 15), true},                                           // crosses the line
        {"line", B(8, 15, 5, 5), true},                                           // corners in either order
        {"line", B(5, 11, 8, 15), false},    {"line", B(20, 10, 25, 12), true},   // touches its end
        {"square", B(35, 5, 40, 10), true},                                       // wholly inside, touching no edge
        {"square", B(51, 5, 55, 10), false}, {"ring", B(12, 42, 18, 48), false},  // inside the hole
        {"ring", B(2, 32, 5, 35), true},     {"solid", B(12, 42, 18, 48), true},  // non-zero fills the inner square
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoesRectIntersectElement(c.rect, icon[c.id]), c.hit) << c.id;
}

TEST(ShapeHitTest, RectangleAgainstAPlanarShape)
{
    Result<std::unique_ptr<Shape>> filled =
        newFilledShapeFromPathData_Livarot("M0,0 L30,0 L30,30 L0,30 z M10,10 L20,10 L20,20 L10,20 z", 0.05f, "evenodd");
    ASSERT_TRUE(filled.ok());
    std::unique_ptr<Shape> ring = std::move(filled).value();
    const struct {
        floatBox rect;
        bool hit;
    } cases[] = {
        {B(2, 2, 5, 5), true},       // inside the ring's band
        {B(12, 12, 18, 18), false},  // inside the hole: no edge, and not inside the area
        {B(25, 25, 35, 35), true},   // crosses an edge
        {B(31, 0, 40, 10), false},   // beside it
        {B(-5, -5, 35, 35), true},   // around it
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoesRectIntersectShape_Livarot(c.rect, ring.get()), c.hit) << c.rect.x1 << "," << c.rect.y1;
    Shape empty;
    EXPECT_FALSE(DoesRectIntersectShape_Livarot(B(0, 0, 10, 10), &empty));
    EXPECT_FALSE(DoesRectIntersectShape_Livarot(B(0, 0, 10, 10), nullptr));
}

// ---- Small geometry ----

TEST(HitGeometry, SegmentsAndOrientation)
{
    const struct {
        floatPoint p1, q1, p2, q2;
        bool meet;
    } cases[] = {
        {P(0, 0), P(10, 10), P(0, 10), P(10, 0), true},  // crossing
        {P(0, 0), P(10, 0), P(10, 0), P(10, 5), true},   // touching at an end
        {P(0, 0), P(10, 0), P(5, 0), P(15, 0), true},    // collinear overlap
        {P(0, 0), P(10, 0), P(11, 0), P(15, 0), false},  // collinear apart
        {P(0, 0), P(10, 0), P(0, 1), P(10, 1), false},   // parallel
    };
    for (const auto& c : cases)
        EXPECT_EQ(SegmentsIntersect(c.p1, c.q1, c.p2, c.q2), c.meet) << c.p2.x << "," << c.p2.y;
    EXPECT_EQ(Orientation(P(0, 0), P(1, 1), P(2, 2)), 0);
    EXPECT_NE(Orientation(P(0, 0), P(1, 0), P(1, 1)), Orientation(P(0, 0), P(1, 0), P(1, -1)));
    EXPECT_TRUE(OnSegment(P(0, 0), P(5, 5), P(10, 10)));
    EXPECT_FALSE(OnSegment(P(0, 0), P(11, 5), P(10, 10)));

    EXPECT_TRUE(SegmentIntersectsRect(P(-5, 5), P(15, 5), B(0, 0, 10, 10)));  // passes through
    EXPECT_TRUE(SegmentIntersectsRect(P(2, 2), P(3, 3), B(0, 0, 10, 10)));    // wholly inside
    EXPECT_FALSE(SegmentIntersectsRect(P(-5, -5), P(-1, 20), B(0, 0, 10, 10)));
}

TEST(HitGeometry, PointsRectanglesAndDistances)
{
    const std::vector<floatPoint> square{P(0, 0), P(10, 0), P(10, 10), P(0, 10)};
    EXPECT_TRUE(PointInPolygon(P(5, 5), square));
    EXPECT_FALSE(PointInPolygon(P(15, 5), square));
    EXPECT_FALSE(PointInPolygon(P(5, 5), {}));

    EXPECT_TRUE(IsPointInsideRect(P(10, 10), B(0, 0, 10, 10)));  // edges included
    EXPECT_TRUE(IsPointInsideRect(P(5, 5), B(10, 10, 0, 0)));    // either corner first
    EXPECT_FALSE(IsPointInsideRect(P(10.01f, 5), B(0, 0, 10, 10)));
    EXPECT_TRUE(RectanglesIntersect(B(0, 0, 10, 10), B(10, 10, 20, 20)));
    EXPECT_TRUE(RectanglesIntersect(B(10, 10, 0, 0), B(5, 5, 6, 6)));
    EXPECT_FALSE(RectanglesIntersect(B(0, 0, 10, 10), B(10.5f, 0, 20, 10)));

    EXPECT_FLOAT_EQ(DistancePointToSegment(P(5, 3), P(0, 0), P(10, 0)), 3.0f);
    EXPECT_FLOAT_EQ(DistancePointToSegment(P(13, 4), P(0, 0), P(10, 0)), 5.0f);
    EXPECT_FLOAT_EQ(DistancePointToSegment(P(3, 4), P(0, 0), P(0, 0)), 5.0f);
}

}  // namespace
