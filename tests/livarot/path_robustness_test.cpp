// Absurd input through every path operation: clear refusals, no crash, no hang.
#include "Path.h"
#include "PathGeom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using P = Geom::Point;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Builds one path whose calls carry v as a coordinate, a tangent, an arc radius and an arc
// rotation. The second arc holds the extreme radii 1e-300 and 1e300 for each v, even when v itself
// is tiny.
Path absurd(double v)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.LineTo(P(v, 1));
    path.CubicTo(P(2, v), P(v, 0), P(1, v));
    path.ArcTo(P(5, 5), v, 3, v, true, false);
    path.ArcTo(P(9, 9), 1e-300, 1e300, 0, true, true);
    path.ForcePoint();
    path.Close();
    return path;
}

TEST(PathRobustness, AbsurdValuesThroughEveryOperation)
{
    for (double v : {kNan, kInf, -kInf, 1e300, -1e300, 1e-300}) {
        Path path = absurd(v);
        std::string const text = path.svg_dump_path();
        // Command letters cannot spell these words, so a match can come just from a printed
        // number.
        EXPECT_EQ(text.find("nan"), std::string::npos) << v;
        EXPECT_EQ(text.find("inf"), std::string::npos) << v;

        path.Convert(0.05);
        path.ConvertEvenLines(0.05);
        // The bound catches a flattening that keeps subdividing on huge coordinates.
        EXPECT_LE(path.points.size(), 600000u) << v;
        path.ConvertWithBackData(0.05);
        path.Simplify(0.1);
        // Simplify has rewritten the commands by now, so the raw input is rebuilt before it is
        // turned into a path vector.
        path = absurd(v);
        Geom::PathVector const pv = path.MakePathVector();
        Path back;
        back.LoadPathVector(pv);
        bounds_exact_transformed(pv, Geom::Affine());
        int wind = 0;
        double dist = 0;
        Geom::Rect box;
        pathv_matrix_point_bbox_wind_distance(pv, Geom::Affine(), P(1, 1), &box, &wind, &dist, 0.1, nullptr);
        pathv_to_linear(pv, 0);
        pathv_to_cubicbezier(pv);
        path.ConvertWithBackData(0.05);
        path.SubPaths(true);
        std::vector<Path::cut_position> cuts = {{1, 0.5}, {2, kNan}, {3, 0.5}};
        path.ConvertPositionsToMoveTo(cuts);
        Geom::Point p;
        // Starts below the first index and runs past the seven building calls of absurd, to
        // exercise out-of-range pieces.
        for (int i = -1; i < 12; ++i)
            path.PointAt(i, 0.5, p);
        path.Transform(Geom::Affine(v, 0, 0, 1, 0, 0));
    }
}

TEST(PathRobustness, SimplifyOfUnfilteredPoints)
{
    Path path;
    path.AddPoint(P(0, 0), true);
    // Adding points directly bypasses the command calls, so 28 of the 199 added points reach
    // Simplify with a NaN height.
    for (int i = 1; i < 200; ++i)
        path.AddPoint(P(i, (i % 7 == 0) ? kNan : std::sin(i * 0.1)), false);
    path.Simplify(0.5);
    EXPECT_FALSE(path.commands.empty());
}

}  // namespace
