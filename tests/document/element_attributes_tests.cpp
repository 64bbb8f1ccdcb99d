// The attribute snapshot of one element: reading, writing back, exact restores and the
// defaults for new shapes.
#include <gtest/gtest.h>

#include "ElementAttributes.h"
#include "Globals.h"
#include "icon_document.h"

#include "document.h"
#include "svgelement.h"

#include <memory>
#include <string>

namespace {

using wxlunasvg::Document;
using wxlunasvg::SVGElement;

// A missing id is reported by name, but EXPECT_NE does not end the test and the null pointer is
// still returned, so ask only for ids the document holds. The document owns the element, which is
// valid only while it lives.
SVGElement* byId(Document& doc, const char* id)
{
    SVGElement* element = doc.getElementById(id).element();
    EXPECT_NE(element, nullptr) << id;
    return element;
}

const char* const kStyleNames[] = {"stroke",           "stroke-width",    "stroke-opacity", "stroke-linecap",
                                   "stroke-dasharray", "stroke-linejoin", "fill",           "fill-opacity",
                                   "fill-rule",        "opacity",         "color"};

// A freshly constructed snapshot holds zeros for the geometry, "none" for fill, "1" for the stroke
// width and empty texts for the other styles. The default write mode writes numbers even when they
// are zero, so the x of 5 becomes 0, while empty texts write nothing.
TEST(ElementAttributes, NewSnapshotWritesGeometryFillAndStrokeWidthOnly)
{
    auto doc = loadIcon("<rect id=\"r\" x=\"5\" y=\"6\" width=\"7\" height=\"8\"/>");
    SVGElement* rect = byId(*doc, "r");
    ElementAttributes().setAttributesToElement(rect);
    for (const char* name : {"x", "y", "width", "height"})
        EXPECT_EQ(rect->getAttribute(name), "0") << name;
    EXPECT_EQ(rect->getAttribute("fill"), "none");
    EXPECT_EQ(rect->getAttribute("stroke-width"), "1");
    for (const char* name : kStyleNames) {
        if (std::string(name) != "fill" && std::string(name) != "stroke-width") {
            EXPECT_FALSE(rect->hasAttribute(name)) << name;
        }
    }
}

// Reads each kind, moves every number by 0.25, extends the path and point texts and writes the
// result back. What then stands in the element shows which attributes the writer for that kind
// touches and how it formats them.
TEST(ElementAttributes, ReadAndWriteEveryKind)
{
    gDecimalPrecision = 2;
    auto doc = loadIcon("<rect id=\"rect\" x=\"1\" y=\"2\" width=\"50%\" height=\"4.5px\" rx=\"1\"/>"
                        "<ellipse id=\"ellipse\" cx=\"3\" cy=\"4\" rx=\"5\" ry=\"6\"/>"
                        "<circle id=\"circle\" cx=\"3\" cy=\"4\" r=\"5\"/>"
                        "<line id=\"line\" x1=\"0\" y1=\"1\" x2=\"2\" y2=\"3\"/>"
                        "<path id=\"path\" d=\"M0,0L1,1\"/>"
                        "<polygon id=\"polygon\" points=\"0,0 1,0 1,1\"/>"
                        "<polyline id=\"polyline\" points=\"0,0 2,2\"/>"
                        "<g id=\"g\" fill=\"red\"/>");

    // Units are lost on the way through the numbers: 50% is written back as 50.25 and 4.5px as
    // 4.75. A leading zero is dropped, so 0 plus 0.25 gives .25. The rect keeps its rx of 1 and
    // the circle its r of 5, because their writers leave those out; the circle instead gains rx
    // and ry, which were 0 before the shift.
    const struct {
        const char* id;
        std::vector<std::pair<const char*, const char*>> afterShift;  // geometry + 0.25 written back
    } cases[] = {
        {"rect", {{"x", "1.25"}, {"y", "2.25"}, {"width", "50.25"}, {"height", "4.75"}, {"rx", "1"}}},
        {"ellipse", {{"cx", "3.25"}, {"cy", "4.25"}, {"rx", "5.25"}, {"ry", "6.25"}}},
        {"circle", {{"cx", "3.25"}, {"cy", "4.25"}, {"rx", ".25"}, {"ry", ".25"}, {"r", "5"}}},
        {"line", {{"x1", ".25"}, {"y1", "1.25"}, {"x2", "2.25"}, {"y2", "3.25"}}},
        {"path", {{"d", "M0,0L1,1 Z"}}},
        {"polygon", {{"points", "0,0 1,0 1,1 2,2"}}},
        {"polyline", {{"points", "0,0 2,2 2,2"}}},
        {"g", {{"x", ""}, {"fill", "red"}}},
    };
    for (const auto& c : cases) {
        SVGElement* element = byId(*doc, c.id);
        ElementAttributes a;
        a.getAttributesFromElement(element);
        // All thirteen numbers move whatever the kind, so an attribute that stays put, such as the
        // rect's rx, was left out by the writer and not merely unchanged in the snapshot.
        for (float* v : {&a.x, &a.y, &a.width, &a.height, &a.cx, &a.cy, &a.r, &a.rx, &a.ry, &a.x1, &a.y1, &a.x2, &a.y2})
            *v += 0.25f;
        a.d += a.d.empty() ? "" : " Z";
        a.points += a.points.empty() ? "" : " 2,2";
        a.setAttributesToElement(element);
        for (const auto& [name, text] : c.afterShift)
            EXPECT_EQ(element->getAttribute(name), text) << c.id << " " << name;
    }
}

// Style values are carried as texts and not interpreted: .4 does not become 0.4, and url(#g)
// passes although no gradient of that id exists here.
TEST(ElementAttributes, StyleTextsTravelUnchanged)
{
    auto doc = loadIcon(
        "<rect id=\"from\" stroke=\"#FF0000\" stroke-width=\"2\" stroke-opacity=\".4\" stroke-linecap=\"round\" "
        "stroke-dasharray=\"1 2\" stroke-linejoin=\"bevel\" fill=\"url(#g)\" fill-opacity=\".5\" "
        "fill-rule=\"evenodd\" opacity=\".6\" color=\"blue\"/>"
        "<path id=\"to\" d=\"M0,0\"/>");
    ElementAttributes a;
    a.getStyleAttributesFromElement(byId(*doc, "from"));
    EXPECT_EQ(a.stroke, "#FF0000");
    EXPECT_EQ(a.strokeOpacity, ".4");
    EXPECT_EQ(a.fill, "url(#g)");
    SVGElement* to = byId(*doc, "to");
    a.setStyleAttributesToElement(to);
    for (const char* name : kStyleNames)
        EXPECT_EQ(to->getAttribute(name), byId(*doc, "from")->getAttribute(name)) << name;
}

// Sets the two write modes side by side: the default one treats an empty text as nothing to say,
// the exact one treats it as an attribute to take away.
TEST(ElementAttributes, AbsentAttributesAndExactRestore)
{
    auto doc =
        loadIcon("<rect id=\"plain\" width=\"1\" height=\"1\"/>"
                 "<rect id=\"styled\" width=\"1\" height=\"1\" fill=\"red\" stroke=\"blue\" stroke-dasharray=\"2\"/>");
    ElementAttributes before;
    before.getAttributesFromElement(byId(*doc, "plain"));
    EXPECT_EQ(before.fill, "");  // an absent fill reads empty, not the constructor's "none"
    EXPECT_EQ(before.strokeWidth, "");

    SVGElement* styled = byId(*doc, "styled");
    before.setAttributesToElement(styled);
    EXPECT_EQ(styled->getAttribute("fill"), "red");  // empty texts leave attributes alone
    EXPECT_EQ(styled->getAttribute("stroke-dasharray"), "2");

    // Undo of a command that added attributes: an exact restore takes them back.
    ElementAttributes snapshot;
    // Taken after the write above, so x is already 0 here and the later 9 has to go back to 0,
    // while opacity is still absent.
    snapshot.getAttributesFromElement(styled);
    styled->setAttribute("stroke-dasharray", "5 5");
    styled->setAttribute("opacity", ".3");
    styled->setAttribute("x", "9");
    snapshot.setAttributesToElement(styled, ElementAttributes::WriteMode::Exact);
    EXPECT_EQ(styled->getAttribute("stroke-dasharray"), "2");
    EXPECT_EQ(styled->getAttribute("opacity"), "");
    EXPECT_EQ(styled->getAttribute("x"), "0");
    EXPECT_EQ(styled->getAttribute("fill"), "red");
}

// The fill tells an ignored null from an element without attributes: reading such an element would
// leave fill empty, whereas here the constructor's value survives.
TEST(ElementAttributes, NullElementIsIgnored)
{
    ElementAttributes a;
    a.getAttributesFromElement(nullptr);
    a.setAttributesToElement(nullptr);
    EXPECT_EQ(a.fill, "none");
}

// Tests of this fixture overwrite global drawing defaults. SetUp copies them first and TearDown
// puts them back, even after a failed check, so later tests in the same process see the old
// values. Another global changed here needs a member and a line in both methods.
class GlobalStyle : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_ = gGlobalFillColor;
        stroke_ = gGlobalStrokeColor;
        width_ = gGlobalStrokeWidth;
        opacity_ = gGlobalOpacityValue;
        cap_ = gGlobalLineCap;
        join_ = gGlobalLineJoin;
    }
    void TearDown() override
    {
        gGlobalFillColor = fill_;
        gGlobalStrokeColor = stroke_;
        gGlobalStrokeWidth = width_;
        gGlobalOpacityValue = opacity_;
        gGlobalLineCap = cap_;
        gGlobalLineJoin = join_;
    }
    wxColour fill_, stroke_;
    double width_ = 1;
    int opacity_ = 100;
    LineCap cap_ = LineCap::butt;
    LineJoin join_ = LineJoin::miter;
};

