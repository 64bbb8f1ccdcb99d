// The arrow keys on selected anchors: each moves with its handles from where it was loaded,
// rounded to one decimal, and the closing node of a closed sub-path stays on its first anchor.
#include <gtest/gtest.h>

#include "AnchorNudge.h"

#include <string>
#include <vector>

namespace {

// Moves selected anchors of parsed path data by a step and compares every node's position
// afterwards as text. `modelOf` builds the editable path, the test names nodes by ordinal and
// index, and `positions` prints the outcome. The ordinal links a selected point to its model, so
// both sides have to carry the same one.
constexpr int32_t kOrdinal = 7;

EditableSVGPath modelOf(const char* data)
{
    EditableSVGPath path;
    path.parseSVGPathData(data, floatPoint{0, 0});
    path.ordinal = kOrdinal;
    return path;
}

// Anchors print as "A", handles as "c". Two decimals are shown so that a missing rounding to one
// would be visible.
std::string positions(const EditableSVGPath& path)
{
    std::string text;
    for (const PathNode& node : path.nodes) {
        text += node.isAnchor() ? "A" : "c";
        text += floatToString(node.point.x, 2) + "," + floatToString(node.point.y, 2) + " ";
    }
    return text;
}

TEST(AnchorNudge, SelectedAnchorsAndTheirHandlesMove)
{
    // Indices count handles too, so the end of a single cubic is node 3. Only the handles next to
    // an anchor follow it: moving that end shifts node 2 but not node 1. In the rounding row, 1.04
    // + 0.1 = 1.14 becomes 1.10. When the first and closing nodes are both selected, they still
    // move by one step, to 1 and not 2.
    const struct {
        const char* name;
        const char* data;
        std::vector<int32_t> nodes;
        floatPoint step;
        bool moved;
        const char* after;
    } cases[] = {
        {"an open line's end", "M1 1 L5 1 L5 5", {2}, {0.1f, 0}, true, "A1.00,1.00 A5.00,1.00 A5.10,5.00 "},
        {"rounded to one decimal", "M1.04 1 L5 1", {0}, {0.1f, 0}, true, "A1.10,1.00 A5.00,1.00 "},
        {"a curve's end with its handle",
         "M0 0 C2 0 4 2 4 4",
         {3},
         {0, 1},
         true,
         "A0.00,0.00 c2.00,0.00 c4.00,3.00 A4.00,5.00 "},
        {"a closed curve's first anchor takes the closing node along",
         "M0 0 C0 -2 4 -2 4 0 C4 2 0 2 0 0 Z",
         {0},
         {1, 0},
         true,
         "A1.00,0.00 c1.00,-2.00 c4.00,-2.00 A4.00,0.00 c4.00,2.00 c1.00,2.00 A1.00,0.00 "},
        {"so does a straight repeated closing node",
         "M0 0 L4 0 L4 4 L0 0 Z",
         {0},
         {0, -0.1f},
         true,
         "A0.00,-0.10 A4.00,0.00 A4.00,4.00 A0.00,-0.10 "},
        {"both selected land once",
         "M0 0 L4 0 L4 4 L0 0 Z",
         {0, 3},
         {1, 0},
         true,
         "A1.00,0.00 A4.00,0.00 A4.00,4.00 A1.00,0.00 "},
        {"a closed path's other anchor alone",
         "M0 0 L4 0 L4 4 Z",
         {2},
         {0, 1},
         true,
         "A0.00,0.00 A4.00,0.00 A4.00,5.00 "},
        {"an open path's last anchor on its first stays alone",
         "M0 0 L4 0 L0 0",
         {0},
         {1, 0},
         true,
         "A1.00,0.00 A4.00,0.00 A0.00,0.00 "},
        {"a point without a node", "M0 0 L4 0", {9}, {1, 0}, false, "A0.00,0.00 A4.00,0.00 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The nudge changes the model in place, so each case starts from a fresh one.
        std::vector<EditableSVGPath> paths{modelOf(c.data)};
        std::vector<SelectedPoint> points;
        for (int32_t node : c.nodes)
            points.push_back(SelectedPoint{kOrdinal, node});
        // The result tells whether anything moved; an index past the last node gives false and
        // leaves the path as it was.
        EXPECT_EQ(nudgeSelectedAnchors(paths, points, c.step), c.moved);
        EXPECT_EQ(positions(paths.front()), c.after);
    }
}

TEST(AnchorNudge, OnlyTheModelOfThePointsElementMoves)
{
    std::vector<EditableSVGPath> paths{modelOf("M0 0 L4 0"), modelOf("M0 0 L4 0")};
    // Both paths have a node 1 at the same place, so only the ordinal can decide which one moves.
    paths[1].ordinal = kOrdinal + 1;
    EXPECT_TRUE(nudgeSelectedAnchors(paths, {SelectedPoint{kOrdinal + 1, 1}}, floatPoint{0, 1}));
    EXPECT_EQ(positions(paths[0]), "A0.00,0.00 A4.00,0.00 ");
    EXPECT_EQ(positions(paths[1]), "A0.00,0.00 A4.00,1.00 ");
}

}  // namespace
