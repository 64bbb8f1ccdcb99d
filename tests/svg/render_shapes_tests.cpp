// Shapes built at layout (radii, circles, polylines, paths) and marker positions, boxes and
// drawing.
#include "document.h"
#include "render_probe.h"
#include "svggeometryelement.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace wxlunasvg;
using namespace render_probe;

namespace {

// Checks the geometry that loading a small SVG text leaves on its shapes: paths, fill and stroke
// boxes, and marker positions. The tests look elements up through shape, which returns null for a
// missing id or a non-geometry element, so a test must check the pointer before using it. Numbers
// are then compared with expectBox, and pixels are read where the drawing itself matters.
const SVGGeometryElement* shape(const Document& document, const char* id)
{
    const SVGElement* element = document.getElementById(id).element();
    return element && element->isGeometryElement() ? static_cast<const SVGGeometryElement*>(element) : nullptr;
}

TEST(Shapes, PathsAndFillBoxes)
{
    struct Case {
        const char* markup;
        // The rows with false also expect Rect::Empty: a side of zero or below, an ellipse with
        // one radius, empty points, no path data, or data that does not start with a move.
        bool hasPath;
        Rect box;
    };
    // The curve row expects the box of the control points, not of the curve: at t 0.5 the curve
    // gets no higher than y -6.5, yet the box starts at -9. The line row runs from x 5 back to 1
    // and still has a positive width of 4.
    const Case cases[] = {
        {"<rect id='s' x='1' y='2' width='10' height='4' rx='3'/>", true, Rect(1, 2, 10, 4)},
        {"<rect id='s' width='0' height='4'/>", false, Rect::Empty},
        {"<rect id='s' width='5' height='-4'/>", false, Rect::Empty},
        {"<circle id='s' cx='10' cy='10' r='5'/>", true, Rect(5, 5, 10, 10)},
        {"<ellipse id='s' cx='10' cy='10' rx='4'/>", false, Rect::Empty},
        {"<ellipse id='s' cx='10' cy='10' rx='4' ry='2'/>", true, Rect(6, 8, 8, 4)},
        {"<line id='s' x1='5' y1='8' x2='1' y2='8'/>", true, Rect(1, 8, 4, 0)},
        {"<polygon id='s' points='0,0 10,0 10,10'/>", true, Rect(0, 0, 10, 10)},
        {"<polyline id='s' points='0,0 10,0 10,10'/>", true, Rect(0, 0, 10, 10)},
        {"<polyline id='s' points=''/>", false, Rect::Empty},
        {"<path id='s'/>", false, Rect::Empty},
        {"<path id='s' d='M1 1 C1 -9 11 -9 11 1'/>", true, Rect(1, -9, 10, 10)},
        // Data with an error draws what came before it.
        {"<path id='s' d='M1 1 L11 1 L11 5 L7'/>", true, Rect(1, 1, 10, 4)},
        {"<path id='s' d='M1 1 L11 5 X 3 3 L40 40'/>", true, Rect(1, 1, 10, 4)},
        {"<path id='s' d='M1 1 L11 5 L 1e999 2'/>", true, Rect(1, 1, 10, 4)},
        {"<path id='s' d='L1 1 L11 5'/>", false, Rect::Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        auto document = load(std::string("<svg>") + c.markup + "</svg>");
        ASSERT_TRUE(document);
        const SVGGeometryElement* element = shape(*document, "s");
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(!element->path().isNull(), c.hasPath);
        expectBox(element->fillBoundingBox(), c.box);
    }
}

TEST(Shapes, RoundedCornersAndClosedPolygons)
{
    // rx 3 alone on a 10 by 4 rectangle: ry takes 3, then is cut to half the height, so the
    // corner pixel stays empty while the middle of the top edge is filled.
    auto document = load("<svg width='20' height='10'><rect x='0' y='0' width='10' height='4' rx='3' fill='#f00'/>"
                         "<polygon points='12,0 20,0 20,8' fill='none' stroke='#00f'/>"
                         "<polyline points='12,9 19,9 19,2' fill='none' stroke='#0f0'/></svg>");
    ASSERT_TRUE(document);
    const Bitmap bitmap = document->renderToBitmap(20, 10);
    ASSERT_FALSE(bitmap.isNull());
    // The corner arc crosses this pixel from about (0.4, 1) to (1, 0.5), covering roughly a sixth
    // of it, so a little alpha is allowed.
    EXPECT_LT(alpha(pixel(bitmap, 0, 0)), 64);
    EXPECT_EQ(pixel(bitmap, 5, 0), 0xFFFF0000u);
    // At x 1 the lower arc is still at y 3.49, so this pixel, which ends at y 3, is fully covered.
    EXPECT_EQ(pixel(bitmap, 1, 2), 0xFFFF0000u);
    // The polygon's closing edge from (20,8) back to (12,0) passes (16,4).
    EXPECT_GT(blue(pixel(bitmap, 15, 3)) + blue(pixel(bitmap, 16, 4)), 0);
}

TEST(Shapes, CircleRadiusIsCopiedIntoTheEllipseRadii)
{
    auto document = load("<svg><circle id='c' cx='10' cy='10' r='5'/></svg>");
    ASSERT_TRUE(document);
    auto* circle = static_cast<const SVGEllipseElement*>(shape(*document, "c"));
    EXPECT_EQ(circle->rx().value().value(), 5);
    EXPECT_EQ(circle->ry().value().value(), 5);
    // Later layouts no longer look at r: the editor only ever rewrites rx and ry.
    document->getElementById("c").setAttribute("r", "8");
    document->updateLayout();
    // A layout that read the new r of 8 would give Rect(2, 2, 16, 16); the old box shows that the
    // radii of 5 still decide.
    expectBox(circle->fillBoundingBox(), Rect(5, 5, 10, 10));
}

TEST(Markers, PositionsAtStartBisectorAndEnd)
{
    const char* markers = "<marker id='m'><rect width='1' height='1'/></marker>"
                          "<marker id='r' orient='auto-start-reverse'><rect width='1' height='1'/></marker>";
    struct Position {
        float x, y, angle;
    };
    struct Case {
        const char* name;
        const char* markup;
        std::vector<Position> positions;
    };
    // The angle is the path's direction at the marker, even for m, which sets no orient. A middle
    // marker halves the turn: 0 and 90 give 45. Segments at 170 and -170 must give 180, where a
    // plain average would give 0 and point backwards. The closed path ends with the direction of
    // its closing edge, from (10,10) to (0,0), which is -135.
    const Case cases[] = {
        {"start, middle, end",
         "<polyline id='s' points='0,0 10,0 10,10' marker-start='url(#m)' marker-mid='url(#m)' "
         "marker-end='url(#m)'/>",
         {{0, 0, 0}, {10, 0, 45}, {10, 10, 90}}},
        {"bisector across the back direction",
         "<path id='s' d='M0 0 L-9.848 1.7365 L-19.696 0' marker-mid='url(#m)'/>",
         {{-9.848f, 1.7365f, 180}}},
        {"auto-start-reverse", "<line id='s' x2='10' marker-start='url(#r)'/>", {{0, 0, -180}}},
        {"missing marker is ignored", "<line id='s' x2='10' marker-start='url(#nothing)'/>", {}},
        {"no path, no positions", "<path id='s' marker-start='url(#m)' marker-end='url(#m)'/>", {}},
        {"closed path ends at its start",
         "<path id='s' d='M0 0 L10 0 L10 10 Z' marker-end='url(#m)'/>",
         {{0, 0, -135}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = load(std::string("<svg>") + markers + c.markup + "</svg>");
        ASSERT_TRUE(document);
        const SVGGeometryElement* element = shape(*document, "s");
        ASSERT_NE(element, nullptr);
        const auto& positions = element->markerPositions();
        // The sizes must match before the loop indexes both lists. Angles are then compared as
        // plain numbers, so 180 and -180 count as different.
        ASSERT_EQ(positions.size(), c.positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(positions[i].origin().x, c.positions[i].x, 1e-3f);
            EXPECT_NEAR(positions[i].origin().y, c.positions[i].y, 1e-3f);
            EXPECT_NEAR(positions[i].angle(), c.positions[i].angle, 0.05f);
        }
    }
}

TEST(Markers, BoxesFollowStrokeWidthUnitsAndDrawing)
{
    // A 3 by 3 marker in stroke-width units on a stroke of width 4 covers 12 by 12 units.
    auto document = load("<svg width='40' height='20'><marker id='m' markerWidth='3' markerHeight='3' orient='0'>"
                         "<rect width='3' height='3' fill='#00f'/></marker>"
                         "<line id='s' x1='20' y1='4' x2='30' y2='4' stroke='none' stroke-width='4' "
                         "marker-start='url(#m)'/></svg>");
    ASSERT_TRUE(document);
    const SVGGeometryElement* line = shape(*document, "s");
    ASSERT_EQ(line->markerPositions().size(), 1u);
    expectBox(line->markerPositions()[0].markerBoundingBox(4), Rect(20, 4, 12, 12));
    // The stroke is none, so only the marker widens this box; a painted stroke of width 4 would
    // make it start at y 2.
    expectBox(line->strokeBoundingBox(), Rect(20, 4, 12, 12));
    const Bitmap bitmap = document->renderToBitmap(40, 20);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(pixel(bitmap, 21, 5), 0xFF0000FFu);
    EXPECT_EQ(pixel(bitmap, 31, 15), 0xFF0000FFu);
    // Twelve units from x 20 fill columns 20 to 31, so 32 is the first empty one.
    EXPECT_EQ(pixel(bitmap, 32, 15), 0u);
    EXPECT_EQ(pixel(bitmap, 19, 5), 0u);
}

// The line inside the marker ends with that same marker, so both the box and the drawing could
// recurse without end. The test passes only if both calls return; the outer line alone, from x 1
// to 5, accounts for the width of 4.
TEST(Markers, MarkerDrawingItselfStops)
{
    auto document = load("<svg width='10' height='10'><marker id='m' markerUnits='userSpaceOnUse'>"
                         "<line x2='2' stroke='#000' marker-end='url(#m)'/></marker>"
                         "<line x1='1' y1='1' x2='5' y2='5' stroke='#000' marker-end='url(#m)'/></svg>");
    ASSERT_TRUE(document);
    EXPECT_FALSE(document->renderToBitmap(10, 10).isNull());
    EXPECT_GE(document->documentElement().getBoundingBox().w, 4.f);
}

}  // namespace

namespace {

// A part of the picture drawn alone (the whole picture shifted by whole pixels onto a small
// bitmap) is pixel for pixel that part of the whole picture: shapes are passed over only
// when nothing of them, stroke, caps, joins and markers included, reaches the part.
TEST(Shapes, APartDrawnAloneMatchesThatPartOfTheWholePicture)
{
    const char* const markup =
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
        "<defs><marker id='m' markerWidth='8' markerHeight='8' refX='0' refY='4' markerUnits='userSpaceOnUse'>"
        "<rect width='8' height='8' fill='#0a0'/></marker></defs>"
        "<line x1='4' y1='4' x2='20' y2='4' stroke='#00f' stroke-width='6' stroke-linecap='square'/>"
        "<polyline points='30,20 44,6 58,20' fill='none' stroke='#f00' stroke-width='4' stroke-miterlimit='10'/>"
        "<path d='M10 40 L20 40' stroke='#000' marker-end='url(#m)'/>"
        "<g transform='rotate(30 48 48)'><rect x='40' y='40' width='16' height='6' fill='#c60' stroke='#333'/></g>"
        "<circle cx='12' cy='56' r='5' fill='#08f' opacity='0.5'/></svg>";
    auto document = load(markup);
    ASSERT_TRUE(document);
    const int scale = 4;
    Bitmap whole(64 * scale, 64 * scale);
    document->render(whole, Matrix(scale, 0, 0, scale, 0, 0));
    // Windows where only a square cap, a miter tip or a marker reaches, across shapes, and
    // where nothing is drawn at all.
    struct Window {
        int x, y, w, h;
        bool drawn;
    };
    // Windows are in pixels, 4 to a unit. The first covers x 21 to 24, where only the square cap
    // reaches: the line ends at 20 and the cap adds half the stroke width, 3. The second holds the
    // miter tip, which rises to about y 3.2 above the corner at 6. The third lies beyond the
    // path's end at x 20, inside the marker.
    const Window windows[] = {{84, 4, 12, 20, true},     {176, 8, 16, 8, true},    {100, 150, 10, 20, true},
                              {0, 0, 16, 16, true},      {150, 150, 90, 90, true}, {20, 200, 50, 40, true},
                              {200, 100, 40, 30, false}, {0, 0, 256, 256, true},   {255, 255, 1, 1, false}};
    for (const auto& [x, y, w, h, drawn] : windows) {
        SCOPED_TRACE(testing::Message() << "window " << x << "," << y << " " << w << "x" << h);
        Bitmap part(w, h);
        // The negative offset moves the window's corner to (0, 0). It is a whole number of pixels,
        // so edges fall on the same fractions of a pixel as in the whole picture and exact
        // equality can be asked for.
        document->render(part, Matrix(scale, 0, 0, scale, float(-x), float(-y)));
        int differing = 0, painted = 0;
        for (int row = 0; row < h; ++row) {
            for (int column = 0; column < w; ++column) {
                differing += pixel(part, column, row) != pixel(whole, x + column, y + row);
                painted += pixel(part, column, row) != 0;
            }
        }
        // Two blank areas would match as well, so this makes sure that a window meets the shapes
        // it was chosen for.
        EXPECT_EQ(painted > 0, drawn);
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
