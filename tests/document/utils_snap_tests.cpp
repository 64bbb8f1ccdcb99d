// Snapping of pointer positions and the small float geometry helpers.
#include <gtest/gtest.h>

#include "EditorHost.h"
#include "Globals.h"
#include "Utils.h"

#include <cmath>

namespace {

// Checks SnapTo and the float helpers for rounding, containment, distance and angle. SnapTo
// depends on shared state: the installed EditorHost tells whether the grid is on, and the global
// stroke colour and width choose between cell centres and whole units. This fake host lets a test
// switch the grid by setting a field. The fixture saves the host and both globals and puts them
// back, so tests do not affect each other.
class FakeHost : public EditorHost {
public:
    bool snap = false;
    bool isSnapToGridOn() const override { return snap; }
    void selectFromElements(const std::vector<wxlunasvg::Element>&) override {}
};

class Snapping : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The replaced host is kept for TearDown, which must put it back before host_ is
        // destroyed, or the global would point at a dead object.
        previous_ = setEditorHost(&host_);
        savedColour_ = gGlobalStrokeColor;
        savedWidth_ = gGlobalStrokeWidth;
    }
    void TearDown() override
    {
        setEditorHost(previous_);
        gGlobalStrokeColor = savedColour_;
        gGlobalStrokeWidth = savedWidth_;
    }
    FakeHost host_;
    EditorHost* previous_ = nullptr;
    wxColour savedColour_;
    double savedWidth_ = 1.0;
};

TEST_F(Snapping, ByStrokeOfNewShapes)
{
    // Alpha 0 means no visible stroke, so even width 1 then snaps to whole units.
    const wxColour black(0, 0, 0), none(0, 0, 0, 0);
    const struct {
        bool snap;
        wxColour stroke;
        double width;
        floatPoint in;
        floatPoint out;
    } cases[] = {
        // Odd strokes snap to cell centres so their edges fall on whole units.
        {true, black, 1.0, {3.7f, -2.2f}, {3.5f, -2.5f}},    {true, black, 3.0, {3.7f, -2.2f}, {3.5f, -2.5f}},
        {true, black, 1.0, {-0.9f, 0.9f}, {-0.5f, 0.5f}},    {true, black, 2.0, {3.7f, -2.2f}, {4.0f, -2.0f}},
        {true, none, 1.0, {3.7f, -2.2f}, {4.0f, -2.0f}},     {true, black, 1.5, {2.5f, -2.5f}, {3.0f, -3.0f}},
        {false, black, 1.0, {3.74f, -2.26f}, {3.7f, -2.3f}}, {false, none, 2.0, {0.25f, -0.25f}, {0.3f, -0.3f}},
    };
    // With an odd width, 3.7 lies in the cell from 3 to 4 and gives 3.5, and -2.2 lies between -3
    // and -2 and gives -2.5. Otherwise halves round away from zero, so -2.5 becomes -3.
    for (const auto& c : cases) {
        host_.snap = c.snap;
        gGlobalStrokeColor = c.stroke;
        gGlobalStrokeWidth = c.width;
        const floatPoint p = SnapTo(c.in);
        EXPECT_FLOAT_EQ(p.x, c.out.x) << c.snap << " " << c.width << " " << c.in.x;
        EXPECT_FLOAT_EQ(p.y, c.out.y) << c.snap << " " << c.width << " " << c.in.y;
    }
}

TEST_F(Snapping, WithoutEditorWindowRoundsToOneDecimal)
{
    setEditorHost(nullptr);
    const floatPoint p = SnapTo(makeFloatPoint(3.74f, -2.26f));
    EXPECT_FLOAT_EQ(p.x, 3.7f);
    EXPECT_FLOAT_EQ(p.y, -2.3f);
    EXPECT_FLOAT_EQ(SnapTo(0.25f), 0.3f);
    EXPECT_FLOAT_EQ(roundToOneDecimal(-0.25f), -0.3f);
    EXPECT_FLOAT_EQ(SnapToOne(-2.5f), -3.0f);
    EXPECT_FLOAT_EQ(SnapToHalf(-0.2f), -0.5f);
}

TEST(FloatGeometry, InsideDistanceAndAngle)
{
    const floatBox box{1, 2, 5, 6};
    for (const floatPoint& p :
         {floatPoint{1, 2}, floatPoint{5, 6}, floatPoint{1, 6}, floatPoint{3, 2}, floatPoint{3, 4}})
        EXPECT_TRUE(isPointInsideRect(p, box)) << p.x << "," << p.y;
    // Every ordered comparison with NaN is false, so a test that only looked for coordinates
    // outside the box would accept it.
    for (const floatPoint& p : {floatPoint{0.99f, 3}, floatPoint{3, 6.01f}, floatPoint{std::nanf(""), 3}})
        EXPECT_FALSE(isPointInsideRect(p, box)) << p.x << "," << p.y;

    EXPECT_FLOAT_EQ(floatDistance({0, 0}, {3, 4}), 5.0f);

    const struct {
        floatPoint to;
        float degrees;
    } angles[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, 1}, 45}, {{0, 0}, 0}};
    for (const auto& a : angles)
        EXPECT_NEAR(calculateAngleFromPoints({0, 0}, a.to), a.degrees, 1e-4) << a.to.x << "," << a.to.y;
    // The raw angle is about -5.7e-8 degrees. Adding 360 in float gives exactly 360, since floats
    // there lie about 3e-5 apart, but the result must stay below 360.
    const float tiny = calculateAngleFromPoints({0, 0}, {1, -1e-9f});
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LT(tiny, 360.0f);
}

}  // namespace