TEST_F(GlobalStyle, DefaultsForNewShapes)
{
    gDecimalPrecision = 2;
    // Opacity is given in percent and written as a fraction: 37 gives .37, while 100 and the
    // out-of-range 120 give no text. Butt caps and miter joins, the SVG defaults, are left out
    // too. Black with alpha 0 gives "none" for the fill and no text for the stroke; (1, 0, 1) with
    // alpha 0 gives currentColor. Another colour with alpha 0, such as (1, 1, 0), stays a colour
    // with two alpha digits; alpha 128 is written as 80.
    const struct {
        wxColour fill, stroke;
        double width;
        int opacity;
        LineCap cap;
        LineJoin join;
        const char *eFill, *eStroke, *eWidth, *eOpacity, *eCap, *eJoin;
    } cases[] = {
        {wxColour(255, 255, 255), wxColour(0, 0, 0), 1.0, 100, LineCap::butt, LineJoin::miter, "#FFFFFF", "#000000",
         "1", "", "", ""},
        {wxColour(0, 0, 0, 0), wxColour(0, 0, 0, 0), 1.0, 37, LineCap::round, LineJoin::round, "none", "", "", ".37",
         "round", "round"},
        {wxColour(1, 0, 1, 0), wxColour(1, 0, 1, 0), 2.5, 0, LineCap::square, LineJoin::bevel, "currentColor",
         "currentColor", "2.5", "0", "square", "bevel"},
        {wxColour(255, 0, 0, 128), wxColour(0, 0, 0), 2.5, 50, LineCap::butt, LineJoin::miter, "#FF000080", "#000000",
         "2.5", ".5", "", ""},
        {wxColour(1, 1, 0, 0), wxColour(18, 52, 86), 0.25, 120, LineCap::butt, LineJoin::miter, "#01010000", "#123456",
         ".25", "", "", ""},
    };
    for (const auto& c : cases) {
        gGlobalFillColor = c.fill;
        gGlobalStrokeColor = c.stroke;
        gGlobalStrokeWidth = c.width;
        gGlobalOpacityValue = c.opacity;
        gGlobalLineCap = c.cap;
        gGlobalLineJoin = c.join;
        ElementAttributes a;
        a.getGlobalStyleAttributes();
        EXPECT_EQ(a.fill, c.eFill);
        EXPECT_EQ(a.stroke, c.eStroke);
        EXPECT_EQ(a.strokeWidth, c.eWidth);
        EXPECT_EQ(a.opacity, c.eOpacity);
        EXPECT_EQ(a.strokeLinecap, c.eCap);
        EXPECT_EQ(a.strokeLinejoin, c.eJoin);
    }
}

}  // namespace

