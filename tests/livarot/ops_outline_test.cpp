// Outline of strokes as curves, through the editor's outline-stroke chain, and the shape of
// the raw outline itself.
#include "ops_test_support.h"
#include "path_test_support.h"
#include "shape_test_support.h"

#include <gtest/gtest.h>

#include <2geom/transforms.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A circle of radius r about c from four cubics (tangent form).
Path circlePath(Geom::Point c, double r)
{
    double const k = 0.5522847498 * r * 3;
    Path p;
    p.MoveTo(c + Geom::Point(r, 0));
    p.CubicTo(c + Geom::Point(0, r), {0, k}, {-k, 0});
    p.CubicTo(c + Geom::Point(-r, 0), {-k, 0}, {0, -k});
    p.CubicTo(c + Geom::Point(0, -r), {0, -k}, {k, 0});
    p.CubicTo(c + Geom::Point(r, 0), {k, 0}, {0, k});
    p.Close();
    return p;
}

// A path with lines, a sharp corner, a cubic and an arc, open.
Path mixedPath()
{
    Path p;
    p.MoveTo({0, 0});
    p.LineTo({10, 0});
    p.LineTo({2, 3});
    p.CubicTo({12, 12}, {6, 0}, {0, 9});
    p.ArcTo({20, 12}, 4, 4, 0, false, true);
    p.LineTo({20, 2});
    return p;
}

}  // namespace

TEST(OpsOutline, EditorChainAreas)
{
    Path seg;
    seg.MoveTo({0, 0});
    seg.LineTo({10, 0});
    Path square = squarePath(10);
    struct Case {
        char const* name;
        Path* path;
        JoinType join;
        ButtType butt;
        double area;
    };
    Case const cases[] = {
        {"butt", &seg, JoinMiter, ButtFlat, 20},
        {"round", &seg, JoinMiter, ButtRound, 20 + M_PI},
        {"square", &seg, JoinMiter, ButtSquare, 24},
        {"pointed", &seg, JoinMiter, ButtPointed, 22},
        {"closed miter", &square, JoinMiter, ButtFlat, 80},
        {"closed bevel", &square, JoinBevel, ButtFlat, 80 - 4 * 0.5},
        {"closed round", &square, JoinRound, ButtFlat, 80 - 4 + M_PI},
    };
    for (Case const& c : cases) {
        Path out = outlineStroke(*c.path, 1, c.join, c.butt, 4);
        EXPECT_NEAR(pathArea(out), c.area, 0.05) << c.name;
    }
}

TEST(OpsOutline, CurvesGiveAnnuli)
{
    // Offset cubics and arcs are fitted to the true offset within 0.05·w at the middle of
    // every piece; the cubic circle itself strays about 0.03 from a true circle.
    Path circle = circlePath({0, 0}, 10);
    Path arcs;
    arcs.MoveTo({10, 0});
    arcs.ArcTo({-10, 0}, 10, 10, 0, false, true);
    arcs.ArcTo({10, 0}, 10, 10, 0, false, true);
    arcs.Close();
    struct Case {
        Path* path;
        double tolerance;
    };
    for (Case c : {Case{&circle, 0.08}, Case{&arcs, 0.06}}) {
        Path out = outlineStroke(*c.path, 1, JoinRound, ButtFlat, 4);
        EXPECT_EQ(countType(out, descr_moveto), 2);
        EXPECT_NEAR(pathArea(out), M_PI * (121 - 81), 0.5);
        for (auto const& path : out.MakePathVector()) {
            for (auto const& curve : path) {
                for (double t = 0; t <= 1; t += 1.0 / 32) {
                    double const r = Geom::L2(curve.pointAt(t));
                    EXPECT_LT(std::min(std::fabs(r - 11), std::fabs(r - 9)), c.tolerance) << r;
                }
            }
        }
    }
}

TEST(OpsOutline, RawShapeOfStraightSegment)
{
    Path seg;
    seg.MoveTo({0, 0});
    seg.LineTo({10, 0});
    Path out;
    seg.Outline(&out, 1, JoinMiter, ButtFlat, 4);
    // Reversed side, start cap, forward side, end cap, close: one contour.
    EXPECT_EQ(commandTypes(out),
              (std::vector<int>{descr_moveto, descr_lineto, descr_lineto, descr_lineto, descr_lineto, descr_close}));
    EXPECT_FALSE(out.hasBackData);
    EXPECT_NEAR(pathArea(out), 20, 1e-9);

    // A closed polygon: two closed contours, one on each side.
    Path tri;
    tri.MoveTo({0, 0});
    tri.LineTo({10, 0});
    tri.LineTo({0, 10});
    tri.Close();
    tri.Outline(&out, 1, JoinMiter, ButtFlat, 4);
    EXPECT_EQ(countType(out, descr_moveto), 2);
    EXPECT_EQ(countType(out, descr_close), 2);
    for (auto const& c : out.commands) {
        int t = c->type;
        EXPECT_TRUE(t == descr_moveto || t == descr_lineto || t == descr_cubicto || t == descr_arcto ||
                    t == descr_close);
    }
}

