// Node numbers of editable paths: distinct for sub-paths of any length, unchanged for paths
// whose sub-paths hold fewer than 1000 nodes.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "PathEditorNodeOps.h"
#include "PathNodeNumbers.h"
#include "Selection.h"
#include "icon_document.h"

namespace {

// Path data of one sub-path with exactly `count` nodes (count >= 1): cubics as long as they
// fit, then lines. No cubic is degenerate, so the model keeps every node.
std::string subPathData(int count, int y)
{
    auto point = [](int px, int py) { return std::to_string(px) + "," + std::to_string(py); };
    std::string data = "M" + point(0, y);
    int left = count - 1;
    for (int j = 0; left >= 3; ++j, left -= 3)
        data += " C" + point(j, y + 1) + " " + point(j + 1, y + 2) + " " + point(j + 1, y);
    for (; left > 0; --left)
        data += " l1,0";
    return data;
}

struct LoadedPath {
    std::unique_ptr<wxlunasvg::Document> document;
    wxlunasvg::Element element;
    EditableSVGPath model;
    int32_t ordinal = 0;

    explicit LoadedPath(const std::string& data)
    {
        document = loadIcon("<path id=\"p\" d=\"" + data + "\"/>");
        if (document)
            element = document->getElementById("p");
        EXPECT_FALSE(element.isNull());
        EXPECT_TRUE(model.loadFromSVGElement(element));
        ordinal = int32_t(element.getOrdinal());
    }
};

// Puts the loaded path into the selected paths as the element list does: the path itself,
// or for a compound path a copy of each sub-path i numbered as sub-path i, every entry
// carrying the element's ordinal.
void selectAsElementList(const LoadedPath& loaded)
{
    std::vector<EditableSVGPath>& selected = *getSelectedPaths();
    selected.clear();
    const bool compound = loaded.model.subPaths.size() >= 2;
    const size_t count = compound ? loaded.model.subPaths.size() : 1;
    selected.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        selected.push_back(compound ? loaded.model.subPaths[i] : loaded.model);
        selected.back().initializePoints(int(i));
        selected.back().ordinal = loaded.ordinal;
    }
}

class PathNodeNumbers : public ::testing::Test {
protected:
    void TearDown() override { clearSelectedElements(); }
};

TEST(PathNodeNumberArithmetic, StrideFitsTheLongestSubPath)
{
    const struct {
        size_t count;
        int32_t stride;
    } cases[] = {{0, 1000},      {999, 1000},     {1000, 10000},           {1500, 10000},
                 {9999, 10000},  {10000, 100000}, {999999999, 1000000000}, {1000000000, 0},
                 {size_t(-1), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(nodeNumberStrideFor(c.count), c.stride);
    }
}

TEST(PathNodeNumberArithmetic, FormAndSplitAreInverse)
{
    const struct {
        int64_t subPath;
        int64_t node;
        int32_t stride;
        int32_t number;  // -1: no number
    } cases[] = {
        {0, 0, 1000, 0},
        {0, 5, 1000, 5},
        {2, 7, 1000, 2007},
        {1, 1200, 10000, 11200},
        {2, 200, 10000, 20200},
        {2147483, 647, 1000, 2147483647},  // the largest number there is
        {2147483, 648, 1000, -1},          // one past it
        {3, 0, 1000000000, -1},
        {int64_t(1) << 40, 0, 1000, -1},  // the product alone would overflow
        {0, 1000, 1000, -1},              // a node index must lie below the stride
        {-1, 0, 1000, -1},
        {0, -1, 1000, -1},
        {1, 1, 0, -1},  // no stride fits the path
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.subPath << " " << c.node << " " << c.stride);
        EXPECT_EQ(formNodeNumber(c.subPath, c.node, c.stride), c.number);
        const NodeNumberParts parts = splitNodeNumber(c.number, c.stride);
        EXPECT_EQ(parts.subPathIndex, c.number >= 0 ? c.subPath : -1);
        EXPECT_EQ(parts.nodeIndex, c.number >= 0 ? c.node : -1);
    }
}

