// Sampling paths into points, Ramer-Douglas-Peucker thinning and smooth path data through
// the kept points.
#include <gtest/gtest.h>

#include "Globals.h"
#include "PathEditor.h"
#include "VectorHelpers.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Points = std::vector<floatPoint>;

std::string describe(const Points& points)
{
    std::string text;
    for (const floatPoint& p : points)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return text;
}

bool samePoints(const Points& a, const Points& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].x - b[i].x) > 1e-4f || std::fabs(a[i].y - b[i].y) > 1e-4f)
            return false;
    return true;
}

TEST(PolylineThinning, KeepsPointsFartherThanTheTolerance)
{
    EXPECT_FLOAT_EQ(distanceBetween({0, 0}, {3, 4}), 5.0f);
    struct Case {
        Points points;
        float tolerance;
        Points expected;
    };
    const Case cases[] = {
        {{}, 1.0f, {}},
        {{{1, 1}}, 1.0f, {{1, 1}}},
        {{{0, 0}, {5, 5}}, 100.0f, {{0, 0}, {5, 5}}},
        {{{0, 0}, {1, 0.1f}, {2, 0}}, 0.2f, {{0, 0}, {2, 0}}},
        {{{0, 0}, {1, 0.1f}, {2, 0}}, 0.05f, {{0, 0}, {1, 0.1f}, {2, 0}}},
        // Distance to the infinite line, not the segment: (10,0) lies on the line.
        {{{0, 0}, {10, 0}, {5, 0}}, 0.1f, {{0, 0}, {5, 0}}},
        // First and last coincide: distances are measured to that point.
        {{{0, 0}, {1, 0}, {3, 0}, {0, 0}}, 2.0f, {{0, 0}, {3, 0}, {0, 0}}},
        {{{0, 0}, {1, 0}, {3, 0}, {0, 0}}, 5.0f, {{0, 0}, {0, 0}}},
        // Two points at the same greatest distance: the first one splits.
        {{{0, 0}, {1, 2}, {2, 0}, {3, 2}, {4, 0}}, 1.0f, {{0, 0}, {1, 2}, {2, 0}, {3, 2}, {4, 0}}},
        {{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}}, 1.5f, {{0, 0}, {4, 0}}},
    };
    for (const Case& c : cases) {
        const Points result = rdpSimplify(c.points, c.tolerance);
        EXPECT_TRUE(samePoints(result, c.expected))
            << describe(c.points) << " at " << c.tolerance << " gave " << describe(result);
    }
}

TEST(PolylineThinning, SmoothPathData)
{
    const int saved = gDecimalPrecision;
    gDecimalPrecision = 2;
    const Points bump{{0, 0}, {1, 0.1f}, {2, 0}};
    EXPECT_EQ(simplifyPolylineToSVGPath(bump, 0.2f, false), "M0,0 L2,0");
    EXPECT_EQ(simplifyPolylineToSVGPath(bump, 0.05f, false), "M0,0 C.17,.02 .67,.1 1,.1 C1.33,.1 1.83,.02 2,0");
    // Closed: the neighbours wrap around, and the way back is the closing line.
    EXPECT_EQ(simplifyPolylineToSVGPath({{0, 0}, {6, 0}, {6, 6}}, 0.0f, true), "M0,0 C0,-1 5,-1 6,0 C7,1 7,6 6,6 Z");
    EXPECT_EQ(simplifyPolylineToSVGPath({{1, 2}}, 1.0f, true), "M1,2 Z");
    EXPECT_EQ(simplifyPolylineToSVGPath({}, 1.0f, true), "");
    gDecimalPrecision = saved;
}

TEST(PathSampling, LinesAndCubicsFromTheFirstAnchor)
{
    EditableSVGPath path;
    EXPECT_TRUE(samplePath(path, 4).empty());
    path.nodes = {
        PathNode({9, 9}, PathNodeType::ControlPoint),  // before the first anchor: skipped
        PathNode({0, 0}, PathNodeType::Anchor),
        PathNode({10, 0}, PathNodeType::Anchor),
        PathNode({10, 10}, PathNodeType::ControlPoint),
        PathNode({0, 10}, PathNodeType::ControlPoint),
        PathNode({0, 0}, PathNodeType::Anchor),
        PathNode({50, 50}, PathNodeType::ControlPoint),  // a lone handle: the current point stays
        PathNode({0, 4}, PathNodeType::Anchor),
    };
    const Points samples = samplePath(path, 2);
    const Points expected{{0, 0}, {5, 0}, {10, 0}, {5, 7.5f}, {0, 0}, {0, 2}, {0, 4}};
    EXPECT_TRUE(samePoints(samples, expected)) << describe(samples);
    EXPECT_TRUE(samePoints(samplePath(path, 0), {{0, 0}}));
    EXPECT_TRUE(samePoints(samplePath(path, -3), {{0, 0}}));
}

}  // namespace
