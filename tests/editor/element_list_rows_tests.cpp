// The element list's rows without the window: order, kinds, depth, visibility, and the
// selection lists rebuilt from selected rows.
#include <gtest/gtest.h>

#include "ElementListRows.h"
#include "PathEditor.h"
#include "document/icon_document.h"

#include "document.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> describe(const std::vector<ElementListRow>& rows)
{
    std::vector<std::string> texts;
    for (const ElementListRow& row : rows)
        texts.push_back((row.name.empty() ? "root" : row.name) + "/" + std::to_string(row.depth) +
                        (row.visible ? "" : " hidden"));
    return texts;
}

TEST(ElementListRows, ChildrenTopmostFirstAndOnlyDrawableKinds)
{
    auto doc =
        loadIcon("<defs><linearGradient id=\"grad\"><stop offset=\"0\"/></linearGradient><rect id=\"inDefs\"/></defs>"
                 "<rect id=\"A\"/>"
                 "<g id=\"G\"><path id=\"P\" d=\"M0 0\"/><ellipse id=\"E\"/></g>"
                 "<circle id=\"C\" r=\"1\" visibility=\"hidden\"/><line id=\"L\" display=\"none\"/>"
                 "<clipPath id=\"clip\"><rect id=\"inClip\"/></clipPath>");
    EXPECT_EQ(describe(buildElementListRows(*doc)),
              (std::vector<std::string>{"root/0", "L/1 hidden", "C/1 hidden", "G/1", "E/2", "P/2", "A/1"}));
}

TEST(ElementListRows, SelectedRowsBecomeTheSelectionLists)
{
    auto doc = loadIcon("<rect id=\"A\"/><path id=\"single\" d=\"M0 0 L4 4\"/>"
                        "<path id=\"compound\" d=\"M0 0 L1 1 M2 2 L3 3 M5 5 L6 6\"/>");
    const std::vector<ElementListRow> rows = buildElementListRows(*doc);
    ASSERT_EQ(describe(rows), (std::vector<std::string>{"root/0", "compound/1", "single/1", "A/1"}));

    std::vector<int32_t> indexes{42};
    std::vector<wxlunasvg::Element> elements;
    std::vector<EditableSVGPath> paths;
    EXPECT_TRUE(fillSelectionsFromRows(rows, {1, 2, 3, 7}, indexes, elements, paths));
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].getAttribute("id"), "compound");
    const int32_t compound = static_cast<int32_t>(rows[1].element.getOrdinal());
    const int32_t single = static_cast<int32_t>(rows[2].element.getOrdinal());
    ASSERT_EQ(paths.size(), 4u);  // three sub-paths, then the single path
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(paths[i].isSubPath);
        EXPECT_EQ(paths[i].ordinal, compound);
        EXPECT_EQ(paths[i].countAnchors(), 2);
        // Numbered as sub-path i, as the selected points of that sub-path are.
        ASSERT_FALSE(paths[i].nodes.empty());
        EXPECT_EQ(paths[i].nodes.back().id, i * kNodeNumberMinimumStride + 1);
        EXPECT_EQ(paths[i].nodes.back().path, &paths[i]);
    }
    EXPECT_FALSE(paths[3].isSubPath);
    EXPECT_EQ(paths[3].ordinal, single);
    ASSERT_FALSE(paths[3].nodes.empty());
    EXPECT_EQ(paths[3].nodes.front().ordinal, single);

    EXPECT_FALSE(fillSelectionsFromRows(rows, {}, indexes, elements, paths));
    EXPECT_TRUE(indexes.empty() && elements.empty() && paths.empty());
}

}  // namespace
