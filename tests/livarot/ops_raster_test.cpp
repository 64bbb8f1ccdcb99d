// Scan-line rasteriser: bit and float coverage lines, and the raster sweep of a shape.
#include "BitLigne.h"
#include "FloatLigne.h"
#include "ops_test_support.h"
#include "shape_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Normalised shape of a path under the non-zero rule.
void polygonOf(Path p, Shape& out, double tolerance = 0.05)
{
    p.Convert(tolerance);
    Shape raw;
    p.Fill(&raw, 0);
    ASSERT_EQ(out.ConvertToShape(&raw, FillNonZero), 0);
}

// Area covered by the shape, strip by strip of height `step` from its top to its bottom.
double scannedArea(Shape& s, float step)
{
    float pos;
    int cur;
    s.BeginRaster(pos, cur);
    s.CalcBBox();
    FloatLigne line;
    double area = 0;
    float to = static_cast<float>(std::floor(s.bboxTop));
    s.Scan(pos, cur, to, step);
    while (pos < s.bboxBottom + step) {
        line.Reset();
        s.Scan(pos, cur, pos + step, &line, true, step);
        line.Flatten();
        area += line.Integral();
    }
    s.EndRaster();
    return area;
}

}  // namespace

TEST(OpsRaster, BitLigneSpanBits)
{
    // Scale 1: the span [2.25, 7.75] touches columns 2 to 7 and covers 3 to 6 wholly.
    BitLigne line(0, 32, 1);
    ASSERT_GE(line.nbInt, 2);
    for (int i = 0; i < line.nbInt; ++i) {
        EXPECT_EQ(line.fullB[i], 0u);  // cleared from the start
        EXPECT_EQ(line.partB[i], 0u);
    }
    line.AddBord(2.25f, 7.75f, true);
    EXPECT_EQ(line.fullB[0], 0x1E000000u);
    EXPECT_EQ(line.partB[0], 0x21000000u);
    EXPECT_EQ(line.curMin, 2);
    EXPECT_EQ(line.curMax, 8);
    line.Reset();
    EXPECT_EQ(line.fullB[0], 0u);
    EXPECT_EQ(line.partB[0], 0u);
    line.AddBord(2.25f, 7.75f, false);  // not full: every touched bit is partial
    EXPECT_EQ(line.fullB[0], 0u);
    EXPECT_EQ(line.partB[0], 0x3F000000u);
    line.AddBord(5, 3, true);  // empty span: nothing
    EXPECT_EQ(line.partB[0], 0x3F000000u);

    // Two bits per column.
    BitLigne half(0, 16, 0.5f);
    half.AddBord(2.25f, 7.75f, true);
    for (int b = 0; b < 32; ++b) {
        EXPECT_EQ(half.fullBit(b), b >= 5 && b < 15) << b;
        EXPECT_EQ(half.partialBit(b), b == 4 || b == 15) << b;
    }
    // Spans beyond the line are clamped to it.
    BitLigne small(10, 12, 1);
    small.AddBord(-100, 1000, true);
    EXPECT_TRUE(small.fullBit(0));
    EXPECT_TRUE(small.fullBit(1));
    EXPECT_FALSE(small.partialBit(0));
}

