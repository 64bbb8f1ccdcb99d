// What the main window's update-UI rules read of the selection, and the cache that keeps the
// idle passes from parsing every selected path for every item; the zoom steps' ends.
#include <gtest/gtest.h>

#include "CommandEnabling.h"
#include "MainCommandIds.h"
#include "Selection.h"
#include "SvgCanvasZoom.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"
#include "selected_ids.h"

namespace {

// One element for each fact: a rectangle, a group, a path with two subpaths and a path with one.
// The ids are what the tests select by.
const char* kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                    "<rect id=\"box\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/>"
                    "<g id=\"pair\"><rect x=\"10\" y=\"0\" width=\"4\" height=\"4\"/></g>"
                    "<path id=\"ring\" d=\"M0,16h12v12h-12zM3,19h6v6h-6z\"/>"
                    "<path id=\"plain\" d=\"M18,18h10v10h-10z\"/>"
                    "</svg>";

class CommandEnablingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), "")); }
    // The selection lives outside the fixture, since currentSelectionFacts() takes no argument. It
    // is cleared while the document still exists, so no later test starts with elements of this
    // one.
    void TearDown() override { clearSelectedElements(); }
    void select(std::initializer_list<const char*> ids) { selectIds(document, ids); }
    qbSvgDocument document;
};

// After the count, the flags answer in turn to the group, to either path, to the rectangle and to
// the path with a second subpath. The last row shows that flags of a mixed selection add up.
TEST_F(CommandEnablingTest, SelectionFactsOfEachKindOfSelection)
{
    const struct {
        std::initializer_list<const char*> ids;
        SelectionFacts facts;
    } cases[] = {
        {{}, {0, false, false, false, false}},
        {{"box"}, {1, false, false, true, false}},
        {{"pair"}, {1, true, false, false, false}},
        {{"ring"}, {1, false, true, false, true}},
        {{"box", "plain"}, {2, false, true, true, false}},
    };
    for (const auto& c : cases) {
        select(c.ids);
        EXPECT_EQ(currentSelectionFacts(), c.facts) << c.ids.size();
    }
}

TEST_F(CommandEnablingTest, TheCacheAnswersAgainOnlyAfterTheSelectionOrTheHistoryChanged)
{
    SelectionFactsCache cache;
    select({"ring"});
    EXPECT_TRUE(cache.facts(1).compoundPaths);
    // The same selection and history: the remembered answer, even though the path changed
    // behind the cache's back.
    wxlunasvg::Element ring = document.getLunaDocument()->getElementById("ring");
    // Written straight to the element, with no new history number, this drops the second subpath.
    // A fresh answer would be false, so the true expected next can come from the cache alone.
    ring.setAttribute("d", "M0,16h12v12h-12z");
    EXPECT_TRUE(cache.facts(1).compoundPaths);
    // A step of the history: worked out again.
    EXPECT_FALSE(cache.facts(2).compoundPaths);
    // Another selection: worked out again.
    select({"ring", "box"});
    // The history number is still 2, so the new count is due to the selection alone.
    EXPECT_EQ(cache.facts(2).count, 2);
}

TEST(CommandEnabling, PathRulesAndCheckItems)
{
    CommandState state;
    state.document = true;
    state.selection = {2, false, true, false, true};
    EXPECT_EQ(commandEnabled(kCmdUnion, state), true);
    EXPECT_EQ(commandEnabled(kCmdReleaseCompoundPath, state), true);
    // A single group in the selection is enough to disable the path commands, whatever paths are
    // selected with it.
    state.selection.groups = true;
    EXPECT_EQ(commandEnabled(kCmdUnion, state), false);
    EXPECT_EQ(commandEnabled(kCmdSimplifyPath, state), false);
    // nullopt means that these rules have no say on the command, which a caller must keep apart
    // from false, a command to be disabled.
    EXPECT_EQ(commandEnabled(kCmdNew, state), std::nullopt);
    EXPECT_EQ(commandEnabled(kCmdFindIcons, CommandState{}), true);

    state.snapOn = true;
    EXPECT_EQ(commandChecked(kCmdSnapGrid, state), false) << "snapping to a hidden grid";
    state.gridShown = true;
    EXPECT_EQ(commandChecked(kCmdSnapGrid, state), true);
    EXPECT_EQ(commandChecked(kCmdUndo, state), std::nullopt);
}

TEST(ZoomSteps, StopAtBothEnds)
{
    EXPECT_EQ(steppedZoomIndex(8, 1), 9);
    EXPECT_EQ(steppedZoomIndex(8, -1), 7);
    // At an end the step yields nothing rather than the same index, so a caller can tell that
    // there is no further level.
    EXPECT_EQ(steppedZoomIndex(int(zoomLevels.size()) - 1, 1), std::nullopt);
    EXPECT_EQ(steppedZoomIndex(0, -1), std::nullopt);
}

}  // namespace