TEST(OpsOutline, RepeatableWhateverCameBefore)
{
    // A half turn decides which side gets the join from what earlier joins left behind;
    // every outline starts afresh, so the same input always gives the same text.
    Path back;
    back.MoveTo({0, 0});
    back.LineTo({10, 0});
    back.LineTo({0, 0});
    Path other;
    other.MoveTo({10, 0});
    other.LineTo({0, 0});
    other.LineTo({10, 0});
    other.LineTo({5, 5});
    Path first, between, second;
    back.Outline(&first, 1, JoinRound, ButtRound, 4);
    other.Outline(&between, 1, JoinRound, ButtRound, 4);
    back.Outline(&second, 1, JoinRound, ButtRound, 4);
    EXPECT_EQ(first.svg_dump_path(), second.svg_dump_path());
    Path mixed = mixedPath();
    mixed.Outline(&first, 1.5, JoinMiter, ButtSquare, 4);
    back.Outline(&between, 1, JoinRound, ButtRound, 4);
    mixed.Outline(&second, 1.5, JoinMiter, ButtSquare, 4);
    EXPECT_EQ(first.svg_dump_path(), second.svg_dump_path());
    // The half turn gets its round end on the far side.
    Path res = outlineStroke(back, 1, JoinRound, ButtFlat, 4);
    EXPECT_NEAR(pathArea(res), 20 + M_PI / 2, 0.05);
}

TEST(OpsOutline, ThinWidthsStayFinite)
{
    Path mixed = mixedPath();
    Path circle = circlePath({5, 5}, 3);
    for (double stroke = 0.1; stroke < 0.95; stroke += 0.1) {
        for (Path* p : {&mixed, &circle}) {
            Path raw;
            p->Outline(&raw, stroke / 2, JoinRound, ButtRound, 4);
            EXPECT_TRUE(pathIsFinite(raw)) << stroke;
            Path out = outlineStroke(*p, stroke / 2, JoinRound, ButtRound, 4);
            EXPECT_TRUE(pathIsFinite(out)) << stroke;
            EXPECT_GT(pathArea(out), 0) << stroke;
            EXPECT_TRUE(std::isfinite(pathArea(out)));
        }
    }
}

TEST(OpsOutline, DotsAndNullSubPaths)
{
    Path dot;
    dot.MoveTo({3, 4});
    dot.LineTo({3, 4});
    struct Case {
        ButtType butt;
        double area;
    };
    Case const cases[] = {{ButtRound, M_PI * 4}, {ButtSquare, 16}, {ButtFlat, 0}, {ButtPointed, 0}};
    for (Case const& c : cases) {
        Path raw;
        dot.Outline(&raw, 2, JoinMiter, c.butt, 4);
        EXPECT_NEAR(pathArea(raw), c.area, 1e-3) << c.butt;
        if (c.area == 0) {
            EXPECT_TRUE(raw.commands.empty()) << c.butt;
        }
    }
    // A square dot is centred on its point.
    Path raw;
    dot.Outline(&raw, 2, JoinMiter, ButtSquare, 4);
    raw.Convert(0.1);
    double l, t, r, b;
    raw.PolylineBoundingBox(l, t, r, b);
    EXPECT_DOUBLE_EQ(l, 1);
    EXPECT_DOUBLE_EQ(t, 2);
    EXPECT_DOUBLE_EQ(r, 5);
    EXPECT_DOUBLE_EQ(b, 6);

    // A sub-path whose segments draw nothing contributes a dot at its own start, never caps
    // at the previous sub-path's end.
    Path withNull;
    withNull.MoveTo({0, 0});
    withNull.LineTo({10, 0});
    withNull.MoveTo({30, 30});
    withNull.LineTo({30, 30});
    withNull.CubicTo({30, 30}, {0, 0}, {0, 0});
    withNull.ArcTo({30, 30}, 5, 5, 0, true, false);  // equal ends, large flag: draws nothing
    Path nullFlat = outlineStroke(withNull, 1, JoinMiter, ButtFlat, 4);
    EXPECT_NEAR(pathArea(nullFlat), 20, 0.05);
    Path nullRound = outlineStroke(withNull, 1, JoinMiter, ButtRound, 4);
    EXPECT_NEAR(pathArea(nullRound), 20 + M_PI + M_PI, 0.05);
    Path rawRound;
    withNull.Outline(&rawRound, 1, JoinMiter, ButtRound, 4);
    EXPECT_TRUE(pathIsFinite(rawRound));
    rawRound.Convert(0.1);
    double l2, t2, r2, b2;
    rawRound.PolylineBoundingBox(l2, t2, r2, b2);
    EXPECT_NEAR(r2, 31, 1e-6);
    EXPECT_NEAR(b2, 31, 1e-6);
}

