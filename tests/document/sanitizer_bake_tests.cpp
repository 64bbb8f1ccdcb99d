// Transform baking on import: shapes keep their drawing while every transform disappears.
#include "SvgSanitizer.h"
#include "SvgSanitizerTransforms.h"

#include "bitmap_compare.h"
#include "document.h"
#include "geometry.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Goes through the plain form of SanitizeSVGData and drops the measured size, as these tests look
// at the markup alone. Input the sanitiser refuses comes back as an empty string.
std::string sanitize(const std::string& input)
{
    wxLogNull quiet;
    wxSize size;
    return std::string(SanitizeSVGData(wxString::FromUTF8(input.c_str()), size).utf8_str());
}

// The value of the first attribute `name` in the text.
std::string attributeOf(const std::string& text, const std::string& name)
{
    // The blank before the name keeps a search for d from stopping inside id. The search covers
    // the whole text, so an outer element comes first: in the group style case, style is read from
    // the g, while stroke-width, which the g has only inside its style, comes from the path.
    const std::string key = " " + name + "=\"";
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return "<missing>";
    const std::size_t start = at + key.size();
    return text.substr(start, text.find('"', start) - start);
}

// Measures path data by parsing it again, so a test can compare geometry whatever the spelling of
// the numbers.
wxlunasvg::Rect pathBox(const std::string& data)
{
    wxlunasvg::Path path;
    path.parse(data.data(), data.size());
    return path.exactBoundingBox();
}

TEST(SvgSanitizerBake, NestedGroupTransformsReachTheShape)
{
    const std::string out =
        sanitize(R"~(<svg width="16" height="16"><g transform="translate(5,0)"><g transform="scale(2)">)~"
                 R"~(<rect x="1" y="1" width="2" height="2"/></g></g></svg>)~");
    EXPECT_EQ(out.find("transform"), std::string::npos) << out;
    // The inner scale acts first and the outer translate second: the left edge goes 1, 2, 7 and
    // the right edge 3, 6, 11, while top and bottom go from 1 and 3 to 2 and 6. The opposite order
    // would put the left edge at (1+5)*2 = 12.
    const wxlunasvg::Rect box = pathBox(attributeOf(out, "d"));
    EXPECT_FLOAT_EQ(box.x, 7.f);
    EXPECT_FLOAT_EQ(box.y, 2.f);
    EXPECT_FLOAT_EQ(box.right(), 11.f);
    EXPECT_FLOAT_EQ(box.bottom(), 6.f);
}

struct BakeCase {
    const char* what;
    const char* element;                                          // inside <svg width="16" height="16">
    // An attribute that must be gone is listed as "<missing>", which is what attributeOf returns
    // for it.
    std::vector<std::pair<const char*, const char*>> attributes;  // name, expected value
};