// Undo puts back the stored texts, not the numbers read from them: every text a file may
// hold comes back byte for byte, after a change of every number and of the style.
TEST(ElementAttributes, RestoreGivesBackTheStoredTexts)
{
    const struct {
        const char* kind;
        const char* attribute;
        const char* rest;
    } shapes[] = {
        {"rect", "x", "y=\"1\" width=\"4\" height=\"4\""}, {"rect", "rx", "width=\"4\" height=\"4\""},
        {"ellipse", "cx", "cy=\"3\" rx=\"2\" ry=\"1\""},   {"circle", "r", "cx=\"3\" cy=\"3\""},
        {"line", "y2", "x1=\"1\" y1=\"1\" x2=\"4\""},
    };
    // Most of these lose something when they pass through a number: 10.125 its third decimal at a
    // precision of two, 50% its unit, 1e1 its exponent form, the padded 3 its spaces. Empty and
    // absent are separate cases and must stay apart.
    const char* const texts[] = {"10.125", "50%", "1e1", " 3 ", "", nullptr};  // null: absent
    for (const auto& shape : shapes) {
        for (const char* text : texts) {
            std::string body = std::string("<") + shape.kind + " id=\"s\" " + shape.rest + " fill=\"red\"";
            if (text)
                body += std::string(" ") + shape.attribute + "=\"" + text + "\"";
            body += "/>";
            SCOPED_TRACE(body);
            auto doc = loadIcon(body);
            doc->updateLayout();
            SVGElement* element = byId(*doc, "s");
            // The whole document is kept as text because getAttribute gives an empty string for an
            // absent attribute too; only this text shows an attribute that was added and not taken
            // away again.
            const std::string before = doc->toSVG(nullptr, false, 2);
            const wxlunasvg::Rect boxBefore = element->exactBoundingBox();

            ElementAttributes snapshot;
            snapshot.getAttributesFromElement(element);
            // Presence follows the markup, not the value: x="" counts as present because text is
            // then a non-null pointer. The shapes that test another attribute have no x.
            EXPECT_EQ(snapshot.storedGeometry(ElementAttributes::Geometry::X).present,
                      std::string(shape.attribute) == "x" && text);

            // What a command might do: every number moved, the style changed, the attribute
            // written even where the kind's own writer would not.
            ElementAttributes changed = snapshot;
            // r is not in this list; the circle's radius is changed through setAttribute below
            // instead. The changes go into a copy, since the snapshot has to keep the old state
            // for the restore.
            for (float* number : {&changed.x, &changed.y, &changed.width, &changed.height, &changed.cx, &changed.cy,
                                  &changed.rx, &changed.ry, &changed.x1, &changed.y1, &changed.x2, &changed.y2})
                *number += 1.5f;
            changed.fill = "#00FF00";
            changed.opacity = ".5";
            changed.setAttributesToElement(element);
            element->setAttribute(shape.attribute, "7");
            doc->updateLayout();

            snapshot.restoreToElement(element);
            doc->updateLayout();
            EXPECT_EQ(element->getAttribute(shape.attribute), text ? text : "");
            EXPECT_EQ(doc->toSVG(nullptr, false, 2), before);
            const wxlunasvg::Rect boxAfter = element->exactBoundingBox();
            // No tolerance is needed: the restored texts are the ones first read, so parsing them
            // again gives the same numbers.
            EXPECT_EQ(boxAfter.x, boxBefore.x);
            EXPECT_EQ(boxAfter.y, boxBefore.y);
            EXPECT_EQ(boxAfter.w, boxBefore.w);
            EXPECT_EQ(boxAfter.h, boxBefore.h);
        }
    }
}

TEST(ElementAttributes, RestoreOfPathAndPointsAndOfAnUntouchedElement)
{
    auto doc = loadIcon("<path id=\"p\" d=\"m1 1 h4\"/><polygon id=\"q\" points=\"1,2 3,4 5,6\"/>"
                        "<path id=\"empty\"/>");
    for (const char* id : {"p", "q", "empty"}) {
        SCOPED_TRACE(id);
        SVGElement* element = byId(*doc, id);
        const std::string before = doc->toSVG(nullptr, false, 2);
        ElementAttributes snapshot;
        snapshot.getAttributesFromElement(element);
        // Both attributes are set whatever the kind, so the path gains points, the polygon gains d
        // and the empty path gains both. The restore must remove what was not there and bring back
        // the rest.
        element->setAttribute("d", "M0,0L9,9");
        element->setAttribute("points", "0,0 9,9");
        snapshot.restoreToElement(element);
        EXPECT_EQ(doc->toSVG(nullptr, false, 2), before);
        // Restoring what is already there writes nothing: an absent attribute stays absent.
        snapshot.restoreToElement(element);
        EXPECT_EQ(element->hasAttribute("stroke"), false);
    }
}
