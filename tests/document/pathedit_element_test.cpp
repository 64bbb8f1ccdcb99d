// Loading an editable path from a path element and writing it back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/log.h>

#include "PathEditor.h"

namespace {

struct PathDocument {
    std::unique_ptr<wxlunasvg::Document> document;
    wxlunasvg::Element path;

    explicit PathDocument(const std::string& pathAttributes)
    {
        const std::string text =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\"><path id=\"p\" " + pathAttributes +
            "/></svg>";
        document = wxlunasvg::Document::loadFromData(text);
        if (document)
            path = document->getElementById("p");
    }
};

TEST(PathElement, WithoutDataIsRefused)
{
    PathDocument doc("fill=\"red\"");
    ASSERT_FALSE(doc.path.isNull());
    EditableSVGPath model;
    EXPECT_FALSE(model.loadFromSVGElement(doc.path));
    EXPECT_TRUE(model.element.isNull());
    EXPECT_FALSE(model.loadFromSVGElement(wxlunasvg::Element()));
}

TEST(PathElement, SinglePathIsLinkedAndNormalised)
{
    PathDocument doc("d=\"m1,1 l2,0 2,0 z\"");
    ASSERT_FALSE(doc.path.isNull());
    EditableSVGPath model;
    ASSERT_TRUE(model.loadFromSVGElement(doc.path));
    EXPECT_TRUE(model.subPaths.empty());
    EXPECT_EQ(model.element, doc.path);
    ASSERT_EQ(model.nodes.size(), 3u);
    for (const PathNode& n : model.nodes)
        EXPECT_EQ(n.ordinal, int32_t(doc.path.getOrdinal()));
    model.updateToOriginalSVGElement();
    EXPECT_EQ(doc.path.getAttribute("d"), "M1,1L3,1L5,1z");

    // White space before the only move command does not make the path compound.
    PathDocument spaced("d=\" M0,0 L1,1\"");
    EditableSVGPath second;
    ASSERT_TRUE(second.loadFromSVGElement(spaced.path));
    EXPECT_TRUE(second.subPaths.empty());
    EXPECT_EQ(second.nodes.size(), 2u);
    second.updateToOriginalSVGElement();
    EXPECT_EQ(spaced.path.getAttribute("d"), "M0,0L1,1");
}

TEST(PathElement, CompoundPathHoldsNumberedSubPaths)
{
    PathDocument doc("d=\"M0,0L1,0L1,1zm2,2l1,0l0,1z\"");
    EditableSVGPath model;
    ASSERT_TRUE(model.loadFromSVGElement(doc.path));
    EXPECT_TRUE(model.nodes.empty());
    EXPECT_TRUE(model.element.isNull());
    ASSERT_EQ(model.subPaths.size(), 2u);
    for (const EditableSVGPath& sub : model.subPaths) {
        EXPECT_TRUE(sub.isSubPath);
        EXPECT_TRUE(sub.closed);
        EXPECT_EQ(sub.element, doc.path);
        ASSERT_EQ(sub.nodes.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(sub.nodes[size_t(k)].id, k);  // held copies number from 0
            EXPECT_EQ(sub.nodes[size_t(k)].path, &sub);
        }
    }
    // The second sub-path's relative move starts where the first one's close left off.
    EXPECT_FLOAT_EQ(model.subPaths[1].nodes[0].point.x, 2);
    EXPECT_FLOAT_EQ(model.subPaths[1].nodes[0].point.y, 2);
    // Selection numbers of sub-path i are i * 1000 + node index.
    EditableSVGPath selected = model.subPaths[1];
    selected.initializePoints(1);
    EXPECT_EQ(selected.nodes[2].id, 1002);

    // The parent is not linked: writing it back leaves the compound data alone; the joined
    // sub-path texts give the whole path.
    model.updateToOriginalSVGElement();
    EXPECT_EQ(doc.path.getAttribute("d"), "M0,0L1,0L1,1zm2,2l1,0l0,1z");
    EXPECT_EQ(model.subPaths[0].toSVGPathData() + model.subPaths[1].toSVGPathData(), "M0,0L1,0L1,1zM2,2L3,2L3,3z");
    model.subPaths[1].updateToSVGElement(doc.path);
    EXPECT_EQ(doc.path.getAttribute("d"), "M2,2L3,2L3,3z");
}

TEST(PathElement, EmptyOrUnreadableDataLoadsAsEmptyModel)
{
    wxLogNull quiet;
    for (const char* attrs : {"d=\"\"", "d=\"garbage\"", "d=\"M1,1 L2,2 \xC3\xA9 L3,3\""}) {
        PathDocument doc(attrs);
        ASSERT_FALSE(doc.path.isNull()) << attrs;
        EditableSVGPath model;
        EXPECT_TRUE(model.loadFromSVGElement(doc.path)) << attrs;
        EXPECT_LE(model.nodes.size(), 2u) << attrs;
    }
    // Bytes that are not UTF-8 stop the parse where they stand instead of losing the text.
    PathDocument doc("d=\"M1,1 L2,2\"");
    doc.path.setAttribute("d", std::string("M1,1 L2,2 \xff\xfe L3,3"));
    EditableSVGPath model;
    ASSERT_TRUE(model.loadFromSVGElement(doc.path));
    EXPECT_EQ(model.toSVGPathData(), "M1,1L2,2");
}

}  // namespace