TEST(SvgSanitizerBake, PerElementKind)
{
    // The expected numbers follow from the matrices. The circle's centre moves from 5 to 6, so
    // with radius 2 it spans 4 to 8. Rotating by 90 degrees sends (x, y) to (-y, x), which takes
    // (3,1) to (-1,3). A stroked shape that names no width has the default of 1, so a scale of 2
    // must write 2. Two scales of 1e300 multiply to 1e600, beyond a double, and the path data must
    // then stay as it was.
    const std::vector<BakeCase> cases = {
        {"a circle becomes a path keeping its other attributes",
         R"~(<circle id="c" cx="5" cy="5" r="2" fill="red" transform="translate(1,0)"/>)~",
         {{"id", "c"},
          {"fill", "red"},
          {"cx", "<missing>"},
          {"r", "<missing>"},
          {"d", "M4,5C4,3.9,4.9 3, 6 3 C7.1,3,8 3.9, 8 5 C8,6.1,7.1 7, 6 7 C4.9,7,4 6.1, 4 5 z"}}},
        {"an ellipse becomes a path",
         R"~(<ellipse cx="0" cy="0" rx="2" ry="1" transform="scale(2)"/>)~",
         {{"rx", "<missing>"},
          {"d", "M-4,0C-4,-1.1,-2.2 -2, 0 -2 C2.2,-2,4 -1.1, 4 0 C4,1.1,2.2 2, 0 2 C-2.2,2,-4 1.1, -4 0 z"}}},
        {"a line keeps its kind with mapped end points",
         R"~(<line x1="1" y1="1" x2="3" y2="1" transform="rotate(90)"/>)~",
         {{"x1", "-1.00"}, {"y1", "1.00"}, {"x2", "-1.00"}, {"y2", "3.00"}}},
        {"a polygon gets mapped points",
         R"~(<polygon points="0,0 10,0 10 10" transform="translate(1 2)"/>)~",
         {{"points", "1.00,2.00 11.00,2.00 11.00,12.00"}}},
        {"an odd count of numbers leaves the points, the transform still goes",
         R"~(<polyline points="0,0 10,0 10" transform="translate(1 2)"/>)~",
         {{"points", "0,0 10,0 10"}, {"transform", "<missing>"}}},
        {"relative path data comes back absolute",
         R"~(<path d="m1 1 h10 v10 z" transform="translate(1,1)"/>)~",
         {{"d", "M2,2L12,2L12,12z"}}},
        {"a scaled stroke scales its width and dashes",
         R"~(<path d="M0 0L1 0" stroke="red" stroke-dasharray="1 2" stroke-dashoffset="1" transform="scale(2)"/>)~",
         {{"stroke-width", "2"}, {"stroke-dasharray", "2,4"}, {"stroke-dashoffset", "2"}}},
        {"a stroke width with a unit keeps the unit",
         R"~(<line x2="1" stroke="red" stroke-width="1.5px" transform="scale(3)"/>)~",
         {{"stroke-width", "4.5px"}}},
        {"stroke lengths inside a style are scaled in place",
         R"~(<path d="M0 0L1 0" style="stroke:red; stroke-width:1.5px;stroke-dasharray:1 2;stroke-dashoffset:1;fill:none" transform="scale(2)"/>)~",
         {{"style", "stroke:red;stroke-width:3px;stroke-dasharray:2,4;stroke-dashoffset:2;fill:none"},
          {"stroke-width", "<missing>"}}},
        {"a style stroke wins over a stroke attribute of none",
         R"~(<path d="M0 0L1 0" stroke="none" style="stroke:red" transform="scale(2)"/>)~",
         {{"stroke-width", "2"}}},
        {"a stroke and width from a group style are scaled onto the shape",
         R"~(<g style="stroke:red;stroke-width:3;stroke-dasharray:1"><path d="M0 0L1 0" transform="scale(2)"/></g>)~",
         {{"style", "stroke:red;stroke-width:3;stroke-dasharray:1"}, {"stroke-width", "6"}, {"stroke-dasharray", "2"}}},
        {"a style that turns the stroke off leaves its lengths alone",
         R"~(<path d="M0 0L1 0" stroke="red" style="stroke:none;stroke-width:2" transform="scale(2)"/>)~",
         {{"style", "stroke:none;stroke-width:2"}, {"stroke-width", "<missing>"}}},
        {"an unstroked shape gains no stroke width",
         R"~(<path d="M0 0L1 0" stroke="none" transform="scale(2)"/>)~",
         {{"stroke-width", "<missing>"}}},
        {"gradients keep their coordinates while shapes are baked",
         R"~(<g transform="translate(4,0)"><linearGradient id="g" x1="1" gradientUnits="userSpaceOnUse"/><rect width="1" height="1" fill="url(#g)"/></g>)~",
         {{"x1", "1"}, {"d", "M4,0L5,0L5,1L4,1z"}}},
        {"a transform that overflows is dropped, not baked",
         R"~(<g transform="scale(1e300)"><path d="M1 1L2 2" transform="scale(1e300)"/></g>)~",
         {{"d", "M1 1L2 2"}, {"transform", "<missing>"}}},
    };
    for (const BakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = sanitize(std::string(R"~(<svg width="16" height="16">)~") + c.element + "</svg>");
        // A refused case has no attributes and would meet the "<missing>" expectations, so it has
        // to stop here.
        ASSERT_NE(out, "");
        for (const auto& [name, value] : c.attributes)
            EXPECT_EQ(attributeOf(out, name), value) << name << "\n" << out;
    }
}

// Lower-casing the names of a shape turned into a path must not repeat an attribute, or the
// result is no longer readable XML.
TEST(SvgSanitizerBake, ConvertedShapeKeepsEachAttributeOnce)
{
    // XML names are case-sensitive, so this input is well formed and the names clash only once
    // lower-cased. The exact spelling wins over FILL although that comes first; with no exact
    // spelling, the first of Opacity and OPACITY counts; and the sTroke of none does not displace
    // the #000 handed down from the root.
    const std::string out = sanitize(
        R"~(<svg width="8" height="8" stroke="#000"><rect width="2" height="2" FILL="blue" fill="red" Fill="green" )~"
        R"~(sTroke="none" Opacity=".5" OPACITY=".2" transform="translate(1,0)"/></svg>)~");
    wxXmlDocument reread;
    wxStringInputStream stream(wxString::FromUTF8(out.c_str()));
    ASSERT_TRUE(reread.Load(stream)) << out;
    const wxXmlNode* path = reread.GetRoot()->GetChildren();
    ASSERT_TRUE(path && path->GetName() == "path") << out;
    EXPECT_EQ(path->GetAttribute("fill"), "red");
    EXPECT_EQ(path->GetAttribute("stroke"), "#000");
    EXPECT_EQ(path->GetAttribute("opacity"), ".5");
    int attributes = 0;
    // Counting also catches a leftover such as FILL or width, which the lookups above would not
    // show.
    for (const wxXmlAttribute* a = path->GetAttributes(); a; a = a->GetNext())
        ++attributes;
    EXPECT_EQ(attributes, 4) << out;  // fill, stroke, opacity and d
}

TEST(SvgSanitizerBake, RoundedCornersClampAndMirrorRadii)
{
    // A negative radius stands for one not given and takes the value of the other. Radii of 50
    // must be cut down to fit sides of 10 and 6, or the curves would leave the rectangle, so the
    // expected box is the same in the three rows.
    const std::vector<std::tuple<double, double, wxlunasvg::Rect>> radii = {
        {2, -1, {0, 0, 10, 6}},   // ry follows rx
        {-1, 2, {0, 0, 10, 6}},   // rx follows ry
        {50, 50, {0, 0, 10, 6}},  // clamped to half the sides: a stadium
    };
    for (const auto& [rx, ry, expected] : radii) {
        const wxString data = RectToPath(0, 0, 10, 6, rx, ry);
        // A box cannot tell round corners from square ones, so the curve command is looked for
        // separately.
        EXPECT_NE(data.Find("C"), wxNOT_FOUND) << data;
        const wxlunasvg::Rect box = pathBox(std::string(data.utf8_str()));
        EXPECT_NEAR(box.x, expected.x, 0.01);
        EXPECT_NEAR(box.w, expected.w, 0.01);
        EXPECT_NEAR(box.h, expected.h, 0.01);
    }
    // Called without radii it draws straight edges: x runs from 1 to 1+3 and y from 2 to 2+4, with
    // two decimals.
    EXPECT_EQ(RectToPath(1, 2, 3, 4), "M 1.00 2.00 L 4.00 2.00 L 4.00 6.00 L 1.00 6.00 Z");
}

TEST(SvgSanitizerBake, RotatedRoundedRectRendersAsBefore)
{
    // The rectangle's centre, 6+20/2 by 9+14/2, is the point (16,16) it turns about, so the turned
    // shape stays inside the picture and can be compared whole.
    const std::string original =
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><g transform="rotate(30 16 16)">)~"
        R"~(<rect x="6" y="9" width="20" height="14" rx="5" fill="#204a87" stroke="#ef2929" stroke-width="1.5"/></g></svg>)~";
    const std::string baked = sanitize(original);
    ASSERT_NE(baked.find("C"), std::string::npos) << baked;
    auto before = wxlunasvg::Document::loadFromData(original);
    auto after = wxlunasvg::Document::loadFromData(baked);
    ASSERT_TRUE(before && after);
    const wxlunasvg::Bitmap a = before->renderToBitmap(128, 128);
    const wxlunasvg::Bitmap b = after->renderToBitmap(128, 128);
    ASSERT_FALSE(a.isNull() || b.isNull());
    // At 128 by 128 there are 16384 pixels, so at most 32 of them may differ. Some room is needed
    // because baked coordinates are rounded, which shifts the drawn edges slightly.
    EXPECT_LT(double(bitmap_compare::differingPixels(a, b, 48)) / (a.width() * a.height()), 0.002);
}

}  // namespace
