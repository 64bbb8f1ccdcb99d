// Boolean operations of the geometry engine: unions of polygonal circles (beside
// Boost.Geometry on the same input), normalisation of self-intersecting polygons, and the
// editor's full union pipeline on two icon-sized shapes.
#include "Path.h"
#include "Shape.h"
#include "../tests/livarot/boost_polygon.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace bg = boost::geometry;

namespace {

// Vertex i sits at angle 2πi/n, so n = 4 and r = 100 about the origin give (100, 0), (0, 100),
// (-100, 0), (0, -100). The first vertex isn't repeated at the end.
Poly ngon(Geom::Point c, double r, int n)
{
    Poly p;
    for (int i = 0; i < n; ++i) {
        double t = 2 * M_PI * i / n;
        p.push_back(c + r * Geom::Point(std::cos(t), std::sin(t)));
    }
    return p;
}

// Edges name their end points by index from 0, so s must be empty on entry. The modulo closes the
// ring: with 500 points the last edge runs from 499 to 0.
void rawShape(Shape& s, Poly const& p)
{
    int n = static_cast<int>(p.size());
    for (auto const& q : p)
        s.AddPoint(q);
    for (int i = 0; i < n; ++i)
        s.AddEdge(i, (i + 1) % n);
}

// Booleen needs operands whose crossings are already resolved, so the raw edges pass through
// ConvertToShape first, with the nonzero rule deciding what is inside.
void polygonShape(Shape& s, Poly const& p)
{
    Shape raw;
    rawShape(raw, p);
    s.ConvertToShape(&raw, FillNonZero);
}

void BM_UnionOfCircles(benchmark::State& state)
{
    int n = static_cast<int>(state.range(0));
    // The centres lie about 54 apart, less than the two radii together, so the outlines cross and
    // neither circle contains the other.
    Poly a = ngon({0, 0}, 100, n), b = ngon({50, 20}, 100, n);
    Shape sa, sb;
    polygonShape(sa, a);
    polygonShape(sb, b);
    for (auto _ : state) {
        Shape r;
        benchmark::DoNotOptimize(r.Booleen(&sa, &sb, BooleanUnion));
        benchmark::DoNotOptimize(r.numberOfEdges());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_UnionOfCircles)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_UnionOfCircles_BoostGeometry(benchmark::State& state)
{
    int n = static_cast<int>(state.range(0));
    BPolygon a = toBoost(ngon({0, 0}, 100, n)), b = toBoost(ngon({50, 20}, 100, n));
    for (auto _ : state) {
        BMulti out;
        bg::union_(a, b, out);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_UnionOfCircles_BoostGeometry)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Random vertices in a square: roughly n²/10 self-crossings.
void BM_NormaliseSelfIntersecting(benchmark::State& state)
{
    int n = static_cast<int>(state.range(0));
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> u(0, 64);
    Poly p;
    for (int i = 0; i < n; ++i)
        p.push_back({u(rng), u(rng)});
    Shape raw;
    rawShape(raw, p);
    for (auto _ : state) {
        Shape r;
        benchmark::DoNotOptimize(r.ConvertToShape(&raw, FillNonZero));
    }
}
BENCHMARK(BM_NormaliseSelfIntersecting)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// Two icon-sized shapes: a rounded badge and a circle drawn with cubics, through the editor's
// whole union pipeline (flatten, fill, normalise, unite, back to path, even lines, simplify).
void badge(Path& p)
{
    p.MoveTo({4, 2});
    p.LineTo({24, 2});
    p.ArcTo({28, 6}, 4, 4, 0, false, false);
    p.LineTo({28, 20});
    p.ArcTo({24, 24}, 4, 4, 0, false, false);
    p.LineTo({14, 24});
    p.LineTo({9, 29});
    p.LineTo({9, 24});
    p.LineTo({4, 24});
    p.ArcTo({0, 20}, 4, 4, 0, false, false);
    p.LineTo({0, 6});
    p.ArcTo({4, 2}, 4, 4, 0, false, false);
    p.Close();
}

void disc(Path& p, Geom::Point c, double r)
{
    // CubicTo takes tangents as derivatives, three times the offset from an end point to its
    // Bézier handle. For r = 6.5 the handle is about 3.59 long and k about 10.77.
    const double k = 0.5522847498 * r * 3;
    Geom::Point pts[4] = {c + Geom::Point(r, 0), c + Geom::Point(0, r), c + Geom::Point(-r, 0), c + Geom::Point(0, -r)};
    Geom::Point tan[4] = {{0, k}, {-k, 0}, {0, -k}, {k, 0}};
    p.MoveTo(pts[0]);
    for (int i = 1; i <= 4; ++i)
        p.CubicTo(pts[i % 4], tan[i - 1], tan[i % 4]);
    p.Close();
}

void BM_IconUnionPipeline(benchmark::State& state)
{
    for (auto _ : state) {
        Path a, b;
        badge(a);
        // The disc spans 18.5 to 31.5 across and 0.5 to 13.5 down, so it covers the badge's
        // rounded corner near (28, 2) and sticks out past it.
        disc(b, {25, 7}, 6.5);
        // Fill reads the polyline that Convert leaves in the path, so flattening has to come
        // first.
        a.Convert(0.05);
        b.Convert(0.05);
        Shape ra, rb, sa, sb, r;
        a.Fill(&ra, -1, false, true, false);
        b.Fill(&rb, -1, false, true, false);
        sa.ConvertToShape(&ra, FillNonZero);
        sb.ConvertToShape(&rb, FillNonZero);
        r.Booleen(&sa, &sb, BooleanUnion);
        Path out;
        r.ConvertToForme(&out);
        // Simplify fits curves to the path's points, not to the commands ConvertToForme wrote, so
        // the outline must be sampled again before it.
        out.ConvertEvenLines(0.05);
        out.Simplify(0.05);
        benchmark::DoNotOptimize(out.commands.size());
    }
}
BENCHMARK(BM_IconUnionPipeline)->Unit(benchmark::kMicrosecond);

}  // namespace
