// Node operations on the editable path model: corner test, smooth and corner nodes,
// removing nodes and segments, nearest point on the outline.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include <wx/log.h>

#include "PathEditorNodeOps.h"
#include "parsed_path.h"

namespace {

std::string written(const EditableSVGPath& path)
{
    return path.toSVGPathData().ToStdString();
}

std::string kinds(const EditableSVGPath& path)
{
    std::string s;
    for (const PathNode& n : path.nodes)
        s += n.isAnchor() ? 'A' : 'C';
    return s;
}

bool inList(const EditableSVGPath& path, const PathNode* p)
{
    return p == nullptr || (!path.nodes.empty() && p >= path.nodes.data() && p < path.nodes.data() + path.nodes.size());
}

// Every link stays inside the model's own list, twins are symmetric and links join the
// right kinds of nodes.
::testing::AssertionResult linksConsistent(const EditableSVGPath& path)
{
    for (size_t k = 0; k < path.nodes.size(); ++k) {
        const PathNode& n = path.nodes[k];
        if (n.path != &path)
            return ::testing::AssertionFailure() << "node " << k << " has another owner";
        for (const PathNode* link : {n.controlBefore, n.controlAfter, n.anchor, n.twin})
            if (!inList(path, link))
                return ::testing::AssertionFailure() << "node " << k << " links outside its list";
        if (n.twin && n.twin->twin != &n)
            return ::testing::AssertionFailure() << "node " << k << " has a one-sided twin";
        if (n.twin == &n)
            return ::testing::AssertionFailure() << "node " << k << " is its own twin";
        if ((n.controlBefore && !n.controlBefore->isControlPoint()) ||
            (n.controlAfter && !n.controlAfter->isControlPoint()))
            return ::testing::AssertionFailure() << "node " << k << " has an anchor as handle";
        if (n.anchor && !n.anchor->isAnchor())
            return ::testing::AssertionFailure() << "node " << k << " belongs to a control point";
        if (n.isAnchor() && (n.anchor || n.twin))
            return ::testing::AssertionFailure() << "anchor " << k << " has control-point links";
    }
    if (!inList(path, path.firstAnchor) || !inList(path, path.lastAnchor))
        return ::testing::AssertionFailure() << "first or last anchor outside the list";
    return ::testing::AssertionSuccess();
}

void expectPoint(const floatPoint& p, float x, float y, const char* what)
{
    EXPECT_NEAR(p.x, x, 0.01) << what;
    EXPECT_NEAR(p.y, y, 0.01) << what;
}

TEST(PathNodeCorner, AlignmentThresholdAndHandles)
{
    struct Case {
        const char* data;
        int node;
        bool corner;
    } cases[] = {
        {"M0,0 C0,1 8,0 10,0 C12,0 20,1 20,0", 3, false},      // handles on a line through the anchor
        {"M0,0 C0,1 8,.04 10,0 C12,0 20,1 20,0", 3, false},    // cross product .08
        {"M0,0 C0,1 8,.05 10,0 C12,0 20,1 20,0", 3, true},     // cross product reaches .1
        {"M0,0 C0,1 10,0 10,0 C12,0 20,1 20,0", 3, true},      // a handle on the anchor
        {"M0,0 L10,0 C12,0 20,1 20,0", 1, true},               // one handle missing
        {"M0,0 C0,1 8,0 10,0 C12,0 20,1 20,0", 0, false},      // first anchor of an open path
        {"M0,0 C0,1 8,0 10,0 C12,0 20,1 20,0", 6, true},       // last anchor of an open path
        {"M0,0 C5,0 10,5 10,10 C10,15 -5,0 0,0 z", 0, false},  // closing curve: smooth first anchor
        {"M0,0 C5,0 10,5 10,10 C10,15 -5,5 0,5 z", 0, true},   // closing straight line
    };
    for (const Case& c : cases) {
        EditableSVGPath path = parsed(c.data);
        ASSERT_LT(size_t(c.node), path.nodes.size()) << c.data;
        EXPECT_EQ(path.nodes[size_t(c.node)].isAngle(), c.corner) << c.data << " node " << c.node;
    }
    EXPECT_TRUE(arePointsAligned({0, 0}, {1, 1}, {2, 2}));
    EXPECT_FALSE(arePointsAligned({0, 0}, {1, 0}, {0, 1}));
}

TEST(PathNodeSmooth, MiddleAnchorOfTwoLines)
{
    EditableSVGPath path = parsed("M0,0 L10,0 L10,10");
    ASSERT_TRUE(smoothPathNode(path, &path.nodes[1]));
    ASSERT_EQ(kinds(path), "ACCACCA");
    expectPoint(path.nodes[1].point, 0, 0, "far handle before");
    expectPoint(path.nodes[2].point, 8.586f, -1.414f, "incoming handle");
    expectPoint(path.nodes[4].point, 11.414f, 1.414f, "outgoing handle");
    expectPoint(path.nodes[5].point, 10, 10, "far handle after");
    EXPECT_TRUE(linksConsistent(path));
    EXPECT_FALSE(path.nodes[3].isAngle());
    EXPECT_FALSE(smoothPathNode(path, &path.nodes[3]));  // smooth already

    // Back to a corner: both handles retract onto the anchor and the lines come back.
    ASSERT_TRUE(anglePathNode(path, &path.nodes[3]));
    EXPECT_TRUE(linksConsistent(path));
    path.initializePoints(0);
    EXPECT_EQ(written(path), "M0,0L10,0L10,10");
}

TEST(PathNodeSmooth, KeepsTheSubPathNumbering)
{
    // The operations re-link the list they changed but keep the sub-path it was numbered for.
    EditableSVGPath path = parsed("M0,0 L10,0 L10,10");
    path.initializePoints(3);
    ASSERT_TRUE(smoothPathNode(path, &path.nodes[1]));
    for (size_t k = 0; k < path.nodes.size(); ++k)
        EXPECT_EQ(path.nodes[k].id, int32_t(3000 + k));
    EXPECT_EQ(path.firstAnchor, &path.nodes[0]);
    EXPECT_EQ(path.lastAnchor, &path.nodes.back());
}

TEST(PathNodeSmooth, NeighboursInLineAndPathEnds)
{
    // Opposite neighbours: the handles stand at right angles to the line.
    EditableSVGPath path = parsed("M0,0 L10,0 L20,0");
    ASSERT_TRUE(smoothPathNode(path, &path.nodes[1]));
    ASSERT_EQ(kinds(path), "ACCACCA");
    expectPoint(path.nodes[2].point, 10, 2, "incoming");
    expectPoint(path.nodes[4].point, 10, -2, "outgoing");

    // First anchor of an open path: never a corner, nothing happens.
    path = parsed("M0,0 L10,0 L10,10");
    EXPECT_FALSE(smoothPathNode(path, &path.nodes[0]));
    EXPECT_EQ(kinds(path), "AAA");
    // Last anchor: only the incoming side gets handles.
    ASSERT_TRUE(smoothPathNode(path, &path.nodes[2]));
    EXPECT_EQ(kinds(path), "AACCA");
    expectPoint(path.nodes[2].point, 10, 0, "far handle");
    EXPECT_TRUE(linksConsistent(path));

    // Refusals: a control point, a node of another list.
    path = parsed("M0,0 C1,1 2,2 3,3");
    EXPECT_FALSE(smoothPathNode(path, &path.nodes[1]));
    EditableSVGPath other = parsed("M0,0 L1,1 L2,0");
    EXPECT_FALSE(smoothPathNode(path, &other.nodes[1]));
    EXPECT_FALSE(anglePathNode(path, &other.nodes[1]));
    EXPECT_FALSE(removePathNode(path, &other.nodes[1]));
    EXPECT_FALSE(smoothPathNode(path, nullptr));
}

TEST(PathNodeSmooth, FirstAnchorOfClosedPolygon)
{
    EditableSVGPath path = parsed("M0,0 L10,0 L10,10 z");
    ASSERT_TRUE(smoothPathNode(path, &path.nodes[0]));
    // The closing segment becomes a curve ending at a copy of the first anchor.
    ASSERT_EQ(kinds(path), "ACCAACCA");
    EXPECT_TRUE(linksConsistent(path));
    path.initializePoints(0);
    EXPECT_TRUE(path.endsWithCurve);
    EXPECT_FALSE(path.nodes[0].isAngle());
    EXPECT_EQ(written(path), "M0,0C.77,-1.85,10,0,10,0L10,10C10,10,-.77,1.85,0,0z");
    // And back: the first anchor's handles retract onto it.
    ASSERT_TRUE(anglePathNode(path, &path.nodes[0]));
    path.initializePoints(0);
    EXPECT_TRUE(path.nodes[0].isAngle());
    EXPECT_EQ(written(path), "M0,0L10,0L10,10z");
}

TEST(PathNodeCorner, RetractsHandlesBetweenCubics)
{
    EditableSVGPath path = parsed("M0,0 C0,5 5,10 10,10 C15,10 20,5 20,0");
    ASSERT_FALSE(path.nodes[3].isAngle());
    ASSERT_TRUE(anglePathNode(path, &path.nodes[3]));
    ASSERT_EQ(kinds(path), "ACCACCA");  // both segments stay cubics
    expectPoint(path.nodes[2].point, 10, 10, "incoming");
    expectPoint(path.nodes[4].point, 10, 10, "outgoing");
    expectPoint(path.nodes[1].point, 0, 5, "outer handle");
    EXPECT_FALSE(anglePathNode(path, &path.nodes[3]));  // a corner already
}

TEST(PathNodeRemove, AnchorsAndControlPoints)
{
    struct Case {
        const char* data;
        int node;
        const char* result;
    } cases[] = {
        {"M0,0 C0,5 5,10 10,10 C15,10 20,5 20,0", 3, "M0,0C0,5,20,5,20,0"},   // outer handles survive
        {"M0,0 L10,10 C15,10 20,5 20,0", 1, "M0,0C13.33,3.33,20,3.33,20,0"},  // one handle: a quadratic
        {"M0,0 L10,10 L20,0", 1, "M0,0L20,0"},
        {"M0,0 L10,10 L20,0", 0, "M10,10L20,0"},
        {"M0,0 L10,10 L20,0", 2, "M0,0L10,10"},
        {"M0,0 L10,0 L10,10 z", 1, "M0,0L10,10z"},
    };
    for (const Case& c : cases) {
        EditableSVGPath path = parsed(c.data);
        EXPECT_TRUE(removePathNode(path, &path.nodes[size_t(c.node)])) << c.data;
        EXPECT_TRUE(linksConsistent(path)) << c.data;
        path.initializePoints(0);
        EXPECT_EQ(written(path), c.result) << c.data << " node " << c.node;
    }
    // A control point moves onto its anchor.
    EditableSVGPath path = parsed("M0,0 C0,5 5,10 10,10");
    EXPECT_TRUE(removePathNode(path, &path.nodes[2]));
    expectPoint(path.nodes[2].point, 10, 10, "retracted");
    EXPECT_EQ(kinds(path), "ACCA");
}

TEST(PathNodeRemove, FirstAnchorOfClosedPath)
{
    // The closing curve ends with a copy of the first anchor: the path now starts and ends
    // at the second anchor, and the closing curve keeps the handle that led into it.
    EditableSVGPath path = parsed("M0,0 C5,-5 15,-5 20,0 L20,20 C15,25 5,25 0,20 C-5,15 -5,5 0,0 z");
    ASSERT_TRUE(removeFirstAnchorFromClosedPath(path));
    EXPECT_TRUE(linksConsistent(path));
    path.initializePoints(0);
    EXPECT_EQ(written(path), "M20,0L20,20C15,25,5,25,0,20C-5,15,15,-5,20,0z");
    EXPECT_TRUE(path.closed);

    // A polygon whose last anchor is a point of its own keeps that point.
    path = parsed("M0,0 L10,0 L10,10 L0,10 z");
    ASSERT_TRUE(removeFirstAnchorFromClosedPath(path));
    path.initializePoints(0);
    EXPECT_EQ(written(path), "M10,0L10,10L0,10z");

    path = parsed("M3,3 z");
    EXPECT_FALSE(removeFirstAnchorFromClosedPath(path));
    EXPECT_EQ(path.nodes.size(), 1u);
}

TEST(PathSegmentRemove, Table)
{
    struct Case {
        const char* data;
        int segment;
        bool removed;
        const char* result;
        const char* second;
    } cases[] = {
        {"M0,0 L10,0", 0, false, "M0,0L10,0", ""},                // two anchors: refused
        {"M0,0 L10,0 L10,10 z", 2, true, "M0,0L10,0L10,10", ""},  // closing segment: opened
        {"M0,0 L10,0 L10,10 z", 0, true, "M10,0L10,10L0,0", ""},
        {"M0,0 L10,0 L10,10 z", 1, true, "M10,10L0,0L10,0", ""},
        {"M0,0 L10,0 L10,10 L0,10", 0, true, "M10,0L10,10L0,10", ""},
        {"M0,0 L10,0 L10,10 L0,10", 2, true, "M0,0L10,0L10,10", ""},
        {"M0,0 L10,0 L10,10 L0,10", 1, true, "M0,0L10,0", "M10,10L0,10"},  // split
        {"M0,0 C0,5 5,5 5,0 L10,0 L10,10", 0, true, "M5,0L10,0L10,10", ""},
        {"M0,0 L10,0 L10,10 C5,15 5,15 0,10", 2, true, "M0,0L10,0L10,10", ""},
        {"M0,0 L5,0 C5,5 10,5 10,0 L15,0", 1, true, "M0,0L5,0", "M10,0L15,0"},
        {"M0,0 L10,0 Q10,10 0,10 z", 1, true, "M0,10L0,0L10,0", ""},  // a quadratic goes whole
        // a closing curve onto a copy of the first anchor: no doubled point when opened
        {"M0,0 L10,0 L10,10 C5,10 0,5 0,0 z", 0, true, "M10,0L10,10C5,10,0,5,0,0", ""},
        {"M0,0 L10,0 L10,10 C5,10 0,5 0,0 z", 2, true, "M0,0L10,0L10,10", ""},
        {"M0,0 C0,5 5,5 5,0 L10,0 L10,10 C5,10 0,5 0,0 z", 0, true, "M5,0L10,0L10,10C5,10,0,5,0,0", ""},
        {"M0,0 L10,0 L10,10", 5, false, "M0,0L10,0L10,10", ""},
        {"M0,0 L10,0 L10,10", -1, false, "M0,0L10,0L10,10", ""},
        {"M0,0 C0,5 5,5 5,0 L10,0", 1, true, "M5,0L10,0", ""},         // a control point: its segment
        {"C0,5 5,5 5,0 L10,0 L20,0", 0, false, "M5,0L10,0L20,0", ""},  // no anchor before it
        {"M0,0 L10,0 L10,10", 2, false, "M0,0L10,0L10,10", ""},        // after the last anchor
    };
    for (const Case& c : cases) {
        EditableSVGPath path = parsed(c.data);
        EditableSVGPath second;
        EXPECT_EQ(removeCurveOrSegmentAt(path, c.segment, second), c.removed) << c.data << " @" << c.segment;
        EXPECT_EQ(written(path), c.result) << c.data << " @" << c.segment;
        EXPECT_EQ(written(second), c.second) << c.data << " @" << c.segment;
        if (!second.nodes.empty()) {
            EXPECT_TRUE(second.isSubPath);
            EXPECT_FALSE(second.closed);
        }
    }
}

TEST(PathSegmentRemove, EverySegmentKeepsLinksConsistent)
{
    const char* paths[] = {
        "M0,0 L10,0 L10,10 L0,10",
        "M0,0 L10,0 L10,10 L0,10 z",
        "M0,0 C0,5 5,10 10,10 C15,10 20,5 20,0 L25,5 Q30,10 35,5",
        "M0,0 C0,-5 10,-5 10,0 C10,5 20,5 20,0 C20,10 0,10 0,0 z",
        "M0,0 Q5,5 10,0 T20,0 T30,0 z",
        "M0,0 A5,5 0 0 1 10,0 L10,10 A5,5 0 0 1 0,10 z",
    };
    for (const char* data : paths) {
        const EditableSVGPath original = parsed(data);
        for (int k = -1; k <= int(original.nodes.size()); ++k) {
            EditableSVGPath path = original;
            EditableSVGPath second;
            removeCurveOrSegmentAt(path, k, second);
            EXPECT_TRUE(linksConsistent(path)) << data << " @" << k;
            EXPECT_TRUE(linksConsistent(second)) << data << " @" << k;
            const std::string text = written(path);
            EXPECT_EQ(written(parsed(text)), text) << data << " @" << k;
        }
        // Every other operation on every node leaves sound links too.
        for (size_t k = 0; k < original.nodes.size(); ++k) {
            using Op = bool (*)(EditableSVGPath&, PathNode*);
            for (Op op : {Op(smoothPathNode), Op(anglePathNode), Op(removePathNode)}) {
                EditableSVGPath path = original;
                op(path, &path.nodes[k]);
                EXPECT_TRUE(linksConsistent(path)) << data << " node " << k;
            }
        }
        EditableSVGPath path = original;
        removeFirstAnchorFromClosedPath(path);
        EXPECT_TRUE(linksConsistent(path)) << data;
    }
}

TEST(PathClosestPoint, LinesCurvesAndClosing)
{
    EditableSVGPath empty;
    ClosestPointInfo info = empty.findClosestPoint({1, 1});
    EXPECT_EQ(info.distance, FLT_MAX);
    EXPECT_EQ(info.segmentIndex, -1);
    EXPECT_FALSE(info.isCurve);

    EditableSVGPath line = parsed("M0,0 L10,0");
    info = line.findClosestPoint({5, 3});
    EXPECT_FLOAT_EQ(info.point.x, 5);
    EXPECT_FLOAT_EQ(info.point.y, 0);
    EXPECT_FLOAT_EQ(info.distance, 3);
    EXPECT_EQ(info.segmentIndex, 0);
    EXPECT_FALSE(info.isCurve);
    info = line.findClosestPoint({-4, 3});  // beyond the start: the start itself
    EXPECT_FLOAT_EQ(info.point.x, 0);
    EXPECT_FLOAT_EQ(info.distance, 5);

    EditableSVGPath curve = parsed("M0,0 L10,0 C10,10 20,10 20,0");
    info = curve.findClosestPoint({15, 9});
    EXPECT_TRUE(info.isCurve);
    EXPECT_EQ(info.segmentIndex, 1);
    expectPoint(info.point, 15, 7.5f, "top of the curve");
    expectPoint(info.control1, 10, 10, "control1");
    expectPoint(info.control2, 20, 10, "control2");

    EditableSVGPath triangle = parsed("M0,0 L10,0 L10,10 z");
    info = triangle.findClosestPoint({4, 6});  // nearest the closing diagonal
    EXPECT_EQ(info.segmentIndex, 2);
    expectPoint(info.point, 5, 5, "closing segment");

    EditableSVGPath quad = parsed("M0,0 Q5,5 10,0 L20,0 L20,10");  // a single control point is passed over
    info = quad.findClosestPoint({15, 1});
    EXPECT_EQ(info.segmentIndex, 2);
    EXPECT_FLOAT_EQ(info.distance, 1);
    // Near the quadratic the segment is named by its control point; removing it there takes
    // the whole quadratic.
    info = quad.findClosestPoint({5, 1});
    EXPECT_EQ(info.segmentIndex, 1);
    EditableSVGPath second;
    ASSERT_TRUE(removeCurveOrSegmentAt(quad, info.segmentIndex, second));
    EXPECT_EQ(written(quad), "M10,0L20,0L20,10");
}

}  // namespace