TEST_F(PathNodeNumbers, LongSubPathGivesEveryNodeItsOwnNumber)
{
    // Under a stride of 1000, node 1000 of the long sub-path would be numbered 2000 like the
    // first node of the sub-path after it.
    const LoadedPath loaded(subPathData(3, 0) + " " + subPathData(1500, 10) + " " + subPathData(3, 20) + " " +
                            subPathData(999, 30));
    ASSERT_EQ(loaded.model.subPaths.size(), 4u);
    ASSERT_EQ(loaded.model.subPaths[1].nodes.size(), 1500u);
    EXPECT_EQ(loaded.model.nodeNumberStride, 10000);
    for (const EditableSVGPath& sub : loaded.model.subPaths)
        EXPECT_EQ(sub.nodeNumberStride, 10000);

    selectAsElementList(loaded);
    std::set<int32_t> numbers;
    size_t nodeCount = 0;
    for (size_t i = 0; i < getSelectedPaths()->size(); ++i) {
        EditableSVGPath& entry = (*getSelectedPaths())[i];
        const EditableSVGPath& held = loaded.model.subPaths[i];
        for (size_t k = 0; k < entry.nodes.size(); ++k) {
            PathNode& node = entry.nodes[k];
            SCOPED_TRACE(::testing::Message() << "sub-path " << i << " node " << k);
            ++nodeCount;
            numbers.insert(node.id);
            ASSERT_EQ(node.id, formNodeNumber(int64_t(i), int64_t(k), 10000));
            // The number the canvas forms from the held sub-path is the same.
            EXPECT_EQ(formNodeNumber(int64_t(i), held.nodes[k].id, held.nodeNumberStride), node.id);
            ASSERT_EQ(findPathNodeInSelectedPaths({loaded.ordinal, node.id}), &node);
        }
    }
    EXPECT_EQ(numbers.size(), nodeCount);
    EXPECT_EQ(findPathNodeInSelectedPaths({loaded.ordinal, -1}), nullptr);
}

TEST_F(PathNodeNumbers, ShortSubPathsAndSubPathZeroKeepTheirNumbers)
{
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"single path", subPathData(7, 0)},
        {"compound path", "M0,0L1,0L1,1zm2,2l1,0l0,1z"},
        {"999 nodes", subPathData(4, 0) + " " + subPathData(999, 10) + " " + subPathData(5, 20)},
        {"single path of 1500 nodes", subPathData(1500, 0)},  // sub-path 0: index = number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedPath loaded(c.data);
        selectAsElementList(loaded);
        for (size_t i = 0; i < getSelectedPaths()->size(); ++i) {
            const EditableSVGPath& entry = (*getSelectedPaths())[i];
            for (size_t k = 0; k < entry.nodes.size(); ++k)
                ASSERT_EQ(entry.nodes[k].id, int32_t(i * 1000 + k)) << "sub-path " << i << " node " << k;
        }
    }
}

TEST_F(PathNodeNumbers, NodeOperationsKeepTheSubPathOfALongList)
{
    const LoadedPath loaded(subPathData(3, 0) + " " + subPathData(1500, 10) + " " + subPathData(3, 20));
    selectAsElementList(loaded);
    EditableSVGPath& entry = (*getSelectedPaths())[1];
    ASSERT_EQ(entry.nodes.front().id, 10000);

    // A corner in the straight tail of the long sub-path turns smooth: the list grows.
    const size_t corner = entry.nodes.size() - 2;
    ASSERT_TRUE(entry.nodes[corner].isAngle());
    ASSERT_TRUE(smoothPathNode(entry, &entry.nodes[corner]));
    ASSERT_GT(entry.nodes.size(), 1500u);
    for (size_t k = 0; k < entry.nodes.size(); ++k)
        ASSERT_EQ(entry.nodes[k].id, formNodeNumber(1, int64_t(k), 10000)) << k;

    ASSERT_TRUE(removePathNode(entry, &entry.nodes[3]));
    EXPECT_EQ(splitNodeNumber(entry.nodes.back().id, entry.nodeNumberStride).subPathIndex, 1);
}

TEST_F(PathNodeNumbers, ListGrowingPastItsStrideWidensIt)
{
    // 999 nodes fit under 1000; turning a corner smooth adds handles past it.
    EditableSVGPath path;
    path.parseSVGPathData(wxString(subPathData(999, 0)), floatPoint{0, 0});
    path.initializePoints(2);
    ASSERT_EQ(path.nodeNumberStride, 1000);
    ASSERT_EQ(path.nodes.front().id, 2000);
    const size_t corner = path.nodes.size() - 2;
    ASSERT_TRUE(smoothPathNode(path, &path.nodes[corner]));
    ASSERT_GE(path.nodes.size(), 1000u);
    EXPECT_EQ(path.nodeNumberStride, 10000);
    std::set<int32_t> numbers;
    for (size_t k = 0; k < path.nodes.size(); ++k) {
        const NodeNumberParts parts = splitNodeNumber(path.nodes[k].id, path.nodeNumberStride);
        EXPECT_EQ(parts.subPathIndex, 2);
        EXPECT_EQ(parts.nodeIndex, int32_t(k));
        numbers.insert(path.nodes[k].id);
    }
    EXPECT_EQ(numbers.size(), path.nodes.size());
}

}  // namespace