TEST(OpsRaster, FloatLigneFlattenAndThresholds)
{
    FloatLigne line;
    line.AddBord(0, 0, 4, 4, -1);  // ramp 0 → 4
    line.AddBord(2, 1, 6, 1, -1);  // constant 1
    line.AddBord(6, 2, 8, 2, -1);  // touching, constant 2
    line.Flatten();
    ASSERT_EQ(line.runs.size(), 4u);
    struct R {
        float st, en, vst, ven;
    };
    R const expect[] = {{0, 2, 0, 2}, {2, 4, 3, 5}, {4, 6, 1, 1}, {6, 8, 2, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(line.runs[i].st, expect[i].st) << i;
        EXPECT_FLOAT_EQ(line.runs[i].en, expect[i].en) << i;
        EXPECT_FLOAT_EQ(line.runs[i].vst, expect[i].vst) << i;
        EXPECT_FLOAT_EQ(line.runs[i].ven, expect[i].ven) << i;
    }
    EXPECT_DOUBLE_EQ(line.Integral(), 2 + 8 + 2 + 4);
    EXPECT_EQ(line.AddBord(3, 0, 3, 1, -1), -1);  // empty pairs are refused

    FloatLigne below, above, over, min;
    below.Split(&line, 1.5f, &above);
    EXPECT_DOUBLE_EQ(below.Integral() + above.Integral(), line.Integral());
    for (auto const& r : below.runs)
        EXPECT_LE(std::max(r.vst, r.ven), 1.5f);
    for (auto const& r : above.runs)
        EXPECT_GE(std::min(r.vst, r.ven), 1.5f);
    over.Over(&line, 1.5f);  // [1.5, 4] and [6, 8] at 1.5; [0.. 1.5] and [4, 6] drop
    ASSERT_EQ(over.runs.size(), 2u);
    EXPECT_FLOAT_EQ(over.runs[0].st, 1.5f);
    EXPECT_FLOAT_EQ(over.runs[0].en, 4);
    EXPECT_FLOAT_EQ(over.runs[1].st, 6);
    min.Min(&line, 1.5f, true);
    EXPECT_FLOAT_EQ(min.runs.front().st, 0);
    EXPECT_FLOAT_EQ(min.runs.back().en, 8);
    FloatLigne copy;
    copy.Copy(&line);
    EXPECT_EQ(copy.runs.size(), line.runs.size());
    copy.Max(&line, 1, true);
    EXPECT_TRUE(copy.runs.empty());

    // Appended pairs go after the last boundary, in order.
    FloatLigne app;
    app.AppendBord(0, 1, 1, 1, 0);
    app.AppendBord(2, 1, 3, 1, 0);
    app.Flatten();
    EXPECT_EQ(app.runs.size(), 2u);
    EXPECT_DOUBLE_EQ(app.Integral(), 2);
}

TEST(OpsRaster, CoverageIntegratesToTheArea)
{
    Shape rect;
    polygonOf(polylinePath({{2.3, 1.7}, {12.3, 1.7}, {12.3, 7.7}, {2.3, 7.7}}, true), rect);
    Path discPath;
    discPath.MoveTo({18, 10});
    discPath.ArcTo({2, 10}, 8, 8, 0, false, true);
    discPath.ArcTo({18, 10}, 8, 8, 0, false, true);
    discPath.Close();
    Shape disc;
    polygonOf(discPath, disc, 0.01);
    Shape ring;  // a disc with a hole: coverage is zero inside the hole
    Path ringPath = discPath;
    ringPath.MoveTo({14, 10});
    ringPath.ArcTo({6, 10}, 4, 4, 0, false, false);
    ringPath.ArcTo({14, 10}, 4, 4, 0, false, false);
    ringPath.Close();
    polygonOf(ringPath, ring, 0.01);
    struct Case {
        char const* name;
        Shape* shape;
        double area;
    };
    Case const cases[] = {{"rect", &rect, 60}, {"disc", &disc, M_PI * 64}, {"ring", &ring, M_PI * 48}};
    for (Case const& c : cases) {
        for (float step : {1.0f, 0.25f, 0.3f}) {
            double const scanned = scannedArea(*c.shape, step);
            EXPECT_NEAR(scanned, c.area, 0.01 * c.area) << c.name << " " << step;
            EXPECT_NEAR(scanned, shapeArea(*c.shape), 1e-3 * c.area) << c.name << " " << step;
        }
    }
}

TEST(OpsRaster, OneStripOfARectangle)
{
    Shape rect;
    polygonOf(polylinePath({{2, 1}, {12, 1}, {12, 7}, {2, 7}}, true), rect);
    float pos;
    int cur;
    rect.BeginRaster(pos, cur);
    EXPECT_FLOAT_EQ(pos, 0);
    rect.Scan(pos, cur, 3, 1);
    EXPECT_FLOAT_EQ(pos, 3);
    FloatLigne line;
    rect.Scan(pos, cur, 3.5f, &line, true, 0.5f);
    line.Flatten();
    // Half a unit covered from x = 2 to 12, nothing elsewhere.
    for (auto const& r : line.runs) {
        bool const inside = r.st >= 2 && r.en <= 12;
        EXPECT_NEAR(r.vst, inside ? 0.5 : 0, 1e-6) << r.st;
        EXPECT_NEAR(r.ven, inside ? 0.5 : 0, 1e-6) << r.st;
    }
    EXPECT_NEAR(line.Integral(), 5, 1e-6);
    // Scanning back up and down again keeps the sweep consistent.
    rect.Scan(pos, cur, 0.5f, 1);
    rect.Scan(pos, cur, 2, 1);
    line.Reset();
    rect.Scan(pos, cur, 4, &line, true, 2);
    line.Flatten();
    EXPECT_NEAR(line.Integral(), 20, 1e-6);
    rect.EndRaster();
    EXPECT_FALSE(rect.hasRasterData);
}

TEST(OpsRaster, EmptyAndTinyShapes)
{
    Shape empty;
    float pos = 5;
    int cur = 3;
    empty.BeginRaster(pos, cur);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(cur, 0);
    FloatLigne line;
    empty.Scan(pos, cur, 10, &line, true, 1);
    empty.Scan(pos, cur, 10, 1);
    line.Flatten();
    EXPECT_TRUE(line.runs.empty());
    empty.EndRaster();
}