TEST(OpsOutline, ArcWithEqualEndsInsideAPath)
{
    Path p;
    p.MoveTo({0, 0});
    p.LineTo({10, 0});
    p.ArcTo({10, 0}, 3, 3, 0, true, true);
    p.LineTo({10, 10});
    Path out = outlineStroke(p, 1, JoinMiter, ButtFlat, 4);
    EXPECT_TRUE(pathIsFinite(out));
    EXPECT_NEAR(pathArea(out), 40, 0.05);
}

TEST(OpsOutline, MiterBoundAndClosingTip)
{
    // A sharp spike: the miter tip lies about 5.8 from the vertex.
    Path spike;
    spike.MoveTo({0, 0});
    spike.LineTo({20, 3});
    spike.LineTo({0, 6});
    Path raw;
    spike.Outline(&raw, 1, JoinMiter, ButtFlat, 10);
    raw.Convert(0.1);
    double l, t, r, b;
    raw.PolylineBoundingBox(l, t, r, b);
    EXPECT_GT(r, 25);
    spike.Outline(&raw, 1, JoinMiter, ButtFlat, 3);  // beyond the bound: bevel
    raw.Convert(0.1);
    raw.PolylineBoundingBox(l, t, r, b);
    EXPECT_LT(r, 21);

    // At the closing vertex the contour's move-to is moved onto the miter tip.
    Path square = squarePath(10);
    square.Outline(&raw, 1, JoinMiter, ButtFlat, 4);
    bool tipStart = false;
    for (auto const& c : raw.commands) {
        if (c->type == descr_moveto) {
            Geom::Point m = static_cast<PathDescrMoveTo*>(c.get())->position;
            for (Geom::Point tip : {Geom::Point(-1, -1), Geom::Point(11, -1), Geom::Point(11, 11), Geom::Point(-1, 11)})
                tipStart |= Geom::LInfty(m - tip) < 1e-9;
        }
    }
    EXPECT_TRUE(tipStart);
}

TEST(OpsOutline, NothingToDrawAndBadInput)
{
    Path keep;
    keep.MoveTo({1, 1});
    keep.LineTo({2, 2});
    std::string const before = keep.svg_dump_path();

    Path lone;
    lone.MoveTo({0, 0});
    lone.Outline(&keep, 1, JoinMiter, ButtRound, 4);  // fewer than two commands
    EXPECT_EQ(keep.svg_dump_path(), before);
    lone.Outline(nullptr, 1, JoinMiter, ButtRound, 4);

    Path seg;
    seg.MoveTo({0, 0});
    seg.LineTo({10, 0});
    for (double w : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        Path out = keep;
        seg.Outline(&out, w, JoinRound, ButtRound, 4);
        EXPECT_TRUE(out.commands.empty());
    }
    Path nanPath;
    nanPath.MoveTo({0, 0});
    nanPath.LineTo({std::nan(""), 3});
    Path out;
    nanPath.Outline(&out, 1, JoinRound, ButtRound, 4);
    EXPECT_TRUE(out.commands.empty());
    // A negative width outlines like its magnitude.
    Path neg = outlineStroke(seg, -1, JoinMiter, ButtFlat, 4);
    EXPECT_NEAR(pathArea(neg), 20, 0.05);
}

TEST(OpsOutline, OneSidedVariants)
{
    Path square = squarePath(10);
    Path outside, inside;
    square.OutsideOutline(&outside, 1, JoinMiter, ButtFlat, 4);
    square.InsideOutline(&inside, 1, JoinMiter, ButtFlat, 4);
    EXPECT_EQ(countType(outside, descr_close), 1);
    EXPECT_EQ(countType(inside, descr_close), 1);
    // One is the square grown by 1, the other shrunk by 1 (inner corners may leave small
    // loops, which the positive rule drops); their orientations differ.
    auto cleanArea = [](Path p) {
        double best = 0;
        for (int mirror = 0; mirror < 2; ++mirror) {
            if (mirror)
                p.Transform(Geom::Scale(-1, 1));
            p.Convert(0.05);
            Shape raw, clean;
            p.Fill(&raw, 0);
            clean.ConvertToShape(&raw, FillPositive);
            best = std::max(best, shapeArea(clean));
        }
        return best;
    };
    double a = cleanArea(outside), b = cleanArea(inside);
    EXPECT_NEAR(std::min(a, b), 64, 1e-6);
    EXPECT_NEAR(std::max(a, b), 144, 1e-6);
}
